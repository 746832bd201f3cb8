/*
 * Supplies the fuel-specific parts of a key-figure card, while KPIGroup runs the loading, caching
 * and redrawing. The setup names the service call and the cache; the overrides turn a reply into a
 * record, own that record and read cells from it.
 */
#include "FuelKPIGroup.h"

#include "KPIReplies.h"
#include "app/controller/locations/KPICells.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/FuelKPIVO.h"

LW_REGISTER_SUMMARY_GROUP(FuelKPIGroup)
LW_REGISTER_SUMMARY_GROUP(FuelKPIGroupTablet)

namespace ledgerwick {

namespace {
KPIGroup::Setup fuelSetup(bool tablet)
{
    KPIGroup::Setup s;
    s.cacheName = QStringLiteral("fuelKPI");
    s.operation = QStringLiteral("getFuelKPI");
    s.method = QStringLiteral("FuelKpi");
    s.where = QStringLiteral("fuel");
    // The tablet card shows a busy indicator and has no interval chooser; the phone card is the
    // reverse. Both use the same cache name, so they read the same entries.
    s.busy = tablet ? KPIGroup::Busy::Indicator : KPIGroup::Busy::None;
    s.chooser = !tablet;
    return s;
}
} // namespace

FuelKPICard::FuelKPICard(bool tablet, QQuickItem *parent)
    : KPIGroup(fuelSetup(tablet), tablet, parent), m_salesUnitString(Localization::text("fuel_volume"))
{
    setTitleText(Localization::text("fuel_kpi_title"));
}

// rowDefs reads this text when the rows are built, so it must be set before then to appear in the
// volume row.
void FuelKPICard::setSalesUnitString(const QString &text)
{
    if (text == m_salesUnitString)
        return;
    m_salesUnitString = text;
    emit salesUnitStringChanged();
}

QList<KPIGroup::RowDef> FuelKPICard::rowDefs(const QString &) const
{
    auto row = [](const char *key, const QString &name, const char *right) {
        return RowDef {QString::fromLatin1(key), name, QString::fromLatin1(right)};
    };
    // The first text is the row's key, used both to find its cell and to look up its report; the
    // last is the right without which KPIGroup leaves the row out.
    return {
        row("volume", m_salesUnitString, "FuelcolumnsatKeyPerformanceIndicatorsondashboard"),
        row("price", Localization::text("price"), "FuelPricesChangeHistorystationlevel"),
        row("pool_margin", Localization::text("pool_margin"), "FuelSalesDetailed"),
        row("profit", Localization::text("profit"), "DisplayfuelintheStoreProjectionreport"),
    };
}

std::optional<QVariant> FuelKPICard::readReply(const ResultEvent &event) const
{
    return kpiRecordReply<FuelKPIVO>(event, !tablet());
}

bool FuelKPICard::takeData(const QVariant &data)
{
    return adoptKpiRecord<FuelKPIVO>(data, m_record, this);
}

void FuelKPICard::dropRecord()
{
    delete m_record;
    // The null pointer makes hasRecord() false, which blanks the cells until another record is
    // taken.
    m_record = nullptr;
}

QString FuelKPICard::phoneCell(const QString &row, const QString &interval, bool lastYear) const
{
    return kpi::fuelPhone(m_record, row, interval, lastYear);
}

QString FuelKPICard::tabletCellOf(const QString &row, const QString &interval) const
{
    return kpi::fuelTablet(m_record, row, interval);
}

} // namespace ledgerwick
