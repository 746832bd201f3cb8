/*
 * Takes a still through the media module or picks a file in a dialog, and hands the result to the
 * caller's callbacks. launchCamera() and browseFiles() both begin with stopListening(), so at most
 * one launch is open and a newer one silently drops the callbacks of the older. m_capture and
 * m_dialog hold what is in progress and are cleared before a callback runs, which lets that
 * callback start the next launch.
 */
#include "PictureDevice.h"
#include "MediaBackend.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

// One camera launch: the running still and the caller's two callbacks. Its address also serves as
// the identity by which the handlers tell whether they are still current.
struct DesktopPictureDevice::Capture
{
    std::unique_ptr<StillCapture> still;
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
    MediaBackend *backend = mediaBackend();
    return backend && backend->hasCamera();
}

void DesktopPictureDevice::launchCamera(MediaHandler done, CancelHandler cancelled)
{
    stopListening();
    MediaBackend *backend = mediaBackend();
    if (!backend) {
        if (cancelled)
            cancelled();
        return;
    }
    auto *c = new Capture;
    // Set before captureStill() is called, so a handler that ran during that call would already
    // find its capture current.
    m_capture = c;
    c->done = std::move(done);
    c->cancelled = std::move(cancelled);
    const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("lw-capture.jpg"));
    // The still's handlers run only while it is the capture in progress.
    QPointer<DesktopPictureDevice> self(this);
    auto saved = [self, c](const QString &path) {
        // The device may be gone or a later launch may have taken over. The order matters, since
        // m_capture can be read only while the device lives.
        if (!self || self->m_capture != c)
            return;
        // Moved out first because stopListening() gives up the capture. The callback comes last,
        // after the final use of the device, so it may delete the device or launch again.
        auto done = std::move(c->done);
        self->stopListening();
        if (done)
            done(QUrl::fromLocalFile(path));
    };
    auto fail = [self, c] {
        if (!self || self->m_capture != c)
            return;
        auto cancelled = std::move(c->cancelled);
        self->stopListening();
        if (cancelled)
            cancelled();
    };
    c->still = backend->captureStill(file, saved, fail);
}

void DesktopPictureDevice::openGallery(MediaHandler, CancelHandler cancelled)
{
    // The launch ends as cancelled before this call returns.
    if (cancelled)
        cancelled();
}

void DesktopPictureDevice::browseFiles(const QString &filterName, const QStringList &patterns,
    std::function<void(const QString &path)> done, CancelHandler cancelled)
{
    stopListening();
    auto *dialog = new QFileDialog(nullptr, filterName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt reads the patterns from the parentheses: "Images" with *.png and *.jpg becomes "Images
    // (*.png *.jpg)".
    dialog->setNameFilter(filterName + QStringLiteral(" (") + patterns.join(u' ') + u')');
    dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog = dialog;
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [this, done](const QString &path) {
        // The dialog deletes itself on closing, so the pointer must not outlast this signal.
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
        // Cleared before stop(), so a handler that fires meanwhile fails its identity check.
        m_capture = nullptr;
        if (c->still)
            c->still->stop();
        // Possibly inside one of its own handlers: it goes on the next turn of the loop.
        QTimer::singleShot(0, [c] { delete c; });
    }
    if (m_dialog) {
        QObject *d = m_dialog;
        m_dialog = nullptr;
        // Cut off before the deletion, so that neither of the dialog's callbacks can still run.
        QObject::disconnect(d, nullptr, this, nullptr);
        d->deleteLater();
    }
}

} // namespace platform
