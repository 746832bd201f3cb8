#pragma once

#include "BarcodeScanner.h"
#include "platform/media/MediaBackend.h"

#include <QImage>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace platform {

/**
 * The scanner on Qt Multimedia (the media module's camera feed): the back camera (else the default
 * one) into a capture session, frames from the scan screen's video sink (or one of its own), each
 * turned into 8-bit grey and decoded on the thread pool, one frame at a time; frames that come
 * while one is decoded are skipped. Qt 6.4 has no permission API: a camera counts as authorised,
 * none (or no media module) as no scanner.
 */
class CameraBarcodeScanner : public BarcodeScanner
{
    Q_OBJECT
public:
    explicit CameraBarcodeScanner(QObject *parent = nullptr);
    ~CameraBarcodeScanner() override;

    bool isSupported() const override;
    Authorization authorizationStatus() const override;
    void requestAccess() override;
    void release() override;
    void setVideoSink(QObject *sink) override;

    /**
     * The text of the first code found in `image`, or null; `symbologies` as in the options. The
     * reader is the media module's (loaded here when it is not yet); none without the module.
     */
    static QString decode(const QImage &image, const QStringList &symbologies = {});

protected:
    bool startCapture(const Options &options) override;
    void stopCapture() override;
    /** Turns the chosen camera on into the capture session; false without a camera. */
    virtual bool openCamera(const Options &options);

private:
    static QString decode(const MediaBackend *backend, const QImage &image, const QStringList &symbologies);
    void connectSink();
    void onFrame(std::function<QImage()> image);

    std::unique_ptr<CameraFeed> m_feed;
    QPointer<QObject> m_screenSink;
    bool m_running = false;
    bool m_decoding = false;
    quint64 m_scan = 0; // a result of an earlier scan is dropped
    QStringList m_symbologies;
    QThreadPool m_pool;
};

} // namespace platform
