/*
 * Pins how UnitRawNumberFormatter turns a number, or a text holding one, into display text with
 * rounding, thousands separators, a unit and a chosen notation for negatives. formats_data lists
 * the settings, the value and the expected text; formats applies the settings to a new formatter
 * and then calls format. The settings work together, so many rows differ from a neighbour in just
 * one of them.
 */
#include "TestSupport.h"

#include "app/utils/UnitRawNumberFormatter.h"

#include <limits>

using ledgerwick::UnitRawNumberFormatter;

class TestUnitRawNumberFormatter : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("trailingZeros");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("blankZero");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // The null QString stands for no unit.
        const QString none, pct = QStringLiteral("%");
        QTest::newRow("whole") << 0 << false << none << false << 0 << QVariant(1234.56) << "1,235";
        // Code 0 puts negatives in brackets without a minus; code 1, in the next row, writes the
        // minus.
        QTest::newRow("whole bracketed") << 0 << false << none << false << 0 << QVariant(-1234.56) << "(1,235)";
        QTest::newRow("whole minus") << 0 << false << none << false << 1 << QVariant(-1234.56) << "-1,235";
        QTest::newRow("zero") << 0 << false << none << false << 0 << QVariant(0) << "0";
        QTest::newRow("zero text") << 0 << false << none << false << 0 << QVariant("0") << "0";
        // A text with no digits reads as 0, while one with digits that form no number, such as
        // 1.2.3 below, gives an empty result.
        QTest::newRow("word reads zero") << 0 << false << none << false << 0 << QVariant("n/a") << "0";
        QTest::newRow("NaN") << 0 << false << none << false << 0 << QVariant(std::numeric_limits<double>::quiet_NaN())
                             << "";
        // The unit is left out too, so no lone % appears for a value that is not finite.
        QTest::newRow("infinity") << 1 << false << pct << false << 0
                                  << QVariant(std::numeric_limits<double>::infinity()) << "";
        QTest::newRow("two points") << 0 << false << pct << false << 0 << QVariant("1.2.3") << "";
        // 1e21 is beyond the range of a 64-bit integer, so grouping the digits must not go through
        // one.
        QTest::newRow("huge") << 0 << false << none << false << 1 << QVariant(1e21) << "1,000,000,000,000,000,000,000";
        // Brackets in the input mean a negative number, so formatted text can be read back and
        // comes out unchanged.
        QTest::newRow("huge text") << 0 << false << none << false << 0 << QVariant("(12,345,678,901,234)")
                                   << "(12,345,678,901,234)";
        QTest::newRow("text with separators")
            << 2 << false << none << false << 1 << QVariant("$1,234.567") << "1,234.57";
        // Two digits are the upper limit here: without trailing zeros, 1,234.50 ends as 1,234.5.
        QTest::newRow("text bracketed") << 2 << false << none << false << 0 << QVariant("(1,234.5)") << "(1,234.5)";
        // The sign is judged after rounding. -0.3 becomes 0 and must not show as (0).
        QTest::newRow("small negative unsigned zero") << 0 << false << none << false << 0 << QVariant(-0.3) << "0";

        // The blank zero looks at the finished text.
        QTest::newRow("blank zero") << 0 << false << none << true << 0 << QVariant(0) << "";
        QTest::newRow("blank zero text") << 0 << false << none << true << 0 << QVariant("0") << "";
        QTest::newRow("blank zero rounds") << 0 << false << none << true << 0 << QVariant(0.4) << "";
        QTest::newRow("blank zero negative rounds") << 0 << false << none << true << 0 << QVariant(-0.4) << "";
        QTest::newRow("blank zero missing") << 0 << false << none << true << 0 << QVariant() << "";
        // 0.5 rounds to 1 and -0.5 to -1, halves going away from zero, so neither turns blank.
        QTest::newRow("blank zero not for one") << 0 << false << none << true << 0 << QVariant(0.5) << "1";
        QTest::newRow("blank zero not for -1") << 0 << false << none << true << 0 << QVariant(-0.5) << "(1)";
        // Just a bare 0 is blanked; 0.00 is a different text and stays.
        QTest::newRow("fraction zero not blank") << 2 << true << none << true << 0 << QVariant(0) << "0.00";
        // The unit does not save the zero: the result is empty, not a single %.
        QTest::newRow("blank zero with unit") << 0 << false << pct << true << 0 << QVariant(0) << "";

        // The unit sits inside the closing bracket.
        QTest::newRow("percent minus") << 1 << false << pct << false << 1 << QVariant(-12.5) << "-12.5%";
        QTest::newRow("percent bracketed") << 1 << false << pct << false << 0 << QVariant(-12.5) << "(12.5%)";
        QTest::newRow("percent positive") << 1 << false << pct << false << 0 << QVariant(12.5) << "12.5%";
        // One digit gives 12.0, and the dropped zero takes the point with it.
        QTest::newRow("percent drops zero") << 1 << false << pct << false << 0 << QVariant(12.04) << "12%";
        // The % in the input is skipped when reading; the one shown comes from the unit setting.
        QTest::newRow("percent from text") << 0 << false << pct << false << 0 << QVariant("-5%") << "(5%)";
        QTest::newRow("percent zero") << 0 << false << pct << false << 0 << QVariant(0) << "0%";
        // The blank belongs to the unit string, as the formatter puts none between number and
        // unit.
        QTest::newRow("unit word") << 0 << false << QStringLiteral(" gal") << false << 0 << QVariant(-1500)
                                   << "(1,500 gal)";
        QTest::newRow("kept zeros") << 3 << true << none << false << 0 << QVariant(1.5) << "1.500";
        // Codes 2 to 4 move the minus: in front with a blank, behind, and behind with a blank.
        QTest::newRow("code 2") << 0 << false << pct << false << 2 << QVariant(-5) << "- 5%";
        QTest::newRow("code 3") << 0 << false << none << false << 3 << QVariant(-5) << "5-";
        QTest::newRow("code 4") << 0 << false << none << false << 4 << QVariant(-5) << "5 -";
    }
    void formats()
    {
        QFETCH(int, digits);
        QFETCH(bool, trailingZeros);
        QFETCH(QString, unit);
        QFETCH(bool, blankZero);
        QFETCH(int, negative);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);

        // A new formatter per row keeps settings from carrying over to the next one.
        UnitRawNumberFormatter f;
        f.setFractionalDigits(digits);
        f.setTrailingZeros(trailingZeros);
        f.setUnitString(unit);
        f.setReturnBlankZero(blankZero);
        f.setNegativeNumberFormat(negative);
        QCOMPARE(f.format(value), expected);
    }
};

LW_TEST_MAIN(TestUnitRawNumberFormatter)
#include "tst_unitrawnumberformatter.moc"
