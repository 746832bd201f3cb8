#pragma once

#include <QString>
#include <QVariant>

namespace brenlo {

/** True when `value` holds a number of any kind (not a Boolean); its value goes to *out. */
bool numericValue(const QVariant &value, double *out);

/** The text of a loosely typed value the way a script prints it: a missing value is "null". */
QString valueText(const QVariant &value);

/** Numbers as they are; a text read as a plain decimal number (NaN when it is none); else NaN. */
double plainNumber(const QVariant &value);

} // namespace brenlo
