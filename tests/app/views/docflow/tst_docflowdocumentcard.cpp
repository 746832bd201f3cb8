// The document card against the simulated back office: the save bodies as sent, refusals, a failed
// and repeated save, loads that fail, page pictures (missing, absolute URLs, the header per sign-in
// kind), the pickers' edge cases, and a new document saved with two pictures, uploaded and reopened.
#include "QmlTestWindow.h"
#include "ReportRig.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/docflow/ImageUploadController.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/ImageEvent.h"
#include "app/model/ServiceConfig.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/docflow/DocflowDocumentCard.h"
#include "app/views/docflow/DocumentCommentGroup.h"
#include "app/views/docflow/ImageEditorCard.h"
#include "brenlo/components/cache/ImageDataProvider.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/analytics/MeasurementClient.h"
#include "platform/collections/ListCollection.h"
#include "platform/settings/Settings.h"
#include "routes/DocflowBook.h"

#include <QCborArray>
#include <QColor>
#include <QDir>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ledgerwick;

namespace {

// Saves and loads share this address. A new document is posted to it as it stands, an existing one
// uses it with "/" and the id added, as in "/9001". saves() therefore matches by prefix, while a
// reply scripted for one document needs the longer path.
const QString DocumentsPath = QStringLiteral("/app.php/docflow/documents");
// The one clock of these tests: the card and the upload queue both read it, and newRecord() dates
// its records with it. That is what lets a saved body be compared byte for byte, with "2026-12-20
// 12:00:00" in it.
const QDateTime Now(QDate(2026, 12, 20), QTime(12, 0));

// The id the card gets at its n-th request for one, padded to twelve digits: draft(2) ends in
// "000000000002". Since Rig counts from 1, a test can tell from the number which save attempt an
// id was made for.
QString draft(int n)
{
    return QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

/** With LW_SCREENSHOT_DIR set, the window is written there as a PNG. */
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // The folder is made first because QImage::save() does not create missing folders.
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

/** A photographed page: paper with rows of print. */
QImage page(int seed)
{
    QImage image(600, 800, QImage::Format_ARGB32);
    image.fill(QColor(0x6b, 0x5e, 0x50));
    QPainter p(&image);
    p.fillRect(QRect(30, 30, 540, 740), QColor(0xfa, 0xf8, 0xf2));
    // The seed varies the row lengths so that two pages can be told apart in a screenshot: row 1
    // is 237 wide for seed 1 and 274 for seed 2. The longest possible row is 459, which ends at x
    // = 529, still inside the paper's right edge at 570.
    for (int row = 0; row < 20; ++row)
        p.fillRect(QRect(70, 80 + row * 32, 200 + (row * seed * 37) % 260, 12), QColor(0x90, 0x90, 0x90));
    return image;
}

// A small flat picture for the tests that look at no screen. Its 30 x 20 size matters:
// newWithTwoPictures() checks for it after the picture has been uploaded and fetched again.
QImage picture(QColor c)
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// One card with real controllers around it, talking to the simulated server of the base class.
// Each test builds its own, so server data, queue folder and counters start afresh. The usual
// course is show() with a record from newRecord() or listed(), then loaded() for an existing
// document, then edits, then saved(), and last a look at saves(), queued() and toasts().
struct Rig : lwtest::ReportRig
{
    platform::Settings settings;
    ServiceConfig config {nullptr};
    brenlo::Service rest;
    std::unique_ptr<AuthController> auth;
    std::unique_ptr<VendorsController> vendors;
    QTemporaryDir dir;
    std::unique_ptr<ImageUploadController> uploads;
    std::unique_ptr<DocflowDocumentCard> card;
    QList<QPointer<DocflowDocumentVO>> records;
    // Ids handed out so far. It is raised before use, so the first one is draft(1).
    int ids = 0;
    // How often START_UPLOAD was seen on the bus; a save that queued pictures is expected to raise
    // it by one.
    int startUploads = 0;
    // Read only in wireCard(), so after a change the card must be wired again before it takes
    // effect.
    bool nativeDialogs = true;

    // Builds things in the order they depend on each other: settings and sign-in, then vendors and
    // uploads, then the card that is handed them. With a window the card is created from its QML
    // look and sized to the window; without one it is the bare C++ object, enough for tests that
    // need no picture on screen.
    explicit Rig(bool useEmail = true, lwtest::QmlTestWindow *window = nullptr)
    {
        // The ticker is shared by the whole process. In manual mode frames advance only where a
        // test steps them, mostly through settle(), so the timing does not depend on a running
        // display.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        // One token serves both the REST service and the sign-in data. The page header test reads
        // it back from the sign-in data and expects to find it in the request the server got.
        const QString token = sim->issueToken(sim->demoEmail());
        rest.setEndpoint(sim.baseUrl());
        rest.setAuthType(QStringLiteral("bearer"));
        rest.setAuthorizationToken(token);
        auth = std::make_unique<AuthController>(&settings, model, &config);
        auto *t = new AuthToken(auth->authData());
        t->setAccess_token(token);
        auth->authData()->setToken(t);
        // Decides the header of the page fetches: "Bearer" for an e-mail sign-in, the OAuth form
        // for an account sign-in. The REST service itself stays on bearer in both cases.
        auth->authData()->setUseEmail(useEmail);
        auth->authData()->setEmail(sim->demoEmail());
        vendors = std::make_unique<VendorsController>(model, auth.get());
        vendors->setNetwork(rest.network());
        uploads = std::make_unique<ImageUploadController>(&rest, &ctx.bus());
        // The queue lives in this rig's temporary folder, so pictures left by another test cannot
        // be uploaded here or counted by queued().
        uploads->setQueueRoot(dir.path() + "/imagesQueue");
        // Asked for at each use, not copied once; queued() builds its folder from the same id and
        // so looks where the pictures are put.
        uploads->setUser([this] { return auth->authData()->getUserId(); });
        uploads->setClock([] { return Now; });
        ctx.bus().subscribe<ImageEvent>(
            &ctx, [this](const ImageEvent &) { ++startUploads; }, ImageEvent::START_UPLOAD);
        if (window) {
            // The look, as the shell makes it.
            brenlo::ImageDataProvider::install(&window->engine());
            QQmlComponent c(&window->engine(), CardRegistry::instance().find(QStringLiteral("docflowDocumentCard")));
            card.reset(qobject_cast<DocflowDocumentCard *>(c.create()));
            if (!card)
                qWarning("%s", qPrintable(c.errorString()));
            card->setParentItem(window->root());
            card->setSize(window->window().size());
        } else {
            card = std::make_unique<DocflowDocumentCard>();
        }
        // Clock and id generator are replaced before a record is shown, since both end up in what
        // the card displays and sends.
        card->setEditRight([] { return true; });
        card->setClock([] { return Now; });
        card->setIdGenerator([this] { return draft(++ids); });
        wireCard();
        // The card starts hidden, so that the first show() makes it visible with its record
        // already set.
        card->setVisible(false);
        // The card is also the context object, so the connection ends with it and cannot write to
        // a rig being torn down.
        QObject::connect(card.get(), &DocflowDocumentCard::loadEnded, card.get(), [this] { ++loadsEnded; });
    }
    ~Rig()
    {
        // The card goes first because it was given plain pointers to the members below. Requests
        // still under way are cancelled next, before the uploader that may be waiting for them
        // goes.
        card.reset();
        rest.cancelAll();
        uploads.reset();
        // Undoes the constructor's switch, since the ticker outlives the rig.
        platform::FrameTicker::instance().setManual(false);
    }
    // Hands the card its services and may be called again at any time to change them. A null
    // dialogs pointer is how a test gets the card to ask its own look for a pop-up in place of a
    // native dialog.
    void wireCard()
    {
        DocflowDocumentCard::Services s;
        s.model = model;
        s.service = &rest;
        s.legacy = service;
        s.bus = &ctx.bus();
        s.dialogs = nativeDialogs ? &dialogs : nullptr;
        s.vendors = vendors.get();
        s.auth = auth.get();
        s.uploads = uploads.get();
        s.network = rest.network();
        card->setServices(s);
    }
    // Puts a record on the card the way navigation would. The card is hidden first because Qt
    // ignores setVisible(true) on an item that is already visible, so a second record shown on the
    // same card would cause no visibility change.
    void show(DocflowDocumentVO *record)
    {
        records.append(record);
        card->setVisible(false);
        card->setCardData(QVariant::fromValue<QObject *>(record));
        card->setVisible(true);
    }
    // A record without an id, which is what makes the card treat it as new. The type is a code: a
    // save sends "1" as "invoice" and "3" as "expenses". Payment starts as "0", Cash, so fillNew()
    // need not choose one.
    DocflowDocumentVO *newRecord(const QString &type)
    {
        auto *r = new DocflowDocumentVO(&ctx);
        r->setDoc_type(type);
        r->setDate_document(Now);
        r->setPayment_type(QStringLiteral("0"));
        r->setPayment_type_name(QStringLiteral("Cash"));
        return r;
    }
    /** A document of the data file as the list gives it. */
    DocflowDocumentVO *listed(const QString &id)
    {
        // Reads the server's present data on each call and parses a fresh record, so a document
        // saved a moment ago is found with what the server stored, not with what the card
        // remembers.
        for (const QCborValue &v : sim::DocflowBook::documents(sim.server()))
            if (v.toMap().value(QStringLiteral("id")).toString() == id)
                return DocflowDocumentVO::parseDocument(v, &ctx);
        // No document has this id; a test that looks up a newly made one checks for null before
        // showing it.
        return nullptr;
    }
    /** Steps frames until `until` holds. */
    bool settle(const std::function<bool()> &until)
    {
        // The wait runs the event loop between checks, which lets network replies arrive, and each
        // check also steps one frame for work that is put off to the next frame. After ten seconds
        // it gives up and returns false, so callers wrap it in QVERIFY.
        return QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return until();
            },
            10000);
    }
    /** Waits for the next load's end (it may have ended already), then for its page fetches. */
    bool loaded()
    {
        // Compares counters and does not start a spy here, since the load begins in show() and may
        // be over before this is called. After a first load both stand at 1; a following
        // loadData() is waited for until loadsEnded is 2.
        const bool ended = settle([&] { return loadsEnded > loadsSeen; });
        // Takes in the loads that have ended so far, even after a timeout, so that the next call
        // waits for a newer one.
        loadsSeen = loadsEnded;
        return ended && settlePages();
    }
    // Ends of loads as signalled by the card, and how many of them loaded() has already accounted
    // for.
    int loadsEnded = 0, loadsSeen = 0;
    bool settlePages()
    {
        return settle([&] {
            QCoreApplication::processEvents();
            return pagesLeft() == 0;
        });
    }
    // A page still waiting is a string in the collection and a fetched one is an image token
    // object, so counting strings counts open fetches. Pages known to fail are taken off: with two
    // pages and one failing, the count goes 2, 1 and the result 1, 0.
    int pagesLeft() const
    {
        int n = 0;
        for (const QVariant &v : card->imagesCollection()->toArray())
            n += v.typeId() == QMetaType::QString ? 1 : 0;
        return n - missingPages;
    }
    // Set it before loaded(), to the exact number of pages that will fail. Too low or too high and
    // pagesLeft() does not come to rest at 0, so the wait times out.
    int missingPages = 0;
    // Presses Save and waits for the end of the save. The return value says only that an answer
    // came; whether the save succeeded is in ok, which stays untouched on a timeout.
    bool saved(bool *ok = nullptr)
    {
        // The spy is in place before the press, so an end signalled at once is not missed.
        QSignalSpy done(card.get(), &DocflowDocumentCard::saveEnded);
        card->pressSave();
        const bool answered = settle([&] { return !done.isEmpty(); });
        if (ok && answered)
            *ok = done.first().first().toBool();
        return answered;
    }
    // Fills the fields a save requires but adds no picture and no expense category; two tests rely
    // on exactly those gaps. The quote and the accented letter in the number check the JSON
    // writing: the quote must be escaped and the letter sent as plain UTF-8.
    void fillNew()
    {
        card->setShiftText(QStringLiteral("2"));
        card->chooseVendor(QVariantMap {{"id", "501"}, {"name", "Keystone Beverage"}});
        card->setDocumentNumberText(QStringLiteral("INV-\u00e9\"1"));
        card->setTotalCostText(QStringLiteral("12.50"));
    }
    // The save requests in the order the server received them, failed attempts included. The
    // method check keeps out the loads, which use the same path.
    QList<sim::SimRequest> saves()
    {
        QList<sim::SimRequest> out;
        for (const sim::SimRequest &r : sim.server().requests())
            if (r.path.startsWith(DocumentsPath) && (r.method == "POST" || r.method == "PUT"))
                out.append(r);
        return out;
    }
    // The "data" object of the latest save. At least one save must have reached the server, as
    // last() has nothing to return from an empty list.
    QCborMap lastBody()
    {
        return brenlo::Json::parse(saves().last().body).toMap().value(QStringLiteral("data")).toMap();
    }
    // Names of the pictures waiting for upload, sorted. A file is named by its draft id, so the
    // list can be compared with the ids in a saved body.
    QStringList queued() const
    {
        return QDir(uploads->queueFolder(auth->authData()->getUserId())).entryList(QDir::Files, QDir::Name);
    }
    // Toast texts in order. The mark is added for any colour that was set, so it tells an error
    // toast from a plain one but does not check the shade.
    QStringList toasts() const
    {
        QStringList out;
        for (const auto &t : dialogs.toasts)
            out << t.text + (t.color.isValid() ? QStringLiteral(" (red)") : QString());
        return out;
    }
};

} // namespace

// Tests share no rig; what they do share is process-wide state, which initTestCase() sets and
// cleanup() clears.
class TestDocflowDocumentCard : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts are English and the dates month first, so the language is fixed before
    // the first test. If this fails, Qt Test runs none of the others.
    void initTestCase() { QVERIFY(Localization::apply(QStringLiteral("en_US"))); }
    // Runs after each test, failed ones too. docCreatedHit() points these statics at its rig's
    // model and at a network manager on its stack, and both are gone by now.
    void cleanup()
    {
        GAContextBuilder::m = nullptr;
        GAAppTracker::reset();
    }

    // A new document with two pictures: the body as recorded, the pictures queued under its draft
    // ids and uploaded at once, the document shown as saved and, reopened, with both pages.
    void newWithTwoPictures()
    {
        Rig rig;
        rig.show(rig.newRecord("1"));
        QVERIFY(rig.card->isNew());
        QCOMPARE(rig.card->dateText(), QStringLiteral("12/20/2026"));
        QCOMPARE(rig.card->paymentText(), QStringLiteral("Cash"));
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::red));
        rig.card->appendPicture(picture(Qt::blue));
        bool ok = false;
        QVERIFY(rig.saved(&ok));
        QVERIFY(ok);
        const sim::SimRequest post = rig.saves().last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.path, DocumentsPath);
        QCOMPARE(post.rawQuery, QByteArray("station_id=101"));
        // A page not yet uploaded: its number and path are empty strings and only the draft id
        // ties it to the picture in the queue.
        const QByteArray page = R"({"is_image":"1","document_id":"","page_num":"","relative_file_path":"","svg":"",)"
                                R"("imageParams":"","draft_id":"%1"})";
        // Compared as raw bytes, so field order, the escaping and the kind of each value count. An
        // invoice has no category and sends the word "null" as a string, where an expense document
        // sends "0".
        QCOMPARE(post.body,
            QByteArray(R"({"data":{"id":"","is_operator":false,"date_scan":"","date_document":"2026-12-20 12:00:00",)"
                       R"("document_id":"INV-é\"1","station_id":"101","shift_number":"2","vendor_id":"501",)"
                       R"("expenses_category_id":"null","document_type":"invoice","payment_type":"0",)"
                       R"("total_cost":"12.50","check_number":"","images":[)")
                + QByteArray(page).replace("%1", draft(1).toLatin1()) + ','
                + QByteArray(page).replace("%1", draft(2).toLatin1()) + "],\"messages\":[]}}");
        // The server's id has been taken over by now, so a further save of this card would update
        // the document and not create a second one.
        QVERIFY(!rig.card->isNew());
        QCOMPARE(rig.toasts(), QStringList {"The document was saved."});
        QCOMPARE(rig.startUploads, 1);
        // The pictures have moved from the card to the queue; left here they would be sent again
        // by the next save.
        QCOMPARE(rig.card->newImagesCollection()->length(), 0);
        // The saved document's new pages wait for their pictures.
        QCOMPARE(rig.card->imagesCollection()->length(), 2);
        const QString id = rig.card->documentVO()->id();
        QVERIFY(!id.isEmpty());
        // The upload pass that "startUpload" ran sends both pictures, one after the other.
        QVERIFY(rig.settle([&] { return sim::DocflowBook::uploaded(rig.sim.server()).size() == 2; }));
        // Waited for separately, since the server can have the second picture before the client
        // has handled the reply and removed the file.
        QVERIFY(rig.settle([&] { return rig.queued().isEmpty(); }));

        // Reopened from the list: both pages show.
        DocflowDocumentVO *reopened = rig.listed(id);
        QVERIFY(reopened);
        rig.show(reopened);
        QVERIFY(rig.loaded());
        QCOMPARE(rig.card->imagesCollection()->length(), 2);
        for (const QVariant &v : rig.card->imagesCollection()->toArray()) {
            auto *token = qobject_cast<brenlo::ImageDataToken *>(v.value<QObject *>());
            QVERIFY(token);
            QCOMPARE(token->image().size(), QSize(30, 20));
        }
        QCOMPARE(rig.card->shiftText(), QStringLiteral("2"));
        QCOMPARE(rig.card->vendorText(), QStringLiteral("Keystone Beverage"));
        // Typed and sent as "12.50"; the stored value comes back without the trailing zero.
        QCOMPARE(rig.card->totalCostText(), QStringLiteral("12.5"));
    }

    // An existing document without new pictures: its pages go as served, nothing is queued.
    void existingWithoutNewPictures()
    {
        Rig rig;
        // A page whose picture cannot be fetched keeps its placeholder.
        rig.sim->script("/images/docflow/missing-9001/2.jpg", sim::SimReply::error(404, "gone"));
        // The second page will stay a placeholder string, so loaded() must not wait for it.
        rig.missingPages = 1;
        rig.show(rig.listed("9001"));
        QVERIFY(!rig.card->isNew());
        QVERIFY(rig.loaded());
        QCOMPARE(rig.card->titleText(), QStringLiteral("Invoice #INV-63007"));
        QCOMPARE(rig.card->imagesCollection()->getItemAt(1).toString(), QStringLiteral("loadingIndicator"));
        QVERIFY(rig.saved());
        const sim::SimRequest put = rig.saves().last();
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(put.path, DocumentsPath + "/9001");
        // Served pages go back with just their number and path, the number as a number, and
        // without a draft id. The page that could not be fetched is sent all the same: a failed
        // picture must not drop the page from the document.
        QCOMPARE(put.body,
            QByteArray(R"({"data":{"id":"9001","is_operator":false,"date_scan":"2026-12-21 10:01:00",)"
                       R"("date_document":"2026-12-21 00:00:00","document_id":"INV-63007","station_id":"101",)"
                       R"("shift_number":"1","vendor_id":"502","expenses_category_id":"null",)"
                       R"("document_type":"invoice","payment_type":"1","total_cost":"1874.6","check_number":"",)"
                       R"("images":[{"page_num":1,"relative_file_path":"/images/docflow/9001/1.jpg"},)"
                       R"({"page_num":2,"relative_file_path":"/images/docflow/missing-9001/2.jpg"}],)"
                       R"("messages":[]}})"));
        QCOMPARE(rig.startUploads, 0);
        QVERIFY(rig.queued().isEmpty());
    }

    // An expense document without a category sends "0"; a merchandise invoice after it has no
    // category field.
    void expenseWithoutCategory()
    {
        Rig rig;
        rig.show(rig.newRecord("3"));
        QVERIFY(rig.card->categoryVisible());
        // The choices come from the server, so they are waited for and not expected right after
        // show().
        QVERIFY(rig.settle([&] { return !rig.card->categoryChoices().isEmpty(); }));
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::green));
        QVERIFY(rig.saved());
        const QCborMap body = rig.lastBody();
        QCOMPARE(body.value("expenses_category_id").toString(), QStringLiteral("0"));
        QCOMPARE(body.value("document_type").toString(), QStringLiteral("expenses"));
        // The same card goes from expense to invoice, which shows that the category field and its
        // choices are cleared and not carried over.
        rig.show(rig.newRecord("1"));
        QVERIFY(!rig.card->categoryVisible());
        QVERIFY(rig.card->categoryChoices().isEmpty());
    }

    // A failed save keeps everything; the repeated one queues the pictures under its own ids.
    void failedThenRepeatedSave()
    {
        Rig rig;
        rig.show(rig.newRecord("2"));
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::red));
        // The scripted error answers one request; the repeated save further down gets the server's
        // normal answer.
        rig.sim->script(DocumentsPath, sim::SimReply::error(500, "down"));
        // Starts as the opposite of what is expected, so the check cannot pass without the signal
        // having delivered its value.
        bool ok = true;
        QVERIFY(rig.saved(&ok));
        QVERIFY(!ok);
        QCOMPARE(rig.toasts(), QStringList {"An error occurred while saving. (red)"});
        QVERIFY(rig.card->isNew());
        QVERIFY(!rig.card->isLoading());
        QCOMPARE(rig.card->newImagesCollection()->length(), 1);
        QVERIFY(rig.queued().isEmpty());
        QVERIFY(rig.saved(&ok));
        QVERIFY(ok);
        const QString id = rig.lastBody().value("images").toArray().at(0).toMap().value("draft_id").toString();
        // The failed attempt used up draft(1). Ids are made anew for each attempt, so the queue
        // must follow the body that succeeded.
        QCOMPARE(id, draft(2));
        // Queued under the successful save's id (and maybe uploaded already by the pass it ran).
        QVERIFY(rig.queued() == QStringList {id} || sim::DocflowBook::uploaded(rig.sim.server()).contains(id));
        QCOMPARE(rig.saves().size(), 2);
    }

    // A new document's save tells analytics "DOC_CREATED" with its type word at every attempt, a
    // failed one too; an existing document's save tells nothing.
    void docCreatedHit()
    {
        Rig rig;
        QNetworkAccessManager network;
        // Counts finished hits. A hit travels on its own network manager and may arrive later than
        // the save's answer, so each check first waits for this count.
        QSignalSpy sent(&network, &QNetworkAccessManager::finished);
        GAAppTracker::setCollector(rig.sim.baseUrl() + "/collect", &network);
        GAAppTracker::configure(QStringLiteral("UA-000000-1"), false);
        GAContextBuilder::m = rig.model;
        // Turns each hit into "category/action/label". The label is fully decoded because its ":"
        // and "," may arrive percent-encoded.
        const auto hits = [&] {
            QStringList out;
            for (const QUrlQuery &h : rig.sim->collectedHits())
                out << h.queryItemValue("ec") + u'/' + h.queryItemValue("ea") + u'/'
                        + h.queryItemValue("el", QUrl::FullyDecoded);
            return out;
        };
        rig.show(rig.newRecord("3"));
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::red));
        rig.sim->script(DocumentsPath, sim::SimReply::error(500, "down"));
        bool ok = true;
        QVERIFY(rig.saved(&ok));
        QVERIFY(!ok);
        QVERIFY(rig.settle([&] { return sent.size() == 1; }));
        QCOMPARE(hits(), QStringList {"DOCS_AND_FILES/DOC_CREATED/lid:101,document_type:expenses"});
        QVERIFY(rig.saved(&ok));
        QVERIFY(ok);
        QVERIFY(rig.settle([&] { return sent.size() == 2; }));
        QCOMPARE(hits().size(), 2);
        QCOMPARE(hits().last(), QStringLiteral("DOCS_AND_FILES/DOC_CREATED/lid:101,document_type:expenses"));

        rig.show(rig.listed("9003"));
        QVERIFY(rig.loaded());
        // Taken after the load, so a hit caused by opening the document would not be blamed on the
        // save. The tracker's own counter is used because the absence of a request cannot be
        // waited for.
        const int before = GAAppTracker::tracker()->hitCount();
        QVERIFY(rig.saved(&ok));
        QVERIFY(ok);
        QCOMPARE(rig.saves().last().method, QByteArray("PUT"));
        QCOMPARE(GAAppTracker::tracker()->hitCount(), before);
    }

    // A document whose latest load did not succeed is not saved.
    void loadFault_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fault") << "fault";
        QTest::newRow("no data object") << "nodata";
        QTest::newRow("offline") << "offline";
        QTest::newRow("still loading") << "loading";
    }
    void loadFault()
    {
        QFETCH(QString, kind);
        Rig rig;
        if (kind == "fault")
            rig.sim->script(DocumentsPath + "/9001", sim::SimReply::error(500, "broken"));
        else if (kind == "nodata")
            rig.sim->script(DocumentsPath + "/9001", sim::SimReply::json(QCborMap {{"success", true}}));
        else if (kind == "offline")
            platform::DeviceServices::instance().setReachabilityOverride(false);
        else
            rig.sim->setDelay(400);
        rig.show(rig.listed("9001"));
        // Only these two cases have a load whose end can be waited for here. The other two go on
        // at once, the delayed one with its reply still 400 ms away.
        if (kind == "fault" || kind == "nodata")
            QVERIFY(rig.loaded());
        // The fields keep the list's record; its pages and comments are gone with the empty record.
        QCOMPARE(rig.card->shiftText(), kind == "fault" || kind == "nodata" ? QStringLiteral("1") : QString());
        // A failed load may have shown a toast of its own; only the one from the save is wanted
        // below.
        rig.dialogs.toasts.clear();
        // Everything a save asks for is filled in, picture included, so the missing load is the
        // only reason left to refuse.
        rig.card->setShiftText("1");
        rig.card->setDocumentNumberText("X");
        rig.card->chooseVendor(QVariantMap {{"id", "502"}, {"name", "A"}});
        rig.card->setTotalCostText("1");
        rig.card->appendPicture(picture(Qt::red));
        rig.card->pressSave();
        QCOMPARE(rig.toasts(), QStringList {"The document is not loaded. Refresh before saving. (red)"});
        // Gives a save put off to a later frame the chance to show itself before the server is
        // checked.
        platform::FrameTicker::instance().step(3);
        QVERIFY(rig.saves().isEmpty());
        rig.sim->setDelay(0);
    }

    // Page addresses: a path joins the account URL with one "/"; an address with "http" anywhere
    // keeps its path and query and goes to the account's scheme, host and port.
    void pageUrls_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("path") << "https://a.example:8443"
                              << "/images/docflow/1/1.jpg"
                              << "https://a.example:8443/images/docflow/1/1.jpg";
        QTest::newRow("no slash") << "https://a.example/"
                                  << "images/1.jpg"
                                  << "https://a.example/images/1.jpg";
        QTest::newRow("two slashes") << "https://a.example/"
                                     << "/images/1.jpg"
                                     << "https://a.example/images/1.jpg";
        // Traced: "http", "cdn.other" and 8080 give way to "https", "a.example" and 8443, while
        // "/images/2.jpg?v=3" stays.
        QTest::newRow("absolute") << "https://a.example:8443"
                                  << "http://cdn.other:8080/images/2.jpg?v=3"
                                  << "https://a.example:8443/images/2.jpg?v=3";
        // Here "http" stands only in the query, yet the address is still treated as absolute: the
        // "ftp" scheme and its host are replaced and the query is kept.
        QTest::newRow("http inside") << "https://a.example"
                                     << "ftp://x.example/p.jpg?from=http"
                                     << "https://a.example/p.jpg?from=http";
    }
    void pageUrls()
    {
        QFETCH(QString, account);
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(DocflowDocumentCard::pageUrl(account, path), url);
    }

    // Each page is fetched with the header of the sign-in kind; an absolute page address reaches
    // the account's own server.
    void pageHeaderAndFullUrl_data()
    {
        QTest::addColumn<bool>("useEmail");
        QTest::newRow("e-mail sign-in") << true;
        QTest::newRow("account sign-in") << false;
    }
    void pageHeaderAndFullUrl()
    {
        QFETCH(bool, useEmail);
        Rig rig(useEmail);
        QCborMap doc;
        doc.insert(QStringLiteral("id"), QStringLiteral("9001"));
        doc.insert(QStringLiteral("document_id"), QStringLiteral("INV-1"));
        // The ".invalid" domain is reserved and does not resolve, so the page can arrive only if
        // the card really sends the request to the account's server.
        doc.insert(QStringLiteral("images"),
            QCborArray {
                QCborMap {{"page_num", 1}, {"relative_file_path", "http://cdn.invalid:9/images/docflow/9001/1.jpg"}}});
        rig.sim->script(DocumentsPath + "/9001", sim::SimReply::envelope(doc));
        rig.show(rig.listed("9001"));
        QVERIFY(rig.loaded());
        QVERIFY(qobject_cast<brenlo::ImageDataToken *>(rig.card->imagesCollection()->getItemAt(0).value<QObject *>()));
        const auto fetched = rig.sim->requestsTo("/images/docflow/9001/1.jpg");
        // Exactly one request: the page is not fetched twice, for instance once per kind of
        // header.
        QCOMPARE(fetched.size(), 1);
        const QString token = rig.auth->authData()->token()->access_token();
        QCOMPARE(QString::fromLatin1(fetched[0].header("Authorization")),
            useEmail ? "Bearer " + token : "OAuth access_token=\"" + token + '"');
    }

    // The form's edge cases: refused saves, the payment and date pickers, unsaved comments.
    void refusedWithoutPicture()
    {
        Rig rig;
        rig.show(rig.newRecord("1"));
        // After this only the picture is missing, so the refusal is about that.
        rig.fillNew();
        rig.card->pressSave();
        QCOMPARE(rig.toasts(),
            QStringList {"All fields are required. Please, fill all fields and attach at least one image. (red)"});
        platform::FrameTicker::instance().step(3);
        QVERIFY(rig.saves().isEmpty());
    }
    // Follows the check number through the payment choices: picking "Check" empties it, dismissing
    // the picker leaves things alone, and going back to "Cash" hides the field.
    void paymentAndCheckNumber()
    {
        Rig rig;
        rig.show(rig.newRecord("1"));
        rig.card->pressPayment();
        QCOMPARE(rig.dialogs.optionLists.last(), (QStringList {"Cash", "Credit", "Check", "Money order"}));
        rig.card->setCheckNumberText("old");
        // Answers the open picker with an index into the list above; -1 stands for closing it
        // without a choice.
        rig.dialogs.pendingOption(2); // "Check"
        QVERIFY(rig.card->checkNumberVisible());
        QCOMPARE(rig.card->checkNumberText(), QString());
        QCOMPARE(rig.card->documentVO()->payment_type(), QStringLiteral("2"));
        rig.card->setCheckNumberText("1001");
        rig.card->pressPayment();
        rig.dialogs.pendingOption(-1); // dismissed: nothing changes
        QVERIFY(rig.card->checkNumberVisible());
        rig.card->pressPayment();
        rig.dialogs.pendingOption(0); // "Cash"
        QVERIFY(!rig.card->checkNumberVisible());
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::red));
        QVERIFY(rig.saved());
        // Picking "Cash" hid the field but did not clear it, so the number typed earlier is still
        // part of the body.
        QCOMPARE(rig.lastBody().value("check_number").toString(), QStringLiteral("1001"));
        QCOMPARE(rig.lastBody().value("payment_type").toString(), QStringLiteral("0"));
    }
    void datePicker()
    {
        Rig rig;
        rig.show(rig.newRecord("1"));
        rig.card->pressDate();
        QCOMPARE(rig.dialogs.dateDialogs.last().title, QStringLiteral("Select Date"));
        // An invalid date is how the dialog reports that it was closed without a choice.
        rig.dialogs.pendingDate(QDateTime()); // dismissed
        QCOMPARE(rig.card->dateText(), QStringLiteral("12/20/2026"));
        rig.card->pressDate();
        rig.dialogs.pendingDate(QDateTime(QDate(2026, 11, 3), QTime()));
        QCOMPARE(rig.card->dateText(), QStringLiteral("11/03/2026"));
        // Without native dialogs the look's pop-up opens, preset to now.
        rig.nativeDialogs = false;
        // The card got its dialogs at the last wiring, so the switch has no effect until this
        // call.
        rig.wireCard();
        QSignalSpy popUp(rig.card.get(), &DocflowDocumentCard::datePopUpRequested);
        rig.card->pressDate();
        QCOMPARE(popUp.size(), 1);
        QCOMPARE(popUp.first().first().toDateTime(), Now);
        // An existing document's date does not change.
        rig.show(rig.listed("9001"));
        QVERIFY(rig.loaded());
        rig.card->pressDate();
        // Still the one request from before: for an existing document the press opens nothing.
        QCOMPARE(popUp.size(), 1);
        // The date is also refused when it is set directly, so the protection does not depend on
        // the picker staying closed.
        rig.card->setChosenDate(QDateTime(QDate(2020, 1, 1), QTime()));
        QCOMPARE(rig.card->dateText(), QStringLiteral("12/21/2026"));
    }
    // A sent comment is first added on the card alone, under the name "You". Without a save the
    // server does not know it, so a reload brings back its two comments and the third is gone.
    void unsavedCommentGoneAtReload()
    {
        Rig rig;
        rig.show(rig.listed("9003"));
        QVERIFY(rig.loaded());
        QCOMPARE(rig.card->comments().size(), 2);
        rig.card->setCommentText("Please recount");
        rig.card->pressSendComment();
        QCOMPARE(rig.card->comments().size(), 3);
        QCOMPARE(rig.card->comments().last().toMap().value("user_name").toString(), QStringLiteral("You"));
        QCOMPARE(rig.card->commentText(), QString());
        rig.card->loadData();
        QVERIFY(rig.loaded());
        QCOMPARE(rig.card->comments().size(), 2);
    }

    // A reply after the card moved on queues the pictures and shows nothing; a second press while
    // a save is under way sends nothing.
    void replyAfterMovingOn()
    {
        Rig rig;
        rig.show(rig.newRecord("1"));
        rig.fillNew();
        rig.card->appendPicture(picture(Qt::red));
        // Holds the save's reply back long enough for the second press and the change of record to
        // happen first.
        rig.sim->setDelay(300);
        // saved() is not used here, as it would wait for the reply before the card could move on.
        QSignalSpy done(rig.card.get(), &DocflowDocumentCard::saveEnded);
        rig.card->pressSave();
        rig.card->pressSave();
        DocflowDocumentVO *other = rig.newRecord("4");
        rig.show(other);
        QVERIFY(rig.settle([&] { return !done.isEmpty(); }));
        rig.sim->setDelay(0);
        QCOMPARE(rig.saves().size(), 1);
        // The document was stored although the card shows another one, so its pictures must still
        // be queued and sent; otherwise they would be lost with the move.
        QCOMPARE(rig.startUploads, 1);
        QCOMPARE(rig.card->documentVO(), other);
        QVERIFY(rig.card->isNew());
        // The other record's empty field: nothing of the saved document was written over it by the
        // late reply.
        QCOMPARE(rig.card->shiftText(), QString());
        QVERIFY(rig.toasts().isEmpty());
    }

    // The looks at phone and tablet size, as a new user goes: a new document with two pictures,
    // saved, then reopened with its pages; an existing one with its comments; a page full screen.
    void screens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void screens()
    {
        QFETCH(bool, tablet);
        const QString size = tablet ? "tablet" : "phone";
        // Declared before the rig and so destroyed after it; the card is created by this window's
        // engine and must go first.
        lwtest::QmlTestWindow win(tablet ? QSize(1024, 720) : QSize(400, 720));
        Rig rig(true, &win);
        QVERIFY(rig.card);
        rig.wireCard();
        rig.show(rig.newRecord("1"));
        rig.fillNew();
        rig.card->setDocumentNumberText("INV-20417");
        rig.card->appendPicture(page(1));
        rig.card->appendPicture(page(2));
        QVERIFY(win.waitForFrame());
        // This local name hides the free save() function for the rest of the test, which is why
        // the screenshots are taken with "::save".
        auto *save = rig.card->findChild<QQuickItem *>("saveButton");
        auto *shift = rig.card->findChild<QQuickItem *>("shiftField");
        QVERIFY(save && shift && save->isVisible() && shift->isVisible());
        auto *pages = rig.card->findChild<QQuickItem *>("imagesList");
        QVERIFY(pages);
        // Polled, because the view creates its entries some time after the pictures were added to
        // the card.
        QTRY_COMPARE(pages->property("count").toInt(), 2);
        ::save(win.window(), "docflow-card-new-" + size);
        QVERIFY(rig.saved());
        QVERIFY(rig.settle([&] { return sim::DocflowBook::uploaded(rig.sim.server()).size() == 2; }));
        // The id is read from the saved record before show() puts the reopened one in its place.
        rig.show(rig.listed(rig.card->documentVO()->id()));
        QVERIFY(rig.loaded());
        QVERIFY(win.waitForFrame());
        ::save(win.window(), "docflow-card-reopened-" + size);

        rig.show(rig.listed("9003"));
        QVERIFY(rig.loaded());
        QVERIFY(win.waitForFrame());
        ::save(win.window(), "docflow-card-existing-" + size);
        rig.card->pressComments();
        rig.card->setCommentText("Counted twice, total is right.");
        rig.card->pressSendComment();
        platform::FrameTicker::instance().step(2);
        QVERIFY(win.waitForFrame());
        auto *comments = rig.card->findChild<QQuickItem *>("commentsPanel");
        QVERIFY(comments && comments->isVisible());
        // The comments take the place of the form, so the two are not visible together.
        QVERIFY(!rig.card->findChild<QQuickItem *>("form")->isVisible());
        // One comment group per comment, in order, the unread one white on blue.
        QList<DocumentCommentGroup *> groups;
        // Walks the visual tree because items made by a QML view are not sure to be found among
        // the card's QObject children. Hidden groups are left out, but the walk still goes on
        // below them.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (auto *g = qobject_cast<DocumentCommentGroup *>(child); g && g->isVisible())
                    groups.append(g);
                collect(child);
            }
        };
        collect(rig.card.get());
        // The order of child items need not be the order on screen, so they are sorted from top to
        // bottom. y is relative to the parent item, which suits groups lying in one list.
        std::sort(groups.begin(), groups.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[0]->nameText(), QStringLiteral("Luis Ortega"));
        QCOMPARE(groups[0]->messageText(), QStringLiteral("Please check the total."));
        QCOMPARE(groups[0]->fillColor(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(groups[1]->nameText(), QStringLiteral("Dana Whitfield"));
        QCOMPARE(groups[1]->fillColor(), QColor(0x00, 0x9E, 0xE1));
        QCOMPARE(groups[1]->dateText(), QStringLiteral("Dec 23, 2026 9:12 AM"));
        QCOMPARE(groups[2]->nameText(), QStringLiteral("You"));
        QCOMPARE(groups[2]->messageText(), QStringLiteral("Counted twice, total is right."));
        ::save(win.window(), "docflow-card-comments-" + size);
    }
    // The full-screen viewer on its own, without a rig: it needs just a picture and the window's
    // engine. The card is declared after the window, so it is destroyed before the engine that
    // made it.
    void previewScreen()
    {
        lwtest::QmlTestWindow win(QSize(400, 720));
        // Installed before the look is created, so that its image addresses can be resolved from
        // the start.
        brenlo::ImageDataProvider::install(&win.engine());
        QQmlComponent c(&win.engine(), CardRegistry::instance().find(QStringLiteral("imageViewerCard")));
        std::unique_ptr<ImageEditorCard> card(qobject_cast<ImageEditorCard *>(c.create()));
        QVERIFY(card);
        card->setParentItem(win.root());
        card->setCardData(page(3));
        card->populate();
        card->zoomBy(QPointF(150, 200), 1.8, 1.8);
        card->panBy(-40, 30);
        QVERIFY(win.waitForFrame());
        // 1 is the Ready status of a QML Image. It is polled, as the picture may still be loading
        // when the first frame is drawn.
        QTRY_COMPARE(card->findChild<QQuickItem *>("pictureView")->property("status").toInt(), 1);
        // One more frame after the picture is ready, so the screenshot shows it and not the empty
        // view.
        QVERIFY(win.waitForFrame());
        ::save(win.window(), "image-preview-zoomed-phone");
    }
};

LW_TEST_MAIN(TestDocflowDocumentCard)
#include "tst_docflowdocumentcard.moc"
