#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace ledgerwick {

/**
 * Date arithmetic, masks, parsing and formatting on the device's local time and wall clock.
 * Unit names are the names of a date's local fields plus "week". Invalid dates give invalid
 * dates, NaN, -1 or the empty text, never an exception.
 */
class DateUtils
{
public:
    static inline const QString MONDAY = QStringLiteral("monday");
    static inline const QString TUESDAY = QStringLiteral("tuesday");
    static inline const QString WEDNESDAY = QStringLiteral("wednesday");
    static inline const QString THURSDAY = QStringLiteral("thursday");
    static inline const QString FRIDAY = QStringLiteral("friday");
    static inline const QString SATURDAY = QStringLiteral("saturday");
    static inline const QString SUNDAY = QStringLiteral("sunday");

    static inline const QString JANUARY = QStringLiteral("january");
    static inline const QString FEBRUARY = QStringLiteral("february");
    static inline const QString MARCH = QStringLiteral("march");
    static inline const QString APRIL = QStringLiteral("april");
    static inline const QString MAY = QStringLiteral("may");
    static inline const QString JUNE = QStringLiteral("june");
    static inline const QString JULY = QStringLiteral("july");
    static inline const QString AUGUST = QStringLiteral("august");
    static inline const QString SEPTEMBER = QStringLiteral("september");
    static inline const QString OCTOBER = QStringLiteral("october");
    static inline const QString NOVEMBER = QStringLiteral("november");
    static inline const QString DECEMBER = QStringLiteral("december");

    static inline const QString YEAR = QStringLiteral("fullYear");
    static inline const QString MONTH = QStringLiteral("month");
    static inline const QString WEEK = QStringLiteral("week");
    static inline const QString DAY_OF_MONTH = QStringLiteral("date");
    static inline const QString HOURS = QStringLiteral("hours");
    static inline const QString MINUTES = QStringLiteral("minutes");
    static inline const QString SECONDS = QStringLiteral("seconds");
    static inline const QString MILLISECONDS = QStringLiteral("milliseconds");
    static inline const QString DAY_OF_WEEK = QStringLiteral("day");
    /** The last occurrence, for dayOfWeekIterationOfMonth. */
    static constexpr int LAST = -1;

    static inline const QString SHORT_DATE_MASK = QStringLiteral("MM/DD/YY");
    static inline const QString MEDIUM_DATE_MASK = QStringLiteral("MMM D, YYYY");
    static inline const QString LONG_DATE_MASK = QStringLiteral("MMMM D, YYYY");
    static inline const QString FULL_DATE_MASK = QStringLiteral("EEEE, MMMM D, YYYY");
    static inline const QString SHORT_TIME_MASK = QStringLiteral("L:NN A");
    static inline const QString MEDIUM_TIME_MASK = QStringLiteral("L:NN:SS A");
    static inline const QString LONG_TIME_MASK = QStringLiteral("L:NN:SS A TZD");

    /** "sunday" 0 ... "saturday" 6. */
    static const QHash<QString, int> &objDaysOfWeek();
    /** "january" 0 ... "december" 11. */
    static const QHash<QString, int> &objMonth();

    /**
     * Mask formatting. Upper-case letters are read (YY/YYYY year; M, MM, MMM, MMMM month; D, DD
     * day; E, EE, EEE, EEEE weekday with Sunday 0; A AM/PM; J 0-23, H 1-24, K 0-11, L 1-12 hours;
     * N minutes; S seconds; doubled: two digits), everything else is copied, and "TZD" becomes
     * the zone ("GMT -0500"). A mask with anything but its own letters falls back to its default.
     */
    static QString dateTimeFormat(const QDateTime &date, const QString &mask = QStringLiteral("MM/DD/YYYY L:NN:SS A"));
    static QString timeFormat(const QDateTime &date, const QString &mask = QStringLiteral("L:NN A"));
    static QString dateFormat(const QDateTime &date, const QString &mask = QStringLiteral("MM/DD/YY"));

    /** A new date n units after the given one on the wall clock; 31 January + 1 month is 2 or 3 March. */
    static QDateTime dateAdd(const QString &unit, double n, const QDateTime &date);
    /** Sunday 0 to Saturday 6. */
    static int dayOfWeek(const QDateTime &date);
    /** 1 on 1 January. */
    static int dayOfYear(const QDateTime &date);
    /** The ISO 8601 week number; every moment of a day has that day's week. */
    static int weekOfYear(const QDateTime &date);
    /** A weekday numbered 1 (Sunday) to 7 in the 0-based numbering of dates: n - 1, or 0 when out of range. */
    static int weekdayIndex(int n);
    /** The n-th (or LAST) named weekday of the date's month, at 00:00; invalid for an unknown name. */
    static QDateTime dayOfWeekIterationOfMonth(int n, const QString &weekday, const QDateTime &date);
    static int daysInMonth(const QDateTime &date);
    /** How often the named weekday occurs in the date's month; 0 for an unknown name. */
    static int totalDayOfWeekInMonth(const QString &weekday, const QDateTime &date);
    /** A month numbered 1 to 12 in the 0-based numbering of dates: n - 1, or 0 when out of range. */
    static int monthIndex(int n);
    /** True when the date parser reads the text as a time after 1 January 1970 00:00 UTC. */
    static bool isDate(const QString &text);
    static QString dayOfWeekAsString(const QDateTime &date);
    /** -1 for anything but an exact lower-case English weekday name. */
    static int dayOfWeekAsNumber(const QString &weekday);
    static QString monthAsString(const QDateTime &date);
    /** -1 for anything but an exact lower-case English month name. */
    static int monthAsNumber(const QString &month);
    /** How many Sunday-to-Saturday weeks the month touches. */
    static unsigned weeksInMonth(const QDateTime &date);
    static int daysInYear(const QDateTime &date);
    static bool isLeapYear(const QDateTime &date);
    /**
     * to - from in the unit, on the wall clock (across a daylight-saving change the clock time
     * counts), rounded down; "fullYear" and "month" count whole calendar years and months.
     * NaN for an invalid date, 0 for an unknown unit.
     */
    static double dateDiff(const QString &unit, const QDateTime &from, const QDateTime &to);
    /** See brenlo::DateUtil::string2Date: logs and gives an invalid date for an unreadable text. */
    static QDateTime string2Date(const QString &text);
    static QString timeToString(double time);
    /** The date in local time by a Unicode date pattern, in the system's locale unless one is named. */
    static QString formatDate(const QDateTime &date, const QString &pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        const QString &locale = QString());
    static QDateTime getTomorrow();
    static QDateTime getYesterday();
    /** See brenlo::DateUtil::parseDateTimeString. */
    static QDateTime parseDateTimeString(const QString &text);
    /** "Just now", "5 min ago", "3 hr ago", else the month and day. */
    static QString prettyAgo(const QDateTime &date, const QDateTime &now = QDateTime::currentDateTime());
    /** A duration in seconds as "45min", "5hr" or "3d"; "" for a text that is no number. */
    static QString prettyUptime(const QString &seconds);
};

} // namespace ledgerwick
