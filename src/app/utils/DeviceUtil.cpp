/*
 * Answers questions about the device mostly by searching its system text for names, and falls back
 * on the measured screen where the text doesn't settle the form factor. The orientation lock
 * combines the wanted form factor with the way the device stands at rest. Its one piece of
 * instance state is the status-bar height, which notifies QML on change.
 */
#include "DeviceUtil.h"

#include "DeviceCapabilities.h"
#include "brenlo/components/core/Density.h"
#include "platform/context/Context.h"

#include <QJSEngine>

namespace ledgerwick {

DeviceUtil *DeviceUtil::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<DeviceUtil>(engine);
}

void DeviceUtil::setStatusBarHeight(double height)
{
    // An unchanged height emits nothing, so bindings are not evaluated again for no reason.
    if (m_statusBarHeight == height)
        return;
    m_statusBarHeight = height;
    emit statusBarHeightChanged();
}

QString DeviceUtil::formFactor(const platform::DeviceServices &stage)
{
    const QString system = stage.systemText().toLower();
    // Names go first, so an iPad is a tablet and an iPhone a phone whatever their size; only other
    // systems are measured.
    if (system.contains(QLatin1String("ipad")))
        return QString::fromLatin1(TABLET);
    if (system.contains(QLatin1String("iphone")) || system.contains(QLatin1String("ipod")))
        return QString::fromLatin1(PHONE);
    return QString::fromLatin1(DeviceCapabilities::isTablet(stage) ? TABLET : PHONE);
}

// Any system text without "and" is reported as iOS, an iPad's included, although isiOS() answers
// false for that.
QString DeviceUtil::getOS(const platform::DeviceServices &device)
{
    return QString::fromLatin1(device.systemText().toLower().contains(QLatin1String("and")) ? ANDROID : IOS);
}

bool DeviceUtil::isOrientationPortraitDefault(const platform::DeviceServices &stage)
{
    const QSize size = stage.fullScreenSize();
    // Turned sideways, a landscape stage means a device that is portrait at rest.
    if (stage.orientationName().contains(QLatin1String("rotated"), Qt::CaseInsensitive))
        return size.width() > size.height();
    return size.width() <= size.height();
}

void DeviceUtil::setAppOrientation(const QString &formFactor, platform::DeviceServices &stage)
{
    using S = platform::DeviceServices;
    const bool phone = formFactor == QLatin1String(PHONE);
    const bool portraitDefault = isOrientationPortraitDefault(stage);
    stage.setAspectRatio(QString::fromLatin1(phone ? S::AspectPortrait : S::AspectLandscape));
    // Phones want portrait and tablets landscape, so the stage turns when the resting orientation
    // is the other one: a tablet at rest in portrait, or a phone at rest in landscape.
    const bool rotate = portraitDefault ? !phone : phone;
    stage.setOrientation(QString::fromLatin1(rotate ? S::OrientationRotatedRight : S::OrientationDefault));
}

bool DeviceUtil::isiPhoneX(const platform::DeviceServices &device)
{
    static const char *const models[]
        = {"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8"};
    // Kept in its original case, because the model names are compared case-sensitively.
    const QString system = device.systemText();
    for (const char *m : models)
        if (system.contains(QLatin1String(m)))
            return true;
    return false;
}

bool DeviceUtil::isiOS(const platform::DeviceServices &device)
{
    const QString system = device.systemText().toLower();
    return system.contains(QLatin1String("iphone")) || system.contains(QLatin1String("ipod"));
}

double DeviceUtil::getAppScaleRatio()
{
    const brenlo::Density *density = brenlo::Density::instance();
    return double(density->applicationDPI()) / density->runtimeDPI();
}

} // namespace ledgerwick
