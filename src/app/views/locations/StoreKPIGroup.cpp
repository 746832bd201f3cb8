/*
 * Holds the store key figures for the phone and the tablet card, which share rows, reply reading
 * and cells and differ in their setup and in when they call. A reply goes through readReply() and
 * takeData() into m_record, and the cell methods format the figures from there. The card deletes
 * that record itself in dropRecord().
 */
#include "StoreKPIGroup.h"

#include "KPIReplies.h"
#include "app/controller/locations/KPICells.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/StoreKPIVO.h"

LW_REGISTER_SUMMARY_GROUP(StoreKPIGroup)
LW_REGISTER_SUMMARY_GROUP(StoreKPIGroupTablet)

namespace ledgerwick {

namespace {
// Both cards share the cache name and the operation; only the busy display and the interval
// chooser depend on the form factor.
KPIGroup::Setup storeSetup(bool tablet)
{
    KPIGroup::Setup s;
    s.cacheName = QStringLiteral("storeKPI");
    s.operation = QStringLiteral("getStoreKPI");
    s.method = QStringLiteral("StoreKpi");
    s.where = QStringLiteral("store");
    s.busy = tablet ? KPIGroup::Busy::Indicator : KPIGroup::Busy::StatusBar;
    s.dataTime = true;
    s.chooser = !tablet;
    return s;
}
} // namespace

StoreKPICard::StoreKPICard(bool tablet, QQuickItem *parent) : KPIGroup(storeSetup(tablet), tablet, parent)
{
    setTitleText(Localization::text("store_kpi_title"));
}

// For sales and gpm the report depends on the interval: "ytd" names the home page report, another
// interval the projection report. The other three rows ignore it.
QList<KPIGroup::RowDef> StoreKPICard::rowDefs(const QString &interval) const
{
    const bool ytd = interval == QLatin1String("ytd");
    auto row = [](const char *key, const char *right) {
        return RowDef {QString::fromLatin1(key), Localization::text(key), QString::fromLatin1(right)};
    };
    return {
        row("sales", ytd ? "KeyPerformanceIndicatorswebpartonhomepage" : "ProjectionReport"),
        row("gpm", ytd ? "KeyPerformanceIndicatorswebpartonhomepage" : "ProjectionReport"),
        row("profit", "ProjectionReport"),
        row("inventory", "StoreInventoryShortagesConsolidatedStoreInventoryProgressreport"),
        row("inventory_over_short", "StoreInventoryShortagesInventoryAdjustmentHistoryreport"),
    };
}

std::optional<QVariant> StoreKPICard::readReply(const ResultEvent &event) const
{
    return kpiRecordReply<StoreKPIVO>(event, !tablet());
}

bool StoreKPICard::takeData(const QVariant &data)
{
    return adoptKpiRecord<StoreKPIVO>(data, m_record, this);
}

// The pointer must be cleared after the delete, since hasRecord() and the cells go by it. Calling
// this without a record is harmless.
void StoreKPICard::dropRecord()
{
    delete m_record;
    m_record = nullptr;
}

QString StoreKPICard::phoneCell(const QString &row, const QString &interval, bool lastYear) const
{
    return kpi::storePhone(m_record, row, interval, lastYear);
}

QString StoreKPICard::tabletCellOf(const QString &row, const QString &interval) const
{
    return kpi::storeTablet(m_record, row, interval);
}

// A forced call passes both tests. Otherwise cached data, or a selected location without a record,
// stops it: cached true and force false gives false.
bool StoreKPIGroup::shouldCall(bool cached, bool force) const
{
    return force || (!cached && selectedLocationHasRecord());
}

} // namespace ledgerwick
