/*
 * Checks the chart's geometry as plain numbers, without a window or an event loop: grid steps,
 * outlines, label texts and positions, panning, zooming and stacking. Small helpers build the
 * input series, and draw() runs the engine's two stages, rebuild() and then redraw(), after which
 * the cases read the engine's public fields. Size, style flags and a starting window have to be
 * set on the engine before draw(), since the result is computed from them there. Expected
 * positions are mostly written as formulas over width, height and the number of points, with y
 * growing downwards, so the baseline of a grid that starts at 0 lies at y = height.
 */
#include "app/charts/DynamicChartEngine.h"

#include <QtTest>

#include <cmath>

using ledgerwick::DynamicChartEngine;
using Series = DynamicChartEngine::Series;

namespace {

// Up to 12 significant digits without grouping, so 10000 reads "10000" and label texts can be
// compared without regard to a locale.
const DynamicChartEngine::NumberFormat plain = [](double v) { return QString::number(v, 'g', 12); };
// An invalid date gives an empty text.
const DynamicChartEngine::DateFormat day
    = [](const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd")) : QString(); };
// Stands for a point that has no number; it compares unequal to itself, which is what the test v
// == v in series() uses.
constexpr double NaNv = std::numeric_limits<double>::quiet_NaN();

// n daily points from 1 December 2026 (a Tuesday).
Series series(std::vector<double> values, bool enabled = true)
{
    // Dates and values must have the same length, as both are addressed by the same index. The
    // maximum starts at minus infinity and skips NaN, so a series without a number keeps minus
    // infinity and sorts below one that has a number.
    Series s;
    s.enabled = enabled;
    s.hasCollection = true;
    s.values = std::move(values);
    s.maxValue = -std::numeric_limits<double>::infinity();
    for (double v : s.values)
        if (v == v)
            s.maxValue = std::max(s.maxValue, v);
    for (size_t j = 0; j < s.values.size(); ++j)
        s.dates.push_back(QDateTime(QDate(2026, 12, 1).addDays(qint64(j)), QTime(0, 0)));
    return s;
}

// All n values are equal, for cases where only the number of points matters. The default is not 0,
// since a zero would not be drawn.
Series ramp(int n, double value = 10)
{
    return series(std::vector<double>(size_t(n), value));
}

DynamicChartEngine engine(double w, double h)
{
    DynamicChartEngine e;
    e.width = w;
    e.height = h;
    return e;
}

// The order is fixed: rebuild() takes over the series and settles range, grid and window, and
// redraw() then makes the outlines and labels from these.
void draw(DynamicChartEngine &e, std::vector<Series> s)
{
    e.rebuild(std::move(s), plain);
    e.redraw(plain, day);
}

// Looks through outlines, lines and labels for a NaN or an infinity, as would come from dividing
// by a span of 0 or from a NaN value reaching a coordinate.
bool allFinite(const DynamicChartEngine &e)
{
    auto ok = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    for (const auto &o : e.outlines)
        for (const QPointF &p : o)
            if (!ok(p))
                return false;
    // The members are listed by address, so the loop does not copy the vectors.
    for (const auto *lines : {&e.gridLines, &e.axisLines})
        for (const auto &l : *lines)
            if (!ok(l.from) || !ok(l.to))
                return false;
    for (const auto *labels : {&e.hAxisLabels, &e.vAxisLabels, &e.valueLabels})
        for (const auto &l : *labels)
            if (!std::isfinite(l.x) || !std::isfinite(l.y))
                return false;
    return true;
}

QStringList texts(const std::vector<DynamicChartEngine::Label> &labels)
{
    QStringList out;
    for (const auto &l : labels)
        out.append(l.text);
    return out;
}

} // namespace

// Keeps no state between cases; each one builds its own engine.
class TestDynamicChartEngine : public QObject
{
    Q_OBJECT

private slots:
    void grid_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("thousands");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<double>("zeroAt"); // fraction of the height from the top
        // The same values need another grid at another height: 400 pixels give steps of 100 up to
        // 1100, 120 pixels give steps of 50 up to 1000.
        QTest::newRow("0 to 950, 400 high") << 0.0 << 950.0 << 400.0 << 100.0 << 0.0 << 1100.0 << false << "100"
                                            << "1100" << 1.0;
        QTest::newRow("0 to 950, 120 high") << 0.0 << 950.0 << 120.0 << 50.0 << 0.0 << 1000.0 << false << "50"
                                            << "1000" << 1.0;
        QTest::newRow("0 to 150") << 0.0 << 150.0 << 400.0 << 50.0 << 0.0 << 200.0 << false << "50"
                                  << "200" << 1.0;
        // The grid spans 2000, from -500 to 1500, so the value 0 lies 1500 / 2000 = 0.75 of the
        // height below the top.
        QTest::newRow("-300 to 700") << -300.0 << 700.0 << 400.0 << 500.0 << -500.0 << 1500.0 << false << "-500"
                                     << "1500" << 0.75;
        // The labels change to thousands for a span of 11000, but not for one of exactly 10000 as
        // in the next row.
        QTest::newRow("0 to 9500: thousands") << 0.0 << 9500.0 << 400.0 << 1000.0 << 0.0 << 11000.0 << true << "1"
                                              << "11" << 1.0;
        QTest::newRow("0 to 8500: a span of 10000 stays in units")
            << 0.0 << 8500.0 << 400.0 << 1000.0 << 0.0 << 10000.0 << false << "1000"
            << "10000" << 1.0;
    }
    void grid()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, height);
        QFETCH(double, step);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(bool, thousands);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(double, zeroAt);
        auto e = engine(800, height);
        // The third value lies between the other two, so it does not affect the range.
        draw(e, {series({low, high, (low + high) / 2})});
        QCOMPARE(e.step, step);
        QCOMPARE(e.gridBottom, bottom);
        QCOMPARE(e.gridTop, top);
        // Despite its name, maxAbsValue holds the whole span of the grid: 2000 for the row from
        // -500 to 1500.
        QCOMPARE(e.maxAbsValue, top - bottom);
        QCOMPARE(e.thousands, thousands);
        // Both ends count, so a span of 1100 in steps of 100 has 12 lines and 11 labels.
        const int lines = int((top - bottom) / step) + 1;
        QCOMPARE(int(e.gridLines.size()), lines);
        QCOMPARE(int(e.hAxisLabels.size()), lines - 1); // 0 has no label
        // Labels run from the bottom of the grid upwards.
        QCOMPARE(e.hAxisLabels.front().text, firstLabel);
        QCOMPARE(e.hAxisLabels.back().text, lastLabel);
        // Lines run from the bottom of the grid upwards; the bold one is the value 0.
        QCOMPARE(e.gridLines.front().from.y(), height);
        QCOMPARE(e.gridLines.back().from.y(), 0.0);
        int bold = 0;
        for (const auto &l : e.gridLines) {
            if (!l.bold)
                continue;
            ++bold;
            QCOMPARE(l.from.y(), height * zeroAt);
        }
        QCOMPARE(bold, 1);
        QCOMPARE(e.zeroOffset, zeroAt);
        QVERIFY(!texts(e.hAxisLabels).contains("0"));
    }

    void style_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("autoDraw");
        QTest::addColumn<bool>("modeLine");
        QTest::addColumn<bool>("line");
        // The limit lies between 30 and 31 points. Above it a line is drawn even when BARS is
        // asked for; the LINE mode has a say only with autoDraw off.
        QTest::newRow("30 points: bars") << 30 << true << false << false;
        QTest::newRow("31 points: a line") << 31 << true << false << true;
        QTest::newRow("autoDraw off, LINE, 5 points: a line") << 5 << false << true << true;
        QTest::newRow("autoDraw off, BARS, 31 points: still a line") << 31 << false << false << true;
        QTest::newRow("autoDraw off, BARS, 5 points: bars") << 5 << false << false << false;
        QTest::newRow("autoDraw on ignores LINE") << 5 << true << true << false;
    }
    void style()
    {
        QFETCH(int, points);
        QFETCH(bool, autoDraw);
        QFETCH(bool, modeLine);
        QFETCH(bool, line);
        auto e = engine(800, 400);
        e.autoDraw = autoDraw;
        e.drawModeLine = modeLine;
        draw(e, {ramp(points)});
        QCOMPARE(e.startIndex, 0);
        QCOMPARE(e.endIndex, points);
        QCOMPARE(e.lineStyle, line);
        // A line has one vertex per drawn point besides its start and its close; a bar four.
        QCOMPARE(int(e.outlines[0].size()), line ? points + 2 : points * 4 + 2);
    }

    void lineGeometry()
    {
        // 300 pixels for 40 points make slots of 7.5, so index 13 lies at x = 97.5 and index 39 at
        // 292.5.
        auto e = engine(300, 200);
        std::vector<double> v(40, 0);
        v[0] = 50;
        v[13] = 75;
        v[39] = 100;
        draw(e, {series(v)});
        // M = 100: 2 x 100 > 100, so the step is 50 and the top 150.
        QCOMPARE(e.gridTop, 150.0);
        const QPolygonF &o = e.outlines[0];
        // Only the three values other than 0 become vertices, and the line runs straight across
        // the zeros between them. The other two vertices are the start and the close on the
        // baseline.
        QCOMPARE(o.size(), 5);
        QCOMPARE(o[0], QPointF(0, 200));
        QCOMPARE(o[1], QPointF(0, std::round(200 - 50.0 / 150 * 200)));
        QCOMPARE(o[2], QPointF(std::round(300.0 * 13 / 40 * 100) / 100, std::round(200 - 75.0 / 150 * 200)));
        QCOMPARE(o[3], QPointF(292.5, std::round(200 - 100.0 / 150 * 200)));
        QCOMPARE(o[4], QPointF(292.5, 200));
        // Label step floor(40 / 8) = 5: labels at the drawn points among 0, 5, 10, ... only.
        QCOMPARE(texts(e.vAxisLabels), QStringList({"12/01"}));
        // A width of 70 from -25 puts the middle of the label at x = 10, that is 10 to the right
        // of its point.
        QCOMPARE(e.vAxisLabels[0].x, -25.0);
        QCOMPARE(e.vAxisLabels[0].width, 70.0);
    }

    void barDateLabels_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("marks");
        QStringList all;
        for (int d = 1; d <= 14; ++d)
            all << QString::asprintf("12/%02d", d);
        // Up to 14 points the shape of the chart decides: 800 x 400 leaves room for each date, 300
        // x 400 only for indices 0, 3, 6, 9 and 12. From 15 points on, Sundays alone are labelled,
        // and only they get a mark on the axis.
        QTest::newRow("14 points, wider than high: every point") << 14 << 800.0 << 400.0 << all << 0;
        QTest::newRow("14 points, higher than wide: every third")
            << 14 << 300.0 << 400.0 << QStringList({"12/01", "12/04", "12/07", "12/10", "12/13"}) << 0;
        QTest::newRow("15 points: Sundays only") << 15 << 800.0 << 400.0 << QStringList({"12/06", "12/13"}) << 2;
    }
    void barDateLabels()
    {
        QFETCH(int, points);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QStringList, labels);
        QFETCH(int, marks);
        auto e = engine(width, height);
        draw(e, {ramp(points)});
        QVERIFY(!e.lineStyle);
        QCOMPARE(texts(e.vAxisLabels), labels);
        QCOMPARE(int(e.axisLines.size()), 1 + marks); // the left axis and the marks
        // A single series fills the left half of its slot, so h is the width of a bar and h / 2
        // leads to its middle.
        const double slot = width / points, h = slot / 2;
        if (marks > 0) {
            // Index 5 is Sunday 6 December. With 15 points on 800 pixels the mark stands at 266.67
            // + 13.33 = 280, and its label, 70 wide, starts 35 further left at 245.
            QCOMPARE(e.axisLines[1].from.x(), slot * 5 + h / 2);
            QCOMPARE(e.vAxisLabels[0].x, slot * 5 + h / 2 - 35);
        } else {
            QCOMPARE(e.vAxisLabels[0].x, h / 2 - 35);
        }
    }

    void datesThatAreNoDatesAreNoSundays()
    {
        auto e = engine(800, 400);
        // 15 is the smallest count at which the Sunday rule applies, so an invalid date is really
        // asked for its weekday. The bars do not depend on dates and are still drawn.
        Series s = ramp(15);
        for (auto &d : s.dates)
            d = QDateTime();
        draw(e, {s});
        QVERIFY(e.vAxisLabels.empty());
        QCOMPARE(int(e.axisLines.size()), 1);
        QCOMPARE(e.outlines[0].size(), 15 * 4 + 2);
    }

    void barValueLabels_data()
    {
        QTest::addColumn<double>("barWidth");
        QTest::addColumn<int>("labels");
        QTest::newRow("13.9 px") << 13.9 << 0;
        QTest::newRow("14 px") << 14.0 << 10;
    }
    void barValueLabels()
    {
        QFETCH(double, barWidth);
        QFETCH(int, labels);
        // Ten slots, each twice as wide as its bar, make the bar exactly barWidth wide: 14 needs a
        // chart of 280 pixels.
        auto e = engine(10 * 2 * barWidth, 400);
        draw(e, {ramp(10, 40)});
        QCOMPARE(int(e.valueLabels.size()), labels);
        if (labels) {
            const auto &l = e.valueLabels[2];
            QCOMPARE(l.text, QString("40"));
            QCOMPARE(l.rotation, -90.0);
            // For bars of 14 pixels the third label lies at 56 + 3.5 = 59.5, a quarter into the
            // bar, and 5 pixels above its top.
            QCOMPARE(l.x, 2 * 2 * barWidth + barWidth / 4);
            QCOMPARE(l.y, 400 - 40.0 / e.maxAbsValue * 400 - 5);
        }
    }

    void zeroInsideABarWindow()
    {
        auto e = engine(800, 400);
        std::vector<double> v(10, 30);
        v[5] = 0;
        draw(e, {series(v)});
        // After the start vertex each drawn bar adds left foot, left top, right top and right
        // foot, so drawn bar i begins at index 4i + 1. The bar of slot 6 is the sixth one drawn
        // and therefore begins at 21, not at 25.
        const QPolygonF &o = e.outlines[0];
        QCOMPARE(o.size(), 9 * 4 + 2);
        // Bars 4 and 6 stand on the baseline; nothing lies in slot 5 (x 400 to 480).
        for (const QPointF &p : o)
            QVERIFY(p.x() < 400 || p.x() >= 480);
        QCOMPARE(o[4 * 4 + 4], QPointF(320 + 40, 400)); // bar 4's right foot
        QCOMPARE(o[5 * 4 + 1], QPointF(480, 400)); // bar 6's left foot
        QCOMPARE(o.last(), QPointF(800, 400));
        // The date of the point that is not drawn, 12/06, is missing as well.
        QCOMPARE(texts(e.vAxisLabels),
            QStringList({"12/01", "12/02", "12/03", "12/04", "12/05", "12/07", "12/08", "12/09", "12/10"}));
    }

    void pan_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("move"); // in chart widths, to the left
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newEnd");
        QTest::newRow("half a width left over [10, 30)") << 10 << 30 << 0.5 << 20 << 40;
        // The full move would end at [35, 45). The window stops at the last point and keeps its
        // length of 10 instead of being cut short; the next row shows the same at the start.
        QTest::newRow("a width left over [25, 35)") << 25 << 35 << 1.0 << 30 << 40;
        QTest::newRow("a width right over [5, 15)") << 5 << 15 << -1.0 << 0 << 10;
        // 0.04 of the width is 16 pixels, or 0.8 of a point in a window of 20, so nothing moves.
        QTest::newRow("less than a point stays") << 10 << 30 << 0.04 << 10 << 30;
    }
    void pan()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(double, move);
        QFETCH(int, newStart);
        QFETCH(int, newEnd);
        auto e = engine(400, 300);
        e.startIndex = start;
        e.endIndex = end;
        draw(e, {ramp(40)});
        // Windows of 10 and of 20 points both give 2.0 here, so this level is not the ratio of all
        // points to the visible ones.
        QCOMPARE(e.zoomLevel, 2.0); // the window was set before the rebuild
        e.press(400);
        // move() returns true only if the step was enough to shift the window.
        QCOMPARE(e.move(400 - move * 400), newStart != start);
        QCOMPARE(e.startIndex, newStart);
        QCOMPARE(e.endIndex, newEnd);
    }

    void panWithoutZoomShowsEverything()
    {
        auto e = engine(400, 300);
        draw(e, {ramp(20)});
        QCOMPARE(e.endIndex, 20);
        QCOMPARE(e.zoomLevel, 1.0);
        e.press(300);
        // With 20 points on 400 pixels a point is 20 wide. 5 pixels do nothing, but as they are
        // not forgotten, the next move counts 20 from the press and is enough.
        QVERIFY(!e.move(295)); // below one point: lastX stays, so small moves add up
        QCOMPARE(e.lastX, 300.0);
        QVERIFY(e.move(280));
        QCOMPARE(e.startIndex, 0);
        QCOMPARE(e.endIndex, 20);
        e.release();
        // After release() even a long move has no effect until the next press.
        QVERIFY(!e.move(100));
    }

    void zoomSequence()
    {
        auto e = engine(400, 300);
        draw(e, {ramp(40)});
        // Each step takes a tenth of the window, rounded down, from either end: 40 loses 4 per
        // side, then 32 loses 3. At 8 points a tenth rounds down to 0, so the window rests at [16,
        // 24), though zoom() still returns true.
        const QList<QPair<int, int>> expected = {
            {4, 36}, {7, 33}, {9, 31}, {11, 29}, {12, 28}, {13, 27}, {14, 26}, {15, 25}, {16, 24}, {16, 24}, {16, 24}};
        for (const auto &w : expected) {
            QVERIFY(e.zoom(1.2));
            QCOMPARE(qMakePair(e.startIndex, e.endIndex), w);
        }
        QVERIFY(e.zoomLevel > 1);

        auto wide = engine(400, 300);
        draw(wide, {ramp(40)});
        QVERIFY(wide.zoom(0.8));
        // Zooming out of the full range is accepted but changes nothing; the window cannot grow
        // past the points.
        QCOMPARE(qMakePair(wide.startIndex, wide.endIndex), qMakePair(0, 40));
        QCOMPARE(wide.zoomLevel, 1.0);

        DynamicChartEngine none = engine(400, 300);
        QVERIFY(!none.zoom(2)); // no series
    }

    void stacking()
    {
        auto e = engine(800, 400);
        e.drawStacked = true;
        Series b = series({9, 4, 2});
        Series a = series({5, 1, 3});
        // rebuild() is called directly here because its result is needed: for each new place, the
        // index in the list as given. The maxima are 9 and 5, so the second series moves to the
        // front.
        const std::vector<int> order = e.rebuild({b, a}, plain);
        QCOMPARE(order, std::vector<int>({1, 0}));
        e.redraw(plain, day);
        QCOMPARE(e.series()[0].values, a.values);
        // The range comes from the totals per point, 14, 5 and 5, and not from the single values.
        QCOMPARE(e.maxValue, 14.0);
        QCOMPARE(e.minValue, 5.0);
        // A (first, smallest maximum) reaches A + B and carries the totals; B is drawn over it.
        const double top0 = 400 - 14.0 / e.maxAbsValue * 400;
        QCOMPARE(e.outlines[0][2].y(), top0);
        // B is drawn with its own height of 9 over the 14 of A, which leaves the upper 5 visible
        // as the share of A.
        QCOMPARE(e.outlines[1][2].y(), 400 - 9.0 / e.maxAbsValue * 400);
        QCOMPARE(texts(e.valueLabels), QStringList({"14", "5", "5"}));
        // Stacked bars share the slot's left half.
        QCOMPARE(e.outlines[0][1].x(), e.outlines[1][1].x());
    }

    // Six kinds of input without a usable range, each with and without stacking. A constant 10, as
    // in ramp(), does get a grid, while a constant 0 or -5 does not.
    void axisOnly_data()
    {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<int>("kind");
        for (bool stacked : {false, true}) {
            const char *s = stacked ? " (stacked)" : "";
            QTest::newRow(qPrintable(QString("every series off%1").arg(s))) << stacked << 0;
            QTest::newRow(qPrintable(QString("empty collections%1").arg(s))) << stacked << 1;
            QTest::newRow(qPrintable(QString("only non-numbers%1").arg(s))) << stacked << 2;
            QTest::newRow(qPrintable(QString("every value 0%1").arg(s))) << stacked << 3;
            QTest::newRow(qPrintable(QString("every value -5%1").arg(s))) << stacked << 4;
            QTest::newRow(qPrintable(QString("no collection%1").arg(s))) << stacked << 5;
        }
    }
    void axisOnly()
    {
        QFETCH(bool, stacked);
        QFETCH(int, kind);
        std::vector<Series> s;
        switch (kind) {
        case 0:
            s = {series({1, 2}, false), series({3}, false)};
            break;
        case 1:
            s = {series({}), series({})};
            break;
        case 2:
            s = {series({NaNv, NaNv}), series({NaNv})};
            break;
        case 3:
            s = {series({0, 0, 0})};
            break;
        case 4:
            s = {series({-5, -5})};
            break;
        case 5:
            // Default-built series have not been given a collection, unlike the empty ones of case
            // 1.
            s = {Series(), Series()};
            break;
        }
        auto e = engine(800, 400);
        e.drawStacked = stacked;
        draw(e, s);
        // A step of 0 marks that there is no grid, and with it labels and outlines stay empty.
        QCOMPARE(e.step, 0.0);
        QVERIFY(e.gridLines.empty());
        QVERIFY(e.hAxisLabels.empty());
        QVERIFY(e.vAxisLabels.empty());
        QVERIFY(e.valueLabels.empty());
        for (const auto &o : e.outlines)
            QVERIFY(o.isEmpty());
        QCOMPARE(int(e.axisLines.size()), 1);
        QVERIFY(e.axisLines[0].bold);
        QVERIFY(allFinite(e));
        QVERIFY(!e.thousands);
    }

    void nonNumbersAreNotDrawn()
    {
        auto e = engine(800, 400);
        e.drawStacked = true;
        // A NaN is left out of the total of its point, so the totals are 10, 5 and 35. Each series
        // has two numbers, so the vertex counts hold in whichever order stacking puts them.
        draw(e, {series({10, NaNv, 30}), series({NaNv, 5, 5})});
        QVERIFY(allFinite(e));
        // The first series has two bars, the second two.
        QCOMPARE(e.outlines[0].size(), 2 * 4 + 2);
        QCOMPARE(e.outlines[1].size(), 2 * 4 + 2);
        QCOMPARE(e.maxValue, 35.0);
    }
};

// The engine needs no application object, so the main function is made without one.
QTEST_APPLESS_MAIN(TestDynamicChartEngine)
#include "tst_dynamicchartengine.moc"
