#pragma once

#include "app/valueObjects/InvoiceVO.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtNumeric>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ListCollection;
}

namespace ledgerwick {

class InvoiceItemModel;

/**
 * One invoice as the screens work on it: header, method of payment, check number, other charges
 * and lines. The totals follow every change of the lines, a field edited inside a line included.
 */
class InvoiceModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::InvoiceVO *invoiceVO READ invoiceVO WRITE setInvoiceVO NOTIFY invoiceVOChanged)
    Q_PROPERTY(QString mop READ mop WRITE setMop NOTIFY mopChanged)
    Q_PROPERTY(QString checkNumber READ checkNumber WRITE setCheckNumber NOTIFY checkNumberChanged)
    Q_PROPERTY(double otherCharges READ otherCharges WRITE setOtherCharges NOTIFY otherChargesChanged)
    Q_PROPERTY(platform::ListCollection *items READ items CONSTANT)
    Q_PROPERTY(double totalCost READ getTotalCost NOTIFY totalCostChange)
    Q_PROPERTY(double totalQty READ getTotalQty NOTIFY totalQtyChange)
public:
    Q_INVOKABLE explicit InvoiceModel(QObject *parent = nullptr);

    InvoiceVO *invoiceVO() const { return m_invoiceVO; }
    void setInvoiceVO(InvoiceVO *record);
    /** Null until a method of payment is given. */
    QString mop() const { return m_mop; }
    void setMop(const QString &mop);
    QString checkNumber() const { return m_checkNumber; }
    void setCheckNumber(const QString &number);
    /** NaN until the other charges are loaded. */
    double otherCharges() const { return m_otherCharges; }
    void setOtherCharges(double value);
    platform::ListCollection *items() const { return m_items; }
    QList<InvoiceItemModel *> lines() const;
    void setLines(const QList<InvoiceItemModel *> &lines);

    /** The sum of the lines' extended costs; NaN when a number of any line is missing. */
    double getTotalCost() const { return m_totalCost; }
    /** The sum of the lines' cases, a credit line counting negative. */
    double getTotalQty() const { return m_totalQty; }

    /** id-vendor-date, an unset value as "null"; it names the request groups of this invoice. */
    Q_INVOKABLE QString toString() const;

signals:
    void invoiceVOChanged();
    void mopChanged();
    void checkNumberChanged();
    void otherChargesChanged();
    void totalCostChange();
    void totalQtyChange();

private:
    void watchLines();
    void updateTotals();

    QPointer<InvoiceVO> m_invoiceVO;
    QString m_mop;
    QString m_checkNumber = QStringLiteral("");
    double m_otherCharges = qQNaN();
    platform::ListCollection *m_items = nullptr;
    QList<QMetaObject::Connection> m_lineConnections;
    double m_totalCost = 0;
    double m_totalQty = 0;
};

} // namespace ledgerwick
