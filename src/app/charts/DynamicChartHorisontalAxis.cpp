/*
 * Copies the chart's value labels and both insets at each COMPLETE event, and signals only once
 * all three are stored, so that listeners never see a mixed set.
 */
#include "DynamicChartHorisontalAxis.h"

namespace ledgerwick {

void DynamicChartHorisontalAxis::setChart(DynamicChart *chart)
{
    if (m_chart == chart)
        return;
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (chart)
        connect(chart, &DynamicChart::COMPLETE, this, &DynamicChartHorisontalAxis::takeLabels);
    emit chartChanged();
}

void DynamicChartHorisontalAxis::takeLabels()
{
    m_topInset = m_chart->topInset();
    m_bottomInset = m_chart->bottomInset();
    m_labels = m_chart->hAxisLabels();
    emit labelsChanged();
}

} // namespace ledgerwick
