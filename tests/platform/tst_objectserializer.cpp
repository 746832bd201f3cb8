/*
 * Checks that values survive the way to CBOR bytes and back with their type, and that bytes which
 * cannot be read give an invalid value with ok set to false. Plain values, lists and maps are
 * compared directly; records are written with their type name and built again through the
 * factories of RecordTypes. Objects that come back belong to the caller, who must delete them. The
 * damage tests swap in a counting factory to see that objects made before a failure are freed.
 */
#include "TestSupport.h"

#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "app/valueObjects/LocationVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/ObjectSerializer.h"
#include "platform/storage/RecordTypes.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>

#include <cmath>

using ledgerwick::AccountCurrencyVO;
using ledgerwick::AccountPreferencesVO;
using platform::ObjectSerializer;

class TestObjectSerializer : public QObject
{
    Q_OBJECT
private slots:
    void plainKindsRoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("int") << QVariant(42);
        QTest::newRow("negative int") << QVariant(-7);
        // 2 to the power of 40 does not fit into 32 bits and must come back as a 64-bit type,
        // while 42 stays an int.
        QTest::newRow("int64") << QVariant(qint64(1) << 40);
        QTest::newRow("real") << QVariant(3.25);
        QTest::newRow("text") << QVariant(QStringLiteral("Grüße, ☕ und 油"));
        QTest::newRow("empty text") << QVariant(QStringLiteral(""));
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01\xff", 3));
        // Has 250 milliseconds, which would be lost if only whole seconds were kept.
        QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 3, 9), QTime(2, 30, 15, 250)));
        QTest::newRow("list") << QVariant(QVariantList {1, "two", 3.5, QVariantList {false}});
        QTest::newRow("keyed record") << QVariant(
            QVariantMap {{"data", QVariantList {1, 2}}, {"updateTime", QDateTime(QDate(2026, 1, 2), QTime(3, 4))}});
        QTest::newRow("hash") << QVariant(QVariantHash {{"a", 1}});
    }
    void plainKindsRoundTrip()
    {
        QFETCH(QVariant, value);
        bool ok = false;
        const QVariant back = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(value), &ok);
        QVERIFY(ok);
        // Compared on its own, so that an int returned as a wider number, or a hash returned as a
        // map, does not pass for equal.
        QCOMPARE(back.metaType(), value.metaType());
        QCOMPARE(back, value);
    }

    void nanAndRawCborKeepTheirForm()
    {
        // Not a row of the table above, because NaN is not equal to itself and a comparison would
        // fail.
        const QVariant nan = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(std::nan("")));
        QVERIFY(std::isnan(nan.toDouble()));

        // A QCborMap keeps the order of insertion, while a QVariantMap sorts its keys and would
        // put "alpha" first.
        QCborMap ordered;
        ordered.insert(QStringLiteral("zeta"), 1);
        ordered.insert(QStringLiteral("alpha"), 2);
        const QVariant back
            = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(QVariant::fromValue(QCborValue(ordered))));
        const QCborMap m = back.value<QCborValue>().toMap();
        QCOMPARE(m.keys().first().toString(), QStringLiteral("zeta"));
    }

    void typedRecordsComeBackAsTheirType()
    {
        AccountPreferencesVO prefs;
        // A record inside a record, to show that the inner one is rebuilt with its type too.
        auto *cur = new AccountCurrencyVO(&prefs);
        cur->setSign(QStringLiteral("€"));
        cur->setPosition(QStringLiteral("append"));
        cur->setBrackets(true);
        prefs.setCurrency(cur);
        prefs.setMeasuringsystem(QStringLiteral("us"));

        const QVariant back
            = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(QVariant::fromValue<QObject *>(&prefs)));
        // Takes over the record, which nothing else would delete.
        std::unique_ptr<QObject> owner(back.value<QObject *>());
        auto *p = qobject_cast<AccountPreferencesVO *>(owner.get());
        QVERIFY(p);
        QCOMPARE(p->measuringsystem(), QStringLiteral("us"));
        QVERIFY(p->currency());
        QCOMPARE(p->currency()->sign(), QStringLiteral("€"));
        QCOMPARE(p->currency()->position(), QStringLiteral("append"));
        QVERIFY(p->currency()->brackets());
        // The inner record must be a child of the outer one, so that it is freed with it.
        QCOMPARE(p->currency()->parent(), p);
    }

    void bindableListOfRecords()
    {
        platform::ListCollection list;
        for (const char *s : {"$", "€"}) {
            // The list is the parent and frees the records at the end.
            auto *c = new AccountCurrencyVO(&list);
            c->setSign(QString::fromUtf8(s));
            list.addItem(QVariant::fromValue<QObject *>(c));
        }
        // The list stands inside a map, so its type must be kept at a lower level as well.
        const QVariant entry = QVariantMap {{"data", QVariant::fromValue<QObject *>(&list)}};
        const QVariantMap back = ObjectSerializer::fromBytes(ObjectSerializer::toBytes(entry)).toMap();
        std::unique_ptr<QObject> owner(back.value("data").value<QObject *>());
        auto *l = qobject_cast<platform::ListCollection *>(owner.get());
        QVERIFY(l);
        const auto records = l->objects<AccountCurrencyVO>();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(1)->sign(), QStringLiteral("€"));
    }

    void unreadableBytesReadAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length of 10 takes in the zero byte and the text after it.
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage", 10);
        // Cuts the last two bytes, so the text "three" ends too early.
        QTest::newRow("truncated") << ObjectSerializer::toBytes(QVariantList {1, 2, "three"}).chopped(2);
        // A record is tag 27 around an array of type name and members. This one is well formed,
        // but no such type is registered; the row after it has a text where the array should be.
        QCborArray rec {QStringLiteral("NoSuchRecordVO"), QCborMap {}};
        QTest::newRow("unknown type") << QCborValue(QCborTag(27), rec).toCbor();
        QTest::newRow("damaged record") << QCborValue(QCborTag(27), QStringLiteral("x")).toCbor();
        // Read back it would be written one level deeper than the parser takes.
        QTest::newRow("nested too deep") << QByteArray(1000, '\x81') + QByteArray("\xf7", 1);
    }
    void unreadableBytesReadAsAbsent()
    {
        QFETCH(QByteArray, bytes);
        // Any text will do, but a warning has to come, else the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        // Starts as true, so that the check below proves that it was set.
        bool ok = true;
        const QVariant v = ObjectSerializer::fromBytes(bytes, &ok);
        QVERIFY(!ok);
        QVERIFY(!v.isValid());
    }

    // Records made before the damage is met are freed, also those already placed in a container.
    void damagedValueFreesWhatItMade_data()
    {
        // In the first row, written by hand, the hex byte 76 before the type name gives that
        // name's length: text of 22 bytes, as "ledgerwick::LocationVO" has. Another name needs
        // another byte.
        QTest::addColumn<QByteArray>("bytes");
        // How many records the factory must have made by the time the damage is met.
        QTest::addColumn<int>("records");
        // {"data": LocationVO{}, -1: -1}: the second key is no text.
        QTest::newRow("record, then a bad key") << QByteArray::fromHex("a26464617461d81b8276")
                + QByteArray("ledgerwick::LocationVO")
                + QByteArray::fromHex("a02020") << 1;
        const QCborValue rec(QCborTag(27), QCborArray {QStringLiteral("ledgerwick::LocationVO"), QCborMap {}});
        QTest::newRow("records in a list, then an unknown type") << QCborValue(
            QCborArray {rec, rec, QCborValue(QCborTag(27), QCborArray {QStringLiteral("NoSuchVO"), QCborMap {}})})
                                                                        .toCbor()
                                                                 << 2;
        QTest::newRow("bindable list, then a damaged record")
            << QCborValue(QCborArray {QCborValue(QCborTag(55801), QCborArray {rec, rec}), QCborValue(QCborTag(27), 5)})
                   .toCbor()
            << 2;
        // The outer record and the one in "name" make 2. The damage is the number used as a key
        // within "id".
        QTest::newRow("nested record with a bad member") << QCborValue(QCborTag(27),
            QCborArray {QStringLiteral("ledgerwick::LocationVO"),
                QCborMap {{QStringLiteral("name"), rec},
                    {QStringLiteral("id"), QCborMap {{1, 2}}}}}).toCbor()
                                                         << 2;
    }
    // A repeated key keeps its last value, and the record it replaced is freed.
    void repeatedKeyFreesTheReplacedRecord()
    {
        int alive = 0;
        // Takes the place of the usual factory and counts objects up when made and down when
        // destroyed.
        platform::RecordTypes::addFactory(QStringLiteral("ledgerwick::LocationVO"), [&]() -> QObject * {
            auto *o = new ledgerwick::LocationVO;
            ++alive;
            QObject::connect(o, &QObject::destroyed, [&] { --alive; });
            return o;
        });
        const QCborValue rec(QCborTag(27), QCborArray {QStringLiteral("ledgerwick::LocationVO"), QCborMap {}});
        // {"data": rec, "data": rec}, which QCborMap itself would not build.
        const QByteArray bytes
            = QByteArray::fromHex("a26464617461") + rec.toCbor() + QByteArray::fromHex("6464617461") + rec.toCbor();
        bool ok = false;
        const QVariantMap m = ObjectSerializer::fromBytes(bytes, &ok).toMap();
        // The usual factory is put back before the checks, as a failing check leaves the function
        // at once. The counting one refers to a local variable and must not be called after that.
        platform::RecordTypes::add<ledgerwick::LocationVO>();
        QVERIFY(ok);
        QCOMPARE(m.size(), 1);
        // The replaced record is gone and the one in the map lives on.
        QCOMPARE(alive, 1);
        // Deleting the map would not delete the object it points to.
        delete m.value("data").value<QObject *>();
        QCOMPARE(alive, 0);
    }

    void damagedValueFreesWhatItMade()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        int made = 0, alive = 0;
        // Counts what was made apart from what is still alive, as the checks at the end need both.
        platform::RecordTypes::addFactory(QStringLiteral("ledgerwick::LocationVO"), [&]() -> QObject * {
            auto *o = new ledgerwick::LocationVO;
            ++made;
            ++alive;
            QObject::connect(o, &QObject::destroyed, [&] { --alive; });
            return o;
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        bool ok = true;
        const QVariant v = ObjectSerializer::fromBytes(bytes, &ok);
        // Done before the first check for the same reason as in the test above: the factory uses
        // local counters.
        platform::RecordTypes::add<ledgerwick::LocationVO>();
        QVERIFY(!ok);
        QVERIFY(!v.isValid());
        // Without this the next check would also pass if no record had ever been made.
        QCOMPARE(made, records);
        QCOMPARE(alive, 0);
    }
};

LW_TEST_MAIN(TestObjectSerializer)
#include "tst_objectserializer.moc"
