/*
 * Checks how getRawNumber turns a loosely typed value into a double. Numbers pass through
 * unchanged, also when wrapped in a QCborValue or QJSValue; texts lose currency signs, commas,
 * blanks and letters, and the rest is read as a number. Values that hold no number give 0, while
 * digits and points that form no valid number give NaN. Exponents are recognised before the
 * letters are dropped, which the last group of rows marks out.
 */
#include "TestSupport.h"

#include "app/utils/getRawNumber.h"

#include <QCborValue>
#include <QJSEngine>

#include <cmath>
#include <limits>

using ledgerwick::getRawNumber;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

class TestGetRawNumber : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("expected");

        QTest::newRow("number stays") << QVariant(12) << 12.0;
        QTest::newRow("negative real stays") << QVariant(-3.25) << -3.25;
        // This is 2^53 - 1; up to here a double holds each whole number exactly, so nothing may be
        // lost on the way.
        QTest::newRow("64-bit integer") << QVariant(qlonglong(9007199254740991)) << 9007199254740991.0;
        QTest::newRow("NaN stays") << QVariant(NaN) << NaN;
        QTest::newRow("currency text") << QVariant("$1,234.50") << 1234.5;
        QTest::newRow("bracketed") << QVariant("(1,234)") << -1234.0;
        QTest::newRow("percent with minus") << QVariant("-5%") << -5.0;
        // A minus counts wherever it stands, and a closing bracket alone has the same effect, as
        // in "12)" below.
        QTest::newRow("trailing minus") << QVariant("7- ") << -7.0;
        // Only "." is a decimal point: a comma is a thousands separator and vanishes.
        QTest::newRow("comma decimals") << QVariant("-1.234,5 €") << -1.2345;
        QTest::newRow("closing bracket only") << QVariant("12)") << -12.0;
        QTest::newRow("blanks and unit") << QVariant(" 1 000 gal ") << 1000.0;
        // No digits and no point gives 0, but a point without digits is a malformed number and
        // gives NaN.
        QTest::newRow("empty text") << QVariant(QString("")) << 0.0;
        QTest::newRow("word") << QVariant("abc") << 0.0;
        QTest::newRow("missing") << QVariant() << 0.0;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << 0.0;
        // A boolean is not taken as a number, so true gives 0 and not 1.
        QTest::newRow("boolean") << QVariant(true) << 0.0;
        QTest::newRow("two points") << QVariant("1.2.3") << NaN;
        QTest::newRow("lone point") << QVariant(".") << NaN;
        QTest::newRow("leading point") << QVariant(".5") << 0.5;
        QTest::newRow("trailing point") << QVariant("5.") << 5.0;
        QTest::newRow("cbor number") << QVariant::fromValue(QCborValue(4.5)) << 4.5;
        QTest::newRow("cbor text") << QVariant::fromValue(QCborValue("(2.5)")) << -2.5;
        QTest::newRow("cbor null") << QVariant::fromValue(QCborValue(QCborValue::Null)) << 0.0;
        QTest::newRow("huge digits") << QVariant("123456789012345678901234567890") << 1.2345678901234568e29;

        // Exponent form reads as the number it writes.
        QTest::newRow("exponent") << QVariant("1e3") << 1000.0;
        // The minus belongs to the exponent and must not turn the whole number negative; compare
        // "-1e3", where it belongs to the mantissa.
        QTest::newRow("negative exponent") << QVariant("1.5E-7") << 1.5e-7;
        QTest::newRow("plus exponent") << QVariant("2.5e+2") << 250.0;
        QTest::newRow("negative mantissa") << QVariant("-1e3") << -1000.0;
        QTest::newRow("bracketed exponent") << QVariant("($1.5e3)") << -1500.0;
        QTest::newRow("exponent after point") << QVariant("1.e2") << 100.0;
        QTest::newRow("exponent overflow") << QVariant("1e400") << std::numeric_limits<double>::infinity();
        QTest::newRow("exponent underflow") << QVariant("1e-400") << 0.0;
        // The valid exponent does not rescue the two points before it.
        QTest::newRow("exponent on a bad mantissa") << QVariant("1.2.3e4") << NaN;
        // An "e" that starts no exponent is a letter like any other.
        QTest::newRow("letter e after a word") << QVariant("Tree 5") << 5.0;
        QTest::newRow("e without digits") << QVariant("5e") << 5.0;
        // Without digits after it, "e-" is no exponent. The letter is dropped and the minus counts
        // as the sign of the number.
        QTest::newRow("e with a bare minus") << QVariant("5e-") << -5.0;
        // The "e" has to follow the number directly. After a blank it is dropped like other
        // letters, and the 5 and 3 left over join to 53.
        QTest::newRow("e after a blank") << QVariant("5 e3") << 53.0;
    }
    void reads()
    {
        QFETCH(QVariant, value);
        QFETCH(double, expected);
        const double got = getRawNumber(value);
        // NaN is not equal to itself, so it is tested for by its kind rather than by comparison.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, expected);
    }

    void scriptValues()
    {
        // Values from QML can arrive wrapped as a QJSValue. A number, a text and undefined must
        // follow the same rules as their plain counterparts.
        QJSEngine engine;
        QCOMPARE(getRawNumber(QVariant::fromValue(engine.evaluate("3.5"))), 3.5);
        QCOMPARE(getRawNumber(QVariant::fromValue(engine.evaluate("'(1,000)'"))), -1000.0);
        QCOMPARE(getRawNumber(QVariant::fromValue(engine.evaluate("undefined"))), 0.0);
    }
};

LW_TEST_MAIN(TestGetRawNumber)
#include "tst_getrawnumber.moc"
