/*
 * Property setters that store and announce a value only when it differs, closing on an outside
 * press, and the arithmetic that centres the callout above its owner.
 */
#include "AlertCallout.h"

namespace ledgerwick {

void AlertCallout::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void AlertCallout::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

void AlertCallout::setButtons(const QStringList &buttons)
{
    if (buttons == m_buttons)
        return;
    m_buttons = buttons;
    emit buttonsChanged();
}

void AlertCallout::pressOutside()
{
    PopUpContainer::pressOutside();
    close();
}

QPointF AlertCallout::placement(const QRectF &ownerRect, const QSizeF &size)
{
    // An owner 50 wide at (100, 200) and a callout of 80 by 40 give (125 - 40, 200 - 40) = (85,
    // 160).
    return {ownerRect.center().x() - size.width() / 2, ownerRect.top() - size.height()};
}

} // namespace ledgerwick
