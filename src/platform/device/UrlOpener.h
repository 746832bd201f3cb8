#pragma once

#include <QObject>

class QUrl;

namespace platform {

/** Opens links in the application that handles them ("tel:" the dialer, "mailto:" the mail app). */
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};

/** The desktop's: the system's handler of the scheme. */
class DesktopUrlOpener : public QObject, public UrlOpener
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool open(const QUrl &url) override;
};

} // namespace platform
