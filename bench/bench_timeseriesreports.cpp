// Time-series and price reports: the fuel sales chart by month (makeChart) for 4 products x 365
// days (series built and the chart rebuilt), and the price history's series for 6 grades x 200
// changes (the Qt Charts lines are the look's). Medians of 20 runs.
#include "TestSupport.h"
#include "app/charts/DynamicChart.h"
#include "app/valueObjects/FuelSalesVO.h"
#include "app/views/reports/FuelSalesDetailsView.h"
#include "app/views/reports/PriceHistoryReportView.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

// The counts multiply into the load: 4 * 365 = 1460 sales rows and 6 * 200 = 1200 price changes.
constexpr int ProductCount = 4;
constexpr int Days = 365;
constexpr int Grades = 6;
constexpr int Changes = 200;
constexpr int Runs = 20;

// The views' stored-copy step, to hand them a report without a back office.
class BenchFuelSales : public FuelSalesDetailsView
{
public:
    using FuelSalesDetailsView::takeStored;
};

// A chart made outside QML, completed as QML would.
class BenchChart : public DynamicChart
{
public:
    void complete()
    {
        classBegin();
        componentComplete();
    }
};

class BenchHistory : public PriceHistoryReportView
{
public:
    using PriceHistoryReportView::takeStored;
};

// Needs at least one sample, which the callers ensure by timing Runs rounds each. For 20 samples
// it returns index 10, the upper of the two middle values, without averaging.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times the call alone; work that f leaves queued for the event loop is not included.
template<class F> double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();

    const char *names[ProductCount] = {"Regular 87", "Plus 89", "Premium 93", "Diesel"};
    auto *list = new platform::ListCollection;
    QVariantList rows;
    // Rows go in day by day, with all products of a day together. Quantities repeat from run to
    // run and stay within 1000 to 1899: day 30 of product 0 gives 1110 % 900 = 210, so "1210".
    for (int d = 0; d < Days; ++d)
        for (int p = 0; p < ProductCount; ++p) {
            auto *r = new FuelSalesVO(list);
            r->setFuelproductid(QString::number(p + 1));
            r->setName(QString::fromLatin1(names[p]));
            r->setQuantity(QString::number(1000 + (d * 37 + p * 11) % 900));
            r->setDate(QDate(2026, 1, 1).addDays(d).toString(Qt::ISODate));
            rows.append(QVariant::fromValue<QObject *>(r));
        }
    list->setSource(rows);

    // The chart gets its size and is completed before the view receives it, and the view has its
    // chart before the rows arrive, so makeChart() has both when it is timed.
    BenchChart chart;
    chart.setSize(QSizeF(1280, 600));
    chart.complete();
    BenchFuelSales sales;
    sales.setChart(&chart);
    sales.takeStored(QVariant::fromValue<QObject *>(list));
    // Looks the monthly mode up by its property instead of fixing its position in the list; if
    // several modes match, the last one wins.
    int month = -1;
    for (int i = 0; i < sales.modes().size(); ++i)
        if (FuelChartReportView::byMonth(sales.modes().at(i)))
            month = i;
    std::vector<double> byMonth, byDay;
    for (int i = 0; i < Runs; ++i) {
        // Set outside the timed call, so whatever the change of interval sets off is not counted
        // as chart building.
        sales.setIntervalIndex(month);
        byMonth.push_back(timeMs([&] { sales.makeChart(); }));
        app.processEvents(); // the last drawing's points go
    }
    sales.setIntervalIndex(0);
    for (int i = 0; i < Runs; ++i)
        byDay.push_back(timeMs([&] { sales.makeChart(); }));
    std::printf(
        "fuel_sales_make_chart_by_month (%d products x %d days): %.2f ms\n", ProductCount, Days, median(byMonth));
    std::printf("fuel_sales_make_chart_by_day (%d products x %d days): %.2f ms\n", ProductCount, Days, median(byDay));

    QCborMap history;
    for (int g = 0; g < Grades; ++g) {
        QCborArray changes;
        for (int c = 0; c < Changes; ++c) {
            QCborMap row;
            row.insert(QStringLiteral("date"),
                QDateTime(QDate(2026, 1, 1).addDays(c), QTime(6, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            // Prices are text with three decimals: grade index 2 at change 8 gives 3.0 + 0.4 +
            // 0.01, so "3.410". The price change cycles through -0.010, 0.000 and 0.010 on its own
            // and is not the difference between neighbouring prices.
            row.insert(QStringLiteral("retail"), QString::number(3.0 + g * 0.2 + (c % 7) * 0.01, 'f', 3));
            row.insert(QStringLiteral("priceChange"), QString::number((c % 3 - 1) * 0.01, 'f', 3));
            changes.append(row);
        }
        history.insert(QStringLiteral("Grade %1").arg(g + 1), changes);
    }
    BenchHistory prices;
    std::vector<double> stored, built;
    for (int i = 0; i < Runs; ++i) {
        // The order matters: each round hands the report over first and then builds the series, so
        // both steps are timed after a fresh hand-over.
        stored.push_back(timeMs([&] { prices.takeStored(QVariant::fromValue(QCborValue(history))); }));
        built.push_back(timeMs([&] { prices.buildChart(); }));
    }
    std::printf("price_history_chart_series (%d grades x %d changes): %.2f ms\n", Grades, Changes, median(built));
    std::printf("price_history_stored_copy_shown (%d grades x %d changes): %.2f ms\n", Grades, Changes, median(stored));
    return 0;
}
