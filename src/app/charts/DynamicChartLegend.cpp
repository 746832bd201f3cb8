/*
 * Keeps one legend item per series of the source chart by discarding and recreating the whole row.
 * A new source, a new row or the chart's COMPLETE event starts a rebuild, and an item's CHANGE
 * makes the chart update its series.
 */
#include "DynamicChartLegend.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace ledgerwick {

DynamicChartLegend::DynamicChartLegend(QQuickItem *parent)
    : QQuickItem(parent), m_itemRenderer(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/DynamicChartLegendItem.qml"))
{ }

void DynamicChartLegend::setSource(DynamicChart *chart)
{
    // Setting the same chart again is not skipped; disconnecting first prevents a second
    // connection to COMPLETE.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = chart;
    if (chart)
        connect(chart, &DynamicChart::COMPLETE, this, &DynamicChartLegend::rebuild);
    emit sourceChanged();
    rebuild();
}

void DynamicChartLegend::setItemsGroup(QQuickItem *v)
{
    if (m_itemsGroup == v)
        return;
    m_itemsGroup = v;
    emit itemsGroupChanged();
    rebuild();
}

// Existing items stay; the new type is used from the next rebuild on.
void DynamicChartLegend::setItemRenderer(const QUrl &v)
{
    if (m_itemRenderer == v)
        return;
    m_itemRenderer = v;
    emit itemRendererChanged();
}

QList<DynamicChartLegendItem *> DynamicChartLegend::items() const
{
    QList<DynamicChartLegendItem *> list;
    for (const auto &i : m_items)
        if (i)
            list.append(i);
    return list;
}

// Falls back to a plain item without an engine or when the component yields no legend item, so the
// caller never gets null. The result has no parent set here; rebuild() takes it over.
DynamicChartLegendItem *DynamicChartLegend::makeItem()
{
    QQmlEngine *engine = qmlEngine(this);
    if (engine && m_itemRenderer.isValid()) {
        QQmlComponent component(engine, m_itemRenderer);
        QObject *o = component.create(qmlContext(this));
        if (auto *item = qobject_cast<DynamicChartLegendItem *>(o))
            return item;
        if (!component.errors().isEmpty())
            qWarning() << "legend item:" << component.errors();
        delete o;
    }
    return new DynamicChartLegendItem;
}

void DynamicChartLegend::rebuild()
{
    // An item may be the one whose toggle led here: take it off the stage now, delete it later.
    for (const auto &i : std::as_const(m_items)) {
        if (!i)
            continue;
        i->setParentItem(nullptr);
        i->setVisible(false);
        i->deleteLater();
    }
    m_items.clear();
    if (!m_source)
        return;
    const QList<DynamicChartSeries *> series = m_source->seriesList();
    for (auto it = series.crbegin(); it != series.crend(); ++it) {
        DynamicChartLegendItem *item = makeItem();
        // The QObject parent owns the item, while the parent item only decides where it is shown.
        item->setParent(this);
        item->setParentItem(m_itemsGroup ? m_itemsGroup.data() : this);
        item->setSerie(*it);
        connect(item, &DynamicChartLegendItem::CHANGE, this, [this] {
            if (m_source)
                m_source->updateSeries();
        });
        m_items.append(item);
    }
}

} // namespace ledgerwick
