/*
 * Turns on layer caching for items that stay still and turns it off again. enable() handles the
 * statics, then climbs from the node to the first ancestor with several children and caches the
 * visible ones beside the node's branch. It notes them in m_cached, and disable() works from that
 * list and not from the tree as it then stands. The lists hold guarded pointers, so an item
 * destroyed meanwhile turns null and is skipped.
 */
#include "NeighborsCacheManager.h"

#include "brenlo/components/core/Density.h"

namespace brenlo {

NeighborsCacheManager::NeighborsCacheManager(QQuickItem *node, QObject *parent) : QObject(parent), m_node(node)
{ }

void NeighborsCacheManager::setNode(QQuickItem *node)
{
    if (m_node == node)
        return;
    m_node = node;
    emit nodeChanged();
}

QList<QQuickItem *> NeighborsCacheManager::statics() const
{
    QList<QQuickItem *> out;
    for (const auto &p : m_statics) {
        if (p)
            out.append(p);
    }
    return out;
}

void NeighborsCacheManager::setStatics(const QList<QQuickItem *> &items)
{
    m_statics.clear();
    for (QQuickItem *i : items)
        m_statics.append(i);
    emit staticsChanged();
}

QList<QQuickItem *> NeighborsCacheManager::cached() const
{
    QList<QQuickItem *> out;
    for (const auto &p : m_cached) {
        if (p)
            out.append(p);
    }
    return out;
}

QQmlListProperty<QQuickItem> NeighborsCacheManager::staticsList()
{
    // The callbacks are static and find the manager again through the object passed here.
    return QQmlListProperty<QQuickItem>(this, nullptr, &appendStatic, &staticCount, &staticAt, &clearStatics);
}

void NeighborsCacheManager::appendStatic(QQmlListProperty<QQuickItem> *l, QQuickItem *item)
{
    auto *self = static_cast<NeighborsCacheManager *>(l->object);
    self->m_statics.append(item);
    emit self->staticsChanged();
}

qsizetype NeighborsCacheManager::staticCount(QQmlListProperty<QQuickItem> *l)
{
    // Entries of destroyed items count too, which keeps the indexes in step with staticAt(); that
    // returns null for them.
    return static_cast<NeighborsCacheManager *>(l->object)->m_statics.size();
}

QQuickItem *NeighborsCacheManager::staticAt(QQmlListProperty<QQuickItem> *l, qsizetype i)
{
    return static_cast<NeighborsCacheManager *>(l->object)->m_statics.value(i);
}

void NeighborsCacheManager::clearStatics(QQmlListProperty<QQuickItem> *l)
{
    auto *self = static_cast<NeighborsCacheManager *>(l->object);
    self->m_statics.clear();
    emit self->staticsChanged();
}

void NeighborsCacheManager::setCached(QQuickItem *item, bool on)
{
    if (!item)
        return;
    // The layer is reached by property name, as QQuickItem has no public C++ call for it. Even
    // with on set, it stays off where Density rules out bitmap caching.
    if (QObject *layer = item->property("layer").value<QObject *>())
        layer->setProperty("enabled", on && Density::instance()->bitmapCachingIn(item->window()));
}

bool NeighborsCacheManager::isCached(const QQuickItem *item)
{
    if (!item)
        return false;
    const QObject *layer = item->property("layer").value<QObject *>();
    return layer && layer->property("enabled").toBool();
}

bool NeighborsCacheManager::isLayerProxy(const QQuickItem *item)
{
    // a cached item draws through an effect source that the display puts beside it
    if (!item->inherits("QQuickShaderEffectSource"))
        return false;
    // An effect source showing an item without a layer is no proxy, and is cached like other
    // neighbours.
    return isCached(item->property("sourceItem").value<QQuickItem *>());
}

void NeighborsCacheManager::enable()
{
    for (const auto &s : std::as_const(m_statics))
        setCached(s, true);
    if (!m_node || !m_node->parentItem())
        return;
    // walk up while the container holds only the branch
    QQuickItem *branchTop = nullptr;
    QQuickItem *current = m_node->parentItem();
    // Example: the root holds a menu and a wrapper, the wrapper a page, the page only the node.
    // The walk passes page and wrapper, branchTop ends as the wrapper, and the menu is cached.
    while (current && current->childItems().size() == 1) {
        branchTop = current;
        current = current->parentItem();
    }
    // The walk passed the topmost item without meeting a second child, so there are no neighbours.
    if (!current || current->childItems().size() < 2)
        return;
    // childItems() returns a copy, so proxies added beside the cached items do not disturb this
    // loop.
    for (QQuickItem *child : current->childItems()) {
        // The node is tested too, because branchTop stays null when its own parent already has
        // several children.
        if (child == m_node || child == branchTop || !child->isVisible() || isLayerProxy(child))
            continue;
        setCached(child, true);
        m_cached.append(child);
    }
}

void NeighborsCacheManager::disable()
{
    // An item noted twice by repeated enable() calls is simply switched off twice.
    while (!m_cached.isEmpty())
        setCached(m_cached.takeLast(), false);
    for (const auto &s : std::as_const(m_statics))
        setCached(s, false);
}

} // namespace brenlo
