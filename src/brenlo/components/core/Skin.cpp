/*
 * Tracks which component a skin draws and signals only when that changes.
 */
#include "Skin.h"

namespace brenlo {

Skin::Skin(QQuickItem *parent) : QQuickItem(parent)
{ }

void Skin::setHostComponent(QQuickItem *host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit hostComponentChanged();
}

} // namespace brenlo
