#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>

namespace brenlo {

Q_DECLARE_LOGGING_CATEGORY(lcDateUtil)

/** Parsing and formatting of the back office's date texts, in local time. */
class DateUtil
{
public:
    /**
     * A back-office date text ("2024-03-05", "2024-03-05 14:30:00") as a local date: every "-"
     * becomes "/" and the date parser reads the rest. A text it cannot read logs
     * "Could not convert: <text> to Date." and gives an invalid date.
     */
    static QDateTime string2Date(const QString &text);
    /** A time value (milliseconds since 1970 UTC) as local "yyyy-MM-dd HH:mm:ss"; "" for NaN. */
    static QString timeToString(double time);
    /** The date in local time by a Unicode date pattern, in the app's current language. */
    static QString formatDate(const QDateTime &date, const QString &pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    /** 00:00 local time of tomorrow, of yesterday. */
    static QDateTime getTomorrow();
    static QDateTime getYesterday();
    /**
     * "yyyy-MM-dd HH:mm:ss" split at every run of "-", ":" and white space; the first six parts are
     * year, month, day, hours, minutes and seconds of a local date, values beyond their range
     * carrying over. Fewer parts, or a part that is no number, give an invalid date; so does a
     * null text.
     */
    static QDateTime parseDateTimeString(const QString &text);
};

} // namespace brenlo
