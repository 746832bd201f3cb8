// The fuel inventory card and the tank readings view against the simulated back office: cache
// first, the latest call stored under its location, delivery and unit texts, the orders strip by
// switch; panels and tank rows driven through their fields, save bodies against golden files, the
// reload with the saved volumes, save errors, read-only rows, and no save for another location.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/components/orders/OrdersContainer.h"
#include "app/controller/UMController.h"
#include "app/controller/fuel/FuelInventoryReply.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "app/valueObjects/FuelInventoryVO.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/fuel/FuelInventoryDataEntryView.h"
#include "app/views/fuel/FuelInventoryDataGroup.h"
#include "app/views/fuel/FuelInventoryGroup.h"
#include "app/views/fuel/TankGroupSimple.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/components/core/MobileTextInput.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>

using namespace ledgerwick;

namespace {

// Calls to the gateway share this one path and are told apart by the "method" query item, so a
// test has to filter on both path and method.
const QString Gateway = QStringLiteral("/rest/i49.php");
// The exact text of the expected warning: QTest::ignoreMessage matches a plain string whole, and
// the test fails if the warning does not come, so both tests that load location 103 share this
// constant.
const char *const BadLoadDate = "Could not convert: 2026-12-19 not a date to Date.";

/** Every switch on, as a table granting the strip and the entries would. */
bool granted(const QString &)
{
    // The name passed in is ignored, so a view given this function finds its switch on whatever it
    // is called.
    return true;
}

// Collects items of type T depth first through the visual tree, the root itself included. It
// follows childItems() and not QObject children, because items made by repeaters and delegates are
// often only reachable that way. The order is that of the tree, so callers who need a meaningful
// order sort the result.
template<class T> QList<T *> itemsOf(QQuickItem *root)
{
    // walk is captured by reference because it calls itself; it has to be a std::function with a
    // name, since a lambda cannot refer to itself directly.
    QList<T *> out;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (auto *t = qobject_cast<T *>(item))
            out.append(t);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

// Reads an expected save body. A file that cannot be opened ends the whole run through qFatal,
// since an empty expected value would only give a puzzling difference later. Parsing and writing
// again removes the indentation of the file, so it may be laid out for reading, but the order of
// its members still counts.
QByteArray golden(const QString &name)
{
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/fuel/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing golden file %s", qPrintable(name));
    // Compared in the compact form the app writes, members in their order.
    return brenlo::Json::stringify(brenlo::Json::parse(f.readAll()));
}

} // namespace

// One instance of this class serves every test, so its fields live on from one test to the next.
// init() therefore renews the simulated server and the window and clears the recorded toasts and
// messages, and cleanup() takes the window down again.
class TestFuelInventoryScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Declared after sim, so on destruction the window and the application objects in its context
    // go before the server they talk to.
    std::unique_ptr<lwtest::QmlTestWindow> w;
    lwtest::RecordingDialogs dialogs;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    // The busy indicator messages in the order they came, as "show" and "hide"; init() subscribes
    // to both.
    QStringList messages;

    // This accessor and the three after it reach into the window's context, so they may only be
    // used between the creation of w in init() and its reset in cleanup().
    Model *model() { return w->context().model(); }
    brenlo::Service *service() { return w->context().service(); }
    Ledgerwickservice *legacy() { return w->context().get<Ledgerwickservice>(); }
    platform::MessageBus &bus() { return w->context().bus(); }

    // Makes a location the selected one without loading it from the server. With tell left false
    // only the model changes and a screen picks the location up at its next activation; with tell
    // true the selection message goes out too, which makes an active view load by itself.
    void select(const QString &id, bool tell = false)
    {
        // The location belongs to the model and its value object to the location, so neither needs
        // to be deleted by the test.
        auto *loc = new LocationModel(model());
        loc->setId(id);
        auto *vo = new LocationVO(loc);
        vo->setId(id);
        loc->setLocationVO(vo);
        model()->setSelectedLocation(loc);
        if (tell)
            bus().dispatch(LocationSelectedMessage(loc));
    }
    // Puts a new preferences object in the model instead of changing the current one, so that
    // listeners to the model's preferences are told; the card's redraw test depends on that.
    void setMeasuringSystem(const QString &system)
    {
        auto *p = new AccountPreferencesVO(model());
        p->setMeasuringsystem(system);
        model()->setPreferences(p);
    }
    // Waits for a condition while driving the frames. The ticker is in manual mode, so a plain
    // wait would leave frame-driven work standing still; here each poll moves it one step before
    // the condition is looked at. Returns false when the time runs out, which callers have to
    // check with QVERIFY.
    bool settle(const std::function<bool()> &done, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            ms);
    }
    // The requests of one gateway method and one verb, in the order the server lists them. Loading
    // and saving tank readings use the same method name, "dailyFuelInventory", and differ only in
    // GET and POST, so the verb has to be part of the filter.
    QList<sim::SimRequest> gatewayCalls(const QString &method, const QByteArray &verb = "GET")
    {
        QList<sim::SimRequest> out;
        for (const sim::SimRequest &r : sim->server().requestsTo(Gateway))
            if (r.method == verb && r.query.queryItemValue(QStringLiteral("method")) == method)
                out.append(r);
        return out;
    }
    void shot(const char *name)
    {
        // Screenshots for a look at the screens: LW_SHOTS=folder (LW_TABLET for the tablet size).
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        // Without the variable this returns before stepping the ticker, so ordinary runs are not
        // slowed down or moved on by it.
        if (dir.isEmpty())
            return;
        // The steps and the short wait let pending layout and drawing finish, so that the grabbed
        // picture is not of a half-updated screen.
        ticker.step(2);
        QTest::qWait(50);
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }

    // The card.
    FuelInventoryGroup *card(bool grantStrip = false)
    {
        // The card takes its width from the window, so the LW_TABLET size reaches it too. It is
        // returned before any load: the caller activates it, which leaves room to script replies
        // or delays first.
        auto *c = w->create<FuelInventoryGroup>(
            QStringLiteral("LU.FuelInventoryGroup { width: %1 }").arg(w->window().width()).toUtf8());
        if (c && grantStrip)
            c->setViewSwitch(&granted);
        return c;
    }
    // The rows as "name/inventory", for example "Regular 87/11764". The name alone would not do,
    // since one location can list the same grade twice.
    static QStringList names(FuelInventoryGroup *c)
    {
        QStringList out;
        for (FuelInventoryVO *g : c->inventory()->objects<FuelInventoryVO>())
            out << g->name() + '/' + g->inventory();
        return out;
    }
    bool cardSettled(FuelInventoryGroup *c)
    {
        return settle([c] { return c->pendingLoads() == 0; });
    }

    // The view.
    FuelInventoryDataEntryView *view(bool grantEdit, bool activate = true)
    {
        // Builds the tank readings view at the size of the window. Returns null when the QML
        // cannot be created or the first load does not settle in time, so callers check the
        // pointer before using it.
        auto *v = w->create<FuelInventoryDataEntryView>(
            QStringLiteral("LU.FuelInventoryDataEntryView { width: %1; height: %2 }")
                .arg(w->window().width())
                .arg(w->window().height())
                .toUtf8());
        if (!v)
            return nullptr;
        // The switch is set before the services and the activation, so the first rows are already
        // built as editable or read-only.
        if (grantEdit)
            v->setEditSwitch(&granted);
        v->setServices(model(), legacy(), service(), &bus(), &dialogs);
        // A test passes activate as false when it has to reach the view's parts before the first
        // load starts.
        if (activate) {
            v->viewActivateHandler();
            if (!viewSettled(v))
                return nullptr;
        }
        return v;
    }
    // Settled means that the view counts no pending load and that the service's queue is empty;
    // the first alone would not cover a request that is still queued.
    bool viewSettled(FuelInventoryDataEntryView *v)
    {
        return settle([&] { return v->pending() == 0 && service()->queue().isEmpty(); });
    }
    static QList<FuelInventoryDataGroup *> panels(FuelInventoryDataEntryView *v)
    {
        QList<FuelInventoryDataGroup *> out = itemsOf<FuelInventoryDataGroup>(v);
        // The tree order of delegates need not be the order of the products, so the panels are
        // sorted by product index and tests can address them by position.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->productIndex() < b->productIndex(); });
        return out;
    }
    static QList<TankGroupSimple *> rows(QQuickItem *panel)
    {
        QList<TankGroupSimple *> out = itemsOf<TankGroupSimple>(panel);
        // Tank numbers are strings but are compared as numbers, so tank 10 comes after tank 2.
        // tanks[0] in a test is thus the lowest number of the panel.
        std::sort(out.begin(), out.end(),
            [](auto *a, auto *b) { return a->model().tankNumber().toInt() < b->model().tankNumber().toInt(); });
        return out;
    }
    /** The panel of a product name, opened. */
    FuelInventoryDataGroup *open(FuelInventoryDataEntryView *v, const QString &product)
    {
        // Takes the first panel of that name in product order and returns null if there is none.
        for (FuelInventoryDataGroup *p : panels(v))
            if (p->productData().value(QStringLiteral("name")).toString() == product) {
                // toggle() would close a panel that is already open, so it is called for closed
                // ones only and open() can be repeated without harm.
                if (!p->isOpen())
                    p->toggle();
                return p;
            }
        return nullptr;
    }
    static brenlo::MobileTextInput *field(TankGroupSimple *row, const char *name)
    {
        // Repeated delegates are items of the row, not its QObject children.
        for (brenlo::MobileTextInput *f : itemsOf<brenlo::MobileTextInput>(row))
            if (f->objectName() == QLatin1String(name))
                return f;
        // Null is a valid answer as well: the read-only test uses it to show that a row has no
        // input field.
        return nullptr;
    }
    /** Types into a field as the user does: its text changes, then it is left. */
    static void type(TankGroupSimple *row, const char *name, const QString &text, bool leave = false)
    {
        // A missing field fails the test here, but QVERIFY2 only returns from this helper, so the
        // test function itself goes on to its next line.
        brenlo::MobileTextInput *f = field(row, name);
        QVERIFY2(f, name);
        f->setText(text);
        // Leaving is a separate step because the stick fields take over their value only then;
        // gallons already act on the changed text. The signal is raised by name, so no real
        // keyboard focus is needed.
        if (leave)
            QMetaObject::invokeMethod(f, "focusOut");
    }
    /** Tank number → volume in the view's held reply. */
    static QMap<QString, QString> volumes(FuelInventoryDataEntryView *v)
    {
        // Flattens the products into one map over the tanks, so two states of the view can be
        // compared in one step. It reads the reply and not the fields, which shows that an entry
        // has reached the data a save is made from. Without a held reply the map is empty.
        QMap<QString, QString> out;
        FuelInventoryReply *r = v->heldReply();
        for (int p = 0; r && p < r->productCount(); ++p)
            for (const QString &key : r->tankKeys(p))
                out.insert(key, TankModel(r->tank(p, key)).volume());
        return out;
    }
    QByteArray lastSaveBody()
    {
        // An empty array stands for "nothing was posted", so parsing the result gives an empty map
        // and the comparison fails instead of last() being called on an empty list.
        const auto posts = gatewayCalls(QStringLiteral("dailyFuelInventory"), "POST");
        return posts.isEmpty() ? QByteArray() : posts.last().body;
    }

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        // The expected texts hold US number and date forms, such as "11,764" and "12/31/2026 6:00
        // PM", so the locale must not come from the machine.
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        ticker.reset();
        // From here on time passes for the ticker only through step() and advance(), which makes
        // timed page turns repeatable.
        ticker.setManual(true);
        UMController::reset();
        // Saved volumes are kept per server for its run: every test starts from the data files.
        sim = std::make_unique<lwtest::SimFixture>();
        // The encrypted store outlives a single test. A list left over from an earlier one would
        // count as cached, and the first activation would then make no call at all.
        for (const char *id : {"101", "102", "103", "201"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(FuelInventoryGroup::CacheName, QLatin1String(id)));
        const QSize size = qEnvironmentVariableIsSet("LW_TABLET") ? QSize(1280, 800) : QSize(540, 960);
        // The window comes after the new server and the cleared store and before the lines below,
        // because model(), service() and bus() are taken from its context.
        w = std::make_unique<lwtest::QmlTestWindow>(size);
        model()->setAccountUrl(sim->baseUrl());
        // The token goes to two places, the service object and the encrypted storage that
        // Ledgerwickservice has its keys for. A test that changes the account for the card swaps
        // only the stored one.
        const QString token = sim->server().issueToken(sim->server().demoEmail());
        service()->setAuthType(QStringLiteral("bearer"));
        service()->setAuthorizationToken(token);
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), token);
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
        // The override keeps the outcome independent of whether the machine running the tests has
        // a network.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        setMeasuringSystem(QStringLiteral("us"));
        dialogs.toasts.clear();
        messages.clear();
        // Subscribed with this as the owner, so that cleanup() can remove both handlers in one
        // call.
        bus().subscribe<ShowBusyIndicatorMessage>(
            this, [this](const ShowBusyIndicatorMessage &) { messages << "show"; });
        bus().subscribe<HideBusyIndicatorMessage>(
            this, [this](const HideBusyIndicatorMessage &) { messages << "hide"; });
        // Location 101 is the start of every test. No message is sent, so nothing loads until a
        // screen is activated.
        select(QStringLiteral("101"));
    }
    void cleanup()
    {
        // The bus and the service belong to the window's context, so handlers are removed and
        // requests cancelled while it still exists. The short wait lets the event loop deliver
        // what the cancelling left behind before the window goes.
        bus().unsubscribeAll(this);
        service()->cancelAll();
        QTest::qWait(20);
        w.reset();
        ticker.setManual(false);
        // The device overrides and the ticker mode are process-wide, so they are put back here and
        // do not leak out of the test.
        platform::DeviceServices::instance().resetOverrides();
        UMController::reset();
    }

    // Three activations in a row: the first finds nothing stored and calls, the second is served
    // from the store, the third is forced. That makes two replies in total, which the spy confirms
    // at the end.
    void cardShowsTheCacheAndCallsWhenNoneOrForced()
    {
        auto *c = card();
        QSignalSpy replied(c, &FuelInventoryGroup::replied);
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        const QStringList grades {
            "Regular 87/11764", "Plus 89/3917", "Premium 93/5720", "Diesel/3736", "Regular 87/2100"};
        QCOMPARE(names(c), grades);
        QCOMPARE(gatewayCalls(QStringLiteral("fuelInventory")).size(), 1);
        shot("fuel-inventory-card");
        // Stored under the location, in reply order: the next show calls nothing.
        c->viewActivateHandler();
        // Compared straight after the activation, before anything is waited for: the stored list
        // has to be shown at once.
        QCOMPARE(names(c), grades);
        QVERIFY(cardSettled(c));
        QCOMPARE(gatewayCalls(QStringLiteral("fuelInventory")).size(), 1);
        // Forced: the stored list shows at once, the reply replaces it.
        sim->server().scriptMethod(QStringLiteral("fuelInventory"),
            sim::SimReply::json(QCborArray {QCborMap {{QStringLiteral("name"), QStringLiteral("Kerosene")},
                {QStringLiteral("inventory"), QStringLiteral("80")}}}));
        c->viewActivateHandler(true);
        // The old grades must still be there at this point, as the forced reply can only arrive
        // once the event loop runs in cardSettled().
        QCOMPARE(names(c), grades);
        QVERIFY(cardSettled(c));
        QCOMPARE(names(c), QStringList {"Kerosene/80"});
        QCOMPARE(replied.size(), 2);
    }

    // An empty list is written to the store like any other, but at the next activation it does not
    // count as a cached list, so a second call goes out.
    void cardEmptyReplyIsStoredAndAskedAgain()
    {
        // Two empty replies are scripted, one for each activation; otherwise the second call would
        // be answered from the data files.
        sim->server().scriptMethod(QStringLiteral("fuelInventory"), sim::SimReply::json(QCborArray()), 2);
        auto *c = card();
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        QCOMPARE(c->inventory()->length(), 0);
        // The stored entry is a map around the list, so it is not empty even though the list in it
        // has no rows.
        QVERIFY(!EncryptedLocalStorageHelper::getValueByNameId(FuelInventoryGroup::CacheName, "101").isEmpty());
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        QCOMPARE(gatewayCalls(QStringLiteral("fuelInventory")).size(), 2);
    }

    // The row numbers are positions in the reply of location 101, with "Regular 87" at 0 and again
    // at 4. Row 4 has no delivery of its own and takes the 4,500 of row 0, the first of that name;
    // row 1 has no namesake to take one from.
    void cardRowTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("inventory");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("message");
        QTest::newRow("a delivery") << 0 << "11,764"
                                    << "4,500"
                                    << "Max: 6,236 gal";
        QTest::newRow("empty, none of that name has one") << 1 << "3,917"
                                                          << ""
                                                          << "Max: 3,283 gal";
        QTest::newRow("zero shows empty") << 2 << "5,720"
                                          << ""
                                          << "Max: 3,280 gal";
        QTest::newRow("empty, the first of that name gives it") << 4 << "2,100"
                                                                << "4,500"
                                                                << "Max: 1,900 gal";
    }
    // The label functions are called directly with a record of the list, so the texts are tested
    // without depending on which rows are drawn.
    void cardRowTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, inventory);
        QFETCH(QString, delivery);
        QFETCH(QString, message);
        auto *c = card();
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        const QVariant record = c->inventory()->getItemAt(row);
        QCOMPARE(c->custom1LabelFunc(record), inventory);
        QCOMPARE(c->custom2LabelFunc(record), delivery);
        QCOMPARE(c->messageLabelFunc(record), message);
    }

    // Only the unit changes with the system, the figure 6,236 is not converted. For an unknown
    // system the unit is left out but the space before it stays, hence the blank at the end of the
    // expected text.
    void cardUnitFollowsTheMeasuringSystem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("message");
        QTest::newRow("us") << "us"
                            << "Max: 6,236 gal";
        QTest::newRow("metric") << "metric"
                                << "Max: 6,236 L";
        QTest::newRow("unknown: no unit") << "imperial"
                                          << "Max: 6,236 ";
    }
    void cardUnitFollowsTheMeasuringSystem()
    {
        QFETCH(QString, system);
        QFETCH(QString, message);
        auto *c = card();
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        // The spy starts after the load, so redraws caused by the reply are not counted and the
        // one expected comes from the new preferences.
        QSignalSpy redrawn(c, &FuelInventoryGroup::redrawn);
        setMeasuringSystem(system);
        QCOMPARE(redrawn.size(), 1);
        QCOMPARE(c->messageLabelFunc(c->inventory()->getItemAt(0)), message);
    }

    void cardInLitresForAMetricAccount()
    {
        // Only the stored token is replaced by one of another account; service() keeps the token
        // from init(). It must happen before the activation, because location 201 is then asked
        // for under the new account.
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey),
            sim->server().issueToken(QStringLiteral("owner@northgate.test")));
        setMeasuringSystem(QStringLiteral("metric"));
        select(QStringLiteral("201"));
        auto *c = card();
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        QCOMPARE(names(c), (QStringList {"Unleaded 95/45200", "Diesel/38150"}));
        const QVariant first = c->inventory()->getItemAt(0);
        QCOMPARE(c->custom2LabelFunc(first), QStringLiteral("18,000"));
        QCOMPARE(c->messageLabelFunc(first), QStringLiteral("Max: 30,000 L"));
    }

    void cardStripBySwitch_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::newRow("as shipped: no strip") << false;
        QTest::newRow("granted") << true;
    }
    void cardStripBySwitch()
    {
        QFETCH(bool, grant);
        auto *c = card(grant);
        QSignalSpy requested(c, &FuelInventoryGroup::viewRequested);
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        QCOMPARE(c->ordersStripVisible(), grant);
        auto *strip = c->findChild<QQuickItem *>(QStringLiteral("ordersStrip"));
        QVERIFY(strip);
        // The strip item exists in both cases. Without the grant it is hidden and also takes no
        // height, so it leaves no gap in the card.
        QCOMPARE(strip->isVisible(), grant);
        QCOMPARE(strip->height() > 0, grant);
        c->openOrders();
        c->selectRow(1);
        // openOrders() asks for a view only when the strip is granted, while selecting a row does
        // so in both cases. That gives two requests with the grant and one without.
        QCOMPARE(requested.size(), grant ? 2 : 1);
        if (grant)
            QCOMPARE(requested.first().first().toString(), QStringLiteral("GasolineOrdersListView"));
        QCOMPARE(requested.last().first().toString(), QStringLiteral("FuelInventoryDataEntryView"));
        if (grant)
            shot("fuel-inventory-card-strip");
    }

    // An activation that is served from the store starts no call and so leaves an earlier one
    // running. Its late reply is kept for the location it was made for, but must not replace what
    // is on screen. When the second activation has to call as well, the earlier call is dropped,
    // as cardEarlierCallIsDropped shows.
    void cardLateReplyForAnotherLocationIsStoredNotShown()
    {
        auto *c = card();
        select(QStringLiteral("102"));
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        const QStringList b = names(c);
        // A is asked for and answers after B shows from its stored list.
        sim->server().setLocationDelay(QStringLiteral("101"), 300);
        select(QStringLiteral("101"));
        c->viewActivateHandler();
        // The server must have received the call for 101 before the selection moves on, otherwise
        // the test would not be about a late reply. The count is 2 because 102 was loaded first.
        QVERIFY(settle([&] { return gatewayCalls(QStringLiteral("fuelInventory")).size() == 2; }));
        select(QStringLiteral("102"));
        c->viewActivateHandler();
        QCOMPARE(names(c), b);
        // Created after 102 is shown from the store, so the only reply it can record is the
        // delayed one of 101.
        QSignalSpy replied(c, &FuelInventoryGroup::replied);
        QVERIFY(cardSettled(c));
        QCOMPARE(replied.size(), 1);
        QCOMPARE(replied.first().first().toString(), QStringLiteral("101"));
        QCOMPARE(names(c), b);
        QCOMPARE(gatewayCalls(QStringLiteral("fuelInventory")).size(), 2);
        QObject owner;
        auto *stored = qobject_cast<platform::ListCollection *>(
            EncryptedLocalStorageHelper::getValueByNameId(FuelInventoryGroup::CacheName, "101")
                .value(QStringLiteral("data"))
                .value<QObject *>());
        QVERIFY(stored);
        // The list read from the store is handed to a local owner, which deletes it when the test
        // ends or a later check fails.
        stored->setParent(&owner);
        QCOMPARE(stored->objects<FuelInventoryVO>().first()->inventory(), QStringLiteral("11764"));
    }

    // Location 102 has nothing stored here, so its activation makes a call of its own, and that
    // call replaces the one still open for 101.
    void cardEarlierCallIsDropped()
    {
        auto *c = card();
        sim->server().setLocationDelay(QStringLiteral("101"), 300);
        c->viewActivateHandler();
        // Waits until the request has reached the server, so that it is really under way when the
        // second activation drops it.
        QVERIFY(settle([&] { return gatewayCalls(QStringLiteral("fuelInventory")).size() == 1; }));
        select(QStringLiteral("102"));
        c->viewActivateHandler();
        QVERIFY(cardSettled(c));
        QCOMPARE(c->inventory()->objects<FuelInventoryVO>().first()->inventory(), QStringLiteral("10851"));
        // The first call's reply went nowhere, not even into 101's store.
        QVERIFY(EncryptedLocalStorageHelper::getValueByNameId(FuelInventoryGroup::CacheName, "101").isEmpty());
    }

    void viewShowsThePanelsClosedWithTheirTexts()
    {
        auto *v = view(true);
        QVERIFY(v);
        QCOMPARE(v->statusText(), QStringLiteral("Fuel Inventory"));
        QCOMPARE(v->backButtonTitle(), QStringLiteral("Summary"));
        QVERIFY(v->refreshed().isValid());
        // Only the first and the last message are compared, so the number of pairs in between is
        // left open.
        QCOMPARE(messages.first(), QStringLiteral("show"));
        QCOMPARE(messages.last(), QStringLiteral("hide"));
        const auto all = panels(v);
        QCOMPARE(all.size(), 5);
        QStringList heads;
        for (auto *p : all) {
            QVERIFY(!p->isOpen());
            heads << p->productData().value(QStringLiteral("name")).toString() + '|'
                    + p->productData().value(QStringLiteral("inventoryRunOutDateString")).toString();
        }
        // Kerosene has no run-out date, which leaves the part after the bar empty; the others show
        // date and time in the US form.
        QCOMPARE(heads,
            (QStringList {"Kerosene|", "Regular 87|12/31/2026 6:00 PM", "Plus 89|12/28/2026 6:00 PM",
                "Premium 93|12/28/2026 6:00 PM", "Diesel|12/29/2026 6:00 PM"}));
        // A product without tanks opens to nothing, not even its heading row.
        all.first()->toggle();
        QVERIFY(all.first()->isOpen());
        QVERIFY(!all.first()->headingVisible());
        QCOMPARE(rows(all.first()).size(), 0);
        // The recent loads were asked for beside the inventory and named from it.
        QVERIFY(settle([&] { return !v->ordersContainer()->orders().isEmpty(); }));
        QCOMPARE(gatewayCalls(QStringLiteral("GasolineOrdersRecent")).size(), 1);
    }

    // The pager of the look: names that come after the loads reach its rows, and 2 s after the
    // loads it stands on the earliest projected one.
    void thePagerNamesItsRowsAndTurns()
    {
        // The scripted reply names product 2 only and is held back for 300 ms, so the loads arrive
        // while the names are still missing. That is the order in which rows have to be renamed
        // later.
        sim::SimReply names = sim::SimReply::json(QCborMap {{QStringLiteral("products"),
            QCborArray {QCborMap {{QStringLiteral("id"), QStringLiteral("2")},
                {QStringLiteral("name"), QStringLiteral("Plus 89")}, {QStringLiteral("tanks"), QCborMap()}}}}});
        names.delayMs = 300;
        sim->server().scriptMethod(QStringLiteral("dailyFuelInventory"), names);
        // Created without activation, so that the loads container is at hand before the first
        // reply comes.
        auto *v = view(true, false);
        QVERIFY(v);
        OrdersContainer *loads = v->ordersContainer();
        QVERIFY(loads);
        v->viewActivateHandler();
        QVERIFY(settle([&] { return !loads->orders().isEmpty(); }));
        QCOMPARE(v->pending(), 1); // the names are still on their way
        QVERIFY(viewSettled(v));
        auto *pager = loads->findChild<QQuickItem *>(QStringLiteral("pager"));
        QVERIFY(pager);
        // Reads the visible rows of the pager as "label=first field", for example "Plus 89=1,700".
        // Hidden renderers are skipped, since their old or empty texts are not what the user sees.
        const auto labels = [&] {
            QStringList out;
            for (auto *r : itemsOf<MultiFieldsItemRenderer>(pager))
                if (r->isVisible())
                    out << r->label() + '=' + r->fieldTexts().value(0);
            return out;
        };
        // The first page is the earliest load, an invoice of product 2.
        QVERIFY(settle([&] { return labels().contains(QStringLiteral("Plus 89=1,700")); }));
        QCOMPARE(pager->property("selectedIndex").toInt(), 0);
        // Moves the ticker's clock by the 2 s in one go instead of waiting for them; the page turn
        // is then awaited as a change of the selected index.
        ticker.advance(2000);
        QVERIFY(settle([&] { return pager->property("selectedIndex").toInt() == 4; }));
        QCOMPARE(loads->selectedOrderStatus(), QStringLiteral("projected"));
        // Gives the turn another second of ticker time, so the screenshot shows the page at rest.
        ticker.advance(1000);
        shot("fuel-inventory-pager-turned");
    }

    // Follows both directions of the calibration table: gallons to stick reading and stick reading
    // to gallons. committed() lists inches, numerator and denominator in that order, so 5859
    // gallons, which is a row of the table, reads as 54 1/2 inches.
    void tankRowsLookUpTheirTables()
    {
        auto *v = view(true);
        QVERIFY(v);
        auto *regular = open(v, QStringLiteral("Regular 87"));
        QVERIFY(regular && regular->headingVisible());
        const auto tanks = rows(regular);
        QCOMPARE(tanks.size(), 2);
        // A volume that is a calibration row shows its stick reading.
        QCOMPARE(tanks[0]->tankNumberLabel(), QStringLiteral("Tank# 1"));
        QCOMPARE(field(tanks[0], "gallonsInput")->text(), QStringLiteral("5859"));
        QCOMPARE(tanks[0]->committed(), (QStringList {"54", "1", "2"}));
        // One that matches no row shows zeros.
        QCOMPARE(tanks[1]->committed(), (QStringList {"0", "0", "0"}));
        // The stick readings filled in while loading are no user change, so they must not bring up
        // the save button.
        QVERIFY(!v->saveButtonVisible());
        shot("fuel-inventory-open-panel");

        // Numeric gallons; a row with an empty denominator shows "0" and a stick reading finds it.
        auto *plus = open(v, QStringLiteral("Plus 89"));
        TankGroupSimple *t3 = rows(plus).first();
        QSignalSpy changes(t3, &TankGroupSimple::change);
        type(t3, "gallonsInput", QStringLiteral("41"));
        QCOMPARE(t3->committed(), (QStringList {"1", "1", "0"}));
        // One entry gives one change signal, although the stick reading was updated along with the
        // gallons.
        QCOMPARE(changes.size(), 1);
        QVERIFY(v->saveButtonVisible());
        // A row with an empty numerator leaves it empty: stick lookups wait for the user's.
        type(t3, "gallonsInput", QStringLiteral("87"));
        QCOMPARE(t3->committed(), (QStringList {"2", "", "2"}));
        type(t3, "inchesInput", QStringLiteral("3"));
        // The inches are typed but not left, and the numerator is still empty, so no lookup runs
        // and the gallons stay at 87.
        QCOMPARE(field(t3, "gallonsInput")->text(), QStringLiteral("87"));
        type(t3, "inchesInput", QStringLiteral("3"), true);
        // On leaving, the value moves from the text into the prompt: the field is empty again and
        // shows 3 as its hint.
        QCOMPARE(field(t3, "inchesInput")->text(), QString());
        QCOMPARE(field(t3, "inchesInput")->prompt(), QStringLiteral("3"));
        type(t3, "nominatorInput", QStringLiteral("0"), true);
        // The committed numerator 0 takes part from the next typed change: the first row of 3 inches.
        type(t3, "denominatorInput", QStringLiteral("9"));
        QCOMPARE(field(t3, "gallonsInput")->text(), QStringLiteral("114"));
        QCOMPARE(volumes(v).value("3"), QStringLiteral("114"));
        // The typed 9 has not been left, so it does not appear here; the denominator reads 2.
        QCOMPARE(t3->committed(), (QStringList {"3", "0", "2"}));
    }

    void gaugeOfOddTanks()
    {
        select(QStringLiteral("103"));
        // Has to be set before the view is made, because the warning already comes during the load
        // inside view().
        QTest::ignoreMessage(QtWarningMsg, BadLoadDate);
        auto *v = view(false);
        QVERIFY(v);
        // Positions are in pixels while the layout figures are in density-independent units, so
        // expected values are multiplied by the scale.
        const double dp = brenlo::Density::instance()->scale();
        TankGroupSimple *over = rows(open(v, QStringLiteral("Regular 87"))).last();
        QCOMPARE(over->model().volume(), QStringLiteral("10240"));
        QVERIFY(over->levelLength() > over->width() - 40 * dp);
        // The bar has the row's width less an inset of 20 on each side, times the fill ratio.
        // 10240 in a tank of 10000 gives 1.024, so a row 540 units wide would get a bar of 500 *
        // 1.024 = 512, longer than its track: the overfill is not cut off.
        QCOMPARE(over->levelLength(), (over->width() / dp - 40) * 1.024 * dp);
        // No capacity: an empty bar, both markers at the left inset.
        TankGroupSimple *none = rows(open(v, QStringLiteral("Premium 93"))).first();
        // Without a capacity there is no ratio to work out, so the length is expected to be
        // exactly 0.
        QCOMPARE(none->levelLength(), 0.0);
        QCOMPARE(none->minMarkerX(), 20 * dp);
        QCOMPARE(none->maxMarkerX(), 20 * dp);
    }

    // The limit is checked on the whole part only. 12000 is cut to the capacity of 10000, but
    // 10000.7 has the whole part 10000, which is not over, and keeps its fraction. An empty entry
    // stays empty and does not turn into 0.
    void gallonsEntryIsClamped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("over the capacity") << "12000"
                                           << "10000";
        QTest::newRow("whole part within, fraction over") << "10000.7"
                                                          << "10000.7";
        QTest::newRow("empty") << ""
                               << "";
    }
    void gallonsEntryIsClamped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto *v = view(true);
        QVERIFY(v);
        TankGroupSimple *t1 = rows(open(v, QStringLiteral("Regular 87"))).first();
        type(t1, "gallonsInput", typed);
        QCOMPARE(field(t1, "gallonsInput")->text(), shown);
        QCOMPARE(volumes(v).value("1"), shown);
        // The same text typed again is clamped again.
        type(t1, "gallonsInput", QStringLiteral("1"));
        type(t1, "gallonsInput", typed);
        QCOMPARE(field(t1, "gallonsInput")->text(), shown);
    }

    // Each row gives the texts typed into the two tanks of "Regular 87" and the file holding the
    // body expected from them. The other panels are left closed, so the files also fix what is
    // sent for tanks the user never looked at.
    void saveBodies_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("tank1");
        QTest::addColumn<QString>("tank2");
        QTest::addColumn<QString>("goldenFile");
        // Tank 1 stays as loaded (a calibration row), tank 2 is emptied.
        QTest::newRow("an empty volume, no matching row, unopened panels, a first product without tanks")
            << "101"
            << "5859"
            << ""
            << "save_101_entries.json";
        QTest::newRow("over the capacity and a capacity of 0") << "103"
                                                               << "7000"
                                                               << "12000"
                                                               << "save_103_entries.json";
    }
    void saveBodies()
    {
        QFETCH(QString, location);
        QFETCH(QString, tank1);
        QFETCH(QString, tank2);
        QFETCH(QString, goldenFile);
        select(location);
        // 103's recent loads hold a date that does not read: at the load and at the reload.
        if (location == QLatin1String("103"))
            for (int i = 0; i < 2; ++i)
                QTest::ignoreMessage(QtWarningMsg, BadLoadDate);
        auto *v = view(true);
        QVERIFY(v);
        const auto tanks = rows(open(v, QStringLiteral("Regular 87")));
        type(tanks[0], "gallonsInput", tank1);
        type(tanks[1], "gallonsInput", tank2);
        // Taken from the view after typing and not from the typed texts, because an entry over the
        // capacity is clamped; the reload is later compared with these held values.
        const QMap<QString, QString> entered = volumes(v);
        QSignalSpy saved(v, &FuelInventoryDataEntryView::saved);
        v->save();
        // The signal ends the save itself. The reload that follows it is waited for separately
        // further down.
        QVERIFY(settle([&] { return !saved.isEmpty(); }));
        QVERIFY(saved.first().first().toBool());
        const auto posts = gatewayCalls(QStringLiteral("dailyFuelInventory"), "POST");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().query.queryItemValue(QStringLiteral("locationId")), location);
        QVERIFY(posts.first().header("Content-Type").startsWith("application/json"));
        // Both sides are in the compact form, so this compares every byte, including the order of
        // the members.
        QCOMPARE(posts.first().body, golden(goldenFile));
        // The reload shows the saved volumes, panels closed and no save button.
        QVERIFY(viewSettled(v));
        // Two GETs: the load at activation and the reload after the save.
        QCOMPARE(gatewayCalls(QStringLiteral("dailyFuelInventory")).size(), 2);
        QCOMPARE(volumes(v), entered);
        QVERIFY(!v->saveButtonVisible());
        for (auto *p : panels(v))
            QVERIFY(!p->isOpen());
    }

    // The way in without gallons: inches and numerator are typed and left, so they are taken over,
    // and typing the denominator then completes 60 1/2 and looks up 6639 gallons without that
    // field being left.
    void aNewUserEntersAStickReading()
    {
        auto *v = view(true);
        QVERIFY(v);
        TankGroupSimple *t1 = rows(open(v, QStringLiteral("Regular 87"))).first();
        type(t1, "inchesInput", QStringLiteral("60"), true);
        type(t1, "nominatorInput", QStringLiteral("1"), true);
        type(t1, "denominatorInput", QStringLiteral("2"));
        const QString gallons = field(t1, "gallonsInput")->text();
        QCOMPARE(gallons, QStringLiteral("6639"));
        QVERIFY(v->saveButtonVisible());
        shot("fuel-inventory-stick-entry");
        QSignalSpy saved(v, &FuelInventoryDataEntryView::saved);
        v->save();
        QVERIFY(settle([&] { return !saved.isEmpty(); }));
        QVERIFY(viewSettled(v));
        const QCborMap body = brenlo::Json::parse(lastSaveBody()).toMap();
        // The body holds the volumes by tank number, and as JSON numbers: toInteger() would give 0
        // for a string.
        QCOMPARE(body.value(QStringLiteral("field_tank_sr")).toMap().value(QStringLiteral("1")).toInteger(), 6639);
        // The key "denumerator" is part of the format sent to the server and has to keep this
        // spelling.
        QCOMPARE(brenlo::Json::stringify(body.value(QStringLiteral("field_inches")).toMap().value(QStringLiteral("1"))),
            QByteArray(R"({"integer":60,"numerator":1,"denumerator":2})"));
        // After the reload the tank shows it.
        TankGroupSimple *again = rows(open(v, QStringLiteral("Regular 87"))).first();
        QCOMPARE(field(again, "gallonsInput")->text(), gallons);
        QCOMPARE(again->committed(), (QStringList {"60", "1", "2"}));
    }

    // The calibration row for 41 gallons has no denominator. The screen shows "0" for it, but the
    // body has to carry null, so the shown text must not be what is saved.
    void aReadingOfARowWithAnEmptyDenominatorSaves()
    {
        auto *v = view(true);
        QVERIFY(v);
        TankGroupSimple *t3 = rows(open(v, QStringLiteral("Plus 89"))).first();
        type(t3, "gallonsInput", QStringLiteral("41"));
        QSignalSpy saved(v, &FuelInventoryDataEntryView::saved);
        v->save();
        QVERIFY(settle([&] { return !saved.isEmpty(); }));
        QVERIFY(saved.first().first().toBool());
        const QCborMap body = brenlo::Json::parse(lastSaveBody()).toMap();
        QCOMPARE(brenlo::Json::stringify(body.value(QStringLiteral("field_inches")).toMap().value(QStringLiteral("3"))),
            QByteArray(R"({"integer":1,"numerator":1,"denumerator":null})"));
    }

    void saveErrorKeepsTheEntries()
    {
        auto *v = view(true);
        QVERIFY(v);
        TankGroupSimple *t1 = rows(open(v, QStringLiteral("Regular 87"))).first();
        type(t1, "gallonsInput", QStringLiteral("4000"));
        // Scripted after the view has loaded, so the next call of this method, the save, gets the
        // error and not the first load.
        sim->server().scriptMethod(QStringLiteral("dailyFuelInventory"),
            sim::SimReply::json(
                QCborMap {{QStringLiteral("success"), false}, {QStringLiteral("message"), "down"}}, 500));
        // Drops the messages of the load, so that exactly one pair, that of the save, is left to
        // compare.
        messages.clear();
        QSignalSpy saved(v, &FuelInventoryDataEntryView::saved);
        v->save();
        QVERIFY(settle([&] { return !saved.isEmpty(); }));
        QVERIFY(!saved.first().first().toBool());
        QCOMPARE(messages, (QStringList {"show", "hide"}));
        QCOMPARE(dialogs.toasts.size(), 1);
        QCOMPARE(dialogs.toasts.first().text, QStringLiteral("An error occurred while saving."));
        QCOMPARE(dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        QVERIFY(v->saveButtonVisible());
        QCOMPARE(volumes(v).value("1"), QStringLiteral("4000"));
        QCOMPARE(field(t1, "gallonsInput")->text(), QStringLiteral("4000"));
        // Still the one GET from the activation: a failed save must not reload, as that would
        // overwrite the entries the user wants to send again.
        QCOMPARE(gatewayCalls(QStringLiteral("dailyFuelInventory")).size(), 1);
        // Saved again, it goes through.
        v->save();
        QVERIFY(settle([&] { return saved.size() == 2; }));
        QVERIFY(saved.last().first().toBool());
    }

    // Without the edit switch the rows show plain texts in place of input fields; the lookup of
    // the stick reading works all the same.
    void readOnlyRowsAsShipped()
    {
        auto *v = view(false);
        QVERIFY(v);
        QVERIFY(!v->editable());
        TankGroupSimple *t1 = rows(open(v, QStringLiteral("Regular 87"))).first();
        QVERIFY(!t1->editable());
        QVERIFY(!field(t1, "gallonsInput"));
        auto *shown = t1->findChild<QQuickItem *>(QStringLiteral("gallonsText"));
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("5859"));
        QCOMPARE(t1->committed(), (QStringList {"54", "1", "2"}));
        shot("fuel-inventory-read-only");
        // The handlers are called directly, past the missing fields: the row itself has to refuse
        // the change, not just offer no place to type it.
        t1->gallonsInputChanged(QStringLiteral("100"));
        t1->stickInputChanged(TankGroupSimple::Inches, QStringLiteral("3"));
        QCOMPARE(volumes(v).value("1"), QStringLiteral("5859"));
        // Even a reported change must not bring up the save button in a view that is not editable.
        v->panelChanged();
        QVERIFY(!v->saveButtonVisible());
    }

    // The view can end up holding figures of one location while another is selected. As the tank
    // numbers of both overlap, the server could not tell that a body belongs elsewhere, so save()
    // has to compare the held reply with the selection.
    void noSaveForAnotherLocation()
    {
        auto *v = view(true);
        QVERIFY(v);
        TankGroupSimple *t1 = rows(open(v, QStringLiteral("Regular 87"))).first();
        type(t1, "gallonsInput", QStringLiteral("4000"));
        // 102 has tanks 1 to 5 too; its load fails, so 101's figures stay on screen.
        sim->server().scriptMethod(QStringLiteral("dailyFuelInventory"), sim::SimReply::error(500, "down"));
        // Sent with the message, so the open view starts the load for 102 by itself, and that load
        // gets the scripted error.
        select(QStringLiteral("102"), true);
        QVERIFY(viewSettled(v));
        QCOMPARE(gatewayCalls(QStringLiteral("dailyFuelInventory")).size(), 2);
        QCOMPARE(v->heldReply()->locationId(), QStringLiteral("101"));
        v->save();
        QVERIFY(viewSettled(v));
        QCOMPARE(gatewayCalls(QStringLiteral("dailyFuelInventory"), "POST").size(), 0);
        // The only toast is the refusal of the save; the failed load adds none.
        QCOMPARE(dialogs.toasts.size(), 1);
        QCOMPARE(dialogs.toasts.first().text,
            QStringLiteral("These figures belong to another location or date. Reload before saving."));
        QCOMPARE(dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        // The refusal throws nothing away: the entry and the button stay, so the user can go back
        // to 101 and still save.
        QVERIFY(v->saveButtonVisible());
        QCOMPARE(field(t1, "gallonsInput")->text(), QStringLiteral("4000"));
    }

    // The last column says whether the time of the last refresh moves on. Valid JSON without
    // products counts as an answer and moves it, although the panels stay; text that is not JSON
    // counts as a failure even with status 200.
    void repliesThatChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("a fault") << QByteArray(R"({"error":"down"})") << 500 << false;
        QTest::newRow("no products") << QByteArray(R"({"other":[]})") << 200 << true;
        QTest::newRow("no JSON") << QByteArray("{products: oops") << 200 << false;
    }
    void repliesThatChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, refreshed);
        auto *v = view(true);
        QVERIFY(v);
        const QDateTime before = v->refreshed();
        FuelInventoryDataGroup *regular = open(v, QStringLiteral("Regular 87"));
        // Started after the first load, so it counts only rebuilds caused by the scripted reply.
        QSignalSpy rebuilt(v, &FuelInventoryDataEntryView::panelsChanged);
        sim->server().scriptMethod(
            QStringLiteral("dailyFuelInventory"), sim::SimReply::raw(body, "application/json", status));
        v->loadData();
        QVERIFY(viewSettled(v));
        // Checked before regular is used again: a rebuild could have deleted that panel, and the
        // failed comparison ends the test before the pointer is touched.
        QCOMPARE(rebuilt.size(), 0);
        QVERIFY(regular->isOpen());
        QCOMPARE(v->refreshed() != before, refreshed);
    }
};

// The class with Q_OBJECT sits in a .cpp file, so its moc output has to be included at the end of
// this same file or the test does not link.
LW_TEST_MAIN(TestFuelInventoryScreens)
#include "tst_fuelinventoryscreens.moc"
