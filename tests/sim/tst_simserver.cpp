/*
 * Sends requests to the simulated server over TLS and checks trust, sign-in, scripted refusals,
 * picture access and an outage. Most tests go through send(), and signIn() uses it to get a token
 * for later requests. All share one server with its request log, scripted answers and listening
 * state, so a test that changes the answers or stops the server puts it back. The first test
 * expects an empty log and therefore has to stay ahead of any whose request gets through; Qt Test
 * runs slots in the order they are declared.
 */
#include "TestSupport.h"

#include "brenlo/json/Json.h"

#include <QApplication>
#include <QCborMap>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrlQuery>

class TestSimServer : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;
    QNetworkAccessManager nam;

    // Sends any verb with its body and headers, then waits up to ten seconds. The caller owns the
    // returned reply and has to delete it.
    QNetworkReply *send(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest req(QUrl(sim.baseUrl() + path));
        for (const auto &h : headers)
            req.setRawHeader(h.first, h.second);
        QNetworkReply *r = nam.sendCustomRequest(req, method, body);
        QSignalSpy done(r, &QNetworkReply::finished);
        if (!r->isFinished())
            done.wait(10000);
        return r;
    }
    // Returns 0 when the request ended without an HTTP answer.
    int status(QNetworkReply *r) { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    // Signs the demo user in with the password grant and returns the access token. If the answer
    // has no token the result is empty text, so callers can test for that.
    QString signIn()
    {
        QUrlQuery form;
        form.addQueryItem("grant_type", "password");
        form.addQueryItem("client_id", "oidc");
        form.addQueryItem("client_secret", sim->clientSecret());
        form.addQueryItem("username", sim->demoEmail());
        // Encoded beforehand because QUrlQuery leaves a plus sign alone, and a reader of form data
        // takes that for a space.
        form.addQueryItem("password", QString::fromLatin1(QUrl::toPercentEncoding(sim->passwordFor(sim->demoEmail()))));
        std::unique_ptr<QNetworkReply> r(send("POST", "/auth/realms/cid/protocol/openid-connect/token",
            form.toString(QUrl::FullyEncoded).toLatin1(), {{"Content-Type", "application/x-www-form-urlencoded"}}));
        return brenlo::Json::parse(r->readAll()).toMap().value(QStringLiteral("access_token")).toString();
    }

private slots:
    void refusedWithoutTheTrustSetting()
    {
        QNetworkRequest req(QUrl(sim.baseUrl() + "/app.php/api/account/url"));
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        // Leaves only the system's authorities, so the simulator's own certificate is unknown to
        // this request.
        conf.setCaCertificates(QSslConfiguration::systemCaCertificates());
        req.setSslConfiguration(conf);
        QNetworkAccessManager untrusting; // its own connections: the app's manager trusts the setting
        std::unique_ptr<QNetworkReply> r(untrusting.get(req));
        QSignalSpy done(r.get(), &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(r->error(), QNetworkReply::SslHandshakeFailedError);
        // The handshake fails before any HTTP is exchanged, so the server must not have logged a
        // request.
        QVERIFY(sim->requests().isEmpty());
    }

    void signInFlowOverTls()
    {
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        std::unique_ptr<QNetworkReply> url(
            send("GET", "/app.php/api/account/url", {}, {{"Authorization", "Bearer " + token.toLatin1()}}));
        QCOMPARE(url->error(), QNetworkReply::NoError);
        const QCborMap body = brenlo::Json::parse(url->readAll()).toMap();
        QVERIFY(body.value(QStringLiteral("success")).toBool());
        // The account address is plain HTTP on the local machine, unlike the TLS address the
        // request itself went to.
        QVERIFY(body.value(QStringLiteral("data"))
                    .toMap()
                    .value(QStringLiteral("account_url"))
                    .toString()
                    .startsWith("http://127.0.0.1:"));

        std::unique_ptr<QNetworkReply> prefs(
            send("GET", "/app.php/api/account/preferences", {}, {{"Authorization", "Bearer " + token.toLatin1()}}));
        const QCborMap data = brenlo::Json::parse(prefs->readAll()).toMap().value(QStringLiteral("data")).toMap();
        QCOMPARE(data.value(QStringLiteral("currency")).toMap().value(QStringLiteral("sign")).toString(),
            QStringLiteral("$"));
        QCOMPARE(data.value(QStringLiteral("measuringsystem")).toString(), QStringLiteral("us"));
    }

    void wrongPasswordAndMissingToken()
    {
        // The same form as in signIn() except for the password, so the 400 is due to that alone. A
        // request without a token gets 401 instead.
        QUrlQuery form;
        form.addQueryItem("grant_type", "password");
        form.addQueryItem("client_id", "oidc");
        form.addQueryItem("client_secret", sim->clientSecret());
        form.addQueryItem("username", sim->demoEmail());
        form.addQueryItem("password", "wrong");
        std::unique_ptr<QNetworkReply> r(send(
            "POST", "/auth/realms/cid/protocol/openid-connect/token", form.toString(QUrl::FullyEncoded).toLatin1()));
        QCOMPARE(status(r.get()), 400);
        std::unique_ptr<QNetworkReply> u(send("GET", "/app.php/api/account/url"));
        QCOMPARE(status(u.get()), 401);
    }

    void recordsWhatItReceived()
    {
        // Earlier tests have filled the log, and the entry is looked up as the first and only one.
        sim->clearRequests();
        // The path is unknown on purpose: a request answered with 404 is recorded as well. The
        // query has its keys out of alphabetical order and an encoded space, so sorting or
        // decoding on the way would show.
        std::unique_ptr<QNetworkReply> r(send("POST", "/nowhere?b=2&a=%20x", "payload", {{"X-Probe", "1"}}));
        QCOMPARE(status(r.get()), 404);
        QCOMPARE(sim->requests().size(), 1);
        const sim::SimRequest got = sim->requests().first();
        QCOMPARE(got.method, QByteArray("POST"));
        QCOMPARE(got.path, QStringLiteral("/nowhere"));
        QCOMPARE(got.rawQuery, QByteArray("b=2&a=%20x"));
        // The header was sent as X-Probe, so finding it in lower case shows that the lookup
        // ignores case.
        QCOMPARE(got.header("x-probe"), QByteArray("1"));
        QCOMPARE(got.body, QByteArray("payload"));
    }

    void scripted401s()
    {
        // Signs in before the refusals are set, so the token is good and any 401 that follows
        // comes from the script.
        const QByteArray auth = "Bearer " + signIn().toLatin1();
        sim->answer401Next(1);
        // send() waits for each reply, so the two requests arrive one after the other: the first
        // uses up the single scripted 401 and the second is answered normally.
        std::unique_ptr<QNetworkReply> a(send("GET", "/app.php/api/account/url", {}, {{"Authorization", auth}}));
        std::unique_ptr<QNetworkReply> b(send("GET", "/app.php/api/account/url", {}, {{"Authorization", auth}}));
        QCOMPARE(status(a.get()), 401);
        QCOMPARE(status(b.get()), 200);
        sim->setAnswer401All(true);
        std::unique_ptr<QNetworkReply> c(
            send("GET", "/app.php/api/account/preferences", {}, {{"Authorization", auth}}));
        QCOMPARE(status(c.get()), 401);
        QVERIFY(!signIn().isEmpty()); // the token path still answers
        // The server is shared, so leaving this on would turn the answers of later tests into 401.
        sim->setAnswer401All(false);
    }

    // A document page answers only a live token, in either form the app sends; item pictures
    // are open. "<live>" stands for a token just issued.
    void documentPagesWantALiveToken_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("expected");
        const QString page = QStringLiteral("/images/docflow/9001/1.jpg");
        QTest::newRow("page, no header") << page << QByteArray() << 401;
        QTest::newRow("page, bearer") << page << QByteArray("Bearer <live>") << 200;
        QTest::newRow("page, OAuth") << page << QByteArray("OAuth access_token=\"<live>\"") << 200;
        // The token itself is live here; only the closing quote is missing. The header's form is
        // therefore checked as well as the token.
        QTest::newRow("page, OAuth without closing quote") << page << QByteArray("OAuth access_token=\"<live>") << 401;
        QTest::newRow("page, OAuth empty") << page << QByteArray("OAuth access_token=\"\"") << 401;
        QTest::newRow("page, unknown token") << page << QByteArray("Bearer not-issued") << 401;
        // The token is accepted and the page does not exist, which gives 404 and not 401.
        QTest::newRow("missing page, bearer")
            << "/images/docflow/9001/missing-2.jpg" << QByteArray("Bearer <live>") << 404;
        QTest::newRow("item, no header") << "/images/items/000123.jpg" << QByteArray() << 200;
    }
    void documentPagesWantALiveToken()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, authorization);
        QFETCH(int, expected);
        // Puts a token issued for this very row in place of the marker. Rows without the marker
        // stay as they are, such as the one with an unknown token.
        authorization.replace("<live>", sim->issueToken(sim->demoEmail()).toLatin1());
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!authorization.isEmpty())
            headers.append({"Authorization", authorization});
        std::unique_ptr<QNetworkReply> r(send("GET", path, {}, headers));
        QCOMPARE(status(r.get()), expected);
        // The status alone would not show that a picture came, so the body must also decode as an
        // image.
        if (expected == 200)
            QVERIFY(!QImage::fromData(r->readAll()).isNull());
    }

    void outageIsATransportFailure()
    {
        // With nothing listening the connection is refused, so the test looks at the transport
        // error and not at an HTTP status.
        sim->stopListening();
        std::unique_ptr<QNetworkReply> r(send("GET", "/app.php/api/account/url"));
        QCOMPARE(r->error(), QNetworkReply::ConnectionRefusedError);
        // Later tests need the server again, so a failed restart has to show here.
        QVERIFY(sim->resumeListening());
        std::unique_ptr<QNetworkReply> again(send("GET", "/app.php/api/account/url"));
        // No token is sent, so 401 is the normal answer and proves that the server is reached
        // again.
        QCOMPARE(status(again.get()), 401);
    }

    void settingsNameEverythingTheAppNeeds()
    {
        const QJsonObject s = sim->appSettings();
        // Passing the key as the message names the missing setting when the check fails.
        for (const char *key : {"basic_service_url", "identity_url", "edi_api_url", "client_secret", "demo_email",
                 "demo_password", "trusted_certificate", "camera_port"})
            QVERIFY2(s.contains(QLatin1String(key)), key);
        QCOMPARE(s.value("client_secret").toString().size(), 36);
    }
};

LW_TEST_MAIN(TestSimServer)
#include "tst_simserver.moc"
