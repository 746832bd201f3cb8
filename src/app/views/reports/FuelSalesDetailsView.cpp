/*
 * Splits the fuel sales records into one coloured series per product, by day or by month, and
 * replaces the chart's series with them. Each drawing gets a fresh holder object for its month
 * points, and the holder of the previous drawing is released once the new series are in place.
 * Without products, the chart, the months and the data length are all cleared.
 */
#include "FuelSalesDetailsView.h"

#include "ReportViewRegistry.h"
#include "app/controller/reports/TimeSeriesPoints.h"
#include "app/utils/GetProductColor.h"
#include "app/valueObjects/FuelSalesVO.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(
    QStringLiteral("FuelSalesDetailsView"), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/FuelSalesDetailsView.qml")));

QVariantList asList(const QList<FuelSalesVO *> &points)
{
    QVariantList out;
    out.reserve(points.size());
    for (FuelSalesVO *p : points)
        out.append(QVariant::fromValue<QObject *>(p));
    return out;
}

} // namespace

FuelSalesDetailsView::FuelSalesDetailsView(QQuickItem *parent)
    : FuelChartReportView(QStringLiteral("FuelSalesDetailsView"), parent)
{
    Q_UNUSED(registered)
    setRefreshed(QDateTime::currentDateTime());
}

void FuelSalesDetailsView::makeChart()
{
    m_products.clear();
    setFormatter(df());
    const bool month = byMonth(selectedMode());
    // A new holder per drawing keeps the old month points alive while the chart still shows the
    // series that use them.
    auto *holder = new QObject(this);
    QList<QDateTime> months;
    const QList<timeseries::FuelProduct> products
        = timeseries::fuelProducts(records<FuelSalesVO>(), month, holder, &months);
    setMonths(months);
    if (month)
        setFormatter(monthDf());
    QList<DynamicChartSeries *> series;
    for (const timeseries::FuelProduct &p : products) {
        m_products.append(p.id);
        DynamicChartSeries *s = makeSeries(asList(month ? p.months : p.days), QStringLiteral("value"), p.name);
        // The mask keeps the low 24 bits, the red, green and blue parts: 0xFF2E7CB8 becomes
        // 0x2E7CB8.
        const QColor colour = QColor::fromRgb(GetProductColor::GetProductColorByName(p.name) & 0xFFFFFF);
        s->setStrokeColor(colour);
        s->setFillColor(colour);
        s->setAlpha(1);
        series.append(s);
    }
    emit productListChanged();
    if (series.isEmpty()) {
        // A report without records shows an empty chart, not the last one.
        delete holder;
        dropMonthData();
        dropSeries();
        setDataLength(0);
        return;
    }
    // The last series' point count stands for all products when the window is set.
    setDataLength(series.last()->pointCount());
    applyMode(dataLength());
    setSeries(series);
    // Must follow setSeries, which takes the old series off the chart first.
    if (m_monthPoints)
        m_monthPoints->deleteLater();
    m_monthPoints = holder;
}

void FuelSalesDetailsView::dropMonthData()
{
    if (m_monthPoints)
        m_monthPoints->deleteLater();
    m_monthPoints = nullptr;
    setMonths({});
}

} // namespace ledgerwick
