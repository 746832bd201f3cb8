/*
 * Connects the chart engine to Qt Quick. A rebuild copies the series into plain engine records,
 * lets the engine compute the range and grid, then runs the redraw step, which computes the
 * window's geometry and schedules a paint. Drags and pinches move only the window, so they skip
 * the rebuild and go straight to the redraw. The engine's indices are plain fields without
 * signals, so each method that lets the engine change them compares before and after and emits the
 * difference. Painting works purely from the results the engine stored last.
 */
#include "DynamicChart.h"

#include "ChartTexts.h"

#include "app/utils/F.h"
#include "app/utils/Fonts.h"
#include "app/utils/Palette.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/components/core/StyleSheet.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "brenlo/tools/Formatter.h"

#include <QJSValue>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ledgerwick {

namespace {

// A brenlo formatter is called directly. Another object, such as one with a QML function, is
// reached through an invokable `format` that takes and returns a QVariant; if there is none the
// call fails and the text stays empty, as it does for a null formatter.
QString callFormat(QObject *formatter, const QVariant &value)
{
    if (!formatter)
        return {};
    if (auto *f = qobject_cast<brenlo::Formatter *>(formatter))
        return f->format(value);
    QString text;
    QVariant result;
    if (QMetaObject::invokeMethod(formatter, "format", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, value)))
        text = result.toString();
    return text;
}

} // namespace

DynamicChart::DynamicChart(QQuickItem *parent)
    : QQuickPaintedItem(parent),
      m_defaultDrawMode(new DynamicChartDrawMode(this)),
      m_yFieldFormatter(F::getInstance()->number0()),
      m_lineStroke(palette::color(palette::grayline)),
      m_lineStrokeBold(palette::color(palette::gray2))
{
    m_drawMode = m_defaultDrawMode;
    m_engine.scale = brenlo::Density::instance()->scale();
    setAntialiasing(true);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

DynamicChart::~DynamicChart() = default;

QString DynamicChart::thousandsText()
{
    return ChartTexts::text("thousands");
}

// No array gives an invalid variant, while an empty array gives an empty list, so the two stay
// distinguishable. A series deleted elsewhere shows up as a null entry because the list holds
// guarded pointers.
QVariant DynamicChart::series() const
{
    if (!m_hasSeriesArray)
        return {};
    QVariantList list;
    for (const auto &s : m_series)
        list.append(QVariant::fromValue<QObject *>(s.data()));
    return list;
}

void DynamicChart::setSeries(const QVariant &v)
{
    QVariant value = v;
    // An array assigned from QML can arrive wrapped in a QJSValue, which has to be unwrapped
    // before `toList` can see its entries.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    QList<DynamicChartSeries *> list;
    const bool none = !value.isValid() || value.isNull();
    for (const QVariant &item : value.toList())
        list.append(qobject_cast<DynamicChartSeries *>(item.value<QObject *>()));
    if (none) {
        // Nothing new is drawn; what was drawn stays (with its colours), drags and pinches do nothing.
        m_hasSeriesArray = false;
        m_engine.forgetSeries();
        emit seriesChanged();
        return;
    }
    setSeriesList(list);
}

QList<DynamicChartSeries *> DynamicChart::seriesList() const
{
    QList<DynamicChartSeries *> list;
    if (!m_hasSeriesArray)
        return list;
    for (const auto &s : m_series)
        list.append(s.data());
    return list;
}

// There is no comparison with the old list, so passing the same series again forces a rebuild.
void DynamicChart::setSeriesList(const QList<DynamicChartSeries *> &series)
{
    m_hasSeriesArray = true;
    m_series.clear();
    for (DynamicChartSeries *s : series)
        m_series.append(s);
    emit seriesChanged();
    updateSeries();
}

// Null selects the chart's own default mode. The window is taken over from the mode at this
// moment, and nothing is redrawn here.
void DynamicChart::setDrawMode(DynamicChartDrawMode *v)
{
    if (!v)
        v = m_defaultDrawMode;
    m_drawMode = v;
    emit drawModeChanged();
    setWindow(v->startIndex(), v->endIndex());
}

// Both ends are stored before either signal goes out, so a handler of the first signal already
// sees the complete new window.
void DynamicChart::setWindow(int start, int end)
{
    const int s0 = m_engine.startIndex, e0 = m_engine.endIndex;
    m_engine.startIndex = start;
    m_engine.endIndex = end;
    if (s0 != start)
        emit startIndexChanged();
    if (e0 != end)
        emit endIndexChanged();
}

void DynamicChart::setStartIndex(int v)
{
    setWindow(v, m_engine.endIndex);
}

void DynamicChart::setEndIndex(int v)
{
    setWindow(m_engine.startIndex, v);
}

// Only the flag changes here; the series are put in stacking order by the next `updateSeries`.
void DynamicChart::setDrawStacked(bool v)
{
    if (m_engine.drawStacked == v)
        return;
    m_engine.drawStacked = v;
    emit drawStackedChanged();
}

void DynamicChart::setAutoDraw(bool v)
{
    if (m_engine.autoDraw == v)
        return;
    m_engine.autoDraw = v;
    emit autoDrawChanged();
}

void DynamicChart::setUpdateOnResize(bool v)
{
    if (m_updateOnResize == v)
        return;
    m_updateOnResize = v;
    emit updateOnResizeChanged();
}

void DynamicChart::setXFieldFormatter(QObject *v)
{
    if (m_xFieldFormatter == v)
        return;
    m_xFieldFormatter = v;
    emit xFieldFormatterChanged();
}

void DynamicChart::setYFieldFormatter(QObject *v)
{
    if (m_yFieldFormatter == v)
        return;
    m_yFieldFormatter = v;
    emit yFieldFormatterChanged();
}

// The pens are built in `paint`, so a repaint is enough for the four stroke setters and no
// geometry is recomputed.
void DynamicChart::setLineStroke(const QColor &v)
{
    m_lineStroke = v;
    emit strokesChanged();
    update();
}

void DynamicChart::setLineStrokeWeight(double v)
{
    m_lineStrokeWeight = v;
    emit strokesChanged();
    update();
}

void DynamicChart::setLineStrokeBold(const QColor &v)
{
    m_lineStrokeBold = v;
    emit strokesChanged();
    update();
}

void DynamicChart::setLineStrokeBoldWeight(double v)
{
    m_lineStrokeBoldWeight = v;
    emit strokesChanged();
    update();
}

// Index 0 is left, 1 right, 2 top and 3 bottom; all four share one signal.
void DynamicChart::setInset(int i, double v)
{
    if (m_insets[i] == v)
        return;
    m_insets[i] = v;
    emit insetsChanged();
}

void DynamicChart::setDensityScale(double v)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (m_engine.scale == v || !(v > 0))
        return;
    m_engine.scale = v;
    emit fontSizeChanged();
}

QColor DynamicChart::textColor() const
{
    const QVariant c = brenlo::StyleSheet::style(".black", "color");
    return c.isValid() ? c.value<QColor>() : palette::color(palette::black);
}

// Without a style the authored size is 22, so a density scale of 2 gives 44 item pixels.
double DynamicChart::fontSize() const
{
    const QVariant size = brenlo::StyleSheet::style(".h3", "fontSize");
    return (size.isValid() ? size.toDouble() : 22) * m_engine.scale;
}

QString DynamicChart::formatValue(double v) const
{
    return callFormat(m_yFieldFormatter, v);
}

QString DynamicChart::formatDate(const QDateTime &d) const
{
    return callFormat(m_xFieldFormatter, d);
}

QVariantList DynamicChart::vAxisLabels() const
{
    QVariantList list;
    for (const auto &l : m_engine.vAxisLabels)
        list.append(QVariantMap {
            {QStringLiteral("text"), l.text}, {QStringLiteral("x"), l.x}, {QStringLiteral("width"), l.width}});
    return list;
}

QVariantList DynamicChart::hAxisLabels() const
{
    QVariantList list;
    for (const auto &l : m_engine.hAxisLabels)
        list.append(QVariantMap {{QStringLiteral("text"), l.text}, {QStringLiteral("y"), l.y}});
    return list;
}

// Runs in a fixed order: copy the series, rebuild, reorder the list if stacked, publish the
// changes, then redraw. With no series, or with `updateOnResize` off, the last drawing stays
// untouched.
void DynamicChart::updateSeries(const QVariant &)
{
    if (!m_hasSeriesArray || m_series.isEmpty() || !m_updateOnResize)
        return;
    std::vector<DynamicChartEngine::Series> snapshot;
    snapshot.reserve(size_t(m_series.size()));
    for (const auto &s : std::as_const(m_series)) {
        DynamicChartEngine::Series e;
        // A deleted or null series still adds a default record, which keeps the engine's indices
        // equal to those of `m_series`.
        if (s) {
            e.enabled = s->enabled();
            e.hasCollection = s->hasCollection();
            e.maxValue = s->maxValue();
            const int n = s->pointCount();
            e.values.resize(size_t(n));
            e.dates.resize(size_t(n));
            for (int j = 0; j < n; ++j) {
                e.values[size_t(j)] = s->valueAt(j);
                e.dates[size_t(j)] = s->dateAt(j);
            }
        }
        snapshot.push_back(std::move(e));
    }
    m_engine.width = width();
    m_engine.height = height();
    const int s0 = m_engine.startIndex, e0 = m_engine.endIndex;
    const std::vector<int> order = m_engine.rebuild(std::move(snapshot), [this](double v) { return formatValue(v); });
    // `order` holds indices into `m_series`: {2, 0, 1} turns A, B, C into C, A, B. The list must
    // follow it because `paint` takes the colours for outline i from series i. Assigning the
    // member directly avoids the rebuild that `setSeriesList` would start.
    if (m_engine.drawStacked) {
        QList<QPointer<DynamicChartSeries>> sorted;
        for (int i : order)
            sorted.append(m_series.at(i));
        if (sorted != m_series) {
            m_series = sorted;
            emit seriesChanged();
        }
    }
    if (s0 != m_engine.startIndex)
        emit startIndexChanged();
    if (e0 != m_engine.endIndex)
        emit endIndexChanged();
    const QString units = m_engine.thousands ? thousandsText() : QString();
    if (units != m_hAxisUnitsMultyplier) {
        m_hAxisUnitsMultyplier = units;
        emit hAxisUnitsMultyplierChanged();
    }
    emit rangeChanged();
    // Sent before the redraw, so the value labels are re-read now and the date labels only with
    // `CHANGE`.
    emit COMPLETE();
    redraw();
}

void DynamicChart::redraw()
{
    if (!m_engine.hasSeries())
        return;
    // Read afresh on each redraw, because the mode object can change its value while staying the
    // same object.
    m_engine.drawModeLine = m_drawMode && m_drawMode->drawMode() == DynamicChartDrawMode::LINE;
    const int s0 = m_engine.startIndex, e0 = m_engine.endIndex;
    // The engine may adjust the window during this call, hence the comparison of the indices
    // afterwards.
    m_engine.redraw([this](double v) { return formatValue(v); }, [this](const QDateTime &d) { return formatDate(d); });
    if (s0 != m_engine.startIndex)
        emit startIndexChanged();
    if (e0 != m_engine.endIndex)
        emit endIndexChanged();
    update();
    emit CHANGE();
}

void DynamicChart::zoom(double scale)
{
    if (!m_hasSeriesArray || m_series.isEmpty() || m_destroyed)
        return;
    const int s0 = m_engine.startIndex, e0 = m_engine.endIndex;
    // False means there is nothing to redraw, so signals and redraw are both skipped.
    if (!m_engine.zoom(scale))
        return;
    if (s0 != m_engine.startIndex)
        emit startIndexChanged();
    if (e0 != m_engine.endIndex)
        emit endIndexChanged();
    redraw();
}

// The cleared array flag makes `updateSeries`, `zoom` and the drag handler return early, and
// `m_destroyed` also stops resizes and presses. `seriesChanged` comes last, when `series` already
// reports none.
void DynamicChart::destroy()
{
    m_destroyed = true;
    m_hasSeriesArray = false;
    m_series.clear();
    m_engine.clear();
    setAcceptedMouseButtons(Qt::NoButton);
    update();
    emit seriesChanged();
}

void DynamicChart::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_completed = true;
    // Made this late so that a formatter set in QML wins; the default one is owned by the chart.
    if (!m_xFieldFormatter)
        setXFieldFormatter(new brenlo::DateTimeFormatter(QStringLiteral("MM/dd/yy"), this));
    updateSeries();
}

void DynamicChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A pure move needs no rebuild, and sizes that arrive before completion are covered by the
    // rebuild in `componentComplete`.
    if (m_completed && !m_destroyed && newGeometry.size() != oldGeometry.size())
        updateSeries();
}

void DynamicChart::mousePressEvent(QMouseEvent *event)
{
    if (!m_completed || m_destroyed) {
        // An ignored press goes on to the item beneath; an accepted one makes this item receive
        // the moves and the release that follow.
        event->ignore();
        return;
    }
    mouseDownHandler(event->position().x());
    event->accept();
}

void DynamicChart::mouseMoveEvent(QMouseEvent *event)
{
    mouseMoveHandler(event->position().x());
}

void DynamicChart::mouseReleaseEvent(QMouseEvent *)
{
    mouseUpHandler();
}

// When another item takes over the mouse, no release arrives here, so the pan has to end on losing
// the grab.
void DynamicChart::mouseUngrabEvent()
{
    mouseUpHandler();
}

void DynamicChart::mouseDownHandler(double x)
{
    m_engine.press(x);
}

void DynamicChart::mouseMoveHandler(double x)
{
    if (!m_hasSeriesArray)
        return;
    // The engine keeps its own copy of the width, and `updateSeries` does not refresh it while
    // `updateOnResize` is off.
    m_engine.width = width();
    const int s0 = m_engine.startIndex, e0 = m_engine.endIndex;
    if (!m_engine.move(x))
        return;
    if (s0 != m_engine.startIndex)
        emit startIndexChanged();
    if (e0 != m_engine.endIndex)
        emit endIndexChanged();
    redraw();
}

void DynamicChart::mouseUpHandler()
{
    m_engine.release();
}

// The order sets what lies on top: filled series first, then axis lines, value labels and finally
// the grid lines.
void DynamicChart::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const auto &outlines = m_engine.outlines;
    // The two counts can differ between a change of the list and the next rebuild; with 3 outlines
    // and 2 series, 2 are drawn.
    const int n = int(std::min<size_t>(outlines.size(), size_t(m_series.size())));
    for (int i = 0; i < n; ++i) {
        const DynamicChartSeries *s = m_series.at(i);
        if (!s || outlines[size_t(i)].isEmpty())
            continue;
        QColor fill = s->fillColor();
        // A lone series gets a fixed opacity of 0.8; its own alpha counts only from two series up.
        fill.setAlphaF(float(m_series.size() > 1 ? s->alpha() : 0.8));
        QPen pen(s->strokeColor(), 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);
        pen.setMiterLimit(3);
        painter->setPen(pen);
        painter->setBrush(fill);
        painter->drawPolygon(outlines[size_t(i)]);
    }
    painter->setBrush(Qt::NoBrush);
    const QPen thin(m_lineStroke, m_lineStrokeWeight), bold(m_lineStrokeBold, m_lineStrokeBoldWeight);
    for (const auto &l : m_engine.axisLines) {
        painter->setPen(l.bold ? bold : thin);
        painter->drawLine(l.from, l.to);
    }
    if (!m_engine.valueLabels.empty()) {
        QFont font(QString::fromLatin1(Fonts::TEXT));
        // QFont accepts only pixel sizes above 0, and the cast truncates, so a size of 0.6 would
        // become 0 and is raised to 1.
        font.setPixelSize(std::max(1, int(fontSize())));
        painter->setFont(font);
        painter->setPen(textColor());
        const double ascent = painter->fontMetrics().ascent();
        for (const auto &l : m_engine.valueLabels) {
            painter->save();
            painter->translate(l.x, l.y);
            painter->rotate(l.rotation);
            // `drawText` positions the baseline, so moving down by the ascent puts the text's top
            // left corner at the label's point, which is also the pivot of the rotation. Saving
            // and restoring keeps one label's transform from carrying over to the next.
            painter->drawText(QPointF(0, ascent), l.text);
            painter->restore();
        }
    }
    for (const auto &l : m_engine.gridLines) {
        painter->setPen(l.bold ? bold : thin);
        painter->drawLine(l.from, l.to);
    }
}

} // namespace ledgerwick
