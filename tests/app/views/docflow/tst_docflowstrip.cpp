// The page strip and the comment groups of a document: picture sizes, deleting saved pages against
// the simulated back office (the DELETEs as sent), added pictures, a strip without the edit right,
// a resize that ends after the card replaced the collections, and the comments' colours and dates.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/IBitmapSource.h"
#include "app/events/ImageEvent.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/docflow/DocumentCommentGroup.h"
#include "app/views/docflow/ImageItemRenderer.h"
#include "app/views/docflow/ImagesListGroup.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QQmlComponent>
#include <QWindow>

#include <algorithm>

using namespace ledgerwick;

namespace {

const QString PagePath = QStringLiteral("/app.php/docflow/page");

/** Pictures handed out by the test: each call gives a pending token the test completes. */
struct FakePictures : IBitmapSource
{
    QList<QPointer<brenlo::OperationToken>> tokens;
    QObject owner;
    brenlo::OperationToken *getFromCamera() override { return make(); }
    brenlo::OperationToken *getFromFolder() override { return make(); }
    brenlo::OperationToken *make()
    {
        tokens.append(new brenlo::OperationToken({}, {}, &owner));
        return tokens.last();
    }
};

struct Rig
{
    lwtest::SimFixture sim;
    Model model {nullptr};
    brenlo::Service service;
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    FakePictures pictures;
    ImagesListGroup strip;
    DocflowDocumentVO *doc = nullptr;
    QList<QVariant> fullscreen;

    Rig()
    {
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        model.formFactor()->setValue(QString::fromLatin1(FormFactor::TABLET));
        strip.setServices(&model, &service, &bus, &dialogs, &pictures);
        strip.init(true);
        bus.subscribe<ImageEvent>(
            &strip, [this](const ImageEvent &e) { fullscreen.append(e.imageData); }, ImageEvent::SHOW_IMAGE_FULLSCREEN);
    }
    /** The card's part: document 9011 of three saved pages, each shown as its own picture token. */
    void showDocument()
    {
        doc = DocflowDocumentVO::parseDocument(
            brenlo::Json::parse(QByteArray(
                R"({"id":"9011","images":[{"page_num":1,"relative_file_path":"/images/docflow/9011/1.jpg"},)"
                R"({"page_num":2,"relative_file_path":"/images/docflow/9011/2.jpg"},{"page_num":3,"relative_file_path":"/images/docflow/9011/3.jpg"}]})")),
            &strip);
        auto *images = new platform::ListCollection(&strip);
        for (int i = 0; i < 3; ++i) {
            auto *t = new brenlo::ImageDataToken(i, images);
            t->setSource(QImage(30, 40, QImage::Format_RGB32));
            images->addItem(QVariant::fromValue<QObject *>(t));
        }
        strip.setDocumentVO(doc);
        strip.setImagesCollection(images);
        strip.setNewImagesCollection(new platform::ListCollection(&strip));
    }
    QVariant entry(int i) const { return strip.imagesCollection()->getItemAt(i); }
    QStringList deletes()
    {
        QStringList out;
        for (const sim::SimRequest &r : sim->requestsTo(PagePath))
            out << QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.rawQuery);
        return out;
    }
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return !service.inProgress() && strip.pendingResizes() == 0;
            },
            10000);
    }
};

void collectRows(QQuickItem *item, QList<ImageItemRenderer *> &rows)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *row = qobject_cast<ImageItemRenderer *>(child))
            rows.append(row);
        collectRows(child, rows);
    }
}

QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QSize pictureSize(const QVariant &entry)
{
    auto *t = qobject_cast<brenlo::ImageDataToken *>(entry.value<QObject *>());
    return t ? t->image().size() : QSize();
}

} // namespace

class TestDocflowStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanupTestCase() { platform::FrameTicker::instance().setManual(false); }
    void init() { platform::FrameTicker::instance().setManual(true); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("added");
        QTest::newRow("landscape") << QSize(4000, 3000) << QSize(2048, 1536);
        QTest::newRow("portrait") << QSize(3000, 4000) << QSize(1536, 2048);
        QTest::newRow("within bounds") << QSize(2048, 1000) << QSize(2048, 1000);
        QTest::newRow("short side rounded") << QSize(3001, 2000) << QSize(2048, 1365);
        QTest::newRow("square") << QSize(2049, 2049) << QSize(2048, 2048);
    }
    void sizes()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, added);
        QCOMPARE(ImagesListGroup::targetSize(picture), added);
        // The strip adds it at that size, to both lists, off the event loop when scaled.
        ImagesListGroup strip;
        strip.init(true);
        strip.addPicture(QImage(picture, QImage::Format_RGB32));
        QVERIFY(QTest::qWaitFor([&] { return strip.pendingResizes() == 0; }, 10000));
        QCOMPARE(strip.imagesCollection()->length(), 1);
        QCOMPARE(strip.newImagesCollection()->getItemAt(0), strip.imagesCollection()->getItemAt(0));
        QCOMPARE(pictureSize(strip.imagesCollection()->getItemAt(0)), added);
    }

    // A picture from the camera is scaled off the event loop and added to both lists.
    void addFromCamera()
    {
        Rig rig;
        rig.showDocument();
        rig.strip.getFromCamera();
        QCOMPARE(rig.pictures.tokens.size(), 1);
        rig.pictures.tokens[0]->setResult(QImage(4000, 3000, QImage::Format_RGB32));
        QCOMPARE(rig.strip.pendingResizes(), 1);
        QVERIFY(QTest::qWaitFor([&] { return rig.strip.pendingResizes() == 0; }, 10000));
        QCOMPARE(rig.strip.imagesCollection()->length(), 4);
        QCOMPARE(rig.strip.newImagesCollection()->length(), 1);
        QCOMPARE(pictureSize(rig.entry(3)), QSize(2048, 1536));
        // A failed capture adds nothing and is not followed up; a result without a picture adds
        // nothing either.
        rig.strip.getFromFolder();
        rig.pictures.tokens[1]->setFault(true);
        rig.strip.getFromCamera();
        rig.pictures.tokens[2]->setResult(QVariant());
        QCOMPARE(rig.strip.imagesCollection()->length(), 4);
        QCOMPARE(rig.strip.newImagesCollection()->length(), 1);
        // A second after each result the orientation is set again for the tablet, and the strip laid out.
        QSignalSpy layout(&rig.strip, &ImagesListGroup::layoutRequested);
        platform::DeviceServices::instance().setAspectRatio(QStringLiteral("portrait"));
        platform::FrameTicker::instance().advance(900);
        QCOMPARE(layout.count(), 0);
        platform::FrameTicker::instance().advance(200);
        QCOMPARE(layout.count(), 2);
        QCOMPARE(platform::DeviceServices::instance().aspectRatio(), QStringLiteral("landscape"));
    }

    // Saved pages go on the back office with their own number; the positions follow each deletion.
    void deleteSavedPages()
    {
        Rig rig;
        rig.showDocument();
        rig.strip.addPicture(QImage(20, 20, QImage::Format_RGB32));
        const QVariant added = rig.entry(3);
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, added));
        QVERIFY(rig.settle());
        QVERIFY(rig.deletes().isEmpty()); // an added picture is only dropped
        QCOMPARE(rig.strip.newImagesCollection()->length(), 0);
        QCOMPARE(rig.doc->images().toArray().size(), 3);

        const QVariant third = rig.entry(2);
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, rig.entry(1)));
        QVERIFY(rig.settle());
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, third));
        QVERIFY(rig.settle());
        QCOMPARE(
            rig.deletes(), QStringList({"DELETE document_id=9011&page_num=2", "DELETE document_id=9011&page_num=3"}));
        QCOMPARE(rig.doc->images().toArray().size(), 1);
        QCOMPARE(rig.doc->images().toArray().at(0).toMap().value(QStringLiteral("page_num")).toInteger(), 1);
        QCOMPARE(rig.strip.imagesCollection()->length(), 1);
        QCOMPARE(rig.dialogs.toasts.size(), 2);
        QCOMPARE(rig.dialogs.toasts[0].text, QStringLiteral("Page deleted"));

        // A page the back office no longer has: the fault toast, the page stays out of the strip.
        rig.showDocument();
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, rig.entry(1)));
        QVERIFY(rig.settle());
        QCOMPARE(rig.dialogs.toasts.last().text, QStringLiteral("The page could not be deleted"));
        QCOMPARE(rig.strip.imagesCollection()->length(), 2);

        // Unknown entries and events without a picture are ignored.
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true));
        rig.strip.onImageDelete(QStringLiteral("something else"));
        QCOMPARE(rig.strip.imagesCollection()->length(), 2);
    }

    // Without the edit right: no delete icon, no deletion; the full-screen view still opens.
    void noEditRight()
    {
        Rig rig;
        rig.strip.init(false);
        rig.showDocument();
        ImageItemRenderer row;
        row.setStrip(&rig.strip);
        row.setRowData(rig.entry(0));
        row.longPressed();
        QVERIFY(!row.deleteIconVisible());
        rig.strip.onImageDelete(rig.entry(0));
        QCOMPARE(rig.strip.imagesCollection()->length(), 3);
        row.doubleTapped();
        QCOMPARE(rig.fullscreen.size(), 1);
        QCOMPARE(rig.fullscreen[0].value<QObject *>(), rig.entry(0).value<QObject *>());
        rig.strip.getFromCamera();
        QVERIFY(rig.pictures.tokens.isEmpty());
    }

    // The thumbnail of a page still loading: the spinner, no delete icon, no full-screen view.
    void thumbnail()
    {
        Rig rig;
        rig.showDocument();
        ImageItemRenderer row;
        row.setStrip(&rig.strip);
        row.setRowData(ImageItemRenderer::LOADING);
        QVERIFY(row.loading());
        row.longPressed();
        row.doubleTapped();
        QVERIFY(!row.deleteIconVisible());
        QVERIFY(rig.fullscreen.isEmpty());
        row.setRowData(rig.entry(0));
        QVERIFY(!row.loading());
        QVERIFY(!row.pictureUrl().isEmpty());
        row.longPressed();
        QVERIFY(row.deleteIconVisible());
        row.deletePressed();
        QCOMPARE(rig.strip.imagesCollection()->length(), 2);
        row.setRowData(rig.entry(0)); // a new entry hides the icon
        QVERIFY(!row.deleteIconVisible());
        row.longPressed();
        row.singleTapped();
        QVERIFY(!row.deleteIconVisible());
        QVERIFY(rig.settle());
    }

    // A long press holds the list still without scroll bars until a finger is lifted anywhere; the
    // scroll bars come back a frame after.
    void holdForLongPress()
    {
        Rig rig;
        rig.showDocument();
        ImageItemRenderer row;
        row.setStrip(&rig.strip);
        row.setRowData(rig.entry(1));
        row.longPressed();
        QVERIFY(!rig.strip.touchMode());
        QVERIFY(!rig.strip.scrollBarsShown());
        QWindow elsewhere;
        elsewhere.resize(50, 50);
        QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(rig.strip.touchMode());
        QVERIFY(!rig.strip.scrollBarsShown());
        platform::FrameTicker::instance().step();
        QVERIFY(rig.strip.scrollBarsShown());
        QVERIFY(row.deleteIconVisible()); // the icon stays until a tap

        // A tap ends the hold too; a lift after that changes nothing.
        row.longPressed();
        row.singleTapped();
        QVERIFY(rig.strip.touchMode());
        QVERIFY(!row.deleteIconVisible());
        platform::FrameTicker::instance().step();
        QVERIFY(rig.strip.scrollBarsShown());

        // Without the edit right a long press holds nothing.
        rig.strip.init(false);
        row.longPressed();
        QVERIFY(rig.strip.touchMode());
    }

    // A resize that ends after the card gave new collections belongs to the document before.
    void lateResize()
    {
        Rig rig;
        rig.showDocument();
        rig.strip.addPicture(QImage(4000, 3000, QImage::Format_RGB32));
        rig.showDocument();
        QVERIFY(rig.settle());
        QCOMPARE(rig.strip.imagesCollection()->length(), 3);
        QCOMPARE(rig.strip.newImagesCollection()->length(), 0);
    }

    void comments_data()
    {
        QTest::addColumn<QVariant>("comment");
        QTest::addColumn<bool>("unread");
        QCborMap reply;
        reply.insert(QStringLiteral("user_name"), QStringLiteral("Luis Ortega"));
        reply.insert(QStringLiteral("message_date"), QStringLiteral("2019-03-07 10:00:00"));
        reply.insert(QStringLiteral("message"), QStringLiteral("Please <b>check</b> the total."));
        reply.insert(QStringLiteral("was_read"), QStringLiteral("0"));
        QTest::newRow("unread, date as text") << QVariant::fromValue(QCborValue(reply)) << true;
        QVariantMap typed {{QStringLiteral("user_name"), QStringLiteral("Luis Ortega")},
            {QStringLiteral("message_date"), QDateTime(QDate(2019, 3, 7), QTime(10, 0))},
            {QStringLiteral("message"), QStringLiteral("Please <b>check</b> the total.")},
            {QStringLiteral("was_read"), QStringLiteral("1")}};
        QTest::newRow("typed by the user, a date") << QVariant(typed) << false;
    }
    void comments()
    {
        QFETCH(QVariant, comment);
        QFETCH(bool, unread);
        DocumentCommentGroup g;
        g.setComment(comment);
        g.populate();
        QCOMPARE(g.nameText(), QStringLiteral("Luis Ortega"));
        QCOMPARE(g.dateText(),
            QLocale().toString(QDateTime(QDate(2019, 3, 7), QTime(10, 0)), QStringLiteral("MMM d, yyyy h:mm AP")));
        QCOMPARE(g.messageText(), QStringLiteral("Please <b>check</b> the total."));
        QCOMPARE(g.fillColor(), unread ? QColor(0x00, 0x9E, 0xE1) : QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(g.textColor(), unread ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x11, 0x11, 0x11));
    }

    void looks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("editable");
        QTest::newRow("phone") << QSize(400, 720) << true;
        QTest::newRow("tablet") << QSize(1024, 720) << true;
        QTest::newRow("phone-read-only") << QSize(400, 720) << false;
    }
    // The strip and two comments drawn, and the thumbnails and the source control used through their
    // looks; written to LW_SCREENSHOT_DIR when set.
    void looks()
    {
        QFETCH(QSize, size);
        QFETCH(bool, editable);
        Rig rig;
        platform::FrameTicker::instance().setManual(false);
        lwtest::QmlTestWindow win(size);
        brenlo::ImageDataProvider::install(&win.engine());
        auto *column = win.create<QQuickItem>(R"(
            Rectangle {
                anchors.fill: parent
                color: L.Palette.light
                Column {
                    width: parent.width
                    LU.ImagesListGroup { objectName: "strip"; width: parent.width }
                    LU.DocumentCommentGroup { objectName: "c1" }
                    LU.DocumentCommentGroup { objectName: "c2" }
                }
            })");
        QVERIFY(column);
        auto *strip = column->findChild<ImagesListGroup *>(QStringLiteral("strip"));
        QVERIFY(strip);
        strip->setServices(&rig.model, &rig.service, &rig.bus, &rig.dialogs, &rig.pictures);
        strip->init(editable);
        auto *images = new platform::ListCollection(strip);
        images->addItem(ImageItemRenderer::LOADING);
        for (int i = 0; i < 4; ++i) {
            QImage page(300, 400, QImage::Format_RGB32);
            page.fill(i % 2 ? QColor(0xE0, 0xE8, 0xF0) : QColor(0xF4, 0xEE, 0xDD));
            auto *t = new brenlo::ImageDataToken(i, images);
            t->setSource(page);
            images->addItem(QVariant::fromValue<QObject *>(t));
        }
        strip->setImagesCollection(images);
        strip->setNewImagesCollection(new platform::ListCollection(strip));
        int n = 0;
        for (const char *name : {"c1", "c2"}) {
            auto *c = column->findChild<DocumentCommentGroup *>(QString::fromLatin1(name));
            QVERIFY(c);
            c->setComment(
                QVariantMap {{QStringLiteral("user_name"), n ? QStringLiteral("You") : QStringLiteral("Luis Ortega")},
                    {QStringLiteral("message_date"), QStringLiteral("2026-12-22 15:04:00")},
                    {QStringLiteral("message"),
                        n ? QStringLiteral("Credit memo is on its way.")
                          : QStringLiteral("Please check the total & the tax line.")},
                    {QStringLiteral("was_read"), n ? QStringLiteral("1") : QStringLiteral("0")}});
            c->populate();
            ++n;
        }
        QVERIFY(win.waitForFrame());
        QList<ImageItemRenderer *> rows;
        collectRows(strip, rows);
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        QVERIFY(rows.size() >= 3);
        QVERIFY(rows[0]->loading());
        for (ImageItemRenderer *row : rows) // pictures load off the event loop
            if (!row->loading())
                QTRY_COMPARE(itemNamed(row, QStringLiteral("imageContainer"))->property("status").toInt(), 1);
        auto *source = itemNamed(strip, QStringLiteral("imageSourceControl"));
        QVERIFY(source);
        QCOMPARE(source->isVisible(), editable);
        if (editable)
            QVERIFY(rows[0]->mapToScene(QPointF()).x() >= source->mapToScene(QPointF(source->width(), 0)).x());
        else // the thumbnails take the control's room
            QCOMPARE(rows[0]->mapToScene(QPointF()).x(), strip->mapToScene(QPointF()).x());

        // The second thumbnail with its delete icon, as after a long press (none without the right).
        rows[1]->longPressed();
        QQuickItem *remove = itemNamed(rows[1], QStringLiteral("removeImage"));
        QVERIFY(remove);
        QTRY_COMPARE(remove->isVisible(), editable);
        const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            win.window().grabWindow().save(
                dir + QStringLiteral("/docflow-strip-comments-") + QTest::currentDataTag() + QStringLiteral(".png"));
        }
        auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        strip->restoreTouchMode();

        // A double tap asks for the full-screen view; a tap on the delete icon drops the picture.
        QTest::mouseDClick(&win.window(), Qt::LeftButton, {}, centre(rows[2]));
        QTRY_COMPARE(rig.fullscreen.size(), 1);
        QCOMPARE(rig.fullscreen[0], images->getItemAt(2));
        const QVariant second = images->getItemAt(1);
        if (!editable) {
            rows[1]->deletePressed();
            QCOMPARE(images->length(), 5);
            return;
        }
        QTest::mouseClick(&win.window(), Qt::LeftButton, {}, centre(remove));
        QTRY_COMPARE(images->length(), 4);
        QCOMPARE(images->getItemIndex(second), -1);

        // The camera button asks the picture source.
        QTest::mouseClick(&win.window(), Qt::LeftButton, {}, centre(itemNamed(source, QStringLiteral("cameraButton"))));
        QCOMPARE(rig.pictures.tokens.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return !rig.service.inProgress(); }, 10000));
        platform::FrameTicker::instance().setManual(true);
    }
};

LW_TEST_MAIN(TestDocflowStrip)
#include "tst_docflowstrip.moc"
