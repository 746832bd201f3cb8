#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

/** Opens links in the application that handles them ("tel:" the dialer, "mailto:" the mail app). */
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};

/**
 * The desktop's: the system's handler of the scheme, except under a platform that shows nothing
 * (offscreen, minimal), where the link is only recorded.
 */
class DesktopUrlOpener : public QObject, public UrlOpener
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool open(const QUrl &url) override;
    QList<QUrl> opened() const { return m_opened; }

private:
    QList<QUrl> m_opened;
};

/** The device's share sheet: hands a text to whatever app the user picks. */
class IShareSheet
{
public:
    virtual ~IShareSheet() = default;
    virtual void share(const QString &text) = 0;
};

} // namespace platform
