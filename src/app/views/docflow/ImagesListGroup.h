#pragma once

#include "app/valueObjects/DocflowDocumentVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class Service;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class IBitmapSource;
class Model;

/**
 * The page strip of a document: the saved pages (at the positions of their page objects in the
 * document's `images`), then the pictures added since the last save. Deleting a saved page
 * removes it from the strip and the record and deletes it on the back office at once; deleting an
 * added picture only drops it. Pictures larger than 2048 pixels on a side are scaled down on a
 * worker thread as they are added; a scaling that finishes after the card replaced the strip's
 * collections belongs to the document shown before and is dropped.
 */
class ImagesListGroup : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DocflowDocumentVO *documentVO READ documentVO WRITE setDocumentVO NOTIFY documentVOChanged)
    Q_PROPERTY(platform::ListCollection *imagesCollection READ imagesCollection WRITE setImagesCollection NOTIFY
            imagesCollectionChanged)
    Q_PROPERTY(platform::ListCollection *newImagesCollection READ newImagesCollection WRITE setNewImagesCollection
            NOTIFY newImagesCollectionChanged)
    /** The user may add and delete pages (the edit right of "location.docsandfiles", read at init). */
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(int pendingResizes READ pendingResizes NOTIFY pendingResizesChanged)
    /** The list follows the finger; off from a thumbnail's long press until a finger is lifted. */
    Q_PROPERTY(bool touchMode READ touchMode NOTIFY touchModeChanged)
    /** The list's scroll bars; back one frame after touch mode. */
    Q_PROPERTY(bool scrollBarsShown READ scrollBarsShown NOTIFY scrollBarsShownChanged)
public:
    static constexpr int MAX_IMAGE_DIMENSION = 2048;

    explicit ImagesListGroup(QQuickItem *parent = nullptr);
    ~ImagesListGroup() override;

    DocflowDocumentVO *documentVO() const { return m_document; }
    void setDocumentVO(DocflowDocumentVO *document);
    platform::ListCollection *imagesCollection() const { return m_images; }
    void setImagesCollection(platform::ListCollection *images);
    platform::ListCollection *newImagesCollection() const { return m_newImages; }
    void setNewImagesCollection(platform::ListCollection *images);
    bool editable() const { return m_editable; }
    int pendingResizes() const { return m_pendingResizes; }
    bool touchMode() const { return m_touchMode; }
    bool scrollBarsShown() const { return m_scrollBarsShown; }
    /** A long press holds the list still, without scroll bars, until the next lift of a finger. */
    void holdForPress();
    void restoreTouchMode();

    void setServices(Model *model, brenlo::Service *service, platform::MessageBus *bus, platform::IDialogs *dialogs,
        IBitmapSource *pictures);
    /** Reads the edit right once, as the container does when it wires the strip. */
    Q_INVOKABLE void init();
    void init(bool editRight);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** The size a picture is added at: within 2048 pixels on either side, the aspect kept, rounded. */
    static QSize targetSize(const QSize &size);

    /** The source control's events. */
    Q_INVOKABLE void getFromCamera();
    Q_INVOKABLE void getFromFolder();
    /** Scales (when needed) and appends a picture to both collections. */
    void addPicture(const QImage &picture);
    /** An entry's delete request (the "deleteImageFromList" message). */
    Q_INVOKABLE void onImageDelete(const QVariant &imageData);

    platform::MessageBus *bus() const { return m_bus; }

signals:
    void documentVOChanged();
    void imagesCollectionChanged();
    void newImagesCollectionChanged();
    void editableChanged();
    void pendingResizesChanged();
    void touchModeChanged();
    void scrollBarsShownChanged();
    /** Lay the strip out anew (a second after each picture, with the orientation set again). */
    void layoutRequested();

protected:
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const QVariant &picture);
    void append(const QImage &picture);

    QPointer<DocflowDocumentVO> m_document;
    QPointer<platform::ListCollection> m_images;
    QPointer<platform::ListCollection> m_newImages;
    QPointer<Model> m_model;
    QPointer<brenlo::Service> m_service;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    IBitmapSource *m_pictures = nullptr;
    bool m_editable = false;
    int m_pendingResizes = 0;
    bool m_touchMode = true;
    bool m_scrollBarsShown = true;
    quint64 m_generation = 0; // counts the collections the card gave the strip
};

} // namespace ledgerwick
