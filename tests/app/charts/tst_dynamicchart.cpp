/*
 * Exercises the chart as a live QML item together with its legend, summary box and axis items,
 * from raw values through to signals, labels and mouse input. Data runs one way: points() makes
 * dated maps, makeSeries() puts them in a DynamicChartSeries, and setSeriesList() hands the series
 * to a chart built by chart(), whose signals, labels and engine state are then compared. The
 * rebuild and its signals happen inside setSeriesList(), so a spy has to be attached before that
 * call. The window is state shared by the cases, and cleanup() drops it after each one. A few
 * cases need no window and work on a series, the summary or the gallery data alone.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/charts/DynamicChart.h"
#include "app/charts/DynamicChartHorisontalAxis.h"
#include "app/charts/DynamicChartLegend.h"
#include "app/charts/DynamicChartMinMaxBox.h"
#include "app/charts/DynamicChartVerticalAxis.h"
#include "app/gallery/ChartGalleryData.h"

#include <QPainter>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// Points of dated values from 1 December 2026; a QVariant that is no number stays as given.
QVariantList points(const QVariantList &values)
{
    // Index j becomes midnight of the day j days after the first, so index 5 is Sunday 6 December,
    // which the date label checks rely on. The value is stored as the given QVariant, which lets
    // one list mix numbers, text and invalid variants.
    QVariantList list;
    for (int j = 0; j < values.size(); ++j)
        list.append(
            QVariantMap {{"dateTime", QDateTime(QDate(2026, 12, 1).addDays(j), QTime(0, 0))}, {"value", values.at(j)}});
    return list;
}

// Turns plain doubles into the variant list that points() expects; cases with text or invalid
// variants write a QVariantList directly.
QVariantList numbers(std::initializer_list<double> values)
{
    QVariantList list;
    for (double v : values)
        list.append(v);
    return list;
}

// The parent owns the series, so callers pass the chart, or a local QObject where there is no
// chart, and never delete the result. The field names are set before the provider, so they are in
// place when the points arrive. With withCollection false no provider is set at all, which is a
// different input from an empty list of points.
DynamicChartSeries *makeSeries(
    QObject *parent, const QString &name, const QVariantList &values, bool withCollection = true)
{
    auto *s = new DynamicChartSeries(parent);
    s->setDisplayName(name);
    s->setXField("dateTime");
    s->setYField("value");
    if (withCollection)
        s->setDataProvider(points(values));
    return s;
}

} // namespace

// Holds one window per case. chart() fills it with a single chart, while the legend case builds
// its own scene; either way the items must not be used once the window is gone.
class TestDynamicChart : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_window;
    // Borrowed pointer into the scene of m_window, valid only as long as that window lives.
    DynamicChart *m_chart = nullptr;

    // Builds an 800 x 400 scene with one chart in it. The extra text is pasted into the QML
    // object, so properties given there are set before a series arrives, which is how a case
    // starts with a window or with stacking. Calling it again replaces the window and ends the
    // life of the earlier chart.
    DynamicChart *chart(const QByteArray &extra = {})
    {
        m_window = std::make_unique<lwtest::QmlTestWindow>(QSize(800, 400));
        m_chart = m_window
                      ->create<QQuickItem>(
                          "Item { width: 800; height: 400\n LU.DynamicChart { objectName: 'chart'\n" + extra + " } }")
                      ->findChild<DynamicChart *>("chart");
        return m_chart;
    }

private slots:
    void cleanup()
    {
        // Cleared before the window goes, so the member does not point at a destroyed chart.
        m_chart = nullptr;
        m_window.reset();
    }

    void seriesReadsItsRange()
    {
        DynamicChartSeries s;
        // Without data the minimum is NaN and not 0, so an empty series cannot pass for one that
        // holds a zero.
        QVERIFY(std::isnan(s.minValue()));
        QCOMPARE(s.fillColor(), QColor(Qt::white));
        s.setStrokeColor(Qt::red);
        QCOMPARE(s.fillColor(), QColor(Qt::white)); // the fill does not follow the stroke
        s.setYField("value");
        QSignalSpy change(&s, &DynamicChartSeries::CHANGE);
        // Numeric text counts as a number, so "12" is the maximum, while "abc" and the invalid
        // variant read as NaN and stay out of the range of -4 to 12. The whole assignment gives a
        // single CHANGE, not one per point.
        s.setDataProvider(points({3, "12", "", "abc", QVariant(), -4, 0}));
        QCOMPARE(change.count(), 1);
        QCOMPARE(s.minValue(), -4.0);
        QCOMPARE(s.maxValue(), 12.0);
        QCOMPARE(s.valueAt(2), 0.0);
        QVERIFY(std::isnan(s.valueAt(3)));
        QVERIFY(std::isnan(s.valueAt(4)));
        // An invalid variant takes the collection away again, so the series reports none and has
        // no points left.
        s.setDataProvider(QVariant());
        QVERIFY(!s.hasCollection());
        QCOMPARE(s.pointCount(), 0);
    }

    void firstRebuildSetsTheWindowAndSendsBothEvents()
    {
        DynamicChart *c = chart();
        QVERIFY(c);
        // Both spies are in place before the series, since one setSeriesList() call must give
        // exactly one COMPLETE and one CHANGE.
        QSignalSpy complete(c, &DynamicChart::COMPLETE), change(c, &DynamicChart::CHANGE);
        QVariantList v;
        for (int j = 0; j < 20; ++j)
            v.append(10 + j);
        c->setSeriesList({makeSeries(c, "Sales", v)});
        QCOMPARE(complete.count(), 1);
        QCOMPARE(change.count(), 1);
        QCOMPARE(c->startIndex(), 0);
        QCOMPARE(c->endIndex(), 20);
        QCOMPARE(c->zoomLevel(), 1.0);
        QVERIFY(!c->engine().lineStyle);
        // 20 bars: a label at each Sunday, by the default date formatter "MM/dd/yy".
        QCOMPARE(c->vAxisLabels().size(), 3);
        // Counting from Tuesday 1 December, the Sundays among 20 days lie at indices 5, 12 and 19,
        // that is the 6th, 13th and 20th.
        QCOMPARE(c->vAxisLabels().first().toMap().value("text").toString(), QString("12/06/26"));
        // One label fewer than there are grid lines, because the line of the value 0 has none.
        QCOMPARE(c->hAxisLabels().size(), int(c->engine().gridLines.size()) - 1);

        // Not zoomed: a drag redraws the whole series.
        QTest::mousePress(&m_window->window(), Qt::LeftButton, {}, QPoint(600, 200));
        // The move covers 300 of 800 pixels, or 7.5 slots of 40 pixels each. It is the source of
        // the second CHANGE; the release adds none, and the window stays at the full 0 to 20.
        QTest::mouseMove(&m_window->window(), QPoint(300, 200));
        QTest::mouseRelease(&m_window->window(), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(change.count(), 2);
        QCOMPARE(c->startIndex(), 0);
        QCOMPARE(c->endIndex(), 20);
    }

    void dragPansAZoomedWindow()
    {
        // The window comes from QML, before there are points, and has to survive the first
        // rebuild; the zoom level then reads 2.0 and the drag can pan.
        DynamicChart *c = chart("startIndex: 10; endIndex: 30");
        QVariantList v;
        for (int j = 0; j < 40; ++j)
            v.append(5);
        c->setSeriesList({makeSeries(c, "Sales", v)});
        QCOMPARE(c->zoomLevel(), 2.0);
        QSignalSpy change(c, &DynamicChart::CHANGE);
        QTest::mousePress(&m_window->window(), Qt::LeftButton, {}, QPoint(600, 200));
        QTest::mouseMove(&m_window->window(), QPoint(200, 200)); // half the width to the left
        // 400 of 800 pixels is half of the 20 visible points, so the window moves by 10, from [10,
        // 30) to [20, 40). That is also the furthest it can go with 40 points.
        QCOMPARE(c->startIndex(), 20);
        QCOMPARE(c->endIndex(), 40);
        QTest::mouseRelease(&m_window->window(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(change.count(), 1);
        // Two points go from each end of the 20 shown, a tenth of the window per side, so [20, 40)
        // becomes [22, 38).
        c->zoom(1.5);
        QCOMPARE(c->startIndex(), 22);
        QCOMPARE(c->endIndex(), 38);
        QCOMPARE(change.count(), 2);
    }

    void nothingToRebuild_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no series") << 0;
        QTest::newRow("an empty array") << 1;
        QTest::newRow("updateOnResize false") << 2;
    }
    void nothingToRebuild()
    {
        QFETCH(int, kind);
        DynamicChart *c = chart();
        if (kind == 2) {
            c->setSeriesList({makeSeries(c, "A", numbers({1, 2, 3}))});
            c->setUpdateOnResize(false);
        } else if (kind == 1) {
            c->setSeriesList({});
        }
        // A copy taken after the setup, so that for the third row it holds a real drawing that the
        // update and the resize must leave as it is.
        const auto before = c->engine().outlines;
        QSignalSpy complete(c, &DynamicChart::COMPLETE), change(c, &DynamicChart::CHANGE);
        c->updateSeries();
        c->setSize(QSizeF(500, 300));
        QCOMPARE(complete.count(), 0);
        QCOMPARE(change.count(), 0);
        QCOMPARE(c->engine().outlines, before);
    }

    void noNumberDrawsTheAxisOnly_data()
    {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<int>("kind");
        for (bool stacked : {false, true}) {
            const QString s = stacked ? " (stacked)" : "";
            QTest::newRow(qPrintable("every series off" + s)) << stacked << 0;
            QTest::newRow(qPrintable("empty collections" + s)) << stacked << 1;
            QTest::newRow(qPrintable("only non-numbers" + s)) << stacked << 2;
            QTest::newRow(qPrintable("a span of 0" + s)) << stacked << 3;
        }
    }
    // Input without a usable range still counts as a finished rebuild: both signals come once, but
    // only the single axis line is drawn. Stacking is switched on before the series arrive, so
    // each kind of input is tried along both ways of computing the range.
    void noNumberDrawsTheAxisOnly()
    {
        QFETCH(bool, stacked);
        QFETCH(int, kind);
        DynamicChart *c = chart();
        c->setDrawStacked(stacked);
        QList<DynamicChartSeries *> list;
        if (kind == 0) {
            list = {makeSeries(c, "A", numbers({1, 2})), makeSeries(c, "B", numbers({4}))};
            for (auto *s : list)
                s->setEnabled(false);
        } else if (kind == 1) {
            list = {makeSeries(c, "A", {}), makeSeries(c, "B", {})};
        } else if (kind == 2) {
            list = {makeSeries(c, "A", {"x", QVariant()}), makeSeries(c, "B", {"-"})};
        } else {
            list = {makeSeries(c, "A", numbers({0, 0, 0}))};
        }
        QSignalSpy complete(c, &DynamicChart::COMPLETE), change(c, &DynamicChart::CHANGE);
        c->setSeriesList(list);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(change.count(), 1);
        QVERIFY(c->engine().gridLines.empty());
        QVERIFY(c->hAxisLabels().isEmpty());
        QVERIFY(c->vAxisLabels().isEmpty());
        QCOMPARE(int(c->engine().axisLines.size()), 1);
        // The outlines may still have one entry per series; what matters is that each of them is
        // empty.
        for (const auto &o : c->engine().outlines)
            QVERIFY(o.isEmpty());
        QVERIFY(c->hAxisUnitsMultyplier().isEmpty());
        // It paints without a fault.
        QImage image(800, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        c->paint(&painter);
    }

    void thousands()
    {
        DynamicChart *c = chart();
        c->setSeriesList({makeSeries(c, "A", numbers({0, 9500}))});
        // For 9500 the grid runs to 11000 in steps of 1000, so the labels are divided by 1000 and
        // read 1 to 11.
        QCOMPARE(c->hAxisUnitsMultyplier(), QString("Thousands"));
        QCOMPARE(c->hAxisLabels().first().toMap().value("text").toString(), QString("1"));
        QCOMPARE(c->hAxisLabels().last().toMap().value("text").toString(), QString("11"));
        // With 8500 the grid ends at exactly 10000, which is still shown in units. The unit text
        // left by the first rebuild has to be emptied by the second.
        c->seriesList().first()->setDataProvider(points(numbers({0, 8500})));
        c->updateSeries();
        QVERIFY(c->hAxisUnitsMultyplier().isEmpty());
        QCOMPARE(c->hAxisLabels().last().toMap().value("text").toString(), QString("10,000"));
    }

    void stackingSortsTheArray()
    {
        DynamicChart *c = chart("drawStacked: true");
        DynamicChartSeries *b = makeSeries(c, "B", numbers({9, 4}));
        DynamicChartSeries *a = makeSeries(c, "A", numbers({5, 1}));
        // Handed over as B, A. The largest values are 9 and 5, and the smaller maximum comes
        // first, so the chart's own list is reordered to A, B. The first value label is the total
        // of the first point, 9 + 5 = 14.
        c->setSeriesList({b, a});
        QCOMPARE(c->seriesList(), QList<DynamicChartSeries *>({a, b}));
        QCOMPARE(c->engine().valueLabels.front().text, QString("14"));
    }

    void legendListsLastFirstAndToggles()
    {
        m_window = std::make_unique<lwtest::QmlTestWindow>(QSize(800, 500));
        QQuickItem *root = m_window->create<QQuickItem>(
            "Item { width: 800; height: 500\n"
            " Item { width: 800; height: 400; LU.DynamicChart { objectName: 'chart' } }\n"
            " LU.DynamicChartLegend { objectName: 'legend'; y: 420; width: 800; height: 60 } }");
        auto *c = root->findChild<DynamicChart *>("chart");
        auto *legend = root->findChild<DynamicChartLegend *>("legend");
        // The legend is attached while the chart has no series, so its items must appear when the
        // series arrive later.
        legend->setSource(c);
        QVERIFY(legend->items().isEmpty()); // no series, no items
        DynamicChartSeries *a = makeSeries(c, "A", numbers({100, 200, 150}));
        DynamicChartSeries *b = makeSeries(c, "B", numbers({900, 950, 800}));
        DynamicChartSeries *cc = makeSeries(c, "C", numbers({300, 250, 120}));
        c->setSeriesList({a, b, cc});
        auto names = [legend] {
            QStringList out;
            for (auto *i : legend->items())
                out << i->serie()->displayName();
            return out;
        };
        QCOMPARE(names(), QStringList({"C", "B", "A"}));
        // The 950 in B decides the top of 1100. Once B is off, the largest value left is the 300
        // in C and the top falls to 400.
        QCOMPARE(c->engine().gridTop, 1100.0);
        c->setStartIndex(1); // the window stays through a toggle
        c->setEndIndex(3);

        QSignalSpy complete(c, &DynamicChart::COMPLETE);
        legend->items().at(1)->toggle();
        // One toggle gives one rebuild. The item of the disabled series stays in its place, which
        // is what makes it possible to switch the series on again.
        QCOMPARE(complete.count(), 1);
        QVERIFY(!b->enabled());
        QCOMPARE(c->engine().gridTop, 400.0); // from A and C alone
        QCOMPARE(names(), QStringList({"C", "B", "A"}));
        QCOMPARE(c->startIndex(), 1);
        QCOMPARE(c->endIndex(), 3);
        // A tap on the item toggles too.
        QCoreApplication::processEvents();
        // Index 1 is B, as the legend lists C, B, A. The click goes to the window, so the centre
        // of the item is mapped to scene coordinates first.
        QQuickItem *item = legend->items().at(1);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, centre);
        QVERIFY(b->enabled());
        QCOMPARE(c->engine().gridTop, 1100.0);
    }

    void minMaxBox_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QVariantList>("first");
        QTest::addColumn<QStringList>("values"); // current, max, min, avg
        // Values are added up per point: 11, 22 and 3, as B has no third point. The current value
        // is the last sum, and the average is 36 / 3 = 12. In the next row the sum of 0 counts as
        // a fourth point, giving 36 / 4 = 9.
        QTest::newRow("two series over [0, 3)") << 0 << 3 << numbers({1, 2, 3}) << QStringList({"3", "22", "3", "12"});
        QTest::newRow("a 0 counts") << 0 << 4 << numbers({1, 2, 3, 0}) << QStringList({"0", "22", "0", "9"});
        QTest::newRow("an empty window") << 2 << 2 << numbers({1, 2, 3}) << QStringList({"0", "0", "0", "0"});
        QTest::newRow("beyond the points") << 5 << 9 << numbers({1, 2, 3}) << QStringList({"0", "0", "0", "0"});
    }
    void minMaxBox()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QVariantList, first);
        QFETCH(QStringList, values);
        QObject owner;
        DynamicChartSeries *off = makeSeries(&owner, "off", numbers({99}));
        off->setEnabled(false);
        // The disabled series with its 99 and the series without a collection must leave the sums
        // untouched; the end index is exclusive.
        const auto s = DynamicChartMinMaxBox::summarize(
            {makeSeries(&owner, "A", first), makeSeries(&owner, "B", numbers({10, 20})), off,
                makeSeries(&owner, "none", {}, false)},
            start, end);
        // The texts stay at zero when the summary reports that it found nothing.
        QStringList texts({"0", "0", "0", "0"});
        if (s.any)
            texts = {QString::number(s.current), QString::number(s.max), QString::number(s.min),
                QString::number(qRound(s.avg))};
        QCOMPARE(texts, values);
    }

    void minMaxBoxFollowsTheChart()
    {
        DynamicChart *c = chart();
        auto *box = m_window->create<DynamicChartMinMaxBox>("LU.DynamicChartMinMaxBox { unitsString: 'gal' }");
        box->setSource(c);
        QVERIFY(box->currentValue().isEmpty()); // nothing before the chart's first event
        DynamicChartSeries *off = makeSeries(c, "off", numbers({500, 500, 500}));
        off->setEnabled(false);
        c->setSeriesList({makeSeries(c, "A", numbers({1, 2, 3})), makeSeries(c, "B", numbers({10, 20, 1500})), off});
        // The sums are 11, 22 and 1503, so the average is 1536 / 3 = 512. The disabled series
        // would have added 500 to each of them.
        QCOMPARE(QStringList({box->currentValue(), box->maxValue(), box->minValue(), box->avgValue()}),
            QStringList({"1,503", "1,503", "11", "512"}));
        QCOMPARE(box->unitsStringForValues(), QString("gal"));
        c->setStartIndex(1);
        c->setEndIndex(1);
        c->updateSeries(); // a rebuild keeps the window the caller set
        QCOMPARE(QStringList({box->currentValue(), box->maxValue(), box->minValue(), box->avgValue()}),
            QStringList({"0", "0", "0", "0"}));
    }

    void axesTakeTheChartsLabels()
    {
        // The four insets differ, so a mixed-up side would show in the comparisons below.
        DynamicChart *c = chart("leftInset: 12; rightInset: 30; topInset: 5; bottomInset: 7");
        auto *dates = m_window->create<DynamicChartVerticalAxis>("LU.DynamicChartVerticalAxis {}");
        auto *values = m_window->create<DynamicChartHorisontalAxis>("LU.DynamicChartHorisontalAxis {}");
        // As the variables say, the class with Vertical in its name shows the dates and takes
        // vAxisLabels; the Horisontal one shows the values and takes hAxisLabels. Each also takes
        // over the two insets along its own direction.
        dates->setChart(c);
        values->setChart(c);
        QVERIFY(dates->labels().isEmpty());
        c->setSeriesList({makeSeries(c, "A", numbers({100, 400, 300, 200}))});
        QCOMPARE(dates->labels(), c->vAxisLabels());
        QCOMPARE(values->labels(), c->hAxisLabels());
        QCOMPARE(dates->leftInset(), 12.0);
        QCOMPARE(dates->rightInset(), 30.0);
        QCOMPARE(values->topInset(), 5.0);
        QCOMPARE(values->bottomInset(), 7.0);
        // A pan step renews only the date row.
        c->setStartIndex(1);
        // Zooming out from [1, 4) brings the first point back, so the first date label is 12/01/26
        // again.
        c->zoom(0.5);
        QCOMPARE(dates->labels(), c->vAxisLabels());
        QCOMPARE(dates->labels().first().toMap().value("text").toString(), QString("12/01/26"));
    }

    void galleryDataFromTheSimulatorsFile()
    {
        ChartGalleryData data;
        const QVariantList store = data.storeSales("101");
        // From 28 September to 26 December, both included, there are 3 + 31 + 30 + 26 = 90 days,
        // one point each.
        QCOMPARE(store.size(), 90);
        QCOMPARE(store.first().toMap().value("dateTime").toDateTime().date(), QDate(2026, 9, 28));
        QCOMPARE(store.last().toMap().value("dateTime").toDateTime().date(), QDate(2026, 12, 26));
        const QVariantList fuel = data.fuelSales("101");
        QCOMPARE(fuel.size(), 4);
        for (const QVariant &product : fuel)
            QCOMPARE(product.toMap().value("points").toList().size(), 90);
        QVERIFY(!data.profitByCategory("101").isEmpty());
        // An unknown store gives an empty list and not an error.
        QVERIFY(data.storeSales("999").isEmpty());
    }

    void noSeriesKeepsTheDrawing()
    {
        DynamicChart *c = chart("startIndex: 2; endIndex: 6");
        c->setSeriesList({makeSeries(c, "A", numbers({1, 2, 3, 4, 5, 6, 7, 8}))});
        const auto drawn = c->engine().outlines;
        QVERIFY(!drawn.front().isEmpty());
        QSignalSpy change(c, &DynamicChart::CHANGE);
        // A null pointer in the variant empties the series list but leaves the last drawing and
        // window in place. The calls that follow then have nothing to work on and send no CHANGE.
        c->setSeries(QVariant::fromValue(nullptr));
        QVERIFY(c->seriesList().isEmpty());
        c->zoom(2);
        QTest::mousePress(&m_window->window(), Qt::LeftButton, {}, QPoint(700, 200));
        // 600 of 800 pixels would be 3 of the 4 visible points, far enough to pan if there were
        // still a series.
        QTest::mouseMove(&m_window->window(), QPoint(100, 200));
        QTest::mouseRelease(&m_window->window(), Qt::LeftButton, {}, QPoint(100, 200));
        c->updateSeries();
        QCOMPARE(change.count(), 0);
        QCOMPARE(c->engine().outlines, drawn);
        QCOMPARE(c->startIndex(), 2);
    }

    void destroyStopsEverything()
    {
        DynamicChart *c = chart();
        c->setSeriesList({makeSeries(c, "A", numbers({1, 2, 3}))});
        QSignalSpy change(c, &DynamicChart::CHANGE);
        // The object itself outlives destroy(), as the calls below still reach it; zoom, update,
        // resize and mouse input must all stay without effect.
        c->destroy();
        c->zoom(2);
        c->updateSeries();
        c->setSize(QSizeF(300, 300));
        QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(change.count(), 0);
        QVERIFY(!c->series().isValid());
    }
};

// The class is defined in a .cpp file and uses Q_OBJECT, so the moc output has to be included
// after it.
LW_TEST_MAIN(TestDynamicChart)
#include "tst_dynamicchart.moc"
