/*
 * Records each valid link, then hands it to the system's handler unless the platform shows
 * nothing; an invalid one is neither recorded nor opened.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace platform {

bool DesktopUrlOpener::open(const QUrl &url)
{
    if (!url.isValid())
        return false;
    m_opened.append(url);
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return true;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
