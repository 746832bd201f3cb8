#include "PopUpContainer.h"

namespace ledgerwick {

PopUpContainer::PopUpContainer(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, &PopUpContainer::isOpenChanged);
}

QString PopUpContainer::skinState() const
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
    const bool wasOpen = m_open;
    m_open = true;
    aboutToOpen();
    emit isOpenChanged();
    setShown(true);
    if (!wasOpen)
        emit opened();
}

void PopUpContainer::close(bool commit, const QVariant &data)
{
    if (!m_open)
        return;
    m_open = false;
    emit isOpenChanged();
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

} // namespace ledgerwick
