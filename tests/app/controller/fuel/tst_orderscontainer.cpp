// The recent loads panel against the simulated back office: orders and invoices merged in time
// order, the turn to the earliest projected load on the frame ticker, names given before or after
// the loads, faults and unreadable dates that keep the list, and only the latest request applied.
#include "TestSupport.h"

#include "app/components/orders/OrdersContainer.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/MaterialIcon.h"
#include "app/valueObjects/FuelOrderVO.h"
#include "app/valueObjects/FuelProductVO.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// Polls done until it holds, or returns false after ms. qWaitFor handles events between polls,
// which lets the simulator's replies in, and the manual ticker is stepped by hand before each
// poll. The timed checks below use advance() instead, so waiting here must not use up the delay of
// the turn.
bool settle(const std::function<bool()> &done, int ms = 30000)
{
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step(1, 0);
            return done();
        },
        ms);
}

// Members are destroyed in reverse order, so panel and auth go before the service, legacy service,
// bus, model, config and settings whose addresses they were given. Keep that order when adding a
// member.
struct Rig
{
    lwtest::SimFixture &sim;
    platform::Settings settings;
    Model model {nullptr};
    ServiceConfig config {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    brenlo::Service service;
    Ledgerwickservice legacy {&model, &bus, &dialogs};
    std::unique_ptr<AuthController> auth;
    OrdersContainer panel;

    explicit Rig(lwtest::SimFixture &sim) : sim(sim)
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        auth = std::make_unique<AuthController>(&settings, &model, &config);
        // The service takes its endpoint from the model's account URL, so this has to be connected
        // before signIn() runs. With the service as context object the connection ends with it,
        // before the model goes.
        QObject::connect(
            &model, &Model::accountUrlChanged, &service, [this] { service.setEndpoint(model.accountUrl()); });
        // The override sits in a process-wide instance, so the destructor has to undo it or it
        // would carry over into the next test.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        auth->setNetwork(service.network());
        auth->setService(&service);
        auth->setLegacyService(&legacy);
        auth->setBus(&bus);
        panel.setService(&service);
        panel.setModel(&model);
    }
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    // Selecting does not load by itself: the panel asks for the new location at the next init().
    void select(const QString &id)
    {
        auto *loc = new LocationModel(&model);
        loc->setId(id);
        model.setSelectedLocation(loc);
    }
    bool signIn()
    {
        const QString email = QStringLiteral("demo@ledgerwick.test");
        auth->authorizeByEmail(email, sim->passwordFor(email));
        return settle([&] { return auth->authStatus() == AuthStatus::OK; });
    }
    // True says only that no request of the panel's group is still running, not that the list was
    // replaced. A reply with status 500 gives true as well, which failuresKeepTheList relies on.
    bool load()
    {
        panel.init();
        return settle([&] { return !service.inProgress(OrdersContainer::Group); });
    }
    QStringList ids() const
    {
        QStringList out;
        for (const QVariant &v : panel.orders())
            out.append(v.value<FuelOrderVO *>()->orderid());
        return out;
    }
    /** "id:name" of every product of every load. */
    QStringList products() const
    {
        // A load without products adds nothing, and a product without a name ends in a bare colon.
        QStringList out;
        for (const QVariant &v : panel.orders())
            for (const QVariant &p : v.value<FuelOrderVO *>()->fuelproducts())
                out.append(QStringLiteral("%1:%2")
                               .arg(p.value<FuelProductVO *>()->fuelproductid())
                               .arg(p.value<FuelProductVO *>()->name()));
        return out;
    }
};

// The loads of location 101 in date order, not id order: 101052 comes before 101051. Positions
// matter too, since the turn is expected at index 4.
const QStringList Merged {"INV-7730", "101050", "INV-7731", "101052", "101051", "101053"};

QVariantMap names()
{
    return {{"1", "Regular 87"}, {"2", "Plus 89"}, {"3", "Diesel"}};
}

} // namespace

class TestOrdersContainer : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    // Without this, scripts and requests of an earlier test would reach the next one and upset the
    // request counts. In manual mode the turn waits for advance() rather than for real time.
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
    }

    void loadsMergedAndTurnedToTheEarlierProjected()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn());
        // Connected before the load, so a turn requested too early would be counted as well.
        QSignalSpy turns(&rig.panel, &OrdersContainer::turnRequested);
        QVERIFY(!rig.panel.busy());
        rig.panel.init();
        QVERIFY(rig.panel.busy()); // nothing to show yet
        QVERIFY(settle([&] { return !rig.service.inProgress(OrdersContainer::Group); }));
        QVERIFY(!rig.panel.busy());

        const auto calls = sim->server().requestsTo(OrdersContainer::Path);
        QCOMPARE(calls.size(), 1);
        const QUrlQuery q = calls.at(0).query;
        QCOMPARE(q.queryItemValue("method"), QStringLiteral("GasolineOrdersRecent"));
        QCOMPARE(q.queryItemValue("locationId"), QStringLiteral("101"));
        QCOMPARE(q.queryItemValue("orderscount"), QStringLiteral("10"));
        QCOMPARE(q.queryItemValue("invoicecount"), QStringLiteral("10"));

        // Invoices under their keys, dates with "-" and "/", one time order.
        QCOMPARE(rig.ids(), Merged);
        auto *first = rig.panel.orders().at(0).value<FuelOrderVO *>();
        QCOMPARE(first->status(), QStringLiteral("paid"));
        QCOMPARE(first->date(), QDateTime(QDate(2026, 12, 18), QTime(7, 15)));
        // Both fields have to name the same moment, here in milliseconds since the epoch.
        QCOMPARE(first->datetime(), double(first->date().toMSecsSinceEpoch()));
        QCOMPARE(rig.panel.orders().at(5).value<FuelOrderVO *>()->date(), QDateTime(QDate(2026, 12, 29), QTime(6, 0)));
        QCOMPARE(rig.panel.selectedIndex(), 0);

        // No turn at 1990 ms and one at 1990 + 20 = 2010 ms, so the delay after the load runs out
        // between the two. The selected index moves from 0 to 4 with it.
        platform::FrameTicker::instance().advance(1990);
        QCOMPARE(turns.size(), 0);
        platform::FrameTicker::instance().advance(20);
        QCOMPARE(turns.size(), 1);
        QCOMPARE(turns.at(0).at(0).toInt(), 4); // 101051, not the later 101053
        QCOMPARE(rig.panel.selectedIndex(), 4);
        QCOMPARE(rig.panel.selectedOrderStatus(), QStringLiteral("projected"));
        // The turn comes once for a load: five more seconds bring no second one.
        platform::FrameTicker::instance().advance(5000);
        QCOMPARE(turns.size(), 1);
    }

    void noProjectedLoadNoTurn()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("102"));
        QVERIFY(rig.signIn());
        QSignalSpy turns(&rig.panel, &OrdersContainer::turnRequested);
        QVERIFY(rig.load());
        QCOMPARE(rig.ids(), QStringList {"102020"});
        // 3000 ms is well past the 2010 ms by which location 101 has turned, so a turn would have
        // shown by now.
        platform::FrameTicker::instance().advance(3000);
        QCOMPARE(turns.size(), 0);
        QCOMPARE(rig.panel.selectedIndex(), 0);
    }

    void namesBeforeOrAfterTheLoads_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("names first") << true;
        QTest::newRow("loads first") << false;
    }
    void namesBeforeOrAfterTheLoads()
    {
        QFETCH(bool, before);
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn());
        if (before)
            rig.panel.setProductsNames(names());
        QVERIFY(rig.load());
        // Connected after the load, so only what setProductsNames() itself causes is counted: one
        // ordersChanged when the names come late, none when they were set first.
        QSignalSpy published(&rig.panel, &OrdersContainer::ordersChanged);
        if (!before)
            rig.panel.setProductsNames(names());
        QCOMPARE(published.size(), before ? 0 : 1);
        // Product 9 is not in the map: no name.
        QCOMPARE(rig.products(),
            (QStringList {"2:Plus 89", "1:Regular 87", "3:Diesel", "1:Regular 87", "3:Diesel", "2:Plus 89",
                "9:", "1:Regular 87", "1:Regular 87", "2:Plus 89"}));
        // An invalid value takes the names off loads already shown: the first product goes from
        // "2:Plus 89" to "2:".
        rig.panel.setProductsNames(QVariant());
        QCOMPARE(rig.products().at(0), QStringLiteral("2:"));
    }

    void volumeLabels_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("label");
        QTest::newRow("number") << "4000"
                                << "4,000";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("no number") << "n/a"
                                   << "";
    }
    // An empty volume counts as 0, but text that is no number gives an empty label, so the two
    // cases must stay apart.
    void volumeLabels()
    {
        QFETCH(QString, volume);
        QFETCH(QString, label);
        QCOMPARE(OrdersContainer::volumeLabel(volume), label);
    }

    // A status with no icon of its own, such as paid, gives an empty string.
    void statusIcons()
    {
        QCOMPARE(OrdersContainer::getOrderStatusIcon("delivered"), materialicon::RECEIPT);
        QCOMPARE(OrdersContainer::getOrderStatusIcon("hard"), materialicon::CHECK_CIRCLE);
        QCOMPARE(OrdersContainer::getOrderStatusIcon("confirmed"), materialicon::CHECK_CIRCLE);
        QCOMPARE(OrdersContainer::getOrderStatusIcon("projected"), materialicon::PROGRESS_CHECK);
        QCOMPARE(OrdersContainer::getOrderStatusIcon("paid"), QString());
    }

    // A status of 0 means that no reply is scripted and the simulator answers with the location's
    // own data; location 103 is the one with the unreadable date.
    void failuresKeepTheList_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("server fault") << "101" << 500 << QByteArray(R"({"error":"down"})") << Merged;
        QTest::newRow("unreadable date") << "103" << 0 << QByteArray() << Merged;
        // A 200 reply holding neither list counts as an answer with no loads, so unlike a fault it
        // empties the panel.
        QTest::newRow("neither orders nor invoices") << "101" << 200 << QByteArray("{}") << QStringList();
    }
    void failuresKeepTheList()
    {
        QFETCH(QString, location);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, after);
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn());
        QVERIFY(rig.load());
        QCOMPARE(rig.ids(), Merged);
        rig.select(location);
        // Scripted after the first load, so that the fault meets a filled list. Without a script
        // the warning is announced instead, and Qt Test fails the test if an announced message
        // never comes. One unreadable date turns down the whole reply, not just its own record.
        if (status)
            sim->server().scriptMethod(
                QStringLiteral("GasolineOrdersRecent"), sim::SimReply::raw(reply, "application/json", status));
        else
            QTest::ignoreMessage(QtWarningMsg, "Could not convert: 2026-12-19 not a date to Date.");
        QVERIFY(rig.load());
        QCOMPARE(rig.ids(), after);
        QVERIFY(!rig.panel.busy());
    }

    void onlyTheLatestRequestCounts()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn());
        // Holds the reply for 101 back by 400 ms, so that the second init() comes while the first
        // request is still open.
        sim->server().setLocationDelay(QStringLiteral("101"), 400);
        rig.panel.init();
        rig.select(QStringLiteral("102"));
        rig.panel.init();
        QVERIFY(settle([&] { return rig.ids() == QStringList {"102020"}; }));
        // Waits until no request is left, so the last check of the ids also covers a late reply
        // for 101, which could otherwise bring its loads back.
        QVERIFY(settle([&] { return !rig.service.inProgress(OrdersContainer::Group); }));
        QCOMPARE(sim->server().requestsTo(OrdersContainer::Path).size(), 2);
        QCOMPARE(rig.ids(), QStringList {"102020"});
    }
};

LW_TEST_MAIN(TestOrdersContainer)
#include "tst_orderscontainer.moc"
