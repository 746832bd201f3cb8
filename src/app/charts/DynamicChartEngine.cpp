/*
 * Turns series of dated values into grid lines, labels and closed outlines, in two stages. A
 * rebuild takes the series, orders them for stacking and derives the value range and grid; a
 * redraw then places the points of the current window using the step, the span and the zero line
 * left by that rebuild. Panning and zooming only change the window indices and report whether a
 * redraw is wanted, so the caller has to start it. All stages share the stored series, and an
 * empty list makes each of them return early.
 */
#include "DynamicChartEngine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ledgerwick {

namespace {

bool finite(double v)
{
    return std::isfinite(v);
}

// Halves go upwards.
double roundHalfUp(double v)
{
    // Differs from std::round below zero: -2.5 becomes -2, not -3.
    return std::floor(v + 0.5);
}

} // namespace

// Window, zoom level and grid measures stay as they were; with no series left, nothing here reads
// them until the next rebuild.
void DynamicChartEngine::clear()
{
    m_series.clear();
    m_panning = false;
    outlines.clear();
    axisLines.clear();
    vAxisLabels.clear();
    valueLabels.clear();
    gridLines.clear();
    hAxisLabels.clear();
}

// The returned order lets the caller match its own series to the outlines, which follow the sorted
// order.
std::vector<int> DynamicChartEngine::rebuild(std::vector<Series> series, const NumberFormat &valueFormat)
{
    if (series.empty())
        return {};
    std::vector<int> order(series.size());
    std::iota(order.begin(), order.end(), 0);
    if (drawStacked) {
        // Series without a maximum go last; equal maxima keep their order.
        std::stable_sort(order.begin(), order.end(), [&series](int a, int b) {
            // NaN under a plain < would not be a valid ordering for the sort, so two maxima that
            // are no numbers count as equal.
            const double x = series[size_t(a)].maxValue, y = series[size_t(b)].maxValue;
            if (!finite(x) || !finite(y))
                return finite(x) && !finite(y);
            return x < y;
        });
        std::vector<Series> sorted;
        sorted.reserve(series.size());
        for (int i : order)
            sorted.push_back(std::move(series[size_t(i)]));
        series = std::move(sorted);
    }
    m_series = std::move(series);

    // Reversed infinities let the first number set both ends; if none comes they stay infinite,
    // and the span below becomes 0.
    minValue = std::numeric_limits<double>::infinity();
    maxValue = -std::numeric_limits<double>::infinity();
    std::vector<double> totals;
    std::vector<bool> hasTotal;
    for (const Series &s : m_series) {
        if (s.hasCollection && s.enabled) {
            if (totals.size() < size_t(s.count())) {
                totals.resize(size_t(s.count()), 0);
                hasTotal.resize(size_t(s.count()), false);
            }
            for (int j = 0; j < s.count(); ++j) {
                const double v = s.values[size_t(j)];
                if (!finite(v))
                    continue; // a non-number changes neither the range nor a total
                minValue = std::min(minValue, v);
                maxValue = std::max(maxValue, v);
                totals[size_t(j)] += v;
                hasTotal[size_t(j)] = true;
            }
            numDataPoints = s.count();
        }
        if (s.hasCollection && s.count() > 0) {
            // A window of 0 to 0 means none was chosen and opens to the full length; any other one
            // gets a zoom level above 1, without which move() would reset it to the whole range.
            if (startIndex == 0 && endIndex == 0)
                endIndex = s.count();
            else
                zoomLevel = 2;
        }
    }
    // Stacked series need the range of their sums: points 3+4 and 1+1 give 2 to 7. Indices without
    // any number are left out, as they would otherwise count as a sum of 0.
    if (drawStacked) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (size_t j = 0; j < totals.size(); ++j) {
            if (!hasTotal[j])
                continue;
            lo = std::min(lo, totals[j]);
            hi = std::max(hi, totals[j]);
        }
        minValue = finite(lo) ? roundHalfUp(lo) : lo;
        maxValue = finite(hi) ? roundHalfUp(hi) : hi;
    }

    // Reset before the early return, so that no old grid survives; redraw() takes a step of 0 as
    // "axis only".
    gridLines.clear();
    hAxisLabels.clear();
    thousands = false;
    zeroOffset = 1;
    step = 0;
    gridBottom = gridTop = 0;
    maxAbsValue = 0;
    // No number at all, or one value throughout: the span is 0 and there is no grid.
    const double span = finite(minValue) && finite(maxValue) ? (minValue < 0 ? maxValue - minValue : maxValue) : 0;
    if (!(span > 0))
        return order;

    // The step is a power of ten, or half of it for small spans and low charts. Values from -30 to
    // 130 span 160: m is 100, the step 50, the grid runs from -50 to 200 and zero lies at 200/250
    // = 0.8 of the height. The extra step on top leaves headroom.
    const double m = std::pow(10.0, std::floor(std::log10(span)));
    step = (2 * m > span || height < 150 * scale) ? m / 2 : m;
    gridBottom = minValue >= 0 ? 0 : std::floor(minValue / step) * step;
    gridTop = (std::ceil(maxValue / step) + 1) * step;
    maxAbsValue = gridTop - gridBottom;
    zeroOffset = minValue < 0 ? gridTop / maxAbsValue : 1;
    thousands = maxAbsValue > 10000;
    // The small addend keeps the top line when the division lands just below a whole number.
    const int lines = int(std::floor(maxAbsValue / step + 1e-9)) + 1;
    for (int k = 0; k < lines; ++k) {
        double v = gridBottom + k * step;
        // Rounding residue must become exactly 0, since the comparison with 0 picks the bold line
        // that gets no label.
        if (std::abs(v) < step * 1e-9)
            v = 0;
        const double y = height * (gridTop - v) / maxAbsValue;
        gridLines.push_back({QPointF(0, y), QPointF(width, y), v == 0});
        if (v != 0)
            hAxisLabels.push_back({valueFormat ? valueFormat(thousands ? v / 1000 : v) : QString(), 0, y, 0, 0});
    }
    return order;
}

// A series rests on the ones after it, which have the larger maxima: for values 1, 2 and 5 the
// bases are 7, 5 and 0.
double DynamicChartEngine::stackBase(size_t i, int j) const
{
    if (!drawStacked)
        return 0;
    double base = 0;
    for (size_t k = i + 1; k < m_series.size(); ++k) {
        const Series &s = m_series[k];
        if (s.enabled && s.hasCollection && s.count() > j && finite(s.values[size_t(j)]))
            base += s.values[size_t(j)];
    }
    return base;
}

void DynamicChartEngine::redraw(const NumberFormat &valueFormat, const DateFormat &dateFormat)
{
    if (m_series.empty())
        return;
    // Series that are skipped keep an empty polygon, so indices still match the series.
    outlines.assign(m_series.size(), QPolygonF());
    axisLines.clear();
    vAxisLabels.clear();
    valueLabels.clear();
    lineStyle = false;

    const QPointF axisTop(0, 1), axisBottom(0, height - 1);
    axisLines.push_back({axisTop, axisBottom, true});
    // A span of 0 (or no number at all) draws the axis only.
    const bool drawable = step > 0 && maxAbsValue > 0;
    const double labelWidth = 70 * scale;
    const int labelCount = width > height ? 8 : 4;
    bool labelled = false;

    for (size_t i = 0; i < m_series.size(); ++i) {
        const Series &s = m_series[i];
        const int n = s.count();
        if (!s.enabled || !s.hasCollection || n == 0)
            continue;
        if (startIndex < 0)
            startIndex = 0;
        if (endIndex > n)
            endIndex = n;
        const int st = startIndex, en = endIndex;
        if (!drawable || en <= st)
            continue;
        // Spacing of the date labels: 40 points with 8 labels give every fifth point. The minimum
        // of 1 keeps the stride moving in short windows.
        const int k = std::max(1, (en - st) / labelCount);
        int nextLabel = st;
        const double y0 = height * zeroOffset;
        // Above 30 points a line is drawn even if the draw mode asks for bars.
        lineStyle = en - st > 30 || (!autoDraw && drawModeLine);
        // Only the first series that gets drawn supplies dates and marks, or they would be
        // repeated per series.
        const bool labels = !labelled;
        auto valueAt = [&s](int j) { return j < s.count() ? s.values[size_t(j)] : 0.0; };
        auto dateText = [&](int j) { return dateFormat && j < s.count() ? dateFormat(s.dates[size_t(j)]) : QString(); };

        QPolygonF outline;
        outline.append(QPointF(0, y0));
        if (lineStyle) {
            for (int j = st; j < en; ++j) {
                const double v = valueAt(j);
                const bool drawn = isDrawn(v);
                if (drawn) {
                    const double x = std::round(width * (j - st) / (en - st) * 100) / 100;
                    const double y = std::round(y0 - (v + stackBase(i, j)) / maxAbsValue * height);
                    outline.append(QPointF(x, y));
                    if (labels && j == nextLabel) {
                        axisLines.push_back({QPointF(x, 1), QPointF(x, height - 1), false});
                        vAxisLabels.push_back({dateText(j), x - 25 * scale, 0, labelWidth, 0});
                    }
                }
                // Advances even when the point was not drawn: a gap loses its label but does not
                // shift the later ones.
                if (j == nextLabel)
                    nextLabel += k;
            }
        } else {
            const double slot = width / (en - st);
            const double h = slot / 2;
            // Unstacked bars are staggered: with two series and a slot of 20, bars are 10 wide and
            // the second starts 5 further right.
            const double o = drawStacked ? 0 : h * double(i) / double(m_series.size());
            int last = -1;
            for (int j = st; j < en; ++j) {
                const double v = valueAt(j);
                const bool atLabel = j == nextLabel;
                // Must come before the skip below, or one empty point would stop all later labels.
                // Longer windows mark Sundays instead.
                if (atLabel && en - st <= 14)
                    nextLabel += k;
                if (!isDrawn(v))
                    continue;
                const double total = v + stackBase(i, j);
                const double xl = slot * (j - st) + o;
                // The bar reaches from the zero line to the whole sum, not just from the top of
                // the series beneath.
                const double top = y0 - total / maxAbsValue * height;
                outline.append(QPointF(xl, y0));
                outline.append(QPointF(xl, top));
                outline.append(QPointF(xl + h, top));
                outline.append(QPointF(xl + h, y0));
                last = j;
                if (!labels)
                    continue;
                if (en - st > 14) {
                    const QDateTime &d = s.dates[size_t(j)];
                    if (d.isValid() && d.date().dayOfWeek() == Qt::Sunday) {
                        const double x = slot * (j - st) + h / 2;
                        axisLines.push_back({QPointF(x, 1), QPointF(x, height - 1), false});
                        vAxisLabels.push_back({dateText(j), xl + h / 2 - 35 * scale, 0, labelWidth, 0});
                    }
                } else if (atLabel) {
                    vAxisLabels.push_back({dateText(j), xl + h / 2 - 35 * scale, 0, labelWidth, 0});
                }
                if (h >= 14 * scale)
                    valueLabels.push_back(
                        {valueFormat ? valueFormat(total) : QString(), xl + h / 4, top - 5 * scale, 0, -90});
            }
            if (last >= 0)
                outline.append(QPointF(slot * (last + 1 - st) + o, y0));
        }
        // Close down to the baseline and back to the start.
        if (outline.size() > 1) {
            const QPointF end = outline.last();
            // A line ends at its last point and needs this drop; bars already end on the baseline.
            if (end.y() != y0)
                outline.append(QPointF(end.x(), y0));
            outlines[i] = outline;
        }
        labelled = true;
    }
}

void DynamicChartEngine::press(double x)
{
    lastX = x;
    m_panning = true;
}

bool DynamicChartEngine::move(double x)
{
    if (!m_panning || m_series.empty() || width <= 0)
        return false;
    const double dx = lastX - x;
    const int w = endIndex - startIndex;
    // Dragging left moves the window forward: 25 px of 400 with 40 points visible is 2.5, so 2
    // points.
    const int shift = int(std::floor(std::abs(dx) / width * w)) * (dx > 0 ? 1 : -1);
    if (dx == 0 || shift == 0)
        return false; // small moves add up
    lastX = x;
    if (zoomLevel == 1) {
        startIndex = 0;
        endIndex = numDataPoints;
        return true;
    }
    int s = startIndex + shift, e = endIndex + shift;
    // At either edge the window keeps its width: 2..12 shifted by -5 becomes 0..10.
    if (s < 0) {
        s = 0;
        e = w;
    }
    if (e > numDataPoints) {
        s = numDataPoints - w;
        e = numDataPoints;
    }
    startIndex = s;
    endIndex = e;
    return true;
}

bool DynamicChartEngine::zoom(double factor)
{
    if (m_series.empty() || !(factor > 0) || !finite(factor))
        return false;
    zoomLevel = std::max(1.0, zoomLevel * factor);
    int s = startIndex, e = endIndex;
    // Each step moves both ends by a tenth, whatever the size of the factor: zooming in turns
    // 0..50 into 5..45.
    const int d = std::max(1, (e - s) / 10);
    if (factor > 1) {
        s += d;
        e -= d;
    } else if (factor < 1) {
        s -= d;
        e += d;
    }
    // Keeps about 8 points visible: 10..18 would shrink to 11..17 and is widened back.
    if (e - s < 8) {
        s -= d;
        e += d;
    }
    startIndex = std::max(0, s);
    endIndex = std::min(numDataPoints, e);
    return true;
}

} // namespace ledgerwick
