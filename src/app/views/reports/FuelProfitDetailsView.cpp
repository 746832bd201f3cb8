/*
 * Draws fuel profit as a single series, either straight from the daily records or from points
 * summed up by month. Both series are made once with the view and swapped in by the chosen mode,
 * so only their data provider changes. Month points are held in guarded pointers and dropped
 * before new ones are built.
 */
#include "FuelProfitDetailsView.h"

#include "ReportViewRegistry.h"
#include "app/controller/reports/TimeSeriesPoints.h"
#include "app/valueObjects/FuelKPIDetailsVO.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("FuelProfitDetailsView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/FuelProfitDetailsView.qml")));

} // namespace

// These series are not made through makeSeries, so setSeries and dropSeries take them off the
// chart without deleting them, and they can be used again.
FuelProfitDetailsView::FuelProfitDetailsView(QQuickItem *parent)
    : FuelChartReportView(QStringLiteral("FuelProfitDetailsView"), parent),
      m_perDay(new DynamicChartSeries(this)),
      m_perMonth(new DynamicChartSeries(this))
{
    Q_UNUSED(registered)
    for (DynamicChartSeries *s : {m_perDay, m_perMonth}) {
        s->setXField(QStringLiteral("dateTime"));
        s->setYField(QStringLiteral("profit"));
        s->setStrokeColor(QColor(0x2E7CB8));
        s->setFillColor(QColor(0x4A9AD8));
    }
}

QList<FuelKPIDetailsVO *> FuelProfitDetailsView::monthPoints() const
{
    QList<FuelKPIDetailsVO *> out;
    for (const auto &p : m_monthPoints)
        if (p)
            out.append(p);
    return out;
}

void FuelProfitDetailsView::intervalsList_changeHandler()
{
    // Days are the default; the month branch below overrides both the formatter and the data
    // length.
    setFormatter(df());
    const QList<FuelKPIDetailsVO *> days = records<FuelKPIDetailsVO>();
    setDataLength(int(days.size()));
    if (report() && byMonth(selectedMode())) {
        dropMonthData();
        QList<QDateTime> months;
        const QList<FuelKPIDetailsVO *> points = timeseries::profitMonths(days, this, &months);
        QVariantList list;
        for (FuelKPIDetailsVO *p : points) {
            m_monthPoints.append(p);
            list.append(QVariant::fromValue<QObject *>(p));
        }
        setMonths(months);
        setFormatter(monthDf());
        setDataLength(int(points.size()));
        m_perMonth->setDataProvider(list);
        // The window needs the month count, not the day count: 90 daily records over 3 months give
        // a length of 3 and a window of 0 to 3.
        applyMode(dataLength());
        setSeries({m_perMonth});
    } else if (report()) {
        m_perDay->setDataProvider(QVariant::fromValue<QObject *>(report()));
        applyMode(dataLength());
        setSeries({m_perDay});
    }
    setIntervalsCalloutOpen(false);
    if (DynamicChart *c = chart())
        c->updateSeries();
}

// Deletion is deferred to the event loop, so the series loses its provider before the points are
// really gone.
void FuelProfitDetailsView::dropMonthData()
{
    for (const auto &p : std::as_const(m_monthPoints))
        if (p)
            p->deleteLater();
    m_monthPoints.clear();
    m_perMonth->setDataProvider(QVariant());
    setMonths({});
}

} // namespace ledgerwick
