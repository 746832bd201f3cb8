// The loads after sign-in against the simulated back office: their order, one SignInMessage per
// sign-in whatever the order and outcome of the answers, refreshes, the formatter settings from
// the preferences, a failed list at sign-in, and the whole path from a real sign-in.
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/F.h"
#include "app/utils/Palette.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QDir>
#include <QJsonObject>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

namespace {

const QString Demo = QStringLiteral("demo@ledgerwick.test");
const QString ContextPath = QStringLiteral("/app.php/api/users/context");
const QString RightsPath = QStringLiteral("/app.php/api/users/rightslist.json");
const QString PreferencesPath = QStringLiteral("/app.php/api/account/preferences");
// The path alone does not identify a call here: the load of the tags is told apart by the query
// item method, which is customTags.
const QString Gateway = QStringLiteral("/rest/i49.php");

// Steps the ticker by hand before each look at the condition, because init() puts it in manual
// mode and no frame would run otherwise; qWaitFor handles network events between the looks.
// Returns false when the time is up, so callers wrap it in QVERIFY.
bool settle(const std::function<bool()> &done, int ms = 15000)
{
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return done();
        },
        ms);
}

/** The account context wired as the composition root wires it, against one simulator. */
struct Rig
{
    // Held by reference and shared by all tests of the class, so the fixture must outlive the Rig,
    // and a test that counts requests takes the count beforehand and compares against it.
    lwtest::SimFixture &sim;
    brenlo::Service service;
    Model model {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    UserProfileController profile {nullptr};
    UMController rights {&service, &profile};
    LocationsController locations {&model, &service, &profile, &bus};
    TagsController tags {&service, &profile};
    // Counters rather than flags, so that a message sent twice shows up as 2.
    int signIns = 0, hides = 0;
    QStringList sequence; // what left for the back office, frame by frame

    explicit Rig(lwtest::SimFixture &sim) : sim(sim)
    {
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        profile.setService(&service);
        profile.setModel(&model);
        profile.setBus(&bus);
        profile.setDialogs(&dialogs);
        profile.setControllers(&rights, &locations, &tags);
        // Subscribed before any sign-in can start, so no message is missed.
        bus.subscribe<SignInMessage>(&profile, [this](const SignInMessage &) { ++signIns; });
        bus.subscribe<HideBusyIndicatorMessage>(&profile, [this](const HideBusyIndicatorMessage &) { ++hides; });
    }
    // Skips the password step: the simulator issues the token directly. The token is set first
    // because signedIn() queues the first load at once, and that load is meant to go out with it.
    void signIn(const QString &email)
    {
        service.setAuthorizationToken(sim->issueToken(email));
        profile.signedIn(email, QStringLiteral("email-") + email);
    }
    // In the map -1 stands for a load with no answer yet, 1 for success and 0 for failure. So this
    // is also true when loads have failed, and tests compare the map afterwards. It holds for an
    // empty map too, so it means something only after signIn(). After a failed list it stays
    // false, as the other three remain at -1.
    bool done() const
    {
        for (const QVariant &v : profile.initSuccessVoc())
            if (v.toInt() == -1)
                return false;
        return true;
    }
    // Builds the map to compare with initSuccessVoc(). The arguments are in the order locations,
    // preferences, tags, rights, so voc(1, 0, 1, 1) means that only the preferences failed.
    static QVariantMap voc(int locations, int preferences, int tags, int rights)
    {
        return {{QStringLiteral("locationsController"), locations}, {QStringLiteral("accountPreferences"), preferences},
            {QStringLiteral("tagsController"), tags}, {QStringLiteral("umController"), rights}};
    }
};

} // namespace

class TestUserProfileController : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase()
    {
        // A cache folder of this run only: runs of the same test elsewhere on the machine share the test-mode paths.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    void cleanupTestCase()
    {
        // The application name is part of this path and now ends in the process id, so the
        // recursive removal stays within this run's folder.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        // init() runs before every data row, not just every test function, so no row starts with
        // files that an earlier one left in the cache.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        platform::FrameTicker::instance().reset();
        // From here on frames run only when a test calls step(), which lets a test look at the
        // queue before anything has left it.
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().setDelay(0);
        UMController::reset();
        // The formatter is a singleton that keeps its values between tests. Known start values
        // make a change visible: the metric row must move all four, to 1, 1, 5 and the euro sign.
        F *f = F::getInstance();
        f->setNegativeNumberFormat(0);
        f->setPositiveCurrencyFormat(0);
        f->setNegativeCurrencyFormat(0);
        f->setCurrencySymbol(QStringLiteral("$"));
    }
    // Runs after a failed check as well, so manual mode does not outlast the test.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // The context goes first; the other three are queued in one pass, after it has answered.
    void theContextFirstThenTheOtherThreeTogether()
    {
        Rig rig(*sim);
        // Starts at -1 so that a signal that never came differs from one that came with nothing
        // waiting.
        int queuedAtLoaded = -1;
        // The lambda runs inside the emit, so a count of 3 requires the other loads to be queued
        // by then. Qt calls slots in the order they were connected, and this one is connected
        // after the Rig's own wiring.
        connect(&rig.locations, &LocationsController::loaded, this, [&] {
            int waiting = 0;
            for (brenlo::IServiceRequest *r : rig.service.queue())
                if (!r->isProcessing() && !r->isComplete())
                    ++waiting;
            queuedAtLoaded = waiting;
        });
        QStringList queuedAtSignIn;
        rig.signIn(Demo);
        // Read before the first frame and before any event is handled, so it shows exactly what
        // signedIn() queued by itself.
        for (brenlo::IServiceRequest *r : rig.service.queue())
            queuedAtSignIn << r->groupName();
        QCOMPARE(queuedAtSignIn, QStringList {QStringLiteral("locationsList")});
        QVERIFY(settle([&] { return rig.done(); }));
        QCOMPARE(rig.signIns, 1);
        QCOMPARE(queuedAtLoaded, 3);
        QCOMPARE(rig.profile.initSuccessVoc(), Rig::voc(1, 1, 1, 1));
        // The three went out together: each of their first attempts in one frame.
        const QList<sim::SimRequest> all = sim->server().requests();
        // Each index keeps the first request to its path; the checks for < 0 stop later requests
        // to the same path from moving it.
        int context = -1, prefs = -1, rights = -1, tags = -1;
        for (int i = 0; i < all.size(); ++i) {
            const QString p = all.at(i).path;
            if (p == ContextPath && context < 0)
                context = i;
            if (p == PreferencesPath && prefs < 0)
                prefs = i;
            if (p == RightsPath && rights < 0)
                rights = i;
            if (p == Gateway && all.at(i).query.queryItemValue(QStringLiteral("method")) == QLatin1String("customTags")
                && tags < 0)
                tags = i;
        }
        // Once context is 0 or more, the comparisons also rule out a load that was never seen:
        // with context 0 and prefs still -1, prefs > context is false.
        QVERIFY(context >= 0 && prefs > context && rights > context && tags > context);
    }

    // Whatever answers first or fails: one SignInMessage, after the last answer.
    void oneSignInMessageWhateverTheOrder_data()
    {
        QTest::addColumn<QString>("scripted");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QVariantMap>("expected");
        // The locations value is fixed at 1 because the script is applied only after the context
        // has succeeded. The order is preferences, tags, rights, so voc(1, 1, 0) expects failed
        // rights.
        auto voc = [](int p, int t, int r) { return Rig::voc(1, p, t, r); };
        QTest::newRow("all answer") << QString() << 200 << 0 << voc(1, 1, 1);
        QTest::newRow("preferences late") << PreferencesPath << 200 << 300 << voc(1, 1, 1);
        QTest::newRow("rights late") << RightsPath << 200 << 300 << voc(1, 1, 1);
        QTest::newRow("preferences fail") << PreferencesPath << 500 << 0 << voc(0, 1, 1);
        QTest::newRow("rights fail late") << RightsPath << 500 << 300 << voc(1, 1, 0);
        // Scripted by path, which hits the tags because theirs is the load among the three that
        // uses the gateway.
        QTest::newRow("tags fail") << Gateway << 500 << 0 << voc(1, 0, 1);
    }
    void oneSignInMessageWhateverTheOrder()
    {
        QFETCH(QString, scripted);
        QFETCH(int, status);
        QFETCH(int, delayMs);
        QFETCH(QVariantMap, expected);
        Rig rig(*sim);
        rig.signIn(Demo);
        // The context has answered before the script applies, so only the three see it.
        QVERIFY(settle(
            [&] { return rig.profile.initSuccessVoc().value(QStringLiteral("locationsController")).toInt() == 1; }));
        if (!scripted.isEmpty()) {
            // A scripted 200 replaces the simulator's own answer and so needs a body. Both such
            // rows get theirs just below, one permission or one preference; the empty envelope
            // would serve only a row for another path.
            sim::SimReply reply = status == 200 ? sim::SimReply::envelope(QCborMap())
                                                : sim::SimReply::error(status, QStringLiteral("down"));
            if (status == 200 && scripted == RightsPath)
                reply = sim::SimReply::envelope(QCborMap {{QStringLiteral("permissions"),
                    QCborArray {
                        QCborMap {{QStringLiteral("id"), QStringLiteral("104")}, {QStringLiteral("allowed"), true}}}}});
            if (status == 200 && scripted == PreferencesPath)
                reply
                    = sim::SimReply::envelope(QCborMap {{QStringLiteral("measuringsystem"), QStringLiteral("metric")}});
            // With 300 ms the scripted answer is held back so that the other two can come in
            // before it, which makes it the one that completes the set.
            reply.delayMs = delayMs;
            sim->server().script(scripted, reply);
        }
        QVERIFY(settle([&] { return rig.done(); }));
        QCOMPARE(rig.profile.initSuccessVoc(), expected);
        QCOMPARE(rig.signIns, 1);
        // Waits beyond the scripted delay, 350 ms for the late rows and 50 ms for the others, and
        // then runs one more frame, so that a second message would have had its chance to be
        // counted.
        QTest::qWait(delayMs + 50);
        platform::FrameTicker::instance().step();
        QCOMPARE(rig.signIns, 1);
    }

    // A refresh reloads the three without a message; a second sign-in starts afresh.
    void refreshSendsNoneASecondSignInStartsAfresh()
    {
        Rig rig(*sim);
        rig.signIn(Demo);
        QVERIFY(settle([&] { return rig.done(); }));
        QCOMPARE(rig.signIns, 1);
        // The request log belongs to the shared server, so the refresh is recognised by growth
        // over this number.
        const int rightsLoads = int(sim->server().requestsTo(RightsPath).size());
        rig.locations.refresh();
        // Both conditions are needed. The value is already 1 from the sign-in and would hold at
        // once by itself, while the count rises when the request arrives, before its answer has
        // been handled.
        QVERIFY(settle([&] {
            return sim->server().requestsTo(RightsPath).size() > rightsLoads
                && rig.profile.initSuccessVoc().value(QStringLiteral("umController")).toInt() == 1;
        }));
        QTest::qWait(100);
        platform::FrameTicker::instance().step();
        QCOMPARE(rig.signIns, 1);

        rig.signIn(QStringLiteral("owner@northgate.test"));
        // Checked with no frame in between: signedIn() itself puts all four back to -1. Without
        // that, done() would be true straight away on the results of the first sign-in.
        QCOMPARE(rig.profile.initSuccessVoc(), rig.voc(-1, -1, -1, -1));
        QVERIFY(settle([&] { return rig.done(); }));
        // Counts both sign-ins of this Rig, so 2 means exactly one more message and none from the
        // refresh.
        QCOMPARE(rig.signIns, 2);
        QCOMPARE(rig.profile.currentUser()->email(), QStringLiteral("owner@northgate.test"));
        QCOMPARE(rig.profile.currentUser()->account_id(), QStringLiteral("1002"));
    }

    void formatterSettingsFromThePreferences_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("negativeNumber");
        QTest::addColumn<int>("positiveCurrency");
        QTest::addColumn<int>("negativeCurrency");
        QTest::addColumn<QString>("symbol");
        // QTest stores plain literals as QString, which is why they fit the QString columns. By
        // the row names, the negative currency format is 0 with brackets, 1 for a prepended sign
        // without them and 5 for an appended one.
        QTest::newRow("us, prepend, brackets") << "demo@ledgerwick.test" << 0 << 0 << 0 << "$";
        QTest::newRow("metric, append, no brackets") << "owner@northgate.test" << 1 << 1 << 5 << "€";
        QTest::newRow("us, prepend, no brackets") << "chain@broadway.test" << 0 << 0 << 1 << "$";
    }
    void formatterSettingsFromThePreferences()
    {
        QFETCH(QString, email);
        QFETCH(int, negativeNumber);
        QFETCH(int, positiveCurrency);
        QFETCH(int, negativeCurrency);
        QFETCH(QString, symbol);
        Rig rig(*sim);
        rig.signIn(email);
        QVERIFY(settle([&] { return rig.done(); }, 30000));
        const F *f = F::getInstance();
        QCOMPARE(f->negativeNumberFormat(), negativeNumber);
        QCOMPARE(f->positiveCurrencyFormat(), positiveCurrency);
        QCOMPARE(f->negativeCurrencyFormat(), negativeCurrency);
        QCOMPARE(f->currencySymbol(), symbol);
        // Stops the test on a null pointer before the next line dereferences it.
        QVERIFY(rig.model.preferences());
        QCOMPARE(rig.model.preferences()->currency()->sign(), symbol);
        // A failed preferences load keeps them.
        rig.locations.locations()->removeAll();
        // Can be scripted before the sign-in, since only the preferences use this path and the
        // context still answers normally.
        sim->server().script(PreferencesPath, sim::SimReply::error(500, QStringLiteral("down")));
        // The pointer is kept to compare identity: after the failed load the model must hold the
        // same object, not an equal new one.
        AccountPreferencesVO *kept = rig.model.preferences();
        rig.signIn(email);
        QVERIFY(settle([&] { return rig.done(); }, 30000));
        QCOMPARE(rig.model.preferences(), kept);
        // In the metric row this is still 5, so the failure has not put the formatter back to its
        // start value of 0.
        QCOMPARE(f->negativeCurrencyFormat(), negativeCurrency);
    }

    // A failed list at sign-in: the overlay closes, nothing else loads, no message; pressing
    // sign-in again retries. Without a server message the login screen shows a red toast.
    void aFailedListAtSignIn_data()
    {
        QTest::addColumn<bool>("serverMessage");
        QTest::newRow("with the back office's message") << true;
        QTest::newRow("without a message") << false;
    }
    void aFailedListAtSignIn()
    {
        QFETCH(bool, serverMessage);
        Rig rig(*sim);
        QStringList cardMessages;
        rig.bus.subscribe<LocationsControllerErrorMessage>(
            &rig.profile, [&](const LocationsControllerErrorMessage &m) { cardMessages << m.message; });
        // Must be announced before the sign-in that logs it. QTest also fails the test if the
        // warning never appears, so this checks the log line as well.
        QTest::ignoreMessage(QtWarningMsg, "Could not load locations id-s");
        // Two ways to fail: one account gets a refusal with a text from the simulator itself,
        // while the demo account gets a scripted 503 whose body has no text.
        const QString email = serverMessage ? QStringLiteral("nobody@pinecrest.test") : Demo;
        if (!serverMessage)
            sim->server().script(ContextPath, sim::SimReply::raw("{\"success\":false}", "application/json", 503));
        const int rightsBefore = int(sim->server().requestsTo(RightsPath).size());
        rig.signIn(email);
        // Waits for the busy indicator to close instead of done(), which cannot become true here.
        QVERIFY(settle([&] { return rig.hides == 1; }));
        QCOMPARE(rig.profile.initSuccessVoc(), rig.voc(0, -1, -1, -1));
        // Gives a load or message started by mistake the time and the frame it would need to show
        // up in the checks below.
        QTest::qWait(100);
        platform::FrameTicker::instance().step();
        QCOMPARE(rig.signIns, 0);
        QCOMPARE(sim->server().requestsTo(RightsPath).size(), rightsBefore);
        // The two ways of reporting exclude each other: a server text goes out on the bus with no
        // toast, and a missing text gives one toast with nothing on the bus.
        if (serverMessage) {
            QCOMPARE(cardMessages, QStringList {QStringLiteral("No Locations available")});
            QCOMPARE(rig.dialogs.toasts.size(), 0);
        } else {
            QCOMPARE(cardMessages, QStringList());
            QCOMPARE(rig.dialogs.toasts.size(), 1);
            QCOMPARE(rig.dialogs.toasts.at(0).text, QStringLiteral("Error loading data. Please try again."));
            QCOMPARE(rig.dialogs.toasts.at(0).color, palette::color(palette::red));
            // Pressed again, now answered: signed in.
            rig.signIn(email);
            QVERIFY(settle([&] { return rig.done(); }));
            // Still 1 in total, so the failed attempt did not count as a sign-in.
            QCOMPARE(rig.signIns, 1);
        }
    }

    // From a real sign-in: "ok" starts the loads with the record's user id and e-mail.
    void aRealSignInStartsTheLoads()
    {
        platform::Settings settings;
        const QJsonObject values = sim->server().appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        ServiceConfig config {nullptr};
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        Rig rig(*sim);
        // The Rig has pointed the service at the simulator's base URL; from here it follows the
        // account URL in the model. Connected before the sign-in so that no change of the URL is
        // missed.
        QObject::connect(&rig.model, &Model::accountUrlChanged, &rig.service,
            [&] { rig.service.setEndpoint(rig.model.accountUrl()); });
        platform::DeviceServices::instance().setReachabilityOverride(true);
        Ledgerwickservice legacy {&rig.model, &rig.bus, &rig.dialogs};
        AuthController auth(&settings, &rig.model, &config);
        auth.setNetwork(rig.service.network());
        auth.setService(&rig.service);
        auth.setLegacyService(&legacy);
        auth.setBus(&rig.bus);
        // Has to be set before authorizeByEmail(), since this time nobody calls signedIn() on the
        // profile by hand.
        rig.profile.setAuthController(&auth);
        auth.authorizeByEmail(Demo, sim->server().passwordFor(Demo));
        // Waits for the message and not for done(), because the loads begin only once the password
        // has been accepted, and done() would hold for a map without any -1 in it.
        QVERIFY(settle([&] { return rig.signIns == 1; }, 30000));
        QCOMPARE(auth.authStatus(), AuthStatus::OK);
        QCOMPARE(rig.profile.userId(), auth.authData()->getUserId());
        QCOMPARE(rig.profile.currentUser()->email(), Demo);
        QCOMPARE(rig.locations.locations()->length(), 3);
        // The override sits in a process-wide singleton and would otherwise stay in force after
        // this test.
        platform::DeviceServices::instance().resetOverrides();
    }
};

// The moc file is included below because a class with Q_OBJECT defined in a .cpp needs its
// generated code in the same translation unit.
LW_TEST_MAIN(TestUserProfileController)
#include "tst_userprofilecontroller.moc"
