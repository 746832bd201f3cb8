// The count ticket card on screen: entries from scanned and searched codes and from the item card,
// typed and picked counts, the row buttons, and the upload against the simulated inventory service
// (the golden body, replies that keep the ticket, rows locked while it runs, the location of the press).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/ListCallout.h"
#include "app/controller/inventory/CycleCountUpload.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/navigation/ShellServices.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "app/views/cycleCount/CycleCountCard.h"
#include "app/views/cycleCount/CycleCountItemListRenderer.h"
#include "app/views/pricebook/PriceBookItemEvent.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;
using lwtest::QmlTestWindow;

namespace {

// Taken from the upload class itself, so the scripts and request counts here follow the path the
// upload really uses.
const QString Path = QString::fromLatin1(CycleCountUpload::Path);
// Codes are kept as text because both begin with a zero that a number would drop.
const QString ColaCan = QStringLiteral("04900005010");
const QString ColaZero = QStringLiteral("01200000100");

/** A price book that hands out pending selections and settles them when the test says. */
class FakePicker : public QObject, public IItemPicker
{
public:
    // Records the text asked for and hands back a value that is not settled yet. Each call
    // replaces pending, so a test settles one selection before it causes the next; otherwise it
    // loses its handle on the first.
    QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &) override
    {
        asked.append(data.toString());
        pending = QSharedPointer<brenlo::AsyncValue>::create();
        return pending;
    }
    QStringList asked;
    QSharedPointer<brenlo::AsyncValue> pending;
};

// Opens nothing and just notes the objects it is asked to show, so a test can compare them with
// the entry's price-book item.
class FakeBrowser : public IPricebookBrowser
{
public:
    void browse(const QVariant &data) override { browsed.append(data.value<QObject *>()); }
    QString getStatus() const override { return QStringLiteral("idle"); }
    QList<QObject *> browsed;
};

// Searches below the root, not the root itself, and keeps the items of the wanted name that are
// also of type T. Hidden items are included. Callers take value(0), which is null when nothing
// matched, and press() reports that as a failure.
template<class T = QQuickItem> QList<T *> parts(QQuickItem *root, const QString &name)
{
    QList<T *> out;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            if (T *t = qobject_cast<T *>(child))
                out << t;
        out << parts<T>(child, name);
    }
    return out;
}

/** The visible rows of the list, top first. */
QList<CycleCountItemListRenderer *> rows(QQuickItem *card)
{
    QList<CycleCountItemListRenderer *> out;
    // A std::function and not a plain lambda, because the walk has to call itself for the
    // children.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (auto *r = qobject_cast<CycleCountItemListRenderer *>(child); r && r->isVisible())
                out << r;
            walk(child);
        }
    };
    walk(card);
    // The order of child items need not be the order on screen, so the rows are sorted by their y
    // position in the scene. Index 0 is then the topmost row.
    std::sort(out.begin(), out.end(),
        [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return out;
}

// Presses and releases at the centre of the item, in scene coordinates. The position is read at
// the moment of the call, so after a change of layout layOut() must come first. A null item marks
// the test as failed but returns only from this helper; the caller runs on.
void press(QmlTestWindow &w, QQuickItem *item)
{
    QVERIFY(item);
    const QPoint p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(&w.window(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&w.window(), Qt::LeftButton, {}, p);
}

// Without LW_SCREENSHOT_DIR nothing is grabbed or written, so an ordinary run leaves no pictures.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

} // namespace

// The simulator and the window last for the whole run, while the services, models, ticket and card
// are built anew in init() for each case. Raw pointers below are thus valid from init() to
// cleanup().
class TestCycleCountCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<QmlTestWindow> w;
    brenlo::Service *service = nullptr;
    ServiceConfig *config = nullptr;
    Model *model = nullptr;
    LocationModel *store = nullptr;
    LocationModel *other = nullptr;
    InventoryController *inventory = nullptr;
    platform::MessageBus *bus = nullptr;
    lwtest::RecordingDialogs *dialogs = nullptr;
    // Part of the test object and so reused by each case, which is why init() empties what it has
    // recorded.
    FakePicker picker;
    FakeBrowser browser;
    CycleCountCard *card = nullptr;
    // Parent of the service, the models, the bus and the items of one case. Deleting it in
    // cleanup() frees them together.
    QObject *items = nullptr;
    // One pair for each event, such as {"PRICEBOOK", "INVENTORY_COUNT_UPLOADED"}. The third
    // argument of the callback is not kept.
    QList<QStringList> analytics;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    // Without a name the item is called "Item " plus its code, which rowsOnScreen() expects in the
    // row. The item belongs to items, so a test need not delete it.
    BrenloPricebookItemVO *item(const QString &upc, const QString &name = QString())
    {
        auto *vo = new BrenloPricebookItemVO(items);
        vo->setUpc(upc);
        vo->setName(name.isEmpty() ? QStringLiteral("Item ") + upc : name);
        return vo;
    }
    // Adds through the card as the screen does, then replaces the time of the entry with a known
    // one, so that tests can compare times exactly. Returns null if the card adds nothing.
    CycleCountItem *add(const QString &upc, double count, const QDateTime &at)
    {
        CycleCountItem *e = card->addItem(item(upc), count);
        if (e)
            e->setDatetimeCounted(at);
        return e;
    }
    // Can be called again in the middle of a test to wire the same card anew. Without dialogs the
    // card falls back to its own callout for the counts; without a service it cannot start an
    // upload.
    void useServices(bool nativeDialogs, bool withService = true)
    {
        CycleCountCard::Services s;
        s.model = model;
        s.service = withService ? service : nullptr;
        s.config = config;
        s.inventory = inventory;
        s.picker = &picker;
        s.browser = &browser;
        s.bus = bus;
        s.dialogs = nativeDialogs ? dialogs : nullptr;
        card->setServices(s);
    }
    // Steps a frame at each poll because the ticker is in manual mode. If no upload is running it
    // returns true at once; after 10 seconds it gives up and returns false.
    bool settleUpload()
    {
        return QTest::qWaitFor(
            [this] {
                ticker.step();
                return !card->uploading();
            },
            10000);
    }
    // Steps the ticker once and then waits for a rendered frame. Needed before press() and rows(),
    // which both read positions on screen.
    bool layOut()
    {
        ticker.step();
        return w->waitForFrame();
    }

private slots:
    void initTestCase()
    {
        // The cache directory contains the application name. With the process id added to it, runs
        // side by side do not share one, and cleanupTestCase() can delete the directory without
        // touching another run's files. It has to be set before any standard path is asked for.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        // Moves Qt's standard paths to test locations, away from the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        Localization::apply(QStringLiteral("en_US"));
        sim = std::make_unique<lwtest::SimFixture>();
        w = std::make_unique<QmlTestWindow>(QSize(540, 960));
    }
    void cleanupTestCase()
    {
        // The window goes first, and the files of this run are removed after it.
        w.reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    // Builds one case from the bottom up: clean simulator, services pointing at it, two locations
    // with 101 selected, then the card wired to them. If a check fails in here, Qt Test does not
    // run the test function.
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        items = new QObject;
        service = new brenlo::Service(items);
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        service->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        config = new ServiceConfig(nullptr, items);
        config->setEdi_api_url(sim->baseUrl());
        // The namespace is set statically, not on an object of the case, and follows from the
        // simulator's address. refusedUploadKeepsTheTicket() reads it back to build its replies.
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim->baseUrl()));
        model = new Model(items);
        store = new LocationModel(items);
        store->setId(QStringLiteral("101"));
        other = new LocationModel(items);
        other->setId(QStringLiteral("102"));
        model->setSelectedLocation(store);
        // The last argument takes a number, an object and a callback and drops them, so whatever
        // the controller hands over there never runs during these tests.
        inventory = new InventoryController(model, nullptr, items, [](int, QObject *, std::function<void()>) {});
        bus = new platform::MessageBus(items);
        // Has no parent, so cleanup() deletes it by itself.
        dialogs = new lwtest::RecordingDialogs;
        picker.asked.clear();
        picker.pending.reset();
        browser.browsed.clear();
        analytics.clear();
        card = w->create<CycleCountCard>("LU.CycleCountCard { width: 540; height: 960; visible: true }");
        QVERIFY(card);
        // The usual wiring is without native dialogs; rowsOnScreen() switches them on halfway
        // through.
        useServices(false);
        card->setAnalytics([this](const QString &c, const QString &a, const QVariant &) { analytics.append({c, a}); });
    }
    void cleanup()
    {
        // The card goes first, since it was given plain pointers to the objects under items and to
        // the dialogs.
        delete card;
        card = nullptr;
        delete items;
        delete dialogs;
        ticker.setManual(false);
    }

    // Codes go to the price book; its pick is added with 1, a rejection or an abandoned pick adds
    // nothing, anything but a price-book item clears the selection. Search sends the field's text,
    // empty included; scan asks the shell for the camera.
    void codesAndSearch()
    {
        // Compares pointers: the card shows the controller's own ticket for the selected location,
        // not a copy.
        QCOMPARE(card->inventoryModel(), inventory->getLocationInventoryModel(QStringLiteral("101")));
        card->handleBarcodeScanned(ColaCan);
        QCOMPARE(picker.asked, QStringList {ColaCan});
        // Until this line the selection is open. The test settles it by hand, playing the part of
        // a user who picks an item.
        picker.pending->applyResult(QVariant::fromValue<QObject *>(item(ColaCan, QStringLiteral("Cola can"))));
        LocationInventoryModel *ticket = card->inventoryModel();
        QCOMPARE(ticket->rowCount(), 1);
        CycleCountItem *first = ticket->cycleCountItems().first();
        // A scanned item starts with a count of 1 and becomes the selected entry.
        QCOMPARE(first->count(), 1.0);
        QCOMPARE(card->selectedEntry(), first);

        card->handleBarcodeScanned(ColaZero);
        picker.pending->reject();
        QCOMPARE(ticket->rowCount(), 1);
        card->handleBarcodeScanned(QStringLiteral("x"));
        // A plain QObject, so the value is an object but not a price-book item. The ticket stays
        // as it was, yet the selection made by the first scan is gone.
        auto *notAnItem = new QObject(items);
        picker.pending->applyResult(QVariant::fromValue(notAnItem));
        QCOMPARE(ticket->rowCount(), 1);
        QCOMPARE(card->selectedEntry(), nullptr);

        card->search(QString());
        QCOMPARE(picker.asked.last(), QString());

        // The look's controls: search sends the field and empties it; clear empties it; scan.
        auto *input = parts(card, QStringLiteral("searchInput")).value(0);
        QVERIFY(input);
        // The text is set on the field directly, so the press below has to read it from there.
        input->setProperty("text", QStringLiteral("0490"));
        QVERIFY(layOut());
        press(*w, parts(card, QStringLiteral("searchButton")).value(0));
        QCOMPARE(picker.asked.last(), QStringLiteral("0490"));
        QCOMPARE(input->property("text").toString(), QString());
        input->setProperty("text", QStringLiteral("abc"));
        press(*w, parts(card, QStringLiteral("clearButton")).value(0));
        QCOMPARE(input->property("text").toString(), QString());
        QStringList scans;
        // Subscribed shortly before the press, so the list holds what the scan button alone
        // causes.
        bus->subscribe<ScanBarcodeEvent>(items, [&](const ScanBarcodeEvent &e) { scans << e.type; });
        press(*w, parts(card, QStringLiteral("scanButton")).value(0));
        QCOMPARE(scans, QStringList {ScanBarcodeEvent::START_SOFTWARE_SCAN});

        // Without a selected location nothing is added.
        model->setSelectedLocation(nullptr);
        // The card has no ticket now. The old one still exists in the controller, and the check of
        // its row count shows that the late pick does not slip into it.
        QCOMPARE(card->inventoryModel(), nullptr);
        card->handleBarcodeScanned(ColaCan);
        picker.pending->applyResult(QVariant::fromValue<QObject *>(item(ColaCan)));
        QCOMPARE(ticket->rowCount(), 1);
        // With no location there is no ticket to send, so the press must not leave the card busy.
        card->upload();
        QVERIFY(!card->uploading());
    }

    // The item card's message, also while the card is hidden: a count as a number, null ("count
    // later") as 0, a missing count or no data adds nothing.
    void itemCardMessage_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("count");
        QTest::newRow("count 12") << QVariant(QVariantMap {{"count", 12.0}}) << 1 << 12.0;
        // The key is there with a null value, which means counting later and gives an entry with
        // 0. The next row lacks the key altogether and gives no entry.
        QTest::newRow("count later") << QVariant(QVariantMap {{"count", QVariant()}}) << 1 << 0.0;
        QTest::newRow("no count") << QVariant(QVariantMap {}) << 0 << 0.0;
        // A text is not taken for a number, even though "5" could be converted to one.
        QTest::newRow("count as text") << QVariant(QVariantMap {{"count", "5"}}) << 0 << 0.0;
        QTest::newRow("no data") << QVariant() << 0 << 0.0;
    }
    void itemCardMessage()
    {
        QFETCH(QVariant, data);
        QFETCH(int, entries);
        QFETCH(double, count);
        // The message comes from another card, so this one has to react without being on screen.
        card->setVisible(false);
        if (data.isValid()) {
            QVariantMap map = data.toMap();
            // The item is put in here and not in the data table, because data functions run before
            // init() has created the parent that item() uses.
            map.insert(QStringLiteral("item"), QVariant::fromValue<QObject *>(item(ColaCan)));
            data = map;
        }
        // First the same data under another event type. The count of 0 after it shows that the
        // card looks at the type and not just at the data.
        bus->dispatch(PriceBookItemEvent(PriceBookItemEvent::ADD_TO_SHELF_TAGS, data));
        QCOMPARE(card->inventoryModel()->rowCount(), 0);
        bus->dispatch(PriceBookItemEvent(PriceBookItemEvent::ADD_TO_INVENTORY_COUNT, data));
        QCOMPARE(card->inventoryModel()->rowCount(), entries);
        if (entries)
            QCOMPARE(card->inventoryModel()->cycleCountItems().first()->count(), count);
    }

    // Typing sets a whole count of 0 or more and restamps the entry; a picked count keeps its time.
    void typedCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("count");
        QTest::newRow("whole") << "7" << 7.0;
        // Cut, not rounded: 12.7 becomes 12 and not 13. Text that is no number and numbers below
        // zero both become 0.
        QTest::newRow("fraction cut") << "12.7" << 12.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("negative") << "-3" << 0.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
    }
    void typedCount()
    {
        QFETCH(QString, text);
        QFETCH(double, count);
        // One hour back, so that a new time stamp is easy to tell from the old one.
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
        CycleCountItem *e = add(ColaCan, 4, earlier);
        card->countTyped(e, text);
        QCOMPARE(e->count(), count);
        // A fresh stamp lies about 3600 seconds after the old one. The limit of 1800 proves the
        // restamp without comparing against the exact present time.
        QVERIFY(e->datetimeCounted() > earlier.addSecs(1800));
        // Put back so that the check after the pick can demand an unchanged time.
        e->setDatetimeCounted(earlier);
        card->countChosen(e, QStringLiteral("24"));
        QCOMPARE(e->count(), 24.0);
        QCOMPARE(e->datetimeCounted(), earlier);
        // An empty choice is ignored and leaves 24, while an empty typed text means 0.
        card->countChosen(e, QString());
        QCOMPARE(e->count(), 24.0);
    }

    // The rows on screen: typing into the count field, the picker (native, else the callout at the
    // row), show item, remove, and the entry-number box selecting the row's UPC.
    void rowsOnScreen()
    {
        // Both entries get the same time, so the order on screen cannot come from it: the one
        // added last is on top.
        const QDateTime at(QDate(2026, 12, 27), QTime(9, 0));
        CycleCountItem *older = add(ColaZero, 2, at);
        CycleCountItem *newest = add(ColaCan, 3, at);
        QVERIFY(layOut());
        QList<CycleCountItemListRenderer *> shown = rows(card);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0)->entry(), newest);
        QCOMPARE(shown.at(0)->nameText(), QStringLiteral("Item ") + ColaCan);
        QCOMPARE(shown.at(0)->countText(), QStringLiteral("3"));

        auto *input = parts(shown.at(0), QStringLiteral("inventoryCountInput")).value(0);
        QVERIFY(input);
        input->forceActiveFocus();
        // The cursor goes to the end first, so that typing 5 after the 3 gives 35. The count
        // changes with the key press, without leaving the field.
        QTest::keyClick(&w->window(), Qt::Key_End);
        QTest::keyClick(&w->window(), Qt::Key_5);
        QCOMPARE(newest->count(), 35.0);
        QVERIFY(newest->datetimeCounted() > at);
        QTest::keyClick(&w->window(), Qt::Key_Period); // digits only
        QCOMPARE(input->property("text").toString(), QStringLiteral("35"));
        input->setFocus(false);

        // No native picker: the callout opens at the row; its choice sets the count.
        QSignalSpy callout(card, &CycleCountCard::countCalloutRequested);
        press(*w, parts(shown.at(1), QStringLiteral("changeCountButton")).value(0));
        QCOMPARE(callout.size(), 1);
        QCOMPARE(callout.first().first().value<CycleCountItem *>(), older);
        auto *countCallout = card->findChild<ListCallout *>(QStringLiteral("inventoryCountCallout"));
        QVERIFY(countCallout && countCallout->isOpen());
        QCOMPARE(countCallout->owner(), shown.at(1));
        QVERIFY(layOut());
        // Row 5 counted from zero is the sixth choice, so the count goes from 2 to 6. The time
        // stays, as for each picked count.
        countCallout->list()->pressRow(5);
        QVERIFY(!countCallout->isOpen());
        QCOMPARE(older->count(), 6.0);
        QCOMPARE(older->datetimeCounted(), at);
        // A press outside closes it without a change.
        ticker.advance(1000);
        QVERIFY(layOut());
        press(*w, parts(shown.at(1), QStringLiteral("changeCountButton")).value(0));
        QVERIFY(countCallout->isOpen());
        countCallout->pressOutside();
        QVERIFY(!countCallout->isOpen());
        QCOMPARE(older->count(), 6.0);
        ticker.advance(1000);
        QVERIFY(layOut());
        QCOMPARE(older->count(), 6.0);
        // The native picker: the choices in order; a cancel changes nothing.
        useServices(true);
        press(*w, parts(shown.at(1), QStringLiteral("changeCountButton")).value(0));
        QCOMPARE(dialogs->optionLists.size(), 1);
        QCOMPARE(dialogs->optionLists.first(), CycleCountCard::countChoices());
        QCOMPARE(dialogs->optionDialogs.first().cancel, QStringLiteral("Cancel"));
        QCOMPARE(dialogs->optionDialogs.first().accept, QStringLiteral("Done"));
        QCOMPARE(CycleCountCard::countChoices().join(','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,12,24,48"));
        // The index -1 stands for a cancelled dialog.
        dialogs->pendingOption(-1);
        QCOMPARE(older->count(), 6.0);
        press(*w, parts(shown.at(1), QStringLiteral("changeCountButton")).value(0));
        // The choices run 1 to 10 and then 12, 24, 48, so index 11 from zero is 24, not 11 or 12.
        dialogs->pendingOption(11);
        QCOMPARE(older->count(), 24.0);
        QCOMPARE(older->datetimeCounted(), at);
        QVERIFY(layOut());
        QCOMPARE(shown.at(1)->countText(), QStringLiteral("24"));

        press(*w, parts(shown.at(1), QStringLiteral("showItemButton")).value(0));
        QCOMPARE(browser.browsed, QList<QObject *> {older->pricebookItem()});

        // The box works as a switch for the UPC of its row: the first press selects it, the second
        // clears the selection. The selection is kept in the ticket, and the row with the other
        // code stays unmarked.
        press(*w, parts(shown.at(0), QStringLiteral("entryNumberCheckBox")).value(0));
        QCOMPARE(card->inventoryModel()->getSelectedItemUpc().toString(), ColaCan);
        QVERIFY(shown.at(0)->upcSelected());
        QVERIFY(!shown.at(1)->upcSelected());
        press(*w, parts(shown.at(0), QStringLiteral("entryNumberCheckBox")).value(0));
        QVERIFY(card->inventoryModel()->getSelectedItemUpc().isNull());
        save(w->window(), QStringLiteral("cyclecount-phone"));
        if (!qEnvironmentVariableIsEmpty("LW_SCREENSHOT_DIR")) {
            // Enlarged for the second picture alone and then put back, because the press below
            // relies on the phone layout.
            w->window().resize(1024, 768);
            card->setSize(QSizeF(1024, 768));
            QVERIFY(layOut());
            save(w->window(), QStringLiteral("cyclecount-tablet"));
            w->window().resize(540, 960);
            card->setSize(QSizeF(540, 960));
            QVERIFY(layOut());
        }

        press(*w, parts(shown.at(0), QStringLiteral("removeButton")).value(0));
        QCOMPARE(card->inventoryModel()->cycleCountItems(), QList<CycleCountItem *> {older});
    }

    // A 2, A 3, B 4, A 5 upload two rows; while the upload runs its rows take no input, a second
    // press sends nothing and a scanned item joins; the success empties the ticket of the location
    // selected at the press and sends the analytics event.
    void uploadAgainstTheSimulator()
    {
        add(ColaCan, 2, QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        add(ColaCan, 3, QDateTime(QDate(2026, 12, 27), QTime(9, 1)));
        add(ColaZero, 4, QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7)));
        add(ColaCan, 5, QDateTime(QDate(2026, 12, 27), QTime(10, 15, 30)));
        // Held on to because the card turns to another ticket once the location changes below.
        LocationInventoryModel *ticket = card->inventoryModel();
        QVERIFY(layOut());
        press(*w, parts(card, QStringLiteral("uploadButton")).value(0));
        QVERIFY(card->uploading());
        QVERIFY(card->isLoading());
        // The second press during the run. That it sent nothing is proved further down by the
        // single request.
        card->upload();
        QVERIFY(layOut());
        QList<CycleCountItemListRenderer *> shown = rows(card);
        QVERIFY(!shown.isEmpty());
        // The topmost row is the entry added last, Cola can with 5, which is the count expected
        // after the attempts to change it.
        CycleCountItem *carried = shown.first()->entry();
        QVERIFY(shown.first()->locked());
        QVERIFY(parts(shown.first(), QStringLiteral("inventoryCountInput")).value(0)->property("readOnly").toBool());
        press(*w, parts(shown.first(), QStringLiteral("removeButton")).value(0));
        // Goes past the buttons straight to the card: the lock has to hold there and not merely in
        // the look of the row.
        card->rowAction(CycleCountCard::REMOVE_ITEM, carried);
        card->countTyped(carried, QStringLiteral("9"));
        card->countChosen(carried, QStringLiteral("9"));
        QCOMPARE(ticket->rowCount(), 4);
        QCOMPARE(carried->count(), 5.0);

        // Added after the upload took its rows, so it is not locked and must survive the success
        // that empties the rest.
        CycleCountItem *late = add(ColaZero, 1, QDateTime::currentDateTime());
        QVERIFY(!ticket->isLocked(late));
        // Changed while the request is on its way. The result still belongs to ticket 101, as the
        // remaining entry and the StationId in the body show.
        model->setSelectedLocation(other);
        QCOMPARE(card->inventoryModel(), inventory->getLocationInventoryModel(QStringLiteral("102")));
        QVERIFY(settleUpload());
        QVERIFY(!card->isLoading());
        QCOMPARE(sim->server().requestsTo(Path).size(), 1);
        QCOMPARE(ticket->cycleCountItems(), QList<CycleCountItem *> {late});
        const QString body = QString::fromUtf8(sim->server().requestsTo(Path).first().body);
        QVERIFY(body.contains(QStringLiteral("<inv:StationId>101</inv:StationId>")));
        // The inner document travels as text inside the SOAP body, hence the escaped brackets.
        // Entries of one code are added up: 2 + 3 + 5 gives 10, with the time of the last of them,
        // 10:15:30.
        QVERIFY(body.contains(QStringLiteral("&lt;RowID&gt;0&lt;/RowID&gt;&lt;UPC&gt;") + ColaCan
            + QStringLiteral("&lt;/UPC&gt;&lt;QTY&gt;10&lt;/QTY&gt;&lt;Time&gt;2026-12-27T10:15:30&lt;/Time&gt;")));
        QVERIFY(body.contains(QStringLiteral("&lt;RowID&gt;1&lt;/RowID&gt;&lt;UPC&gt;") + ColaZero
            + QStringLiteral("&lt;/UPC&gt;&lt;QTY&gt;4&lt;/QTY&gt;")));
        QCOMPARE(analytics, (QList<QStringList> {{"PRICEBOOK", "INVENTORY_COUNT_UPLOADED"}}));
    }

    // Wired again while an upload runs: that upload still ends as the card's own (the ticket
    // emptied, the event sent, the card no longer busy), a press meanwhile sends nothing, and the
    // next upload goes through the new wiring.
    void rewiredDuringAnUpload_data()
    {
        QTest::addColumn<bool>("withService");
        QTest::newRow("the same services") << true;
        QTest::newRow("no request service") << false;
    }
    void rewiredDuringAnUpload()
    {
        QFETCH(bool, withService);
        add(ColaCan, 2, QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        LocationInventoryModel *ticket = card->inventoryModel();
        // Holds the answer back for 200 ms, so the upload is still running when the card is wired
        // again.
        sim->server().setDelay(200);
        card->upload();
        QVERIFY(card->uploading());
        useServices(false, withService);
        QVERIFY(card->uploading());
        QVERIFY(card->isLoading());
        card->upload();
        QVERIFY(settleUpload());
        // The simulator is shared with the cases that follow, so the delay is taken off again.
        sim->server().setDelay(0);
        QVERIFY(!card->isLoading());
        QCOMPARE(sim->server().requestsTo(Path).size(), 1);
        QCOMPARE(ticket->rowCount(), 0);
        QCOMPARE(analytics.size(), 1);

        add(ColaZero, 4, QDateTime(QDate(2026, 12, 27), QTime(9, 5)));
        card->upload();
        // Without a service the press starts nothing: settleUpload() returns at once, the log
        // stays at one request and the entry stays in the ticket. With a service it is the second
        // request and the ticket is emptied.
        QCOMPARE(card->uploading(), withService);
        QVERIFY(settleUpload());
        QCOMPARE(sim->server().requestsTo(Path).size(), withService ? 2 : 1);
        QCOMPARE(ticket->rowCount(), withService ? 0 : 1);
    }

    // A Fault with 200, a Result of "false" and a lost server keep the ticket unlocked and send no
    // event; the same ticket goes again afterwards.
    void refusedUploadKeepsTheTicket_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("fault with 200") << QByteArray(
            "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<e:Body><e:Fault><faultcode>e:Server</faultcode><faultstring>down</faultstring>"
            "</e:Fault></e:Body></e:Envelope>")
                                        << 200;
        // %NS% holds the place of the namespace, which init() sets after this table has been
        // built.
        QTest::newRow("Result false") << QByteArray(
            "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:n=\"%NS%\"><S:Body><n:UploadInvResultExtResponse><n:Result>false</n:Result>"
            "</n:UploadInvResultExtResponse></S:Body></S:Envelope>")
                                      << 200;
        QTest::newRow("server error") << QByteArray("busy") << 503;
        QTest::newRow("an HTML page with 200") << QByteArray("<html><body>Saved</body></html>") << 200;
        QTest::newRow("an empty 200") << QByteArray() << 200;
    }
    void refusedUploadKeepsTheTicket()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        body.replace("%NS%", SoapDocTemplates::serviceNamespace().toUtf8());
        CycleCountItem *e = add(ColaCan, 2, QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        // The reply serves for one request: the second upload below gets the simulator's normal
        // answer without the script being cleared.
        sim->server().script(Path, sim::SimReply::raw(body, "text/xml", status));
        card->upload();
        QVERIFY(settleUpload());
        // Compares the pointer, so the ticket must still hold the very same entry and not a
        // rebuilt one.
        QCOMPARE(card->inventoryModel()->cycleCountItems(), QList<CycleCountItem *> {e});
        QVERIFY(!card->inventoryModel()->isLocked(e));
        QVERIFY(analytics.isEmpty());
        // Proves that the failed attempt left nothing locked or busy: the same entry goes out
        // again, and the one event belongs to this success.
        card->upload();
        QVERIFY(settleUpload());
        QCOMPARE(card->inventoryModel()->rowCount(), 0);
        QCOMPARE(analytics.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output is included below it.
LW_TEST_MAIN(TestCycleCountCard)
#include "tst_cyclecountcard.moc"
