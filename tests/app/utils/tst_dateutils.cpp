/*
 * Checks date arithmetic, calendar queries, formatting, parsing and short age texts in DateUtils.
 * Most expected values are built with local(), so the results depend on the process running in New
 * York time with English names; initTestCase sets the locale and verifies the zone before the
 * other slots run. Many rows sit on the 2024 clock changes, month ends or leap days, where
 * counting elapsed time and counting by calendar and clock give different answers.
 */
#include "TestSupport.h"

#include "app/utils/DateUtils.h"

#include <unicode/locid.h>

#include <cmath>

using ledgerwick::DateUtils;

namespace {
// With no time zone given, QDateTime takes the process's local zone, so the same arguments mean
// another instant on a machine set to another zone.
QDateTime local(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}
// The offset counts seconds east of UTC, so places to the west are negative: ten hours west is
// -36000. These values do not depend on the local zone.
QDateTime offset(int y, int m, int d, int h, int mi, int seconds)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi), Qt::OffsetFromUTC, seconds);
}
} // namespace

class TestDateUtils : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, and a failure here keeps them from running. A
    // wrong time zone therefore shows up as one clear failure instead of many puzzling ones.
    void initTestCase()
    {
        // ICU calls return early when the status passed in already holds an error, so it has to
        // start as U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        // The daylight-saving cases below are New York's 2024 changes.
        QCOMPARE(local(2024, 1, 15).offsetFromUtc(), -5 * 3600);
        QCOMPARE(local(2024, 7, 15).offsetFromUtc(), -4 * 3600);
    }

    void dateAdd_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("n");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("expected");

        // The day number is kept and its excess runs into the next month: 31 February 2023 is
        // three days past the 28th, so 3 March. QDate::addMonths would stop at 28 February
        // instead.
        QTest::newRow("month over a short month")
            << DateUtils::MONTH << 1.0 << local(2023, 1, 31, 10, 15) << local(2023, 3, 3, 10, 15);
        QTest::newRow("month over a leap February")
            << DateUtils::MONTH << 1.0 << local(2024, 1, 31) << local(2024, 3, 2);
        QTest::newRow("months back into the year before")
            << DateUtils::MONTH << -3.0 << local(2024, 2, 15) << local(2023, 11, 15);
        // Thirteen months after May 2024 is June 2025, which has no 31st, so the date moves on to
        // 1 July.
        QTest::newRow("thirteen months") << DateUtils::MONTH << 13.0 << local(2024, 5, 31) << local(2025, 7, 1);
        QTest::newRow("year from a leap day") << DateUtils::YEAR << 1.0 << local(2024, 2, 29) << local(2025, 3, 1);
        QTest::newRow("day into the next year")
            << DateUtils::DAY_OF_MONTH << 1.0 << local(2024, 12, 31, 23, 0) << local(2025, 1, 1, 23, 0);
        // Only 167 hours lie between these two times, because the clocks went forward on 10 March.
        // Weeks move the calendar date and keep the time of day.
        QTest::newRow("week back over a clock change")
            << DateUtils::WEEK << -1.0 << local(2024, 3, 15, 10, 0) << local(2024, 3, 8, 10, 0);
        // Hours are also moved on the clock. Going back 24 elapsed hours would land on 00:30,
        // since 10 March 2024 lasted only 23 hours.
        QTest::newRow("minus 24 hours over a clock change")
            << DateUtils::HOURS << -24.0 << local(2024, 3, 11, 1, 30) << local(2024, 3, 10, 1, 30);
        // One hour after 01:30 would read 02:30, a time that did not exist that night, so the
        // result moves forward to 03:30.
        QTest::newRow("hour into the skipped hour")
            << DateUtils::HOURS << 1.0 << local(2024, 3, 10, 1, 30) << local(2024, 3, 10, 3, 30);
        QTest::newRow("minutes carry into hours")
            << DateUtils::MINUTES << 90.0 << local(2024, 3, 5, 23, 0) << local(2024, 3, 6, 0, 30);
        QTest::newRow("seconds") << DateUtils::SECONDS << -61.0 << local(2024, 3, 5, 0, 0, 30)
                                 << local(2024, 3, 4, 23, 59, 29);
        QTest::newRow("milliseconds") << DateUtils::MILLISECONDS << 1500.0 << local(2024, 3, 5)
                                      << local(2024, 3, 5, 0, 0, 1, 500);
        // 1.9 days counts as one day; the fraction is not turned into hours.
        QTest::newRow("fraction of a unit is cut")
            << DateUtils::DAY_OF_MONTH << 1.9 << local(2024, 3, 5) << local(2024, 3, 6);
        // DAY_OF_WEEK is a DateUtils constant but not a step that can be added. It is treated like
        // an unknown unit: the date comes back unchanged, not invalid.
        QTest::newRow("day is no unit of addition")
            << DateUtils::DAY_OF_WEEK << 5.0 << local(2024, 3, 5) << local(2024, 3, 5);
        QTest::newRow("unknown unit") << QStringLiteral("fortnight") << 5.0 << local(2024, 3, 5) << local(2024, 3, 5);
    }
    void dateAdd()
    {
        QFETCH(QString, unit);
        QFETCH(double, n);
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, expected);
        // The copy lets the last comparison show that dateAdd returns a new value and leaves its
        // argument as it was.
        const QDateTime before = date;
        QCOMPARE(DateUtils::dateAdd(unit, n, date), expected);
        QCOMPARE(date, before);
    }

    void dateAddOfNothing() { QVERIFY(!DateUtils::dateAdd(DateUtils::MONTH, 1, QDateTime()).isValid()); }

    void dateDiff_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<double>("expected");

        const QDateTime t = local(2024, 3, 5, 8, 0);
        // 12 hours 59 minutes counts as 12 whole hours.
        QTest::newRow("hours rounded down") << DateUtils::HOURS << t << local(2024, 3, 5, 20, 59) << 12.0;
        // Rounding goes down, not toward zero: one minute back is -1/60 of an hour, which becomes
        // -1.
        QTest::newRow("a minute before is an hour before") << DateUtils::HOURS << t << local(2024, 3, 5, 7, 59) << -1.0;
        // Only 11 hours passed between these times, and 13 in the autumn row below. Both expect
        // 12, the difference between the clock readings.
        QTest::newRow("spring clock change counts the clock")
            << DateUtils::HOURS << local(2024, 3, 10) << local(2024, 3, 10, 12, 0) << 12.0;
        QTest::newRow("autumn clock change counts the clock")
            << DateUtils::HOURS << local(2024, 11, 3) << local(2024, 11, 3, 12, 0) << 12.0;
        // Seven days of 86400 seconds make 604800, although 3600 fewer really passed.
        QTest::newRow("a week of seconds over a clock change")
            << DateUtils::SECONDS << local(2024, 3, 5, 9, 0) << local(2024, 3, 12, 9, 0) << 604800.0;
        QTest::newRow("minutes") << DateUtils::MINUTES << t << local(2024, 3, 5, 8, 4, 59) << 4.0;
        QTest::newRow("milliseconds") << DateUtils::MILLISECONDS << t << local(2024, 3, 5, 8, 0, 1, 250) << 1250.0;
        // 47 elapsed hours would make only one whole day; by the clock it is exactly two.
        QTest::newRow("days over a clock change")
            << DateUtils::DAY_OF_MONTH << local(2024, 3, 9, 12, 0) << local(2024, 3, 11, 12, 0) << 2.0;
        // Days round down like hours do, so one hour back already counts as -1.
        QTest::newRow("days back") << DateUtils::DAY_OF_MONTH << local(2024, 3, 9, 12, 0) << local(2024, 3, 9, 11, 0)
                                   << -1.0;
        // 20 days and 23 hours hold two full weeks; the third would need 21 days.
        QTest::newRow("weeks") << DateUtils::WEEK << local(2024, 3, 1) << local(2024, 3, 21, 23, 0) << 2.0;
        QTest::newRow("month short of a day") << DateUtils::MONTH << local(2024, 1, 15) << local(2024, 3, 14) << 1.0;
        QTest::newRow("months to a later time of day")
            << DateUtils::MONTH << local(2024, 1, 15, 10, 0) << local(2024, 3, 15, 11, 0) << 2.0;
        // The time of day counts too: at 09:00 on 15 March the second month still lacks an hour.
        QTest::newRow("months to an earlier time of day")
            << DateUtils::MONTH << local(2024, 1, 15, 10, 0) << local(2024, 3, 15, 9, 0) << 1.0;
        QTest::newRow("months back") << DateUtils::MONTH << local(2024, 3, 15) << local(2024, 1, 15) << -2.0;
        // Months round toward zero, unlike hours and days: one day short of two months back gives
        // -1, not -2.
        QTest::newRow("months back short") << DateUtils::MONTH << local(2024, 3, 15) << local(2024, 1, 16) << -1.0;
        QTest::newRow("end of January to end of February")
            << DateUtils::MONTH << local(2023, 1, 31) << local(2023, 2, 28) << 0.0;
        // This agrees with dateAdd, where 31 January 2023 plus one month is 3 March. On 28
        // February, the row above, the month is not yet complete.
        QTest::newRow("end of January to 3 March")
            << DateUtils::MONTH << local(2023, 1, 31) << local(2023, 3, 3) << 1.0;
        QTest::newRow("months over years") << DateUtils::MONTH << local(2022, 11, 1) << local(2024, 2, 1) << 15.0;
        QTest::newRow("years a day short") << DateUtils::YEAR << local(2020, 5, 10) << local(2024, 5, 9) << 3.0;
        QTest::newRow("years to the day") << DateUtils::YEAR << local(2020, 5, 10) << local(2024, 5, 10) << 4.0;
        // Years also round toward zero: one day short of four years back gives -3.
        QTest::newRow("years back") << DateUtils::YEAR << local(2024, 5, 9) << local(2020, 5, 10) << -3.0;
        // The dates are a month apart, yet a unit that cannot be counted gives 0. A caller can't
        // tell this from two equal dates.
        QTest::newRow("day is no unit of difference") << DateUtils::DAY_OF_WEEK << t << local(2024, 4, 5) << 0.0;
    }
    void dateDiff()
    {
        QFETCH(QString, unit);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(double, expected);
        QCOMPARE(DateUtils::dateDiff(unit, from, to), expected);
    }

    void dateDiffOfNothing()
    {
        // NaN is not equal to itself under ==, so the result is tested with std::isnan.
        QVERIFY(std::isnan(DateUtils::dateDiff(DateUtils::HOURS, QDateTime(), local(2024, 1, 1))));
    }

    // The expected numbers follow ISO 8601: weeks start on Monday and belong to the year that
    // holds their Thursday. Early January can thus fall in week 52 or 53, and late December in
    // week 1.
    void weekOfYear_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("week");
        QTest::newRow("31 Dec 2020") << local(2020, 12, 31) << 53;
        QTest::newRow("1 Jan 2021") << local(2021, 1, 1) << 53;
        QTest::newRow("3 Jan 2021 late") << local(2021, 1, 3, 23, 59) << 53;
        // A Monday, so the new week starts here; the Sunday before, even at 23:59, is still in
        // week 53.
        QTest::newRow("4 Jan 2021") << local(2021, 1, 4) << 1;
        // The Thursday of this week is 1 January 2026, so it is already week 1 of 2026.
        QTest::newRow("29 Dec 2025") << local(2025, 12, 29) << 1;
        QTest::newRow("28 Dec 2025") << local(2025, 12, 28, 23, 0) << 52;
        QTest::newRow("1 Jan 2023") << local(2023, 1, 1) << 52;
        // This row and the next give one date at two times of day; the week must not depend on the
        // hour.
        QTest::newRow("31 Dec 2000 18:30") << local(2000, 12, 31, 18, 30) << 52;
        QTest::newRow("31 Dec 2000 00:00") << local(2000, 12, 31) << 52;
        QTest::newRow("3 Jan 2038 04:40") << local(2038, 1, 3, 4, 40) << 53;
        QTest::newRow("3 Jan 2038 00:00") << local(2038, 1, 3) << 53;
        QTest::newRow("31 Dec 2024") << local(2024, 12, 31, 12, 0) << 1;
        // This Monday is day 71, so 70 full days precede it and (71 - 1) / 7 + 1 = 11. Counting
        // elapsed time from 1 January falls half an hour short of 70 days and would give week 10.
        QTest::newRow("mid-year after clock change") << local(2024, 3, 11, 0, 30) << 11;
    }
    void weekOfYear()
    {
        QFETCH(QDateTime, date);
        QFETCH(int, week);
        QCOMPARE(DateUtils::weekOfYear(date), week);
    }

    void calendarQueries()
    {
        QCOMPARE(DateUtils::daysInMonth(local(2024, 2, 10)), 29);
        QCOMPARE(DateUtils::daysInMonth(local(2023, 2, 28, 23, 0)), 28);
        QCOMPARE(DateUtils::daysInMonth(local(2024, 12, 1)), 31);
        // Counts the rows of a calendar page whose weeks start on Sunday. The expected value
        // carries a u because QCOMPARE wants both sides to have the same type.
        QCOMPARE(DateUtils::weeksInMonth(local(2025, 3, 20)), 6u); // 31 days, begins on a Saturday
        QCOMPARE(DateUtils::weeksInMonth(local(2015, 2, 1)), 4u); // 28 days, begins on a Sunday
        // 1 February 2024 is a Thursday: four empty places plus 29 days make 33, which needs five
        // rows.
        QCOMPARE(DateUtils::weeksInMonth(local(2024, 2, 1)), 5u);
        // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is
        // one.
        QVERIFY(!DateUtils::isLeapYear(local(2100, 6, 1)));
        QVERIFY(DateUtils::isLeapYear(local(2000, 6, 1)));
        QVERIFY(DateUtils::isLeapYear(local(2024, 1, 1)));
        QCOMPARE(DateUtils::daysInYear(local(2023, 6, 1)), 365);
        QCOMPARE(DateUtils::dayOfYear(local(2024, 1, 1, 23, 0)), 1);
        // Counted from one: 31 + 29 + 11 = 71. The date lies just after the clock change, where a
        // count of elapsed whole days would be one short.
        QCOMPARE(DateUtils::dayOfYear(local(2024, 3, 11)), 71);
        QCOMPARE(DateUtils::dayOfYear(local(2024, 12, 31)), 366);
        // Sunday is 0 and Saturday 6, unlike QDate::dayOfWeek, which runs from 1 for Monday to 7
        // for Sunday.
        QCOMPARE(DateUtils::dayOfWeek(local(2024, 3, 10)), 0);
        QCOMPARE(DateUtils::dayOfWeek(local(2024, 3, 16)), 6);
        // March 2024 has Fridays on the 1st, 8th, 15th, 22nd and 29th, but Mondays only on the
        // 4th, 11th, 18th and 25th.
        QCOMPARE(DateUtils::totalDayOfWeekInMonth(DateUtils::FRIDAY, local(2024, 3, 5)), 5);
        QCOMPARE(DateUtils::totalDayOfWeekInMonth(DateUtils::MONDAY, local(2024, 3, 5)), 4);
        // The weekday has to be given as the DateUtils constant; the display name "Friday" matches
        // none and counts as 0.
        QCOMPARE(DateUtils::totalDayOfWeekInMonth(QStringLiteral("Friday"), local(2024, 3, 5)), 0);
    }

    void dayOfWeekIterationOfMonth_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("second Sunday") << 2 << DateUtils::SUNDAY << local(2024, 3, 10);
        QTest::newRow("first Friday is the 1st") << 1 << DateUtils::FRIDAY << local(2024, 3, 1);
        QTest::newRow("first Thursday") << 1 << DateUtils::THURSDAY << local(2024, 3, 7);
        QTest::newRow("last Friday") << DateUtils::LAST << DateUtils::FRIDAY << local(2024, 3, 29);
        // A number past the last match gives the last one: there is no ninth Monday, so the result
        // is the 25th.
        QTest::newRow("beyond the last") << 9 << DateUtils::MONDAY << local(2024, 3, 25);
        // An unknown weekday gives an invalid QDateTime, not a date in the month.
        QTest::newRow("unknown weekday") << 1 << QStringLiteral("Monday") << QDateTime();
    }
    void dayOfWeekIterationOfMonth()
    {
        QFETCH(int, n);
        QFETCH(QString, weekday);
        QFETCH(QDateTime, expected);
        // The reference date only chooses the month. Its day and its 15:00 must not reach the
        // result, which is at midnight.
        QCOMPARE(DateUtils::dayOfWeekIterationOfMonth(n, weekday, local(2024, 3, 18, 15, 0)), expected);
    }

    void namesAndNumbers()
    {
        QCOMPARE(DateUtils::objDaysOfWeek().size(), 7);
        QCOMPARE(DateUtils::objMonth().size(), 12);
        QCOMPARE(DateUtils::dayOfWeekAsNumber(DateUtils::SUNDAY), 0);
        QCOMPARE(DateUtils::dayOfWeekAsNumber(DateUtils::SATURDAY), 6);
        // The lookups from name to number are zero-based and return -1 for a text they don't know,
        // so check the result before using it as an index.
        QCOMPARE(DateUtils::dayOfWeekAsNumber(QStringLiteral("Monday")), -1);
        QCOMPARE(DateUtils::monthAsNumber(DateUtils::DECEMBER), 11);
        QCOMPARE(DateUtils::monthAsNumber(QStringLiteral("sept")), -1);
        QCOMPARE(DateUtils::dayOfWeekAsString(local(2024, 3, 5)), QStringLiteral("Tuesday"));
        QCOMPARE(DateUtils::monthAsString(local(2024, 3, 5)), QStringLiteral("March"));
        // Here a one-based number becomes a zero-based index. Out of range it gives 0 instead of
        // -1, as for 8 below and for month 0, so a bad number looks like the first entry.
        QCOMPARE(DateUtils::weekdayIndex(1), 0);
        QCOMPARE(DateUtils::weekdayIndex(7), 6);
        QCOMPARE(DateUtils::weekdayIndex(8), 0);
        QCOMPARE(DateUtils::monthIndex(12), 11);
        QCOMPARE(DateUtils::monthIndex(0), 0);
    }

    void isDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("a date") << "2024/03/05" << true;
        QTest::newRow("with a time") << "3/5/2024 2:07 PM" << true;
        // Local midnight in New York is 05:00 UTC, just after the start of Unix time, so the date
        // passes; the day before falls ahead of that start and is refused.
        QTest::newRow("local midnight 1 Jan 1970 is after UTC midnight") << "1970/01/01" << true;
        QTest::newRow("before 1970") << "1969/12/31" << false;
        // isDate accepts slashes but not dashes, while string2Date below does read this same text.
        QTest::newRow("back-office dashes are not read") << "2024-03-05" << false;
        QTest::newRow("word") << "abc" << false;
    }
    void isDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(DateUtils::isDate(text), expected);
    }

    // The kind column chooses the function to call, because the three differ in the letters they
    // accept and in the text they give when a mask is refused.
    void masks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");

        // The two moments separate letters that would otherwise look alike: an afternoon with
        // two-digit hour, and a Sunday just after midnight with single-digit fields.
        const QDateTime pm = local(2024, 3, 5, 14, 7, 9);
        const QDateTime am = local(2005, 1, 9, 0, 5, 3);
        const QString dt = QStringLiteral("dateTime"), time = QStringLiteral("time"), date = QStringLiteral("date");
        // Each entry holds a mask and its text at both moments. The four hour letters differ only
        // in their range: just after midnight J gives 0, H gives 24, K gives 0 and L gives 12. At
        // 14:07 J and H give 14, K and L give 2. Doubling a letter pads to two digits.
        const struct
        {
            const char *mask, *atPm, *atAm;
        } letters[] = {
            {"YY", "24", "05"},
            {"YYYY", "2024", "2005"},
            {"M", "3", "1"},
            {"MM", "03", "01"},
            {"MMM", "Mar", "Jan"},
            {"MMMM", "March", "January"},
            {"D", "5", "9"},
            {"DD", "05", "09"},
            {"E", "2", "0"},
            {"EE", "02", "00"},
            {"EEE", "Tue", "Sun"},
            {"EEEE", "Tuesday", "Sunday"},
            {"A", "PM", "AM"},
            {"J", "14", "0"},
            {"JJ", "14", "00"},
            {"H", "14", "24"},
            {"HH", "14", "24"},
            {"K", "2", "0"},
            {"KK", "02", "00"},
            {"L", "2", "12"},
            {"LL", "02", "12"},
            {"N", "7", "5"},
            {"NN", "07", "05"},
            {"S", "9", "3"},
            {"SS", "09", "03"},
        };
        // Each entry becomes two rows. The mask is part of the row name, so a failure shows which
        // letter broke.
        for (const auto &l : letters) {
            QTest::addRow("%s pm", l.mask) << dt << pm << QString::fromLatin1(l.mask) << QString::fromLatin1(l.atPm);
            QTest::addRow("%s am", l.mask) << dt << am << QString::fromLatin1(l.mask) << QString::fromLatin1(l.atAm);
        }
        QTest::newRow("short date") << dt << pm << "MM/DD/YY"
                                    << "03/05/24";
        QTest::newRow("date and time") << dt << pm << "MM/DD/YY L:NN:SS A"
                                       << "03/05/24 2:07:09 PM";
        QTest::newRow("default mask") << dt << pm << "MM/DD/YYYY L:NN:SS A"
                                      << "03/05/2024 2:07:09 PM";
        QTest::newRow("full date") << dt << pm << DateUtils::FULL_DATE_MASK << "Tuesday, March 5, 2024";
        // One refused character discards the whole mask, not just that character. The replacement
        // has a two-digit year, unlike the mask in the "default mask" row.
        QTest::newRow("a digit falls back") << dt << pm << "MM/DD/YY 9"
                                            << "03/05/24 2:07:09 PM";
        QTest::newRow("an underscore falls back") << dt << pm << "MM_DD"
                                                  << "03/05/24 2:07:09 PM";
        QTest::newRow("a foreign letter falls back") << dt << pm << "MM/DD/YY Q"
                                                     << "03/05/24 2:07:09 PM";
        // Lower case is no reason to refuse a mask, but mm is no field either, so it stays as text
        // and only DD is filled in.
        QTest::newRow("lower case passes and is copied") << dt << pm << "mm/DD"
                                                         << "mm/05";
        QTest::newRow("zone in winter") << dt << pm << DateUtils::LONG_TIME_MASK << "2:07:09 PM GMT -0500";
        QTest::newRow("zone in summer") << dt << local(2024, 7, 4, 9, 0) << "L:NN A TZD"
                                        << "9:00 AM GMT -0400";
        // East of Greenwich the offset has no plus sign: "GMT 0300", where the west gets "GMT
        // -0500".
        QTest::newRow("zone east") << dt << offset(2024, 3, 5, 14, 0, 3 * 3600) << "TZD"
                                   << "GMT 0300";
        // The zone is recognised in lower case too, although other lower-case letters are merely
        // copied.
        QTest::newRow("zone UTC") << dt << offset(2024, 3, 5, 14, 0, 0) << "tzd"
                                  << "GMT 0000";
        // 5 * 3600 + 1800 = 19800 seconds is written as hours and minutes, 0530, not as the
        // decimal 5.5.
        QTest::newRow("zone half hour") << dt << offset(2024, 3, 5, 14, 0, 5 * 3600 + 1800) << "TZD"
                                        << "GMT 0530";
        QTest::newRow("zone ten west") << dt << offset(2024, 3, 5, 14, 0, -10 * 3600) << "TZD"
                                       << "GMT -1000";
        QTest::newRow("time default") << time << pm << DateUtils::SHORT_TIME_MASK << "2:07 PM";
        QTest::newRow("time with zone") << time << pm << "JJ:NN TZD"
                                        << "14:07 GMT -0500";
        // timeFormat falls back to a short time without seconds when the mask holds a character it
        // does not accept. Date letters in the next row have the same effect.
        QTest::newRow("time refuses a point") << time << pm << "L.NN"
                                              << "2:07 PM";
        QTest::newRow("time refuses date letters") << time << pm << "YY L:NN"
                                                   << "2:07 PM";
        QTest::newRow("date default") << date << pm << DateUtils::SHORT_DATE_MASK << "03/05/24";
        QTest::newRow("date iso-like") << date << pm << "YYYY-MM-DD"
                                       << "2024-03-05";
        QTest::newRow("date medium") << date << pm << DateUtils::MEDIUM_DATE_MASK << "Mar 5, 2024";
        // dateFormat falls back to the short date. The date letters in the mask would be valid
        // alone, but the time letters make it refuse the whole.
        QTest::newRow("date refuses time letters") << date << pm << "MM/DD L:NN"
                                                   << "03/05/24";
        QTest::newRow("date refuses the zone") << date << pm << "MM/DD TZD"
                                               << "03/05/24";
        QTest::newRow("nothing to format") << dt << QDateTime() << "MM/DD/YY"
                                           << "";
    }
    void masks()
    {
        QFETCH(QString, kind);
        QFETCH(QDateTime, date);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        // A kind other than "time" or "date" goes to dateTimeFormat, so a misspelt kind would
        // quietly test the wrong function.
        const QString got = kind == QLatin1String("time") ? DateUtils::timeFormat(date, mask)
            : kind == QLatin1String("date")               ? DateUtils::dateFormat(date, mask)
                                                          : DateUtils::dateTimeFormat(date, mask);
        QCOMPARE(got, expected);
    }

    void formatDate_data()
    {
        // These patterns use other letters than the masks above: here MM is the month and mm the
        // minutes, and HH runs on the 24-hour clock while hh runs on the 12-hour one.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Every pattern the screens pass.
        QTest::newRow("default") << "yyyy-MM-dd HH:mm:ss"
                                 << "2024-03-05 14:07:09";
        QTest::newRow("date") << "yyyy-MM-dd"
                              << "2024-03-05";
        QTest::newRow("us date") << "MM/dd/yyyy"
                                 << "03/05/2024";
        QTest::newRow("us short date") << "MM/dd/yy"
                                       << "03/05/24";
        QTest::newRow("short date and time") << "M/d/yy h:mm:ss a"
                                             << "3/5/24 2:07:09 PM";
        QTest::newRow("time") << "HH:mm:ss"
                              << "14:07:09";
        QTest::newRow("12-hour time") << "hh:mm a"
                                      << "02:07 PM";
        QTest::newRow("us date and time") << "MM/dd/yyyy HH:mm:ss"
                                          << "03/05/2024 14:07:09";
        QTest::newRow("receipt") << "MM/dd/yyyy hh:mm a"
                                 << "03/05/2024 02:07 PM";
    }
    void formatDate()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(DateUtils::formatDate(local(2024, 3, 5, 14, 7, 9), pattern), expected);
    }

    void formatDateDefaults()
    {
        // Without a pattern the result has the form yyyy-MM-dd HH:mm:ss. An invalid date gives an
        // empty text, so callers need no check before showing it.
        QCOMPARE(DateUtils::formatDate(local(2024, 7, 4, 9, 5, 7)), QStringLiteral("2024-07-04 09:05:07"));
        QCOMPARE(DateUtils::formatDate(QDateTime()), QString());
        // A UTC time is written on the local clock.
        QCOMPARE(DateUtils::formatDate(QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC), QStringLiteral("HH:mm")),
            QStringLiteral("07:00"));
    }

    void parsesBackOfficeTexts()
    {
        QCOMPARE(DateUtils::parseDateTimeString(QStringLiteral("2024-03-05 14:30:00")), local(2024, 3, 5, 14, 30));
        // parseDateTimeString needs both date and time. A date alone is invalid here, whereas
        // string2Date takes it and gives local midnight.
        QVERIFY(!DateUtils::parseDateTimeString(QStringLiteral("2024-03-05")).isValid());
        QVERIFY(DateUtils::parseDateTimeString(QString()).isNull());
        QCOMPARE(DateUtils::string2Date(QStringLiteral("2024-03-05")), local(2024, 3, 5));
        // The expected warning must be announced before the call that logs it. The text has to
        // match exactly, and the test fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "Could not convert: soon to Date.");
        QVERIFY(!DateUtils::string2Date(QStringLiteral("soon")).isValid());
    }

    void prettyAgo_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        // The current time is passed to prettyAgo as its second argument, which keeps the results
        // fixed. The same moment is written again in prettyAgo() below, so change both together.
        const QDateTime now = local(2024, 3, 5, 14, 0);
        QTest::newRow("30 seconds") << now.addSecs(-30) << "Just now";
        // A date ahead of the current time, such as from a clock that runs fast, reads "Just now"
        // and not as a negative age.
        QTest::newRow("in the future") << now.addSecs(600) << "Just now";
        QTest::newRow("5 minutes") << now.addSecs(-5 * 60) << "5 min ago";
        // Parts of a unit are cut: 3599 / 60 is 59 whole minutes, and 86399 / 3600 below is 23
        // whole hours.
        QTest::newRow("59 minutes 59") << now.addSecs(-3599) << "59 min ago";
        QTest::newRow("3 hours") << now.addSecs(-3 * 3600) << "3 hr ago";
        QTest::newRow("23 hours 59") << now.addSecs(-86399) << "23 hr ago";
        // An older date is shown as month and day instead of an age.
        QTest::newRow("two days") << now.addDays(-2) << "Mar 3";
        QTest::newRow("nothing") << QDateTime() << "";
    }
    void prettyAgo()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(DateUtils::prettyAgo(date, local(2024, 3, 5, 14, 0)), expected);
    }

    void prettyUptime_data()
    {
        // The uptime arrives as text and only its largest unit is shown, cut to a whole number:
        // 300000 / 86400 is about 3.47, so "3d".
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("under a minute") << "59"
                                        << "0min";
        QTest::newRow("minutes") << "3599"
                                 << "59min";
        QTest::newRow("an hour") << "3600"
                                 << "1hr";
        // Half a second below a full day must still read 23hr, so a fraction is accepted and not
        // rounded up.
        QTest::newRow("hours") << "86399.5"
                               << "23hr";
        QTest::newRow("a day") << "86400"
                               << "1d";
        QTest::newRow("days") << "300000"
                              << "3d";
        // Text that is no number gives an empty result, not "0min", which stands for a real uptime
        // below one minute.
        QTest::newRow("no number") << "soon"
                                   << "";
    }
    void prettyUptime()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, expected);
        QCOMPARE(DateUtils::prettyUptime(seconds), expected);
    }
};

LW_TEST_MAIN(TestDateUtils)
#include "tst_dateutils.moc"
