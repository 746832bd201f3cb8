// Departments and categories against the simulated back office: a load on each sign-in with the
// records in reply order and indexes by id, none on a token renewal, and failed or odd replies.
#include "TestSupport.h"

#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QJsonObject>

#include <memory>

using namespace ledgerwick;

namespace {

// The two accounts differ in their data: the first has departments and categories, the second has
// empty lists, which shows whether old records are left behind after a change of account.
const QString Demo = QStringLiteral("demo@ledgerwick.test");
const QString Second = QStringLiteral("owner@northgate.test");
// Taken from the controller, so the request counts and the scripted replies follow if a path
// changes.
const QString Departments = QString::fromLatin1(DepartmentsCategoriesController::DepartmentsPath);
const QString Categories = QString::fromLatin1(DepartmentsCategoriesController::CategoriesPath);

// Waits for a condition while stepping the ticker, which is in manual mode during the tests and
// would otherwise stand still. Gives false if the condition is not met in time, so the result
// belongs in a QVERIFY.
bool settle(const std::function<bool()> &done, int ms = 20000)
{
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return done();
        },
        ms);
}

// Writes the records as id=name in list order. A record without a name shows a dash, which sets it
// apart from one whose name is empty.
QStringList names(const platform::ListCollection *list)
{
    QStringList out;
    for (const QVariant &v : list->source()) {
        const QCborMap m = v.value<QCborMap>();
        out.append(DepartmentsCategoriesController::idOf(m) + QLatin1Char('=')
            + (m.contains(QStringLiteral("name")) ? m.value(QStringLiteral("name")).toString() : QStringLiteral("-")));
    }
    return out;
}

// Writes the index in the same form, but a missing name becomes empty here: record 13 reads 13=-
// in the list and 13= in the index.
QStringList indexed(const QHash<QString, QCborMap> &index)
{
    QStringList out;
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        out.append(it.key() + QLatin1Char('=') + it.value().value(QStringLiteral("name")).toString());
    // A QHash has no fixed order, so the entries are sorted before they can be compared.
    out.sort();
    return out;
}

// One application put together for a test. Members are destroyed in reverse order, so the two
// controllers at the end go before the service, model and settings they were given, and the
// simulated server goes last.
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
    std::unique_ptr<AuthController> authPtr;
    std::unique_ptr<DepartmentsCategoriesController> listsPtr;
    int loads = 0;

    Rig()
    {
        // The simulator supplies the settings, so the addresses in them lead to it.
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        // The service gets its endpoint from the model whenever the account URL changes, so it has
        // none from here until the model has one.
        QObject::connect(
            &model, &Model::accountUrlChanged, &service, [this] { service.setEndpoint(model.accountUrl()); });
        // Makes the result independent of the network of the machine. The override sits in a
        // process-wide instance, hence the reset in the destructor.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        // Made once the settings are in: the controller reads the identity server from them.
        authPtr = std::make_unique<AuthController>(&settings, &model, &config);
        listsPtr = std::make_unique<DepartmentsCategoriesController>(&service, authPtr.get());
        AuthController &auth = *authPtr;
        auth.setNetwork(service.network());
        auth.setService(&service);
        auth.setLegacyService(&legacy);
        auth.setBus(&bus);
        // Counts one signal for each list that has answered, whether it loaded or failed.
        QObject::connect(listsPtr.get(), &DepartmentsCategoriesController::loaded, listsPtr.get(), [this] { ++loads; });
    }
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    /** Signs in and waits for both lists to answer. */
    bool signIn(const QString &email)
    {
        // The counter is never reset, so the target is relative: a second sign-in starts at 2 and
        // waits for 4. As failed lists count too, this also ends when a reply is scripted to fail.
        const int before = loads;
        authPtr->authorizeByEmail(email, sim->passwordFor(email));
        return settle([&] { return loads >= before + 2; });
    }
};

} // namespace

class TestDepartmentsCategoriesController : public QObject
{
    Q_OBJECT

private slots:
    // Removes the saved credentials and tokens, which outlast a test, so that no test starts with
    // the session of the one before.
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        QFile::remove(AuthData::filePath());
        for (const char *key :
            {AuthData::CredentialsKey, Ledgerwickservice::AccessTokenKey, Ledgerwickservice::AuthTypeKey})
            platform::EncryptedStore::app().removeItem(QString::fromLatin1(key));
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Each sign-in loads both lists: reply order kept (a duplicate id twice, a record without a name),
    // the index holding the later record of an id; the next account's empty lists replace them.
    void eachSignInLoads()
    {
        Rig rig;
        // Attached before the sign-in, so that the first change is counted.
        QSignalSpy departmentsChanged(rig.listsPtr.get(), &DepartmentsCategoriesController::departmentsIndexChange);
        QSignalSpy categoriesChanged(rig.listsPtr.get(), &DepartmentsCategoriesController::categoriesIndexChange);
        QVERIFY(rig.signIn(Demo));
        // Seven records, with id 12 in them twice; the index below has six entries and keeps
        // Tobacco & Vapor, the later of the two.
        QCOMPARE(names(rig.listsPtr->departments()),
            QStringList({"10=Grocery", "11=Beer & Wine", "12=Tobacco", "13=-", "14=Hot Food", "12=Tobacco & Vapor",
                "15=Lottery"}));
        QCOMPARE(indexed(rig.listsPtr->departmentsIndex()),
            QStringList({"10=Grocery", "11=Beer & Wine", "12=Tobacco & Vapor", "13=", "14=Hot Food", "15=Lottery"}));
        QCOMPARE(rig.listsPtr->categories()->length(), 6);
        QCOMPARE(rig.listsPtr->categoriesIndex().value(QStringLiteral("101")).value(QStringLiteral("name")).toString(),
            QStringLiteral("Soft Drinks & Water"));
        QCOMPARE(rig.listsPtr->departmentsIndexMap().value(QStringLiteral("11")).toMap().value(QStringLiteral("name")),
            QVariant(QStringLiteral("Beer & Wine")));
        // One signal for the whole list, not one for each record.
        QCOMPARE(departmentsChanged.count(), 1);
        QCOMPARE(categoriesChanged.count(), 1);
        // Each list is fetched with a single authorized request for up to 1000 records.
        for (const QString &path : {Departments, Categories}) {
            const QList<sim::SimRequest> sent = rig.sim->requestsTo(path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).query.queryItemValue(QStringLiteral("limit")), QStringLiteral("1000"));
            QVERIFY(sent.at(0).header("Authorization").startsWith("Bearer "));
        }

        // Another account: the lists are emptied in place at the sign-in and stay empty.
        platform::ListCollection *before = rig.listsPtr->departments();
        QVERIFY(rig.signIn(Second));
        // The same collection object has to stay in use, so that whoever holds the pointer sees
        // the new content.
        QCOMPARE(rig.listsPtr->departments(), before);
        QCOMPARE(rig.listsPtr->departments()->length(), 0);
        QCOMPARE(rig.listsPtr->categories()->length(), 0);
        QVERIFY(rig.listsPtr->departmentsIndex().isEmpty());
        // Only one signal more than before: emptying the index at the sign-in is silent, and the
        // empty reply then announces the change.
        QCOMPARE(departmentsChanged.count(), 2);
        QCOMPARE(rig.sim->requestsTo(Departments).size(), 2);

        // And back: loaded again.
        QVERIFY(rig.signIn(Demo));
        QCOMPARE(rig.listsPtr->departments()->length(), 7);
    }

    // A token that expires is renewed with the status kept at "ok": nothing is loaded again.
    void aRenewalLoadsNothing()
    {
        Rig rig;
        QVERIFY(rig.signIn(Demo));
        // The next call meets an expired token and forces the renewal. The log is cleared
        // afterwards so that the counts below leave out the sign-in.
        rig.sim->expireTokens();
        rig.sim->clearRequests();
        QSignalSpy statuses(rig.authPtr.get(), &AuthController::authStatusChange);
        lwtest::expectSuspensions(1, QStringLiteral("/app.php/api/account/preferences"));
        bool answered = false;
        rig.service.createRequest()
            ->url(QStringLiteral("/app.php/api/account/preferences"))
            ->onResult([&](const QCborValue &) { answered = true; });
        // The call made with the expired token still gets its result, without being sent again by
        // the test.
        QVERIFY(settle([&] { return answered; }));
        // No status change is the reason why nothing reloads. Exactly one token request shows that
        // a renewal did take place, and the seven departments show that the lists were not emptied
        // either.
        QCOMPARE(statuses.count(), 0);
        QCOMPARE(rig.sim->requestsTo(QString::fromLatin1(AuthController::TokenPath)).size(), 1);
        QCOMPARE(rig.sim->requestsTo(Departments).size(), 0);
        QCOMPARE(rig.listsPtr->departments()->length(), 7);
    }

    // A failed list, or a reply without a list, leaves that list and its index empty; the other loads.
    void failedOrOddReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray(R"({"success":false,"message":"Internal error"})");
        // A single record in place of the list is not taken as a list of one.
        QTest::newRow("data is an object")
            << 200 << QByteArray(R"({"success":true,"data":{"id":"10","name":"Grocery"}})");
        QTest::newRow("data is null") << 200 << QByteArray(R"({"success":true,"data":null})");
        QTest::newRow("not found") << 404 << QByteArray("Not Found");
    }
    void failedOrOddReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Rig rig;
        // A normal load comes first, so that the empty list further down can't be mistaken for one
        // that was never filled.
        QVERIFY(rig.signIn(Demo));
        QCOMPARE(rig.listsPtr->departments()->length(), 7);
        // Only the departments get the scripted reply, and only once: the categories load as
        // usual, and the last sign-in of this test gets the regular list again.
        rig.sim->script(Departments, sim::SimReply::raw(body, "application/json", status));
        QSignalSpy departmentsChanged(rig.listsPtr.get(), &DepartmentsCategoriesController::departmentsIndexChange);
        QSignalSpy loaded(rig.listsPtr.get(), &DepartmentsCategoriesController::loaded);
        QVERIFY(rig.signIn(Demo));
        QCOMPARE(rig.listsPtr->departments()->length(), 0);
        QVERIFY(rig.listsPtr->departmentsIndex().isEmpty());
        QCOMPARE(rig.listsPtr->categories()->length(), 6);
        // Six categories but five index entries, as a repeated id takes one place in the index.
        QCOMPARE(rig.listsPtr->categoriesIndex().size(), 5);
        // The signal carries the success flag and then the name of the call. A reply with status
        // 200 but no list in it counts as failed too.
        for (const QList<QVariant> &l : loaded)
            QCOMPARE(l.at(0).toInt(), l.at(1).toString() == QLatin1String("getDepartments") ? 0 : 1);
        // The change is announced for an odd reply with status 200, but not for an HTTP error,
        // although the index ends up empty in both cases.
        QCOMPARE(departmentsChanged.count(), status == 200 ? 1 : 0);
        // The next sign-in tries again.
        QVERIFY(rig.signIn(Demo));
        QCOMPARE(rig.listsPtr->departments()->length(), 7);
    }
};

LW_TEST_MAIN(TestDepartmentsCategoriesController)
#include "tst_departmentscategoriescontroller.moc"
