/*
 * Flips the selection on release through one setter, which refreshes the skin state and notifies
 * only on a real change.
 */
#include "ToggleButtonBase.h"

namespace brenlo {

ToggleButtonBase::ToggleButtonBase(QQuickItem *parent) : Button(parent)
{ }

void ToggleButtonBase::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    invalidateSkinState();
    emit selectedChanged();
}

QString ToggleButtonBase::getCurrentSkinState() const
{
    const QString base = Button::getCurrentSkinState();
    return m_selected ? base + QLatin1String("AndSelected") : base;
}

void ToggleButtonBase::buttonReleased()
{
    setSelected(!m_selected);
    // Code that sets the property raises selectedChanged() but not change().
    emit change();
}

} // namespace brenlo
