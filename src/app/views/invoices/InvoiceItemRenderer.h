#pragma once

#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/vendors/VendorsController.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A pending invoice in the receive-purchases list: number, vendor name, date, amount and the type
 * code in its colour. It follows later edits of the invoice's header and the vendor names.
 */
class InvoiceItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant rowData READ rowData WRITE setRowData NOTIFY rowDataChanged)
    Q_PROPERTY(ledgerwick::VendorsController *vendorsController READ vendorsController WRITE setVendorsController NOTIFY
            vendorsControllerChanged)
    Q_PROPERTY(QString idText READ idText NOTIFY textsChanged)
    Q_PROPERTY(QString vendorText READ vendorText NOTIFY textsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY textsChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY textsChanged)
    Q_PROPERTY(QString typeText READ typeText NOTIFY textsChanged)
    Q_PROPERTY(QColor typeColor READ typeColor NOTIFY textsChanged)
public:
    explicit InvoiceItemRenderer(QQuickItem *parent = nullptr);

    QVariant rowData() const { return m_data; }
    void setRowData(const QVariant &data);
    VendorsController *vendorsController() const { return m_vendors; }
    void setVendorsController(VendorsController *vendors);
    /** Null for data that is no invoice. */
    InvoiceModel *invoice() const;

    QString idText() const { return m_id; }
    QString vendorText() const { return m_vendor; }
    QString dateText() const { return m_date; }
    QString amountText() const { return m_amount; }
    QString typeText() const { return m_type; }
    QColor typeColor() const { return m_color; }

    /** The colour of an invoice type code; any other code, or none, 0x336699. */
    static QColor colorOfType(const QString &type);

signals:
    void rowDataChanged();
    void vendorsControllerChanged();
    void textsChanged();

private:
    void update();
    void follow();

    QVariant m_data;
    QPointer<InvoiceModel> m_invoice;
    QPointer<VendorsController> m_vendors;
    QList<QMetaObject::Connection> m_follow;
    QString m_id, m_vendor, m_date, m_amount, m_type;
    QColor m_color;
};

} // namespace ledgerwick
