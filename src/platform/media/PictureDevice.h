#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

/**
 * The device's picture sources: the camera app, the photo gallery, a file browser, and their
 * permissions. Each launch ends with exactly one of its two callbacks, unless stopListening() came
 * first. The desktop serves the camera with Qt Multimedia (one still, no preview) and has no gallery.
 */
class PictureDevice : public QObject
{
    Q_OBJECT
public:
    enum class Permission { Camera, Gallery };
    using MediaHandler = std::function<void(const QUrl &media)>;
    using CancelHandler = std::function<void()>;

    using QObject::QObject;

    virtual bool hasCamera() const = 0;
    virtual bool hasGallery() const = 0;
    virtual bool permissionGranted(Permission permission) const = 0;
    /** Shows the platform's prompt; the answer only counts for later calls. */
    virtual void requestPermission(Permission permission) = 0;

    /** Takes a still with the camera app; `done` gets the media item's URL. */
    virtual void launchCamera(MediaHandler done, CancelHandler cancelled) = 0;
    /** Picks one picture from the gallery. */
    virtual void openGallery(MediaHandler done, CancelHandler cancelled) = 0;
    /** A file browser with one named filter; `done` gets the chosen path, whatever it is. */
    virtual void browseFiles(const QString &filterName, const QStringList &patterns,
        std::function<void(const QString &path)> done, CancelHandler cancelled)
        = 0;
    /** Forgets every callback of the launches still open. */
    virtual void stopListening() = 0;
};

/** The desktop's: Qt Multimedia's default camera, and the file dialog in place of a gallery. */
class DesktopPictureDevice : public PictureDevice
{
    Q_OBJECT
public:
    explicit DesktopPictureDevice(QObject *parent = nullptr);
    ~DesktopPictureDevice() override;

    bool hasCamera() const override;
    bool hasGallery() const override { return false; }
    // Qt 6.4 has no permission API: a camera that is there counts as allowed.
    bool permissionGranted(Permission) const override { return true; }
    void requestPermission(Permission) override { }
    void launchCamera(MediaHandler done, CancelHandler cancelled) override;
    void openGallery(MediaHandler, CancelHandler cancelled) override;
    void browseFiles(const QString &filterName, const QStringList &patterns,
        std::function<void(const QString &path)> done, CancelHandler cancelled) override;
    void stopListening() override;

private:
    struct Capture;
    Capture *m_capture = nullptr;
    QObject *m_dialog = nullptr;
};

} // namespace platform
