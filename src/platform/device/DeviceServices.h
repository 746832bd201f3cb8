#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

namespace platform {

/**
 * The device facts and services the app asks the platform for: the system text, the screen's
 * density, the stage (full-screen size and orientation), the orientation lock, the status bar and
 * network reachability. Where the desktop has no such service the requests are recorded, so tests
 * and the desktop build can read them back. Each fact can be overridden for tests.
 */
class DeviceServices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString aspectRatio READ aspectRatio NOTIFY orientationLockChanged)
    Q_PROPERTY(QString requestedOrientation READ requestedOrientation NOTIFY orientationLockChanged)
public:
    // Stage orientation names.
    static constexpr auto OrientationDefault = "default";
    static constexpr auto OrientationRotatedLeft = "rotatedLeft";
    static constexpr auto OrientationRotatedRight = "rotatedRight";
    static constexpr auto OrientationUpsideDown = "upsideDown";
    static constexpr auto OrientationUnknown = "unknown";
    // Aspect ratios of the orientation lock.
    static constexpr auto AspectPortrait = "portrait";
    static constexpr auto AspectLandscape = "landscape";

    explicit DeviceServices(QObject *parent = nullptr);

    /** The app's: the one its context installed, else a built-in one (code without a context). */
    static DeviceServices &instance();
    /** Makes `services` the app's while it lives; null goes back to the built-in one. */
    static void setInstance(DeviceServices *services);

    /** The operating-system description (on iOS with the device model, such as "iPhone10,3"). */
    QString systemText() const;
    /** The screen's density in dots per (device) pixel inch. */
    int screenDpi() const;
    /** The stage's full-screen size in device pixels. */
    QSize fullScreenSize() const;
    /** The stage's current orientation relative to the device's natural one ("default", "rotatedLeft", ...). */
    QString orientationName() const;
    /** Height of the system status bar in pixels; 0 where there is none. */
    double statusBarHeight() const;
    /** Whether the network-state service reports the network as reachable; asked anew each time. */
    bool networkReachable() const;

    /** Locks the layout; recorded on the desktop. */
    void setAspectRatio(const QString &aspectRatio);
    void setOrientation(const QString &orientation);
    QString aspectRatio() const { return m_aspectRatio; }
    QString requestedOrientation() const { return m_requestedOrientation; }

    // Overrides, for tests and for running the desktop build as a given device.
    void setSystemText(const QString &text) { m_systemText = text; }
    void setScreenDpi(int dpi) { m_dpi = dpi; }
    void setFullScreenSize(const QSize &size) { m_size = size; }
    void setOrientationName(const QString &name) { m_orientation = name; }
    void setStatusBarHeight(double height) { m_statusBar = height; }
    void setReachabilityOverride(std::optional<bool> reachable) { m_reachable = reachable; }
    /** Drops every override and the recorded lock. */
    void resetOverrides();

signals:
    void orientationLockChanged();

private:
    std::optional<QString> m_systemText;
    std::optional<int> m_dpi;
    std::optional<QSize> m_size;
    std::optional<QString> m_orientation;
    std::optional<double> m_statusBar;
    std::optional<bool> m_reachable;
    QString m_aspectRatio;
    QString m_requestedOrientation;
};

} // namespace platform
