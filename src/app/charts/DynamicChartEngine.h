#pragma once

#include <QDateTime>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace ledgerwick {

/**
 * The geometry of the time-series chart, free of any item: value range, grid, value labels,
 * outlines, date labels and marks, and the window's pan and zoom. `DynamicChart` feeds it a
 * snapshot of its series and paints what it returns. Lengths are item pixels; `scale` turns the
 * authored sizes (label widths, the 14 px bar limit, the 150 px height limit) into them.
 */
class DynamicChartEngine
{
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    /** One series as the chart read it: a value (NaN when it is no number) and a date per point. */
    struct Series
    {
        bool enabled = true;
        bool hasCollection = false;
        /** The series' own maximum, the key of the stacking sort. */
        double maxValue = NaN;
        std::vector<double> values;
        std::vector<QDateTime> dates;
        int count() const { return int(values.size()); }
    };
    struct Line
    {
        QPointF from;
        QPointF to;
        bool bold = false;
    };
    struct Label
    {
        QString text;
        double x = 0;
        double y = 0;
        double width = 0;
        /** Degrees; -90 is a quarter turn counter-clockwise about the label's top-left corner. */
        double rotation = 0;
    };

    using NumberFormat = std::function<QString(double)>;
    using DateFormat = std::function<QString(const QDateTime &)>;

    /** A point is drawn unless its value is no number or 0. */
    static bool isDrawn(double v) { return v == v && v != 0 && v - v == 0; }

    // Settings, read at the next rebuild or redraw.
    double width = 0;
    double height = 0;
    double scale = 1;
    bool drawStacked = false;
    bool autoDraw = true;
    /** The draw-mode record asks for a line (read only while autoDraw is false). */
    bool drawModeLine = false;
    int startIndex = 0;
    int endIndex = 0;

    // State of the last rebuild.
    double minValue = NaN;
    double maxValue = NaN;
    double maxAbsValue = NaN;
    double zeroOffset = 1;
    double step = 0;
    double gridBottom = 0;
    double gridTop = 0;
    bool thousands = false;
    int numDataPoints = 0;
    double zoomLevel = 1;
    double lastX = 0;
    std::vector<Line> gridLines;
    std::vector<Label> hAxisLabels;

    // Result of the last redraw.
    bool lineStyle = false;
    std::vector<QPolygonF> outlines; // one per series; empty when nothing is drawn
    std::vector<Line> axisLines; // the left axis and the date marks
    std::vector<Label> vAxisLabels; // date labels
    std::vector<Label> valueLabels; // bar value labels

    /**
     * Takes the series and rebuilds range, grid and value labels. With stacking the series are
     * sorted by their maximum, ascending; the result is the new order as indices into the given
     * array (the identity without stacking). An empty array changes nothing and returns nothing.
     */
    std::vector<int> rebuild(std::vector<Series> series, const NumberFormat &valueFormat);
    /** Redraws the window [startIndex, endIndex) of the series of the last rebuild. */
    void redraw(const NumberFormat &valueFormat, const DateFormat &dateFormat);
    /** Forgets the series and what was drawn: redraws, pans and zooms then do nothing. */
    void clear();
    /** Forgets the series but keeps what was drawn. */
    void forgetSeries()
    {
        m_series.clear();
        m_panning = false;
    }
    bool hasSeries() const { return !m_series.empty(); }
    const std::vector<Series> &series() const { return m_series; }

    /** A press starts a pan at x. */
    void press(double x);
    /** A move during a pan; true when the window changed and wants a redraw. */
    bool move(double x);
    void release() { m_panning = false; }
    bool panning() const { return m_panning; }
    /** One pinch step; true when the window was worked out again and wants a redraw. */
    bool zoom(double scale);

private:
    double stackBase(size_t series, int j) const;

    std::vector<Series> m_series;
    bool m_panning = false;
};

} // namespace ledgerwick
