// The shelf-tag card: the basket and the cells of each layout, placing by hand, the print form,
// and the print chain against the simulated back office (the PDF stored and opened, each reply
// that stores nothing, the failure toast), the sheet's refusals, and the basket emptied at sign-out.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/pricebook/PriceBookItemEvent.h"
#include "app/views/shelftags/PrintShelfTagsCard.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/UrlOpener.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;
using lwtest::QmlTestWindow;
using Fields = PrintShelfTagsCard::Fields;

namespace {

const QString PrintPath = QString::fromLatin1(PrintShelfTagsCard::PrintPath);
// ColaCan is a UPC the simulated sheet page accepts, as the good row of the refusals shows; a
// made-up one is answered with 400.
const QString ColaCan = QStringLiteral("04900005010");
const QString ColaZero = QStringLiteral("01200000100");

// Stands in for the price book. It answers nothing by itself: a test reads the code asked for and
// then resolves or rejects the pending value, which plays the user picking an item or backing out.
class FakePicker : public QObject, public IItemPicker
{
public:
    QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &) override
    {
        asked.append(data.toString());
        // A new value for each request, so only the latest one can be answered through pending.
        // The card shares ownership through the pointer.
        pending = QSharedPointer<brenlo::AsyncValue>::create();
        return pending;
    }
    QStringList asked;
    QSharedPointer<brenlo::AsyncValue> pending;
};

// Notes the URL and reports success, so no PDF viewer is started on the machine running the tests.
class RecordingOpener : public platform::UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

/** The UPCs of the cells, "" for a blank one. */
QStringList cellUpcs(const PrintShelfTagsCard *card)
{
    QStringList out;
    for (const QVariant &v : card->labelsProvider()->toArray()) {
        // A blank cell holds something other than an object pointer. The type flag is checked
        // first, so that value<QObject *>() is asked only of cells that carry one; anything else
        // counts as blank.
        auto *vo = (v.metaType().flags() & QMetaType::PointerToQObject)
            ? qobject_cast<BrenloPricebookItemVO *>(v.value<QObject *>())
            : nullptr;
        out << (vo ? vo->upc() : QString());
    }
    return out;
}

QString field(const Fields &fields, const QString &name)
{
    for (const auto &[n, v] : fields)
        if (n == name)
            return v;
    return QStringLiteral("<none>");
}

// The keys in form order. Their numbers are the cell indexes, so gaps between them show which
// cells are blank.
QStringList upcKeys(const Fields &fields)
{
    QStringList out;
    for (const auto &[n, v] : fields)
        if (n.startsWith(QLatin1String("aUPC[")))
            out << n;
    return out;
}

void save(QQuickWindow &window, const QString &name)
{
    // Pictures are taken only when the variable names a folder; in a plain run this does nothing.
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

} // namespace

// The simulator and the window are made once for the class. The model, service, bus, dialogs and
// card are new for each test, so a basket or a toast cannot leak from one test to the next.
class TestPrintShelfTagsCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Hosts the card; it is shared by the tests, so one that changes its size has to put it back.
    std::unique_ptr<QmlTestWindow> w;
    // Parent of the test's items, model, service and bus; deleting it in cleanup() frees them
    // together.
    QObject *owned = nullptr;
    brenlo::Service *service = nullptr;
    Model *model = nullptr;
    platform::MessageBus *bus = nullptr;
    lwtest::RecordingDialogs *dialogs = nullptr;
    // The opener and the picker live as long as the class, so init() empties their lists.
    RecordingOpener opener;
    FakePicker picker;
    PrintShelfTagsCard *card = nullptr;
    QList<QStringList> analytics;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // The default name is "Item " and the UPC. basketAndLayouts() relies on that when it builds a
    // second item equal to an earlier one.
    BrenloPricebookItemVO *item(const QString &upc, const QString &name = QString())
    {
        auto *vo = new BrenloPricebookItemVO(owned);
        vo->setUpc(upc);
        vo->setName(name.isEmpty() ? QStringLiteral("Item ") + upc : name);
        vo->setProduct_full_code(upc + QLatin1Char('0'));
        return vo;
    }
    // Frames do not run by themselves in manual mode, so each poll steps one until the card is no
    // longer loading. After ten seconds it gives false, which the callers check.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                ticker.step();
                return !card->isLoading();
            },
            10000);
    }
    /** Posts a form to the sheet page; the reply's status. */
    int post(const QList<QPair<QString, QString>> &fields, bool withToken = true)
    {
        // A map holds a name once, so a repeated name would keep its last value.
        QCborMap form;
        for (const auto &[n, v] : fields)
            form.insert(n, v);
        int status = 0;
        bool done = false;
        // Has the same endpoint but no token; this is what makes the page answer 401.
        brenlo::Service anonymous;
        anonymous.setEndpoint(sim->baseUrl());
        brenlo::IServiceRequest *r = (withToken ? service : &anonymous)->createRequest();
        // Completion is reported for refusals as well, so the status is read there, and the body
        // is left unparsed because only the status counts.
        r->url(PrintPath)
            ->method(QStringLiteral("POST"))
            ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
            ->data(form)
            ->dontParseResult(true)
            ->onComplete([&](brenlo::IServiceRequest *req) {
                status = req->statusCode();
                done = true;
            });
        // The request without a token is taken out of managed handling and sent at once; the other
        // one gets no send() here.
        if (!withToken)
            r->managed(false)->send();
        // On a timeout the result is -1, which is no HTTP status and so fails whatever status the
        // caller expects.
        if (!QTest::qWaitFor(
                [&] {
                    ticker.step();
                    return done;
                },
                10000))
            return -1;
        return status;
    }

private slots:
    void initTestCase()
    {
        // The process id makes the application name, and with it the data folder, different for
        // each run, so test programs running side by side do not overwrite each other's PDF. It
        // has to be set before a path is asked for.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        // Moves the standard paths to Qt's test locations, away from the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        // The toast text and layout names are compared in English, so the language is fixed.
        Localization::apply(QStringLiteral("en_US"));
        sim = std::make_unique<lwtest::SimFixture>();
        w = std::make_unique<QmlTestWindow>(QSize(540, 960));
    }
    void cleanupTestCase()
    {
        // The window goes first, then the data folder of this run with the PDF in it.
        w.reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    void init()
    {
        // Frames left over from an earlier test are dropped, and from here on they run only when a
        // test steps them.
        ticker.reset();
        ticker.setManual(true);
        // The server outlives the tests. Scripts left unused would answer the next test, and old
        // requests would spoil its counts.
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim->server().setProperty("lwShelfTagSheets", QVariant()); // sheets count from 1 again
        // Without this, a PDF stored by an earlier test could pass for one stored by this one.
        QFile::remove(PrintShelfTagsCard::pdfPath());
        owned = new QObject;
        service = new brenlo::Service(owned);
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        // The token is issued by the simulator for its own demo account, so the sheet page accepts
        // the card's calls.
        service->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        model = new Model(owned);
        auto *store = new LocationModel(owned);
        // Printing needs a selected location; its id is what the form sends as Station.
        store->setId(QStringLiteral("101"));
        model->setSelectedLocation(store);
        bus = new platform::MessageBus(owned);
        dialogs = new lwtest::RecordingDialogs;
        opener.opened.clear();
        picker.asked.clear();
        analytics.clear();
        // Built through QML at phone size and visible, so it also has a scene to draw for the
        // pictures.
        card = w->create<PrintShelfTagsCard>("LU.PrintShelfTagsCard { width: 540; height: 960; visible: true }");
        QVERIFY(card);
        // The card gets its surroundings through this one struct, which is how the fakes take the
        // place of the real picker, dialogs and opener.
        PrintShelfTagsCard::Services s;
        s.model = model;
        s.service = service;
        s.picker = &picker;
        s.bus = bus;
        s.dialogs = dialogs;
        s.opener = &opener;
        card->setServices(s);
        // Keeps the category and the action; the third argument is dropped, as no test looks at
        // it.
        card->setAnalytics([this](const QString &c, const QString &a, const QVariant &) { analytics.append({c, a}); });
    }
    void cleanup()
    {
        // The card holds pointers to the services below, so it is deleted before them.
        delete card;
        card = nullptr;
        delete owned;
        // Made without a parent, so deleting owned does not free it.
        delete dialogs;
        ticker.setManual(false);
    }

    // 35 items on the default layout fill its 30 cells; the 48-cell layout places all of them. An
    // item already there (same UPC and name) is only selected; another name is another row.
    void basketAndLayouts()
    {
        QCOMPARE(card->colNum(), 3);
        QCOMPARE(card->rowNum(), 10);
        QCOMPARE(card->layoutType(), QStringLiteral("Halvern (3x10)"));
        QCOMPARE(card->shelfTagType(), QStringLiteral("Halvern"));
        // 3 columns by 10 rows give 30 cells, all blank while the basket is empty.
        QCOMPARE(cellUpcs(card), QStringList(30, QString()));
        QList<BrenloPricebookItemVO *> added;
        // Five more than the cells can hold. The basket must keep them all even though the last
        // five have no place.
        for (int i = 0; i < 35; ++i) {
            added << item(QString::number(1000 + i));
            card->addItem(added.last());
        }
        QCOMPARE(card->itemsToPrintProvider()->length(), 35);
        QCOMPARE(card->selectedItem(), added.last());
        // Cells fill in basket order, so UPCs 1000 to 1029 are placed and 1030 to 1034 are not.
        QStringList first30;
        for (int i = 0; i < 30; ++i)
            first30 << QString::number(1000 + i);
        QCOMPARE(cellUpcs(card), first30);
        const Fields fields = card->formFields(QStringLiteral("101"));
        // Only what stands in a cell is sent: 30 keys, numbered from 0 to 29.
        QCOMPARE(upcKeys(fields).size(), 30);
        QCOMPARE(upcKeys(fields).last(), QStringLiteral("aUPC[29]"));

        // The grid is now 4 x 12 = 48 cells. The five items left out before appear, and 48 - 35 =
        // 13 cells stay blank.
        card->chooseLayout(QStringLiteral("Dalewood (4x12)"));
        QCOMPARE(card->colNum(), 4);
        QCOMPARE(card->rowNum(), 12);
        QCOMPARE(cellUpcs(card).mid(0, 35).join(','),
            (first30 + QStringList {"1030", "1031", "1032", "1033", "1034"}).join(','));
        QCOMPARE(cellUpcs(card).mid(35), QStringList(13, QString()));
        // The form sends the layout's name in lower case and without its dimensions.
        QCOMPARE(field(card->formFields(QStringLiteral("101")), QStringLiteral("layoutTagType")),
            QStringLiteral("dalewood"));
        // 4 x 8 = 32 cells, the count that the checks below still expect after an unknown label.
        card->chooseLayout(QStringLiteral("Ringmart (4x8)"));
        QCOMPARE(card->labelsProvider()->length(), 32);
        // A label at no known position keeps the grid and sends no layout.
        card->chooseLayout(QStringLiteral("Other"));
        QCOMPARE(card->labelsProvider()->length(), 32);
        QCOMPARE(field(card->formFields(QStringLiteral("101")), QStringLiteral("layoutTagType")), QString());

        // A different object with the UPC and name of the fourth item. The basket does not grow,
        // and the selection goes to the object already there, not to the new one.
        card->addItem(item(QStringLiteral("1003"), QStringLiteral("Item 1003")));
        QCOMPARE(card->itemsToPrintProvider()->length(), 35);
        QCOMPARE(card->selectedItem(), added.at(3));
        card->addItem(item(QStringLiteral("1003"), QStringLiteral("Item 1003 large")));
        QCOMPARE(card->itemsToPrintProvider()->length(), 36);
        // Something that is not a price book item is ignored.
        card->addItem(new QObject(owned));
        QCOMPARE(card->itemsToPrintProvider()->length(), 36);

        // Removing rebuilds; sign-out empties the basket and blanks every cell.
        card->removeItem(added.first());
        // The items move up to close the gap, so the second item now takes the first cell.
        QCOMPARE(cellUpcs(card).first(), QStringLiteral("1001"));
        card->clearItemsToPrint();
        QCOMPARE(card->itemsToPrintProvider()->length(), 0);
        QCOMPARE(cellUpcs(card), QStringList(32, QString()));
        // The selection goes with the basket; otherwise a tap could still place an item that is no
        // longer in it.
        QCOMPARE(card->selectedItem(), nullptr);
    }

    // One item placed in five cells goes five times under their indexes; a second tap blanks a
    // cell; blank cells leave gaps; a tap with nothing selected changes nothing; an addition
    // resets the cells to basket order.
    void placingByHand()
    {
        BrenloPricebookItemVO *a = item(QStringLiteral("111"));
        BrenloPricebookItemVO *b = item(QStringLiteral("222"));
        // The additions put a in cell 0 and b in cell 1; the taps below start from there.
        card->addItem(a);
        card->addItem(b);
        card->selectItem(a);
        // The selection survives a tap, so one item can be placed again and again. Together with
        // cell 0, a now stands in six cells.
        for (int cell : {4, 7, 9, 12, 20})
            card->cellTapped(cell);
        // A cell that holds another item takes the selected one in its place; a cell that already
        // holds the selected item is blanked.
        card->cellTapped(1); // b's cell takes a
        card->selectItem(a);
        card->cellTapped(1); // and a second tap blanks it
        QStringList keys = upcKeys(card->formFields(QStringLiteral("101")));
        // Key 1 is missing because that cell is blank. The other indexes keep their numbers and do
        // not close up, as they say where on the sheet a tag goes.
        QCOMPARE(keys, (QStringList {"aUPC[0]", "aUPC[4]", "aUPC[7]", "aUPC[9]", "aUPC[12]", "aUPC[20]"}));
        QCOMPARE(field(card->formFields(QStringLiteral("101")), QStringLiteral("aUPC[12]")), QStringLiteral("111"));
        // With nothing selected there is nothing to place, so cell 2 stays blank.
        card->selectItem(nullptr);
        card->cellTapped(2);
        QCOMPARE(cellUpcs(card).at(2), QString());
        // The grid has 30 cells; an index beyond them is ignored.
        card->cellTapped(99);
        // The addition lays the cells out again from the basket: b is back in cell 1, and cell 4,
        // where a was placed by hand, is blank.
        card->addItem(item(QStringLiteral("333")));
        QCOMPARE(cellUpcs(card).mid(0, 5), (QStringList {"111", "222", "333", "", ""}));
    }

    // The form's other fields by option, layout and tag type.
    void formFields_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("taxes");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("tagType");
        QTest::addColumn<QStringList>("expected"); // oUCase, usetaxes, shelfTagType, layoutTagType
        QTest::newRow("defaults") << false << false << "Halvern (3x10)"
                                  << "Halvern" << QStringList {"0", "0", "halvern", "halvern"};
        // Both switches go as "1", and the tag type is sent apart from the layout, so the two may
        // differ.
        QTest::newRow("upper, taxes, ringmart, simply") << true << true << "Ringmart (4x8)"
                                                        << "Simply" << QStringList {"1", "1", "simply", "ringmart"};
        // A tag type that is not known is sent as an empty value, while the layout beside it still
        // goes through.
        QTest::newRow("unknown tag type") << false << true << "Dalewood (4x12)"
                                          << "Fancy" << QStringList {"0", "1", "", "dalewood"};
    }
    void formFields()
    {
        QFETCH(bool, upper);
        QFETCH(bool, taxes);
        QFETCH(QString, layout);
        QFETCH(QString, tagType);
        QFETCH(QStringList, expected);
        // The options are set through the card's own setters, so the form is read from the state
        // the screen would leave.
        card->setUppercaseDescription(upper);
        card->setUseTaxes(taxes);
        card->chooseLayout(layout);
        card->chooseShelfTagType(tagType);
        const Fields f = card->formFields(QStringLiteral("101"));
        QCOMPARE(field(f, "oUCase"), expected.at(0));
        QCOMPARE(field(f, "usetaxesforshelftags"), expected.at(1));
        QCOMPARE(field(f, "shelfTagType"), expected.at(2));
        QCOMPARE(field(f, "layoutTagType"), expected.at(3));
        QCOMPARE(field(f, "crupdateid"), QStringLiteral("0"));
        QCOMPARE(field(f, "Station"), QStringLiteral("101"));
        QCOMPARE(field(f, "action"), QStringLiteral("print"));
        // The order counts as well: action closes the form.
        QCOMPARE(f.last().first, QStringLiteral("action"));
    }

    void namesPdf_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("names");
        // The reply to a print is text, and the card goes on to fetch a PDF only if that text
        // names one. The rows fix where the name may stand and how it may be written.
        QTest::newRow("path") << "/pricechange/shelftags/files/1/shelftags.pdf" << true;
        QTest::newRow("any case") << "/x/ShelfTags.PDF" << true;
        // A name at index 0 does not count; something has to stand before it, as in a path.
        QTest::newRow("at the first character") << "shelftags.pdf" << false;
        QTest::newRow("no name") << "Error: nothing to print" << false;
        QTest::newRow("empty") << "" << false;
    }
    void namesPdf()
    {
        QFETCH(QString, reply);
        QFETCH(bool, names);
        QCOMPARE(PrintShelfTagsCard::namesPdf(reply), names);
    }

    // Codes go to the price book; the item card's message adds while the card is hidden.
    void codesAndItemCard()
    {
        // A scanned code is not added directly. It is handed to the picker, and the basket changes
        // when the picker answers.
        card->handleBarcodeScanned(ColaCan);
        QCOMPARE(picker.asked, QStringList {ColaCan});
        picker.pending->applyResult(QVariant::fromValue<QObject *>(item(ColaCan)));
        QCOMPARE(card->itemsToPrintProvider()->length(), 1);
        card->handleBarcodeScanned(ColaZero);
        // Backing out leaves the basket as it was.
        picker.pending->reject();
        QCOMPARE(card->itemsToPrintProvider()->length(), 1);
        // The messages come from another card while this one is not on screen, so listening must
        // not depend on being visible.
        card->setVisible(false);
        // An event of the same class but another type, carrying an item all the same: the type
        // decides, and nothing is added.
        bus->dispatch(PriceBookItemEvent(PriceBookItemEvent::ADD_TO_INVENTORY_COUNT,
            QVariantMap {{"item", QVariant::fromValue<QObject *>(item(ColaZero))}}));
        QCOMPARE(card->itemsToPrintProvider()->length(), 1);
        // The same item under the right type is added.
        bus->dispatch(
            PriceBookItemEvent(PriceBookItemEvent::ADD_TO_SHELF_TAGS, QVariant::fromValue<QObject *>(item(ColaZero))));
        QCOMPARE(card->itemsToPrintProvider()->length(), 2);
    }

    // Print and share: the form goes with Accept text/plain, the sheet's PDF is fetched, stored and
    // opened, and the analytics event follows; a second print replaces the file.
    void printAgainstTheSimulator()
    {
        card->addItem(item(ColaCan, QStringLiteral("Cola Classic 12oz Can")));
        card->addItem(item(ColaZero, QStringLiteral("Cola Zero 1")));
        card->setUppercaseDescription(true);
        QVERIFY(w->waitForFrame());
        save(w->window(), QStringLiteral("shelftags-phone"));
        // The tablet picture needs another size and layout. Both are put back afterwards, because
        // the print below and the later tests use the same window at phone size.
        if (!qEnvironmentVariableIsEmpty("LW_SCREENSHOT_DIR")) {
            w->window().resize(1024, 768);
            card->setSize(QSizeF(1024, 768));
            card->chooseLayout(QStringLiteral("Dalewood (4x12)"));
            QVERIFY(w->waitForFrame());
            save(w->window(), QStringLiteral("shelftags-tablet"));
            w->window().resize(540, 960);
            card->setSize(QSizeF(540, 960));
            card->chooseLayout(QStringLiteral("Halvern (3x10)"));
        }
        // Connected before print(), so that the one signal at the end of the chain is not missed.
        QSignalSpy finished(card, &PrintShelfTagsCard::printFinished);
        card->print();
        // The card is busy as soon as print() returns, before a frame has run; settle() depends on
        // this, as it would otherwise end at once.
        QVERIFY(card->isLoading());
        QVERIFY(settle());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        const QList<sim::SimRequest> posts = sim->server().requestsTo(PrintPath);
        QCOMPARE(posts.size(), 1);
        // The standard headers, then one more Accept.
        QCOMPARE(posts.first().header("Accept"), QByteArray("application/json, text/plain"));
        // The names hold square brackets, which are encoded on the way; they are decoded in full
        // so that aUPC[0] can be looked up as written.
        QMap<QString, QString> form;
        for (const auto &[n, v] : posts.first().form().queryItems(QUrl::FullyDecoded))
            form.insert(n, v);
        QCOMPARE(form.value(QStringLiteral("aUPC[0]")), ColaCan);
        QCOMPARE(form.value(QStringLiteral("aUPC[1]")), ColaZero);
        QCOMPARE(form.value(QStringLiteral("oUCase")), QStringLiteral("1"));
        QCOMPARE(form.value(QStringLiteral("Station")), QStringLiteral("101"));
        QCOMPARE(form.value(QStringLiteral("action")), QStringLiteral("print"));
        const std::optional<QByteArray> pdf = brenlo::FS::readBytes(PrintShelfTagsCard::pdfPath());
        // The file must exist and begin with the PDF signature; the rest of its content is not
        // compared.
        QVERIFY(pdf && pdf->startsWith("%PDF-"));
        QVERIFY(PrintShelfTagsCard::pdfPath().endsWith(QStringLiteral("/halvern/shelftags.pdf")));
        QCOMPARE(opener.opened, QList<QUrl> {QUrl::fromLocalFile(PrintShelfTagsCard::pdfPath())});
        QCOMPARE(analytics, (QList<QStringList> {{"PRICEBOOK", "SHELF_TAGS_GENERATED"}}));

        // Share goes through the same chain again: a second post, and the stored file opened a
        // second time.
        card->share();
        QVERIFY(settle());
        QCOMPARE(opener.opened.size(), 2);
        QCOMPARE(sim->server().requestsTo(PrintPath).size(), 2);
        QVERIFY(dialogs->toasts.isEmpty());
    }

    // Replies that store nothing: no name of the PDF, a path that leaves the account URL, an HTML
    // page or empty bytes at the PDF path; a refused print shows the red toast. An earlier sheet
    // stays, and the card leaves its busy state.
    void repliesThatStoreNothing_data()
    {
        QTest::addColumn<QString>("scriptPath");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("toast");
        QTest::newRow("no name") << PrintPath << QByteArray("Nothing to print") << QByteArray("text/plain") << 200
                                 << false;
        // The reply starts with "@". Put straight after the account URL, that would turn the URL's
        // host into user information and the text after it into the host, so the card must not
        // fetch it.
        QTest::newRow("another host") << PrintPath << QByteArray("@127.0.0.2/x/shelftags.pdf")
                                      << QByteArray("text/plain") << 200 << false;
        // The print itself succeeds here and names sheet 1, the number init() makes certain. Only
        // the fetch of that file gets the scripted page, which arrives with status 200 and is not
        // a PDF.
        QTest::newRow("HTML at the PDF path")
            << QStringLiteral("/pricechange/shelftags/files/1/shelftags.pdf")
            << QByteArray("<html><body>Sign in</body></html>") << QByteArray("text/html") << 200 << false;
        QTest::newRow("empty at the PDF path") << QStringLiteral("/pricechange/shelftags/files/1/shelftags.pdf")
                                               << QByteArray() << QByteArray("application/pdf") << 200 << false;
        // The one row with a toast: here the post itself fails with 500. The rows above end
        // quietly.
        QTest::newRow("refused print") << PrintPath << QByteArray("bad") << QByteArray("text/plain") << 500 << true;
    }
    void repliesThatStoreNothing()
    {
        QFETCH(QString, scriptPath);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        QFETCH(int, status);
        QFETCH(bool, toast);
        // A marked file from an earlier print; finding the same bytes at the end shows that the
        // failed print neither replaced nor removed it.
        QVERIFY(brenlo::FS::writeBytes(PrintShelfTagsCard::pdfPath(), "%PDF-1.4 earlier"));
        card->addItem(item(ColaCan));
        sim->server().script(scriptPath, sim::SimReply::raw(body, type, status));
        QSignalSpy finished(card, &PrintShelfTagsCard::printFinished);
        card->print();
        QVERIFY(settle());
        QCOMPARE(finished.size(), 1);
        // The signal still comes once, with false, so whoever waits for the print is told that it
        // has ended.
        QCOMPARE(finished.first().first().toBool(), false);
        // A missing file reads as empty bytes and so fails the comparison too.
        QCOMPARE(brenlo::FS::readBytes(PrintShelfTagsCard::pdfPath()).value_or(QByteArray()),
            QByteArray("%PDF-1.4 earlier"));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(analytics.isEmpty());
        QCOMPARE(dialogs->toasts.size(), toast ? 1 : 0);
        if (toast) {
            QCOMPARE(dialogs->toasts.first().text, QStringLiteral("Could not generate Shelf Tags. Try again later."));
            QCOMPARE(dialogs->toasts.first().color, QColor(0xFF0000));
            QCOMPARE(dialogs->toasts.first().duration, platform::IDialogs::Duration::Long);
        }
        // The basket stays, so the user can print again without choosing the items anew.
        QCOMPARE(card->itemsToPrintProvider()->length(), 1);
        // Nothing goes to another host.
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/x/shelftags.pdf")).size(), 0);
    }

    // Without a selected location nothing is sent.
    void noLocationNoPrint()
    {
        // Undoes the selection made in init(), the one thing print() lacks here.
        model->setSelectedLocation(nullptr);
        card->print();
        QVERIFY(!card->isLoading());
        // A request waiting for the next frame would go out now, so the count below also covers
        // that case.
        ticker.step();
        QCOMPARE(sim->server().requestsTo(PrintPath).size(), 0);
    }

    // The sheet page refuses another station, an unknown layout or action, a cell out of range,
    // an unknown UPC and a call without a token.
    void sheetPageRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        // Each row changes or adds one field of a form that is otherwise good, so the status can
        // be put down to that field. An empty name changes nothing.
        QTest::newRow("good") << ""
                              << "" << 200;
        QTest::newRow("another account's station") << "Station"
                                                   << "201" << 400;
        QTest::newRow("unknown layout") << "layoutTagType"
                                        << "poster" << 400;
        QTest::newRow("unknown action") << "action"
                                        << "preview" << 400;
        // The halvern sheet has 30 cells numbered from 0, so 29 is the last and 30 lies just
        // outside. The UPC is a good one, which leaves the index as the only reason to refuse.
        QTest::newRow("cell out of range") << "aUPC[30]" << ColaCan << 400;
        QTest::newRow("unknown UPC") << "aUPC[3]"
                                     << "99999999999" << 400;
    }
    void sheetPageRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, status);
        // The complete good form: one known item in cell 0 at station 101.
        QList<QPair<QString, QString>> form {{"aUPC[0]", ColaCan}, {"oUCase", "0"}, {"layoutTagType", "halvern"},
            {"shelfTagType", "halvern"}, {"Station", "101"}, {"action", "print"}, {"crupdateid", "0"}};
        if (!name.isEmpty()) {
            bool replaced = false;
            // A name already in the form gets the new value; one that is not, such as aUPC[3], is
            // added as a further field.
            for (auto &[n, v] : form)
                if (n == name)
                    v = value, replaced = true;
            if (!replaced)
                form.append({name, value});
        }
        QCOMPARE(post(form), status);
        // Without a token the answer is 401 for each row, also where the form is good.
        QCOMPARE(post(form, false), 401);
    }
};

// As the test class is defined in this .cpp file, its generated meta-object code is included right
// after.
LW_TEST_MAIN(TestPrintShelfTagsCard)
#include "tst_printshelftagscard.moc"
