// The journal filter's employees against the simulated back office: a load at each sign-in,
// none at a silent renewal, a failed load, and the filter by the selected location (ids and
// station ids as numbers or texts, capitals before small letters) without a new request.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/controller/krv/EmployeesController.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// The rigs run with the frame ticker in manual mode, so nothing that waits for a frame moves on by
// itself. Each poll therefore steps the ticker before it asks done(). The result is false when the
// time runs out, so callers wrap it in QVERIFY or return it.
bool settle(const std::function<bool()> &done, int ms = 30000)
{
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return done();
        },
        ms);
}

// Member order matters here. makeAuth() runs in the initializer list and uses settings, model and
// config, so they must be declared above authPtr; the two references bind to what the pointers own
// and must come after them. Destruction runs the other way, so the employees controller goes
// before the sign-in and the service it was given.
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
    std::unique_ptr<AuthController> authPtr;
    std::unique_ptr<EmployeesController> employeesPtr;
    AuthController &auth;
    EmployeesController &employees;

    explicit Rig(lwtest::SimFixture &sim)
        : sim(sim),
          authPtr(makeAuth()),
          employeesPtr(std::make_unique<EmployeesController>(&model, &service, authPtr.get())),
          auth(*authPtr),
          employees(*employeesPtr)
    {
        QObject::connect(
            &model, &Model::accountUrlChanged, &service, [this] { service.setEndpoint(model.accountUrl()); });
        platform::DeviceServices::instance().setReachabilityOverride(true);
        auth.setNetwork(service.network());
        auth.setService(&service);
        auth.setLegacyService(&legacy);
        auth.setBus(&bus);
    }
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    /** The sign-in reads its settings when it is made. */
    std::unique_ptr<AuthController> makeAuth()
    {
        // The simulated settings have to be copied before the controller is constructed; values
        // set afterwards would come too late for it.
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        return std::make_unique<AuthController>(&settings, &model, &config);
    }

    void select(const QString &id)
    {
        if (id.isEmpty()) {
            model.setSelectedLocation(nullptr);
            return;
        }
        // The model is the parent, so a location made here lives until the rig's model is
        // destroyed, even after another one is selected.
        auto *loc = new LocationModel(&model);
        loc->setId(id);
        model.setSelectedLocation(loc);
    }
    bool signIn(const QString &email)
    {
        auth.authorizeByEmail(email, sim->passwordFor(email));
        // Two waits in sequence: first the status, then the end of the employees group's requests,
        // so that a test reads names and counts after the load has finished. If the status never
        // arrives, the second wait is skipped.
        return settle([&] { return auth.authStatus() == AuthStatus::OK; })
            && settle([&] { return !service.inProgress(EmployeesController::Group); });
    }
    // Counts what the server has recorded since init() cleared it, so a test can compare with
    // absolute numbers although the fixture is shared.
    int loads() const { return int(sim->requestsTo(EmployeesController::Path).size()); }
    QStringList names() const
    {
        QStringList out;
        for (const QVariant &v : employees.employees()->toArray())
            out.append(v.value<QCborMap>().value(QStringLiteral("name")).toString());
        return out;
    }
};

} // namespace

class TestEmployeesController : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
    }

    void eachSignInLoadsAndLocationsRefilter()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn(QStringLiteral("demo@ledgerwick.test")));
        QCOMPARE(rig.loads(), 1);
        const sim::SimRequest r = sim->server().requestsTo(EmployeesController::Path).at(0);
        QCOMPARE(r.query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("start")), QStringLiteral("0"));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("limit")), QStringLiteral("9999"));
        // Station ids 101 and "101" alike; capitals first, then small letters.
        QCOMPARE(rig.names(), (QStringList {"Alice Moreno", "Zoe Park", "anna Cruz", "bob Lee"}));
        QCOMPARE(rig.employees.fullList().size(), 5);

        // The old pointer is kept to show that a change of location yields another collection
        // object, so users of the list must fetch it again and not hold on to it.
        platform::ListCollection *before = rig.employees.employees();
        rig.select(QStringLiteral("102"));
        QCOMPARE(rig.names(), QStringList {"Carl Dunn"});
        QVERIFY(rig.employees.employees() != before);
        rig.select(QString());
        // With no location all five employees appear, and not in the capitals-first order: bob Lee
        // stands before Zoe Park here but last in the list for 101.
        QCOMPARE(rig.names(), (QStringList {"Alice Moreno", "bob Lee", "Zoe Park", "anna Cruz", "Carl Dunn"}));
        QCOMPARE(rig.loads(), 1);

        // Another account: the list is emptied and loaded again.
        rig.select(QStringLiteral("201"));
        QVERIFY(rig.signIn(QStringLiteral("owner@northgate.test")));
        QCOMPARE(rig.loads(), 2);
        QCOMPARE(rig.names(), (QStringList {"Mia Stone", "liam Gray"}));
        // 101 had four employees under the first account. An empty result shows that nothing of
        // the former list survived the second sign-in.
        rig.select(QStringLiteral("101"));
        QCOMPARE(rig.names(), QStringList {});
    }

    void aRenewalLoadsNothing()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        QVERIFY(rig.signIn(QStringLiteral("demo@ledgerwick.test")));
        QCOMPARE(rig.loads(), 1);
        // The silent renewal hands the sign-in over again; the status stays "ok".
        QSignalSpy status(&rig.auth, &AuthController::authStatusChange);
        // The spy is created after the sign-in has settled, so it counts only changes caused by
        // this renewal.
        rig.auth.authorize();
        platform::FrameTicker::instance().step(5);
        QVERIFY(settle([&] { return !rig.service.inProgress(); }));
        QCOMPARE(status.count(), 0);
        QCOMPARE(rig.auth.authStatus(), AuthStatus::OK);
        QCOMPARE(rig.loads(), 1);
        QCOMPARE(rig.names().size(), 4);
    }

    void aFailedLoadLeavesThePickerEmpty()
    {
        Rig rig(*sim);
        rig.select(QStringLiteral("101"));
        // This must be registered before the load fails. It also acts as a check, since Qt Test
        // fails a test whose expected message never appears.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("pjrarchive/rest/employees")));
        sim->server().script(EmployeesController::Path, sim::SimReply::error(500, QStringLiteral("down")));
        QVERIFY(rig.signIn(QStringLiteral("demo@ledgerwick.test")));
        QCOMPARE(rig.loads(), 1);
        QCOMPARE(rig.names(), QStringList {});
        // Choosing a location filters what is held and does not retry the failed load, so the
        // count stays at 1.
        rig.select(QStringLiteral("102"));
        QCOMPARE(rig.names(), QStringList {});
        QCOMPARE(rig.loads(), 1);
    }
};

LW_TEST_MAIN(TestEmployeesController)
#include "tst_employeescontroller.moc"
