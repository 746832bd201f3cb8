#pragma once

#include <QDateTime>

namespace brenlo {

/**
 * Local wall-clock arithmetic. A wall-clock time is the local date and time counted in
 * milliseconds from 1 January 1970 00:00 as if the local zone were UTC, so every day is 24 hours
 * long on it.
 */
class LocalClock
{
public:
    /**
     * The local time of the given fields; out-of-range values carry over (day 32 is in the next
     * month, month 12 in the next year, hour -1 on the day before). A time that the clock skips
     * when it springs forward lies that much later; a time it shows twice is the first of the two.
     * Invalid when the result lies beyond the calendar.
     */
    static QDateTime compose(qint64 year, qint64 month0, qint64 day, qint64 hours = 0, qint64 minutes = 0,
        qint64 seconds = 0, qint64 milliseconds = 0);
    /** The local time whose wall clock shows `wall`. */
    static QDateTime fromWall(qint64 t);
    /** The wall-clock time of a valid date. */
    static qint64 wall(const QDateTime &date);
    /** Milliseconds of the local time of day. */
    static qint64 timeOfDay(const QDateTime &date);
};

} // namespace brenlo
