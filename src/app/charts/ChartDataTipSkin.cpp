#include "ChartDataTipSkin.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QQuickWindow>

#include <cmath>
#include <limits>

namespace ledgerwick {

ChartDataTipSkin::ChartDataTipSkin(QQuickItem *parent) : QQuickItem(parent)
{ }

void ChartDataTipSkin::setHitData(ChartHitData *hit)
{
    if (m_hitData == hit)
        return;
    if (m_hitData)
        disconnect(m_hitData, nullptr, this, nullptr);
    m_hitData = hit;
    if (hit) {
        connect(hit, &ChartHitData::displayTextChanged, this, &ChartDataTipSkin::refresh);
        connect(hit, &ChartHitData::elementChanged, this, &ChartDataTipSkin::refresh);
    }
    emit hitDataChanged();
    refresh();
}

void ChartDataTipSkin::refresh()
{
    const QString text = m_hitData ? m_hitData->displayText() : QString();
    if (text != m_displayText) {
        m_displayText = text;
        emit displayTextChanged();
    }
    QQuickItem *chart = nullptr;
    QObject *element = m_hitData ? m_hitData->element() : nullptr;
    if (element && serves(element)) {
        // The chart set keeps a series under its chart, a graphics object of a scene that belongs
        // to the chart item. Only Qt's object tree is walked: the chart library loads with the
        // first screen that draws a chart, not with the app.
        for (QObject *o = element->parent(); o && !chart;) {
            chart = qobject_cast<QQuickItem *>(o);
            auto *graphics = qobject_cast<QGraphicsObject *>(o);
            o = graphics && graphics->scene() ? graphics->scene() : o->parent();
        }
    }
    if (chart != m_chart) {
        m_chart = chart;
        emit chartReferenceChanged();
    }
    polish();
}

bool ChartDataTipSkin::serves(QObject *element) const
{
    return element->inherits("QPieSeries");
}

void ChartDataTipSkin::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void ChartDataTipSkin::updatePolish()
{
    if (!m_chart)
        return;
    const double x = keptInsideX(this->x(), width(), applicationX(m_chart), m_chart->width(), rightInset(m_chart));
    if (x != this->x())
        setX(x);
}

double ChartDataTipSkin::keptInsideX(
    double tipX, double tipWidth, double chartAppX, double chartWidth, double chartRightInset)
{
    if (!(tipX + tipWidth > chartWidth - 5) || !(chartRightInset < 50))
        return tipX;
    const double x = chartAppX + chartWidth - tipWidth - 5;
    return x < 0 ? 0 : x;
}

double ChartDataTipSkin::applicationX(const QQuickItem *item)
{
    const QQuickItem *top = item && item->window() ? item->window()->contentItem() : nullptr;
    double x = 0;
    for (const QQuickItem *i = item; i && i != top; i = i->parentItem())
        x += i->x();
    return x;
}

double ChartDataTipSkin::rightInset(QQuickItem *item)
{
    // Qt Quick keeps no readable record of which anchors are set, so a chart states its inset.
    const QVariant v = item ? item->property("rightInset") : QVariant();
    bool ok = false;
    const double inset = v.toDouble(&ok);
    return ok ? inset : std::numeric_limits<double>::quiet_NaN();
}

} // namespace ledgerwick
