/*
 * Answers each picture request with a token and settles it once the camera, gallery, file browser
 * or network has replied. The public calls do their checks, mark the request as pending and let
 * load() turn the picked address into an image. load() ends in deliver() or fail(), an abandoned
 * pick in cancel(). These three pass through endRequest(), which frees the manager for the next
 * request and schedules the orientation reset.
 */
#include "BitmapDataManager.h"

#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "brenlo/model/async/OperationToken.h"
#include "platform/media/PictureDevice.h"
#include "platform/net/NetworkAccessFactory.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ledgerwick {

using platform::PictureDevice;

namespace {

/** Tokens go once they completed; handlers attached in the calling statement still run. */
brenlo::OperationToken *selfDeleting(QObject *parent)
{
    auto *token = new brenlo::OperationToken({}, {}, parent);
    // The token is also the context object, so the connection dies with it and the captured
    // pointer is not used after the deletion.
    QObject::connect(token, &brenlo::OperationToken::changed, token, [token] {
        if (token->completed())
            token->deleteLater();
    });
    return token;
}

} // namespace

BitmapDataManager::BitmapDataManager(Model *model, PictureDevice *device, QObject *parent)
    : QObject(parent), m_model(model), m_device(device)
{ }

BitmapDataManager::~BitmapDataManager()
{
    if (m_device)
        m_device->stopListening();
    // abort() emits finished() during the call, and the handler from load() is still connected: it
    // runs fail(), which faults the pending token and schedules an orientation reset. The two
    // cancels therefore have to come after it, so that they catch this new timer as well.
    if (m_reply)
        m_reply->abort();
    platform::FrameTicker::instance().cancel(m_fileLoad);
    platform::FrameTicker::instance().cancel(m_orientation);
}

brenlo::OperationToken *BitmapDataManager::failed()
{
    // This token is not stored in m_pending, so a refused request does not block the next call.
    brenlo::OperationToken *token = selfDeleting(this);
    token->setFault(true);
    return token;
}

brenlo::OperationToken *BitmapDataManager::startPending()
{
    m_pending = selfDeleting(this);
    return m_pending;
}

brenlo::OperationToken *BitmapDataManager::getFromCamera()
{
    // The running request may have been started by one of the other entry points; its token is
    // shared all the same.
    if (m_pending)
        return m_pending;
    if (!m_device || !m_device->hasCamera())
        return failed();
    if (!m_device->permissionGranted(PictureDevice::Permission::Camera)) {
        // The call only asks for the permission and does not wait for the answer. Once it is
        // granted, the caller has to call again to get a picture.
        m_device->requestPermission(PictureDevice::Permission::Camera);
        return failed();
    }
    // The request is marked as pending before the launch, so a callback that came during
    // launchCamera() would already find a token to settle.
    brenlo::OperationToken *token = startPending();
    // The callbacks sit in the device, which this manager does not own and which may outlive it;
    // the QPointer turns a late callback into a no-op.
    QPointer<BitmapDataManager> self(this);
    m_device->launchCamera(
        [self](const QUrl &media) {
            if (self)
                self->load(media);
        },
        [self] {
            if (self)
                self->cancel();
        });
    return token;
}

brenlo::OperationToken *BitmapDataManager::getFromFolder()
{
    if (m_pending)
        return m_pending;
    if (!m_device)
        return failed();
    QPointer<BitmapDataManager> self(this);
    auto cancelled = [self] {
        if (self)
            self->cancel();
    };
    // The gallery permission matters only on this branch; the file browser below is opened without
    // asking for one.
    if (m_device->hasGallery()) {
        if (!m_device->permissionGranted(PictureDevice::Permission::Gallery)) {
            m_device->requestPermission(PictureDevice::Permission::Gallery);
            return failed();
        }
        brenlo::OperationToken *token = startPending();
        m_device->openGallery(
            [self](const QUrl &media) {
                if (self)
                    self->load(media);
            },
            cancelled);
        return token;
    }
    brenlo::OperationToken *token = startPending();
    m_device->browseFiles(
        FileFilterName, FilePatterns,
        [self](const QString &path) {
            if (!self)
                return;
            // A folder or a file that is not there counts as a cancel.
            const QFileInfo info(path);
            if (path.isEmpty() || !info.exists() || info.isDir())
                self->cancel();
            else
                self->load(QUrl::fromLocalFile(info.absoluteFilePath()));
        },
        cancelled);
    return token;
}

brenlo::OperationToken *BitmapDataManager::getFromUrl(const QString &url)
{
    if (m_pending)
        return m_pending;
    if (url.trimmed().isEmpty())
        return failed();
    brenlo::OperationToken *token = startPending();
    load(QUrl(url.trimmed()));
    return token;
}

void BitmapDataManager::load(const QUrl &url)
{
    if (m_device)
        m_device->stopListening();
    // An address without a scheme is taken as a file path: "pictures/a.png" goes to the image
    // reader as it stands.
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        // Decoded on the next frame, so a caller always gets its token before the outcome.
        m_fileLoad = platform::FrameTicker::instance().callAfterFrames(
            1,
            [this, path] {
                // The callback has run, so its handle is dropped and the destructor will not
                // cancel a number that is no longer in use.
                m_fileLoad = 0;
                QImageReader reader(path);
                // Applies the orientation stored in the file's metadata, so a photo saved sideways
                // comes out upright.
                reader.setAutoTransform(true);
                const QImage image = reader.read();
                if (image.isNull())
                    fail();
                else
                    deliver(image);
            },
            this);
        return;
    }
    QNetworkAccessManager *network
        = m_network ? m_network.data() : platform::NetworkAccessFactory::instance()->shared();
    // Only http and https go to the network. Anything else fails one frame later rather than at
    // once, for the same reason as the file load above: the caller must have its token first.
    if (!network || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        m_fileLoad = platform::FrameTicker::instance().callAfterFrames(
            1,
            [this] {
                m_fileLoad = 0;
                fail();
            },
            this);
        return;
    }
    QNetworkRequest request(url);
    m_reply = network->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Only the reply of the current request may settle the token; a reply that has since been
        // replaced is just deleted.
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QImage image;
        // Both the transport and the status have to be good: 200 to 299 pass, while a 404 page is
        // not even decoded. A body that is not a picture leaves the image null and fails as well.
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            image.loadFromData(reply->readAll());
        if (image.isNull())
            fail();
        else
            deliver(image);
    });
}

void BitmapDataManager::deliver(const QImage &image)
{
    // The token is copied before endRequest() clears m_pending, and settled only afterwards. A
    // handler that asks for the next picture straight from the result thus starts a new request
    // instead of getting this finished token back.
    QPointer<brenlo::OperationToken> token = m_pending;
    endRequest();
    if (token)
        token->setResult(QVariant::fromValue(image));
}

void BitmapDataManager::fail()
{
    // Same order as in deliver(): free the manager first, then report the fault.
    QPointer<brenlo::OperationToken> token = m_pending;
    endRequest();
    if (token)
        token->setFault(true);
}

void BitmapDataManager::cancel()
{
    QPointer<brenlo::OperationToken> token = m_pending;
    endRequest();
    // Nobody hears of a cancel; the token just goes.
    if (token)
        token->deleteLater();
}

void BitmapDataManager::endRequest()
{
    if (m_device)
        m_device->stopListening();
    m_pending = nullptr;
    scheduleOrientationReset();
}

void BitmapDataManager::scheduleOrientationReset()
{
    // Restarts the delay, so that only the last request counts: with requests ending at 0 ms and
    // 600 ms, the orientation is set once, at about 1600 ms.
    platform::FrameTicker::instance().cancel(m_orientation);
    m_orientation = platform::FrameTicker::instance().callAfterSeconds(
        OrientationResetMs / 1000.0,
        [this] {
            m_orientation = 0;
            // Without a model or a form factor the choice falls to "phone".
            const bool tablet = m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
            DeviceUtil::setAppOrientation(tablet ? QStringLiteral("tablet") : QStringLiteral("phone"));
        },
        this);
}

} // namespace ledgerwick
