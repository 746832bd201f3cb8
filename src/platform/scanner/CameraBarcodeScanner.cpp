#include "CameraBarcodeScanner.h"

#include <ZXing/ReadBarcode.h>

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

namespace {

QCameraDevice chosenCamera(bool rear)
{
    const QList<QCameraDevice> all = QMediaDevices::videoInputs();
    if (rear)
        for (const QCameraDevice &d : all)
            if (d.position() == QCameraDevice::BackFace)
                return d;
    return QMediaDevices::defaultVideoInput();
}

} // namespace

CameraBarcodeScanner::CameraBarcodeScanner(QObject *parent) : BarcodeScanner(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1); // one decoding thread for the run
}

CameraBarcodeScanner::~CameraBarcodeScanner()
{
    m_scan++;
    m_pool.waitForDone();
    release();
}

bool CameraBarcodeScanner::isSupported() const
{
    return !QMediaDevices::videoInputs().isEmpty();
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
    m_screenSink = qobject_cast<QVideoSink *>(sink);
    if (m_running)
        connectSink();
}

void CameraBarcodeScanner::connectSink()
{
    QVideoSink *sink = m_screenSink ? m_screenSink.data() : m_ownSink;
    if (sink == m_connectedSink)
        return;
    if (m_connectedSink)
        disconnect(m_connectedSink, nullptr, this, nullptr);
    m_connectedSink = sink;
    if (m_session)
        m_session->setVideoSink(sink);
    if (sink)
        connect(sink, &QVideoSink::videoFrameChanged, this, &CameraBarcodeScanner::onFrame);
}

bool CameraBarcodeScanner::startCapture(const Options &options)
{
    release();
    ++m_scan;
    m_symbologies = options.symbologies;
    m_ownSink = new QVideoSink(this);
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
    const QCameraDevice device = chosenCamera(options.rearCamera);
    if (device.isNull())
        return false;
    m_camera = new QCamera(device, this);
    m_session = new QMediaCaptureSession(this);
    m_session->setCamera(m_camera);
    const QCamera::TorchMode torch = options.torch == Torch::Auto ? QCamera::TorchAuto
        : options.torch == Torch::On                              ? QCamera::TorchOn
                                                                  : QCamera::TorchOff;
    if (m_camera->isTorchModeSupported(torch))
        m_camera->setTorchMode(torch);
    m_camera->start();
    return true;
}

void CameraBarcodeScanner::stopCapture()
{
    m_running = false;
    ++m_scan;
    if (m_camera)
        m_camera->stop();
}

void CameraBarcodeScanner::release()
{
    m_running = false;
    if (m_connectedSink)
        disconnect(m_connectedSink, nullptr, this, nullptr);
    m_connectedSink = nullptr;
    if (m_session) {
        m_session->setVideoSink(nullptr);
        m_session->setCamera(nullptr);
    }
    delete m_camera;
    m_camera = nullptr;
    delete m_session;
    m_session = nullptr;
    delete m_ownSink;
    m_ownSink = nullptr;
}

void CameraBarcodeScanner::onFrame(const QVideoFrame &frame)
{
    if (!m_running || m_decoding || !frame.isValid())
        return;
    m_decoding = true;
    const quint64 scan = m_scan;
    const QStringList symbologies = m_symbologies;
    m_pool.start([this, frame, scan, symbologies] {
        QVideoFrame copy = frame;
        const QString text = decode(copy.toImage(), symbologies);
        QMetaObject::invokeMethod(
            this,
            [this, scan, text] {
                m_decoding = false;
                if (scan == m_scan && m_running && !text.isNull())
                    found(text);
            },
            Qt::QueuedConnection);
    });
}

QString CameraBarcodeScanner::decode(const QImage &image, const QStringList &symbologies)
{
    if (image.isNull())
        return {};
    const QImage grey
        = image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    if (symbologies.contains(QStringLiteral("QR")))
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setMaxNumberOfSymbols(1);
    const ZXing::Result r = ZXing::ReadBarcode(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
                                                   ZXing::ImageFormat::Lum, int(grey.bytesPerLine())),
        hints);
    if (!r.isValid())
        return {};
    return QString::fromStdString(r.text());
}

} // namespace platform
