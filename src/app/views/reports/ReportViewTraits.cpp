/*
 * Holds the table that makes the shared ReportView frame behave differently for each report. A
 * view looks up its row by name when it is constructed and keeps a copy; from then on the row
 * decides its texts, service call, cache name, load moment, rotation and leaving steps. Changing
 * how a report loads or leaves is therefore mostly a change of its row here, while reading and
 * drawing stay in the subclass.
 */
#include "ReportViewTraits.h"

namespace ledgerwick {

const QList<ReportViewTraits> &ReportViewTraits::all()
{
    using S = ReportViewTraits;
    using L = S::Load;
    using R = S::Request;
    using O = S::LeaveOn;
    using T = S::Rotation;
    // Builds a row from positional arguments. The first six are all plain strings, so the compiler
    // will not notice two of them swapped; keep the order name, title, back, operation, method,
    // cache.
    auto row = [](const char *name, const char *title, const char *back, const char *op, const char *method,
                   const char *cache, L load, R request, O leaveOn, T rotation, int steps, bool busyFirst = false) {
        S s;
        s.name = QString::fromLatin1(name);
        s.titleKey = QString::fromLatin1(title);
        s.backKey = QString::fromLatin1(back);
        s.operation = QString::fromLatin1(op);
        s.method = QString::fromLatin1(method);
        s.cacheName = QString::fromLatin1(cache);
        s.load = load;
        s.request = request;
        s.leaveOn = leaveOn;
        s.rotation = rotation;
        // A set of flags joined with |, and 0 means none. ReportView::leave() itself acts on
        // HideBusy, DropData and StatusBarNotBusy.
        s.leaveSteps = steps;
        // Off unless a row asks for it; InventoryAdjustmentHistoryView is the one that does.
        s.clearsBusyBeforeReading = busyFirst;
        return s;
    };
    // PoolMarginDetailsView and FuelProfitDetailsView share operation, method and cache name, so
    // for the same location a report stored by one is the stored copy the other starts with. Their
    // stored data must stay readable by both. Give a new row its own cache name unless such
    // sharing is wanted, because an accepted reply is stored under that name and the location
    // alone.
    static const QList<ReportViewTraits> rows = {
        row("StoreSalesDetailsView", "store_sales_history", "summary", "getStoreSalesDetails", "StoreSalesDetailed",
            "storeSalesCollection", L::OnActivation, R::AtOnce, O::Removal, T::NextFrame, StatusBarNotBusy),
        row("GPMDetailsView", "gpm_progress", "summary", "getGPM", "gpm", "gpmCollection", L::WhenWired, R::AtOnce,
            O::Removal, T::NextFrame, DropSeries | DropData | StatusBarNotBusy),
        row("PoolMarginDetailsView", "pool_margin_progress", "summary", "getPoolMargin", "poolMargin",
            "fuelKpiDetailsCollection", L::OnActivation, R::AtOnce, O::Removal, T::NextFrame,
            DropSeries | DropData | StatusBarNotBusy),
        row("FuelSalesDetailsView", "fuel_sales_history", "summary", "getFuelSales", "fuelSales", "fuelSalesCollection",
            L::OnActivation, R::AtOnce, O::Removal, T::NextFrame, StatusBarNotBusy),
        row("FuelProfitDetailsView", "fuel_profit_progress", "summary", "getPoolMargin", "poolMargin",
            "fuelKpiDetailsCollection", L::WhenWired, R::AtOnce, O::Removal, T::AtOnce,
            DropSeries | DropMonthData | DropData | StatusBarNotBusy),
        row("VIPReportView", "vip_report", "summary", "getVIPReport", "vipReport", "vipReport", L::WhenWired,
            R::NextFrame, O::Deactivation, T::None, StatusBarNotBusy),
        row("InventoryAdjustmentHistoryView", "inventory_adjustment_history", "summary",
            "getInventoryAdjustmentHistory", "inventoryAdjustmentHistory", "inventoryAdjustmentHistory", L::WhenWired,
            R::NextFrame, O::Removal, T::None, 0, true),
        row("StoreProfitByCategoryView", "store_profit_by_category", "summary", "getStoreProfitByCategory",
            "StoreProfitByCategory", "storeProfitByCategoryCollection", L::OnActivation, R::NextFrame, O::Removal,
            T::None, DataTipsOff | HideBusy | DropData | StatusBarNotBusy),
        row("CategoryInventoryLevelView", "inventory_level_by_category", "summary", "getCategoryInventoryLevel",
            "categoryInventoryLevel", "categoryInventoryLevel", L::OnActivation, R::NextFrame, O::Removal, T::None,
            DataTipsOff | HideBusy | StatusBarNotBusy),
        row("StoreSalesByTagView", "item_sales_by_tags", "sales", "getStoreSalesByTags", "itemSalesByTags",
            "storeSalesByTags", L::OnActivation, R::NextFrame, O::Removal, T::None,
            DataTipsOff | DropData | StatusBarNotBusy),
        row("PriceReportView", "price_report", "summary", "getPriceReport", "competitorsGasPrices", "priceReport",
            L::WhenWired, R::AtOnce, O::Deactivation, T::None, StatusBarNotBusy),
        row("PriceHistoryReportView", "price_history", "price_report", "getGasolinePriceHistory",
            "gasolinePricesHistory", "priceHistoryReport", L::WhenWired, R::AtOnce, O::Deactivation, T::None,
            DataTipsOff),
    };
    return rows;
}

// A linear search by exact name. The result points into the static table and stays valid; null
// means there is no such row, and the caller must check for it, as the ReportView constructor
// does.
const ReportViewTraits *ReportViewTraits::find(const QString &name)
{
    for (const ReportViewTraits &s : all())
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace ledgerwick
