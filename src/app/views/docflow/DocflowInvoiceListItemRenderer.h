#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class DocflowDocumentVO;

/**
 * A document of the chosen day: comment icon, vendor, "# " and number, cost and status dot. A
 * reused row sets every part from the record it is given.
 */
class DocflowInvoiceListItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(bool newCommentVisible READ newCommentVisible NOTIFY rowDataChanged)
    Q_PROPERTY(bool hasCommentVisible READ hasCommentVisible NOTIFY rowDataChanged)
    Q_PROPERTY(QString vendorText READ vendorText NOTIFY rowDataChanged)
    Q_PROPERTY(QString numberText READ numberText NOTIFY rowDataChanged)
    Q_PROPERTY(QString costText READ costText NOTIFY rowDataChanged)
    /** Transparent for a status outside "1"-"4": no dot. */
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY rowDataChanged)
public:
    explicit DocflowInvoiceListItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    bool newCommentVisible() const { return m_newComment; }
    bool hasCommentVisible() const { return m_hasComment; }
    QString vendorText() const { return m_vendor; }
    QString numberText() const { return m_number; }
    QString costText() const { return m_cost; }
    QColor statusColor() const { return m_status; }

signals:
    void rowDataChanged();

private:
    QVariant m_data;
    bool m_newComment = false, m_hasComment = false;
    QString m_vendor, m_number, m_cost;
    QColor m_status;
};

} // namespace ledgerwick
