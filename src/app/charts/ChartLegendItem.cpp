/*
 * Stores the five values of a legend row; each setter compares first and signals after storing, so
 * handlers read the new value.
 */
#include "ChartLegendItem.h"

namespace ledgerwick {

void ChartLegendItem::setColor(const QColor &v)
{
    // The colour starts out invalid, which differs from black, so a first write of black is still
    // announced.
    if (m_color == v)
        return;
    m_color = v;
    emit colorChanged();
}

void ChartLegendItem::setLabelString(const QString &v)
{
    if (m_labelString == v)
        return;
    m_labelString = v;
    emit labelStringChanged();
}

void ChartLegendItem::setValueString(const QString &v)
{
    if (m_valueString == v)
        return;
    m_valueString = v;
    emit valueStringChanged();
}

void ChartLegendItem::setValueString1(const QString &v)
{
    if (m_valueString1 == v)
        return;
    m_valueString1 = v;
    emit valueString1Changed();
}

void ChartLegendItem::setChartItem(const QVariant &v)
{
    if (m_chartItem == v)
        return;
    m_chartItem = v;
    emit chartItemChanged();
}

} // namespace ledgerwick
