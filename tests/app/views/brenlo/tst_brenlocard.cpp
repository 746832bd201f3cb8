// The ordering devices card against the simulated back office and its ordering cloud: the
// licences, the live status merged by PIN and sorted online first, the order queue, the
// promotion panel, failures of each request, and reopening; the device row's POS link icon; the
// card at phone and tablet size (PNGs under LW_SCREENSHOT_DIR).
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/utils/MaterialIcon.h"
#include "app/valueObjects/BLDeviceVO.h"
#include "app/views/brenlo/BrenloCard.h"
#include "app/views/brenlo/DeviceItemRenderer.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QRegularExpression>

using namespace ledgerwick;

namespace {

// Paths are held without their query, as the simulator is asked for them: locations() finds the
// licence request by this path and then reads limit and stations[] from the request's query.
const QString Licenses = QStringLiteral("/app.php/api/brenlo/licenses.json");
// The cloud paths begin with /ordering because Screen sets the ordering cloud address to the
// simulator's base URL plus that prefix, so one simulator answers for the back office and the
// cloud.
const QString Status101 = QStringLiteral("/ordering/api/maintenance/locations/101/devices/status");
const QString Orders101 = QStringLiteral("/ordering/locations/101/orders/current");

// Does nothing unless LW_SCREENSHOT_DIR is set, so a plain run leaves no pictures behind. The name
// comes without its extension; .png is added here.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// Depth first through the visual children, the root included, and the first match wins. Hidden
// items are found too, which screens() needs to assert that a panel is not visible. A null root or
// no match gives null.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *f = find(child, name))
            return f;
    return nullptr;
}

// Unlike find(), this counts just what is visible: isVisible() is also false for an item beneath a
// hidden parent. Matches come back in tree order, and the walk goes on below a match, so nested
// items of the same name are counted as well.
QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name && root->isVisible())
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findAll(child, name);
    return out;
}

/** The card in a window of its own, signed in on the simulator with a location selected. */
struct Screen
{
    lwtest::SimFixture &sim;
    lwtest::QmlTestWindow w;
    // Carries the ordering cloud address to the card, which gets it through setServices(). The
    // constructor writes the address before the card is created.
    platform::Settings settings;
    BrenloCard *card = nullptr;

    // Endpoint, token, cloud address and location are in place before the card exists, so its
    // first request already has them. The QML text gives the card no size, therefore it takes the
    // window's: 400 x 720 for a phone, 1024 x 720 for a tablet. No request is waited for here;
    // open() does that.
    Screen(lwtest::SimFixture &sim, const QString &location = QStringLiteral("101"), bool tablet = false)
        : sim(sim), w(tablet ? QSize(1024, 720) : QSize(400, 720))
    {
        ApplicationContext &ctx = w.context();
        ctx.service()->setEndpoint(sim.baseUrl());
        ctx.service()->setAuthType(QStringLiteral("bearer"));
        ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        settings.setValue(QString::fromLatin1(platform::Settings::OrderingCloudApi), sim.baseUrl() + "/ordering");
        auto *l = new LocationModel(&ctx);
        l->setId(location);
        ctx.model()->setSelectedLocation(l);
        card = w.create<BrenloCard>("LU.BrenloCard {}");
        if (card) {
            card->setSize(w.window().size());
            card->setServices(ctx.service(), ctx.model(), &settings);
        }
    }
    /** Opens the card as the shell does and waits until every request has ended. */
    bool open()
    {
        // Shown first, then init(), the order closingAndReopening() also keeps when it opens the
        // card by hand.
        card->setVisible(true);
        card->init();
        return settle();
    }
    // The ticker is in manual mode, so each poll has to step a frame itself or work waiting for
    // one would not go on. Both conditions count: the card's own busy state and the service's
    // "brenlo" requests. Returns false after 15 seconds, which the callers turn into a failure.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return !card->isLoading() && !w.context().service()->inProgress(QStringLiteral("brenlo"));
            },
            15000);
    }
    // One string for each device, in list order: "4411+" is PIN 4411 online, "5520-" is PIN 5520
    // offline. A single comparison thus checks the merge by PIN and the sorting together.
    QStringList pins() const
    {
        QStringList out;
        for (const BLDeviceVO *d : card->deviceList())
            out.append(d->pin() + (d->isOnline() ? QStringLiteral("+") : QStringLiteral("-")));
        return out;
    }
};

} // namespace

// One simulator serves the whole run and keeps its scripts and its request log between cases;
// init() clears both, since the tests compare exact request counts.
class TestBrenloCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase()
    {
        // The language is fixed because tests compare English texts such as "Offline" and "No
        // current orders.".
        sim = std::make_unique<lwtest::SimFixture>();
        Localization::apply(QStringLiteral("en_US"));
    }
    void init()
    {
        platform::FrameTicker::instance().reset();
        // With the ticker in manual mode frames come when a test steps them, as settle() does, and
        // not at a moment of their own.
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
    }

    // Each row gives the location, the PINs expected in list order, whether the promotion shows,
    // and the number of orders. The promotion goes with an empty device list.
    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("promo");
        QTest::addColumn<int>("orders");
        // Licence order 5520, 4411, 6630, 6630; the status lists 4411 and 6630 (and PINs of no device).
        QTest::newRow("devices") << "101" << QStringList {"4411+", "6630+", "6630+", "5520-"} << false << 3;
        QTest::newRow("no devices") << "102" << QStringList() << true << 0;
        // A failed licence request ends in the same picture as a location without devices: an
        // empty list, the promotion and no orders.
        QTest::newRow("licences fail") << "103" << QStringList() << true << 0;
    }
    void locations()
    {
        QFETCH(QString, location);
        QFETCH(QStringList, pins);
        QFETCH(bool, promo);
        QFETCH(int, orders);
        Screen s(*sim, location);
        QVERIFY(s.card);
        // Has to be announced before open(), as the message is logged while the request runs. Qt
        // Test also fails the case if an announced message never comes, so this proves that the
        // failure is logged.
        if (location == QLatin1String("103"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("licenses\\.json")));
        QVERIFY(s.open());
        QCOMPARE(s.pins(), pins);
        QCOMPARE(s.card->promoVisible(), promo);
        QCOMPARE(s.card->orders()->length(), orders);
        QVERIFY(!s.card->isLoading());

        const QList<sim::SimRequest> asked = sim->server().requestsTo(Licenses);
        // Checked before at(0) is used below, and it also shows that opening asks for the licences
        // once.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).query.queryItemValue(QStringLiteral("limit")), QStringLiteral("1000"));
        // The location goes out as an array parameter. Comparing the whole list of values proves
        // that exactly one station is named.
        QCOMPARE(asked.at(0).query.allQueryItemValues(QStringLiteral("stations[]")), QStringList {location});
        // Status and orders only for a location that has devices, on the ordering cloud with the token.
        const QString status = QStringLiteral("/ordering/api/maintenance/locations/%1/devices/status").arg(location);
        const QString current = QStringLiteral("/ordering/locations/%1/orders/current").arg(location);
        // For 101 each cloud path is asked once. For 102 and 103, where the promotion shows,
        // neither is asked, so an empty or failed licence list ends the chain of requests.
        QCOMPARE(sim->server().requestsTo(status).size(), promo ? 0 : 1);
        QCOMPARE(sim->server().requestsTo(current).size(), promo ? 0 : 1);
        if (!promo)
            QVERIFY(!sim->server().requestsTo(status).at(0).bearer().isEmpty());
    }

    void statusIsMergedByPin()
    {
        Screen s(*sim);
        QVERIFY(s.open());
        const QList<BLDeviceVO *> d = s.card->deviceList();
        // Guards the indexes 0 to 3 used below. The order is the one after sorting: 4411, both of
        // 6630, then 5520.
        QCOMPARE(d.size(), 4);
        // Both devices of PIN 6630 took its row; the licence fields stay.
        for (int i : {1, 2}) {
            QCOMPARE(d.at(i)->pin(), QStringLiteral("6630"));
            QCOMPARE(d.at(i)->appVersion(), QStringLiteral("4.1.7"));
            QCOMPARE(d.at(i)->posType(), QStringLiteral("Emerald"));
            QCOMPARE(d.at(i)->posStatus(), QStringLiteral("2"));
            QCOMPARE(d.at(i)->upTime(), QStringLiteral("1d 2h"));
        }
        QCOMPARE(d.at(1)->name(), QStringLiteral("Deli Tablet"));
        // uptime() and upTime() are two separate fields that differ in one capital letter. The
        // device at index 2 has "2h" in the first and "1d 2h", merged from the status, in the
        // second; mixing them up would break this pair of checks.
        QCOMPARE(d.at(2)->uptime(), QStringLiteral("2h"));
        QCOMPARE(d.at(0)->veskAuthStatus(), QStringLiteral("1"));
        // The device the status does not list keeps unset status fields.
        QVERIFY(d.at(3)->appVersion().isNull());
        // isNull() is stricter than isEmpty(): a merge that wrote an empty text into the unlisted
        // device would fail here.
        QVERIFY(d.at(3)->posStatus().isNull());
        // The order rows keep every key of the reply.
        const QCborMap first = s.card->orders()->getItemAt(0).value<QCborMap>();
        QCOMPARE(first.value(QStringLiteral("order_number")).toInteger(), 1301);
        QCOMPARE(first.value(QStringLiteral("totalprice")).toDouble(), 12.49);
    }

    // Both answers leave the devices offline. The difference is what the card may claim: a 204 is
    // an answer that lists nobody, so "Offline" is known, while after a 500 the state is unknown.
    void statusAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("204") << 204 << false;
        QTest::newRow("500") << 500 << true;
    }
    void statusAnswers()
    {
        QFETCH(int, status);
        QFETCH(bool, unknown);
        Screen s(*sim);
        if (status == 500)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("devices/status")));
        // The script replaces the simulator's own status answer for this path and must be set
        // before open() sends the request. The 204 carries an empty body.
        sim->server().script(Status101,
            status == 204 ? sim::SimReply::raw({}, "application/json", 204)
                          : sim::SimReply::error(500, QStringLiteral("down")));
        QVERIFY(s.open());
        // Every device offline, in licence order; the orders came all the same.
        QCOMPARE(s.pins(), (QStringList {"5520-", "4411-", "6630-", "6630-"}));
        QCOMPARE(s.card->statusUnknown(), unknown);
        QCOMPARE(s.card->orders()->length(), 3);
        QVERIFY(!s.card->promoVisible());
        // The picture is thrown away; rendering it gets the window to lay out its items before the
        // labels are looked up.
        s.w.window().grabWindow();
        const QList<QQuickItem *> states = findAll(s.card, QStringLiteral("onlineLabel"));
        // Without this count the loop below would pass on an empty list.
        QCOMPARE(states.size(), 4);
        for (QQuickItem *l : states)
            QCOMPARE(
                l->property("text").toString(), unknown ? QStringLiteral("Status unknown") : QStringLiteral("Offline"));
    }

    // Both cases end with no orders in the list. They are told apart by ordersNotLoaded() and by
    // the text of the note, which must not report a failure as an empty queue.
    void ordersFailOrAreEmpty_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("500") << 500 << "Could not load the current orders.";
        QTest::newRow("empty") << 200 << "No current orders.";
    }
    void ordersFailOrAreEmpty()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        Screen s(*sim);
        if (status == 500) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("orders/current")));
            sim->server().script(Orders101, sim::SimReply::error(500, QStringLiteral("down")));
        } else {
            sim->server().script(Orders101, sim::SimReply::json(QCborArray()));
        }
        QVERIFY(s.open());
        QCOMPARE(s.card->orders()->length(), 0);
        QCOMPARE(s.card->ordersNotLoaded(), status == 500);
        // The devices are not touched by a failure of the order request.
        QCOMPARE(s.pins().size(), 4);
        s.w.window().grabWindow();
        QQuickItem *note = find(s.card, QStringLiteral("ordersMessage"));
        // find() also returns hidden items, so being there is not enough and the visibility is
        // checked too.
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->property("text").toString(), message);
    }

    // Three stages on one card: a close empties it, a second opening loads everything anew, and a
    // close in the middle of a request must not be undone by the late answer.
    void closingAndReopening()
    {
        Screen s(*sim);
        QVERIFY(s.open());
        QCOMPARE(s.card->deviceList().size(), 4);
        s.card->close(false);
        // Hidden, both lists are empty and nothing is loading.
        QCOMPARE(s.card->devices()->length(), 0);
        QCOMPARE(s.card->orders()->length(), 0);
        QVERIFY(!s.card->isLoading());
        // The log is emptied so that the counts below belong to the second opening alone.
        sim->server().clearRequests();
        QVERIFY(s.open());
        QCOMPARE(s.pins(), (QStringList {"4411+", "6630+", "6630+", "5520-"}));
        QCOMPARE(s.card->orders()->length(), 3);
        QCOMPARE(sim->server().requestsTo(Licenses).size(), 1);
        QCOMPARE(sim->server().requestsTo(Status101).size(), 1);

        // Closed while the status is on its way: its late answer changes nothing, the busy state ends.
        sim->server().script(Status101, [] {
            sim::SimReply r = sim::SimReply::json(QCborArray());
            r.delayMs = 300;
            return r;
        }());
        // open() is not used here, as it would wait for the delayed answer and leave nothing to
        // interrupt.
        s.card->setVisible(true);
        s.card->init();
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                // The log still holds the status request of the second opening, so a size of 2
                // means this opening's request has reached the server.
                return sim->server().requestsTo(Status101).size() == 2;
            },
            15000));
        s.card->close(false);
        QVERIFY(!s.card->isLoading());
        // 400 ms outlasts the 300 ms delay, so the answer has had its time to arrive. The frame
        // stepped afterwards lets work deferred to a frame run before the list is checked.
        QTest::qWait(400);
        platform::FrameTicker::instance().step();
        QCOMPARE(s.card->devices()->length(), 0);
        QVERIFY(!s.card->isLoading());
    }

    // The icon needs posType "Sapphire"; with "Emerald" the codes 0 and 2 show nothing. Code -1
    // depends on the device type as well: type 23 shows the closed network, type 7 shows no icon.
    // An empty glyph in a row stands for a hidden icon.
    void posStatusIcon_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("posType");
        QTest::addColumn<QString>("posStatus");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("style");
        const QString red = QStringLiteral(".red"), green = QStringLiteral(".green");
        QTest::newRow("-1 kiosk") << "23"
                                  << "Sapphire"
                                  << "-1" << materialicon::CLOSE_NETWORK << red;
        QTest::newRow("-1 tablet") << "7"
                                   << "Sapphire"
                                   << "-1" << QString() << QString();
        QTest::newRow("0") << "7"
                           << "Sapphire"
                           << "0" << materialicon::CLOSE_NETWORK << red;
        QTest::newRow("1") << "7"
                           << "Sapphire"
                           << "1" << materialicon::CHECK_NETWORK << red;
        QTest::newRow("2") << "23"
                           << "Sapphire"
                           << "2" << materialicon::CHECK_NETWORK << green;
        QTest::newRow("3") << "7"
                           << "Sapphire"
                           << "3" << materialicon::ACCOUNT_CIRCLE_OUTLINE << red;
        QTest::newRow("other code") << "7"
                                    << "Sapphire"
                                    << "4" << QString() << QString();
        QTest::newRow("no status") << "23"
                                   << "Sapphire"
                                   << "" << QString() << QString();
        QTest::newRow("other POS, 0") << "23"
                                      << "Emerald"
                                      << "0" << QString() << QString();
        QTest::newRow("other POS, 2") << "7"
                                      << "Emerald"
                                      << "2" << QString() << QString();
    }
    void posStatusIcon()
    {
        QFETCH(QString, type);
        QFETCH(QString, posType);
        QFETCH(QString, posStatus);
        QFETCH(QString, glyph);
        QFETCH(QString, style);
        // The device lives on the stack and is declared before the row that points to it, so the
        // row is destroyed first.
        BLDeviceVO device;
        device.setType(type);
        device.setPosType(posType);
        device.setPosStatus(posStatus);
        DeviceItemRenderer row;
        row.setRowData(QVariant::fromValue<QObject *>(&device));
        // The expected visibility is derived from the glyph, which keeps the two from disagreeing
        // in the table.
        QCOMPARE(row.posStatusVisible(), !glyph.isEmpty());
        QCOMPARE(row.posStatusGlyph(), glyph);
        QCOMPARE(row.posStatusStyle(), style);
        QCOMPARE(row.picture(), type == QLatin1String("23") ? QStringLiteral("KD") : QStringLiteral("OT"));
    }

    // setRowData() is called once, before the status is merged. The later texts can therefore come
    // only from the row following changes of its device.
    void rowFollowsItsDevice()
    {
        // A row made before the status arrived shows it once its record is filled.
        BLDeviceVO device;
        device.setName(QStringLiteral("Front Kiosk"));
        device.setPin(QStringLiteral("4411"));
        device.setType(QStringLiteral("23"));
        DeviceItemRenderer row;
        row.setRowData(QVariant::fromValue<QObject *>(&device));
        QCOMPARE(row.onlineText(), QStringLiteral("Offline"));
        QVERIFY(!row.posStatusVisible());
        QCborMap status;
        status.insert(QStringLiteral("pin"), QStringLiteral("4411"));
        status.insert(QStringLiteral("posType"), QStringLiteral("Sapphire"));
        status.insert(QStringLiteral("posStatus"), QStringLiteral("-1"));
        status.insert(QStringLiteral("appVersion"), QStringLiteral("4.2.0"));
        // Called directly with a list of one device and a reply of one entry, so no server takes
        // part. The entry finds the device by its PIN, 4411.
        BrenloCard::mergeStatus({&device}, QCborArray {status});
        // Being listed in the status makes the device online, even though its posStatus is "-1"
        // and the icon shows a closed network.
        QCOMPARE(row.onlineText(), QStringLiteral("Online"));
        QCOMPARE(row.posStatusGlyph(), materialicon::CLOSE_NETWORK);
        QCOMPARE(row.versionText(), QStringLiteral("App 4.2.0"));
        QCOMPARE(row.pinText(), QStringLiteral("PIN: 4411"));
    }

    // Two locations times two sizes make four rows, named "101 phone", "101 tablet", "102 phone"
    // and "102 tablet".
    void screens_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("tablet");
        for (const char *l : {"101", "102"})
            for (bool t : {false, true})
                QTest::addRow("%s %s", l, t ? "tablet" : "phone") << QString::fromLatin1(l) << t;
    }
    void screens()
    {
        QFETCH(QString, location);
        QFETCH(bool, tablet);
        Screen s(*sim, location, tablet);
        QVERIFY(s.open());
        s.w.window().grabWindow();
        const bool promo = location == QLatin1String("102");
        // Exactly one of the two panels may show, hence find(), which also returns the hidden one.
        QCOMPARE(find(s.card, QStringLiteral("blPromoGroup"))->isVisible(), promo);
        QCOMPARE(find(s.card, QStringLiteral("devicesList"))->isVisible(), !promo);
        if (!promo) {
            // The numbers follow from location 101: four devices, one of them drawn as a kiosk,
            // and three orders.
            QCOMPARE(findAll(s.card, QStringLiteral("nameLabel")).size(), 4);
            QCOMPARE(findAll(s.card, QStringLiteral("kdPicture")).size(), 1);
            QCOMPARE(findAll(s.card, QStringLiteral("posStatusIcon")).size(), 1); // the kiosk's -1
            QCOMPARE(findAll(s.card, QStringLiteral("numberLabel")).size(), 3);
            // Checked at both widths: a device name must fit its row without being cut, on the
            // phone too.
            for (QQuickItem *l : findAll(s.card, QStringLiteral("nameLabel")))
                QVERIFY(!l->property("isTruncated").toBool());
        }
        QTest::qWait(50);
        // Gives names such as brenlo-devices-phone.png and brenlo-promo-tablet.png, so the four
        // rows do not overwrite each other's picture.
        save(s.w.window(),
            QStringLiteral("brenlo-") + (promo ? "promo" : "devices")
                + (tablet ? QStringLiteral("-tablet") : QStringLiteral("-phone")));
    }
};

// The test class has Q_OBJECT in a .cpp file, so its moc output has to be included after it.
LW_TEST_MAIN(TestBrenloCard)
#include "tst_brenlocard.moc"
