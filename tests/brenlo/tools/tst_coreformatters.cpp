/*
 * Checks the named formatters held by the shared F object against exact en_US texts. Setup fixes
 * the ICU default locale first, then one slot checks that F is a single instance which is also a
 * ContextBase. The remaining work is table-driven: each row gives a formatter's property name, an
 * input value and the expected text, and one slot looks up the formatter and compares its output.
 */
#include "TestSupport.h"

#include "brenlo/context/ContextBase.h"
#include "brenlo/tools/F.h"

#include <unicode/locid.h>

#include <limits>

using brenlo::F;

class TestCoreFormatters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // ICU's setDefault does nothing if the status passed in already holds a failure, so it has
        // to start as U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
    }

    void oneSet()
    {
        QCOMPARE(F::getInstance(), F::getInstance());
        QVERIFY(qobject_cast<brenlo::ContextBase *>(F::getInstance()));
    }

    void formatters_data()
    {
        QTest::addColumn<QByteArray>("formatter");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // An afternoon hour tells the clock styles apart: 14:07 stays "14:07" in hoursMinutes but
        // becomes "02:07 PM" in dateTime. The one-digit month and day show which formats pad with
        // zeros.
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
        // Receipt amounts: cents always shown, a leading minus.
        QTest::newRow("currency") << QByteArray("currency") << QVariant(1234.5) << "$1,234.50";
        QTest::newRow("currency negative") << QByteArray("currency") << QVariant(-0.5) << "-$0.50";
        QTest::newRow("currency plain text") << QByteArray("currency") << QVariant("12.3") << "$12.30";
        // This set reads no formatted texts: they are no numbers to it.
        QTest::newRow("currency formatted text") << QByteArray("currency") << QVariant("$12.30") << "";
        QTest::newRow("currency NaN") << QByteArray("currency") << QVariant(std::numeric_limits<double>::quiet_NaN())
                                      << "";
        // 2.25 is exact in binary, so this is a true tie: rounding half to even would give 2.2,
        // while 2.3 shows halves going away from zero.
        QTest::newRow("currency1") << QByteArray("currency1") << QVariant(2.25) << "$2.3";
        QTest::newRow("number0") << QByteArray("number0") << QVariant(-1234.5) << "-1,235";
        QTest::newRow("number1") << QByteArray("number1") << QVariant(2.25) << "2.3";
        // Two decimals are an upper limit here, so 1234.5 gets no trailing zero, unlike currency.
        QTest::newRow("number2") << QByteArray("number2") << QVariant(1234.5) << "1,234.5";
        QTest::newRow("date") << QByteArray("date") << QVariant(t) << "03/05/2024";
        QTest::newRow("date of a text") << QByteArray("date") << QVariant("2024/03/05") << "03/05/2024";
        QTest::newRow("dateForPrint") << QByteArray("dateForPrint") << QVariant(t) << "Mar 5, 2024";
        QTest::newRow("dateTime") << QByteArray("dateTime") << QVariant(t) << "03/05/2024 02:07 PM";
        QTest::newRow("dateTimeFull") << QByteArray("dateTimeFull") << QVariant(t) << "2024-03-05 14:07:09";
        QTest::newRow("hoursMinutes") << QByteArray("hoursMinutes") << QVariant(t) << "14:07";
        QTest::newRow("monthDay") << QByteArray("monthDay") << QVariant(t) << "Mar 5";
        QTest::newRow("time") << QByteArray("time") << QVariant(t) << "02:07:09 PM";
        QTest::newRow("time of nothing") << QByteArray("time") << QVariant() << "";
    }
    void formatters()
    {
        QFETCH(QByteArray, formatter);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // The property is found by name at run time. An unknown name gives an invalid QVariant and
        // so a null pointer, which the next check stops before it is dereferenced.
        auto *f = F::getInstance()->property(formatter.constData()).value<brenlo::Formatter *>();
        QVERIFY(f);
        QCOMPARE(f->format(value), expected);
    }
};

LW_TEST_MAIN(TestCoreFormatters)
#include "tst_coreformatters.moc"
