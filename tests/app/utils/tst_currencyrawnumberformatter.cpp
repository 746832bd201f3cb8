/*
 * Checks how CurrencyRawNumberFormatter turns numbers, numeric texts and missing values into
 * currency text. Each row of formats_data holds a full set of settings, one value and the expected
 * text; formats applies them to a new formatter, so nothing carries over between rows. Two further
 * slots check that getRawNumber can read the formatted text back and that a changed setting
 * affects only later calls.
 */
#include "TestSupport.h"

#include "app/utils/CurrencyRawNumberFormatter.h"
#include "app/utils/getRawNumber.h"

#include <limits>

using ledgerwick::CurrencyRawNumberFormatter;

class TestCurrencyRawNumberFormatter : public QObject
{
    Q_OBJECT

private slots:
    void formats_data()
    {
        // Values are streamed in the order the columns are added, and their types must match. The
        // two int columns after the symbol are easy to swap: first the code for positive amounts,
        // then the one for negative amounts.
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("trailingZeros");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        const QString usd = QStringLiteral("$"), eur = QStringLiteral("€");
        // Whole amounts with the defaults of the app's set: "$" in front, negatives in brackets.
        QTest::newRow("positive") << 0 << false << usd << 0 << 0 << QVariant(1234.4) << "$1,234";
        // A tie moves away from zero on the negative side too: -1234.5 becomes 1,235 in brackets,
        // not 1,234.
        QTest::newRow("negative bracketed") << 0 << false << usd << 0 << 0 << QVariant(-1234.5) << "($1,235)";
        QTest::newRow("half rounds away from zero") << 0 << false << usd << 0 << 0 << QVariant(2.5) << "$3";
        QTest::newRow("zero") << 0 << false << usd << 0 << 0 << QVariant(0) << "$0";
        // The sign is judged after rounding: -0.4 becomes 0, which must not appear as "($0)".
        QTest::newRow("small negative rounds to unsigned zero")
            << 0 << false << usd << 0 << 0 << QVariant(-0.4) << "$0";
        // NaN and both infinities give an empty text instead of a symbol with no usable number.
        QTest::newRow("NaN") << 0 << false << usd << 0 << 0 << QVariant(std::numeric_limits<double>::quiet_NaN()) << "";
        QTest::newRow("infinity") << 0 << false << usd << 0 << 0 << QVariant(std::numeric_limits<double>::infinity())
                                  << "";
        QTest::newRow("minus infinity") << 0 << false << usd << 0 << 0
                                        << QVariant(-std::numeric_limits<double>::infinity()) << "";
        QTest::newRow("huge") << 0 << false << usd << 0 << 0 << QVariant(1e15) << "$1,000,000,000,000,000";
        // 1e21 is beyond the range of a 64-bit integer (about 9.2e18), so rounding through one
        // would break this row. The digits must also be written out without an exponent.
        QTest::newRow("huge negative") << 0 << false << usd << 0 << 0 << QVariant(-1e21)
                                       << "($1,000,000,000,000,000,000,000)";
        // Text that is no number gives an empty result, while empty text and an invalid QVariant
        // count as zero in the next two rows.
        QTest::newRow("text two points") << 0 << false << usd << 0 << 0 << QVariant("1.2.3") << "";
        QTest::newRow("empty text") << 0 << false << usd << 0 << 0 << QVariant("") << "$0";
        QTest::newRow("missing value") << 0 << false << usd << 0 << 0 << QVariant() << "$0";
        // The symbol and comma are dropped and the minus is kept, giving -1234.5. Code 0 then
        // turns the minus into brackets, and the final zero goes because trailing zeros are off.
        QTest::newRow("text with sign and separators")
            << 2 << false << usd << 0 << 0 << QVariant("-$1,234.50") << "($1,234.5)";
        // Brackets in the input mean a negative number. Negative code 1 writes it with a leading
        // minus instead.
        QTest::newRow("bracketed text") << 2 << false << usd << 0 << 1 << QVariant("(1,234.56)") << "-$1,234.56";
        // The percent sign is dropped without dividing by 100, so 12% stays 12.
        QTest::newRow("percent text") << 0 << false << usd << 0 << 0 << QVariant("12%") << "$12";

        // Fractions: without trailing zeros the fraction shrinks, with them it is always full.
        QTest::newRow("cents dropped zero") << 2 << false << usd << 0 << 0 << QVariant(1234.5) << "$1,234.5";
        QTest::newRow("cents whole") << 2 << false << usd << 0 << 0 << QVariant(1234) << "$1,234";
        QTest::newRow("cents kept zeros") << 2 << true << usd << 0 << 0 << QVariant(1234.5) << "$1,234.50";
        QTest::newRow("cents kept zero amount") << 2 << true << usd << 0 << 0 << QVariant(0) << "$0.00";
        // The double nearest to 1.005 lies slightly below it, so rounding its exact binary value
        // would give 1.00. The expected 1.01 needs rounding by the decimal digits as written.
        QTest::newRow("cents tie") << 2 << false << usd << 0 << 0 << QVariant(1.005) << "$1.01";
        QTest::newRow("cents negative tie") << 2 << true << usd << 0 << 0 << QVariant(-0.125) << "($0.13)";
        // -0.001 rounds to zero at two digits, so the brackets go but the full fraction stays.
        QTest::newRow("cents tiny negative") << 2 << true << usd << 0 << 0 << QVariant(-0.001) << "$0.00";
        QTest::newRow("fuel price") << 3 << false << usd << 0 << 0 << QVariant(3.4567) << "$3.457";
        QTest::newRow("fuel price short") << 3 << false << usd << 0 << 0 << QVariant("3.40") << "$3.4";

        // Every position and bracket setting the account can choose.
        QTest::newRow("prepend plus") << 2 << false << usd << 0 << 1 << QVariant(12.5) << "$12.5";
        QTest::newRow("prepend minus") << 2 << false << usd << 0 << 1 << QVariant(-12.5) << "-$12.5";
        QTest::newRow("prepend brackets") << 2 << false << usd << 0 << 0 << QVariant(-12.5) << "($12.5)";
        QTest::newRow("append plus") << 2 << false << eur << 1 << 5 << QVariant(12.5) << "12.5€";
        QTest::newRow("append minus") << 2 << false << eur << 1 << 5 << QVariant(-12.5) << "-12.5€";
        QTest::newRow("append brackets") << 2 << false << eur << 1 << 4 << QVariant(-12.5) << "(12.5€)";
        QTest::newRow("append zero") << 2 << true << eur << 1 << 4 << QVariant(-0.0) << "0.00€";

        // The other codes of the formatter.
        QTest::newRow("code p2") << 0 << false << usd << 2 << 0 << QVariant(5) << "$ 5";
        QTest::newRow("code p3") << 0 << false << usd << 3 << 0 << QVariant(5) << "5 $";
        QTest::newRow("code n2") << 0 << false << usd << 0 << 2 << QVariant(-5) << "$-5";
        QTest::newRow("code n3") << 0 << false << usd << 0 << 3 << QVariant(-5) << "$5-";
        QTest::newRow("code n8") << 0 << false << usd << 0 << 8 << QVariant(-5) << "-5 $";
        QTest::newRow("code n14") << 0 << false << usd << 0 << 14 << QVariant(-5) << "($ 5)";
        QTest::newRow("code n15") << 0 << false << usd << 0 << 15 << QVariant(-5) << "(5 $)";

        // Symbols are plain text, even when they hold pattern characters.
        QTest::newRow("symbol with n") << 0 << false << QStringLiteral("kn") << 1 << 5 << QVariant(-5) << "-5kn";
        QTest::newRow("symbol quote") << 0 << false << QStringLiteral("'") << 0 << 0 << QVariant(5) << "'5";
        // The percent sign must not scale the amount: 5 stays 5 and does not become 500.
        QTest::newRow("symbol percent") << 0 << false << QStringLiteral("%") << 0 << 0 << QVariant(5) << "%5";
        // Without a symbol the brackets remain, since they are what marks the amount as negative.
        QTest::newRow("no symbol") << 0 << false << QString() << 0 << 0 << QVariant(-5) << "(5)";
    }
    void formats()
    {
        QFETCH(int, digits);
        QFETCH(bool, trailingZeros);
        QFETCH(QString, symbol);
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);

        CurrencyRawNumberFormatter f;
        f.setFractionalDigits(digits);
        f.setTrailingZeros(trailingZeros);
        f.setCurrencySymbol(symbol);
        f.setPositiveCurrencyFormat(positive);
        f.setNegativeCurrencyFormat(negative);
        QCOMPARE(f.format(value), expected);
    }

    // The price-book card keeps formatted texts and reads them back as numbers.
    void readsItsOwnTextBack()
    {
        // The symbol is left at its default, "$". The values have at most two decimals, so
        // formatting loses nothing: -98765.43 becomes "($98,765.43)", and the brackets must bring
        // the minus back.
        CurrencyRawNumberFormatter f;
        f.setFractionalDigits(2);
        f.setNegativeCurrencyFormat(0);
        for (double v : {0.0, 1.5, -1.5, 1234567.89, -98765.43})
            QCOMPARE(ledgerwick::getRawNumber(f.format(v)), v);
    }

    void settingsChangeLaterTexts()
    {
        CurrencyRawNumberFormatter f;
        f.setFractionalDigits(0);
        // This text is made before the symbol and position change and compared after it, which
        // shows that the setters leave earlier results alone. It also pins the defaults: "$" in
        // front.
        const QString before = f.format(5);
        f.setCurrencySymbol(QStringLiteral("€"));
        f.setPositiveCurrencyFormat(1);
        QCOMPARE(before, QStringLiteral("$5"));
        QCOMPARE(f.format(5), QStringLiteral("5€"));
    }
};

LW_TEST_MAIN(TestCurrencyRawNumberFormatter)
#include "tst_currencyrawnumberformatter.moc"
