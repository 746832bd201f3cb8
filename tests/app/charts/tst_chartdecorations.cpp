/*
 * Tests what is drawn around a chart: the data tip, the highlighted pie wedge and the legend row.
 * The tip's position rule and the wedge outline are static functions, checked with plain numbers.
 * The tips and the wedge renderer are also fed a live pie series from a QML scene, whose items are
 * found by objectName. Wedge angles are in radians, counter-clockwise from 3 o'clock, while y
 * grows downward: a point at angle a is (x + r cos a, y - r sin a).
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/charts/ChartDataTipSkin.h"
#include "app/charts/ChartLegendItem.h"
#include "app/charts/LineChartDataTipSkin.h"
#include "app/charts/PieChartWedgeRenderer.h"

#include <QtCharts/QPieSeries>

#include <cmath>
#include <numbers>

using namespace ledgerwick;

namespace {

constexpr double NaNv = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = std::numbers::pi;

// Uses an absolute tolerance because cos(pi / 2) comes out near 6e-17 instead of 0, so exact
// coordinates cannot be expected.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// The chart set keeps its series away from the chart item's children.
QPieSeries *firstSeries(QQuickItem *chartView)
{
    QAbstractSeries *series = nullptr;
    if (chartView)
        QMetaObject::invokeMethod(chartView, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, 0));
    // Null when there is no chart view, the call fails or the first series is not a pie; the tests
    // check for that before going on.
    return qobject_cast<QPieSeries *>(series);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for its
// namesake.
class TestChartDecorations : public QObject
{
    Q_OBJECT

private slots:
    void tipStaysInsideTheChart_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("chartX");
        QTest::addColumn<double>("chartWidth");
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("expected");
        // The right edge less the tip's width and a gap of 5: 320 - 120 - 5 = 195.
        QTest::newRow("past the right edge: flush less 5") << 250.0 << 120.0 << 0.0 << 320.0 << 0.0 << 195.0;
        QTest::newRow("a right inset of 200 stays") << 250.0 << 120.0 << 0.0 << 320.0 << 200.0 << 250.0;
        QTest::newRow("no right inset stays") << 250.0 << 120.0 << 0.0 << 320.0 << NaNv << 250.0;
        QTest::newRow("inside stays") << 100.0 << 120.0 << 0.0 << 320.0 << 0.0 << 100.0;
        // 40 + 320 - 120 - 5 = 235; the inset of 10 is not taken off the result.
        QTest::newRow("the chart's application x counts") << 250.0 << 120.0 << 40.0 << 320.0 << 10.0 << 235.0;
        // 200 - 300 - 5 gives -105, which is raised to 0.
        QTest::newRow("never below 0") << 50.0 << 300.0 << 0.0 << 200.0 << 0.0 << 0.0;
    }
    void tipStaysInsideTheChart()
    {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(double, chartX);
        QFETCH(double, chartWidth);
        QFETCH(double, inset);
        QFETCH(double, expected);
        QCOMPARE(ChartDataTipSkin::keptInsideX(x, width, chartX, chartWidth, inset), expected);
    }

    void tipOverAPie()
    {
        lwtest::QmlTestWindow w(QSize(500, 400));
        QQuickItem *root = w.create<QQuickItem>(
            "import QtCharts\n"
            "Item { width: 500; height: 400\n"
            " Item { x: 30; width: 400; height: 400\n"
            "  ChartView { objectName: 'pie'; x: 10; width: 320; height: 320; property real rightInset: 0\n"
            "   PieSeries { objectName: 'series'; PieSlice { label: 'Tobacco'; value: 3 } PieSlice { label: 'Beer'; "
            "value: 1 } } } }\n"
            " LU.ChartDataTipSkin { objectName: 'tip'; x: 300 }\n"
            " LU.LineChartDataTipSkin { objectName: 'lineTip'; x: 300 } }");
        QVERIFY(root);
        auto *pie = root->findChild<QQuickItem *>("pie");
        auto *series = firstSeries(pie);
        auto *tip = root->findChild<ChartDataTipSkin *>("tip");
        QVERIFY(pie && series && tip);
        ChartHitData hit;
        hit.setDisplayText("Tobacco<br><font color='#3BA839'>75.0%</font>");
        hit.setElement(series);
        tip->setHitData(&hit);
        QCOMPARE(tip->chartReference(), pie);
        QCOMPARE(tip->displayText(), hit.displayText());
        tip->setWidth(120);
        // The chart starts at 30 + 10 = 40 in the root, so the tip must move from 300 to 235. The
        // nested offsets show that the chart's place in the scene counts, not just its own x.
        QTRY_COMPARE(tip->x(), 40.0 + 320 - 120 - 5);
        QVERIFY(tip->height() > 0); // the look sizes itself to the text

        // A line tip serves line series only.
        auto *lineTip = root->findChild<LineChartDataTipSkin *>("lineTip");
        lineTip->setHitData(&hit);
        QCOMPARE(lineTip->chartReference(), nullptr);
        // With no chart to stay inside, the x set in QML is left alone.
        QCOMPARE(lineTip->x(), 300.0);
    }

    void wedgeOfAFullPie()
    {
        const QPointF o(100, 100);
        // The arguments are centre, outer radius, inner radius, start angle and sweep. An inner
        // radius of 0 makes a full wedge, so both radial edges join at the centre into one stroke
        // and there is no inner arc.
        const auto out = PieChartWedgeRenderer::outline(o, 50, 0, 0, pi / 2);
        QCOMPARE(out.strokes.size(), 2);
        // Radial edges: from the outer end point through the centre to the outer start point.
        QVERIFY(!out.strokes[0].white);
        QCOMPARE(out.strokes[0].points.size(), 3);
        QVERIFY(near(out.strokes[0].points[0], QPointF(100, 50)));
        QVERIFY(near(out.strokes[0].points[1], o));
        QVERIFY(near(out.strokes[0].points[2], QPointF(150, 100)));
        // The outer arc in white, counter-clockwise on screen from 3 to 12 o'clock.
        const auto &arc = out.strokes[1];
        QVERIFY(arc.white);
        QVERIFY(near(arc.points.first(), QPointF(150, 100)));
        QVERIFY(near(arc.points.last(), QPointF(100, 50)));
        for (const QPointF &p : arc.points) {
            QVERIFY(std::abs(std::hypot(p.x() - 100, p.y() - 100) - 50) < 1e-9);
            // Staying in the upper right quarter rules out an arc that goes the long way round
            // between the same end points.
            QVERIFY(p.x() >= 100 - 1e-9 && p.y() <= 100 + 1e-9);
        }
        QVERIFY(near(out.fill.first(), QPointF(100, 50)));
    }

    void wedgeOfARing()
    {
        const QPointF o(0, 0);
        // The start at pi is (-20, 0); a quarter turn on, 3 pi / 2 has a sine of -1, which puts
        // the end at y = +20, the bottom.
        const auto out = PieChartWedgeRenderer::outline(o, 20, 10, pi, pi / 2); // 9 to 6 o'clock
        // The strokes form a closed loop: end edge inwards, inner arc back, start edge outwards,
        // outer arc forward. Arcs are white and edges are not, hence the alternating flags.
        QCOMPARE(out.strokes.size(), 4);
        const bool white[] = {false, true, false, true};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(out.strokes[i].white, white[i]);
        QVERIFY(near(out.strokes[0].points[0], QPointF(0, 20))); // outer end
        QVERIFY(near(out.strokes[0].points[1], QPointF(0, 10))); // inner end
        QVERIFY(near(out.strokes[1].points.first(), QPointF(0, 10)));
        QVERIFY(near(out.strokes[1].points.last(), QPointF(-10, 0))); // inner arc back to the start
        for (const QPointF &p : out.strokes[1].points)
            QVERIFY(std::abs(std::hypot(p.x(), p.y()) - 10) < 1e-9);
        QVERIFY(near(out.strokes[2].points.last(), QPointF(-20, 0))); // outer start
        QVERIFY(near(out.strokes[3].points.first(), QPointF(-20, 0)));
        QVERIFY(near(out.strokes[3].points.last(), QPointF(0, 20)));
        // The inner radius above the outer one: the greater is the outer.
        const auto swapped = PieChartWedgeRenderer::outline(o, 5, 10, 0, pi);
        // The sweep ends at pi, so the outer end is (-10, 0); taking the radii as given would put
        // it at (-5, 0).
        QVERIFY(near(swapped.strokes[0].points[0], QPointF(-10, 0)));
    }

    void wedgeTakesASlice()
    {
        lwtest::QmlTestWindow w(QSize(400, 400));
        QQuickItem *root = w.create<QQuickItem>(
            "import QtCharts\n"
            "Item { width: 400; height: 400\n"
            " ChartView { objectName: 'pie'; anchors.fill: parent; legend.visible: false\n"
            "  PieSeries { objectName: 'series'; holeSize: 0.25; PieSlice { value: 1 } PieSlice { value: 1 } } }\n"
            " LU.PieChartWedgeRenderer { objectName: 'wedge'; anchors.fill: parent } }");
        auto *pie = root->findChild<QQuickItem *>("pie");
        auto *series = firstSeries(pie);
        auto *wedge = root->findChild<PieChartWedgeRenderer *>("wedge");
        QVERIFY(pie && series && wedge);
        // Wait for the chart's layout, since an empty plot area has no size to give the wedge its
        // radii.
        QTRY_VERIFY(pie->property("plotArea").toRectF().width() > 0);
        wedge->showSlice(series->slices().at(0), pie);
        QVERIFY(wedge->highlighted());
        // The first half of the pie, clockwise from 12 o'clock, is the right half.
        QVERIFY(std::abs(wedge->startAngle() + pi / 2) < 1e-9);
        // From -pi / 2 at 6 o'clock, a sweep of pi ends at 12 o'clock. The slice runs clockwise
        // and the wedge counter-clockwise, so the wedge starts where the slice ends.
        QVERIFY(std::abs(wedge->arcAngle() - pi) < 1e-9);
        QVERIFY(wedge->outerRadius() > wedge->innerRadius());
        // The holeSize of 0.25 must reach the wedge as an inner radius above 0.
        QVERIFY(wedge->innerRadius() > 0);
        QCOMPARE(wedge->fill(), series->slices().at(0)->color());
        // A null slice is the way to take the highlight away.
        wedge->showSlice(nullptr, pie);
        QVERIFY(!wedge->highlighted());
    }

    void legendRow()
    {
        lwtest::QmlTestWindow w(QSize(600, 200));
        auto *row = w.create<ChartLegendItem>("LU.ChartLegendItem { color: '#3BA839'; labelString: 'Tobacco'; "
                                              "valueString: '23.9%'; valueString1: '$42,351' }");
        QVERIFY(row);
        // No width is given in the QML, so the row must take the window's 600 by itself.
        QCOMPARE(row->width(), 600.0);
        auto *amount = row->findChild<QQuickItem *>("valueDisplay1");
        QCOMPARE(amount->property("text").toString(), QString("$42,351"));
        // Compared as QColor values, so the way the colour is spelled does not matter.
        QCOMPARE(row->findChild<QQuickItem *>("swatch")->property("color").value<QColor>(), QColor("#3BA839"));
    }
};

LW_TEST_MAIN(TestChartDecorations)
#include "tst_chartdecorations.moc"
