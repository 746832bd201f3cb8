/*
 * Implements media playback, a live camera feed, still capture and barcode reading on Qt
 * Multimedia and ZXing. The factory methods build one of three wrapper classes and hand it to the
 * caller, who owns it through the returned unique_ptr. Each wrapper turns Qt signals into calls of
 * the callbacks it was given, and cuts those connections in its destructor before its player or
 * camera goes. A feed passes frames from its current sink to its handler, so it needs a setSink()
 * call before frames arrive. Barcode reading keeps no state and works on an image the caller
 * supplies.
 */
#include "QtMediaBackend.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

#include <ZXing/ReadBarcode.h>

namespace lwmedia {

namespace {

class Player : public platform::PlayerBackend
{
public:
    explicit Player(Events events)
    {
        // The player is the context of every connection, so nothing comes once it is gone.
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
            [e = events.status](QMediaPlayer::MediaStatus status) {
                // Only these three statuses are passed on; the others, such as loading or
                // buffering, reach the caller as no event.
                if (status == QMediaPlayer::LoadedMedia)
                    e(Status::Loaded);
                else if (status == QMediaPlayer::EndOfMedia)
                    e(Status::Ended);
                else if (status == QMediaPlayer::InvalidMedia)
                    e(Status::Invalid);
            });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
            [e = events.error](QMediaPlayer::Error, const QString &message) { e(message); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player,
            [e = events.playing](QMediaPlayer::PlaybackState state) { e(state == QMediaPlayer::PlayingState); });
    }
    // Cuts the callbacks before m_player is destroyed, so that signals raised while it shuts down
    // cannot reach the caller.
    ~Player() override { QObject::disconnect(&m_player, nullptr, &m_player, nullptr); }

    // An object that is no QVideoSink casts to null, which leaves the player without a video
    // output.
    void setVideoSink(QObject *sink) override { m_player.setVideoSink(qobject_cast<QVideoSink *>(sink)); }
    void setSource(const QUrl &source) override { m_player.setSource(source); }
    QUrl source() const override { return m_player.source(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    QString errorString() const override { return m_player.errorString(); }

private:
    QMediaPlayer m_player;
};

// Falls back to the default camera when a rear one is asked for but none reports that position.
// The result is a null device when the machine has no camera, so callers must test isNull().
QCameraDevice chosenCamera(bool rear)
{
    const QList<QCameraDevice> all = QMediaDevices::videoInputs();
    if (rear)
        for (const QCameraDevice &d : all)
            if (d.position() == QCameraDevice::BackFace)
                return d;
    return QMediaDevices::defaultVideoInput();
}

class Feed : public platform::CameraFeed
{
public:
    explicit Feed(FrameHandler onFrame) : m_onFrame(std::move(onFrame)) { }
    ~Feed() override
    {
        // The frame connection captures `this`, so it is cut first. The session then lets go of
        // its sink and camera, and is destroyed before the camera it pointed to.
        if (m_connectedSink)
            QObject::disconnect(m_connectedSink, nullptr, &m_ownSink, nullptr);
        if (m_session) {
            m_session->setVideoSink(nullptr);
            m_session->setCamera(nullptr);
        }
        m_session.reset();
        m_camera.reset();
    }

    // Gives false only when there is no camera. A true result means that the start was requested,
    // not that frames already flow.
    bool open(bool rearCamera, Torch torch) override
    {
        const QCameraDevice device = chosenCamera(rearCamera);
        if (device.isNull())
            return false;
        m_camera = std::make_unique<QCamera>(device);
        m_session = std::make_unique<QMediaCaptureSession>();
        m_session->setCamera(m_camera.get());
        const QCamera::TorchMode mode = torch == Torch::Auto ? QCamera::TorchAuto
            : torch == Torch::On                             ? QCamera::TorchOn
                                                             : QCamera::TorchOff;
        // A torch mode the camera does not support is skipped, and the feed opens without it.
        if (m_camera->isTorchModeSupported(mode))
            m_camera->setTorchMode(mode);
        m_camera->start();
        // A sink set before open() was only remembered, as there was no session yet; it is
        // attached here. After open(), setSink() attaches it directly.
        if (m_connectedSink)
            m_session->setVideoSink(m_connectedSink);
        return true;
    }

    void setSink(QObject *screenSink) override
    {
        auto *sink = qobject_cast<QVideoSink *>(screenSink);
        // Without a screen sink the feed's own one takes the frames, so the handler is served even
        // when nothing is shown.
        if (!sink)
            sink = &m_ownSink;
        if (sink == m_connectedSink)
            return;
        // Our own sink is the context of the frame connection, so it ends with the feed.
        if (m_connectedSink)
            QObject::disconnect(m_connectedSink, nullptr, &m_ownSink, nullptr);
        m_connectedSink = sink;
        if (m_session)
            m_session->setVideoSink(sink);
        QObject::connect(sink, &QVideoSink::videoFrameChanged, &m_ownSink, [this](const QVideoFrame &frame) {
            // The handler gets a function that makes the image, not the image itself, so a frame
            // is converted only if that function is called. It holds its own handle on the frame
            // and can run later.
            if (frame.isValid())
                m_onFrame([frame] {
                    QVideoFrame copy = frame;
                    return copy.toImage();
                });
        });
    }

    void stop() override
    {
        if (m_camera)
            m_camera->stop();
    }

private:
    FrameHandler m_onFrame;
    QVideoSink m_ownSink;
    // The screen's sink is not owned here and may go first; the guard then reads null and the feed
    // skips it.
    QPointer<QVideoSink> m_connectedSink;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_session;
};

class Still : public platform::StillCapture
{
public:
    // Starts the camera at once but captures only when the camera reports that it is ready. The
    // signals are connected before the start so that an early one is not missed.
    Still(const QString &file, std::function<void(const QString &)> saved, std::function<void()> failed)
    {
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_still);
        QObject::connect(&m_still, &QImageCapture::readyForCaptureChanged, &m_still, [this, file](bool ready) {
            if (ready)
                m_still.captureToFile(file);
        });
        QObject::connect(&m_still, &QImageCapture::imageSaved, &m_still,
            [saved = std::move(saved)](int, const QString &path) { saved(path); });
        QObject::connect(&m_still, &QImageCapture::errorOccurred, &m_still, [failed] { failed(); });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_camera, [failed] { failed(); });
        m_camera.start();
    }
    ~Still() override { stop(); }
    void stop() override
    {
        // Disconnecting comes before stopping, so neither callback runs because of the stop
        // itself. The destructor calls this again, which does no harm.
        QObject::disconnect(&m_still, nullptr, &m_still, nullptr);
        QObject::disconnect(&m_camera, nullptr, &m_camera, nullptr);
        m_camera.stop();
    }

private:
    QCamera m_camera;
    QImageCapture m_still;
    // Declared last and so destroyed first, while the camera and the capture it refers to still
    // exist.
    QMediaCaptureSession m_session;
};

} // namespace

bool QtMediaBackend::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<platform::PlayerBackend> QtMediaBackend::player(platform::PlayerBackend::Events events)
{
    return std::make_unique<Player>(std::move(events));
}

std::unique_ptr<platform::CameraFeed> QtMediaBackend::cameraFeed(platform::CameraFeed::FrameHandler onFrame)
{
    return std::make_unique<Feed>(std::move(onFrame));
}

std::unique_ptr<platform::StillCapture> QtMediaBackend::captureStill(
    const QString &file, std::function<void(const QString &path)> saved, std::function<void()> failed)
{
    // The capture is already under way when this returns. The caller must keep the object until a
    // callback has come, since destroying it stops the camera and silences both callbacks.
    return std::make_unique<Still>(file, std::move(saved), std::move(failed));
}

QString QtMediaBackend::readBarcode(const QImage &grey, bool qrOnly) const
{
    // The pixels are handed to ZXing as one luminance byte each, so any other format would be
    // misread.
    if (grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return {};
    ZXing::DecodeHints hints;
    if (qrOnly)
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setMaxNumberOfSymbols(1);
    // The row stride is passed separately because QImage pads rows to four bytes: a grey image 101
    // pixels wide has 104 bytes per row.
    const ZXing::Result r = ZXing::ReadBarcode(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
                                                   ZXing::ImageFormat::Lum, int(grey.bytesPerLine())),
        hints);
    if (!r.isValid())
        return {};
    return QString::fromStdString(r.text());
}

} // namespace lwmedia
