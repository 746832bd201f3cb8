#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
