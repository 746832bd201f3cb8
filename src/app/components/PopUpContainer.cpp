/*
 * Runs the open and close cycle of a pop-up and works out where it stands over its owner. Being
 * open and being shown are separate states: open() sets both, while close() ends the first at once
 * and may leave the second to skinStateChangeComplete(). Signals go out after the state they
 * report is stored, so handlers read the new values. Placement starts from the owner's rectangle
 * and ends with a clamp to the overlay.
 */
#include "PopUpContainer.h"

#include <algorithm>

namespace ledgerwick {

PopUpContainer::PopUpContainer(QQuickItem *parent) : brenlo::SkinnableContainer(parent)
{
    // The skin state depends on m_open, so it has to be worked out again after each open or close.
    connect(this, &PopUpContainer::isOpenChanged, this, &PopUpContainer::invalidateSkinState);
}

QString PopUpContainer::getCurrentSkinState() const
{
    if (!m_open)
        return QStringLiteral("closed");
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void PopUpContainer::setSkinFadesOut(bool fades)
{
    if (fades == m_skinFadesOut)
        return;
    m_skinFadesOut = fades;
    emit skinFadesOutChanged();
}

void PopUpContainer::setEdgeMargin(qreal margin)
{
    margin = std::max<qreal>(0, margin);
    // qFuzzyCompare is unreliable when one side is zero, and zero is the default margin; adding 1
    // to both sides avoids that.
    if (qFuzzyCompare(margin + 1, m_edgeMargin + 1))
        return;
    m_edgeMargin = margin;
    emit edgeMarginChanged();
}

void PopUpContainer::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void PopUpContainer::open(QQuickItem *owner, bool modal)
{
    m_owner = owner;
    m_modal = modal;
    // Opening again while open may change the owner or modal, which notify through isOpenChanged,
    // so that signal is sent each time; opened is sent only on a real opening.
    const bool wasOpen = m_open;
    m_open = true;
    // Subclasses prepare here, before any listener or the skin learns of the opening.
    aboutToOpen();
    emit isOpenChanged();
    setShown(true);
    if (!wasOpen)
        emit opened();
}

void PopUpContainer::close(bool commit, const QVariant &data)
{
    // Keeps closed to one emission per opening, however often close() is called.
    if (!m_open)
        return;
    m_open = false;
    emit isOpenChanged();
    // With a fading skin the pop-up stays shown past this point, yet closed is still raised right
    // away.
    if (!m_skinFadesOut)
        setShown(false);
    emit closed(commit, data);
}

void PopUpContainer::pressOutside()
{
    emit mouseDownOutside();
}

void PopUpContainer::skinStateChangeComplete()
{
    // A pop-up reopened during its fade is open again when the skin reports, and must stay shown.
    if (!m_open)
        setShown(false);
}

QRectF PopUpContainer::ownerRectIn(QQuickItem *item) const
{
    if (!m_owner)
        return {};
    const QRectF r(0, 0, m_owner->width(), m_owner->height());
    return item ? m_owner->mapRectToItem(item, r) : m_owner->mapRectToScene(r);
}

QPointF PopUpContainer::keepInside(QPointF p, const QSizeF &size, const QSizeF &bounds, qreal sideMargin)
{
    // Free width across the area. Bounds 300, size 280 and margin 20 leave 20, less than the 40
    // needed, so x becomes 10. With size 200 the room is 100 and x is held between 20 and 80. A
    // pop-up larger than the area starts at 0.
    const qreal room = bounds.width() - size.width();
    if (sideMargin > 0 && room < 2 * sideMargin)
        p.setX(std::max(0.0, room / 2));
    else
        p.setX(std::clamp(p.x(), std::max(0.0, sideMargin), std::max(0.0, room - sideMargin)));
    p.setY(std::clamp(p.y(), 0.0, std::max(0.0, bounds.height() - size.height())));
    return p;
}

QPointF PopUpContainer::placeIn(QQuickItem *overlay, const QSizeF &size) const
{
    const QRectF owner = ownerRectIn(overlay);
    const QSizeF bounds = overlay ? overlay->size() : size;
    // With an overlay 600 high, a pop-up 100 high and an owner from 520 to 560, the bottom would
    // reach 660, so y becomes 420. If neither side has room, it stays below and the clamp moves it
    // up.
    QPointF p = owner.bottomLeft();
    // No room below: above the owner instead.
    if (p.y() + size.height() > bounds.height() && owner.top() >= size.height())
        p.setY(owner.top() - size.height());
    return keepInOverlay(p, size, bounds);
}

} // namespace ledgerwick
