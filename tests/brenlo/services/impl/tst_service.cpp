// The request service against the simulated back office: the queue sent on the next frame, holding
// and resending around a new token, the offline retry, groups, cancelling, and where the token goes.
#include "PlainHttpServer.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/model/Model.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/IAuthController.h"
#include "brenlo/services/impl/RequestStatus.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>

#include <stdexcept>

using namespace brenlo;

namespace {

/** What one request went through, kept apart from the request (the service deletes its own). */
struct Track
{
    QStringList states;
    QStringList tokens; // the token of each attempt, as it left
    int results = 0, errors = 0, completes = 0;
    QCborValue result, error;

    IServiceRequest *attach(IServiceRequest *r)
    {
        r->onStatusChange([this](IServiceRequest *q) { states << q->status(); })
            ->beforeSend([this](IServiceRequest *q) { tokens << q->authToken(); })
            ->onResult([this](const QCborValue &v) {
                ++results;
                result = v;
            })
            ->onError([this](const QCborValue &v) {
                ++errors;
                error = v;
            })
            ->onComplete([this](IServiceRequest *) { ++completes; });
        return r;
    }
    bool done() const { return completes > 0; }
    QString last() const { return states.isEmpty() ? QString() : states.last(); }
};

/** The sign-in controller as the service sees it: it asks the simulator for a fresh token. */
class FakeAuthController : public QObject, public IAuthController
{
public:
    FakeAuthController(Service *service, sim::SimServer *server) : m_service(service), m_server(server)
    {
        m_service->setAuthType(QStringLiteral("bearer"));
        m_service->onAuthError(this, [this] { onServiceAuthError(); });
    }
    void onServiceAuthError()
    {
        ++authErrors;
        authorize();
    }
    /** Announces the sign-in at once, as the real controller does; the token comes with finish(). */
    void authorize() override { m_service->setAuthorizing(); }
    QString finish()
    {
        const QString token = m_server->issueToken(m_server->demoEmail());
        m_service->setAuthorizationToken(token);
        return token;
    }
    int authErrors = 0;

private:
    Service *m_service;
    sim::SimServer *m_server;
};

} // namespace

class TestService : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    std::unique_ptr<Service> service;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

    static bool until(const std::function<bool()> &condition, int ms = 15000) { return QTest::qWaitFor(condition, ms); }
    QString liveToken() { return sim->server().issueToken(sim->server().demoEmail()); }

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
        sim->server().clearRequests();
        sim->server().clearScripts();
        sim->server().setDelay(0);
        sim->server().expireTokens();
        if (!sim->server().isListening())
            QVERIFY(sim->server().resumeListening());
        service = std::make_unique<Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
    }
    void cleanup()
    {
        service.reset();
        ticker.setManual(false);
    }

    void sentOnTheNextFrameInOrder()
    {
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        ticker.step();
        QStringList sent;
        Track a, b, c;
        QCOMPARE(ticker.pendingCount(), 0);
        const std::pair<Track *, const char *> items[] = {{&a, "/secure/1"}, {&b, "/secure/2"}, {&c, "/secure/3"}};
        for (auto [track, path] : items)
            track->attach(service->createRequest())
                ->url(QString::fromLatin1(path))
                ->beforeSend([&sent, path](IServiceRequest *) { sent << QString::fromLatin1(path); });
        QCOMPARE(service->queue().size(), 3);
        // Three requests and a new endpoint in one frame make one queue run.
        service->setEndpoint(sim->baseUrl() + QStringLiteral("/"));
        service->setEndpoint(sim->baseUrl());
        QCOMPARE(ticker.pendingCount(), 1);
        QVERIFY(sent.isEmpty());
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
        ticker.step();
        QCOMPARE(sent, (QStringList {"/secure/1", "/secure/2", "/secure/3"}));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::PROCESSING);
        QVERIFY(service->inProgress());
        QVERIFY(until([&] { return a.done() && b.done() && c.done(); }));
        for (Track *t : {&a, &b, &c}) {
            QCOMPARE(t->last(), RequestStatus::COMPLETE);
            QCOMPARE(t->result.toMap().value(QStringLiteral("email")).toString(), sim->server().demoEmail());
        }
        QCOMPARE(sim->server().requests().first().header("Authorization"), "Bearer " + token.toLatin1());
        QVERIFY(service->queue().isEmpty());
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
        QVERIFY(!service->inProgress());
    }

    void heldWhileAuthorizing()
    {
        service->setAuthorizationToken(QStringLiteral("stale"));
        service->setAuthorizing();
        Track managed, unmanaged;
        managed.attach(service->createRequest())->url(QStringLiteral("/secure/held"));
        auto *foreign = new ServiceRequest(this);
        unmanaged.attach(service->pushRequest(foreign));
        QCOMPARE(foreign->authToken(), QStringLiteral("stale"));
        QCOMPARE(foreign->settings.endpoint.value_or(QString()), sim->baseUrl());
        foreign->url(QStringLiteral("/secure/unmanaged"));
        ticker.step(3);
        // The unmanaged one goes out all the same, and its 401 fails it.
        QVERIFY(managed.states.isEmpty());
        QVERIFY(until([&] { return unmanaged.done(); }));
        QCOMPARE(unmanaged.last(), RequestStatus::ERROR);
        QCOMPARE(service->queue().size(), 1);

        // The current token again changes nothing, also while authorizing.
        service->setAuthorizationToken(QStringLiteral("stale"));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::AUTHORIZING);
        ticker.step();
        QVERIFY(managed.states.isEmpty());

        const QString token = liveToken();
        service->setAuthorizationToken(token);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
        ticker.step();
        QVERIFY(until([&] { return managed.done(); }));
        QCOMPARE(managed.tokens, QStringList {token});
        QCOMPARE(managed.last(), RequestStatus::COMPLETE);
    }

    void reauthorizesOnceForManyRequests()
    {
        FakeAuthController auth(service.get(), &sim->server());
        service->setAuthorizationToken(QStringLiteral("expired"));
        QSignalSpy authErrors(service.get(), &Service::authError);
        lwtest::expectSuspensions(3, QStringLiteral("/secure/again"));
        Track a, b, c;
        for (Track *t : {&a, &b, &c})
            t->attach(service->createRequest())->url(QStringLiteral("/secure/again"));
        ticker.step();
        QVERIFY(until([&] {
            return a.last() == RequestStatus::SUSPEND && b.last() == RequestStatus::SUSPEND
                && c.last() == RequestStatus::SUSPEND;
        }));
        QCOMPARE(authErrors.size(), 1);
        QCOMPARE(auth.authErrors, 1);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::AUTHORIZING);
        QCOMPARE(service->queue().size(), 3);
        QCOMPARE(a.completes + a.errors + a.results, 0);

        const QString token = auth.finish();
        ticker.step();
        QVERIFY(until([&] { return a.done() && b.done() && c.done(); }));
        for (Track *t : {&a, &b, &c}) {
            QCOMPARE(t->tokens, (QStringList {"expired", token}));
            QCOMPARE(t->states,
                (QStringList {RequestStatus::IN_PROGRESS, RequestStatus::SUSPEND, RequestStatus::IN_PROGRESS,
                    RequestStatus::COMPLETE}));
        }
        QCOMPARE(authErrors.size(), 1);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
    }

    void newerTokenSentAtOnce()
    {
        QSignalSpy authErrors(service.get(), &Service::authError);
        service->setAuthorizationToken(QStringLiteral("old"));
        lwtest::expectSuspensions(1, QStringLiteral("/secure/newer"));
        Track t;
        t.attach(service->createRequest())->url(QStringLiteral("/secure/newer"));
        ticker.step();
        QCOMPARE(t.last(), RequestStatus::IN_PROGRESS);
        // A new token arrives while the old one is out; its 401 is answered with a resend.
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        QVERIFY(until([&] { return t.done(); }));
        QCOMPARE(t.tokens, (QStringList {"old", token}));
        QCOMPARE(t.last(), RequestStatus::COMPLETE);
        QCOMPARE(authErrors.size(), 0);
    }

    void offlineRetry()
    {
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        sim->server().stopListening();
        lwtest::expectSuspensions(3, QStringLiteral("/secure/offline"), true);
        Track held;
        held.attach(service->createRequest())->url(QStringLiteral("/secure/offline"));
        ticker.step();
        QVERIFY(until([&] { return held.last() == RequestStatus::SUSPEND; }));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);
        QCOMPARE(held.completes, 0);

        // Five seconds in, a new request goes out on the next frame with the held one, and the wait starts over.
        ticker.advance(5000);
        QCOMPARE(held.tokens.size(), 1);
        Track fresh;
        fresh.attach(service->createRequest())->url(QStringLiteral("/secure/offline"));
        ticker.step();
        QCOMPARE(held.tokens.size(), 2);
        QCOMPARE(fresh.tokens.size(), 1);
        QVERIFY(until([&] { return held.last() == RequestStatus::SUSPEND && fresh.last() == RequestStatus::SUSPEND; }));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);

        QVERIFY(sim->server().resumeListening());
        ticker.advance(Service::RETRY_TIMEOUT * 1000 - 500);
        QCOMPARE(held.tokens.size(), 2);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);
        ticker.advance(600);
        ticker.step();
        QCOMPARE(held.tokens.size(), 3);
        QVERIFY(until([&] { return held.done() && fresh.done(); }));
        QCOMPARE(held.last(), RequestStatus::COMPLETE);
        QCOMPARE(fresh.last(), RequestStatus::COMPLETE);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
    }

    // A call that changes something arrives once: repeated only when it never got to the back office.
    void changesArriveOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("refused"); // refused before the request is read, else dropped after
        for (const char *m : {"POST", "PUT", "PATCH", "DELETE"}) {
            QTest::addRow("%s dropped after it was read", m) << QString::fromLatin1(m) << false;
            QTest::addRow("%s refused", m) << QString::fromLatin1(m) << true;
        }
    }
    void changesArriveOnce()
    {
        QFETCH(QString, method);
        QFETCH(bool, refused);
        const QString path = QStringLiteral("/secure/shift");
        service->setAuthorizationToken(liveToken());
        if (refused) {
            lwtest::expectSuspensions(1, path, true);
            sim->server().stopListening();
        } else {
            sim::SimReply drop;
            drop.drop = true;
            sim->server().script(path, drop);
        }
        Track t;
        t.attach(service->createRequest())->url(path)->method(method)->data(QCborMap {{QStringLiteral("shift"), 7}});
        ticker.step();
        QVERIFY(until([&] { return t.done() || t.last() == RequestStatus::SUSPEND; }));
        if (refused) {
            QCOMPARE(t.last(), RequestStatus::SUSPEND);
            QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);
            QVERIFY(sim->server().resumeListening());
            ticker.advance(Service::RETRY_TIMEOUT * 1000 + 100);
            ticker.step();
            QVERIFY(until([&] { return t.done(); }));
            QCOMPARE(t.last(), RequestStatus::COMPLETE);
            QCOMPARE(t.tokens.size(), 2);
        } else {
            QCOMPARE(t.last(), RequestStatus::ERROR);
            QCOMPARE(t.errors, 1);
            QVERIFY(ServiceRequest::isIOErrorValue(t.error));
            QCOMPARE(t.error.toMap().value(QStringLiteral("errorID")).toInteger(), ServiceRequest::IO_ERROR_CODE);
            QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
            ticker.advance(Service::RETRY_TIMEOUT * 1000 + 100);
            ticker.step();
            QCOMPARE(t.tokens.size(), 1);
            QVERIFY(service->queue().isEmpty());
        }
        QCOMPARE(sim->server().requestsTo(path).size(), 1);
    }

    void lostConnectionThen401()
    {
        FakeAuthController auth(service.get(), &sim->server());
        service->setAuthorizationToken(QStringLiteral("expired"));
        sim->server().stopListening();
        lwtest::expectSuspensions(1, QStringLiteral("/secure/x"), true);
        lwtest::expectSuspensions(1, QStringLiteral("/secure/x"));
        Track t;
        t.attach(service->createRequest())->url(QStringLiteral("/secure/x"));
        ticker.step();
        QVERIFY(until([&] { return t.last() == RequestStatus::SUSPEND; }));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);
        QVERIFY(sim->server().resumeListening());
        ticker.advance(Service::RETRY_TIMEOUT * 1000 + 20);
        QVERIFY(until([&] { return t.tokens.size() == 2 && t.last() == RequestStatus::SUSPEND; }));
        QCOMPARE(auth.authErrors, 1);
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::AUTHORIZING);
        auth.finish();
        ticker.step();
        QVERIFY(until([&] { return t.done(); }));
        QCOMPARE(t.last(), RequestStatus::COMPLETE);
    }

    void unmanagedFaults()
    {
        sim->server().stopListening();
        Track t;
        auto *r = new ServiceRequest(this);
        t.attach(service->pushRequest(r->url(QStringLiteral("/echo/x"))));
        ticker.step();
        QVERIFY(until([&] { return t.done(); }));
        QCOMPARE(t.last(), RequestStatus::ERROR);
        QVERIFY(ServiceRequest::isIOErrorValue(t.error));
        // An unmanaged request's lost connection leaves the service as it was.
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
        QVERIFY(service->queue().isEmpty());
    }

    void groups()
    {
        service->setAuthorizationToken(liveToken());
        QSignalSpy changes(service.get(), &Service::statusChange);
        Track other;
        other.attach(service->createRequest())->url(QStringLiteral("/secure/other"))->group(QStringLiteral("other"));
        Track g[4];
        for (Track &t : g)
            t.attach(service->createRequest())->url(QStringLiteral("/secure/g"))->group(QStringLiteral("tanks"));
        QVERIFY(changes.size() >= 5);
        // The group counts once the request has it; the map is recounted on each change.
        ticker.step();
        QVERIFY(service->inProgress(QStringLiteral("tanks")));
        QVERIFY(service->inProgress(QStringLiteral("other")));
        QVERIFY(!service->inProgress(QStringLiteral("nobody")));
        service->cancel(QStringLiteral("tanks"));
        for (Track &t : g) {
            QCOMPARE(t.last(), RequestStatus::CANCELLED);
            QCOMPARE(t.completes, 1);
            QCOMPARE(t.results + t.errors, 0);
        }
        QVERIFY(!service->inProgress(QStringLiteral("tanks")));
        QVERIFY(service->inProgress(QStringLiteral("other")));
        QCOMPARE(service->queue().size(), 1);
        QVERIFY(until([&] { return other.done(); }));
        QCOMPARE(other.last(), RequestStatus::COMPLETE);
    }

    void cancelAllQueuedAndInFlight()
    {
        service->setAuthorizationToken(liveToken());
        Track flying, queued, fixed;
        flying.attach(service->createRequest())->url(QStringLiteral("/secure/a"));
        fixed.attach(service->createRequest())->url(QStringLiteral("/secure/b"))->cancellable(false);
        ticker.step();
        queued.attach(service->createRequest())->url(QStringLiteral("/secure/c"));
        QCOMPARE(flying.last(), RequestStatus::IN_PROGRESS);
        QVERIFY(queued.states.isEmpty());
        service->cancelAll();
        QCOMPARE(flying.last(), RequestStatus::CANCELLED);
        QCOMPARE(queued.last(), RequestStatus::CANCELLED);
        QCOMPARE(service->queue().size(), 1);
        QVERIFY(until([&] { return fixed.done(); }));
        QCOMPARE(fixed.last(), RequestStatus::COMPLETE);
        QVERIFY(service->queue().isEmpty());
        QVERIFY(!service->inProgress());
    }

    void completeHandlerSeesTheQueueWithout()
    {
        service->setAuthorizationToken(liveToken());
        int queued = -1;
        bool groupBusy = true;
        service->createRequest()
            ->url(QStringLiteral("/secure/done"))
            ->group(QStringLiteral("shifts"))
            ->onComplete([&](IServiceRequest *) {
                queued = int(service->queue().size());
                groupBusy = service->inProgress(QStringLiteral("shifts"));
            });
        ticker.step();
        QVERIFY(until([&] { return queued >= 0; }));
        QCOMPARE(queued, 0);
        QVERIFY(!groupBusy);
    }

    void throwingHandlerNeverWedgesTheQueue()
    {
        service->setAuthorizationToken(liveToken());
        Track t;
        QPointer<IServiceRequest> r
            = t.attach(service->createRequest())->url(QStringLiteral("/secure/throw"))->group(QStringLiteral("g"));
        r->onResult([](const QCborValue &) { throw std::runtime_error("the screen is gone"); });
        ticker.step();
        QVERIFY(until([&] { return t.results > 0; }));
        QVERIFY(service->queue().isEmpty());
        QVERIFY(!service->inProgress());
        QVERIFY(!service->inProgress(QStringLiteral("g")));
        QCOMPARE(service->serviceStatus()->state(), ServiceStatus::READY);
        QCOMPARE(t.completes, 0);
        QVERIFY(until([&] { return r.isNull(); })); // and the request is let go
    }

    void endpointHandOver()
    {
        service->setEndpoint(QString());
        service->setAuthorizationToken(liveToken());
        Track t;
        t.attach(service->createRequest())->url(QStringLiteral("/secure/late"));
        service->setEndpoint(sim->baseUrl());
        ticker.step();
        QVERIFY(until([&] { return t.done(); }));
        QCOMPARE(t.last(), RequestStatus::COMPLETE);
    }

    void tokenStaysWithTheBackOffice_data()
    {
        QTest::addColumn<QString>("host"); // how the request names the simulator
        QTest::addColumn<QStringList>("hosts"); // the back office's other hosts
        QTest::addColumn<bool>("carries");
        const QString port = QString::number(sim->server().port());
        QTest::newRow("the account URL") << "127.0.0.1" << QStringList {} << true;
        QTest::newRow("another host") << "localhost" << QStringList {} << false;
        QTest::newRow("one of the back office's hosts")
            << "localhost" << QStringList {"https://pim.example.com", "https://localhost:" + port + "/ordering"}
            << true;
        QTest::newRow("same host, other port") << "localhost" << QStringList {"https://localhost:1"} << false;
        QTest::newRow("same host, plain http") << "localhost" << QStringList {"http://localhost:" + port} << false;
    }
    void tokenStaysWithTheBackOffice()
    {
        QFETCH(QString, host);
        QFETCH(QStringList, hosts);
        QFETCH(bool, carries);
        service->setTokenHosts(hosts);
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        Track t;
        t.attach(service->createRequest())
            ->absoluteUrl(QStringLiteral("https://%1:%2/echo/where").arg(host).arg(sim->server().port()));
        ticker.step();
        QVERIFY(until([&] { return t.done(); }));
        QCOMPARE(t.last(), RequestStatus::COMPLETE);
        const auto got = sim->server().requests().last();
        QCOMPARE(got.hasHeader("Authorization"), carries);
        if (carries)
            QCOMPARE(got.header("Authorization"), "Bearer " + token.toLatin1());
    }

    // The origins the token may go to: the account URL's and the listed hosts', each matched whole
    // by scheme, host and port, never by a prefix or by the user part of an address.
    void tokenScopeByOrigin_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("carries");
        QTest::newRow("the account URL's path") << "https://bo.example.com/api/v2/shifts?x=1" << true;
        QTest::newRow("default port named") << "https://bo.example.com:443/api" << true;
        QTest::newRow("host and scheme in capitals") << "HTTPS://BO.Example.COM/api" << true;
        QTest::newRow("other port") << "https://bo.example.com:8443/api" << false;
        QTest::newRow("plain http") << "http://bo.example.com/api" << false;
        QTest::newRow("other scheme") << "wss://bo.example.com/api" << false;
        QTest::newRow("host that starts with it") << "https://bo.example.com.evil.test/api" << false;
        QTest::newRow("host that ends with it") << "https://evilbo.example.com/api" << false;
        QTest::newRow("sub-host") << "https://x.bo.example.com/api" << false;
        QTest::newRow("the account host as user") << "https://bo.example.com@evil.test/api" << false;
        QTest::newRow("the account host as user and password") << "https://bo.example.com:443@evil.test/" << false;
        QTest::newRow("user before the account host") << "https://someone@bo.example.com/api" << true;
        QTest::newRow("the account host in the query") << "https://evil.test/?u=https://bo.example.com" << false;
        QTest::newRow("the account host in the fragment") << "https://evil.test#bo.example.com" << false;
        QTest::newRow("no host") << "https:///api" << false;
        QTest::newRow("relative") << "/api/v2" << false;
        QTest::newRow("listed host, its port") << "https://pim.example.com:8443/items" << true;
        QTest::newRow("listed host, default port") << "https://pim.example.com/items" << false;
        QTest::newRow("listed host over http") << "http://pim.example.com:8443/items" << false;
        QTest::newRow("listed host as user") << "https://pim.example.com:8443@evil.test/" << false;
    }
    void tokenScopeByOrigin()
    {
        QFETCH(QString, url);
        QFETCH(bool, carries);
        service->setEndpoint(QStringLiteral("https://bo.example.com/api"));
        service->setTokenHosts({QStringLiteral("https://pim.example.com:8443/catalog")});
        QCOMPARE(service->mayCarryToken(QUrl(url, QUrl::TolerantMode)), carries);
    }

    // A token never goes out in the clear: the call is not made and ends as a refused one.
    void tokenNeverInTheClear_data()
    {
        QTest::addColumn<bool>("plainEndpoint"); // the account URL is http:
        QTest::addColumn<bool>("plainListed"); // the plain server is one of the back office's hosts
        QTest::addColumn<bool>("managed");
        QTest::addColumn<bool>("callersToken"); // the request's own token, not the service's
        QTest::addColumn<bool>("sent"); // the call reaches the plain server, without a token
        QTest::newRow("http account URL") << true << false << true << false << false;
        QTest::newRow("http host of the back office") << false << true << true << false << false;
        QTest::newRow("unmanaged, http host of the back office") << false << true << false << false << false;
        QTest::newRow("a caller's own token over http") << false << false << false << true << false;
        QTest::newRow("http host outside the back office: no token") << false << false << true << false << true;
    }
    void tokenNeverInTheClear()
    {
        QFETCH(bool, plainEndpoint);
        QFETCH(bool, plainListed);
        QFETCH(bool, managed);
        QFETCH(bool, callersToken);
        QFETCH(bool, sent);
        lwtest::PlainHttpServer plain;
        const QString path = QStringLiteral("/secure/plain");
        if (plainEndpoint)
            service->setEndpoint(plain.baseUrl());
        if (plainListed)
            service->setTokenHosts({plain.baseUrl()});
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        Track t;
        if (managed) {
            t.attach(service->createRequest())->absoluteUrl(plain.baseUrl() + path);
        } else {
            auto *r = new ServiceRequest(this);
            r->absoluteUrl(plain.baseUrl() + path);
            if (callersToken)
                r->auth(token)->authType(QStringLiteral("bearer"));
            t.attach(service->pushRequest(r));
        }
        if (managed && !sent)
            lwtest::expectSuspensions(1, path, true);
        ticker.step();
        QVERIFY(until([&] { return t.done() || t.last() == RequestStatus::SUSPEND; }));
        if (sent) {
            QCOMPARE(t.last(), RequestStatus::COMPLETE);
            QCOMPARE(plain.requests().size(), 1);
            QVERIFY(!plain.requests().first().hasHeader("Authorization"));
            return;
        }
        QCOMPARE(plain.requests().size(), 0);
        QCOMPARE(t.error.isUndefined(), managed);
        if (managed) {
            QCOMPARE(t.last(), RequestStatus::SUSPEND);
            QCOMPARE(service->serviceStatus()->state(), ServiceStatus::OFFLINE);
        } else {
            QCOMPARE(t.last(), RequestStatus::ERROR);
            QVERIFY(ServiceRequest::isIOErrorValue(t.error));
            QCOMPARE(t.error.toMap().value(QStringLiteral("errorID")).toInteger(), ServiceRequest::IO_ERROR_CODE);
        }
        QCOMPARE(sim->server().requests().size(), 0);
    }

    // The token scope fails closed: a request whose service is gone, or that never had one, carries none.
    void tokenWithoutAService()
    {
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        const QString address = sim->baseUrl() + QStringLiteral("/echo/orphan");
        QPointer<ServiceRequest> orphan = new ServiceRequest(this);
        orphan->absoluteUrl(address);
        service->pushRequest(orphan);
        QCOMPARE(orphan->authToken(), token);
        service.reset();
        QVERIFY(orphan);
        auto *never = new ServiceRequest(this);
        never->absoluteUrl(address);
        never->setServiceToken(token);
        for (ServiceRequest *r : {orphan.data(), never}) {
            sim->server().clearRequests();
            r->send();
            QVERIFY(until([&] { return r->isComplete(); }));
            QCOMPARE(r->status(), RequestStatus::COMPLETE);
            QCOMPARE(sim->server().requests().size(), 1);
            QVERIFY(!sim->server().requests().first().hasHeader("Authorization"));
        }
    }

    // What the service hands to requests, and what it leaves as they were.
    void setAuthTypeLeavesQueuedRequests()
    {
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        Track queued, later;
        queued.attach(service->createRequest())->url(QStringLiteral("/echo/queued"));
        service->setAuthType(QStringLiteral("oauth_access_token"));
        later.attach(service->createRequest())->url(QStringLiteral("/echo/later"));
        ticker.step();
        QVERIFY(until([&] { return queued.done() && later.done(); }));
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/queued")).first().header("Authorization"),
            "Bearer " + token.toLatin1());
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/later")).first().header("Authorization"),
            "OAuth access_token=\"" + token.toLatin1() + '"');
    }

    void endpointReachesOnlyRequestsWithout()
    {
        service->setEndpoint(QString());
        service->setAuthorizationToken(liveToken());
        const QString own = QStringLiteral("https://localhost:%1").arg(sim->server().port());
        Track mine, bare;
        mine.attach(service->createRequest())->endpoint(own)->url(QStringLiteral("/echo/mine"));
        bare.attach(service->createRequest())->url(QStringLiteral("/echo/bare"));
        service->setEndpoint(sim->baseUrl());
        ticker.step();
        QVERIFY(until([&] { return mine.done() && bare.done(); }));
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/mine")).first().header("Host"),
            QUrl(own).authority().toLatin1());
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/bare")).first().header("Host"),
            QUrl(sim->baseUrl()).authority().toLatin1());
    }

    void pushRequestFillsOnlyWhatWasNeverGiven()
    {
        const QString token = liveToken();
        service->setAuthorizationToken(token);
        const QString own = QStringLiteral("https://localhost:%1").arg(sim->server().port());
        auto *given = new ServiceRequest(this);
        given->endpoint(own)
            ->url(QStringLiteral("/echo/given"))
            ->auth(QStringLiteral("own-token"))
            ->authType(QStringLiteral("oauth_access_token"));
        auto *empty = new ServiceRequest(this);
        empty->url(QStringLiteral("/echo/empty"))->auth(QString());
        auto *bare = new ServiceRequest(this);
        bare->url(QStringLiteral("/echo/bare"));
        Track a, b, c;
        a.attach(service->pushRequest(given));
        b.attach(service->pushRequest(empty));
        c.attach(service->pushRequest(bare));
        QCOMPARE(given->authToken(), QStringLiteral("own-token"));
        QCOMPARE(empty->authToken(), QString());
        QCOMPARE(bare->authToken(), token);
        ticker.step();
        QVERIFY(until([&] { return a.done() && b.done() && c.done(); }));
        const sim::SimRequest g = sim->server().requestsTo(QStringLiteral("/echo/given")).first();
        QCOMPARE(g.header("Host"), QUrl(own).authority().toLatin1());
        QCOMPARE(g.header("Authorization"), QByteArray("OAuth access_token=\"own-token\""));
        QVERIFY(!sim->server().requestsTo(QStringLiteral("/echo/empty")).first().hasHeader("Authorization"));
        QCOMPARE(sim->server().requestsTo(QStringLiteral("/echo/bare")).first().header("Authorization"),
            "Bearer " + token.toLatin1());
    }

    void contextWiring()
    {
        platform::Settings settings;
        const QJsonObject values = sim->server().appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        settings.setValue(
            QString::fromLatin1(platform::Settings::OrderingCloudApi), QStringLiteral("https://cloud.example.com/api"));
        ledgerwick::ApplicationContext context(&settings);
        Service *s = context.get<Service>();
        QVERIFY(s);
        QCOMPARE(context.get<IService>(), static_cast<IService *>(s));
        QCOMPARE(context.get<IAuthorizable>(), static_cast<IAuthorizable *>(s));
        context.model()->setAccountUrl(QStringLiteral("https://acct.example.com"));
        QCOMPARE(s->endpoint(), QStringLiteral("https://acct.example.com"));
        QVERIFY(s->mayCarryToken(QUrl(QStringLiteral("https://acct.example.com/app.php/api/x"))));
        QVERIFY(s->mayCarryToken(QUrl(QStringLiteral("https://cloud.example.com/api/devices"))));
        QVERIFY(s->mayCarryToken(QUrl(sim->baseUrl() + QStringLiteral("/pim/items"))));
        QVERIFY(!s->mayCarryToken(QUrl(QStringLiteral("https://upc.example.org/lookup"))));
        QVERIFY(!s->mayCarryToken(QUrl(QStringLiteral("http://10.0.0.5:12501/cameras"))));
    }
};

LW_TEST_MAIN(TestService)
#include "tst_service.moc"
