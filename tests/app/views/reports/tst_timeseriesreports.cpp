// The time-series report views against the simulated back office: what each keeps of a reply, how
// it draws it and what its stored copy draws; and the month grouping of the fuel views.
#include "ReportRig.h"

#include "app/charts/DynamicChart.h"
#include "app/controller/reports/TimeSeriesPoints.h"
#include "app/utils/GetProductColor.h"
#include "app/valueObjects/FuelKPIDetailsVO.h"
#include "app/valueObjects/FuelSalesVO.h"
#include "app/valueObjects/GPMVO.h"
#include "app/views/reports/FuelProfitDetailsView.h"
#include "app/views/reports/FuelSalesDetailsView.h"
#include "app/views/reports/GPMDetailsView.h"
#include "app/views/reports/PoolMarginDetailsView.h"
#include "app/views/reports/StoreSalesDetailsView.h"

#include <QCborArray>
#include <QCborMap>

#include <cmath>

using namespace ledgerwick;

namespace {

// Local time with minutes and seconds at 0, so at(y, m, 1) is exactly the start of a month and can
// be compared whole with the month starts the views and timeseries::monthStarts give.
QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime);
}

/** Point j of a series: its date and the value the chart reads. */
QList<QPair<QDate, double>> points(const DynamicChartSeries *s)
{
    // The time of day is dropped here, so tests that care about midnight compare dateAt() itself
    // instead.
    QList<QPair<QDate, double>> out;
    for (int j = 0; j < s->pointCount(); ++j)
        out.append({s->dateAt(j).date(), s->valueAt(j)});
    return out;
}

// The dates alone, in the order the series draws them; this is what the order checks compare.
QList<QDate> dates(const DynamicChartSeries *s)
{
    QList<QDate> out;
    for (const auto &p : points(s))
        out.append(p.first);
    return out;
}

// Equal neighbours pass as ascending, and so does an empty list, so callers also check the number
// of points where that matters.
bool ascending(const QList<QDate> &d)
{
    return std::is_sorted(d.begin(), d.end());
}

} // namespace

// Each test builds its own rig, and most of them script a reply, let the view settle and read the
// series it made. Tests of the stored copy then make a second view whose request fails, so that
// what it draws can come only from the store.
class TestTimeSeriesReports : public QObject
{
    Q_OBJECT

private slots:
    // The frame ticker is one instance shared by the whole process. Resetting it drops what an
    // earlier test left, and manual mode keeps frames from running between a test's steps.
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    // Hands the ticker back to its own running, also after a test that failed half way.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Month starts in the order first met; each value counts in its own calendar month.
    void monthSums_data()
    {
        QTest::addColumn<QList<QDateTime>>("dates");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QDateTime>>("months");
        QTest::addColumn<QList<double>>("sums");
        // Each expected month is the first of that month at midnight, whatever day the values
        // carry.
        const QList<QDateTime> three = {at(2026, 10, 1), at(2026, 11, 1), at(2026, 12, 1)};
        // The 1st and the 31st at 23:00 both fall in October, so 1 + 2 = 3; November keeps 4 and
        // December 8.
        QTest::newRow("ascending") << QList<QDateTime> {at(2026, 10, 1), at(2026, 10, 31, 23), at(2026, 11, 15),
            at(2026, 12, 1)} << QList<double> {1, 2, 4, 8}
                                   << three << QList<double> {3, 4, 8};
        // The same four pairs turned round. The sums must follow the months, so 2 + 1 = 3 now
        // stands last.
        QTest::newRow("descending, same sums")
            << QList<QDateTime> {at(2026, 12, 1), at(2026, 11, 15), at(2026, 10, 31, 23), at(2026, 10, 1)}
            << QList<double> {8, 4, 2, 1} << QList<QDateTime> {at(2026, 12, 1), at(2026, 11, 1), at(2026, 10, 1)}
            << QList<double> {8, 4, 3};
        // One hour separates the two dates, yet they must not share a month: 5 stays in October
        // and 7 opens November.
        QTest::newRow("the 1st at 00:00 in its month")
            << QList<QDateTime> {at(2026, 10, 31, 23), at(2026, 11, 1, 0)} << QList<double> {5, 7}
            << QList<QDateTime> {at(2026, 10, 1), at(2026, 11, 1)} << QList<double> {5, 7};
        // The first value is NaN and adds nothing, the second has no valid date so its 9 goes
        // nowhere, and October is left with 1.
        QTest::newRow("no number, no date")
            << QList<QDateTime> {at(2026, 10, 2), QDateTime(), at(2026, 10, 3)} << QList<double> {qQNaN(), 9, 1}
            << QList<QDateTime> {at(2026, 10, 1)} << QList<double> {1};
    }
    void monthSums()
    {
        QFETCH(QList<QDateTime>, dates);
        QFETCH(QList<double>, values);
        QFETCH(QList<QDateTime>, months);
        QFETCH(QList<double>, sums);
        // The months are found from the dates alone; the sums are then asked for against the
        // expected months, so a fault in one function does not hide in the other.
        QCOMPARE(timeseries::monthStarts(dates), months);
        QCOMPARE(timeseries::monthSums(dates, values, months), sums);
        // A month the values miss gives 0.
        QCOMPARE(timeseries::monthSums(dates, values, {at(2027, 1, 1)}), QList<double> {0});
    }

    // Gross margin: newest first from the back office, drawn and stored oldest first; the stored
    // copy draws in the same order. Margins become percents rounded down to two places.
    void grossMargin()
    {
        lwtest::ReportRig rig;
        QCborArray reply;
        // Worked through: 0.2534 gives 25.34 and 0.57 gives 57. -0.12345 is -12.345 percent, and
        // rounding down goes away from zero to -12.35. The last text is no number and must come
        // out as NaN.
        const char *margins[] = {"0.2534", "0.57", "-0.12345", "abc"};
        for (int i = 0; i < 4; ++i) {
            QCborMap m;
            m.insert(QStringLiteral("gpm"), QString::fromLatin1(margins[i]));
            // Counts down from 26 to 23 December, so the reply is newest first.
            m.insert(QStringLiteral("date"), QDate(2026, 12, 26 - i).toString(Qt::ISODate));
            reply.append(m);
        }
        rig.sim->scriptMethod(QStringLiteral("gpm"), sim::SimReply::json(reply));
        // The reply turned round: the unreadable margin has the oldest date and therefore stands
        // first.
        const QList<QPair<QDate, double>> expected = {{QDate(2026, 12, 23), qQNaN()}, {QDate(2026, 12, 24), -12.35},
            {QDate(2026, 12, 25), 57}, {QDate(2026, 12, 26), 25.34}};
        // Run three times: on the fresh reply, on the stored copy and after a fault. A failed
        // comparison returns from the lambda only, but the test is still marked as failed.
        auto check = [&](GPMDetailsView &v, DynamicChart &chart) {
            QCOMPARE(v.series().size(), 1);
            const auto drawn = points(v.series().first());
            QCOMPARE(drawn.size(), 4);
            for (int j = 0; j < 4; ++j) {
                QCOMPARE(drawn[j].first, expected[j].first);
                // NaN stands for a point without a number; it is asked for by isnan because it has
                // no value to compare. The point itself stays, with its date.
                if (std::isnan(expected[j].second))
                    QVERIFY(std::isnan(drawn[j].second)); // "abc" is left out
                else
                    QCOMPARE(drawn[j].second, expected[j].second);
            }
            QCOMPARE(chart.startIndex(), 0);
            // The end index is one past the last point, so 0 to 4 shows all four.
            QCOMPARE(chart.endIndex(), 4);
        };
        {
            // The block ends the first view before the second is made. The chart is declared first
            // so that it outlives the view that points at it.
            DynamicChart chart;
            chart.setSize({400, 300});
            GPMDetailsView v;
            v.setChart(&chart);
            rig.ctx.wire(&v);
            QVERIFY(rig.settle(&v));
            check(v, chart);
            // The entry holds the collection as a QObject pointer inside a variant, so it is
            // unwrapped in two steps; a wrong type gives null and stops the test at the next line.
            auto *stored = qobject_cast<platform::ListCollection *>(
                rig.entry(QStringLiteral("gpmCollection")).value(QStringLiteral("data")).value<QObject *>());
            QVERIFY(stored);
            QCOMPARE(stored->objects<GPMVO>().first()->date(), QStringLiteral("2026-12-23"));
            // The collection read out is the test's to delete. The store keeps its own data, as
            // the second view below still draws it.
            delete stored;
            v.removing();
            QVERIFY(chart.seriesList().isEmpty()); // leaving drops the series and the report
            QVERIFY(!v.report());
        }
        // The second view's request must fail, otherwise a good reply could cover up a stored copy
        // that draws wrongly.
        rig.sim->scriptMethod(QStringLiteral("gpm"), sim::SimReply::error(500, QStringLiteral("down")));
        DynamicChart chart;
        chart.setSize({400, 300});
        GPMDetailsView v;
        v.setChart(&chart);
        rig.ctx.wire(&v);
        check(v, chart); // the stored copy, before the reply
        QVERIFY(rig.settle(&v));
        check(v, chart); // a fault keeps what is shown
    }

    // Pool margin: a reply out of date order draws in date order and is stored as received; the
    // stored copy draws as stored, and the fuel profit view draws the same entry.
    void poolMarginOrder()
    {
        lwtest::ReportRig rig;
        rig.select(QStringLiteral("103"));
        QList<QDate> received;
        {
            // This chart and view last only for the block, so the next view starts with nothing
            // but the stored entry.
            DynamicChart chart;
            PoolMarginDetailsView v;
            v.setChart(&chart);
            rig.show(&v);
            QVERIFY(rig.settle(&v));
            // The records keep the order of the reply, which is noted here to compare with what
            // the later views draw.
            for (FuelKPIDetailsVO *r : v.records<FuelKPIDetailsVO>())
                received.append(r->dateTime().date());
            // The simulated reply has to be out of order; with a sorted one the checks below would
            // prove nothing.
            QVERIFY(!ascending(received));
            const QList<QDate> drawn = dates(v.series().first());
            QVERIFY(ascending(drawn));
            QCOMPARE(drawn.size(), received.size());
            v.removing();
        }
        // With the request failing, the drawn points come from the entry the first view stored for
        // this location.
        rig.sim->scriptMethod(QStringLiteral("poolMargin"), sim::SimReply::error(500, QStringLiteral("down")));
        {
            DynamicChart chart;
            PoolMarginDetailsView v;
            v.setChart(&chart);
            rig.show(&v);
            // Read before settling, so no reply has been handled yet. The order is that of the
            // reply, not the date order the first view drew.
            QCOMPARE(dates(v.series().first()), received);
            QVERIFY(rig.settle(&v));
            v.removing();
        }
        rig.sim->scriptMethod(QStringLiteral("poolMargin"), sim::SimReply::error(500, QStringLiteral("down")));
        DynamicChart chart;
        // A different view on the same data: it must find the entry that the pool margin view
        // stored.
        FuelProfitDetailsView p;
        p.setChart(&chart);
        rig.ctx.wire(&p); // loaded when wired
        QCOMPARE(dates(p.series().first()), received);
        // By default the fuel profit view shows days, drawn from the profit field.
        QCOMPARE(p.series().first(), p.perDaySeries());
        QCOMPARE(p.series().first()->yField(), QStringLiteral("profit"));
        QVERIFY(rig.settle(&p));
        p.removing();
    }

    // Fuel sales of location 102, October to December: products in the order met, in their colours,
    // a quantity of 0 drawn 0.0001 and stored 0; by month three points per product.
    void fuelSales()
    {
        lwtest::ReportRig rig;
        rig.select(QStringLiteral("102"));
        DynamicChart chart;
        chart.setSize({400, 300});
        FuelSalesDetailsView v;
        v.setChart(&chart);
        QVERIFY(v.refreshed().isValid()); // from the time the view was made
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.productList(), (QStringList {"1", "2", "3", "4"}));
        QCOMPARE(v.intervalIndex(), 0);
        const QList<DynamicChartSeries *> days = v.series();
        QCOMPARE(days.size(), 4);
        QCOMPARE(days[0]->displayName(), QStringLiteral("Regular 87"));
        QCOMPARE(days[3]->displayName(), QStringLiteral("Diesel"));
        // The mask drops the top byte and leaves the 24 bits of red, green and blue, so the
        // comparison does not depend on what the colour table keeps above them.
        for (DynamicChartSeries *s : days) {
            QCOMPARE(
                s->strokeColor(), QColor::fromRgb(GetProductColor::GetProductColorByName(s->displayName()) & 0xFFFFFF));
            QCOMPARE(s->fillColor(), s->strokeColor());
        }
        const auto regular = points(days[0]);
        // Turns the iterator into an index. The simulated report must hold 15 October, as the
        // index is used directly below.
        const qsizetype closed = std::find_if(regular.begin(), regular.end(), [](const auto &p) {
            return p.first == QDate(2026, 10, 15);
        }) - regular.begin();
        QCOMPARE(regular[closed].second, 0.0001);
        // Premium 93 sold nothing in November: it still has a point on every day, drawn nowhere there.
        const auto premium = points(days[2]);
        QCOMPARE(premium.size(), regular.size());
        QCOMPARE(dates(days[2]), dates(days[0]));
        for (const auto &p : premium)
            if (p.first.month() == 11)
                QCOMPARE(p.second, 0.0);
        // Fuel sales are stored under the location, so the entry is read with its id.
        auto *stored = qobject_cast<platform::ListCollection *>(
            rig.entry(QStringLiteral("fuelSalesCollection"), QStringLiteral("102"))
                .value(QStringLiteral("data"))
                .value<QObject *>());
        QVERIFY(stored);
        bool storedZero = false;
        // Looks for the one record of product 1 on 15 October. Both its text and its number must
        // be 0, which shows that the 0.0001 is for drawing and does not reach the store.
        for (FuelSalesVO *r : stored->objects<FuelSalesVO>())
            storedZero = storedZero
                || (r->date() == QLatin1String("2026-10-15") && r->fuelproductid() == QLatin1String("1")
                    && r->quantity() == QLatin1String("0") && r->value() == 0);
        QVERIFY(storedZero);
        delete stored;
        QCOMPARE(v.dataLength(), days.last()->pointCount());
        QCOMPARE(chart.drawMode(), v.selectedMode());

        // By month.
        const int month = 4;
        // Makes sure that index 4 is a month mode, so a change in the list of modes fails here and
        // not in the sums further down.
        QVERIFY(FuelChartReportView::byMonth(v.modes().at(month)));
        // Opened first so that the check below can see that choosing an interval closes it.
        v.setIntervalsCalloutOpen(true);
        v.setIntervalIndex(month);
        QVERIFY(!v.intervalsCalloutOpen());
        QCOMPARE(chart.xFieldFormatter(), v.monthDf());
        QCOMPARE(v.monthList(), (QVariantList {at(2026, 10, 1), at(2026, 11, 1), at(2026, 12, 1)}));
        const QList<DynamicChartSeries *> months = v.series();
        QCOMPARE(months.size(), 4);
        // Adds up the drawn day values, the 0.0001 of 15 October included, and is compared with
        // the month point both now and after the report is turned round.
        double octoberRegular = 0;
        for (const auto &p : regular)
            if (p.first.month() == 10)
                octoberRegular += p.second;
        for (DynamicChartSeries *s : months) {
            QCOMPARE(s->pointCount(), 3);
            QCOMPARE(s->dateAt(0), at(2026, 10, 1));
            QCOMPARE(s->dateAt(2), at(2026, 12, 1));
        }
        QCOMPARE(months[0]->valueAt(0), octoberRegular);
        QCOMPARE(months[2]->displayName(), QStringLiteral("Premium 93"));
        // Point 1 is November. The month keeps its point with 0, so each product has the same
        // three months.
        QCOMPARE(months[2]->valueAt(1), 0.0); // nothing sold in November
        QCOMPARE(v.dataLength(), 3);

        // The same report newest first gives the same sums, months in the order met.
        QCborArray reversed;
        // Takes the records the simulator serves for location 102, so the reply differs from the
        // first one in order alone.
        const QCborArray all = rig.sim->data(QStringLiteral("gateway_reports"))
                                   .toMap()
                                   .value(QStringLiteral("102"))
                                   .toMap()
                                   .value(QStringLiteral("fuelSales"))
                                   .toArray();
        for (qsizetype i = all.size() - 1; i >= 0; --i)
            reversed.append(all.at(i));
        rig.sim->scriptMethod(QStringLiteral("fuelSales"), sim::SimReply::json(reversed));
        // Makes the view ask again; the month mode chosen above stays in force for the new report.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.monthList(), (QVariantList {at(2026, 12, 1), at(2026, 11, 1), at(2026, 10, 1)}));
        QCOMPARE(v.productList(), (QStringList {"4", "3", "2", "1"}));
        // With both orders turned round, series 3 is product 1 and point 2 is October, the same
        // sum as before. Likewise series 1, point 1 below is Premium 93 in November.
        QCOMPARE(v.series()[3]->valueAt(2), octoberRegular);
        QCOMPARE(v.series()[1]->valueAt(1), 0.0);

        // A report without records empties the chart.
        rig.sim->scriptMethod(QStringLiteral("fuelSales"), sim::SimReply::raw("[]", "application/json"));
        // The view now holds series and months from the last report; an empty reply is not a fault
        // and must clear them.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(rig.settle(&v));
        QVERIFY(v.series().isEmpty());
        QVERIFY(chart.seriesList().isEmpty());
        QCOMPARE(v.dataLength(), 0);
        v.removing();
    }

    // Fuel profit: month, then a day mode, then month again, each from the report held.
    void fuelProfitModes()
    {
        lwtest::ReportRig rig;
        rig.select(QStringLiteral("102"));
        DynamicChart chart;
        FuelProfitDetailsView v;
        v.setChart(&chart);
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        const int days = v.report()->length();
        QCOMPARE(v.dataLength(), days);
        // Summed here from the records themselves, to check the view's month point against a
        // figure it did not make.
        double december = 0;
        for (FuelKPIDetailsVO *r : v.records<FuelKPIDetailsVO>())
            if (r->dateTime().date().month() == 12)
                december += r->profit();
        v.setIntervalIndex(4);
        // The view swaps one series for the other and does not draw days and months together.
        QCOMPARE(v.series(), QList<DynamicChartSeries *> {v.perMonthSeries()});
        QCOMPARE(v.monthPoints().size(), 3);
        QCOMPARE(v.dataLength(), 3);
        QCOMPARE(v.monthPoints().at(2)->dateTime(), at(2026, 12, 1));
        QCOMPARE(v.monthPoints().at(2)->profit(), december);
        QCOMPARE(chart.xFieldFormatter(), v.monthDf());
        v.setIntervalIndex(1);
        QCOMPARE(v.series(), QList<DynamicChartSeries *> {v.perDaySeries()});
        QCOMPARE(v.dataLength(), days);
        QCOMPARE(chart.xFieldFormatter(), v.df());
        // This mode opens on the last seven points: a report of 92 days would start at index 85.
        QCOMPARE(chart.startIndex(), days - 7);
        // The second time must rebuild the months from the records. Adding to the earlier ones
        // would give six points or double the December sum.
        v.setIntervalIndex(4);
        QCOMPARE(v.monthPoints().size(), 3);
        QCOMPARE(v.monthPoints().at(2)->profit(), december);
        v.removing();
        QVERIFY(v.monthPoints().isEmpty());
        QVERIFY(v.monthList().isEmpty());
        QVERIFY(!v.report());
    }

    // Phones follow the device's rotation while a chart view shows and come back to portrait after.
    void rotation_data()
    {
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        // Columns are the form factor, the aspect ratio while the view shows, and the ratio after
        // it has left. A tablet's ratio is left untouched, hence the empty strings.
        QTest::newRow("phone") << "phone"
                               << "any"
                               << "portrait";
        QTest::newRow("tablet") << "tablet"
                                << ""
                                << "";
    }
    void rotation()
    {
        QFETCH(QString, formFactor);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        lwtest::ReportRig rig;
        // Set before the view is shown, because the ratio is checked right after showing it.
        rig.model->formFactor()->setValue(formFactor);
        // Clears a ratio left by an earlier row, so the tablet row really starts from none.
        // Reachability is set again afterwards, as the reset takes it away too.
        platform::DeviceServices::instance().resetOverrides();
        platform::DeviceServices::instance().setReachabilityOverride(true);
        StoreSalesDetailsView v;
        rig.show(&v);
        QCOMPARE(platform::DeviceServices::instance().aspectRatio(), shown);
        QVERIFY(rig.settle(&v));
        v.removing();
        // The ratio is read one frame after leaving; with the ticker in manual mode that frame has
        // to be stepped here.
        platform::FrameTicker::instance().step(1);
        QCOMPARE(platform::DeviceServices::instance().aspectRatio(), left);
    }

    // Store sales: one series in the order received; the forward button pushes only with the right.
    void storeSales()
    {
        lwtest::ReportRig rig;
        DynamicChart chart;
        StoreSalesDetailsView v;
        v.setChart(&chart);
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.series().size(), 1);
        QCOMPARE(v.series().first()->yField(), QStringLiteral("totalStore"));
        QCOMPARE(v.series().first()->pointCount(), 90);
        QVERIFY(ascending(dates(v.series().first())));
        // Made before the call, since a spy records only what is emitted after it.
        QSignalSpy pushes(&v, &StoreSalesDetailsView::pushRequested);
        // Holds for either state of the right: the call returns whether it pushed, and the signal
        // count must agree.
        QCOMPARE(v.openStoreSalesByTag(), v.forwardEnabled());
        QCOMPARE(pushes.size(), v.forwardEnabled() ? 1 : 0);
        // Without the right there is no push, and first() on an empty list is not allowed.
        if (!pushes.isEmpty())
            QCOMPARE(pushes.first().first().toString(), QStringLiteral("StoreSalesByTagView"));
        v.removing();
    }
};

// The include below brings in the generated meta-object code, which a Q_OBJECT class defined in a
// .cpp file needs.
LW_TEST_MAIN(TestTimeSeriesReports)
#include "tst_timeseriesreports.moc"
