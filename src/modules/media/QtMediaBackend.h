/*
 * Declares the plugin class through which the app reaches Qt Multimedia and ZXing by an abstract
 * interface, so that callers need neither library's headers.
 */
#pragma once

#include "platform/media/MediaBackend.h"

#include <QObject>

namespace lwmedia {

/** The media module's entry: Qt Multimedia's players, cameras and stills, and the barcode reader. */
class QtMediaBackend : public QObject, public platform::MediaBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "ledgerwick.platform.MediaBackend/2")
    Q_INTERFACES(platform::MediaBackend)
public:
    bool hasCamera() const override;
    std::unique_ptr<platform::PlayerBackend> player(platform::PlayerBackend::Events events) override;
    std::unique_ptr<platform::CameraFeed> cameraFeed(platform::CameraFeed::FrameHandler onFrame) override;
    std::unique_ptr<platform::StillCapture> captureStill(
        const QString &file, std::function<void(const QString &path)> saved, std::function<void()> failed) override;
    // Takes 8-bit greyscale images only. An empty string stands for an unsuitable image as well as
    // for no readable code.
    QString readBarcode(const QImage &grey, bool qrOnly) const override;
};

} // namespace lwmedia
