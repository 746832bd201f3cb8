#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * One row of the price-book search: the name and the full code of a back-office item with its
 * view mark, or a proposal on its tinted background with "(Add New) " and the add mark. The picture
 * comes from the shared picture cache and takes no room without an address. A row whose data is
 * unchanged is not worked out again.
 */
class PricebookItemListRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY rowChanged)
    Q_PROPERTY(QString extraText READ extraText NOTIFY rowChanged)
    Q_PROPERTY(bool isProposal READ isProposal NOTIFY rowChanged)
    Q_PROPERTY(bool isItem READ isItem NOTIFY rowChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY rowChanged)
    /** The picture's address, looked up in the picture cache by the look. */
    Q_PROPERTY(QString imageAddress READ imageAddress NOTIFY rowChanged)
public:
    explicit PricebookItemListRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_row; }
    void setRowData(const QVariant &row);
    QString nameText() const { return m_name; }
    QString extraText() const { return m_extra; }
    bool isProposal() const { return m_proposal; }
    bool isItem() const { return m_item && !m_proposal; }
    bool hasImage() const { return !m_image.isEmpty(); }
    QString imageAddress() const { return m_image; }

    /** The view mark was pressed: raises a bubbling "itemAction" with the row's data; the row itself is not pressed. */
    Q_INVOKABLE void viewMarkPressed();

signals:
    void rowChanged();

private:
    QVariant m_row;
    QString m_name, m_extra, m_image;
    bool m_proposal = false;
    bool m_item = false;
};

/** The busy row at the end of a list while its next page loads. */
class LoadingItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowChanged)
public:
    explicit LoadingItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) { }
    QVariant rowData() const { return m_row; }
    void setRowData(const QVariant &row)
    {
        m_row = row;
        emit rowChanged();
    }

signals:
    void rowChanged();

private:
    QVariant m_row;
};

} // namespace ledgerwick
