/*
 * Turns changes of the children or the width into polish requests, so that several changes before
 * a frame lead to one layoutChildren() call from updatePolish().
 */
#include "ChildrenLayout.h"

namespace brenlo {

void ChildrenLayout::updatePolish()
{
    layoutChildren();
}

void ChildrenLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange && data.item) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && data.item) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void ChildrenLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is left out: a layout that sets its own height from its children would otherwise ask
    // for another pass.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

} // namespace brenlo
