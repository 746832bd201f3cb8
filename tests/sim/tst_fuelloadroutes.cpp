// The simulated daily fuel inventory and recent loads: the save's checks on its body, the saved
// volumes in the next reading, and the loads' counts.
#include "TestSupport.h"

#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

// A stick reading with all three values null, which the save accepts for a tank. The spelling
// "denumerator" is the member name used in every payload here, so it must stay as it is.
const QByteArray NoStick = R"({"integer":null,"numerator":null,"denumerator":null})";
// Built from NoStick, so it has to come after it: statics in one source file are initialised in
// the order they are defined.
const QByteArray Water = R"("field_water":{"1":)" + NoStick + "}";

// Puts a save's body together from fragments. sr and inches are bare member lists that get their
// braces here, while water is a whole member with its name. For example sr "1":10 becomes
// "field_tank_sr":{"1":10}. The three members come out in a fixed order, so the row that tests
// another order writes its body by hand.
QByteArray body(const QByteArray &sr, const QByteArray &inches, const QByteArray &water = Water)
{
    return R"({"field_tank_sr":{)" + sr + R"(},"field_inches":{)" + inches + "}," + water + "}";
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once for
// each row. One simulated server lives as long as the test object, so a saved inventory is still
// there for a later call.
class TestFuelLoadRoutes : public QObject
{
    Q_OBJECT
    lwtest::SimFixture sim;
    QNetworkAccessManager nam;

    // Makes one request to the fuel route and waits for its end. Any verb other than "POST" goes
    // out as a GET, and the payload is then dropped. reply may be null when only the status
    // matters.
    int call(const QByteArray &verb, const QUrlQuery &query, const QByteArray &payload, QCborValue *reply)
    {
        QUrl url(sim.baseUrl() + QStringLiteral("/rest/i49.php"));
        url.setQuery(query);
        QNetworkRequest req(url);
        req.setRawHeader("Authorization", "Bearer " + sim->issueToken(sim->demoEmail()).toLatin1());
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> r(verb == "POST" ? nam.post(req, payload) : nam.get(req));
        QSignalSpy done(r.get(), &QNetworkReply::finished);
        // A reply that has already finished sends no second signal, so waiting for it would use up
        // the full ten seconds.
        if (!r->isFinished())
            done.wait(10000);
        if (reply)
            *reply = brenlo::Json::parse(r->readAll());
        // Without an HTTP answer the attribute is missing and toInt() gives 0, so a timeout or
        // broken connection fails against an expected 200 or 400.
        return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    static QUrlQuery query(const QString &method, const QString &location)
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("method"), method);
        q.addQueryItem(QStringLiteral("locationId"), location);
        return q;
    }

private slots:
    void saveChecks_data()
    {
        // Five tanks with a whole number, a fraction, a null and a zero: all of these are valid
        // volumes. The refused rows mostly depart from this body in one point.
        const QByteArray five = R"("1":10,"2":20.5,"3":null,"4":0,"5":7)";
        const QByteArray sticks = R"("1":{"integer":1,"numerator":0,"denumerator":2},"2":)" + NoStick + R"(,"3":)"
            + NoStick + R"(,"4":)" + NoStick + R"(,"5":)" + NoStick;
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("status");
        QTest::newRow("every tank") << body(five, sticks) << 200;
        // Holds the same members with the same contents as the accepted row, so only their order
        // can cause the 400.
        QTest::newRow("members out of order")
            << QByteArray(R"({"field_inches":{)" + sticks + R"(},"field_tank_sr":{)" + five + "}," + Water + "}")
            << 400;
        QTest::newRow("a tank missing") << body(R"("1":10,"2":20,"3":null,"4":0)", sticks) << 400;
        QTest::newRow("another tank") << body(five + R"(,"6":1)", sticks) << 400;
        QTest::newRow("volume as text") << body(R"("1":"10","2":20.5,"3":null,"4":0,"5":7)", sticks) << 400;
        // A reading must be empty as a whole or match its tank's row: an integer of 1 beside two
        // nulls is refused here, though three nulls pass.
        QTest::newRow("two nulls") << body(five,
            R"("1":{"integer":1,"numerator":null,"denumerator":null},"2":)" + NoStick + R"(,"3":)" + NoStick
                + R"(,"4":)" + NoStick + R"(,"5":)" + NoStick)
                                   << 400;
        // The third argument replaces the default Water. The tanks are the accepted ones, so the
        // refusal comes from the water reading alone.
        QTest::newRow("water changed") << body(
            five, sticks, R"("field_water":{"1":{"integer":1,"numerator":null,"denumerator":null}})")
                                       << 400;
        QTest::newRow("no JSON") << QByteArray("{field_tank_sr") << 400;
    }
    void saveChecks()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, status);
        QCborValue reply;
        QCOMPARE(call("POST", query("dailyFuelInventory", "102"), payload, &reply), status);
        // The success flag has to agree with the HTTP status, and a refusal must also carry a
        // text.
        QCOMPARE(reply.toMap().value(QStringLiteral("success")).toBool(), status == 200);
        if (status != 200)
            QVERIFY(!reply.toMap().value(QStringLiteral("message")).toString().isEmpty());
    }

    // A null among numbers stands for a value its tank's calibration row leaves empty, and only there.
    void stickReadingsOfRowsWithEmptyCells_data()
    {
        // The rows work as pairs around volume 41. The reading 1, 1, null passes with it; the same
        // volume with one more null fails, and so does the same reading with volume 22. Both the
        // volume and the place of the null therefore count.
        QTest::addColumn<QByteArray>("volume");
        QTest::addColumn<QByteArray>("reading");
        QTest::addColumn<int>("status");
        QTest::newRow("empty denominator")
            << QByteArray("41") << QByteArray(R"({"integer":1,"numerator":1,"denumerator":null})") << 200;
        QTest::newRow("empty numerator") << QByteArray("87")
                                         << QByteArray(R"({"integer":2,"numerator":null,"denumerator":2})") << 200;
        QTest::newRow("a null where the row has a value")
            << QByteArray("41") << QByteArray(R"({"integer":1,"numerator":null,"denumerator":null})") << 400;
        QTest::newRow("a row of another volume")
            << QByteArray("22") << QByteArray(R"({"integer":1,"numerator":1,"denumerator":null})") << 400;
    }
    void stickReadingsOfRowsWithEmptyCells()
    {
        QFETCH(QByteArray, volume);
        QFETCH(QByteArray, reading);
        QFETCH(int, status);
        // Only tank 3 gets the row's reading; the other four stay empty so that they cannot cause
        // a refusal.
        const QByteArray sticks = R"("1":)" + NoStick + R"(,"2":)" + NoStick + R"(,"3":)" + reading + R"(,"4":)"
            + NoStick + R"(,"5":)" + NoStick;
        QCborValue reply;
        // The volume is inserted without quotes, which makes it a JSON number; as text it would be
        // refused for that reason instead.
        QCOMPARE(call("POST", query("dailyFuelInventory", "101"),
                     body(R"("1":10,"2":20,"3":)" + volume + R"(,"4":0,"5":7)", sticks), &reply),
            status);
    }

    void theReadingShowsTheSavedVolumes()
    {
        // The sticks stay empty, since only the volumes are followed from the save to the next
        // reading.
        const QByteArray sticks = R"("1":)" + NoStick + R"(,"2":)" + NoStick + R"(,"3":)" + NoStick + R"(,"4":)"
            + NoStick + R"(,"5":)" + NoStick;
        QCOMPARE(call("POST", query("dailyFuelInventory", "101"),
                     body(R"("1":4321,"2":12.5,"3":null,"4":0,"5":3736)", sticks), nullptr),
            200);
        QCborValue reply;
        QCOMPARE(call("GET", query("dailyFuelInventory", "101"), {}, &reply), 200);
        QStringList volumes;
        // Tanks are nested inside products, so the volumes are flattened into one list. The
        // comparison then also fixes the order of products and tanks.
        for (const QCborValue &p : reply.toMap().value(QStringLiteral("products")).toArray()) {
            const QCborMap tanks = p.toMap().value(QStringLiteral("tanks")).toMap();
            for (auto it = tanks.cbegin(); it != tanks.cend(); ++it)
                volumes.append(it.value()
                                   .toMap()
                                   .value(QStringLiteral("chart_data"))
                                   .toMap()
                                   .value(QStringLiteral("volume"))
                                   .toString());
        }
        // Numbers come back as text: 12.5 keeps its fraction, and the null shows as empty while
        // the zero shows as "0". toString() gives empty text for a JSON number, so an unquoted
        // volume would fail here.
        QCOMPARE(volumes, (QStringList {"4321", "12.5", "", "0", "3736"}));
    }

    void loadCounts_data()
    {
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("invoices");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("orderRows");
        QTest::addColumn<int>("invoiceRows");
        // The counts are upper limits: asking for ten of each yields the 4 orders and 2 invoices
        // there are. The next row asks for 1 and 0 and gets exactly that, so zero is a valid
        // count.
        QTest::newRow("ten each") << "10"
                                  << "10" << 200 << 4 << 2;
        QTest::newRow("fewer asked") << "1"
                                     << "0" << 200 << 1 << 0;
        // One unreadable count refuses the whole request, even when the other is good.
        QTest::newRow("not whole") << "2.5"
                                   << "10" << 400 << 0 << 0;
        QTest::newRow("no number") << "10"
                                   << "many" << 400 << 0 << 0;
    }
    void loadCounts()
    {
        QFETCH(QString, orders);
        QFETCH(QString, invoices);
        QFETCH(int, status);
        QFETCH(int, orderRows);
        QFETCH(int, invoiceRows);
        QUrlQuery q = query("GasolineOrdersRecent", "101");
        q.addQueryItem(QStringLiteral("orderscount"), orders);
        q.addQueryItem(QStringLiteral("invoicecount"), invoices);
        QCborValue reply;
        QCOMPARE(call("GET", q, {}, &reply), status);
        if (status != 200)
            return;
        // Orders come as an array but invoices as a map. Converting to the wrong kind gives an
        // empty container, so the two sizes are read differently.
        QCOMPARE(reply.toMap().value(QStringLiteral("orders")).toArray().size(), orderRows);
        QCOMPARE(reply.toMap().value(QStringLiteral("invoices")).toMap().size(), invoiceRows);
    }
};

LW_TEST_MAIN(TestFuelLoadRoutes)
#include "tst_fuelloadroutes.moc"
