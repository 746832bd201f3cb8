/*
 * Adds up the enabled series of a chart index by index over its visible window and shows the
 * current, greatest, least and average total as texts. The source chart's CHANGE leads to refresh,
 * which calls summarize and passes each number through the formatter. Setting a new source or
 * formatter recomputes nothing by itself, so the old texts stay until the next refresh.
 */
#include "DynamicChartMinMaxBox.h"

#include "ChartTexts.h"
#include "app/utils/F.h"
#include "brenlo/tools/Formatter.h"

#include <algorithm>
#include <map>

namespace ledgerwick {

DynamicChartMinMaxBox::DynamicChartMinMaxBox(QQuickItem *parent)
    : QQuickItem(parent), m_formatter(F::getInstance()->number0())
{ }

DynamicChartMinMaxBox::Summary DynamicChartMinMaxBox::summarize(
    const QList<DynamicChartSeries *> &series, int start, int end)
{
    std::map<int, double> totals; // by index, so the last is the highest index
    double sum = 0;
    for (const DynamicChartSeries *s : series) {
        if (!s || !s->enabled() || !s->hasCollection())
            continue;
        for (int j = std::max(0, start); j < end && j < s->pointCount(); ++j) {
            const double v = s->valueAt(j);
            // NaN is the only number unequal to itself; a missing value leaves no entry, so it
            // counts as a gap and not as 0.
            if (v != v)
                continue;
            totals[j] += v;
            sum += v;
        }
    }
    Summary out;
    if (totals.empty())
        return out;
    out.any = true;
    // With one series 1, 2 and another 3, NaN the totals are 4 and 2: current 2, min 2, max 4, and
    // the average is 6 / 2 = 3.
    out.current = totals.rbegin()->second;
    out.min = out.max = out.current;
    for (const auto &[j, t] : totals) {
        out.min = std::min(out.min, t);
        out.max = std::max(out.max, t);
    }
    // Divides by the indices that have a total, not by the number of points added.
    out.avg = sum / double(totals.size());
    return out;
}

void DynamicChartMinMaxBox::setSource(DynamicChart *chart)
{
    if (m_source == chart)
        return;
    // Otherwise the former chart's CHANGE would go on calling refresh.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = chart;
    if (chart)
        connect(chart, &DynamicChart::CHANGE, this, &DynamicChartMinMaxBox::refresh);
    emit sourceChanged();
}

QString DynamicChartMinMaxBox::format(double v) const
{
    if (auto *f = qobject_cast<brenlo::Formatter *>(m_formatter.data()))
        return f->format(v);
    // A formatter of another type, such as one written in QML, is called by name; QML functions
    // take and return QVariant.
    QVariant result;
    QMetaObject::invokeMethod(m_formatter, "format", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, v));
    return result.toString();
}

void DynamicChartMinMaxBox::refresh()
{
    if (!m_formatter)
        return;
    if (m_source) {
        const Summary s = summarize(m_source->seriesList(), m_source->startIndex(), m_source->endIndex());
        // An empty window shows a plain 0 that bypasses the formatter.
        const QString zero = QStringLiteral("0");
        m_current = s.any ? format(s.current) : zero;
        m_max = s.any ? format(s.max) : zero;
        m_min = s.any ? format(s.min) : zero;
        m_avg = s.any ? format(s.avg) : zero;
        emit valuesChanged();
    }
    // The value labels take over new units only here, together with freshly computed values, and
    // keep the last ones while the flag is off.
    if (m_showUnitsOnValues && m_unitsStringForValues != m_unitsString) {
        m_unitsStringForValues = m_unitsString;
        emit unitsChanged();
    }
}

void DynamicChartMinMaxBox::setUnitsString(const QString &v)
{
    if (m_unitsString == v)
        return;
    m_unitsString = v;
    emit unitsChanged();
}

void DynamicChartMinMaxBox::setShowUnitsOnValues(bool v)
{
    if (m_showUnitsOnValues == v)
        return;
    m_showUnitsOnValues = v;
    emit unitsChanged();
}

void DynamicChartMinMaxBox::setPreString(const QString &v)
{
    if (m_preString == v)
        return;
    m_preString = v;
    emit preStringChanged();
}

void DynamicChartMinMaxBox::setFormatter(QObject *v)
{
    if (m_formatter == v)
        return;
    m_formatter = v;
    emit formatterChanged();
}

QString DynamicChartMinMaxBox::maxCaption() const
{
    return ChartTexts::text("chart_max");
}

QString DynamicChartMinMaxBox::minCaption() const
{
    return ChartTexts::text("chart_min");
}

QString DynamicChartMinMaxBox::avgCaption() const
{
    return ChartTexts::text("chart_avg");
}

} // namespace ledgerwick
