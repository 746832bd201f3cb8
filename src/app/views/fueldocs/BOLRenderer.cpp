/*
 * Turns one bill of lading record into the named texts its row shows, using the base class's
 * helpers to read members and format the date.
 */
#include "BOLRenderer.h"

#include "app/views/docflow/DocflowListView.h"

namespace ledgerwick {

QVariantMap BOLRenderer::textsOf(const QCborMap &r) const
{
    // Built once on the first call and shared by all rows. The match is exact, including case, and
    // value() gives an empty string for a status that is not listed.
    static const QHash<QString, QString> icons = {
        {QStringLiteral("projected"), QStringLiteral("projectedIcon")},
        {QStringLiteral("completed"), QStringLiteral("completedIcon")},
        {QStringLiteral("confirmed"), QStringLiteral("confirmedIcon")},
        {QStringLiteral("hard"), QStringLiteral("hardIcon")},
    };
    QVariantMap t;
    t.insert(QStringLiteral("dateLabel"), date(r, "boldate"));
    t.insert(QStringLiteral("bolNumberLabel"), DocflowListView::text(QStringLiteral("bol_n")) + member(r, "number"));
    t.insert(QStringLiteral("orderNumberLabel"), member(r, "order_number"));
    t.insert(QStringLiteral("invoiceNumberLabel"), member(r, "invoice_number"));
    // The separator is added here: a city "Austin" and a state "TX" give "Austin, TX".
    t.insert(QStringLiteral("cityLabel"), member(r, "city") + QStringLiteral(", ") + member(r, "state"));
    t.insert(QStringLiteral("terminalLabel"), member(r, "terminal"));
    t.insert(QStringLiteral("vendorLabel"), member(r, "vendor"));
    t.insert(QStringLiteral("statusIcon"), icons.value(member(r, "order_status")));
    return t;
}

} // namespace ledgerwick
