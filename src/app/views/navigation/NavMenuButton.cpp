/*
 * Reads the glyph on a press to pick between flipping the menu flag and a short pressed look that
 * a frame-ticker callback ends.
 */
#include "NavMenuButton.h"

#include "app/utils/MaterialIcon.h"
#include "platform/ticker/FrameTicker.h"

namespace ledgerwick {

QString NavMenuButton::menuIcon()
{
    return materialicon::MENU + QLatin1Char(' ');
}

NavMenuButton::NavMenuButton(QQuickItem *parent) : QQuickItem(parent), m_icon(menuIcon())
{ }

NavMenuButton::~NavMenuButton()
{
    platform::FrameTicker::instance().cancel(m_downTimer);
}

void NavMenuButton::setIcon(const QString &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    emit iconChanged();
}

void NavMenuButton::setMenu(bool menu)
{
    if (m_menu == menu)
        return;
    m_menu = menu;
    emit menuChanged();
}

void NavMenuButton::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    emit downChanged();
}

void NavMenuButton::press()
{
    // The glyph counts with or without the trailing blank that menuIcon() adds.
    if (m_icon == menuIcon() || m_icon == materialicon::MENU) {
        setMenu(!m_menu);
        return;
    }
    setDown(true);
    emit back();
    auto &ticker = platform::FrameTicker::instance();
    // A second press restarts the wait: presses at 0 and 0.06 s release at 0.16 s, not 0.1 s.
    ticker.cancel(m_downTimer);
    m_downTimer = ticker.callAfterSeconds(
        DELAY, [this] { setDown(false); }, this);
}

} // namespace ledgerwick
