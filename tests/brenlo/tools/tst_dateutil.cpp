/*
 * Runs date texts through the slash-form parser, the dash-form readers and the formatter, and
 * compares the results with local times. Rows built by a _data slot feed the slot of the same
 * name, which Qt Test calls once per row. initTestCase runs before them all and sets up the locale
 * and checks the zone that the AM/PM and clock-change expectations rest on.
 */
#include "TestSupport.h"

#include "brenlo/tools/DateParser.h"
#include "brenlo/tools/DateUtil.h"

#include <unicode/locid.h>

#include <limits>

using brenlo::DateParser;
using brenlo::DateUtil;

namespace {
// Fields left out mean midnight. The result is in the process's own time zone, so the instant it
// stands for depends on the zone checked in initTestCase.
QDateTime local(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}
} // namespace

class TestDateUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // ICU calls return without doing anything when handed a failing status, so it has to start
        // as U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        // January is used because standard time is then in force: five hours behind UTC, or -18000
        // seconds. In another zone the clock-change rows would expect the wrong instants. A
        // failure here keeps Qt Test from running the other slots.
        QCOMPARE(QDateTime(QDate(2024, 1, 15), QTime(12, 0)).offsetFromUtc(), -5 * 3600);
    }

    void parserAccepts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("y/m/d") << "2024/03/05" << local(2024, 3, 5);
        QTest::newRow("y/m/d short fields") << "2024/3/5" << local(2024, 3, 5);
        QTest::newRow("m/d/y") << "03/05/2024" << local(2024, 3, 5);
        QTest::newRow("m/d/y short fields") << "3/5/2024" << local(2024, 3, 5);
        QTest::newRow("with seconds") << "2024/03/05 14:30:59" << local(2024, 3, 5, 14, 30, 59);
        QTest::newRow("hours and minutes") << "2024/03/05 14:30" << local(2024, 3, 5, 14, 30);
        QTest::newRow("one-digit hour") << "2024/03/05 4:30" << local(2024, 3, 5, 4, 30);
        QTest::newRow("pm") << "3/5/2024 2:07 PM" << local(2024, 3, 5, 14, 7);
        QTest::newRow("pm with seconds, no blank") << "3/5/2024 2:07:09PM" << local(2024, 3, 5, 14, 7, 9);
        QTest::newRow("am lower case") << "2024/03/05 2:30:00 am" << local(2024, 3, 5, 2, 30);
        // Twelve is the exception of the 12-hour clock: 12 AM is hour 0 and 12 PM stays 12, while
        // 2:07 PM becomes 14:07.
        QTest::newRow("midnight am") << "12/31/2024 12:00 AM" << local(2024, 12, 31, 0, 0);
        QTest::newRow("noon pm") << "12/31/2024 12:00 PM" << local(2024, 12, 31, 12, 0);
        QTest::newRow("leap day") << "2024/02/29" << local(2024, 2, 29);
        QTest::newRow("blanks around") << "  2024/03/05 14:30  " << local(2024, 3, 5, 14, 30);
        // The clock skips 02:00-03:00 on 10 March 2024 and shows 01:00-02:00 twice on 3 November.
        QTest::newRow("skipped hour") << "2024/03/10 02:30" << local(2024, 3, 10, 3, 30);
        // 01:30 comes at 05:30 UTC (offset -4) and again at 06:30 UTC (offset -5). The expected
        // value is built from UTC because the local text alone cannot say which one is meant.
        QTest::newRow("repeated hour is the first")
            << "2024/11/03 01:30"
            << QDateTime::fromMSecsSinceEpoch(QDateTime(QDate(2024, 11, 3), QTime(5, 30), Qt::UTC).toMSecsSinceEpoch());
    }
    void parserAccepts()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = DateParser::parse(text);
        QVERIFY(got.isValid());
        // Instants are compared, so a 01:30 taken as the later of the two would be off by
        // 3,600,000 ms.
        QCOMPARE(got.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }

    void parserRefuses_data()
    {
        QTest::addColumn<QString>("text");
        // Each text doubles as its row's name, so a failure shows the input. The list mixes wrong
        // separators, two-digit years, dates not in the calendar, hours outside the 12- or 24-hour
        // clock, and text left over after a good date.
        for (const char *t :
            {"2024-03-05", "24/03/05", "03/05/24", "2024/13/01", "2024/00/10", "2024/02/30", "2023/02/29",
                "2024/03/05 24:00", "2024/03/05 13:00 PM", "2024/03/05 0:30 AM", "2024/03/05 14", "2024/03/05 14:3",
                "2024/03/05 14:30:6", "2024/03/05 14:60", "2024/03/05T14:30", "2024/03/05 14:30:00.5",
                "2024/03/05 14:30 extra", "March 5, 2024", "12345/03/05", "2024/03/05/01", "", "abc"})
            QTest::newRow(t) << QString::fromLatin1(t);
        // A null string needs its own row, since fromLatin1 on the "" above gives an empty string
        // that is not null.
        QTest::newRow("null") << QString();
    }
    void parserRefuses()
    {
        QFETCH(QString, text);
        QVERIFY(!DateParser::parse(text).isValid());
    }

    void string2DateReadsBackOfficeTexts()
    {
        // This dash form is one that DateParser refuses in the rows above, so the two readers are
        // not interchangeable.
        QCOMPARE(DateUtil::string2Date(QStringLiteral("2024-03-05")), local(2024, 3, 5));
        QCOMPARE(DateUtil::string2Date(QStringLiteral("2024-03-05 14:30:00")), local(2024, 3, 5, 14, 30));
    }

    // An unreadable text is logged and gives an invalid date; nothing is thrown.
    void string2DateRefuses()
    {
        // The expected message must be announced before the call that logs it, and the slot fails
        // if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "Could not convert: tomorrow to Date.");
        QVERIFY(!DateUtil::string2Date(QStringLiteral("tomorrow")).isValid());
        QTest::ignoreMessage(QtWarningMsg, "Could not convert: 2024-02-30 to Date.");
        QVERIFY(!DateUtil::string2Date(QStringLiteral("2024-02-30")).isValid());
        // A null string shows up in the message as the word null.
        QTest::ignoreMessage(QtWarningMsg, "Could not convert: null to Date.");
        QVERIFY(!DateUtil::string2Date(QString()).isValid());
    }

    void parseDateTimeString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("back-office form") << "2024-03-05 14:30:00" << local(2024, 3, 5, 14, 30);
        QTest::newRow("runs of separators") << "2024--03-05  14::30:00" << local(2024, 3, 5, 14, 30);
        QTest::newRow("more parts are ignored") << "2024-03-05 14:30:00 -05:00" << local(2024, 3, 5, 14, 30);
        // Out-of-range fields roll over here instead of being refused: January has 31 days, so day
        // 32 is 1 February. string2Date, by contrast, rejects 30 February.
        QTest::newRow("day 32 carries") << "2024-01-32 00:00:00" << local(2024, 2, 1);
        QTest::newRow("month 13 carries") << "2024-13-01 00:00:00" << local(2025, 1, 1);
        QTest::newRow("hour 25 carries") << "2024-03-05 25:00:00" << local(2024, 3, 6, 1, 0);
        // Month 0 counts one back from January 2024, giving December 2023 with the day kept at 10.
        QTest::newRow("month 0 is December before") << "2024-00-10 00:00:00" << local(2023, 12, 10);
        QTest::newRow("without a time") << "2024-03-05" << QDateTime();
        QTest::newRow("a word part") << "2024-03-05 14:xx:00" << QDateTime();
        QTest::newRow("iso T") << "2024-03-05T14:30:00" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void parseDateTimeString()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = DateUtil::parseDateTimeString(text);
        QCOMPARE(got.isValid(), expected.isValid());
        // An invalid expectation has no value worth comparing, so only validity is checked for
        // those rows.
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    // isNull asks for more than invalid: neither a date nor a time may be set.
    void parseDateTimeStringOfNothing() { QVERIFY(DateUtil::parseDateTimeString(QString()).isNull()); }

    void formatDateFollowsTheAppLanguage()
    {
        const QDateTime t = local(2024, 3, 5, 14, 7, 9);
        QCOMPARE(DateUtil::formatDate(t), QStringLiteral("2024-03-05 14:07:09"));
        QCOMPARE(DateUtil::formatDate(t, QStringLiteral("MM/dd/yyyy hh:mm a")), QStringLiteral("03/05/2024 02:07 PM"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = DateUtil::formatDate(t, QStringLiteral("MMMM"));
        // The default locale is shared by the whole process. It is put back before the comparison
        // because a failing QCOMPARE leaves the slot at once, which would leave German set for
        // later slots.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(german, QStringLiteral("März"));
        QCOMPARE(DateUtil::formatDate(QDateTime()), QString());
    }

    void timeToString()
    {
        const QDateTime t = local(2024, 7, 4, 9, 5, 7);
        // A double holds whole numbers exactly up to 2^53, far above present-day epoch
        // milliseconds, so nothing is lost in the cast.
        QCOMPARE(DateUtil::timeToString(double(t.toMSecsSinceEpoch())), QStringLiteral("2024-07-04 09:05:07"));
        QCOMPARE(DateUtil::timeToString(std::numeric_limits<double>::quiet_NaN()), QString());
    }

    void tomorrowAndYesterday()
    {
        const QDate today = QDate::currentDate();
        const QDateTime tomorrow = DateUtil::getTomorrow(), yesterday = DateUtil::getYesterday();
        // If midnight passed between the reads, the results may belong to another day than today,
        // so the slot skips instead of failing by chance.
        if (QDate::currentDate() != today)
            QSKIP("the day changed during the test");
        // Both results are the start of a calendar day, not the present moment moved by 24 hours.
        QCOMPARE(tomorrow, today.addDays(1).startOfDay());
        QCOMPARE(yesterday, today.addDays(-1).startOfDay());
    }
};

LW_TEST_MAIN(TestDateUtil)
#include "tst_dateutil.moc"
