/*
 * Shows or hides one series: a left press is accepted, and the release calls toggle if it is still
 * inside the item. toggle flips the series' enabled flag before it sends CHANGE, so handlers read
 * the new state.
 */
#include "DynamicChartLegendItem.h"

#include <QMouseEvent>

namespace ledgerwick {

DynamicChartLegendItem::DynamicChartLegendItem(QQuickItem *parent) : QQuickItem(parent)
{
    // The whole item takes presses, also where nothing is drawn.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DynamicChartLegendItem::setSerie(DynamicChartSeries *v)
{
    if (m_serie == v)
        return;
    m_serie = v;
    emit serieChanged();
}

void DynamicChartLegendItem::toggle()
{
    if (!m_serie)
        return;
    m_serie->setEnabled(!m_serie->enabled());
    emit CHANGE();
}

void DynamicChartLegendItem::mousePressEvent(QMouseEvent *event)
{
    // QQuickItem ignores presses by default; without accepting, the release would not arrive here.
    event->accept();
}

void DynamicChartLegendItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (contains(event->position()))
        toggle();
}

} // namespace ledgerwick
