/*
 * Holds a list row's data and turns mouse input into a ripple and a delayed mouseDown signal. A
 * press creates an InkRipple in the clipped holder and sets m_pressed; the release or the loss of
 * the grab clears that flag and destroys the ripples, and only a release inside the row emits the
 * signal. The holder is made in componentComplete(), so presses before that do nothing.
 */
#include "LabelItemRenderer.h"

#include "supportClasses/InkRipple.h"

#include <QMouseEvent>

#include <cmath>

namespace ledgerwick {

LabelItemRenderer::LabelItemRenderer(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

LabelItemRenderer::~LabelItemRenderer() = default;

void LabelItemRenderer::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

// Variants are not compared here, so each call emits itemChanged, even for an equal value.
void LabelItemRenderer::setItem(const QVariant &item)
{
    m_item = item;
    emit itemChanged();
}

void LabelItemRenderer::setItemIndex(int index)
{
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    emit itemIndexChanged();
}

void LabelItemRenderer::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // The label's colour depends on the selection too, so both signals are needed.
    emit selectedChanged();
    emit labelColorChanged();
}

void LabelItemRenderer::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit labelColorChanged();
}

void LabelItemRenderer::setSelectedItemTextColor(const QVariant &color)
{
    m_selectedItemTextColor = color;
    emit labelColorChanged();
}

QColor LabelItemRenderer::labelColor() const
{
    // An undefined or null style, or a value that does not convert to a valid colour, falls back
    // to m_color.
    if (m_selected && m_selectedItemTextColor.isValid() && !m_selectedItemTextColor.isNull()) {
        const QColor c = m_selectedItemTextColor.value<QColor>();
        if (c.isValid())
            return c;
    }
    return m_color;
}

void LabelItemRenderer::componentComplete()
{
    QQuickItem::componentComplete();
    // In front of the row's other children, clipped to the row.
    m_inkHolder = new QQuickItem(this);
    m_inkHolder->setObjectName(QStringLiteral("inkHolder"));
    m_inkHolder->setClip(true);
    // Size changes before this point found no holder, so the current size is copied once.
    m_inkHolder->setSize(size());
}

void LabelItemRenderer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_inkHolder)
        m_inkHolder->setSize(newGeometry.size());
}

void LabelItemRenderer::releaseRipple()
{
    if (m_currentRipple)
        m_currentRipple->setIsMouseDown(false);
}

void LabelItemRenderer::mousePressEvent(QMouseEvent *event)
{
    releaseRipple();
    event->accept();
    if (m_pressed || !m_inkHolder)
        return;
    m_pressed = true;
    // The ripple gets twice the row's diagonal, so a row of 400 by 300 passes 1000. The mask drops
    // the alpha byte: 0xff999999 becomes 0x999999.
    const double d = std::sqrt(width() * width() + height() * height());
    const QPointF at = event->position();
    m_currentRipple = new InkRipple(at.x(), at.y(), 2 * d, m_inkColor.rgb() & 0xffffff, GROW_MS, m_inkHolder);
}

void LabelItemRenderer::mouseReleaseEvent(QMouseEvent *event)
{
    releaseRipple();
    if (!m_pressed)
        return;
    m_pressed = false;
    const QPointF at = event->position();
    // The grab brings the release here wherever it happens; only one over the row is a press.
    if (contains(at))
        emit mouseDown(at.x(), at.y(), event->modifiers().testFlag(Qt::ControlModifier));
    destroyRipples();
}

void LabelItemRenderer::mouseUngrabEvent()
{
    // The list took the gesture (a scroll): the ripple fades and nothing is pressed.
    releaseRipple();
    // After a normal release the flag is already false, so an ungrab that follows stops here.
    if (!m_pressed)
        return;
    m_pressed = false;
    destroyRipples();
}

void LabelItemRenderer::destroyRipples()
{
    if (!m_inkHolder)
        return;
    // childItems() returns a copy, so a ripple may leave the holder during the loop.
    for (QQuickItem *child : m_inkHolder->childItems()) {
        if (auto *ripple = qobject_cast<InkRipple *>(child))
            ripple->destroy(true);
    }
}

} // namespace ledgerwick
