/*
 * Turns mouse and hover events into three flags, from which the skin state is derived. Each
 * handler updates its flags before calling invalidateSkinState().
 */
#include "Button.h"

#include <QMouseEvent>

namespace brenlo {

Button::Button(QQuickItem *parent) : SkinnableComponent(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void Button::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

// Disabled outranks pressed, and pressed outranks hovered.
QString Button::getCurrentSkinState() const
{
    if (!isEnabled())
        return QStringLiteral("disabled");
    if (m_pressed) // dragged off while pressed, it looks released
        return m_inside ? QStringLiteral("down") : QStringLiteral("up");
    return m_hovered ? QStringLiteral("over") : QStringLiteral("up");
}

void Button::buttonReleased()
{ }

void Button::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_inside = true;
    invalidateSkinState();
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    m_inside = contains(event->position());
    invalidateSkinState();
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the flags are cleared; a release outside gives no click.
    const bool click = m_pressed && contains(event->position());
    m_pressed = false;
    m_inside = false;
    // Runs before the skin is invalidated, so a state changed by a subclass is in place by then;
    // clicked() follows last.
    if (click)
        buttonReleased();
    invalidateSkinState();
    if (click)
        emit clicked();
}

// Losing the mouse grab ends the press without a click.
void Button::mouseUngrabEvent()
{
    m_pressed = false;
    m_inside = false;
    invalidateSkinState();
}

void Button::hoverEnterEvent(QHoverEvent *)
{
    m_hovered = true;
    invalidateSkinState();
}

void Button::hoverLeaveEvent(QHoverEvent *)
{
    m_hovered = false;
    invalidateSkinState();
}

} // namespace brenlo
