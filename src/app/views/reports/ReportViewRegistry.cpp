/*
 * Links the places in the app that open a report to the views behind them. Views register the URL
 * of their look under their name, while a fixed table says which card row or button leads to which
 * view and which right it needs. A caller finds an entry with findEntry and passes it to open,
 * which checks the right, looks up the registered view and hands its name and look to the caller's
 * push function. Registration must therefore come before the first open.
 */
#include "ReportViewRegistry.h"

#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/PermissionCatalogue.h"

#include <QLoggingCategory>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcReportRegistry, "lw.ReportViewRegistry")

ReportViewRegistry &ReportViewRegistry::instance()
{
    static ReportViewRegistry registry;
    return registry;
}

bool ReportViewRegistry::add(const QString &viewName, const QUrl &look)
{
    // Inserting under a name already present replaces its look, so the last registration wins.
    m_views.insert(viewName, look);
    return true;
}

QStringList ReportViewRegistry::names() const
{
    QStringList out = m_views.keys();
    // QHash gives its keys in no fixed order; sorting makes the result repeatable.
    out.sort();
    return out;
}

const QList<ReportViewRegistry::Entry> &ReportViewRegistry::entries()
{
    auto e = [](const char *where, const char *row, const char *right, const char *view) {
        return Entry {QString::fromLatin1(where), QString::fromLatin1(row), QString::fromLatin1(right),
            QString::fromLatin1(view)};
    };
    // Each pair of place and row occurs once, but a view may occur several times: the "vip" and
    // "allowance" rows of "projection" both open VIPReportView. The view text must match the name
    // given to add() exactly.
    static const QList<Entry> rows = {
        e("store", "sales", "StoreSalesStoreSalesDetailed", "StoreSalesDetailsView"),
        e("store", "gpm", "ProjectionReport", "GPMDetailsView"),
        e("store", "profit", "StoreMerchandiseGPMStoreGPMreport", "StoreProfitByCategoryView"),
        e("store", "inventory", "StoreInventoryVolumeandStateCategoryInventoryLevelsreport",
            "CategoryInventoryLevelView"),
        e("store", "inventory_over_short", "StoreInventoryShortagesInventoryAdjustmentHistoryreport",
            "InventoryAdjustmentHistoryView"),
        e("fuel", "volume", "ProjectReportGraphics", "FuelSalesDetailsView"),
        e("fuel", "price", "Competitorsgasprices", "PriceReportView"),
        e("fuel", "pool_margin", "FuelSalesDetailed", "PoolMarginDetailsView"),
        e("fuel", "profit", "FuelSalesDetailed", "FuelProfitDetailsView"),
        e("projection", "store", "StoreMerchandiseGPMStoreGPMreport", "StoreProfitByCategoryView"),
        e("projection", "fuel", "FuelSalesDetailed", "FuelProfitDetailsView"),
        e("projection", "vip", "DisplayfuelintheStoreProjectionreport", "VIPReportView"),
        e("projection", "allowance", "DisplayfuelintheStoreProjectionreport", "VIPReportView"),
        e("StoreSalesDetailsView", "action", "StoreSalesItemSalesbyTagsreport", "StoreSalesByTagView"),
        e("PriceReportView", "history", "FuelPricesChangeHistorystationlevel", "PriceHistoryReportView"),
    };
    return rows;
}

// Compares both texts exactly, case included. The pointer leads into the static table, so callers
// may keep it and must not delete it.
const ReportViewRegistry::Entry *ReportViewRegistry::findEntry(const QString &where, const QString &row)
{
    for (const Entry &e : entries())
        if (e.where == where && e.row == row)
            return &e;
    return nullptr;
}

bool ReportViewRegistry::granted(const QString &right)
{
    // The catalogue macro expands to one check per permission type, keyed by the type's own name,
    // so a right in the entries must be spelled like its type. The map is built once, but each
    // check asks UMController anew when it is called, so the answer is not cached here.
    static const QHash<QString, std::function<bool()>> checks = {
#define LW_REPORT_RIGHT(Name)                                                                                          \
    {QStringLiteral(#Name), [] {                                                                                       \
         const Name p;                                                                                                 \
         return UMController::getAction(&p);                                                                           \
     }},
        LW_PERMISSION_CATALOGUE(LW_REPORT_RIGHT)
#undef LW_REPORT_RIGHT
    };
    const auto it = checks.constFind(right);
    return it != checks.cend() && (*it)();
}

bool ReportViewRegistry::open(const Entry &entry, const std::function<bool(const QString &)> &allowed,
    const std::function<void(const QString &, const QUrl &)> &push) const
{
    // The right is tested first, so a refused user gets false without a warning. A missing
    // `allowed` function counts as a refusal.
    if (!allowed || !allowed(entry.right))
        return false;
    const auto it = m_views.constFind(entry.view);
    // A view known to the table but not registered is a setup mistake rather than a refusal, hence
    // the warning.
    if (it == m_views.cend()) {
        qCWarning(lcReportRegistry) << "no report view registered as" << entry.view;
        return false;
    }
    if (push)
        push(entry.view, *it);
    return true;
}

} // namespace ledgerwick
