/*
 * Adds pictures to a document's page strip and deletes pages from it. A picture comes in through
 * getFromCamera or getFromFolder, passes take and addPicture, and ends in append, which puts one
 * shared entry in both the strip's collection and the collection of new pictures. onImageDelete
 * looks in that second collection to tell an added picture from a saved page, whose strip position
 * is also its index in the document's images. Services have to be set, by wiring or by
 * setServices, before a capture can start or a deletion can reach the back office.
 */
#include "ImagesListGroup.h"

#include "DocflowListView.h"
#include "app/components/IBitmapSource.h"
#include "app/controller/UMController.h"
#include "app/events/ImageEvent.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "brenlo/services/impl/Service.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QThreadPool>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace ledgerwick {

ImagesListGroup::ImagesListGroup(QQuickItem *parent)
    : QQuickItem(parent), m_images(new platform::ListCollection(this)), m_newImages(new platform::ListCollection(this))
{ }

ImagesListGroup::~ImagesListGroup()
{
    // The strip may go in the middle of a hold. Removing a filter that is not installed does
    // nothing, so the hold state needs no check.
    qApp->removeEventFilter(this);
    if (m_bus)
        m_bus->unsubscribeAll(this);
}

void ImagesListGroup::setDocumentVO(DocflowDocumentVO *document)
{
    if (m_document == document)
        return;
    m_document = document;
    emit documentVOChanged();
}

void ImagesListGroup::setImagesCollection(platform::ListCollection *images)
{
    // Resizes still running belong to the collections before.
    ++m_generation;
    m_images = images;
    emit imagesCollectionChanged();
}

void ImagesListGroup::setNewImagesCollection(platform::ListCollection *images)
{
    // append writes to both collections, so replacing either one makes a running resize stale. The
    // counter rises even when the same collection is assigned again.
    ++m_generation;
    m_newImages = images;
    emit newImagesCollectionChanged();
}

void ImagesListGroup::setServices(Model *model, brenlo::Service *service, platform::MessageBus *bus,
    platform::IDialogs *dialogs, IBitmapSource *pictures)
{
    // This has to come before m_bus is overwritten. With the same bus given twice, it also keeps a
    // second delete handler from being added beside the first.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    m_pictures = pictures;
    if (m_bus)
        m_bus->subscribe<ImageEvent>(
            this, [this](const ImageEvent &e) { onImageDelete(e.imageData); }, ImageEvent::DELETE_IMAGE_FROM_LIST);
}

void ImagesListGroup::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ImagesListGroup::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<brenlo::Service>(), &context.bus(), context.get<platform::IDialogs>(),
        context.get<IBitmapSource>());
    // m_editable starts false, so the strip takes no pictures and no deletions until the edit
    // right has been read.
    init();
}

void ImagesListGroup::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    // Cleared so that neither the destructor nor a later setServices touches a bus the strip has
    // already left.
    m_bus = nullptr;
}

void ImagesListGroup::holdForPress()
{
    if (m_scrollBarsShown) {
        m_scrollBarsShown = false;
        emit scrollBarsShownChanged();
    }
    // A second press during a hold stops here, as the hold already has its event filter.
    if (!m_touchMode)
        return;
    m_touchMode = false;
    emit touchModeChanged();
    // A lift anywhere on the screen ends the hold, not only one on this thumbnail.
    qApp->installEventFilter(this);
}

void ImagesListGroup::restoreTouchMode()
{
    qApp->removeEventFilter(this);
    if (m_touchMode)
        return;
    m_touchMode = true;
    emit touchModeChanged();
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            // A new long press may have begun during the frame in between; the scroll bars must
            // then stay hidden.
            if (!m_touchMode || m_scrollBarsShown)
                return;
            m_scrollBarsShown = true;
            emit scrollBarsShownChanged();
        },
        this);
}

bool ImagesListGroup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // An application-wide filter sees the same lift again for each object it is delivered to.
        // Only the delivery to a window ends the hold.
        if (qobject_cast<QWindow *>(watched))
            restoreTouchMode();
        break;
    default:
        break;
    }
    // The base class does not consume the event, so the lift still reaches the item under the
    // finger.
    return QQuickItem::eventFilter(watched, event);
}

void ImagesListGroup::init()
{
    init(UMController::editSwitch(QStringLiteral("location.docsandfiles")));
}

void ImagesListGroup::init(bool editRight)
{
    if (editRight == m_editable)
        return;
    m_editable = editRight;
    emit editableChanged();
}

QSize ImagesListGroup::targetSize(const QSize &size)
{
    if (size.width() <= MAX_IMAGE_DIMENSION && size.height() <= MAX_IMAGE_DIMENSION)
        return size;
    // The longer side becomes 2048 and the other follows the ratio: 4000 x 3000 has ratio 1.33 and
    // gives 2048 x 1536, while 3000 x 4000 gives 1536 x 2048. qMax keeps very narrow pictures from
    // losing a side: 10000 x 2 would round to a height of 0 and gets 1.
    const double ratio = double(size.width()) / double(size.height());
    if (ratio >= 1)
        return QSize(MAX_IMAGE_DIMENSION, qMax(1, qRound(MAX_IMAGE_DIMENSION / ratio)));
    return QSize(qMax(1, qRound(MAX_IMAGE_DIMENSION * ratio)), MAX_IMAGE_DIMENSION);
}

void ImagesListGroup::getFromCamera()
{
    if (!m_pictures || !m_editable)
        return;
    // No token means no capture was started, and nothing follows. The result may come after the
    // strip is gone, hence the guarded pointer.
    if (brenlo::OperationToken *t = m_pictures->getFromCamera())
        t->onResult([self = QPointer<ImagesListGroup>(this)](const QVariant &v) {
            if (self)
                self->take(v);
        });
}

void ImagesListGroup::getFromFolder()
{
    if (!m_pictures || !m_editable)
        return;
    if (brenlo::OperationToken *t = m_pictures->getFromFolder())
        t->onResult([self = QPointer<ImagesListGroup>(this)](const QVariant &v) {
            if (self)
                self->take(v);
        });
}

void ImagesListGroup::take(const QVariant &picture)
{
    const QImage image = picture.value<QImage>();
    // A result that holds no image adds nothing, but the orientation is still set again below.
    if (!image.isNull())
        addPicture(image);
    // The capture may have turned the screen; a second later it is set again for the form factor.
    platform::FrameTicker::instance().callAfterSeconds(
        1,
        [this] {
            // The form factor is read when the timer fires, not when the picture arrives. Without
            // a model or form factor the phone orientation is used.
            const bool tablet = m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
            DeviceUtil::setAppOrientation(QString::fromLatin1(tablet ? DeviceUtil::TABLET : DeviceUtil::PHONE));
            emit layoutRequested();
        },
        this);
}

void ImagesListGroup::addPicture(const QImage &picture)
{
    const QSize target = targetSize(picture.size());
    // A picture that fits is appended at once, so it can land ahead of a larger one still being
    // scaled.
    if (target == picture.size()) {
        append(picture);
        return;
    }
    ++m_pendingResizes;
    emit pendingResizesChanged();
    const quint64 generation = m_generation;
    // The watcher is the strip's child: a strip that goes first hears nothing of its resizes.
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        const QImage scaled = watcher->result();
        watcher->deleteLater();
        // The count drops for stale results too, so it returns to 0 once all resizes end. Only the
        // append depends on the generation: a resize begun at 2 is dropped if a collection was
        // replaced meanwhile and the counter reads 3.
        --m_pendingResizes;
        emit pendingResizesChanged();
        if (generation == m_generation)
            append(scaled);
    });
    // The future is set after the connection, so that even a very quick scaling is heard. The
    // worker gets its own copies of picture and target and does not touch the strip.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
        [picture, target] { return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }));
}

void ImagesListGroup::append(const QImage &picture)
{
    if (!m_images || !m_newImages)
        return;
    auto *token = new brenlo::ImageDataToken(QVariant(), m_newImages);
    token->setSource(picture);
    // Wrapped as a plain object pointer, the form in which ImageItemRenderer reads its row data.
    // Both collections get the same entry, so a deletion can find it in either.
    const QVariant entry = QVariant::fromValue<QObject *>(token);
    m_images->addItem(entry);
    m_newImages->addItem(entry);
}

void ImagesListGroup::onImageDelete(const QVariant &imageData)
{
    if (!m_editable || !imageData.isValid() || imageData.isNull() || !m_images)
        return;
    const int position = m_images->getItemIndex(imageData);
    if (position < 0)
        return;
    m_images->removeItemAt(position);
    if (m_newImages) {
        const int added = m_newImages->getItemIndex(imageData);
        if (added >= 0) {
            m_newImages->removeItemAt(added);
            return;
        }
    }
    if (!m_document)
        return;
    const QCborArray pages = m_document->images().toArray();
    // The strip can be longer than the document's list of pages; a position past its end has no
    // saved page to delete.
    if (position >= pages.size())
        return;
    // The page number has to be read before removeImageAt, which takes the page out of the record.
    // It may be stored as a number or as text: 7 and "7" both give "7".
    const QCborValue num = pages.at(position).toMap().value(QLatin1String("page_num"));
    const QString pageNum = num.isInteger() ? QString::number(num.toInteger()) : num.toString();
    m_document->removeImageAt(position);
    if (!m_service)
        return;
    QCborMap query;
    query.insert(QStringLiteral("document_id"), m_document->id());
    query.insert(QStringLiteral("page_num"), pageNum);
    platform::IDialogs *dialogs = m_dialogs;
    QPointer<ImagesListGroup> self(this);
    // The page stays out of the strip either way; the next load of the document brings it back on a failure.
    m_service->createRequest()
        ->method(brenlo::RequestMethod::DELETE)
        ->url(QStringLiteral("/app.php/docflow/page"))
        ->urlParams(query)
        ->onResult([self, dialogs](const QCborValue &) {
            if (self && dialogs)
                dialogs->toast(
                    DocflowListView::text(QStringLiteral("image_deleted")), platform::IDialogs::Duration::Long, {});
        })
        ->onError([self, dialogs](const QCborValue &) {
            if (self && dialogs)
                dialogs->toast(DocflowListView::text(QStringLiteral("image_delete_fault")),
                    platform::IDialogs::Duration::Long, {});
        });
}

} // namespace ledgerwick
