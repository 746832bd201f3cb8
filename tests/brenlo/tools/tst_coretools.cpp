/*
 * Pins down the edge cases of the free helper functions in CoreTools: emptiness, trimming,
 * truthiness, zero padding and turning CBOR data into value objects. Most checks pair a data slot,
 * which fills a table, with a slot of the same name that Qt Test runs once per row. The list and
 * extraction checks build their input in place, since they work with live objects. Several rows
 * mark where one helper's idea of "nothing" differs from another's.
 */
#include "TestSupport.h"

#include "app/valueObjects/LocationVO.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"

#include <QApplication>
#include <QCborArray>
#include <QCborMap>

#include <cmath>

using namespace brenlo;

class TestCoreTools : public QObject
{
    Q_OBJECT
private slots:
    void emptiness_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::newRow("null") << QVariant::fromValue(nullptr) << true;
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("empty text") << QVariant(QString()) << true;
        QTest::newRow("empty array") << QVariant(QVariantList()) << true;
        // A record counts as empty by its "length" member, provided that is a numeric zero. The
        // text "0" does not count, and a record with no length at all is not empty.
        QTest::newRow("length 0") << QVariant(QVariantMap {{"length", 0}}) << true;
        QTest::newRow("length 0.0") << QVariant(QVariantMap {{"length", 0.0}}) << true;
        QTest::newRow("number 0") << QVariant(0) << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("one blank") << QVariant(QStringLiteral(" ")) << false;
        QTest::newRow("empty record") << QVariant(QVariantMap()) << false;
        QTest::newRow("length text 0") << QVariant(QVariantMap {{"length", "0"}}) << false;
        QTest::newRow("array") << QVariant(QVariantList {1}) << false;
        QTest::newRow("cbor empty array") << QVariant::fromValue(QCborValue(QCborArray())) << true;
        QTest::newRow("cbor null") << QVariant::fromValue(QCborValue(QCborValue::Null)) << true;
    }
    void emptiness()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QCOMPARE(isEmpty(value), empty);
        // Both functions are run on each row, so they have to stay exact opposites.
        QCOMPARE(notEmpty(value), !empty);
    }

    void emptyList()
    {
        platform::ListCollection list;
        // The list is handed over as a plain QObject pointer, so isEmpty has to recognise the
        // collection behind it. The same object then turns non-empty after one item is added.
        QVERIFY(isEmpty(QVariant::fromValue<QObject *>(&list)));
        list.addItem(1);
        QVERIFY(notEmpty(QVariant::fromValue<QObject *>(&list)));
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // A null QString compares equal to an empty one, so this row accepts either as the result.
        QTest::newRow("null") << QString() << "";
        QTest::newRow("mixed") << "\t inner text \r\n"
                               << "inner text";
        QTest::newRow("blanks only") << "   "
                                     << "";
        // QString::trimmed() would also strip the no-break space and the vertical tab, so it
        // cannot stand in for trim() here. Only the ordinary blank after the "a" goes.
        QTest::newRow("nbsp stays") << QStringLiteral("\u00a0a ") << QStringLiteral("\u00a0a");
        QTest::newRow("inner kept") << "a \t b"
                                    << "a \t b";
        QTest::newRow("vertical tab stays") << "\va\v"
                                            << "\va\v";
    }
    void trimming()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(trim(in), out);
    }

    void allTruthy_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("result");
        // With no values there is nothing falsy to find, so the result is true.
        QTest::newRow("none") << QVariantList() << true;
        QTest::newRow("1, text, record") << QVariantList {1, "x", QVariantMap()} << true;
        QTest::newRow("1 and 0") << QVariantList {1, 0} << false;
        QTest::newRow("true and empty text") << QVariantList {true, ""} << false;
        QTest::newRow("NaN") << QVariantList {std::nan("")} << false;
        QTest::newRow("null") << QVariantList {QVariant::fromValue(nullptr)} << false;
        // An empty array is truthy here although isEmpty() reports it as empty; the two tests are
        // not interchangeable.
        QTest::newRow("empty array") << QVariantList {QVariantList()} << true;
    }
    void allTruthy()
    {
        QFETCH(QVariantList, values);
        QFETCH(bool, result);
        QCOMPARE(and_(values), result);
    }

    void leadingZeros_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("text");
        // Single digits gain one zero, so 0 gives "00" and 9 gives "09"; from 10 on the text is
        // left as it is.
        QTest::newRow("0") << 0.0 << "00";
        QTest::newRow("9") << 9.0 << "09";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("59") << 59.0 << "59";
    }
    void leadingZeros()
    {
        QFETCH(double, n);
        QFETCH(QString, text);
        QCOMPARE(leadingZero(n), text);
    }

    void extractArrayKeepsOrder()
    {
        // The ids come once as a number and once as text, and both must read back as text. The
        // second record also carries a key named "unknown", which must not keep it from being
        // built.
        const QCborArray src {
            QCborMap {{QStringLiteral("id"), 7}, {QStringLiteral("description"), QStringLiteral("North")}},
            QCborMap {{QStringLiteral("id"), QStringLiteral("9")}, {QStringLiteral("unknown"), 1}}};
        auto records = extractArray<ledgerwick::LocationVO>(QVariant::fromValue(QCborValue(src)));
        // A failed QCOMPARE leaves the slot, so the at() calls below run only when both indexes
        // exist.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0)->id(), QStringLiteral("7"));
        QCOMPARE(records.at(0)->description(), QStringLiteral("North"));
        QCOMPARE(records.at(1)->id(), QStringLiteral("9"));
        // The caller owns the extracted objects. They are deleted here because the list variable
        // is assigned again below, which would lose the pointers.
        qDeleteAll(records);
        QVERIFY(extractArray<ledgerwick::LocationVO>(QVariant::fromValue(nullptr)).isEmpty());
        // A keyed record gives its member values.
        QCborMap byKey;
        // "b" goes in before "a", so getting id 2 first shows that values follow insertion order
        // and not sorted keys.
        byKey.insert(QStringLiteral("b"), QCborMap {{QStringLiteral("id"), 2}});
        byKey.insert(QStringLiteral("a"), QCborMap {{QStringLiteral("id"), 1}});
        records = extractArray<ledgerwick::LocationVO>(QVariant::fromValue(QCborValue(byKey)));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0)->id(), QStringLiteral("2"));
        qDeleteAll(records);
    }
};

LW_TEST_MAIN(TestCoreTools)
#include "tst_coretools.moc"
