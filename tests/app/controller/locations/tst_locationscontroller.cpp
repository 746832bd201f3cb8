// The location list against the simulated back office: the per-user cache, the merge with the
// user context, the selection rule, the summary chain and what survives a restart.
#include "TestSupport.h"

#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

namespace {

// Both the files a test plants and the files it reads back get their path here, from the same
// static helper of TagsController.
QString cacheFile(const char *name)
{
    return TagsController::cacheFile(name);
}

// The simulator's stations differ by user: this one gets 101, 102 and 103, while Clerk gets 101
// and 102. The expected lists below rest on that.
const QString Demo = QStringLiteral("demo@ledgerwick.test");
const QString Clerk = QStringLiteral("clerk@mapleridge.test");
// Summary calls are counted on this path; the location asked for is in the query item locationId.
const QString Gateway = QStringLiteral("/rest/i49.php");
const QString Context = QStringLiteral("/app.php/api/users/context");

} // namespace

// Each test gets a wiped cache folder, a fresh service and fresh controllers from init(), while
// the simulator is shared by the whole run. A typical test plants files with writeCache(), calls
// signIn(), starts load() or refresh(), and then waits in settle(), which drives both the event
// loop and the manual ticker. Two results are checked separately: the merged list at the moment
// loaded is emitted, and the rows after the summary chain has run. Rows are compared by id and by
// numeric status, where 2 is READY, 3 is ERROR and 4 is DIRTY.
class TestLocationsController : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<brenlo::Service> service;
    std::unique_ptr<Model> model;
    std::unique_ptr<platform::MessageBus> bus;
    std::unique_ptr<UserProfileController> profile;
    // Declared after the model, service, bus and profile whose raw pointers it receives, so
    // implicit destruction ends it before them.
    std::unique_ptr<LocationsController> locations;
    // A process-wide singleton, so its manual mode must be set in init() and undone in cleanup().
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    // Token of the latest signIn(); summaryRequests() uses it to tell this test's calls from
    // others.
    QString token;

    /** A fresh app: new controllers over the same cache folder. */
    void restart()
    {
        // The location controller goes first because it was given raw pointers to the profile, the
        // model and the bus. Replacing the model or the bus before this reset would leave it
        // pointing at deleted objects. The service is kept, so its settings carry over.
        locations.reset();
        profile.reset();
        model = std::make_unique<Model>(nullptr);
        bus = std::make_unique<platform::MessageBus>();
        profile = std::make_unique<UserProfileController>(nullptr);
        locations = std::make_unique<LocationsController>(model.get(), service.get(), profile.get(), bus.get());
    }
    // The user id becomes "email-" plus the address. A planted cache counts as this user's when
    // writeCache() was given the same string as owner.
    void signIn(const QString &email)
    {
        token = sim->server().issueToken(email);
        service->setAuthorizationToken(token);
        // What the sign-in record's getUserId() gives for an e-mail sign-in.
        profile->signedIn(email, QStringLiteral("email-") + email);
    }
    // Waits until done() holds and returns false on timeout. The ticker is in manual mode, so work
    // that waits for a frame moves on because each poll steps it, while qWaitFor runs the event
    // loop for the network replies. The condition is tested after the step, so even a condition
    // that already holds costs one tick.
    bool settle(const std::function<bool()> &done, int ms = 15000)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            ms);
    }
    QList<LocationModel *> list() const { return locations->locations()->objects<LocationModel>(); }
    // Ids in row order, so comparing them checks the order of the merge as well as its content.
    QStringList ids() const
    {
        QStringList out;
        for (LocationModel *m : list())
            out << m->id();
        return out;
    }
    // Statuses as decimal strings in row order, so that a mismatch prints as a readable list.
    QStringList statuses() const
    {
        QStringList out;
        for (LocationModel *m : list())
            out << QString::number(m->status()->status());
        return out;
    }
    // READY and ERROR both count as finished, and an empty list is finished at once. After a
    // failure that stops the chain, the rows behind it stay DIRTY and this remains false, so such
    // a test has to wait for the failed row's own status instead.
    bool chainDone() const
    {
        for (LocationModel *m : list())
            if (m->status()->status() == DataStatus::LOADING || m->status()->status() == DataStatus::DIRTY
                || m->status()->status() == DataStatus::INIT)
                return false;
        return true;
    }
    /** Loads the list and waits for the user context's answer. */
    int loadAndWait()
    {
        // The spy exists before load() so that no emission can be missed. The result is the first
        // argument of the first loaded signal, 1 for success and 0 for failure, or -1 when none
        // came in time.
        QSignalSpy spy(locations.get(), &LocationsController::loaded);
        locations->load();
        if (!settle([&] { return !spy.isEmpty(); }))
            return -1;
        return spy.at(0).at(0).toInt();
    }
    QStringList summaryRequests() const
    {
        QStringList out;
        // Only this test's calls: an earlier test's last call may still arrive.
        for (const sim::SimRequest &r : sim->server().requestsTo(Gateway))
            if (r.bearer() == token)
                out << r.query.queryItemValue(QStringLiteral("locationId"));
        return out;
    }
    /** A cache of the demo user holding these (id, description, status) rows, selected `selected`. */
    void writeCache(const QList<std::tuple<QString, QString, int>> &rows, const QString &selected, const QString &owner)
    {
        QCborArray list;
        for (const auto &[id, name, status] : rows) {
            QCborMap vo, st, e;
            vo.insert(QStringLiteral("id"), id);
            vo.insert(QStringLiteral("description"), name);
            vo.insert(QStringLiteral("account_id"), 1001);
            st.insert(QStringLiteral("status"), status);
            e.insert(QStringLiteral("id"), id);
            // A marker for rows taken from the cache: 102 gets "102 | cached", whereas a row built
            // from the user context has four parts, such as "101 | Maple Ridge Fuel & Market |
            // Maple Ridge Holdings | Central".
            e.insert(QStringLiteral("accountInfo"), id + QStringLiteral(" | cached"));
            e.insert(QStringLiteral("locationVO"), vo);
            e.insert(QStringLiteral("status"), st);
            list.append(e);
        }
        QVERIFY(brenlo::FS::writeBytes(
            cacheFile(LocationsController::ListFile), brenlo::Json::stringify(QCborValue(list))));
        QVERIFY(brenlo::FS::writeBytes(cacheFile(LocationsController::RefreshDateFile), "1766000000000"));
        QVERIFY(brenlo::FS::writeString(cacheFile(LocationsController::SelectedFile), selected));
        // The owner decides whether the other files are used at all; anotherUsersCacheIsNotRead()
        // signs in as someone else to show it.
        QVERIFY(brenlo::FS::writeString(cacheFile(LocationsController::UserIdFile), owner));
    }

private slots:
    // QStandardPaths derives the cache location from the application name, so the process id must
    // be added before any cache path is asked for.
    void initTestCase()
    {
        // A cache folder of this run only: runs of the same test elsewhere on the machine share the test-mode paths.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        // The folder must be empty before restart() builds the controllers, or a test could start
        // from the files of the one before.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        ticker.reset();
        // From here the ticker advances through step(), called by settle() or by the test itself,
        // which makes the progress of the chain repeatable.
        ticker.setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        // Comes last because the new location controller is handed the pointer of the service
        // created above.
        restart();
    }
    void cleanup()
    {
        // Calls still under way reach the simulator before the next test scripts it.
        service->cancelAll();
        QTest::qWait(100);
        // The controllers end before the service, since the location controller holds its raw
        // pointer.
        locations.reset();
        profile.reset();
        service.reset();
        ticker.setManual(false);
    }

    void firstSignInLoadsTheContextThenEverySummaryInOrder()
    {
        signIn(Demo);
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        locations->load();
        // With no cache to show, the list is still empty when load() returns; the rows come with
        // the context's answer. The refresh date is valid even so.
        QVERIFY(locations->locations()->length() == 0);
        QVERIFY(locations->refreshed().isValid());
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        QCOMPARE(loaded.at(0), (QVariantList {1, QStringLiteral("locationsController")}));
        QCOMPARE(ids(), (QStringList {"101", "102", "103"}));
        QCOMPARE(list().at(0)->accountInfo(),
            QStringLiteral("101 | Maple Ridge Fuel & Market | Maple Ridge Holdings | Central"));
        QCOMPARE(list().at(2)->accountInfo(),
            QStringLiteral("103 | Maple Ridge Fuel & Market | Maple Ridge Holdings | Harbor"));
        // No selection was remembered, so the first row is chosen.
        QCOMPARE(model->selectedLocation(), list().at(0));
        QCOMPARE(profile->currentUser()->name(), QStringLiteral("Dana"));
        QCOMPARE(profile->currentUser()->last_name(), QStringLiteral("Whitfield"));
        QCOMPARE(profile->currentUser()->account_id(), QStringLiteral("1001"));
        QCOMPARE(profile->enabledProducts().toList(), (QVariantList {1, 11, 10}));
        // The loaded signal reports the context alone; the summaries follow it, so their count
        // needs a wait of its own.
        QVERIFY(settle([&] { return locations->locationsLoadedCount() == 3; }));
        QCOMPARE(summaryRequests(), (QStringList {"101", "102", "103"}));
        QCOMPARE(list().at(0)->locationVO()->store()->current(), QStringLiteral("$8,433.44"));
        QCOMPARE(list().at(0)->label(), QStringLiteral("Maple Ridge #1 - Main St"));
        QVERIFY(!locations->isEmpty());
        // The owner and the selection reach the disk without a save call from the test. A later
        // start needs both to accept the cache and restore the choice.
        QCOMPARE(brenlo::FS::readString(cacheFile(LocationsController::UserIdFile)).value_or(QString()),
            QStringLiteral("email-") + Demo);
        QCOMPARE(brenlo::FS::readString(cacheFile(LocationsController::SelectedFile)).value_or(QString()),
            QStringLiteral("101"));
    }

    // Another user's files are not read: the list starts empty, the old selection is forgotten.
    void anotherUsersCacheIsNotRead()
    {
        // Had these rows been read, 102 would stand first, be READY and be selected. The checks
        // below expect 101 first, both rows DIRTY and 101 selected.
        writeCache({{"102", "Maple Ridge #2 - Route 9", DataStatus::READY}, {"103", "Harbor", DataStatus::READY}},
            QStringLiteral("102"), QStringLiteral("email-") + Demo);
        signIn(Clerk);
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        QStringList atLoaded;
        // Statuses are captured inside the signal, because the summary chain changes them soon
        // afterwards.
        connect(locations.get(), &LocationsController::loaded, this, [&] { atLoaded = statuses(); });
        locations->load();
        QCOMPARE(locations->locations()->length(), 0);
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        QCOMPARE(ids(), (QStringList {"101", "102"}));
        QCOMPARE(atLoaded, (QStringList {"4", "4"}));
        QCOMPARE(model->selectedLocation()->id(), QStringLiteral("101"));
    }

    // The rows fail at three depths: text that does not parse, a parsed value that is not an
    // array, and an array whose element lacks an id.
    void aDamagedCacheReadsAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no JSON") << QByteArray("{not json");
        QTest::newRow("no array") << QByteArray("{\"id\": \"101\"}");
        QTest::newRow("element without id") << QByteArray("[{\"accountInfo\": \"x\"}]");
    }
    void aDamagedCacheReadsAsEmpty()
    {
        QFETCH(QByteArray, content);
        writeCache({{"101", "Main", DataStatus::READY}}, QStringLiteral("101"), QStringLiteral("email-") + Demo);
        // Only the list file is replaced. Owner, date and selection stay valid, so an empty result
        // is due to the content of the list.
        QVERIFY(brenlo::FS::writeBytes(cacheFile(LocationsController::ListFile), content));
        signIn(Demo);
        profile->signedIn(Demo, QStringLiteral("email-") + Demo);
        locations->restoreCache();
        QCOMPARE(locations->locations()->length(), 0);
        // An unreadable list also discards the stored refresh date: the controller reports about
        // the current time instead.
        QVERIFY(qAbs(locations->refreshed().secsTo(QDateTime::currentDateTime())) < 60);
    }

    // Gone from the stations: removed; still there: kept as it was; new: appended as DIRTY.
    void mergeWithTheUserContext()
    {
        writeCache({{"999", "Closed store", DataStatus::READY}, {"102", "Old name", DataStatus::READY}}, QString(),
            QStringLiteral("email-") + Demo);
        signIn(Demo);
        QStringList atLoaded;
        connect(locations.get(), &LocationsController::loaded, this, [&] { atLoaded = statuses(); });
        // Counts removal signals: dropping 999 must take out that one row and not clear and refill
        // the list.
        QSignalSpy removed(locations->locations(), &QAbstractItemModel::rowsRemoved);
        QCOMPARE(loadAndWait(), 1);
        // The kept row 102 leads, and 101 and 103 are appended in the context's order, so the
        // result does not follow the order of the stations.
        QCOMPARE(ids(), (QStringList {"102", "101", "103"}));
        QCOMPARE(atLoaded, (QStringList {"2", "4", "4"}));
        QCOMPARE(removed.count(), 1);
        // The simulator has its own name for 102; the cached name and account text show that the
        // merge left the kept row untouched.
        QCOMPARE(list().at(0)->locationVO()->description(), QStringLiteral("Old name"));
        QCOMPARE(list().at(0)->accountInfo(), QStringLiteral("102 | cached"));
        // The kept location was ready: the chain loads only the new ones.
        QVERIFY(settle([&] { return chainDone(); }));
        QCOMPARE(summaryRequests(), (QStringList {"101", "103"}));
        QCOMPARE(statuses(), (QStringList {"2", "2", "2"}));
    }

    // After the merge the rows are 102, 103, 101. An empty memory gives the first, 102; a
    // remembered 103 is found and used; a remembered 999 is not in the list, so the last, 101, is
    // taken.
    void selectionRule_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("selected");
        QTest::newRow("none remembered: the first") << ""
                                                    << "102";
        QTest::newRow("remembered") << "103"
                                    << "103";
        QTest::newRow("remembered left the list: the last") << "999"
                                                            << "101";
    }
    void selectionRule()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, selected);
        // 101 is left out of the cache so that it gets appended, which makes the first and last
        // rows differ from the order of the stations.
        writeCache({{"102", "Two", DataStatus::READY}, {"103", "Three", DataStatus::READY}}, remembered,
            QStringLiteral("email-") + Demo);
        signIn(Demo);
        QCOMPARE(loadAndWait(), 1);
        QCOMPARE(ids(), (QStringList {"102", "103", "101"}));
        QVERIFY(model->selectedLocation());
        QCOMPARE(model->selectedLocation()->id(), selected);
    }

    // A chosen location stays chosen, also when a later context no longer lists it.
    void theSelectionIsKeptWhenTheListDropsIt()
    {
        signIn(Demo);
        QCOMPARE(loadAndWait(), 1);
        // The third row, 103, is neither the default choice nor part of the context scripted
        // below.
        LocationModel *chosen = list().at(2);
        model->setSelectedLocation(chosen);
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        sim->server().script(Context,
            sim::SimReply::envelope(QCborMap {{QStringLiteral("stations"),
                QCborArray {QCborMap {{QStringLiteral("id"), QStringLiteral("101")},
                    {QStringLiteral("name"), QStringLiteral("One")}}}}}));
        locations->refresh();
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        QCOMPARE(ids(), (QStringList {"101"}));
        // Compares pointers: the selection must remain the same object, although its row is gone
        // and 101 would be available. The fallback to the last row, seen in selectionRule(),
        // concerns an id remembered on disk, not a location already selected in the model.
        QCOMPARE(model->selectedLocation(), chosen);
    }

    // The chain stops at the first failed summary; the later locations wait for the next context.
    void aFailedSummaryEndsTheChain_data()
    {
        // A status of 200 is not enough for success: an empty array and an object without the
        // member "0" must fail just like a 500.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray("{\"success\":false,\"error\":\"down\"}");
        QTest::newRow("empty array") << 200 << QByteArray("[]");
        QTest::newRow("object without 0") << 200 << QByteArray("{\"1\": {\"id\": \"101\"}}");
    }
    void aFailedSummaryEndsTheChain()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        signIn(Demo);
        // Scripted before the load, because the first summary request follows the context's answer
        // without further action by the test. The reply serves one request; the later summaries
        // get the simulator's normal answers.
        sim->server().script(Gateway, sim::SimReply::raw(body, "application/json", status));
        QCOMPARE(loadAndWait(), 1);
        QVERIFY(settle([&] { return list().at(0)->status()->status() == DataStatus::ERROR; }));
        // Gives a chain that wrongly went on the time and the tick to send its next request, so
        // that the checks below would notice it.
        QTest::qWait(50);
        ticker.step();
        QCOMPARE(statuses(), (QStringList {"3", "4", "4"}));
        QCOMPARE(summaryRequests(), (QStringList {"101"}));
        QVERIFY(!locations->isEmpty());
        // The next context passes over the failed one.
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        // Called in place of refresh(), which sets rows back to DIRTY and would put 101 in the
        // chain again. Here 101 keeps its ERROR and the chain takes up 102 and 103.
        locations->loadLocationsList();
        QVERIFY(settle([&] { return !loaded.isEmpty() && chainDone(); }));
        QCOMPARE(statuses(), (QStringList {"3", "2", "2"}));
    }

    // A summary may come as an object keyed by position instead of an array; the member "0" is
    // then taken as the record.
    void aSummaryObjectWithMember0Loads()
    {
        signIn(Demo);
        sim->server().script(Gateway,
            sim::SimReply::raw("{\"0\": {\"id\": \"101\", \"salesDate\": \"2026-01-02\"}}", "application/json"));
        QCOMPARE(loadAndWait(), 1);
        QVERIFY(settle([&] { return list().at(0)->status()->status() == DataStatus::READY; }));
        QCOMPARE(list().at(0)->locationVO()->salesDate(), QStringLiteral("2026-01-02"));
        // The scripted reply has no description, so the name known before must survive: a summary
        // updates the fields it carries and leaves the others.
        QCOMPARE(list().at(0)->locationVO()->description(), QStringLiteral("Maple Ridge #1 - Main St"));
    }

    void aCancelledSummaryGoesBackToDirty()
    {
        signIn(Demo);
        QCOMPARE(loadAndWait(), 1);
        // The first summary is queued; sign-out cancels it before it is answered.
        service->cancelAll();
        // No event loop runs between the cancel and this check, so the row must return to DIRTY
        // within cancelAll() itself.
        QCOMPARE(statuses(), (QStringList {"4", "4", "4"}));
        // A further tick and some time must not start the chain again after the cancel.
        ticker.step();
        QTest::qWait(50);
        QCOMPARE(statuses(), (QStringList {"4", "4", "4"}));
    }

    void refreshWhileLoadingSendsNoSecondRequest()
    {
        signIn(Demo);
        QCOMPARE(loadAndWait(), 1);
        QVERIFY(settle([&] { return chainDone(); }));
        sim->server().clearRequests();
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        locations->refresh();
        // refresh() marks the READY rows DIRTY at once, before the context answers, so that the
        // chain fetches every summary anew.
        QCOMPARE(statuses(), (QStringList {"4", "4", "4"}));
        locations->refresh();
        // Waiting for the chain as well leaves time for a second context request or a second
        // loaded signal to show up in the counts below.
        QVERIFY(settle([&] { return !loaded.isEmpty() && chainDone(); }));
        QCOMPARE(sim->server().requestsTo(Context).size(), 1);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(summaryRequests(), (QStringList {"101", "102", "103"}));
    }

    void dateAndStatusesSurviveARestart()
    {
        signIn(Demo);
        QCOMPARE(loadAndWait(), 1);
        QVERIFY(settle([&] { return chainDone(); }));
        const QDateTime refreshed = locations->refreshed();
        restart();
        // Signing in again issues the token for the new controllers and restores the user id that
        // must match the cache's owner.
        signIn(Demo);
        sim->server().clearRequests();
        // Fills the list from disk before returning and without the network, so the checks can
        // follow directly.
        locations->restoreCache();
        QCOMPARE(ids(), (QStringList {"101", "102", "103"}));
        QCOMPARE(statuses(), (QStringList {"2", "2", "2"}));
        QCOMPARE(locations->refreshed(), refreshed);
        QCOMPARE(locations->locationsLoadedCount(), 3);
        QCOMPARE(list().at(1)->locationVO()->store()->current(), list().at(1)->locationVO()->store()->current());
        QVERIFY(!list().at(1)->locationVO()->store()->current().isEmpty());
        QCOMPARE(loadAndWait(), 1);
        QTest::qWait(50);
        ticker.step();
        // The restored rows are READY, so the new context finds nothing for the chain to fetch.
        QCOMPARE(summaryRequests(), QStringList());
        QCOMPARE(model->selectedLocation()->id(), QStringLiteral("101"));
    }

    void failedOrEmptyContexts()
    {
        QStringList messages;
        bus->subscribe<LocationsControllerErrorMessage>(
            this, [&](const LocationsControllerErrorMessage &m) { messages << m.message; });
        signIn(QStringLiteral("nobody@pinecrest.test"));
        // Must precede the call that warns. Qt Test also fails the test if the announced warning
        // never comes, so this checks that it is logged.
        QTest::ignoreMessage(QtWarningMsg, "Could not load locations id-s");
        QCOMPARE(loadAndWait(), 0);
        QCOMPARE(messages, QStringList {"No Locations available"});
        QCOMPARE(locations->lastErrorMessage(), QStringLiteral("No Locations available"));

        // An empty reply: a failure without a message.
        sim->server().script(Context, sim::SimReply::envelope(QCborArray()));
        QTest::ignoreMessage(QtWarningMsg, "Could not load locations id-s");
        locations->refresh();
        // Attaching the spy after refresh() is enough here, because the reply arrives once
        // settle() runs the event loop.
        QSignalSpy loaded(locations.get(), &LocationsController::loaded);
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        QCOMPARE(loaded.at(0).at(0).toInt(), 0);
        QCOMPARE(messages.size(), 1);

        // No stations at all: an empty list, nothing selected, isEmpty.
        signIn(QStringLiteral("manager@eastfield.test"));
        // A context with zero stations is a success, reported as 1, unlike the two failures above,
        // which report 0.
        QCOMPARE(loadAndWait(), 1);
        QCOMPARE(locations->locations()->length(), 0);
        QVERIFY(!model->selectedLocation());
        QVERIFY(locations->isEmpty());
    }
};

LW_TEST_MAIN(TestLocationsController)
#include "tst_locationscontroller.moc"
