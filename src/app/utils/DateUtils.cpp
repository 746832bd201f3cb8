/*
 * Formats, adds, compares and counts dates by their local calendar and clock fields. The three
 * mask formatters go through maskFormat(), which replaces a refused mask with a fallback and
 * drives one shared MaskFormatter, whose mask must be set before each use. dateAdd() splits a date
 * into fields, changes one and has LocalClock join them again, while dateDiff() subtracts
 * wall-clock times or compares calendar places. Parsing and pattern formatting are handed to the
 * brenlo classes.
 */
#include "DateUtils.h"

#include "F.h"
#include "brenlo/tools/DateParser.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "brenlo/tools/DateUtil.h"
#include "brenlo/tools/LocalClock.h"

#include <unicode/dtfmtsym.h>

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace ledgerwick {

using brenlo::LocalClock;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Both sides store UTF-16; the length is passed because an ICU buffer need not end in a null.
QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

QString twoDigits(int n)
{
    return n < 10 && n >= 0 ? u'0' + QString::number(n) : QString::number(n);
}

// The mask date formatter: upper-case mask letters are fields, everything else is copied.
class MaskFormatter
{
public:
    // The names are those of ICU's default locale at this moment; a later locale change does not
    // reach a formatter already built.
    MaskFormatter()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::DateFormatSymbols symbols(icu::Locale::getDefault(), status);
        int32_t count = 0;
        const icu::UnicodeString *list = symbols.getMonths(count);
        for (int i = 0; i < 12 && i < count; ++i)
            m_months[i] = fromIcu(list[i]);
        list = symbols.getShortMonths(count);
        for (int i = 0; i < 12 && i < count; ++i)
            m_shortMonths[i] = fromIcu(list[i]);
        // Weekday lists start at index 1 with Sunday.
        list = symbols.getWeekdays(count);
        for (int i = 0; i < 7 && i + 1 < count; ++i)
            m_weekdays[i] = fromIcu(list[i + 1]);
        list = symbols.getShortWeekdays(count);
        for (int i = 0; i < 7 && i + 1 < count; ++i)
            m_shortWeekdays[i] = fromIcu(list[i + 1]);
        list = symbols.getAmPmStrings(count);
        for (int i = 0; i < 2 && i < count; ++i)
            m_ampm[i] = fromIcu(list[i]);
    }

    void setMask(const QString &mask) { m_mask = mask; }

    // Walks the mask in runs of the same letter, so "MMMM" is one field of length 4 and not four
    // months.
    QString format(const QDateTime &date) const
    {
        const QDate d = date.date();
        const QTime t = date.time();
        QString out;
        out.reserve(m_mask.size() + 16);
        const qsizetype n = m_mask.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = m_mask.at(i);
            qsizetype run = 1;
            while (i + run < n && m_mask.at(i + run) == c)
                ++run;
            auto number = [&](int v) { out += run >= 2 ? twoDigits(v) : QString::number(v); };
            switch (c.unicode()) {
            case u'Y':
                // Adding 100 before the second remainder keeps years before 1 from going negative:
                // -5 gives 95, 2024 gives 24. Three or more letters print at least four digits.
                out += run <= 2 ? twoDigits(((d.year() % 100) + 100) % 100)
                                : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
                break;
            case u'M':
                if (run >= 4)
                    out += m_months[d.month() - 1];
                else if (run == 3)
                    out += m_shortMonths[d.month() - 1];
                else
                    number(d.month());
                break;
            case u'D':
                number(d.day());
                break;
            case u'E': {
                // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0, where the
                // name arrays begin.
                const int wd = d.dayOfWeek() % 7;
                if (run >= 4)
                    out += m_weekdays[wd];
                else if (run == 3)
                    out += m_shortWeekdays[wd];
                else
                    number(wd);
                break;
            }
            case u'A':
                out += m_ampm[t.hour() < 12 ? 0 : 1];
                break;
            case u'J':
                number(t.hour());
                break;
            case u'H':
                number(t.hour() == 0 ? 24 : t.hour());
                break;
            case u'K':
                number(t.hour() % 12);
                break;
            case u'L':
                number(t.hour() % 12 == 0 ? 12 : t.hour() % 12);
                break;
            case u'N':
                number(t.minute());
                break;
            case u'S':
                number(t.second());
                break;
            default:
                out += QString(run, c);
                break;
            }
            i += run;
        }
        return out;
    }

private:
    QString m_mask;
    std::array<QString, 12> m_months, m_shortMonths;
    std::array<QString, 7> m_weekdays, m_shortWeekdays;
    std::array<QString, 2> m_ampm {QStringLiteral("AM"), QStringLiteral("PM")};
};

// Built on first use and then kept, so the locale's names are loaded just once.
MaskFormatter &maskFormatter()
{
    static MaskFormatter formatter;
    return formatter;
}

enum class MaskKind { DateTime, Time, Date };

// A time mask may hold its own letters, colons, white space and TZD; the other kinds refuse just
// foreign ASCII letters, digits and underscores. "L:NN A" passes as a time, "MM/DD" fails there at
// its first M, and an empty mask passes.
bool maskAllowed(const QString &mask, MaskKind kind)
{
    const QLatin1String letters = kind == MaskKind::DateTime ? QLatin1String("YMDEAJHKLNS")
        : kind == MaskKind::Time                             ? QLatin1String("AJHKLNS")
                                                             : QLatin1String("YMDE");
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        // This test comes before the letter check, since T and Z belong to no set and would have
        // the mask refused, as they do in a pure date mask.
        if (kind != MaskKind::Date && mask.mid(i, 3).compare(QLatin1String("TZD"), Qt::CaseInsensitive) == 0) {
            i += 3;
            continue;
        }
        const QChar upper = c.toUpper();
        const bool asciiLetter = (upper >= u'A' && upper <= u'Z');
        if (asciiLetter && letters.contains(upper)) {
            ++i;
            continue;
        }
        if (kind == MaskKind::Time) {
            if (c == u':' || c.isSpace()) {
                ++i;
                continue;
            }
            return false;
        }
        if (asciiLetter || (c >= u'0' && c <= u'9') || c == u'_')
            return false;
        ++i;
    }
    return true;
}

// An offset of -18000 seconds is -300 minutes and gives "GMT -0500"; a positive offset is written
// without a sign.
QString zoneDesignation(const QDateTime &date)
{
    const int minutes = date.offsetFromUtc() / 60;
    const int a = std::abs(minutes);
    return QStringLiteral("GMT ") + (minutes < 0 ? QStringLiteral("-") : QString()) + twoDigits(a / 60)
        + twoDigits(a % 60);
}

QString maskFormat(const QDateTime &date, QString mask, MaskKind kind, const QString &fallback)
{
    if (!maskAllowed(mask, kind))
        mask = fallback;
    // In lower case the marker passes through the formatter as text; left as TZD, its D would be
    // replaced by the day.
    const qsizetype tzd = mask.indexOf(QLatin1String("TZD"), 0, Qt::CaseInsensitive);
    if (tzd >= 0)
        mask.replace(tzd, 3, QStringLiteral("tzd"));
    // Must come before formatting, which would index the month names with -1 for an invalid date.
    if (!date.isValid())
        return QString();
    MaskFormatter &formatter = maskFormatter();
    formatter.setMask(mask);
    QString out = formatter.format(date);
    // Searched anew because the fields before it may have changed length, as when "MMMM" turns
    // into a month name.
    const qsizetype at = out.indexOf(QLatin1String("tzd"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        out.replace(at, 3, zoneDesignation(date));
    return out;
}

// The month counts from 0. The 64-bit parts let dateAdd() push one far outside its normal range
// before compose().
struct Fields
{
    qint64 year, month0, day, hours, minutes, seconds, ms;
};

Fields fieldsOf(const QDateTime &date)
{
    const QDate d = date.date();
    const QTime t = date.time();
    return {d.year(), d.month() - 1, d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

QDateTime compose(const Fields &f)
{
    return LocalClock::compose(f.year, f.month0, f.day, f.hours, f.minutes, f.seconds, f.ms);
}

// Whole calendar months from a to b, for a on or before b.
double monthsBetween(const QDateTime &a, const QDateTime &b)
{
    const QDate da = a.date(), db = b.date();
    double months = 12.0 * (db.year() - da.year()) + (db.month() - da.month());
    // Day and time of day become one millisecond count, so a single comparison tells whether the
    // last month is complete: 15 January to 14 March is 2 by month numbers, less 1.
    const qint64 ta = da.day() * qint64(86400000) + LocalClock::timeOfDay(a);
    const qint64 tb = db.day() * qint64(86400000) + LocalClock::timeOfDay(b);
    if (tb < ta)
        months -= 1;
    return months;
}

// A date's place in its year: month, day and time of day, comparable as one number.
qint64 placeInYear(const QDateTime &date)
{
    const QDate d = date.date();
    // The factor 32 exceeds the longest month, so places in different months can't collide. Using
    // month and day, not the day of the year, keeps 1 March in the same place in leap and common
    // years.
    return (qint64(d.month()) * 32 + d.day()) * 86400000 + LocalClock::timeOfDay(date);
}

// Day of the month, 1 to 7, on which the weekday (Sunday 0) first falls. In a month starting on a
// Wednesday, Monday gives 1 + (1 - 3 + 7) % 7 = 6.
int firstOccurrence(int weekday, const QDate &first)
{
    return 1 + (weekday - first.dayOfWeek() % 7 + 7) % 7;
}

} // namespace

const QHash<QString, int> &DateUtils::objDaysOfWeek()
{
    static const QHash<QString, int> table {
        {SUNDAY, 0}, {MONDAY, 1}, {TUESDAY, 2}, {WEDNESDAY, 3}, {THURSDAY, 4}, {FRIDAY, 5}, {SATURDAY, 6}};
    return table;
}

const QHash<QString, int> &DateUtils::objMonth()
{
    static const QHash<QString, int> table {{JANUARY, 0}, {FEBRUARY, 1}, {MARCH, 2}, {APRIL, 3}, {MAY, 4}, {JUNE, 5},
        {JULY, 6}, {AUGUST, 7}, {SEPTEMBER, 8}, {OCTOBER, 9}, {NOVEMBER, 10}, {DECEMBER, 11}};
    return table;
}

QString DateUtils::dateTimeFormat(const QDateTime &date, const QString &mask)
{
    return maskFormat(date, mask, MaskKind::DateTime, QStringLiteral("MM/DD/YY L:NN:SS A"));
}

QString DateUtils::timeFormat(const QDateTime &date, const QString &mask)
{
    return maskFormat(date, mask, MaskKind::Time, QStringLiteral("L:NN A"));
}

QString DateUtils::dateFormat(const QDateTime &date, const QString &mask)
{
    return maskFormat(date, mask, MaskKind::Date, QStringLiteral("MM/DD/YY"));
}

QDateTime DateUtils::dateAdd(const QString &unit, double n, const QDateTime &date)
{
    if (!date.isValid())
        return {};
    // Rules out NaN, infinities and counts too large to convert to qint64; up to 1e15 even 7 * k
    // fits in 64 bits.
    if (!std::isfinite(n) || std::fabs(n) > 1e15)
        return {};
    // Fractions are cut towards zero: 1.9 adds 1 and -1.9 subtracts 1.
    const qint64 k = qint64(n);
    Fields f = fieldsOf(date);
    if (unit == YEAR) {
        f.year += k;
    } else if (unit == MONTH) {
        f.month0 += k;
    } else if (unit == DAY_OF_MONTH) {
        f.day += k;
    } else if (unit == WEEK) {
        f.day += 7 * k;
    } else if (unit == HOURS) {
        f.hours += k;
    } else if (unit == MINUTES) {
        f.minutes += k;
    } else if (unit == SECONDS) {
        f.seconds += k;
    } else if (unit == MILLISECONDS) {
        f.ms += k;
    } else {
        return date;
    }
    return compose(f);
}

int DateUtils::dayOfWeek(const QDateTime &date)
{
    return date.isValid() ? date.date().dayOfWeek() % 7 : -1;
}

int DateUtils::dayOfYear(const QDateTime &date)
{
    return date.isValid() ? date.date().dayOfYear() : -1;
}

int DateUtils::weekOfYear(const QDateTime &date)
{
    return date.isValid() ? date.date().weekNumber() : -1;
}

int DateUtils::weekdayIndex(int n)
{
    return n >= 1 && n <= 7 ? n - 1 : 0;
}

QDateTime DateUtils::dayOfWeekIterationOfMonth(int n, const QString &weekday, const QDateTime &date)
{
    const int wd = dayOfWeekAsNumber(weekday);
    if (!date.isValid() || wd < 0 || (n < 1 && n != LAST))
        return {};
    const QDate d = date.date();
    const int first = firstOccurrence(wd, QDate(d.year(), d.month(), 1));
    const int total = totalDayOfWeekInMonth(weekday, date);
    // A count past the end means the last one. With Mondays on 6, 13, 20 and 27, both LAST and 5
    // become 4, and 6 + 7 * 3 gives the 27th.
    const int nth = (n == LAST || n > total) ? total : n;
    return LocalClock::compose(d.year(), d.month() - 1, first + 7 * (nth - 1));
}

int DateUtils::daysInMonth(const QDateTime &date)
{
    return date.isValid() ? date.date().daysInMonth() : -1;
}

int DateUtils::totalDayOfWeekInMonth(const QString &weekday, const QDateTime &date)
{
    const int wd = dayOfWeekAsNumber(weekday);
    if (!date.isValid() || wd < 0)
        return 0;
    const QDate d = date.date();
    const int first = firstOccurrence(wd, QDate(d.year(), d.month(), 1));
    return (d.daysInMonth() - first) / 7 + 1;
}

int DateUtils::monthIndex(int n)
{
    return n >= 1 && n <= 12 ? n - 1 : 0;
}

bool DateUtils::isDate(const QString &text)
{
    const QDateTime date = brenlo::DateParser::parse(text);
    return date.isValid() && date.toMSecsSinceEpoch() > 0;
}

// The name comes from ICU's locale, while dayOfWeekAsNumber() looks up lower-case English names,
// so the two do not reverse each other.
QString DateUtils::dayOfWeekAsString(const QDateTime &date)
{
    return dateTimeFormat(date, QStringLiteral("EEEE"));
}

int DateUtils::dayOfWeekAsNumber(const QString &weekday)
{
    return objDaysOfWeek().value(weekday, -1);
}

QString DateUtils::monthAsString(const QDateTime &date)
{
    return dateTimeFormat(date, QStringLiteral("MMMM"));
}

int DateUtils::monthAsNumber(const QString &month)
{
    return objMonth().value(month, -1);
}

unsigned DateUtils::weeksInMonth(const QDateTime &date)
{
    if (!date.isValid())
        return 0;
    const QDate d = date.date();
    const int days = d.daysInMonth();
    // Days up to and including the first Saturday. A month of 31 days starting on a Friday has 2,
    // leaving 29: that is 4 full weeks and 1 day, so 1 + 4 + 1 = 6.
    const int firstWeek = 7 - QDate(d.year(), d.month(), 1).dayOfWeek() % 7;
    const int rest = days - firstWeek;
    return unsigned(1 + rest / 7 + (rest % 7 != 0 ? 1 : 0));
}

int DateUtils::daysInYear(const QDateTime &date)
{
    if (!date.isValid())
        return -1;
    return QDate::isLeapYear(date.date().year()) ? 366 : 365;
}

bool DateUtils::isLeapYear(const QDateTime &date)
{
    return daysInYear(date) > 365;
}

double DateUtils::dateDiff(const QString &unit, const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return NaN;
    const double wall = double(LocalClock::wall(to) - LocalClock::wall(from));
    static const QHash<QString, double> lengths {{MILLISECONDS, 1.0}, {SECONDS, 1000.0}, {MINUTES, 60000.0},
        {HOURS, 3600000.0}, {DAY_OF_MONTH, 86400000.0}, {WEEK, 7 * 86400000.0}};
    // Rounding down also holds for negative spans: 90 seconds back is -2 minutes, not -1.
    if (auto it = lengths.constFind(unit); it != lengths.cend())
        return std::floor(wall / *it);
    if (unit == YEAR) {
        double years = to.date().year() - from.date().year();
        // An uncompleted year is taken back in either direction, so this counts towards zero: 15
        // June 2020 to 14 June 2023 is 3 - 1 = 2, and the reverse is -2.
        const qint64 a = placeInYear(from), b = placeInYear(to);
        if (years > 0 && b < a)
            years -= 1;
        else if (years < 0 && b > a)
            years += 1;
        return years;
    }
    // monthsBetween() needs the earlier date first, so a backward span is measured the other way
    // round and negated.
    if (unit == MONTH)
        return wall < 0 ? -monthsBetween(to, from) : monthsBetween(from, to);
    return 0;
}

QDateTime DateUtils::string2Date(const QString &text)
{
    return brenlo::DateUtil::string2Date(text);
}

QString DateUtils::timeToString(double time)
{
    return brenlo::DateUtil::timeToString(time);
}

QString DateUtils::formatDate(const QDateTime &date, const QString &pattern, const QString &locale)
{
    return brenlo::DateTimeFormatter::formatWith(date, pattern, locale);
}

QDateTime DateUtils::getTomorrow()
{
    return brenlo::DateUtil::getTomorrow();
}

QDateTime DateUtils::getYesterday()
{
    return brenlo::DateUtil::getYesterday();
}

QDateTime DateUtils::parseDateTimeString(const QString &text)
{
    return brenlo::DateUtil::parseDateTimeString(text);
}

// dateDiff() gives whole minutes rounded down, so 59 seconds count as 0 and a future date as a
// negative number; both read "Just now". Hours are cut too: 119 minutes is "1 hr ago".
QString DateUtils::prettyAgo(const QDateTime &date, const QDateTime &now)
{
    const double minutes = dateDiff(MINUTES, date, now);
    if (std::isnan(minutes))
        return QString();
    if (minutes < 0.3)
        return QStringLiteral("Just now");
    if (minutes < 60)
        return QString::number(qint64(minutes)) + QStringLiteral(" min ago");
    if (minutes < 1440)
        return QString::number(qint64(std::floor(minutes / 60))) + QStringLiteral(" hr ago");
    return F::getInstance()->monthDay()->formatDate(date);
}

// Each unit is cut, not rounded: 59 seconds give "0min", 7199 give "1hr". The C locale keeps the
// decimal point independent of the device's language.
QString DateUtils::prettyUptime(const QString &seconds)
{
    bool ok = false;
    const double s = QLocale::c().toDouble(seconds.trimmed(), &ok);
    if (!ok || !std::isfinite(s))
        return QString();
    if (s < 3600)
        return QString::number(qint64(std::floor(s / 60))) + QStringLiteral("min");
    if (s < 86400)
        return QString::number(qint64(std::floor(s / 3600))) + QStringLiteral("hr");
    return QString::number(qint64(std::floor(s / 86400))) + QStringLiteral("d");
}

} // namespace ledgerwick
