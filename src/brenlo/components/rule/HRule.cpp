/*
 * Draws a solid line that keeps the width of its parent. Its implicit height follows the display
 * density, and a colour or geometry change reaches the screen through updatePaintNode().
 */
#include "HRule.h"

#include "brenlo/components/core/Density.h"

#include <QSGSimpleRectNode>

namespace brenlo {

HRule::HRule(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    // At a scale of 1.5 the line is 3 high.
    setImplicitHeight(2 * Density::instance()->scale());
    connect(Density::instance(), &Density::densityChanged, this,
        [this] { setImplicitHeight(2 * Density::instance()->scale()); });
    followParent();
}

void HRule::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    const QColor old = m_color;
    m_color = c;
    update();
    emit colorChanged();
    emit propertyChange(QStringLiteral("color"), old, c);
}

void HRule::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        followParent();
}

// The former parent's connection goes first, or its width changes would still resize the line
// after a move to another parent.
void HRule::followParent()
{
    // width 100 percent, left and right constraints 0
    disconnect(m_parentWidth);
    QQuickItem *p = parentItem();
    if (!p)
        return;
    auto apply = [this, p] {
        setX(0);
        setWidth(p->width());
    };
    m_parentWidth = connect(p, &QQuickItem::widthChanged, this, apply);
    apply();
}

QSGNode *HRule::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The scene graph hands back the node returned last time; it is null on the first call.
    auto *node = static_cast<QSGSimpleRectNode *>(old);
    if (!node)
        node = new QSGSimpleRectNode;
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}

} // namespace brenlo
