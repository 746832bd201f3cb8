/*
 * Checks the shared formatter set F: what its formatters make of numbers, texts and dates, and how
 * four settings steer them, namely the currency symbol and the formats for negative numbers and
 * for positive and negative currency. Settings are changed by setters or by account preferences,
 * which are parsed from JSON, mapped to an AccountPreferencesVO and applied. Since there is one
 * set for the whole process, init puts the settings back before each test and data row. Formatters
 * are reached by property name, by accessor and from QML.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/support/QmlPlugins.h"
#include "app/utils/F.h"
#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

#include <unicode/locid.h>

#include <memory>

using ledgerwick::AccountCurrencyVO;
using ledgerwick::AccountPreferencesVO;
using ledgerwick::F;

namespace {

// Takes the same way as a reply, parsing the JSON and then mapping it to the value object. The
// caller owns the result.
std::unique_ptr<AccountPreferencesVO> preferencesFrom(const QByteArray &json)
{
    return std::unique_ptr<AccountPreferencesVO>(
        brenlo::ObjectMapper::map<AccountPreferencesVO>(brenlo::Json::parse(json)));
}

// Looks the formatter up by property name, so one data table can drive the whole set. A misspelt
// name gives a null pointer and then the marker text, which shows up in the failed comparison
// instead of crashing the run.
QString formatWith(const char *formatter, const QVariant &value)
{
    auto *f = F::getInstance()->property(formatter).value<brenlo::Formatter *>();
    return f ? f->format(value) : QStringLiteral("<no formatter>");
}

} // namespace

class TestF : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the ICU default locale before init first asks for the set, so that grouping commas,
    // decimal points and month names do not depend on the machine.
    void initTestCase()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
    }

    void init()
    {
        // The set is shared; every test starts from the settings a new set has.
        F *f = F::getInstance();
        // Number format 0 writes negatives in brackets, "(5)", and 1 with a minus, "-5". Positive
        // currency format 0 puts the symbol in front and 1 behind. Negative currency formats are 0
        // "($5)", 1 "-$5", 4 "(5$)" and 5 "-5$".
        f->setNegativeNumberFormat(0);
        f->setNegativeCurrencyFormat(0);
        f->setPositiveCurrencyFormat(0);
        f->setCurrencySymbol(QStringLiteral("$"));
    }

    // Compares the two pointers: the settings can be shared only if each call returns the same
    // object.
    void oneSet() { QCOMPARE(F::getInstance(), F::getInstance()); }

    // Each formatter of the set, with the settings of a set before any sign-in.
    void formatters_data()
    {
        QTest::addColumn<QByteArray>("formatter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // The digits of v make each precision visible: 1,235 with none, 1,234.6 with one, 1,234.57
        // with two and 1,234.568 with three. w has a single decimal and shows whether trailing
        // zeros are dropped or, with TrZeros, filled up.
        const QVariant v(-1234.5678), w(1234.5);
        QTest::newRow("currency0") << QByteArray("currency0") << v << "($1,235)";
        QTest::newRow("currency2") << QByteArray("currency2") << v << "($1,234.57)";
        QTest::newRow("currency2 drops zeros") << QByteArray("currency2") << w << "$1,234.5";
        QTest::newRow("currency2TrZeros") << QByteArray("currency2TrZeros") << w << "$1,234.50";
        QTest::newRow("currency3") << QByteArray("currency3") << v << "($1,234.568)";
        QTest::newRow("number0") << QByteArray("number0") << v << "(1,235)";
        QTest::newRow("number0 zero") << QByteArray("number0") << QVariant(0.4) << "0";
        // The value is rounded before it is tested for zero: 0.4 becomes 0 and is left blank,
        // where number0 writes "0". A text that reads as zero is blanked as well.
        QTest::newRow("number0BlankZero") << QByteArray("number0BlankZero") << QVariant(0.4) << "";
        QTest::newRow("number0BlankZero text") << QByteArray("number0BlankZero") << QVariant("0") << "";
        QTest::newRow("number0BlankZero value") << QByteArray("number0BlankZero") << v << "(1,235)";
        QTest::newRow("number1") << QByteArray("number1") << v << "(1,234.6)";
        QTest::newRow("number2") << QByteArray("number2") << v << "(1,234.57)";
        QTest::newRow("number2 drops zeros") << QByteArray("number2") << QVariant("1.50") << "1.5";
        QTest::newRow("number3") << QByteArray("number3") << v << "(1,234.568)";
        QTest::newRow("number3TrZeros") << QByteArray("number3TrZeros") << QVariant(0.25) << "0.250";
        // The value is already in percent and is not multiplied by 100; -12.5 rounds away from
        // zero to 13.
        QTest::newRow("percent0") << QByteArray("percent0") << QVariant(-12.5) << "(13%)";
        QTest::newRow("percent1") << QByteArray("percent1") << QVariant(-12.5) << "(12.5%)";
        QTest::newRow("percent1 positive") << QByteArray("percent1") << QVariant(7) << "7%";
        QTest::newRow("date of a text") << QByteArray("date") << QVariant("2024/03/05") << "03/05/2024";
        // One minute before midnight at the end of the year: a shift to another time zone would
        // easily show as a wrong day or year.
        QTest::newRow("date of a date") << QByteArray("date") << QVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59)))
                                        << "12/31/2024";
        // A text that is no date gives an empty text, neither an error nor the word itself.
        QTest::newRow("date of a word") << QByteArray("date") << QVariant("soon") << "";
        QTest::newRow("monthDay") << QByteArray("monthDay") << QVariant("2024/03/05") << "Mar 5";
        QTest::newRow("isoDateTime") << QByteArray("isoDateTime")
                                     << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))
                                     << "2024-03-05T14:07:09";
        QTest::newRow("dayMonthTime") << QByteArray("dayMonthTime") << QVariant("2024/03/05 14:07:09") << "5 Mar 14:07";
    }
    void formatters()
    {
        QFETCH(QByteArray, formatter);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(formatWith(formatter.constData(), value), expected);
    }

    void settingsReachEveryFormatter()
    {
        F *f = F::getInstance();
        // The formatters exist already when the settings change, so this shows that a later change
        // still reaches them. The formats chosen here are minus for numbers, symbol behind, and
        // minus with symbol behind.
        f->setNegativeNumberFormat(1);
        f->setCurrencySymbol(QStringLiteral("€"));
        f->setPositiveCurrencyFormat(1);
        f->setNegativeCurrencyFormat(5);
        for (const char *name : {"number0", "number0BlankZero", "number1", "number2", "number3"})
            QCOMPARE(formatWith(name, -2), QStringLiteral("-2"));
        // Kept apart from the loop because this formatter fills up its three decimals;
        // currency2TrZeros below is separate for the same reason.
        QCOMPARE(formatWith("number3TrZeros", -2), QStringLiteral("-2.000"));
        for (const char *name : {"percent0", "percent1"})
            QCOMPARE(formatWith(name, -2), QStringLiteral("-2%"));
        for (const char *name : {"currency0", "currency2", "currency3"}) {
            QCOMPARE(formatWith(name, -2), QStringLiteral("-2€"));
            QCOMPARE(formatWith(name, 2), QStringLiteral("2€"));
        }
        QCOMPARE(formatWith("currency2TrZeros", -2), QStringLiteral("-2.00€"));
    }

    void settingsAnnounceRealChanges()
    {
        F *f = F::getInstance();
        QSignalSpy changes(f, &F::propertyChange);
        QSignalSpy symbol(f, &F::currencySymbolChanged);
        // init has just set these same values, so neither call may announce anything.
        f->setCurrencySymbol(QStringLiteral("$"));
        f->setNegativeNumberFormat(0);
        QCOMPARE(changes.count(), 0);
        f->setCurrencySymbol(QStringLiteral("£"));
        f->setNegativeCurrencyFormat(4);
        // currencySymbolChanged answers to the symbol alone, while propertyChange reports both
        // settings, hence one signal against two.
        QCOMPARE(symbol.count(), 1);
        QCOMPARE(changes.count(), 2);
        // The arguments are the setting's name, its old value and its new value.
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("currencySymbol"));
        QCOMPARE(changes.at(0).at(1).toString(), QStringLiteral("$"));
        QCOMPARE(changes.at(0).at(2).toString(), QStringLiteral("£"));
        QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("negativeCurrencyFormat"));
        QCOMPARE(changes.at(1).at(2).toInt(), 4);
    }

    // The account's preferences reply, mapped as it arrives, sets the four settings.
    void accountPreferences_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("negativeNumber");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("positiveCurrency");
        QTest::addColumn<int>("negativeCurrency");
        QTest::addColumn<QString>("positiveText");
        QTest::addColumn<QString>("negativeText");
        QTest::addColumn<QString>("negativeNumberText");

        // The negative currency format follows from two answers: start at 0 for a symbol in front
        // or 4 for one behind, and add 1 when brackets are off. Behind without brackets is
        // therefore 4 + 1 = 5. The number format depends on the measuring system alone, 0 for "us"
        // and 1 otherwise.
        QTest::newRow("us dollars, brackets")
            << QByteArray(R"({"currency":{"sign":"$","position":"prepend","brackets":true},"measuringsystem":"us"})")
            << 0 << "$" << 0 << 0 << "$1,234.5"
            << "($1,234.5)"
            << "(5)";
        QTest::newRow("dollars, minus") << QByteArray(
            R"({"currency":{"sign":"$","position":"prepend","brackets":false},"measuringsystem":"us"})")
                                        << 0 << "$" << 0 << 1 << "$1,234.5"
                                        << "-$1,234.5"
                                        << "(5)";
        QTest::newRow("euro behind, brackets")
            << QByteArray(R"({"currency":{"sign":"€","position":"append","brackets":true},"measuringsystem":"metric"})")
            << 1 << "€" << 1 << 4 << "1,234.5€"
            << "(1,234.5€)"
            << "-5";
        QTest::newRow("euro behind, minus") << QByteArray(
            R"({"currency":{"sign":"€","position":"append","brackets":false},"measuringsystem":"metric"})")
                                            << 1 << "€" << 1 << 5 << "1,234.5€"
                                            << "-1,234.5€"
                                            << "-5";
        // The position is compared exactly, so "Prepend" with a capital counts as behind. The
        // measuring system is absent here, which gives number format 1 like any value other than
        // "us".
        QTest::newRow("unknown position is behind")
            << QByteArray(R"({"currency":{"sign":"kr","position":"Prepend","brackets":false}})") << 1 << "kr" << 1 << 5
            << "1,234.5kr"
            << "-1,234.5kr"
            << "-5";
        QTest::newRow("measuring system only exactly us")
            << QByteArray(R"({"currency":{"sign":"$","position":"prepend","brackets":true},"measuringsystem":"US"})")
            << 1 << "$" << 0 << 0 << "$1,234.5"
            << "($1,234.5)"
            << "-5";
        // A missing brackets field reads as false, so the negative amount gets a minus, format 0 +
        // 1 = 1.
        QTest::newRow("no brackets field")
            << QByteArray(R"({"currency":{"sign":"$","position":"prepend"},"measuringsystem":"us"})") << 0 << "$" << 0
            << 1 << "$1,234.5"
            << "-$1,234.5"
            << "(5)";
    }
    void accountPreferences()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, negativeNumber);
        QFETCH(QString, symbol);
        QFETCH(int, positiveCurrency);
        QFETCH(int, negativeCurrency);
        QFETCH(QString, positiveText);
        QFETCH(QString, negativeText);
        QFETCH(QString, negativeNumberText);

        const auto prefs = preferencesFrom(json);
        QVERIFY(prefs);
        F *f = F::getInstance();
        f->applyAccountPreferences(prefs.get());
        // Checks the settings first and then the text they produce, so a failure tells a wrong
        // mapping from a wrong formatter.
        QCOMPARE(f->negativeNumberFormat(), negativeNumber);
        QCOMPARE(f->currencySymbol(), symbol);
        QCOMPARE(f->positiveCurrencyFormat(), positiveCurrency);
        QCOMPARE(f->negativeCurrencyFormat(), negativeCurrency);
        QCOMPARE(f->currency2()->format(1234.5), positiveText);
        QCOMPARE(f->currency2()->format(-1234.5), negativeText);
        QCOMPARE(f->number0()->format(-5), negativeNumberText);
    }

    // Without a currency record only the number setting follows; missing preferences change nothing.
    void incompletePreferencesKeepSettings()
    {
        F *f = F::getInstance();
        // The temporary value object is deleted at the end of this statement, so the checks below
        // also show that the settings do not depend on it afterwards. It names no measuring
        // system, which sets the number format to 1.
        f->applyAccountPreferences(
            preferencesFrom(R"({"currency":{"sign":"€","position":"append","brackets":false}})").get());
        f->applyAccountPreferences(nullptr);
        QCOMPARE(f->currencySymbol(), QStringLiteral("€"));
        QCOMPARE(f->negativeNumberFormat(), 1);

        // Just the number format moves, from 1 to 0. The euro sign and negative format 5 stay from
        // the first reply, so -3 is still written "-3€".
        f->applyAccountPreferences(preferencesFrom(R"({"measuringsystem":"us"})").get());
        QCOMPARE(f->negativeNumberFormat(), 0);
        QCOMPARE(f->currencySymbol(), QStringLiteral("€"));
        QCOMPARE(f->negativeCurrencyFormat(), 5);
        QCOMPARE(f->currency0()->format(-3), QStringLiteral("-3€"));
    }

    void reachableFromQml()
    {
        lwtest::QmlTestWindow w;
        // Declared after the window, so the object is destroyed before it. The text "-1,234.5" is
        // read as a number first and then written with the bracket format that init has set.
        std::unique_ptr<QObject> o(w.create(R"(
            QtObject {
                property string money: L.F.currency2.format("-1,234.5")
                property string percent: L.F.percent1.format(12.5)
                property string day: L.F.monthDay.format("2024/03/05")
            })"));
        QVERIFY(o);
        QCOMPARE(o->property("money").toString(), QStringLiteral("($1,234.5)"));
        QCOMPARE(o->property("percent").toString(), QStringLiteral("12.5%"));
        QCOMPARE(o->property("day").toString(), QStringLiteral("Mar 5"));
    }
};

LW_TEST_MAIN(TestF)
#include "tst_f.moc"
