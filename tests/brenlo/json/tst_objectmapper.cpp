/*
 * Checks how ObjectMapper fills the properties of QObject records from JSON, either through a
 * parsed CBOR tree or straight from the text. The helper fill picks the route, and the tests of
 * field values run once for each, so the same JSON has to give the same record both ways. Further
 * tests cover updating an existing record, reading arrays, failing on unreadable text and turning
 * text into numbers. initTestCase registers both record types before the other slots run. Records
 * made by fill belong to a QObject on the test's stack, which deletes them when the test ends.
 */
#include "TestSupport.h"

#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/RecordTypes.h"

#include <QCborArray>
#include <QCborMap>
#include <QPointer>

#include <cmath>

/** A nested record of the test. */
class MapChild : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(double real READ real WRITE setReal)
public:
    // Q_INVOKABLE makes the constructor known to the meta-object, so a record can be created from
    // its staticMetaObject without naming the class.
    Q_INVOKABLE explicit MapChild(QObject *parent = nullptr) : QObject(parent) { }
    QString text() const { return m_text; }
    void setText(const QString &v) { m_text = v; }
    double real() const { return m_real; }
    void setReal(double v) { m_real = v; }

private:
    QString m_text = QStringLiteral("child default");
    double m_real = 0;
};

/** One field of every kind the mapper converts to, each with a recognisable default. */
class MapRecord : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("element:children", "MapChild")
    Q_CLASSINFO("element:collection", "MapChild")
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(double real READ real WRITE setReal)
    Q_PROPERTY(int int32 READ int32 WRITE setInt32)
    Q_PROPERTY(bool flag READ flag WRITE setFlag)
    Q_PROPERTY(QVariant any READ any WRITE setAny)
    Q_PROPERTY(QCborValue raw READ raw WRITE setRaw)
    Q_PROPERTY(MapChild *child READ child WRITE setChild)
    Q_PROPERTY(QVariantList children READ children WRITE setChildren)
    Q_PROPERTY(QVariantList plain READ plain WRITE setPlain)
    Q_PROPERTY(platform::ListCollection *collection READ collection WRITE setCollection)
    Q_PROPERTY(QString derived READ derived)
public:
    // The record starts with a child of its own, so a child kept after a wrong kind can be told
    // from one cleared by null.
    Q_INVOKABLE explicit MapRecord(QObject *parent = nullptr) : QObject(parent), m_child(new MapChild(this)) { }

    QString text() const { return m_text; }
    void setText(const QString &v) { m_text = v; }
    double real() const { return m_real; }
    void setReal(double v) { m_real = v; }
    int int32() const { return m_int32; }
    void setInt32(int v) { m_int32 = v; }
    bool flag() const { return m_flag; }
    void setFlag(bool v) { m_flag = v; }
    QVariant any() const { return m_any; }
    void setAny(const QVariant &v) { m_any = v; }
    QCborValue raw() const { return m_raw; }
    void setRaw(const QCborValue &v) { m_raw = v; }
    MapChild *child() const { return m_child; }
    // This swaps the pointer and deletes nothing. A former child still has the record as its
    // parent and goes with it at the latest.
    void setChild(MapChild *v) { m_child = v; }
    QVariantList children() const { return m_children; }
    void setChildren(const QVariantList &v) { m_children = v; }
    QVariantList plain() const { return m_plain; }
    void setPlain(const QVariantList &v) { m_plain = v; }
    platform::ListCollection *collection() const { return m_collection; }
    void setCollection(platform::ListCollection *v) { m_collection = v; }
    // The property has no WRITE, so a JSON key named derived has nothing to write to.
    QString derived() const { return QStringLiteral("derived"); }

private:
    QString m_text = QStringLiteral("default");
    // Not zero, so that a kept default differs from the 0 that null or an empty text gives.
    double m_real = 7;
    int m_int32 = 7;
    // Starts true, so a row that expects false shows that the value was written.
    bool m_flag = true;
    QVariant m_any = QStringLiteral("default");
    QCborValue m_raw;
    QPointer<MapChild> m_child;
    // One element rather than none, so a list emptied by null differs from a list left alone.
    QVariantList m_children {QStringLiteral("default")};
    QVariantList m_plain {QStringLiteral("default")};
    QPointer<platform::ListCollection> m_collection;
};

using brenlo::ObjectMapper;

class TestObjectMapper : public QObject
{
    Q_OBJECT

    /** Fills a new MapRecord from the JSON text, through the CBOR tree or straight from the text. */
    static MapRecord *fill(const QByteArray &json, bool fromText, QObject *parent)
    {
        // mapObject knows the class from the meta-object it is given, so the result is cast back
        // to that same class. A null from a failed read stays null through the cast.
        if (fromText)
            return static_cast<MapRecord *>(
                ObjectMapper::mapObject(json, &MapRecord::staticMetaObject, nullptr, parent));
        return ObjectMapper::map<MapRecord>(brenlo::Json::parse(json), true, parent);
    }

    static void bothPaths()
    {
        QTest::addColumn<bool>("fromText");
        QTest::newRow("cbor") << false;
        QTest::newRow("text") << true;
    }

private slots:
    void initTestCase()
    {
        // MapRecord names its element type just as the text "MapChild" in its class infos, so both
        // types are registered before any record is mapped.
        platform::RecordTypes::add<MapChild>();
        platform::RecordTypes::add<MapRecord>();
    }

    void conversions_data()
    {
        QTest::addColumn<bool>("fromText");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        // A null QString, not an empty one: JSON null has to stay distinct from "" in a text
        // field.
        const QVariant nullText = QVariant::fromValue(QString());
        const QVariant nan = std::nan("");
        struct Row
        {
            const char *name, *field, *json;
            QVariant expected;
        };
        // An object or array leaves a text, number or bool as it was, while null is written, as a
        // null text or 0. Blanks around a number are ignored, so " 12 " gives 12, but "1,234" and
        // "$5" are no numbers and give NaN; "abc" gives 0 in an int. A real put in an int is cut
        // toward zero, -3.5 to -3. Beyond 32 bits the low bits are kept: 4294967297 is 2^32 + 1
        // and gives 1, 2147483648 is 2^31 and gives the smallest int.
        const QList<Row> rows = {
            {"text/text", "text", "\"abc\"", QStringLiteral("abc")},
            {"text/integer", "text", "12", QStringLiteral("12")},
            {"text/real", "text", "12.5", QStringLiteral("12.5")},
            {"text/negative real", "text", "-0.125", QStringLiteral("-0.125")},
            {"text/whole real", "text", "3.0", QStringLiteral("3")},
            {"text/true", "text", "true", QStringLiteral("true")},
            {"text/null", "text", "null", nullText},
            {"text/object keeps default", "text", "{\"a\":1}", QStringLiteral("default")},
            {"text/array keeps default", "text", "[1]", QStringLiteral("default")},
            {"real/real", "real", "3.5", 3.5},
            {"real/number text", "real", "\"3.5\"", 3.5},
            {"real/padded text", "real", "\" 12 \"", 12.0},
            {"real/exponent text", "real", "\"1e3\"", 1000.0},
            {"real/hex text", "real", "\"0x10\"", 16.0},
            {"real/empty text", "real", "\"\"", 0.0},
            {"real/no number", "real", "\"abc\"", nan},
            {"real/separators", "real", "\"1,234\"", nan},
            {"real/currency", "real", "\"$5\"", nan},
            {"real/null", "real", "null", 0.0},
            {"real/true", "real", "true", 1.0},
            {"real/object keeps default", "real", "{\"a\":1}", 7.0},
            {"real/array keeps default", "real", "[1]", 7.0},
            {"int/cut", "int32", "12.9", 12},
            {"int/negative cut", "int32", "-3.5", -3},
            {"int/text", "int32", "\"17.9\"", 17},
            {"int/wrap", "int32", "4294967297", 1},
            {"int/wrap to negative", "int32", "2147483648", std::numeric_limits<int>::min()},
            {"int/no number", "int32", "\"abc\"", 0},
            {"int/object keeps default", "int32", "{}", 7},
            {"bool/false", "flag", "false", false},
            {"bool/zero", "flag", "0", false},
            {"bool/two", "flag", "2", true},
            {"bool/text 0", "flag", "\"0\"", false},
            {"bool/text false", "flag", "\"false\"", false},
            {"bool/text yes", "flag", "\"yes\"", true},
            {"bool/empty", "flag", "\"\"", false},
            {"bool/array keeps default", "flag", "[]", true},
            {"any/integer", "any", "5", 5},
            {"any/real", "any", "5.25", 5.25},
            {"any/text", "any", "\"x\"", QStringLiteral("x")},
            {"any/true", "any", "true", true},
            {"any/null", "any", "null", QVariant::fromValue(nullptr)},
        };
        // Every row runs on both routes, its field and JSON joined into a one-member object such
        // as {"int32":12.9}.
        for (bool fromText : {false, true})
            for (const Row &r : rows)
                QTest::addRow("%s/%s", fromText ? "text" : "cbor", r.name)
                    << fromText << QString::fromLatin1(r.field) << QByteArray("{\"") + r.field + "\":" + r.json + "}"
                    << r.expected;
    }

    void conversions()
    {
        QFETCH(bool, fromText);
        QFETCH(QString, field);
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QObject owner;
        MapRecord *r = fill(json, fromText, &owner);
        QVERIFY(r);
        const QVariant got = r->property(field.toLatin1().constData());
        // NaN is not equal to itself, so these rows are settled by isnan and leave before the
        // comparison.
        if (expected.metaType().id() == QMetaType::Double && std::isnan(expected.toDouble())) {
            QVERIFY2(std::isnan(got.toDouble()), qPrintable(got.toString()));
            return;
        }
        // QVariant equality converts between number types, so 5 and 5.0 would pass as equal; this
        // check demands an int for the integer 5.
        QCOMPARE(got.metaType(), expected.metaType());
        QCOMPARE(got, expected);
        // A null and an empty QString compare equal, so the null text row needs this extra check.
        if (expected.metaType().id() == QMetaType::QString)
            QCOMPARE(got.toString().isNull(), expected.toString().isNull());
    }

    void anyValueKeepsContainersInOrder_data() { bothPaths(); }
    void anyValueKeepsContainersInOrder()
    {
        QFETCH(bool, fromText);
        QObject owner;
        MapRecord *r
            = fill(R"({"any": {"zeta": 1, "alpha": [3, 2, 1]}, "raw": {"b": true, "a": null}})", fromText, &owner);
        // A container in a QVariant field arrives as a QCborValue. A QVariantMap would sort its
        // keys and put alpha before zeta.
        const QCborValue any = r->any().value<QCborValue>();
        QVERIFY(any.isMap());
        QCOMPARE(any.toMap().keys().first().toString(), QStringLiteral("zeta"));
        QCOMPARE(brenlo::Json::stringify(any), QByteArray(R"({"zeta":1,"alpha":[3,2,1]})"));
        QCOMPARE(brenlo::Json::stringify(r->raw()), QByteArray(R"({"b":true,"a":null})"));
    }

    void nestedRecordsAndArrays_data() { bothPaths(); }
    void nestedRecordsAndArrays()
    {
        QFETCH(bool, fromText);
        QObject owner;
        // The child's real comes as the text "2.5" and is converted as in the outer record; the
        // key unknown matches no property and is passed over.
        MapRecord *r = fill(R"({
            "child": {"text": "inner", "real": "2.5", "unknown": 1},
            "children": [{"text": "first"}, {"text": "second", "real": 4}, {"text": "third"}],
            "plain": ["a", 2, null],
            "collection": [{"text": "x"}, {"text": "y"}]
        })",
            fromText, &owner);
        QVERIFY(r->child());
        QCOMPARE(r->child()->text(), QStringLiteral("inner"));
        QCOMPARE(r->child()->real(), 2.5);
        QCOMPARE(r->child()->parent(), r);

        QCOMPARE(r->children().size(), 3);
        QStringList texts;
        for (const QVariant &v : r->children()) {
            auto *c = qobject_cast<MapChild *>(v.value<QObject *>());
            QVERIFY(c);
            texts << c->text();
        }
        QCOMPARE(texts, QStringList({"first", "second", "third"}));

        // plain has no element class info, so its items stay simple values, and null is kept as an
        // item instead of shortening the list.
        QCOMPARE(r->plain(), QVariantList({QStringLiteral("a"), 2, QVariant::fromValue(nullptr)}));

        // The field starts null, so a collection found here was set by the mapping.
        QVERIFY(r->collection());
        const auto items = r->collection()->objects<MapChild>();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(1)->text(), QStringLiteral("y"));
    }

    void wrongKindsKeepDefaults_data() { bothPaths(); }
    void wrongKindsKeepDefaults()
    {
        QFETCH(bool, fromText);
        QObject owner;
        // The first six values have kinds their fields cannot take. derived has no setter, and
        // objectName is a writable property of QObject itself that has to stay untouched.
        MapRecord *r = fill(R"({"child": 5, "children": "abc", "plain": {"a": 1}, "collection": "x",
                                "real": {"n": 1}, "text": [1, 2], "derived": "ignored", "objectName": "no"})",
            fromText, &owner);
        QVERIFY(r->child());
        QCOMPARE(r->child()->text(), QStringLiteral("child default"));
        QCOMPARE(r->children(), QVariantList({QStringLiteral("default")}));
        QCOMPARE(r->plain(), QVariantList({QStringLiteral("default")}));
        QVERIFY(!r->collection());
        QCOMPARE(r->real(), 7.0);
        QCOMPARE(r->text(), QStringLiteral("default"));
        QCOMPARE(r->objectName(), QString());
    }

    void nullClearsRecordsAndLists_data() { bothPaths(); }
    void nullClearsRecordsAndLists()
    {
        QFETCH(bool, fromText);
        QObject owner;
        // Null is not treated as a wrong kind: it is written, so the default child and the default
        // list item have to go.
        MapRecord *r = fill(R"({"child": null, "children": null})", fromText, &owner);
        QVERIFY(!r->child());
        QVERIFY(r->children().isEmpty());
    }

    void updateKeepsFieldsWithoutKeys()
    {
        MapRecord r;
        r.setText(QStringLiteral("kept"));
        ObjectMapper::update(&r, brenlo::Json::parse(R"({"real": 1.5, "nothing": true})"));
        QCOMPARE(r.text(), QStringLiteral("kept"));
        QCOMPARE(r.real(), 1.5);
        QCOMPARE(r.int32(), 7);

        // updateFrom returns whether the text could be read. real still holds the 1.5 of the first
        // update, so a key left out changes nothing here either.
        QVERIFY(ObjectMapper::updateFrom(&r, R"({"text": "changed"})"));
        QCOMPARE(r.text(), QStringLiteral("changed"));
        QCOMPARE(r.real(), 1.5);
    }

    void notAnObjectGivesDefaults_data()
    {
        // These texts are valid JSON, so the result is a record with defaults; text that cannot be
        // parsed gives null instead.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("text") << QByteArray("\"x\"");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("number") << QByteArray("3");
    }
    void notAnObjectGivesDefaults()
    {
        QFETCH(QByteArray, json);
        QObject owner;
        for (bool fromText : {false, true}) {
            MapRecord *r = fill(json, fromText, &owner);
            QVERIFY(r);
            QCOMPARE(r->text(), QStringLiteral("default"));
        }
    }

    void arraysFromText()
    {
        QObject owner;
        QString error;
        // The 3 is no object but still yields a record, so positions in the list match those in
        // the JSON array.
        QList<MapRecord *> list
            = ObjectMapper::mapArray<MapRecord>(R"([{"text": "a"}, {"text": "b"}, 3])", &error, &owner);
        QVERIFY(error.isEmpty());
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->text(), QStringLiteral("a"));
        QCOMPARE(list.at(1)->text(), QStringLiteral("b"));
        QCOMPARE(list.at(2)->text(), QStringLiteral("default")); // an element that is no object
        QCOMPARE(list.at(0)->parent(), &owner);

        list = ObjectMapper::mapArray<MapRecord>(
            R"({"success": true, "data": [{"text": "in envelope"}]})", &error, &owner, "/data");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0)->text(), QStringLiteral("in envelope"));

        // With an object in place of the array, its member values become the elements, in their
        // order.
        list = ObjectMapper::mapArray<MapRecord>(R"({"k1": {"text": "one"}, "k2": {"text": "two"}})", &error, &owner);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(1)->text(), QStringLiteral("two"));
    }

    void unreadableTextIsAnError()
    {
        QString error;
        QList<QObject *> out;
        QVERIFY(!ObjectMapper::mapArray("<html>oops</html>", &MapRecord::staticMetaObject, out, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(out.isEmpty());
        QVERIFY(!ObjectMapper::mapObject("{\"text\":", &MapRecord::staticMetaObject, &error));
        // A path that leads nowhere is an error, so a caller can tell a missing array from one
        // without elements.
        QVERIFY(!ObjectMapper::mapArray("{\"data\": []}", &MapRecord::staticMetaObject, out, &error, nullptr, "/nope"));
        MapRecord r;
        QVERIFY(!ObjectMapper::updateFrom(&r, "", &error));
        QCOMPARE(r.text(), QStringLiteral("default"));
    }

    void numbersFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "42" << 42.0;
        QTest::newRow("signed") << "-0.5" << -0.5;
        // A point at the start or end of a number is accepted in a text, although JSON itself
        // refuses both forms.
        QTest::newRow("point first") << ".25" << 0.25;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("exponent") << "2.5E-1" << 0.25;
        QTest::newRow("blank") << " \t" << 0.0;
        QTest::newRow("infinity") << "-Infinity" << -qInf();
        QTest::newRow("two points") << "1.2.3" << qQNaN();
        QTest::newRow("lone point") << "." << qQNaN();
        // The whole text has to be a number; the leading 12 is not taken on its own.
        QTest::newRow("letters") << "12abc" << qQNaN();
        QTest::newRow("nan text") << "nan" << qQNaN();
        QTest::newRow("plus sign, blanks around") << " +7.5\n" << 7.5;
        QTest::newRow("hexadecimal") << "0x1F" << 31.0;
        QTest::newRow("beyond a double") << "1e400" << qInf();
        // U+00A0 is trimmed like a blank. In UTF-8 it is the two bytes c2 a0, so the byte version
        // has to recognise the pair.
        QTest::newRow("no-break space") << QStringLiteral("\u00a012") << 12.0;
        // U+0661 is a digit in Unicode but not one of 0 to 9, so the text is no number.
        QTest::newRow("other digits") << QStringLiteral("\u0661") << qQNaN();
    }
    void numbersFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // The text and its UTF-8 bytes read the same.
        const QByteArray utf8 = text.toUtf8();
        for (const double got : {ObjectMapper::toNumber(text), ObjectMapper::toNumber(QByteArrayView(utf8))}) {
            if (std::isnan(expected))
                QVERIFY(std::isnan(got));
            else
                QCOMPARE(got, expected);
        }
    }
};

// The moc output included below covers the two record classes as well as the test, so it has to
// follow all three definitions.
LW_TEST_MAIN(TestObjectMapper)
#include "tst_objectmapper.moc"
