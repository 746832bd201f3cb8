#include "PictureDevice.h"

#include <QCamera>
#include <QDir>
#include <QFileDialog>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

struct DesktopPictureDevice::Capture
{
    QCamera camera;
    QImageCapture still;
    QMediaCaptureSession session;
    PictureDevice::MediaHandler done;
    PictureDevice::CancelHandler cancelled;
};

DesktopPictureDevice::DesktopPictureDevice(QObject *parent) : PictureDevice(parent)
{ }

DesktopPictureDevice::~DesktopPictureDevice()
{
    stopListening();
}

bool DesktopPictureDevice::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopPictureDevice::launchCamera(MediaHandler done, CancelHandler cancelled)
{
    stopListening();
    auto *c = new Capture;
    m_capture = c;
    c->done = std::move(done);
    c->cancelled = std::move(cancelled);
    c->session.setCamera(&c->camera);
    c->session.setImageCapture(&c->still);
    const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("lw-capture.jpg"));
    QObject::connect(&c->still, &QImageCapture::readyForCaptureChanged, this, [c, file](bool ready) {
        if (ready)
            c->still.captureToFile(file);
    });
    QObject::connect(&c->still, &QImageCapture::imageSaved, this, [this, c](int, const QString &path) {
        auto done = std::move(c->done);
        stopListening();
        if (done)
            done(QUrl::fromLocalFile(path));
    });
    auto fail = [this, c] {
        auto cancelled = std::move(c->cancelled);
        stopListening();
        if (cancelled)
            cancelled();
    };
    QObject::connect(&c->still, &QImageCapture::errorOccurred, this, fail);
    QObject::connect(&c->camera, &QCamera::errorOccurred, this, fail);
    c->camera.start();
}

void DesktopPictureDevice::openGallery(MediaHandler, CancelHandler cancelled)
{
    if (cancelled)
        cancelled();
}

void DesktopPictureDevice::browseFiles(const QString &filterName, const QStringList &patterns,
    std::function<void(const QString &path)> done, CancelHandler cancelled)
{
    stopListening();
    auto *dialog = new QFileDialog(nullptr, filterName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(filterName + QStringLiteral(" (") + patterns.join(u' ') + u')');
    dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog = dialog;
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [this, done](const QString &path) {
        m_dialog = nullptr;
        if (done)
            done(path);
    });
    QObject::connect(dialog, &QFileDialog::rejected, this, [this, cancelled] {
        m_dialog = nullptr;
        if (cancelled)
            cancelled();
    });
    dialog->open();
}

void DesktopPictureDevice::stopListening()
{
    if (m_capture) {
        Capture *c = m_capture;
        m_capture = nullptr;
        QObject::disconnect(&c->still, nullptr, this, nullptr);
        QObject::disconnect(&c->camera, nullptr, this, nullptr);
        c->camera.stop();
        // Possibly inside one of its own signals: it goes on the next turn of the loop.
        QTimer::singleShot(0, [c] { delete c; });
    }
    if (m_dialog) {
        QObject *d = m_dialog;
        m_dialog = nullptr;
        QObject::disconnect(d, nullptr, this, nullptr);
        d->deleteLater();
    }
}

} // namespace platform
