/*
 * Turns a left press over the group into a highlight and a click. Presses that reach the group
 * itself go through the mouse handlers, which keep m_pressInside to decide the click. Presses on
 * children are only watched in childMouseEventFilter, which changes the highlight and does not
 * emit clicked. Both paths meet in setHighlighted.
 */
#include "InteractionGroup.h"

#include <QMouseEvent>

namespace ledgerwick {

InteractionGroup::InteractionGroup(QQuickItem *parent) : brenlo::SkinnableContainer(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Qt calls childMouseEventFilter only while this is on.
    setFiltersChildMouseEvents(true);
}

QList<brenlo::SkinnableComponent::SkinPart> InteractionGroup::skinParts() const
{
    QList<SkinPart> parts = brenlo::SkinnableContainer::skinParts();
    parts += {{QStringLiteral("bg"), false}};
    return parts;
}

void InteractionGroup::partAdded(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partAdded(name, instance);
    if (name == QLatin1String("bg")) {
        m_bg = qobject_cast<QQuickItem *>(instance);
        // The part can arrive in the middle of a press, so it takes over the current state.
        if (m_bg)
            m_bg->setVisible(m_highlighted);
    }
}

void InteractionGroup::partRemoved(const QString &name, QObject *instance)
{
    brenlo::SkinnableContainer::partRemoved(name, instance);
    if (name == QLatin1String("bg"))
        m_bg = nullptr;
}

void InteractionGroup::setHighlighted(bool v)
{
    // Done before the equality test, so the part is brought in line even when the state does not
    // change.
    if (m_bg)
        m_bg->setVisible(v);
    if (m_highlighted == v)
        return;
    m_highlighted = v;
    emit highlightedChanged();
}

void InteractionGroup::mousePressEvent(QMouseEvent *event)
{
    m_pressInside = true;
    setHighlighted(true);
    event->accept();
}

void InteractionGroup::mouseMoveEvent(QMouseEvent *event)
{
    // Moving back in restores neither highlight nor click, because only a new press sets
    // m_pressInside.
    if (!contains(event->position())) {
        // the pointer left: hidden, even though the press goes on
        m_pressInside = false;
        setHighlighted(false);
    }
}

void InteractionGroup::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before the flag is cleared; the highlight is already off when clicked goes out.
    const bool click = m_pressInside && contains(event->position());
    m_pressInside = false;
    setHighlighted(false);
    if (click)
        emit clicked();
}

// Another item can take the grab, such as a Flickable that starts to scroll. The press then ends
// here without a click.
void InteractionGroup::mouseUngrabEvent()
{
    m_pressInside = false;
    setHighlighted(false);
}

bool InteractionGroup::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    // presses on children that take the mouse themselves still show the highlight
    if (event->type() == QEvent::MouseButtonPress)
        setHighlighted(true);
    else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::UngrabMouse)
        setHighlighted(false);
    else if (event->type() == QEvent::MouseMove) {
        const auto *me = static_cast<QMouseEvent *>(event);
        // The event's own position is relative to the child, so the scene position is mapped into
        // the group.
        if (!contains(mapFromScene(me->scenePosition())))
            setHighlighted(false);
    }
    // The false result lets the child still receive the event.
    Q_UNUSED(item)
    return false;
}

} // namespace ledgerwick
