/*
 * Asks the simulated camera servers over plain HTTP and checks who may ask, which station answers
 * and how failures look. Every station sits at the same address and port, so get() sets the Host
 * header by hand and the station is chosen from it. initTestCase must start the servers first,
 * because get() builds each address from the port it stores. The host parser is also tested
 * directly, without a request.
 */
#include "CameraServer.h"
#include "TestSupport.h"

#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class TestSimCameras : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;
    QNetworkAccessManager nam;
    // Stays 0 until initTestCase stores the port of the running servers.
    quint16 port = 0;

    // Waits for the reply and hands it to the caller, who must delete it; the tests do so with a
    // unique_ptr. An empty authorization sends no such header at all.
    QNetworkReply *get(const QByteArray &host, const QByteArray &authorization,
        const QString &path = QStringLiteral("/krv/api/v1/krv_status/cameras"))
    {
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
        req.setRawHeader("Host", host);
        if (!authorization.isEmpty())
            req.setRawHeader("Authorization", authorization);
        QNetworkReply *r = nam.get(req);
        QSignalSpy done(r, &QNetworkReply::finished);
        if (!r->isFinished())
            done.wait(10000);
        return r;
    }
    // The credential is stored in Base64 already, so only the scheme is put in front.
    QByteArray basic() { return "Basic " + sim->cameraCredential().toLatin1(); }
    // Gives 0 when no HTTP answer came, which failures() uses as its expected value for a dropped
    // connection.
    static int status(QNetworkReply *r) { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

private slots:
    void initTestCase()
    {
        port = sim->startCameras(0);
        QVERIFY(port != 0);
    }

    void settingsNameTheCameraServers()
    {
        const QJsonObject s = sim->appSettings();
        // The settings must name the port actually in use, so this check depends on the servers
        // having been started.
        QCOMPARE(s.value("camera_port").toInt(), int(port));
        QCOMPARE(s.value("camera_address").toString(), QStringLiteral("127.0.0.1"));
        QVERIFY(!s.value("camera_domain").toString().isEmpty());
        QVERIFY(!s.value("demo_account_id").toString().isEmpty());
        QVERIFY(!s.value("demo_camera_station").toString().isEmpty());
        // Base64 of user:password, not the pair in the clear.
        const QString credential = s.value("camera_credential").toString();
        // Base64 has no colon in its alphabet, so a colon would show an unencoded pair.
        QVERIFY(!credential.contains(u':'));
        // With this option bad input decodes to an empty array and fails the next check; by
        // default Qt skips invalid characters.
        const QByteArray pair = QByteArray::fromBase64(credential.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(pair.startsWith("viewer:"));
        // The name and colon take 7 bytes, so at least two bytes of password must follow.
        QVERIFY(pair.size() > 8);
    }

    void authorization_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QByteArray() << 401;
        // Another scheme is answered with 400, while a missing or wrong Basic credential gets 401.
        QTest::newRow("bearer token") << QByteArray("Bearer abc") << 400;
        QTest::newRow("pair in the clear") << QByteArray("Basic viewer:nothing") << 401;
        QTest::newRow("other credential") << QByteArray("Basic dmlld2VyOm5vdGhpbmc=") << 401;
    }

    void authorization()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        std::unique_ptr<QNetworkReply> r(get("101.krv.invalid", authorization));
        // The local variable from QFETCH hides the method of the same name, hence this->.
        QCOMPARE(this->status(r.get()), status);
    }

    void stationByHost_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("cameras"); // -1: no list in the reply
        QTest::newRow("101") << QByteArray("101.krv.invalid") << 6;
        // A port after the host name does not change which station is found.
        QTest::newRow("101 with port") << QByteArray("101.krv.invalid:12501") << 6;
        // Station 102 answers 200 without a cameras member, whereas 104 sends the member with an
        // empty array. The table keeps them apart as -1 and 0.
        QTest::newRow("102 no cameras") << QByteArray("102.krv.invalid") << -1;
        QTest::newRow("104 empty") << QByteArray("104.krv.invalid") << 0;
        QTest::newRow("demo station") << QByteArray("900.krv.invalid") << 3;
    }

    void stationByHost()
    {
        QFETCH(QByteArray, host);
        QFETCH(int, cameras);
        // The log is shared by all tests; without clearing it the count of one request below would
        // include earlier ones.
        sim->cameras()->clearRequests();
        std::unique_ptr<QNetworkReply> r(get(host, basic()));
        QCOMPARE(status(r.get()), 200);
        const QCborMap reply = brenlo::Json::parse(r->readAll()).toMap();
        QCOMPARE(reply.contains(QStringLiteral("cameras")), cameras >= 0);
        if (cameras >= 0)
            QCOMPARE(reply.value(QStringLiteral("cameras")).toArray().size(), cameras);
        QCOMPARE(sim->cameras()->requests().size(), 1);
        // The log keeps the header as it was sent, including a port such as :12501.
        QCOMPARE(sim->cameras()->requests().at(0).header("Host"), host);
    }

    void theCameraEdgeCases()
    {
        std::unique_ptr<QNetworkReply> r(get("101.krv.invalid", basic()));
        const QCborArray cams = brenlo::Json::parse(r->readAll()).toMap().value(QStringLiteral("cameras")).toArray();
        QStringList names;
        for (const QCborValue &c : cams)
            names << c.toMap().value(QStringLiteral("name")).toString();
        // The order is part of the check, and the lookups by index below rely on it: 1 is cam3, 2
        // is cam12 and 4 is cam5.
        QCOMPARE(names, QStringList({"cam0", "cam3", "cam12", "front", "cam5", "mycam2"}));
        // The statuses come in each form a server sends: true, 1, "1", and "" for a stopped stream.
        QCOMPARE(cams.at(1).toMap().value(QStringLiteral("ping_status")).toInteger(), 1);
        QCOMPARE(cams.at(2).toMap().value(QStringLiteral("stream_status")).toString(), QStringLiteral("1"));
        QCOMPARE(cams.at(4).toMap().value(QStringLiteral("stream_status")).toString(), QString());

        std::unique_ptr<QNetworkReply> demo(get("900.krv.invalid", basic()));
        // The demo station's list mixes cameras of several stations, so each entry names its own.
        // A set is enough, as only their presence matters.
        QSet<QString> stations;
        for (const QCborValue &c :
            brenlo::Json::parse(demo->readAll()).toMap().value(QStringLiteral("cameras")).toArray())
            stations << c.toMap().value(QStringLiteral("station_id")).toString();
        QVERIFY(stations.contains(QStringLiteral("101")));
        QVERIFY(stations.contains(QStringLiteral("105")));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("status"); // 0: no answer
        QTest::newRow("103 drops the connection") << QByteArray("103.krv.invalid") << 0;
        QTest::newRow("unknown station") << QByteArray("555.krv.invalid") << 404;
        QTest::newRow("not a station") << QByteArray("cams.krv.invalid") << 404;
    }

    void failures()
    {
        QFETCH(QByteArray, host);
        QFETCH(int, status);
        std::unique_ptr<QNetworkReply> r(get(host, basic()));
        QCOMPARE(this->status(r.get()), status);
        // A status of 0 would also come from a wait that ran out; the error shows that the
        // connection really failed.
        if (status == 0)
            QVERIFY(r->error() != QNetworkReply::NoError);
    }

    void stationOfHost_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("station");
        QTest::newRow("plain") << QByteArray("101.krv.invalid") << "101";
        QTest::newRow("port") << QByteArray("7:80") << "7";
        // One letter spoils the whole label: the result is empty text and not the leading "10".
        QTest::newRow("letters") << QByteArray("10a.krv.invalid") << "";
        QTest::newRow("empty label") << QByteArray(".krv.invalid") << "";
        QTest::newRow("none") << QByteArray() << "";
    }

    void stationOfHost()
    {
        QFETCH(QByteArray, host);
        QFETCH(QString, station);
        QCOMPARE(sim::CameraServer::stationOf(host), station);
    }
};

LW_TEST_MAIN(TestSimCameras)
#include "tst_simcameras.moc"
