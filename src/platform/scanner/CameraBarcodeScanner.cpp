/*
 * Passes camera frames to the media module's barcode reader on one worker thread and hands the
 * texts to the base class. onFrame lets one frame at a time into the pool; the result comes back
 * as a queued call on this object's thread, where it is checked against m_scan and m_running
 * before found is called. startCapture and stopCapture both raise m_scan, which marks results
 * still on their way as stale.
 */
#include "CameraBarcodeScanner.h"

namespace platform {

CameraBarcodeScanner::CameraBarcodeScanner(QObject *parent) : BarcodeScanner(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1); // one decoding thread for the run
}

CameraBarcodeScanner::~CameraBarcodeScanner()
{
    // The worker posts its result to this object, so it has to finish while the object still
    // exists; a result still queued after that is discarded by Qt together with its receiver.
    m_scan++;
    m_pool.waitForDone();
    release();
}

bool CameraBarcodeScanner::isSupported() const
{
    MediaBackend *backend = mediaBackend();
    return backend && backend->hasCamera();
}

BarcodeScanner::Authorization CameraBarcodeScanner::authorizationStatus() const
{
    return isSupported() ? Authorization::Authorised : Authorization::Unknown;
}

void CameraBarcodeScanner::requestAccess()
{
    emit authorizationChanged();
}

void CameraBarcodeScanner::setVideoSink(QObject *sink)
{
    // Remembered even while no scan runs, because startCapture connects it once the camera is
    // open.
    m_screenSink = sink;
    if (m_running)
        connectSink();
}

void CameraBarcodeScanner::connectSink()
{
    if (m_feed)
        m_feed->setSink(m_screenSink.data());
}

bool CameraBarcodeScanner::startCapture(const Options &options)
{
    release();
    ++m_scan;
    m_symbologies = options.symbologies;
    MediaBackend *backend = mediaBackend();
    if (!backend)
        return false;
    m_feed = backend->cameraFeed([this](std::function<QImage()> image) { onFrame(std::move(image)); });
    if (!openCamera(options)) {
        release();
        return false;
    }
    m_running = true;
    connectSink();
    return true;
}

bool CameraBarcodeScanner::openCamera(const Options &options)
{
    const CameraFeed::Torch torch = options.torch == Torch::Auto ? CameraFeed::Torch::Auto
        : options.torch == Torch::On                             ? CameraFeed::Torch::On
                                                                 : CameraFeed::Torch::Off;
    return m_feed && m_feed->open(options.rearCamera, torch);
}

void CameraBarcodeScanner::stopCapture()
{
    m_running = false;
    ++m_scan;
    if (m_feed)
        m_feed->stop();
}

void CameraBarcodeScanner::release()
{
    m_running = false;
    m_feed.reset();
}

void CameraBarcodeScanner::onFrame(std::function<QImage()> image)
{
    if (!m_running || m_decoding)
        return;
    m_decoding = true;
    const quint64 scan = m_scan;
    const QStringList symbologies = m_symbologies;
    // The module is looked up here, so that it is never loaded on the decoding thread.
    m_pool.start([this, backend = mediaBackend(), image = std::move(image), scan, symbologies] {
        // The frame becomes an image only here, on the pool thread, so the caller of onFrame does
        // not wait for it.
        const QString text = decode(backend, image(), symbologies);
        QMetaObject::invokeMethod(
            this,
            [this, scan, text] {
                // Cleared before the scan is compared: a stale result must free the slot too, or
                // onFrame would skip every later frame.
                m_decoding = false;
                // A frame taken in scan 3 and decoded after a stop and a new start meets scan 5
                // and is dropped. A null text means no code.
                if (scan == m_scan && m_running && !text.isNull())
                    found(text);
            },
            Qt::QueuedConnection);
    });
}

QString CameraBarcodeScanner::decode(const QImage &image, const QStringList &symbologies)
{
    return decode(image.isNull() ? nullptr : mediaBackend(), image, symbologies);
}

QString CameraBarcodeScanner::decode(const MediaBackend *backend, const QImage &image, const QStringList &symbologies)
{
    if (!backend || image.isNull())
        return {};
    const QImage grey
        = image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
    return backend->readBarcode(grey, symbologies.contains(QStringLiteral("QR")));
}

} // namespace platform
