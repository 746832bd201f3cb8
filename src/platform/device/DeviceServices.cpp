/*
 * Answers questions about the device from an override when one is set, otherwise from Qt at the
 * time of the call, with a fixed fallback where Qt has no answer. The status bar has no Qt source
 * here, so it is its override or 0. The orientation lock is merely stored and announced.
 * instance() and setInstance() share one guarded pointer that decides which object answers for the
 * app.
 */
#include "DeviceServices.h"

#include <QGuiApplication>
#include <QNetworkInformation>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>

#include <cmath>

#ifdef Q_OS_IOS
#include <sys/utsname.h>
#endif

namespace platform {

namespace {

// Screens exist only under a QGuiApplication. With a plain QCoreApplication, or no application at
// all, the cast gives null and the callers use their fallbacks.
QScreen *primaryScreen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

QNetworkInformation *networkInformation()
{
    // Loaded once; without a backend the network counts as reachable.
    static bool tried = false;
    // The flag is set before loading, so a missing backend costs one attempt and not one for each
    // query.
    if (!tried) {
        tried = true;
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    return QNetworkInformation::instance();
}

} // namespace

DeviceServices::DeviceServices(QObject *parent) : QObject(parent)
{ }

namespace {

// The QPointer turns null when the installed object is deleted, so instance() then falls back to
// the built-in one and never returns a dangling reference.
QPointer<DeviceServices> &installed()
{
    static QPointer<DeviceServices> services;
    return services;
}

} // namespace

DeviceServices &DeviceServices::instance()
{
    if (DeviceServices *services = installed())
        return *services;
    static auto *builtIn = new DeviceServices; // lives for the whole run
    return *builtIn;
}

void DeviceServices::setInstance(DeviceServices *services)
{
    installed() = services;
}

QString DeviceServices::systemText() const
{
    if (m_systemText)
        return *m_systemText;
    QString text = QSysInfo::prettyProductName();
#ifdef Q_OS_IOS
    utsname info {};
    // When uname() fails the product name stands alone, without a trailing space.
    if (uname(&info) == 0)
        text += QLatin1Char(' ') + QString::fromLatin1(info.machine);
#endif
    return text;
}

int DeviceServices::screenDpi() const
{
    if (m_dpi)
        return *m_dpi;
    // Qt counts in device-independent pixels, so the ratio converts to device pixels: 110 dots per
    // inch at a ratio of 2 gives 220.
    if (QScreen *s = primaryScreen())
        return int(std::lround(s->physicalDotsPerInch() * s->devicePixelRatio()));
    return 160;
}

QSize DeviceServices::fullScreenSize() const
{
    if (m_size)
        return *m_size;
    // The same conversion as for the density: 390 x 844 at a ratio of 3 gives 1170 x 2532. Without
    // a screen the result is an invalid QSize (-1 x -1), not 0 x 0.
    if (QScreen *s = primaryScreen())
        return s->size() * s->devicePixelRatio();
    return {};
}

QString DeviceServices::orientationName() const
{
    if (m_orientation)
        return *m_orientation;
    QScreen *s = primaryScreen();
    if (!s)
        return QString::fromLatin1(OrientationUnknown);
    // The angle is measured from the native orientation, so a device built for landscape reports
    // "default" when held in landscape.
    switch (s->angleBetween(s->nativeOrientation(), s->orientation())) {
    case 0:
        return QString::fromLatin1(OrientationDefault);
    case 90:
        return QString::fromLatin1(OrientationRotatedRight);
    case 180:
        return QString::fromLatin1(OrientationUpsideDown);
    case 270:
        return QString::fromLatin1(OrientationRotatedLeft);
    default:
        return QString::fromLatin1(OrientationUnknown);
    }
}

double DeviceServices::statusBarHeight() const
{
    return m_statusBar.value_or(0.0);
}

bool DeviceServices::networkReachable() const
{
    if (m_reachable)
        return *m_reachable;
    QNetworkInformation *info = networkInformation();
    if (!info)
        return true;
    // Only a definite Disconnected counts as offline; Unknown, Local and Site all pass as
    // reachable.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void DeviceServices::setAspectRatio(const QString &aspectRatio)
{
    if (m_aspectRatio == aspectRatio)
        return;
    m_aspectRatio = aspectRatio;
    emit orientationLockChanged();
}

void DeviceServices::setOrientation(const QString &orientation)
{
    if (m_requestedOrientation == orientation)
        return;
    m_requestedOrientation = orientation;
    emit orientationLockChanged();
}

void DeviceServices::resetOverrides()
{
    m_systemText.reset();
    m_dpi.reset();
    m_size.reset();
    m_orientation.reset();
    m_statusBar.reset();
    m_reachable.reset();
    // Read before the two clears, which would hide that a lock was set. The signal waits until
    // both are empty, so listeners get one change and see the final state.
    const bool hadLock = !m_aspectRatio.isEmpty() || !m_requestedOrientation.isEmpty();
    m_aspectRatio.clear();
    m_requestedOrientation.clear();
    if (hadLock)
        emit orientationLockChanged();
}

} // namespace platform
