#pragma once

#include "platform/device/DeviceServices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ledgerwick {

/** Device queries: form factor, system, orientation lock and the status-bar height. */
class DeviceUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** Set by the shell at start-up; a swipe on the bottom bar must start above it to scan. */
    Q_PROPERTY(double statusBarHeight READ statusBarHeight WRITE setStatusBarHeight NOTIFY statusBarHeightChanged)
public:
    static constexpr auto PHONE = "phone";
    static constexpr auto TABLET = "tablet";
    static constexpr auto ANDROID = "android";
    static constexpr auto IOS = "ios";
    /** No default constructor: QML takes the context's one through create(). */
    explicit DeviceUtil(QObject *parent) : QObject(parent) { }
    static DeviceUtil *create(QQmlEngine *, QJSEngine *);

    double statusBarHeight() const { return m_statusBarHeight; }
    void setStatusBarHeight(double height);

    static QString formFactor(const platform::DeviceServices &stage = platform::DeviceServices::instance());
    static QString getOS(const platform::DeviceServices &device = platform::DeviceServices::instance());
    static bool isOrientationPortraitDefault(
        const platform::DeviceServices &stage = platform::DeviceServices::instance());
    /** Locks the layout to the form factor's aspect ratio, keeping its natural orientation in mind. */
    static void setAppOrientation(
        const QString &formFactor, platform::DeviceServices &stage = platform::DeviceServices::instance());
    static bool isiPhoneX(const platform::DeviceServices &device = platform::DeviceServices::instance());
    /** iPhone or iPod; an iPad answers false. */
    static bool isiOS(const platform::DeviceServices &device = platform::DeviceServices::instance());
    /**
     * Factor between layout units and device pixels: the design density (320) over the screen's
     * density class, the same class the component kit sizes by.
     */
    static double getAppScaleRatio();

signals:
    void statusBarHeightChanged();

private:
    double m_statusBarHeight = 0;
};

} // namespace ledgerwick
