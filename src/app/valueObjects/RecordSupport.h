#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cmath>

namespace platform {
class ListCollection;
}

class QObject;

/** What the record classes share: their change rules, the back office's dates, list fields. */
namespace ledgerwick::records {

/** Strict text equality: a null text differs from the empty text. */
inline bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

/** Strict inequality of reals: NaN differs from everything, itself included. */
inline bool realDiffers(double stored, double v)
{
    return !(stored == v);
}

/** The rule of the generated bases: a stored NaN always takes the new value, else only a change beyond 0.0001. */
inline bool realChanged(double stored, double v)
{
    return std::isnan(stored) || std::fabs(stored - v) > 0.0001;
}

/** Equality of loosely typed values: same kind and same value. */
bool sameAny(const QVariant &a, const QVariant &b);

/**
 * A value for a list field: a list as it is, an array wrapped in a new list (parented to
 * `owner`), null as none. Anything else is refused with "value of <field> must be a collection".
 */
bool toCollection(const QVariant &value, QObject *owner, platform::ListCollection **out, const char *field);

/**
 * The back office's local date text ("2024-03-05", "2024-03-05 14:05:00"): every "-" becomes "/"
 * and the platform's date parser reads it as local time; month/day/yy texts (the short form a
 * fuel order is written back in) are read as 20yy. Anything else gives an invalid date.
 */
QDateTime parseDate(const QString &text);

/** The date in a Unicode date pattern ("MM/dd/yy hh:mm a") of the current locale; "" when invalid. */
QString formatDate(const QDateTime &date, const QString &pattern);

/** A figure through the app's shared formatter "currency0" or "number0BlankZero". */
QString formatFigure(const char *formatter, const QVariant &value);

/** A text read as a number the way the mapper reads it: NaN when it is none, 0 when empty. */
double toNumber(const QString &text);

} // namespace ledgerwick::records
