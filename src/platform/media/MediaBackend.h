#pragma once

// Qt Multimedia and the barcode reader behind plain interfaces. The camera, player and barcode code
// lives in a module of its own (src/modules/media), loaded at the first call of mediaBackend(), so the
// app starts without mapping the multimedia, sound and barcode libraries. Header only: the module shares no code with
// platform.

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

/** One QMediaPlayer. Its events come on the thread that made it; none after it is deleted. */
class PlayerBackend
{
public:
    enum class Status { Loaded, Ended, Invalid };
    struct Events
    {
        std::function<void(Status)> status;
        std::function<void(const QString &message)> error;
        std::function<void(bool playing)> playing;
    };

    virtual ~PlayerBackend() = default;
    /** A QVideoSink, or null. */
    virtual void setVideoSink(QObject *sink) = 0;
    virtual void setSource(const QUrl &source) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual QString errorString() const = 0;
};

/** One scan's camera and the video sink its frames come through. */
class CameraFeed
{
public:
    enum class Torch { Off, On, Auto };
    /** Each valid frame, on the thread that made the feed; `image` converts it and may run anywhere. */
    using FrameHandler = std::function<void(std::function<QImage()> image)>;

    virtual ~CameraFeed() = default;
    /** The back camera (else the default one) on, the torch as asked where it has one; false without a camera. */
    virtual bool open(bool rearCamera, Torch torch) = 0;
    /** Frames come from `sink` (a QVideoSink) or, when null, from a sink of the feed's own. */
    virtual void setSink(QObject *sink) = 0;
    virtual void stop() = 0;
};

/** One still from the default camera, saved to a file. */
class StillCapture
{
public:
    virtual ~StillCapture() = default;
    /** Stops the camera; no handler is called after it. */
    virtual void stop() = 0;
};

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;
    virtual bool hasCamera() const = 0;
    virtual std::unique_ptr<PlayerBackend> player(PlayerBackend::Events events) = 0;
    virtual std::unique_ptr<CameraFeed> cameraFeed(CameraFeed::FrameHandler onFrame) = 0;
    /** Starts the camera and takes one still into `file` once it is ready; exactly one handler is called. */
    virtual std::unique_ptr<StillCapture> captureStill(
        const QString &file, std::function<void(const QString &path)> saved, std::function<void()> failed)
        = 0;
    /**
     * The text of the first barcode in a Grayscale8 image, or null; QR codes only when `qrOnly`.
     * Pure: any thread may call it.
     */
    virtual QString readBarcode(const QImage &grey, bool qrOnly) const = 0;
};

/**
 * The media module, loaded at the first call; null (with one warning) when it cannot be loaded.
 * It is looked for in "plugins" beside the program's folder (build/plugins for build/src, build/tests
 * and build/bench), then in the folder the build put it.
 */
MediaBackend *mediaBackend();

} // namespace platform

#define LW_MEDIA_BACKEND_IID "ledgerwick.platform.MediaBackend/2"
Q_DECLARE_INTERFACE(platform::MediaBackend, LW_MEDIA_BACKEND_IID)
