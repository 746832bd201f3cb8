/*
 * Gives day and month reports a shared set of interval modes and turns the chosen one into a
 * window of points on the chart. A pick or a new report leads to the subclass's drawForMode, which
 * is expected to call applyMode with the number of points it is about to draw. Modes and
 * formatters are children of the view and live as long as it does.
 */
#include "FuelChartReportView.h"

#include "ReportTexts.h"

namespace ledgerwick {

namespace {

struct ModeRow
{
    const char *key;
    const char *datePart;
    const char *drawMode;
    int span; // points from the end; 0 for all
};

// The picker's modes; the first is chosen when a view is made.
constexpr ModeRow Modes[] = {
    {"last_30_days", "drawByDay", "drawBars", 30},
    {"last_7_days", "drawByDay", "drawBars", 7},
    {"last_90_days", "drawByDay", "drawLine", 90},
    {"all_days", "drawByDay", "drawLine", 0},
    {"by_month", "drawByMonth", "drawBars", 0},
};

} // namespace

FuelChartReportView::FuelChartReportView(const QString &viewName, QQuickItem *parent)
    : ChartReportView(viewName, parent),
      m_df(new brenlo::DateTimeFormatter(QStringLiteral("MM/dd"), this)),
      m_monthDf(new brenlo::DateTimeFormatter(QStringLiteral("MMM yyyy"), this))
{
    for (const ModeRow &row : Modes) {
        auto *m = new DynamicChartDrawMode(this);
        m->setName(ReportTexts::text(QString::fromLatin1(row.key)));
        m->setDatePart(QString::fromLatin1(row.datePart));
        m->setDrawMode(QString::fromLatin1(row.drawMode));
        m_modes.append(m);
        // Kept in step with m_modes, so a mode's index also finds its span.
        m_spans.append(row.span);
    }
}

QVariantList FuelChartReportView::intervals() const
{
    QVariantList out;
    for (DynamicChartDrawMode *m : m_modes)
        out.append(QVariant::fromValue<QObject *>(m));
    return out;
}

// An index outside the list is ignored. Picking the current mode again emits no change but still
// redraws and closes the picker.
void FuelChartReportView::setIntervalIndex(int index)
{
    if (index < 0 || index >= m_modes.size())
        return;
    if (index != m_intervalIndex) {
        m_intervalIndex = index;
        emit intervalChanged();
    }
    drawForMode();
    setIntervalsCalloutOpen(false);
}

DynamicChartDrawMode *FuelChartReportView::selectedMode() const
{
    return m_modes.value(m_intervalIndex < 0 ? 0 : m_intervalIndex);
}

void FuelChartReportView::setIntervalsCalloutOpen(bool open)
{
    if (m_calloutOpen == open)
        return;
    m_calloutOpen = open;
    emit intervalsCalloutOpenChanged();
}

QVariantList FuelChartReportView::monthList() const
{
    QVariantList out;
    for (const QDateTime &d : m_months)
        out.append(d);
    return out;
}

bool FuelChartReportView::byMonth(const DynamicChartDrawMode *mode)
{
    return mode && mode->datePart() == DynamicChartDrawMode::MONTH;
}

void FuelChartReportView::draw(bool)
{
    drawForMode();
}

// The window is the last span points, from start up to length. For 45 points, a span of 30 gives
// 15 to 45; a span of 90 would start at -45 and is raised to 0, so all points show. A span of 0
// also starts at 0. The indexes are set before the mode goes to the chart, so the chart receives
// it with its window ready.
void FuelChartReportView::applyMode(int length)
{
    DynamicChartDrawMode *m = selectedMode();
    const int span = m_spans.value(m_modes.indexOf(m));
    m->setStartIndex(span > 0 ? std::max(0, length - span) : 0);
    m->setEndIndex(length);
    if (DynamicChart *c = chart())
        c->setDrawMode(m);
}

void FuelChartReportView::setMonths(const QList<QDateTime> &months)
{
    m_months = months;
    emit monthListChanged();
}

void FuelChartReportView::setFormatter(brenlo::DateTimeFormatter *f)
{
    if (DynamicChart *c = chart())
        c->setXFieldFormatter(f);
}

} // namespace ledgerwick
