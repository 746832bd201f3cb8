#pragma once

#include <QDateTime>
#include <QString>

namespace brenlo {

/**
 * Reads date texts as local time: year/month/day or month/day/year with a four-digit year,
 * optionally followed by hours and minutes, optional seconds and an optional AM or PM
 * ("2024/03/05", "3/5/2024 2:07 PM", "2024/03/05 14:30:00"). A text without a time is local
 * midnight. Anything else, and any field out of its range (30 February, 24:00, 13 PM), is refused
 * with an invalid date.
 */
class DateParser
{
public:
    static QDateTime parse(const QString &text);
};

} // namespace brenlo
