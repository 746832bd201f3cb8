/*
 * Converts between wall-clock times and instants in the local zone. compose() carries the months
 * into years and the time into days, then hands the wall time to fromWall(), which chooses the UTC
 * offset.
 */
#include "LocalClock.h"

namespace brenlo {

namespace {

constexpr qint64 DAY = 86400000;
// Far enough that no date arithmetic here overflows 64 bits.
constexpr qint64 LIMIT = qint64(1) << 52;

qint64 floorDiv(qint64 a, qint64 b)
{
    // C++ division cuts toward zero; stepping down for mixed signs makes -1 / 12 give -1, so month
    // -1 is December of the year before.
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int offsetAt(qint64 instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc();
}

} // namespace

QDateTime LocalClock::compose(
    qint64 year, qint64 month0, qint64 day, qint64 hours, qint64 minutes, qint64 seconds, qint64 milliseconds)
{
    for (qint64 v : {year, month0, day, hours, minutes, seconds, milliseconds})
        if (v > LIMIT || v < -LIMIT)
            return {};
    // Year 2024 with month0 14 makes 24302 months, hence y = 2025 and m = 3, March.
    const qint64 months = year * 12 + month0;
    const qint64 y = floorDiv(months, 12);
    const int m = int(months - y * 12) + 1;
    if (y > 1000000 || y < -1000000)
        return {};
    const QDate first(int(y), m, 1);
    const qint64 ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    // Hour -1 is -3600000 ms: one day is taken off here, and the remainder below is 23:00.
    const qint64 days = (day - 1) + floorDiv(ms, DAY);
    if (days > LIMIT / DAY || days < -LIMIT / DAY)
        return {};
    const QDate date = first.addDays(days);
    if (!date.isValid())
        return {};
    static const qint64 epochDay = QDate(1970, 1, 1).toJulianDay();
    return fromWall((date.toJulianDay() - epochDay) * DAY + (ms - floorDiv(ms, DAY) * DAY));
}

QDateTime LocalClock::fromWall(qint64 t)
{
    // The offsets a day either side tell whether a clock change is near; the offset in force
    // before it places skipped and repeated times.
    const int before = offsetAt(t - DAY);
    const int after = offsetAt(t + DAY);
    const qint64 early = t - qint64(before) * 1000;
    if (before == after)
        return QDateTime::fromMSecsSinceEpoch(early, Qt::LocalTime);
    const qint64 late = t - qint64(after) * 1000;
    // Take a change from +1 to +2 at 02:00. For 12:00 that day only the later offset fits, so late
    // is used. For the skipped 02:30 neither fits, and early shows 03:30. When the clock goes
    // back, early still fits and gives the first of the two times.
    if (offsetAt(early) != before && offsetAt(late) == after)
        return QDateTime::fromMSecsSinceEpoch(late, Qt::LocalTime);
    return QDateTime::fromMSecsSinceEpoch(early, Qt::LocalTime);
}

qint64 LocalClock::wall(const QDateTime &date)
{
    return date.toMSecsSinceEpoch() + qint64(date.offsetFromUtc()) * 1000;
}

qint64 LocalClock::timeOfDay(const QDateTime &date)
{
    // Read from the clock face, so on a day with a clock change it can differ from the time
    // elapsed since midnight.
    return date.time().msecsSinceStartOfDay();
}

} // namespace brenlo
