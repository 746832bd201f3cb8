/*
 * Turns one credit-card statement record into the named texts its row shows, with dates, amounts
 * and plain members read through the base class's helpers.
 */
#include "CreditCardsListItemRenderer.h"

#include "app/utils/USStateAbbreviation.h"
#include "app/views/docflow/DocflowListView.h"

namespace ledgerwick {

QVariantMap CreditCardsListItemRenderer::textsOf(const QCborMap &r) const
{
    QVariantMap t;
    t.insert(QStringLiteral("dateLabel"), date(r, "summarydate"));
    t.insert(QStringLiteral("arpDateLabel"), date(r, "ardate"));
    t.insert(QStringLiteral("batchNumberLabel"),
        DocflowListView::text(QStringLiteral("batch_n")) + member(r, "batchnumber"));
    const QString billTo = member(r, "billtodetails");
    // For "North\nSouth" the break is at 5, so left(5) keeps "North". Without a break indexOf()
    // gives -1 and the whole text is used.
    const qsizetype lf = billTo.indexOf(u'\n');
    t.insert(QStringLiteral("billToLabel"), lf < 0 ? billTo : billTo.left(lf));
    t.insert(QStringLiteral("stateLabel"), USStateAbbreviation::getStateToAbbreviationName(member(r, "state")));
    t.insert(QStringLiteral("grossLabel"), money2(r, "grossamount"));
    t.insert(QStringLiteral("netLabel"), money2(r, "netamount"));
    t.insert(QStringLiteral("feeLabel"), money2(r, "fee"));
    return t;
}

} // namespace ledgerwick
