// Time-series chart: rebuild and redraw of 5 series x 365 points, pan steps per second, and the
// longest frame (step and paint, software) during a continuous pan and pinch.
#include "TestSupport.h"
#include "app/charts/DynamicChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace ledgerwick;

namespace {

constexpr int SeriesCount = 5;
constexpr int Points = 365;

// The chart's protected steps, for driving a pan without a window.
class BenchChart : public DynamicChart
{
public:
    void complete()
    {
        classBegin();
        componentComplete();
    }
    void down(double x) { mouseDownHandler(x); }
    void moveTo(double x) { mouseMoveHandler(x); }
    void up() { mouseUpHandler(); }
};

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    lwtest::prepare();

    BenchChart chart;
    chart.setSize(QSizeF(1280, 600));
    chart.complete();
    QList<DynamicChartSeries *> series;
    for (int i = 0; i < SeriesCount; ++i) {
        auto *s = new DynamicChartSeries(&chart);
        s->setXField(QStringLiteral("dateTime"));
        s->setYField(QStringLiteral("value"));
        s->setAlpha(0.7);
        QVariantList points;
        for (int j = 0; j < Points; ++j)
            points.append(
                QVariantMap {{QStringLiteral("dateTime"), QDateTime(QDate(2026, 1, 1).addDays(j), QTime(0, 0))},
                    {QStringLiteral("value"), 1000 + 400 * std::sin(j / 9.0 + i) + 40 * i}});
        s->setDataProvider(points);
        series.append(s);
    }
    chart.setDrawStacked(true);
    chart.setSeriesList(series);

    QImage image(1280, 600, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        chart.paint(&p);
    };

    QElapsedTimer t;
    constexpr int Rebuilds = 50;
    t.start();
    for (int i = 0; i < Rebuilds; ++i)
        chart.updateSeries();
    const double rebuild = ms(t.nsecsElapsed()) / Rebuilds;

    // A redraw: the whole year as a line (one pinch step of scale 1), then its paint.
    constexpr int Redraws = 50;
    t.restart();
    for (int i = 0; i < Redraws; ++i)
        chart.zoom(1.0);
    const double redraw = ms(t.nsecsElapsed()) / Redraws;
    t.restart();
    for (int i = 0; i < Redraws; ++i)
        paint();
    const double paintMs = ms(t.nsecsElapsed()) / Redraws;

    // Zoom in to 60 days, then pan back and forth one point per step.
    while (chart.endIndex() - chart.startIndex() > 60)
        chart.zoom(1.2);
    const double perPoint = chart.width() / (chart.endIndex() - chart.startIndex());
    int steps = 0;
    double x = 640, longest = 0;
    std::vector<double> frames;
    chart.down(x);
    QElapsedTimer frame;
    t.restart();
    for (int i = 0; i < 2000; ++i) {
        frame.start();
        const int before = chart.startIndex();
        x += ((i / 200) % 2 ? 1 : -1) * perPoint * 1.01;
        chart.moveTo(x);
        if (chart.startIndex() != before)
            ++steps;
        paint();
        frames.push_back(ms(frame.nsecsElapsed()));
        longest = std::max(longest, frames.back());
    }
    const double seconds = ms(t.nsecsElapsed()) / 1000;
    chart.up();
    // A pinch out and in again, each step painted.
    for (int i = 0; i < 40; ++i) {
        frame.start();
        chart.zoom(i < 20 ? 0.9 : 1.1);
        paint();
        frames.push_back(ms(frame.nsecsElapsed()));
        longest = std::max(longest, frames.back());
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames[frames.size() / 2], p99 = frames[frames.size() * 99 / 100];

    std::printf("chart of %d series x %d points, %gx%g, stacked\n", SeriesCount, Points, chart.width(), chart.height());
    std::printf("rebuild (range, grid, outlines, redraw): %.3f ms\n", rebuild);
    std::printf("redraw (outlines and labels): %.3f ms; paint: %.3f ms\n", redraw, paintMs);
    std::printf("pan steps per second (step and paint): %.0f (%d steps)\n", steps / seconds, steps);
    std::printf("frames during pan and pinch: median %.3f ms, 99th percentile %.3f ms, longest %.3f ms\n", median, p99,
        longest);
    return 0;
}
