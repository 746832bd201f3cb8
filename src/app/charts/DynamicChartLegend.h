#pragma once

#include "DynamicChart.h"
#include "DynamicChartLegendItem.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/**
 * A horizontally scrolling row with one item per series of the chart, the last series first;
 * rebuilt on every rebuild of the chart. Its look gives the row (`itemsGroup`).
 */
class DynamicChartLegend : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DynamicChart *source READ source WRITE setSource NOTIFY sourceChanged)
    /** The row the items go into (a part of the look). */
    Q_PROPERTY(QQuickItem *itemsGroup READ itemsGroup WRITE setItemsGroup NOTIFY itemsGroupChanged)
    /** The QML type of the items; the look module's DynamicChartLegendItem unless set. */
    Q_PROPERTY(QUrl itemRenderer READ itemRenderer WRITE setItemRenderer NOTIFY itemRendererChanged)
public:
    explicit DynamicChartLegend(QQuickItem *parent = nullptr);

    DynamicChart *source() const { return m_source; }
    void setSource(DynamicChart *chart);
    QQuickItem *itemsGroup() const { return m_itemsGroup; }
    void setItemsGroup(QQuickItem *v);
    QUrl itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(const QUrl &v);
    QList<DynamicChartLegendItem *> items() const;

    /** Replaces the items by one per series of the chart, from the last to the first. */
    Q_INVOKABLE void rebuild();

signals:
    void sourceChanged();
    void itemsGroupChanged();
    void itemRendererChanged();

private:
    DynamicChartLegendItem *makeItem();

    QPointer<DynamicChart> m_source;
    QPointer<QQuickItem> m_itemsGroup;
    QUrl m_itemRenderer;
    QList<QPointer<DynamicChartLegendItem>> m_items;
};

} // namespace ledgerwick
