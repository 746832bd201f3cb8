// The vendor lists against the simulated back office: the order of the four requests, the reload
// after a sign-in or a change of location, the names index, loads of empty lists only, and
// failures that leave a list empty without a second sign-in.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "brenlo/model/async/impl/AsyncCollection.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

const QString VendorsPath = QStringLiteral("/app.php/docflow/vendors");

struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    Model model {nullptr};
    ServiceConfig config {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    brenlo::Service service;
    Ledgerwickservice legacy {&model, &bus, &dialogs};
    std::unique_ptr<AuthController> auth;
    std::unique_ptr<VendorsController> vendors;
    QList<QPointer<brenlo::AsyncCollection>> seen;
    QStringList order;

    Rig()
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        platform::DeviceServices::instance().setReachabilityOverride(true);
        auth = std::make_unique<AuthController>(&settings, &model, &config);
        auth->setNetwork(service.network());
        auth->setService(&service);
        auth->setLegacyService(&legacy);
        auth->setBus(&bus);
        vendors = std::make_unique<VendorsController>(&model, auth.get());
        vendors->setNetwork(service.network());
        // The order in which the lists are asked for (the server may receive them in any order).
        QObject::connect(vendors.get(), &VendorsController::change, vendors.get(), [this] {
            for (const char *t : {"1", "2", "3", "4"}) {
                brenlo::AsyncCollection *c = vendors->getCurrentLocationVendors(QString::fromLatin1(t));
                if (c && !seen.contains(c)) {
                    seen.append(c);
                    order.append(QString::fromLatin1(t));
                }
            }
        });
        // No sign-in record of an earlier test.
        auth->authData()->setToken(new AuthToken(auth->authData()));
    }
    ~Rig()
    {
        vendors.reset();
        platform::DeviceServices::instance().resetOverrides();
    }

    /** A token and account URL as a finished sign-in leaves them, without the status change. */
    void signedIn()
    {
        auto *token = new AuthToken(auth->authData());
        token->setAccess_token(sim->issueToken(sim->demoEmail()));
        auth->authData()->setToken(token);
        model.setAccountUrl(sim.baseUrl());
    }
    void select(const QString &id)
    {
        auto *loc = new LocationModel(&model);
        loc->setId(id);
        model.setSelectedLocation(loc);
    }
    /** Steps frames until no vendor request is in flight. */
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return vendors->requestsInFlight() == 0;
            },
            10000);
    }
    /** The vendor requests received, as "station/type", sorted (they arrive in any order). */
    QStringList asked()
    {
        QStringList out;
        for (const sim::SimRequest &r : sim.server().requestsTo(VendorsPath))
            out << r.query.queryItemValue(QStringLiteral("station_id")) + u'/'
                    + r.query.queryItemValue(QStringLiteral("document_type"));
        out.sort();
        return out;
    }
    QStringList names(const QString &type) const
    {
        QStringList out;
        brenlo::AsyncCollection *c = vendors->getCurrentLocationVendors(type);
        for (int i = 0; c && i < c->items()->length(); ++i)
            out << c->items()->getItemAt(i).toMap().value(QStringLiteral("name")).toString();
        return out;
    }
};

} // namespace

class TestVendorsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanupTestCase() { platform::FrameTicker::instance().setManual(false); }

    // A real sign-in: one reload a frame after "ok", the types in the order 2, 3, 4, 1.
    void reloadAfterSignIn()
    {
        Rig rig;
        rig.select(QStringLiteral("101"));
        QSignalSpy changes(rig.vendors.get(), &VendorsController::change);
        rig.auth->authorizeByEmail(rig.sim->demoEmail(), rig.sim.server().passwordFor(rig.sim->demoEmail()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return rig.auth->authStatus() == QLatin1String("ok") && rig.asked().size() == 4;
            },
            15000));
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked(), QStringList({"101/1", "101/2", "101/3", "101/4"}));
        QCOMPARE(rig.order, QStringList({"2", "3", "4", "1"}));
        const sim::SimRequest first = rig.sim->requestsTo(VendorsPath).first();
        QCOMPARE(first.query.queryItemValue(QStringLiteral("scanner")), QStringLiteral("true"));
        QCOMPARE(first.bearer(), rig.auth->authData()->token()->access_token());
        QCOMPARE(rig.names(QString()),
            QStringList({"Keystone Beverage", "Allegheny Snacks", "Tri-State Tobacco", "Penn Dairy & Bakery"}));
        QCOMPARE(rig.vendors->getCurrentLocationVendors(QString()),
            rig.vendors->getCurrentLocationVendors(QStringLiteral("1")));
        QCOMPARE(rig.names(QStringLiteral("2")), QStringList({"Susquehanna Fuels"}));
        QCOMPARE(rig.vendors->getMerchandiseVendorName(QStringLiteral("504")), QStringLiteral("Penn Dairy & Bakery"));
        QVERIFY(rig.vendors->getMerchandiseVendorName(QStringLiteral("601")).isNull()); // a fuel vendor only
        QVERIFY(changes.count() > 0);
    }

    // Several changes within one frame give one reload.
    void oneReloadPerFrame()
    {
        Rig rig;
        rig.signedIn();
        rig.select(QStringLiteral("102"));
        rig.select(QStringLiteral("101"));
        QVERIFY(!rig.vendors->getCurrentLocationVendors(QStringLiteral("1")));
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked(), QStringList({"101/1", "101/2", "101/3", "101/4"}));
        QCOMPARE(rig.order, QStringList({"2", "3", "4", "1"}));
    }

    // The lists of a location left mid-load are cancelled; its vendors never reach the index.
    void locationChangeMidLoad()
    {
        Rig rig;
        rig.signedIn();
        rig.sim->setDelay(300);
        rig.select(QStringLiteral("101"));
        platform::FrameTicker::instance().step();
        QCOMPARE(rig.vendors->requestsInFlight(), 4);
        // A card shown while the load runs starts nothing.
        rig.vendors->loadVendors(true);
        QCOMPARE(rig.vendors->requestsInFlight(), 4);
        rig.select(QStringLiteral("103"));
        platform::FrameTicker::instance().step();
        rig.sim->setDelay(0);
        QVERIFY(rig.settle());
        QVERIFY(QTest::qWaitFor([&] { return rig.asked().size() >= 4; }, 5000));
        QCOMPARE(rig.vendors->getMerchandiseVendorName(QStringLiteral("505")), QStringLiteral("Airport Provisions"));
        QVERIFY(rig.vendors->getMerchandiseVendorName(QStringLiteral("502")).isNull());
        QCOMPARE(rig.names(QStringLiteral("1")), QStringList({"Airport Provisions", "Keystone Beverage"}));
        QVERIFY(rig.names(QStringLiteral("2")).isEmpty());
    }

    // Only the list that came back empty is asked for again.
    void onlyEmptyAskedAgain()
    {
        Rig rig;
        rig.signedIn();
        rig.select(QStringLiteral("103"));
        QVERIFY(rig.settle());
        rig.sim->clearRequests();
        rig.vendors->loadVendors(true);
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked(), QStringList({"103/2"}));
        // A full load asks for all four.
        rig.sim->clearRequests();
        rig.vendors->loadVendors(false);
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked().size(), 4);
    }

    // A 401 is a plain failure: empty lists, an empty index, no sign-in again.
    void unauthorized()
    {
        Rig rig;
        rig.signedIn();
        rig.sim->answer401Next(4);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked().size(), 4);
        for (const char *t : {"1", "2", "3", "4"}) {
            QVERIFY(rig.vendors->getCurrentLocationVendors(QString::fromLatin1(t)));
            QVERIFY(rig.names(QString::fromLatin1(t)).isEmpty());
        }
        QVERIFY(rig.vendors->getMerchandiseVendorName(QStringLiteral("501")).isNull());
        QVERIFY(rig.sim->requestsTo(QString::fromLatin1(AuthController::TokenPath)).isEmpty());
        rig.sim->clearRequests();
        rig.vendors->loadVendors(true);
        QVERIFY(rig.settle());
        QCOMPARE(rig.asked(), QStringList({"101/1", "101/2", "101/3", "101/4"}));
        QCOMPARE(rig.vendors->getMerchandiseVendorName(QStringLiteral("501")), QStringLiteral("Keystone Beverage"));
    }

    // Without a location, an account URL or a token nothing is asked.
    void nothingToAsk_data()
    {
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("token");
        QTest::newRow("no location") << false << true << true;
        QTest::newRow("no account URL") << true << false << true;
        QTest::newRow("no token") << true << true << false;
    }
    void nothingToAsk()
    {
        QFETCH(bool, location);
        QFETCH(bool, account);
        QFETCH(bool, token);
        Rig rig;
        if (token)
            rig.signedIn();
        if (account)
            rig.model.setAccountUrl(rig.sim.baseUrl());
        else
            rig.model.setAccountUrl(QString());
        if (location)
            rig.select(QStringLiteral("101"));
        platform::FrameTicker::instance().step(2);
        rig.vendors->loadVendors();
        QCOMPARE(rig.vendors->requestsInFlight(), 0);
        QVERIFY(rig.asked().isEmpty());
        QVERIFY(!rig.vendors->getCurrentLocationVendors(QStringLiteral("1")));
    }
};

LW_TEST_MAIN(TestVendorsController)
#include "tst_vendorscontroller.moc"
