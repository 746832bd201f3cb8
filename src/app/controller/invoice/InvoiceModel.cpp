/*
 * Keeps an invoice's header, payment values and lines, and recalculates the totals as the lines
 * change. The list's signals lead to watchLines, which renews the connections to the lines and
 * then calls updateTotals. An edit inside a line goes first to the list as an item update, and
 * from there the same way.
 */
#include "InvoiceModel.h"

#include "InvoiceItemModel.h"
#include "InvoiceMath.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "platform/collections/ListCollection.h"

#include <cmath>

namespace ledgerwick {

InvoiceModel::InvoiceModel(QObject *parent) : QObject(parent), m_items(new platform::ListCollection(this))
{
    m_invoiceVO = new InvoiceVO(this);
    // One handler serves all four signals, since each may mean other lines to listen to or other
    // totals.
    const auto changed = [this] { watchLines(); };
    connect(m_items, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_items, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_items, &QAbstractItemModel::modelReset, this, changed);
    connect(m_items, &QAbstractItemModel::dataChanged, this, changed);
}

void InvoiceModel::setInvoiceVO(InvoiceVO *record)
{
    if (record == m_invoiceVO)
        return;
    m_invoiceVO = record;
    emit invoiceVOChanged();
}

void InvoiceModel::setMop(const QString &mop)
{
    // Qt compares a null and an empty string as equal, so the null test is what lets a change from
    // "none given" to "empty" through.
    if (mop == m_mop && mop.isNull() == m_mop.isNull())
        return;
    m_mop = mop;
    emit mopChanged();
}

void InvoiceModel::setCheckNumber(const QString &number)
{
    if (number == m_checkNumber && number.isNull() == m_checkNumber.isNull())
        return;
    m_checkNumber = number;
    emit checkNumberChanged();
}

void InvoiceModel::setOtherCharges(double value)
{
    // NaN never equals itself; without the second test, setting NaN again would raise the signal
    // each time.
    if (value == m_otherCharges || (std::isnan(value) && std::isnan(m_otherCharges)))
        return;
    m_otherCharges = value;
    emit otherChargesChanged();
}

QList<InvoiceItemModel *> InvoiceModel::lines() const
{
    return m_items->objects<InvoiceItemModel>();
}

void InvoiceModel::setLines(const QList<InvoiceItemModel *> &lines)
{
    QVariantList items;
    items.reserve(lines.size());
    for (InvoiceItemModel *line : lines)
        items.append(QVariant::fromValue(static_cast<QObject *>(line)));
    m_items->setSource(items);
}

void InvoiceModel::watchLines()
{
    // All connections are dropped and made anew, so a removed line no longer reports and a
    // remaining one is not connected once more on each pass.
    for (const auto &c : std::as_const(m_lineConnections))
        disconnect(c);
    m_lineConnections.clear();
    for (InvoiceItemModel *line : lines())
        m_lineConnections.append(connect(line, &InvoiceItemModel::propertyChange, this, [this, line] {
            // The list reports the line as updated; its own dataChanged brings the totals.
            const int index = m_items->getItemIndex(QVariant::fromValue(static_cast<QObject *>(line)));
            if (index >= 0)
                m_items->itemUpdated(index);
            else
                updateTotals();
        }));
    updateTotals();
}

void InvoiceModel::updateTotals()
{
    double cost = 0, qty = 0;
    for (InvoiceItemModel *line : lines()) {
        const InvoiceItemVO *vo = line->itemVO();
        if (!vo) {
            // The cost stays NaN whatever is added later, while the quantities of the other lines
            // still count.
            cost = qQNaN();
            continue;
        }
        // Cost 2.5 with 12 units and 3 cases adds 90; the same line with -1 case takes off 30.
        cost += invoicemath::extendedCost(vo->cost(), vo->unitInCase(), vo->caseQuantity());
        qty += vo->caseQuantity();
    }
    const auto differs = [](double a, double b) { return a != b && !(std::isnan(a) && std::isnan(b)); };
    if (differs(cost, m_totalCost)) {
        m_totalCost = cost;
        emit totalCostChange();
    }
    if (differs(qty, m_totalQty)) {
        m_totalQty = qty;
        emit totalQtyChange();
    }
}

QString InvoiceModel::toString() const
{
    // Only a null text becomes "null"; an empty one stays empty.
    const auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("null") : s; };
    const InvoiceVO *vo = m_invoiceVO;
    const QDateTime date = vo ? vo->date() : QDateTime();
    return text(vo ? vo->id() : QString()) + u'-' + text(vo ? vo->vendor_id() : QString()) + u'-'
        + (date.isValid() ? date.toString() : QStringLiteral("null"));
}

} // namespace ledgerwick
