/*
 * Checks that Json turns text into QCborValue and back without losing member order, number kinds
 * or repeated members. The table-driven tests come in pairs: a slot ending in _data fills rows of
 * JSON text, and the slot of the same name runs once per row. Expected values are built by hand,
 * read through a second route of the parser, or, for Json::member and Json::envelope, taken from
 * the whole parsed value. Several tests also compare CBOR bytes, since these show member order and
 * the kind of a number. The tests share no state, so their order does not matter.
 */
#include "TestSupport.h"

#include "brenlo/json/Json.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>

#include <cmath>
#include <limits>

using brenlo::Json;

// QFETCH finds a column by its name and type, so a column renamed or retyped in a _data slot has
// to change in the test that reads it too.
class TestJson : public QObject
{
    Q_OBJECT
private slots:
    void memberAndArrayOrderIsKept()
    {
        // Neither object has its keys in alphabetical order, so sorting would show: the outer keys
        // would come out as a, b, tanks.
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
        // The kind follows the way a number is written: 1e3 is whole but has an exponent, so it is
        // a double.
        QTest::newRow("exponent") << QByteArray("1e3") << false << 1000.0;
        // This is 2^64 - 1, above the int64 maximum of 9223372036854775807, so it is read as a
        // double, which rounds it to 2^64.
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

    // Values whose sizes or lengths sit at each boundary of their binary length forms.
    void valuesAtLengthBoundaries_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QCborValue>("expected");
        // CBOR puts a number up to 23 in its first byte and larger ones in 1, 2, 4 or 8 bytes
        // after it, so the list steps over each limit. A negative n is stored as -1 - n: -24
        // becomes 23 and still fits the first byte, -25 becomes 24 and needs another.
        const qint64 ints[]
            = {0, 23, 24, 255, 256, 65535, 65536, 4294967295LL, 4294967296LL, std::numeric_limits<qint64>::max(), -1,
                -24, -25, -256, -257, -65536, -65537, -4294967296LL, -4294967297LL, std::numeric_limits<qint64>::min()};
        for (const qint64 i : ints)
            QTest::addRow("integer %lld", i) << QByteArray::number(i) << QCborValue(i);
        QTest::newRow("uint64 beyond int64") << QByteArray("9223372036854775808") << QCborValue(9223372036854775808.0);
        // 0.0 and -0.0 are equal as numbers, so it takes the comparison of CBOR bytes in the test
        // to show a lost sign.
        QTest::newRow("negative zero") << QByteArray("-0.0") << QCborValue(-0.0);
        QTest::newRow("largest double") << QByteArray("1.7976931348623157e308")
                                        << QCborValue(std::numeric_limits<double>::max());
        QTest::newRow("smallest double") << QByteArray("5e-324")
                                         << QCborValue(std::numeric_limits<double>::denorm_min());
        // The same limits apply to the length of a text and to the count of elements or members.
        // For n = 0 the inner loop does nothing and the containers are empty.
        for (const int n : {0, 23, 24, 255, 256, 65535, 65536}) {
            const QString t(n, QLatin1Char('x'));
            QTest::addRow("text of %d", n) << ('"' + t.toUtf8() + '"') << QCborValue(t);
            QCborArray a;
            QCborMap m;
            QByteArray at = "[", mt = "{";
            for (int i = 0; i < n; ++i) {
                a.append(i);
                // QCborMap searches its keys one after another on insertion, so filling 65536 of
                // them would take about two billion key comparisons.
                if (n <= 256)
                    m.insert(QString::number(i), i);
                at += (i ? "," : "") + QByteArray::number(i);
                mt += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":" + QByteArray::number(i);
            }
            QTest::addRow("array of %d", n) << (at + ']') << QCborValue(a);
            if (n <= 256) // the expected map is filled key by key
                QTest::addRow("object of %d", n) << (mt + '}') << QCborValue(m);
        }
        QTest::newRow("non-ASCII text") << QByteArray("\"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x9a\x80\"")
                                        << QCborValue(QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x9a\x80"));
        QTest::newRow("escapes") << QByteArray("\"a\\\"b\\\\c\\n\\u00e9\"")
                                 << QCborValue(QString::fromUtf8("a\"b\\c\n\xc3\xa9"));
        QTest::newRow("nested empties") << QByteArray(R"([{},[],[{}],{"a":[]}])")
                                        << QCborValue(QCborArray {QCborMap(), QCborArray(), QCborArray {QCborMap()},
                                               QCborMap {{QStringLiteral("a"), QCborArray()}}});
        QTest::newRow("literals") << QByteArray("[true,false,null]")
                                  << QCborValue(QCborArray {true, false, QCborValue(nullptr)});
    }
    void valuesAtLengthBoundaries()
    {
        QFETCH(QByteArray, text);
        QFETCH(QCborValue, expected);
        QString error;
        const QCborValue v = Json::parse(text, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(v.type(), expected.type());
        QCOMPARE(v, expected);
        QCOMPARE(v.toCbor(), expected.toCbor()); // same members in the same order, same kinds
    }

    // Objects of a few members are filled straight from the parsed document, longer ones through a
    // CBOR encoding: a value must read the same in either, member lookups and its CBOR included.
    void directAndEncodedValuesAgree_data()
    {
        QTest::addColumn<QByteArray>("text");
        const char *const rows[][2] = {
            {"zero", "0"},
            {"negative zero integer", "-0"},
            {"negative zero", "-0.0"},
            {"int64 max", "9223372036854775807"},
            {"int64 min", "-9223372036854775808"},
            {"uint64 above int64", "9223372036854775808"},
            {"uint64 max", "18446744073709551615"},
            {"negatives at each length", "[-1,-24,-25,-256,-257,-65536,-65537,-4294967296,-4294967297]"},
            {"positives at each length", "[23,24,255,256,65535,65536,4294967295,4294967296]"},
            {"doubles", "[0.1,1.5,1e308,5e-324,-2.5e-7,1e3]"},
            {"empty text", "\"\""},
            {"Latin-1 range text", "\"Zo\xc3\xab caf\xc3\xa9\""},
            {"text beyond Latin-1", "\"\xe2\x82\xac \xf0\x9f\x9a\x80\""},
            {"escaped text", "\"a\\u0000b\\u00e9\\ud83d\\ude80\\n\""},
            {"empty object", "{}"},
            {"empty array", "[]"},
            {"nested empties", R"([{},[],[{}],{"a":[]},[[[]]]])"},
            {"ASCII keys", R"({"id":"7","name":"Main St","tanks":[{"n":1},{"n":2}]})"},
            {"Latin-1 range keys", "{\"Zo\xc3\xab\":1,\"caf\xc3\xa9\":{\"\xc3\xa9\":2}}"},
            {"keys beyond Latin-1", "{\"\xe2\x82\xac\":1,\"\xf0\x9f\x9a\x80\":[2]}"},
            {"escaped keys", "{\"\\u00e9\":1,\"a\\u0000b\":2,\"\":3}"},
            {"literals", "[true,false,null,{\"t\":true,\"f\":false,\"n\":null}]"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QByteArray(row[1]);
        for (const int n : {23, 24, 255, 256, 65535, 65536}) {
            QTest::addRow("text of %d", n) << ('"' + QByteArray(n, 'x') + '"');
            // The text has exactly n bytes but fewer characters: n = 24 gives 12 x and 6 two-byte
            // characters, so 18 characters. That byte length needs the longer CBOR form and the
            // character count does not, so mixing them up shows. The y fills the odd byte for a
            // size such as 25.
            QTest::addRow("non-ASCII text of %d bytes", n) << ('"' + QByteArray(n / 2, 'x')
                + QByteArray((n - n / 2) / 2, 'Z').replace("Z", "\xc3\xa9") + QByteArray((n - n / 2) % 2, 'y') + '"');
            QTest::addRow("key of %d", n) << ("{\"" + QByteArray(n, 'k') + "\":1}");
        }
        QByteArray wide = "[";
        for (int i = 0; i < 70000; ++i)
            wide += (i ? ",-" : "-") + QByteArray::number(i);
        QTest::newRow("array of 70000") << (wide + ']');
        // Member i has a text of i characters, from empty to 299, so the text lengths and the
        // member count both pass 255.
        QByteArray members = "{";
        for (int i = 0; i < 300; ++i)
            members += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":\"" + QByteArray(i, 'v') + '"';
        QTest::newRow("object of 300 long texts") << (members + '}');
        for (const int depth : {100, 500, 1000}) {
            QTest::addRow("arrays %d deep", depth) << (QByteArray(depth, '[') + QByteArray(depth, ']'));
            QByteArray objects;
            for (int i = 0; i < depth; ++i)
                objects += "{\"a\":";
            QTest::addRow("objects %d deep", depth) << (objects + "1" + QByteArray(depth, '}'));
        }
    }
    void directAndEncodedValuesAgree()
    {
        QFETCH(QByteArray, text);
        // The padding makes the second object long enough for the encoded route. If the limit for
        // filling an object directly rose past 31 members, both objects would take the same route
        // and comparing them would prove nothing.
        QByteArray padding;
        for (int i = 0; i < 30; ++i)
            padding += "\"p" + QByteArray::number(i) + "\":0,";
        QString error;
        const QCborValue shortOne = Json::parse("{\"v\":" + text + '}', &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QCborValue longOne = Json::parse('{' + padding + "\"v\":" + text + '}', &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(longOne.toMap().size(), 31);
        const QCborValue direct = shortOne.toMap().value(QStringLiteral("v"));
        const QCborValue encoded = longOne.toMap().value(QStringLiteral("v"));
        // A missing key gives undefined in either map, and two undefined values would pass the
        // comparisons below.
        QVERIFY(!direct.isUndefined());
        QCOMPARE(direct.type(), encoded.type());
        QCOMPARE(direct, encoded);
        QCOMPARE(direct.toCbor(), encoded.toCbor());
        QCOMPARE(Json::stringify(direct), Json::stringify(encoded));
        QCOMPARE(Json::parse(text).toCbor(), direct.toCbor());
        if (!direct.isMap())
            return;
        // Each member is found by its text in both, and by a Latin-1 view where it has one.
        const QCborMap dm = direct.toMap(), em = encoded.toMap();
        QCOMPARE(dm.size(), em.size());
        for (auto it = dm.cbegin(); it != dm.cend(); ++it) {
            const QString key = it.key().toString();
            QCOMPARE(em.value(key), it.value());
            QCOMPARE(dm.value(key), it.value());
            const QByteArray latin1 = key.toLatin1();
            // toLatin1 replaces a character outside Latin-1, so the way there and back tells
            // whether the view still names this key. The key é survives it, the key € does not and
            // is skipped.
            if (QString::fromLatin1(latin1) == key) {
                QCOMPARE(em.value(QLatin1StringView(latin1)), it.value());
                QCOMPARE(dm.value(QLatin1StringView(latin1)), it.value());
            }
        }
    }

    // JSON has no undefined value, so undefined can stand for failure and stays distinct from a
    // null that was really sent.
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
        // JSON cannot write NaN, so it has to come out as null; the quote inside the text gets a
        // backslash.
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

    // Short objects are filled member by member, long ones read back from CBOR: both keep every
    // member as sent, a repeated one too (twice, in place), and nest in each other.
    void membersKeptAsSent_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Count of members in the top object, with a repeated one counted again, or -1 where the
        // top value is an array.
        QTest::addColumn<int>("topMembers");
        // Left without its closing brace, so that a row can append members before it closes the
        // object.
        QByteArray longObject = "{";
        for (int i = 0; i < 30; ++i)
            longObject += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        QTest::newRow("repeated member") << QByteArray(R"({"a":1,"b":2,"a":3})") << 3;
        QTest::newRow("repeated non-ASCII member") << QByteArray("{\"Zo\xc3\xab\":1,\"Zo\xc3\xab\":[2]}") << 2;
        QTest::newRow("repeated member of a record") << QByteArray(R"([{"id":"1","v":{},"id":"2"},{"id":"3"}])") << -1;
        QTest::newRow("repeated member of a long object") << (longObject + ",\"k3\":\"again\"}") << 31;
        QTest::newRow("long object in short ones") << ("{\"data\":[" + longObject + "}],\"success\":true}") << 2;
        QTest::newRow("short objects in a long one") << (longObject + ",\"x\":{\"a\":[{\"b\":null}]}}") << 31;
    }
    void membersKeptAsSent()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, topMembers);
        const QCborValue v = Json::parse(text);
        // The rows are compact JSON, so equal text proves the order, place and value of repeated
        // members at once.
        QCOMPARE(Json::stringify(v), text);
        if (topMembers >= 0)
            QCOMPARE(v.toMap().size(), topMembers);
        // Of the rows, just {"a":1,"b":2,"a":3} meets this condition; the lookup has to give 1 and
        // not the later 3.
        if (v.isMap() && v.toMap().size() == 3 && v.toMap().contains(QStringLiteral("b")))
            QCOMPARE(v.toMap().value(QStringLiteral("a")), QCborValue(1)); // the first one is read
    }

    // A reply's envelope and its "data" are read straight from the text: each must be what the whole
    // parsed value says, the first of a repeated member included.
    void membersReadAsTheWholeValueSays_data()
    {
        QTest::addColumn<QByteArray>("text");
        QByteArray longObject = "{";
        for (int i = 0; i < 30; ++i)
            longObject += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        QTest::newRow("envelope") << QByteArray(R"({"success":true,"data":{"rows":[1,"a",null]}})");
        QTest::newRow("data first") << QByteArray(R"({"data":[{"x":1.5}],"success":true})");
        QTest::newRow("no data") << QByteArray(R"({"success":true})");
        QTest::newRow("data null") << QByteArray(R"({"success":true,"data":null})");
        QTest::newRow("repeated data") << QByteArray(R"({"success":true,"data":1,"data":[2]})");
        QTest::newRow("repeated success") << QByteArray(R"({"success":false,"success":true,"data":3})");
        QTest::newRow("escaped key") << QByteArray(R"({"succ\u0065ss":true,"d\u0061ta":"yes"})");
        QTest::newRow("non-ASCII member beside") << QByteArray("{\"Zo\xc3\xab\":1,\"data\":\"\xc3\xa9t\xc3\xa9\"}");
        QTest::newRow("error text") << QByteArray(R"({"error":"bad","data":1})");
        QTest::newRow("error object") << QByteArray(R"({"error":{"code":7},"success":"yes"})");
        QTest::newRow("long object") << (longObject + ",\"data\":{\"a\":[1]},\"success\":true,\"data\":0}");
        // Here data sits one level down, so the top object has no such member and undefined is
        // expected.
        QTest::newRow("nested data only") << QByteArray(R"({"result":{"data":1}})");
        QTest::newRow("array") << QByteArray(R"([{"success":true,"data":1}])");
        QTest::newRow("number") << QByteArray("42");
        QTest::newRow("text") << QByteArray(R"("data")");
        QTest::newRow("no JSON") << QByteArray(R"({"data":)");
        QTest::newRow("empty") << QByteArray();
    }
    void membersReadAsTheWholeValueSays()
    {
        QFETCH(QByteArray, text);
        QString error;
        const QCborValue whole = Json::parse(text, &error);
        // toMap gives an empty map for an array, a number or a failed parse, so the members
        // expected in those rows are undefined.
        const QCborMap map = whole.toMap();
        // A failing QCOMPARE returns from the lambda alone: the failure is recorded and the test
        // goes on to its next check.
        const auto expect = [&](const QCborValue &got, const char *key) {
            const QCborValue want = map.value(QLatin1StringView(key));
            QCOMPARE(got, want);
            QCOMPARE(got.toCbor(), want.toCbor());
        };
        expect(Json::member(text, QLatin1StringView("data")), "data");

        // Read the same from a text with spare room after its end, as replies are.
        QByteArray padded = text;
        // reserve raises the capacity but not the size, so the text stays the same and has at
        // least Json::Padding allocated bytes after its end.
        padded.reserve(text.size() + Json::Padding);
        expect(Json::member(padded, QLatin1StringView("data")), "data");

        const Json::Envelope e = Json::envelope(padded);
        // Being valid and being an object are separate: the array and number rows are valid
        // without being objects, the cut-off row is neither.
        QCOMPARE(e.valid, error.isEmpty());
        QCOMPARE(e.object, whole.isMap());
        expect(e.success, "success");
        expect(e.error, "error");
    }
};

// The test class has Q_OBJECT inside a .cpp file, so the moc output is included here, after the
// class definition it needs.
LW_TEST_MAIN(TestJson)
#include "tst_json.moc"
