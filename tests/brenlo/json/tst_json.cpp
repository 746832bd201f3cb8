#include "TestSupport.h"

#include "brenlo/json/Json.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>

#include <cmath>

using brenlo::Json;

class TestJson : public QObject
{
    Q_OBJECT
private slots:
    void memberAndArrayOrderIsKept()
    {
        const QCborValue v = Json::parse(R"({"tanks":[{"z":1,"a":2}],"b":true,"a":null})");
        const QCborMap m = v.toMap();
        QStringList keys;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            keys << it.key().toString();
        QCOMPARE(keys, QStringList({"tanks", "b", "a"}));
        QCOMPARE(
            m.value(QStringLiteral("tanks")).toArray().at(0).toMap().keys().first().toString(), QStringLiteral("z"));
        QVERIFY(m.value(QStringLiteral("a")).isNull());
    }

    void numbersKeepTheirKind_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<double>("value");
        QTest::newRow("int") << QByteArray("42") << true << 42.0;
        QTest::newRow("negative") << QByteArray("-3") << true << -3.0;
        QTest::newRow("real") << QByteArray("1.5") << false << 1.5;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 1000.0;
        QTest::newRow("beyond int64") << QByteArray("18446744073709551615") << false << 18446744073709551615.0;
    }
    void numbersKeepTheirKind()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, integer);
        QFETCH(double, value);
        const QCborValue v = Json::parse(text);
        QCOMPARE(v.isInteger(), integer);
        QCOMPARE(v.toDouble(), value);
    }

    void invalidTextGivesUndefinedAndAReason()
    {
        QString error;
        QVERIFY(Json::parse("{\"a\":", &error).isUndefined());
        QVERIFY(!error.isEmpty());
        QVERIFY(Json::parse("", &error).isUndefined());
    }

    void stringifyIsCompactAndOrdered()
    {
        QCborMap m;
        m.insert(QStringLiteral("z"), 1);
        m.insert(QStringLiteral("a"), QCborArray {1.5, QStringLiteral("x\"y"), std::nan("")});
        m.insert(QStringLiteral("u"), QStringLiteral("Zoë"));
        const QByteArray expected = "{\"z\":1,\"a\":[1.5,\"x\\\"y\",null],\"u\":\"Zoë\"}";
        QCOMPARE(Json::stringify(QCborValue(m)), expected);
    }

    void roundTripThroughText()
    {
        const QByteArray text = R"({"success":true,"data":[{"id":"7","v":-0.25,"n":[]}]})";
        QCOMPARE(Json::stringify(Json::parse(text)), text);
    }
};

LW_TEST_MAIN(TestJson)
#include "tst_json.moc"
