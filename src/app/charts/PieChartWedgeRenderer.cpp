/*
 * Paints one pie wedge as a filled polygon with stroked edges. showSlice converts a slice's
 * geometry into this item's coordinates and angles and stores it through the setters; each real
 * change sends wedgeChanged, which schedules a repaint, and paint then builds the shape with
 * outline. The geometry is a snapshot, so showSlice has to be called again when the chart view is
 * resized or the slice changes.
 */
#include "PieChartWedgeRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ledgerwick {

namespace {

// Subtracts the sine because y grows downwards on screen: a quarter turn gives the point straight
// above o.
QPointF at(QPointF o, double radius, double angle)
{
    return {o.x() + radius * std::cos(angle), o.y() - radius * std::sin(angle)};
}

// An arc as a polyline from `from` to `to` (radians), in steps of at most 5 degrees.
QList<QPointF> arc(QPointF o, double radius, double from, double to)
{
    // An arc of 12 degrees gives 3 steps of 4 degrees, hence 4 points. At least one step avoids
    // dividing by zero for an empty arc, and `to` below `from` walks backwards.
    const int steps = std::max(1, int(std::ceil(std::abs(to - from) / (std::numbers::pi / 36))));
    QList<QPointF> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points.append(at(o, radius, from + (to - from) * i / steps));
    return points;
}

} // namespace

PieChartWedgeRenderer::PieChartWedgeRenderer(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PieChartWedgeRenderer::wedgeChanged, this, [this] { update(); });
}

PieChartWedgeRenderer::Outline PieChartWedgeRenderer::outline(
    QPointF o, double outerRadius, double innerRadius, double a0, double a)
{
    // An inner radius above the outer one yields a ring without thickness instead of one turned
    // inside out.
    const double R = std::max(outerRadius, innerRadius);
    const double r = innerRadius;
    Outline out;
    const QPointF outerEnd = at(o, R, a0 + a);
    const QPointF outerStart = at(o, R, a0);
    if (r <= 0) {
        out.strokes.append({false, {outerEnd, o, outerStart}});
    } else {
        const QPointF innerEnd = at(o, r, a0 + a);
        out.strokes.append({false, {outerEnd, innerEnd}});
        // Runs backwards from the end angle to the start, so that the strokes joined together
        // trace one closed loop.
        out.strokes.append({true, arc(o, r, a0 + a, a0)});
        out.strokes.append({false, {at(o, r, a0), outerStart}});
    }
    out.strokes.append({true, arc(o, R, a0, a0 + a)});
    // Each stroke starts where the one before it ended; dropping the repeated point keeps the fill
    // polygon free of doubles.
    for (const Stroke &s : std::as_const(out.strokes))
        for (const QPointF &p : s.points)
            if (out.fill.isEmpty() || out.fill.last() != p)
                out.fill.append(p);
    return out;
}

void PieChartWedgeRenderer::showSlice(QObject *slice, QQuickItem *chartView)
{
    // Read through the slice's and the series' properties: the chart library loads with the first
    // screen that draws a chart, not with the app. A series owns its slices.
    QObject *series = slice && slice->inherits("QPieSlice") ? slice->parent() : nullptr;
    if (!series || !series->inherits("QPieSeries") || !chartView) {
        // Only hides the wedge; the former geometry stays stored.
        setHighlighted(false);
        return;
    }
    const auto real = [](const QObject *o, const char *name) { return o->property(name).toDouble(); };
    const QRectF plot = chartView->property("plotArea").toRectF();
    // The pie fits the shorter side of the plot area, and size is a share of that: with a plot of
    // 300 by 200 and size 0.7 the outer radius is 0.7 * 200 / 2 = 70.
    const double side = std::min(plot.width(), plot.height());
    const QPointF centre = mapFromItem(chartView,
        QPointF(plot.x() + real(series, "horizontalPosition") * plot.width(),
            plot.y() + real(series, "verticalPosition") * plot.height()));
    // The chart set counts degrees clockwise from 12 o'clock.
    const double deg = std::numbers::pi / 180;
    const double span = real(slice, "angleSpan");
    setOrigin(centre);
    setOuterRadius(real(series, "size") * side / 2);
    setInnerRadius(real(series, "holeSize") * side / 2);
    // The direction of counting flips, so the slice's clockwise end becomes the start here. A
    // slice from 0 spanning 90 gives 90 - 0 - 90 = 0: it runs from 3 o'clock up to 12.
    setStartAngle((90 - real(slice, "startAngle") - span) * deg);
    setArcAngle(span * deg);
    setFill(slice->property("color").value<QColor>());
    // Comes last, so a handler that sees the highlight turn on finds the new geometry in place.
    setHighlighted(true);
}

void PieChartWedgeRenderer::paint(QPainter *painter)
{
    if (!m_highlighted || m_arcAngle == 0)
        return;
    const Outline o = outline(m_origin, m_outerRadius, m_innerRadius, m_startAngle, m_arcAngle);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_fill);
    // The fill goes first, without a pen, so that the strokes lie on top of it.
    painter->drawPolygon(QPolygonF(o.fill));
    painter->setBrush(Qt::NoBrush);
    for (const Stroke &s : o.strokes) {
        // A pen is centred on its path, so half of the white border, 5 px, reaches beyond the
        // outer radius.
        QPen pen(s.white ? QColor(Qt::white) : m_radialStrokeColor, s.white ? BORDER_WIDTH : m_radialStrokeWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        painter->drawPolyline(QPolygonF(s.points));
    }
}

// An unchanged value sends no signal and so causes no repaint. The template can stay in this
// source file because only the setters below use it.
template<class T> void PieChartWedgeRenderer::set(T &member, const T &v)
{
    if (member == v)
        return;
    member = v;
    emit wedgeChanged();
}

void PieChartWedgeRenderer::setHighlighted(bool v)
{
    set(m_highlighted, v);
}
void PieChartWedgeRenderer::setOrigin(QPointF v)
{
    set(m_origin, v);
}
void PieChartWedgeRenderer::setOuterRadius(double v)
{
    set(m_outerRadius, v);
}
// At 0 or below, outline draws a full wedge through the centre instead of a ring.
void PieChartWedgeRenderer::setInnerRadius(double v)
{
    set(m_innerRadius, v);
}
void PieChartWedgeRenderer::setStartAngle(double v)
{
    set(m_startAngle, v);
}
void PieChartWedgeRenderer::setArcAngle(double v)
{
    set(m_arcAngle, v);
}
void PieChartWedgeRenderer::setFill(const QColor &v)
{
    set(m_fill, v);
}
void PieChartWedgeRenderer::setRadialStrokeColor(const QColor &v)
{
    set(m_radialStrokeColor, v);
}
// A width of 0 does not hide the edges: QPainter draws such a pen one pixel wide.
void PieChartWedgeRenderer::setRadialStrokeWidth(double v)
{
    set(m_radialStrokeWidth, v);
}

} // namespace ledgerwick
