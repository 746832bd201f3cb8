/*
 * Turns a text key into the words shown on the report screens. A loaded Qt translation is asked
 * first, with the key as its id; when it has none, a fixed English table answers, and a key
 * missing there too comes back unchanged. ReportView takes its status text and back button title
 * from here, using the keys in the rows of ReportViewTraits, so a new row needs its keys in the
 * table to read well without a translation.
 */
#include "ReportTexts.h"

#include <QHash>
#include <QQmlEngine>

namespace ledgerwick {

namespace {

// The fallback table, built on the first call and shared by later ones; the returned reference
// stays valid because the table is a function static. Keep the keys unique, since a QHash holds
// one value per key.
const QHash<QString, QString> &english()
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("summary"), QStringLiteral("Summary")},
        {QStringLiteral("sales"), QStringLiteral("Sales")},
        {QStringLiteral("price_report"), QStringLiteral("Price Report")},
        {QStringLiteral("store_sales_history"), QStringLiteral("Store Sales History")},
        {QStringLiteral("gpm_progress"), QStringLiteral("Gross Profit Margin")},
        {QStringLiteral("pool_margin_progress"), QStringLiteral("Pool Margin")},
        {QStringLiteral("fuel_sales_history"), QStringLiteral("Fuel Sales History")},
        {QStringLiteral("fuel_profit_progress"), QStringLiteral("Fuel Profit")},
        {QStringLiteral("vip_report"), QStringLiteral("VIP Report")},
        {QStringLiteral("inventory_adjustment_history"), QStringLiteral("Inventory Adjustment History")},
        {QStringLiteral("store_profit_by_category"), QStringLiteral("Store Profit by Category")},
        {QStringLiteral("inventory_level_by_category"), QStringLiteral("Inventory Level by Category")},
        {QStringLiteral("item_sales_by_tags"), QStringLiteral("Item Sales by Tags")},
        {QStringLiteral("price_history"), QStringLiteral("Price History")},
        {QStringLiteral("shift_n"), QStringLiteral("Shift")},
        {QStringLiteral("mtd"), QStringLiteral("MTD")},
        {QStringLiteral("last_30_days"), QStringLiteral("Last 30 Days")},
        {QStringLiteral("last_month"), QStringLiteral("Last Month")},
        {QStringLiteral("ytd"), QStringLiteral("YTD")},
        {QStringLiteral("mtd_last_year"), QStringLiteral("MTD, Last Year")},
        {QStringLiteral("last_30_days_last_year"), QStringLiteral("Last 30 Days, Last Year")},
        {QStringLiteral("last_month_last_year"), QStringLiteral("Last Month, Last Year")},
        {QStringLiteral("ytd_last_year"), QStringLiteral("YTD, Last Year")},
        {QStringLiteral("vip_loads"), QStringLiteral("Loads")},
        {QStringLiteral("vip_gallons"), QStringLiteral("Gallons")},
        {QStringLiteral("vip_amount"), QStringLiteral("VIP")},
        {QStringLiteral("vip_allowance"), QStringLiteral("Allowance")},
        {QStringLiteral("date"), QStringLiteral("Date")},
        {QStringLiteral("adjustment_counted"), QStringLiteral("Counted")},
        {QStringLiteral("adjustment_book"), QStringLiteral("Book")},
        {QStringLiteral("adjustment_over_short"), QStringLiteral("Over / Short")},
        {QStringLiteral("profit_pie"), QStringLiteral("Profit")},
        {QStringLiteral("loss_pie"), QStringLiteral("Loss")},
        {QStringLiteral("no_report_data"), QStringLiteral("No data for this report")},
        {QStringLiteral("updated_at"), QStringLiteral("Updated")},
        {QStringLiteral("last_7_days"), QStringLiteral("Last 7 Days")},
        {QStringLiteral("last_90_days"), QStringLiteral("Last 90 Days")},
        {QStringLiteral("all_days"), QStringLiteral("All Days")},
        {QStringLiteral("by_month"), QStringLiteral("By Month")},
        {QStringLiteral("gallons_unit"), QStringLiteral("gal")},
        {QStringLiteral("retail_price"), QStringLiteral("Retail")},
        {QStringLiteral("cost_price"), QStringLiteral("Cost")},
        {QStringLiteral("competitors"), QStringLiteral("Competitors")},
        {QStringLiteral("price_change"), QStringLiteral("Change")},
        {QStringLiteral("fuel_grade"), QStringLiteral("Grade")},
    };
    return texts;
}

} // namespace

// The factory the QML engine calls to get the singleton. The object carries no state and text() is
// static, so C++ callers need no instance.
ReportTexts *ReportTexts::create(QQmlEngine *, QJSEngine *)
{
    return new ReportTexts;
}

QString ReportTexts::text(const QString &key)
{
    const QByteArray id = key.toUtf8();
    const QString translated = qtTrId(id.constData());
    // qtTrId gives back the id itself when it finds no translation, so a result equal to the key
    // means there was none. A translation spelled exactly like its key also falls through to the
    // table.
    if (translated != key)
        return translated;
    // The key doubles as the default: without a translation "mtd" gives "MTD", while a key outside
    // the table, such as "abc", gives "abc".
    return english().value(key, key);
}

} // namespace ledgerwick
