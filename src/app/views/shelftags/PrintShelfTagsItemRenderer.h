#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A basket row of the shelf-tag card: the item's picture and name and the remove button. */
class PrintShelfTagsItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY rowChanged)
    Q_PROPERTY(QString codeText READ codeText NOTIFY rowChanged)
    Q_PROPERTY(QString imageAddress READ imageAddress NOTIFY rowChanged)
public:
    explicit PrintShelfTagsItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_row; }
    void setRowData(const QVariant &row);
    QString nameText() const;
    QString codeText() const;
    QString imageAddress() const;

    /** Acts when pressed down and keeps the press from the row: a bubbling "removeItem". */
    Q_INVOKABLE void removePressed();

signals:
    void rowChanged();

private:
    QVariant m_row;
};

} // namespace ledgerwick
