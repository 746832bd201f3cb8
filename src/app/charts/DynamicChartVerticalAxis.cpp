/*
 * On each CHANGE of the chart it follows, copies the insets and labels and then sends
 * labelsChanged; switching charts cuts the old connection first.
 */
#include "DynamicChartVerticalAxis.h"

namespace ledgerwick {

void DynamicChartVerticalAxis::setChart(DynamicChart *chart)
{
    if (m_chart == chart)
        return;
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_chart = chart;
    if (chart)
        connect(chart, &DynamicChart::CHANGE, this, &DynamicChartVerticalAxis::takeLabels);
    emit chartChanged();
}

void DynamicChartVerticalAxis::takeLabels()
{
    m_leftInset = m_chart->leftInset();
    m_rightInset = m_chart->rightInset();
    m_labels = m_chart->vAxisLabels();
    emit labelsChanged();
}

} // namespace ledgerwick
