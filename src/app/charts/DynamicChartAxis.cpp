/*
 * Follows one chart at a time: a new chart takes over the connection for the event given at
 * construction, and each event stores a fresh reading, insets before the signal.
 */
#include "DynamicChartAxis.h"

namespace ledgerwick {

void DynamicChartAxis::setChart(DynamicChart *chart)
{
    if (m_chart == chart)
        return;
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (chart)
        connect(chart, m_event, this, &DynamicChartAxis::takeLabels);
    emit chartChanged();
}

void DynamicChartAxis::takeLabels()
{
    Reading reading = m_reader(*m_chart);
    m_startInset = reading.startInset;
    m_endInset = reading.endInset;
    m_labels = std::move(reading.labels);
    emit labelsChanged();
}

} // namespace ledgerwick
