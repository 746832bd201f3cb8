// Sign-in and re-authorization against the simulated back office.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/impl/RequestStatus.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QDirIterator>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QStandardPaths>

using namespace ledgerwick;

using Setup = std::function<void(sim::SimServer &)>;
// Lets the callback type travel in a QVariant, as the "setup" column of the sign-in table needs.
Q_DECLARE_METATYPE(Setup)

namespace {

const QString TokenPath = QString::fromLatin1(AuthController::TokenPath);
const QString AccountPath = QString::fromLatin1(AuthController::AccountUrlPath);
const QString Preferences = QStringLiteral("/app.php/api/account/preferences");
const QString Owner = QStringLiteral("owner@northgate.test");
const QString Numbered = QStringLiteral("manager@eastfield.test");

/** Steps the frame ticker while waiting for real HTTP answers. */
bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    // Two things must move at once: qWaitFor runs the event loop, which delivers the network
    // answers, and each poll steps the ticker, which init has switched to manual. Without the
    // step, work that waits for a frame would stand still until the timeout, when this returns
    // false.
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return done();
        },
        ms);
}

/** A sign-in controller wired as the context wires it, against one simulator. */
struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    Model model {nullptr};
    ServiceConfig config {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    brenlo::Service service;
    // Takes the addresses of model, bus and dialogs, so it has to be declared after them.
    Ledgerwickservice legacy {&model, &bus, &dialogs};
    // Declared below the objects it points to, so the controller is destroyed before them.
    std::unique_ptr<AuthController> auth;
    QStringList statuses;

    Rig()
    {
        // The simulator supplies the settings, hosts included, so the services talk to it and not
        // to a real server.
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        config.setBasic_service_url(settings.text(platform::Settings::MainHost));
        config.setPim_api_url(settings.text(platform::Settings::PimApi));
        // Passes the account URL on to the managed service as its endpoint. The controller changes
        // the model, and this connection makes the service follow.
        QObject::connect(
            &model, &Model::accountUrlChanged, &service, [this] { service.setEndpoint(model.accountUrl()); });
        // Takes the machine's own network state out of the test. The device services are shared by
        // the process, so the destructor resets the override.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        restart();
    }
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    /** A new controller, as at the next start of the app. */
    void restart()
    {
        // The new controller is built before the old one is released. Settings, model,
        // configuration and services stay the same, so what the new one knows beyond them comes
        // from storage.
        auth = std::make_unique<AuthController>(&settings, &model, &config);
        auth->setNetwork(service.network());
        auth->setService(&service);
        auth->setLegacyService(&legacy);
        auth->setBus(&bus);
        // Cleared before connecting, so the list holds the status signals of the new controller
        // alone.
        statuses.clear();
        QObject::connect(
            auth.get(), &AuthController::authStatusChange, auth.get(), [this] { statuses.append(auth->authStatus()); });
    }

    QString password(const QString &email) { return sim.server().passwordFor(email); }
    QString demo() { return sim.server().demoEmail(); }

    /** Signs in and waits for the status to settle on "ok" or "invalid". */
    QString signIn(const QString &email, const QString &password)
    {
        // Counting from here is what makes a repeated sign-in work: the last entry may still be
        // the "ok" of the previous one, and without the count the wait would end at once.
        const int before = statuses.size();
        auth->authorizeByEmail(email, password);
        const bool settled
            = waitFor([&] { return statuses.size() > before && statuses.last() != AuthStatus::UNKNOWN; });
        // On a timeout a sentence is returned in place of a status, so the caller's comparison
        // fails with a readable reason.
        return settled ? auth->authStatus() : QStringLiteral("(no status within 10 s)");
    }
    QString signIn(const QString &email) { return signIn(email, password(email)); }

    QString accessToken() const
    {
        // A controller without a token gives an empty string, so callers can compare tokens
        // without a null check.
        return auth->authData()->token() ? auth->authData()->token()->access_token() : QString();
    }

    /** A managed request of the back office's JSON API that needs a live token. */
    QPointer<brenlo::IServiceRequest> preferencesRequest(bool cancellable = true)
    {
        return service.createRequest()->url(Preferences)->cancellable(cancellable);
    }
};

} // namespace

// The tests that sign in build a Rig with a simulator of their own. The ticker, the record file
// and the encrypted store outlast a Rig, which is why init clears them.
class TestAuthController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        // The record file and the stored keys survive from one test to the next, and a controller
        // that found them would start with the last user's details.
        QFile::remove(AuthData::filePath());
        for (const char *key :
            {AuthData::CredentialsKey, Ledgerwickservice::AccessTokenKey, Ledgerwickservice::AuthTypeKey})
            platform::EncryptedStore::app().removeItem(QString::fromLatin1(key));
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    void signInStages_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("lookups"); // -1: not even the token request arrives

        const auto nothing = [](sim::SimServer &) {};
        // The reply is captured by value because the callback runs later, in the test function,
        // when this data function has long returned.
        const auto tokenReply
            = [](sim::SimReply reply) { return Setup([reply](sim::SimServer &s) { s.script(TokenPath, reply); }); };
        const auto accountReply
            = [](sim::SimReply reply) { return Setup([reply](sim::SimServer &s) { s.script(AccountPath, reply); }); };
        const auto raw
            = [](const char *body, int status = 200) { return sim::SimReply::raw(body, "application/json", status); };
        QTest::newRow("ok") << Setup(nothing) << true << AuthStatus::OK << 1;
        // An account lookup belongs to a token that was accepted, so a refused password has to end
        // the sign-in before the second request.
        QTest::newRow("wrong password: 400") << Setup(nothing) << false << AuthStatus::INVALID << 0;
        QTest::newRow("identity server failing")
            << tokenReply(raw("{\"error\":\"down\"}", 503)) << true << AuthStatus::INVALID << 0;
        QTest::newRow("back office unreachable")
            << Setup([](sim::SimServer &s) { s.stopListening(); }) << true << AuthStatus::INVALID << -1;
        // From here on the server answers 200 but gives no usable token. The status code alone
        // must not count as success, and no lookup may follow.
        QTest::newRow("token without access_token")
            << tokenReply(raw("{\"token_type\":\"Bearer\"}")) << true << AuthStatus::INVALID << 0;
        QTest::newRow("token of empty text")
            << tokenReply(raw("{\"access_token\":\"\"}")) << true << AuthStatus::INVALID << 0;
        QTest::newRow("token as text") << tokenReply(raw("\"abc\"")) << true << AuthStatus::INVALID << 0;
        QTest::newRow("token as array") << tokenReply(raw("[{\"access_token\":\"x\"}]")) << true << AuthStatus::INVALID
                                        << 0;
        QTest::newRow("token as number") << tokenReply(raw("42")) << true << AuthStatus::INVALID << 0;
        QTest::newRow("main host refuses the token")
            << accountReply(sim::SimReply::error(401, "Unauthorized")) << true << AuthStatus::INVALID << 1;
        QTest::newRow("main host failing")
            << accountReply(sim::SimReply::error(500, "down")) << true << AuthStatus::INVALID << 1;
        QTest::newRow("no account_url") << accountReply(
            sim::SimReply::envelope(QCborMap {{QStringLiteral("account_id"), 5}}))
                                        << true << AuthStatus::INVALID << 1;
        // The reply does carry an account URL, but the envelope says the call failed, and that
        // outweighs the data.
        QTest::newRow("success false") << accountReply(
            raw("{\"success\":false,\"data\":{\"account_url\":\"http://h\"}}"))
                                       << true << AuthStatus::INVALID << 1;
        QTest::newRow("account url as text")
            << accountReply(sim::SimReply::envelope(QStringLiteral("http://h"))) << true << AuthStatus::INVALID << 1;
        QTest::newRow("account url as array") << accountReply(raw("[]")) << true << AuthStatus::INVALID << 1;
        QTest::newRow("account url null")
            << accountReply(raw("{\"success\":true,\"data\":null}")) << true << AuthStatus::INVALID << 1;
        // An object without the success and data wrapper is accepted as the data itself. The URL
        // in it is still turned into https before use.
        QTest::newRow("reply without envelope")
            << accountReply(raw("{\"account_url\":\"http://127.0.0.1:9\"}")) << true << AuthStatus::OK << 1;
    }

    void signInStages()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, rightPassword);
        QFETCH(QString, status);
        QFETCH(int, lookups);
        Rig rig;
        // The replies are scripted after the simulator is up and before the sign-in sends its
        // first request.
        setup(rig.sim.server());
        const QString password = rightPassword ? rig.password(rig.demo()) : QStringLiteral("wrong");
        QCOMPARE(rig.signIn(rig.demo(), password), status);
        // Exactly one signal is expected: a first sign-in starts from "unknown", so that status is
        // not announced again.
        QCOMPARE(rig.statuses, QStringList {status});
        // The -1 of the unreachable case means that no request arrived at all, so it is mapped to
        // zero here and in the lookup count.
        QCOMPARE(rig.sim->requestsTo(TokenPath).size(), lookups < 0 ? 0 : 1);
        QCOMPARE(rig.sim->requestsTo(AccountPath).size(), std::max(lookups, 0));

        // What was entered stays, whatever happened.
        QCOMPARE(rig.auth->authData()->email(), rig.demo());
        QCOMPARE(rig.auth->authData()->password(), password);
        QVERIFY(rig.auth->authData()->useEmail());
        if (status == AuthStatus::OK) {
            QVERIFY(rig.auth->authData()->endpoint().startsWith(QLatin1String("https://")));
            // One URL has to arrive in three places: the controller's record, the model and,
            // through the Rig's connection, the managed service.
            QCOMPARE(rig.model.accountUrl(), rig.auth->authData()->endpoint());
            QCOMPARE(rig.service.endpoint(), rig.model.accountUrl());
            QCOMPARE(rig.service.auth(), rig.accessToken());
            QCOMPARE(rig.service.authType(), QStringLiteral("bearer"));
            // The token is also put in the encrypted store under its own key, apart from the
            // controller's record and the managed service.
            QCOMPARE(
                EncryptedLocalStorageHelper::getValue(QStringLiteral("ACCESS_TOKEN")).toString(), rig.accessToken());
            QCOMPARE(EncryptedLocalStorageHelper::getValue(QStringLiteral("AUTH_TYPE")).toString(),
                QStringLiteral("bearer"));
            QVERIFY(!rig.service.serviceStatus()->isAuthorizing());
        } else {
            // Managed requests keep waiting for the next successful sign-in.
            QVERIFY(rig.service.serviceStatus()->isAuthorizing());
            QVERIFY(rig.model.accountUrl().isEmpty());
            QVERIFY(!EncryptedLocalStorageHelper::getValue(QStringLiteral("ACCESS_TOKEN")).isValid());
        }
    }

    // The wire form of both requests.
    void requestsOnTheWire()
    {
        Rig rig;
        // The password holds characters with a meaning in a form body. A plus becomes %2B, &
        // becomes %26, % becomes %25 and = becomes %3D; the space becomes a plus, é its two UTF-8
        // bytes %C3%A9 and the tab %09.
        const QString password = QStringLiteral("p+a&s%s=w é\t");
        rig.sim->setPassword(Owner, password);
        QCOMPARE(rig.signIn(QStringLiteral("owner@northgate.test"), password), AuthStatus::OK);

        const sim::SimRequest token = rig.sim->requestsTo(TokenPath).first();
        QCOMPARE(token.method, QByteArray("POST"));
        QCOMPARE(token.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(token.header("Accept"), QByteArray("application/json"));
        // The token request identifies itself through the form fields, so no bearer header may be
        // sent along with it.
        QVERIFY(!token.hasHeader("Authorization"));
        // The body is compared as a whole, so the order of the fields is fixed as well as their
        // encoding.
        QCOMPARE(token.body,
            "grant_type=password&client_id=oidc&client_secret=" + rig.sim->clientSecret().toLatin1()
                + "&username=owner%40northgate.test&password=p%2Ba%26s%25s%3Dw+%C3%A9%09");

        const sim::SimRequest lookup = rig.sim->requestsTo(AccountPath).first();
        QCOMPARE(lookup.method, QByteArray("GET"));
        QCOMPARE(lookup.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(lookup.header("Accept"), QByteArray("application/json"));
        QCOMPARE(QString::fromLatin1(lookup.header("Authorization")), QStringLiteral("Bearer ") + rig.accessToken());
    }

    // The request log shows both calls with their credentials masked.
    void logMasksCredentials()
    {
        // A message handler is a plain function pointer and cannot capture, so the lines go into a
        // static list. It is cleared because it outlives the function.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("bl.ServiceRequest*=true"));
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { lines.append(m); });
        Rig rig;
        const QString password = QStringLiteral("Secret+Value&1");
        rig.sim->setPassword(Owner, password);
        const QString status = rig.signIn(Owner, password);
        // The old handler and the filter rules are put back before the first check, since a
        // failing check returns at once and would leave them changed for later tests.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(status, AuthStatus::OK);
        const QString log = lines.join('\n');
        // Both paths must appear in the log; otherwise an empty log would pass the search for
        // secrets below.
        QVERIFY(log.contains(TokenPath));
        QVERIFY(log.contains(AccountPath));
        // The password is looked for as typed and percent-encoded, the form it takes in a request
        // body: "Secret+Value&1" turns into "Secret%2BValue%261".
        for (const QString &secret : {password, QString::fromLatin1(QUrl::toPercentEncoding(password)),
                 rig.sim->clientSecret(), rig.accessToken()})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    void accountUrls_data()
    {
        QTest::addColumn<QString>("accountUrl");
        QTest::addColumn<QString>("endpoint");
        // The scheme becomes https while the port, the path and the spelling of the host stay as
        // they were.
        QTest::newRow("http") << "http://acme.example:8443/base"
                              << "https://acme.example:8443/base";
        QTest::newRow("HTTP:") << "HTTP://Acme.example/base"
                               << "https://Acme.example/base";
        QTest::newRow("https") << "https://acme.example/base"
                               << "https://acme.example/base";
        QTest::newRow("Https") << "Https://acme.example"
                               << "https://acme.example";
        // The leading scheme is replaced and an "http:" further on in the query stays.
        QTest::newRow("second http:") << "http://acme.example/go?to=http://other"
                                      << "https://acme.example/go?to=http://other";
        // Without a scheme or a host, or with a scheme other than http and https, the endpoint is
        // empty.
        QTest::newRow("no scheme") << "acme.example/base"
                                   << "";
        QTest::newRow("no host") << "http:///base"
                                 << "";
        QTest::newRow("other scheme") << "ftp://acme.example/base"
                                      << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
    }

    void accountUrls()
    {
        QFETCH(QString, accountUrl);
        QFETCH(QString, endpoint);
        // The rule is checked twice, first on the function alone and then through a sign-in whose
        // scripted account lookup returns the same URL. An empty endpoint has to end in "invalid".
        QCOMPARE(AuthController::secureEndpoint(accountUrl), endpoint);
        Rig rig;
        rig.sim->script(AccountPath, sim::SimReply::envelope(QCborMap {{QStringLiteral("account_url"), accountUrl}}));
        QCOMPARE(rig.signIn(rig.demo()), endpoint.isEmpty() ? AuthStatus::INVALID : AuthStatus::OK);
        QCOMPARE(rig.model.accountUrl(), endpoint);
    }

    void pimApiUrlFollowsTheAccount()
    {
        Rig rig;
        const QString pim = rig.settings.text(platform::Settings::PimApi);
        const QString numbered = rig.settings.text(platform::Settings::PimApiNumbered);
        // If the two settings were equal, the comparisons below would pass without showing
        // anything.
        QVERIFY(pim != numbered);
        QCOMPARE(rig.signIn(Numbered), AuthStatus::OK);
        QCOMPARE(rig.config.pim_api_url(), numbered);
        QVERIFY(rig.model.accountUrl().startsWith(QStringLiteral("https://localhost:")));
        // The accounts alternate, so the address has to change in both directions and the value of
        // an earlier account must not stick.
        QCOMPARE(rig.signIn(Owner), AuthStatus::OK);
        QCOMPARE(rig.config.pim_api_url(), pim);
        QCOMPARE(rig.signIn(Numbered), AuthStatus::OK);
        QCOMPARE(rig.config.pim_api_url(), numbered);
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        QCOMPARE(rig.config.pim_api_url(), pim);
    }

    // A token that expires while signed in is renewed without the user and without a status signal.
    void expiredTokenIsRenewed()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        const QString first = rig.accessToken();
        rig.statuses.clear();
        // The server stops accepting the token while the client still believes in it, so the
        // renewal is set off by rejected requests.
        rig.sim->expireTokens();
        rig.sim->clearRequests();

        QList<QPointer<brenlo::IServiceRequest>> requests;
        int results = 0;
        lwtest::expectSuspensions(3, QStringLiteral("/app.php/api/account/preferences"));
        for (int i = 0; i < 3; ++i)
            requests.append(rig.preferencesRequest());
        for (const auto &r : requests)
            r->onResult([&results](const QCborValue &) { ++results; });
        // The three callbacks were registered before the rejection, so their results show that the
        // same requests were sent again and not lost.
        QVERIFY(waitFor([&] { return results == 3; }));

        const QString second = rig.accessToken();
        QVERIFY(!second.isEmpty() && second != first);
        QCOMPARE(rig.statuses, QStringList());
        QCOMPARE(rig.auth->authStatus(), AuthStatus::OK);
        // Three rejected requests lead to a single token request; the renewal is shared between
        // them.
        QCOMPARE(rig.sim->requestsTo(TokenPath).size(), 1);
        QCOMPARE(rig.sim->requestsTo(AccountPath).size(), 0); // the endpoint is still known
        // A request may carry the old token or the new one, depending on whether it went out
        // before or after the renewal. Any other header fails the comparison.
        for (const sim::SimRequest &r : rig.sim->requestsTo(Preferences))
            if (r.header("Authorization") != "Bearer " + second.toLatin1())
                QCOMPARE(r.header("Authorization"), "Bearer " + first.toLatin1());
        QCOMPARE(rig.sim->requestsTo(Preferences).last().header("Authorization"), "Bearer " + second.toLatin1());

        // The legacy service's next call carries the new token.
        rig.sim->clearRequests();
        AsyncToken *call = rig.legacy.getLocations(QStringLiteral("locations"));
        QVERIFY(call);
        QSignalSpy answered(call, &AsyncToken::result);
        QVERIFY(waitFor([&] { return answered.count() > 0; }));
        QCOMPARE(rig.sim->requestsTo(QStringLiteral("/rest/i49.php")).first().header("Authorization"),
            "Bearer " + second.toLatin1());
    }

    // A legacy 401 (AuthErrorMessage) renews the token as well; two reports give two token requests.
    void authErrorMessagesRenew()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        rig.statuses.clear();
        rig.sim->clearRequests();
        const QString first = rig.accessToken();
        // Unlike the managed requests, these two messages are not merged into one renewal.
        rig.bus.dispatch(AuthErrorMessage());
        rig.bus.dispatch(AuthErrorMessage());
        QVERIFY(waitFor([&] {
            return rig.sim->requestsTo(TokenPath).size() == 2 && !rig.service.serviceStatus()->isAuthorizing();
        }));
        // The simulator counts a request when it arrives, which can be before its answer is
        // handled here. The stored token is therefore polled until it matches the current one.
        QVERIFY(waitFor([&] {
            return EncryptedLocalStorageHelper::getValue(QStringLiteral("ACCESS_TOKEN")).toString()
                == rig.accessToken();
        }));
        QVERIFY(rig.accessToken() != first);
        QCOMPARE(rig.service.auth(), rig.accessToken());
        QCOMPARE(rig.statuses, QStringList());
    }

    // A failed renewal: "invalid", and the suspended requests wait for the next sign-in.
    void failedRenewalKeepsRequestsWaiting()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        rig.statuses.clear();
        rig.sim->expireTokens();
        // A scripted reply answers one request: the renewal gets the 503, and the later sign-in
        // gets an ordinary token again.
        rig.sim->script(TokenPath, sim::SimReply::error(503, QStringLiteral("down")));
        int results = 0;
        lwtest::expectSuspensions(1, QStringLiteral("/app.php/api/account/preferences"));
        QPointer<brenlo::IServiceRequest> request = rig.preferencesRequest();
        request->onResult([&results](const QCborValue &) { ++results; });
        QVERIFY(waitFor([&] { return !rig.statuses.isEmpty(); }));
        QCOMPARE(rig.statuses, QStringList {AuthStatus::INVALID});
        // The request object must still exist, because its suspended state is what allows it to be
        // sent again later.
        QVERIFY(request);
        QCOMPARE(request->status(), brenlo::RequestStatus::SUSPEND);
        QVERIFY(rig.service.serviceStatus()->isAuthorizing());
        // The failed renewal leaves the credentials in place, so the login fields do not have to
        // be filled in again.
        QCOMPARE(rig.auth->authData()->email(), rig.demo());
        QCOMPARE(rig.auth->authData()->password(), rig.password(rig.demo()));

        // The same user signs in again: the request goes out with the new token.
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        // The callback set before the failure gets the answer, exactly once.
        QVERIFY(waitFor([&] { return results == 1; }));
        QCOMPARE(
            rig.sim->requestsTo(Preferences).last().header("Authorization"), "Bearer " + rig.accessToken().toLatin1());
    }

    // Another user's sign-in drops every request of the last one, also those that cannot be cancelled.
    void anotherUserDropsTheQueue()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        rig.sim->expireTokens();
        rig.sim->script(TokenPath, sim::SimReply::error(503, QStringLiteral("down")));
        lwtest::expectSuspensions(1, QStringLiteral("/app.php/api/account/preferences"));
        // Created as not cancellable, which protects it elsewhere but must not carry it over into
        // another user's session.
        QPointer<brenlo::IServiceRequest> suspended = rig.preferencesRequest(false);
        QVERIFY(waitFor([&] { return rig.auth->authStatus() == AuthStatus::INVALID; }));
        QCOMPARE(suspended->status(), brenlo::RequestStatus::SUSPEND);
        // This request is made while the service is still authorizing, so it is held back where
        // the first one was already sent and rejected.
        QPointer<brenlo::IServiceRequest> waiting = rig.preferencesRequest();
        platform::FrameTicker::instance().step();
        QStringList ended;
        for (const auto &r : {suspended, waiting})
            r->onComplete([&ended](brenlo::IServiceRequest *done) { ended.append(done->status()); });
        // The rejected first attempt is on the server's list, so the list is emptied to make the
        // zero further down meaningful.
        rig.sim->clearRequests();

        QCOMPARE(rig.signIn(Owner), AuthStatus::OK);
        QCOMPARE(ended, (QStringList {brenlo::RequestStatus::CANCELLED, brenlo::RequestStatus::CANCELLED}));
        // Ten frames and a run of the event loop give a request that was left behind the chance to
        // go out, so the zero count is not just a matter of checking too early.
        for (int i = 0; i < 10; ++i)
            platform::FrameTicker::instance().step();
        QCoreApplication::processEvents();
        QCOMPARE(rig.sim->requestsTo(Preferences).size(), 0);
        QVERIFY(rig.service.queue().isEmpty());
    }

    // The record file holds no password and no token; a restart fills the login fields again.
    void recordAcrossRestarts()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        const QString password = rig.password(rig.demo());
        const QString token = rig.accessToken();

        QVERIFY(QFileInfo::exists(AuthData::filePath()));
        const QCborValue file
            = brenlo::Json::parse(brenlo::FS::readString(AuthData::filePath()).value_or(QString()).toUtf8());
        // The exact number of keys is checked, so an extra field in the file, such as a password,
        // would be noticed even under an unexpected name.
        QCOMPARE(file.toMap().keys().size(), 5);
        QCOMPARE(file.toMap().value(QStringLiteral("email")).toString(), rig.demo());
        QCOMPARE(file.toMap().value(QStringLiteral("useEmail")).toBool(), true);
        QCOMPARE(file.toMap().value(QStringLiteral("endpoint")).toString(), rig.model.accountUrl());
        // The search covers each file below the cache directory and not just the record, so a copy
        // written elsewhere in it is found too.
        QDirIterator it(
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray bytes = brenlo::FS::readBytes(it.next()).value_or(QByteArray());
            QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(it.filePath()));
            QVERIFY2(!bytes.contains(token.toUtf8()), qPrintable(it.filePath()));
        }

        rig.restart();
        AuthData *d = rig.auth->authData();
        // Stored credentials do not amount to a sign-in: after a restart the status is "unknown"
        // until the user signs in.
        QCOMPARE(rig.auth->authStatus(), AuthStatus::UNKNOWN);
        QCOMPARE(d->email(), rig.demo());
        QCOMPARE(d->password(), password);
        QCOMPARE(d->getUserId(), QStringLiteral("email-") + rig.demo());
        QVERIFY(d->token() && d->token()->access_token() == token);

        // The stored token is never used: the sign-in asks for a new one.
        rig.sim->clearRequests();
        QCOMPARE(rig.signIn(d->email(), d->password()), AuthStatus::OK);
        QCOMPARE(rig.sim->requestsTo(TokenPath).size(), 1);
        QVERIFY(rig.accessToken() != token);
    }

    void damagedRecordGivesANewOne_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null array means that no file is written at all; init has removed the one from the
        // test before.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{email:");
        QTest::newRow("array") << QByteArray("[1,2]");
        // Valid JSON with the wrong kinds: the number must not become an email address, nor the
        // text "yes" a true flag.
        QTest::newRow("wrong kinds") << QByteArray("{\"email\":5,\"useEmail\":\"yes\",\"other\":1}");
    }

    void damagedRecordGivesANewOne()
    {
        QFETCH(QByteArray, content);
        if (!content.isNull()) {
            // The directory may not exist yet on a fresh machine, and writing the file needs it.
            QDir().mkpath(QFileInfo(AuthData::filePath()).absolutePath());
            brenlo::FS::writeBytes(AuthData::filePath(), content);
        }
        std::unique_ptr<AuthData> d(AuthData::load());
        // The values have to be null and not just empty, as in a record that was never filled.
        QVERIFY(d->email().isNull());
        QVERIFY(d->password().isNull());
        QVERIFY(!d->useEmail());
        QVERIFY(!d->token());
        QCOMPARE(d->getUserId(), QStringLiteral("account--"));
    }

    // Signing in again from "ok" signals "unknown" then "ok"; a press during a sign-in only "ok".
    void secondSignIn()
    {
        Rig rig;
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        rig.statuses.clear();
        QCOMPARE(rig.signIn(rig.demo()), AuthStatus::OK);
        // The status leaves "ok" first, so the second "ok" is a real change and listeners are told
        // of it.
        QCOMPARE(rig.statuses, (QStringList {AuthStatus::UNKNOWN, AuthStatus::OK}));

        rig.statuses.clear();
        rig.auth->authorizeByEmail(rig.demo(), rig.password(rig.demo()));
        // The status is already "unknown" after the first call, so this second one adds no signal
        // of its own.
        rig.auth->authorizeByEmail(rig.demo(), rig.password(rig.demo()));
        QVERIFY(waitFor([&] { return rig.statuses.contains(AuthStatus::OK); }));
        QCOMPARE(rig.statuses, (QStringList {AuthStatus::UNKNOWN, AuthStatus::OK}));
    }

    // An answer to an older sign-in with other credentials does not sign the new user in.
    void staleAnswerIsIgnored()
    {
        Rig rig;
        // Counts finished network replies, so the test can tell when the late answer has come in
        // although the controller shows no sign of it.
        QSignalSpy answers(rig.service.network(), &QNetworkAccessManager::finished);
        sim::SimReply late = sim::SimReply::raw("{\"access_token\":\"for-the-demo\"}", "application/json");
        late.delayMs = 300;
        rig.sim->script(TokenPath, late);
        rig.auth->authorizeByEmail(rig.demo(), rig.password(rig.demo()));
        // The second sign-in waits until the first request has arrived, so the delayed reply goes
        // to the first user and not to the second.
        QVERIFY(waitFor([&] { return rig.sim->requestsTo(TokenPath).size() == 1; }));
        rig.auth->authorizeByEmail(Owner, QStringLiteral("wrong"));
        QVERIFY(waitFor([&] { return answers.count() == 2; }));
        // Handlers that the last reply may have queued get to run before the state is checked.
        QCoreApplication::processEvents();
        QCOMPARE(rig.statuses, QStringList {AuthStatus::INVALID});
        QCOMPARE(rig.auth->authStatus(), AuthStatus::INVALID);
        // The late answer held a well-formed token for the first user. Neither the token nor an
        // account lookup made with it may show up.
        QVERIFY(!rig.auth->authData()->token());
        QCOMPARE(rig.sim->requestsTo(AccountPath).size(), 0);
    }

    void withoutService()
    {
        Rig rig;
        rig.auth->setService(nullptr);
        QTest::ignoreMessage(QtCriticalMsg, "Service is not injected!");
        // The missing service is noticed before anything is sent, so no request leaves and the
        // status does not move.
        rig.auth->authorizeByEmail(rig.demo(), rig.password(rig.demo()));
        QCOMPARE(rig.sim->requests().size(), 0);
        QCOMPARE(rig.auth->authStatus(), AuthStatus::UNKNOWN);
    }
};

LW_TEST_MAIN(TestAuthController)
#include "tst_authcontroller.moc"
