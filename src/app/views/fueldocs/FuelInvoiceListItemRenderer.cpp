/*
 * Builds the label texts of one fuel invoice row from plain members, localized captions and
 * formatted numbers.
 */
#include "FuelInvoiceListItemRenderer.h"

#include "app/utils/F.h"
#include "app/utils/UnitRawNumberFormatter.h"
#include "app/utils/getRawNumber.h"
#include "app/views/docflow/DocflowListView.h"

#include <cmath>

namespace ledgerwick {

QVariantMap FuelInvoiceListItemRenderer::textsOf(const QCborMap &r) const
{
    QVariantMap t;
    t.insert(QStringLiteral("dateLabel"),
        date(r, "date") + u' ' + DocflowListView::text(QStringLiteral("due")) + QStringLiteral(": ")
            + date(r, "duedate"));
    t.insert(QStringLiteral("bolNumberLabel"), member(r, "bolNumber"));
    t.insert(QStringLiteral("orderNumberLabel"), member(r, "orderNumber"));
    t.insert(
        QStringLiteral("invoiceNumberLabel"), DocflowListView::text(QStringLiteral("inv_n")) + member(r, "number"));
    t.insert(QStringLiteral("billToLabel"), member(r, "vendor"));
    // A missing volume stays empty and never reaches the number formatter.
    const QString volume = member(r, "volume");
    t.insert(QStringLiteral("volumeLabel"), volume.isEmpty() ? QString() : F::getInstance()->number0()->format(volume));
    t.insert(QStringLiteral("totalLabel"), money2(r, "amount"));
    const QString due = member(r, "balance_due");
    // The parsed number only decides whether the label shows; the text itself comes from money2.
    // NaN needs its own test because it compares unequal to 0 and would otherwise count as a
    // balance.
    const double dueValue = getRawNumber(due);
    t.insert(QStringLiteral("balanceDueLabel"),
        due.isEmpty() || dueValue == 0 || std::isnan(dueValue) ? QString() : money2(r, "balance_due"));
    return t;
}

} // namespace ledgerwick
