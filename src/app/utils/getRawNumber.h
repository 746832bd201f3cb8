#pragma once

#include <QString>
#include <QVariant>

namespace ledgerwick {

/**
 * A figure as a number, also when the back office wrote it as text: numbers stay as they are
 * (NaN too); any other value is read as its text ("null" when missing), negative when the text
 * holds ")" or "-", with every character but digits and "." dropped. A text without digits reads
 * as 0 (sums rely on it); leftovers that are no decimal number ("1.2.3", ".") read as NaN. A
 * number in exponent form ("1e3", "-1.5E-7") reads as that number.
 */
double getRawNumber(const QVariant &value);
double getRawNumber(const QString &text);
inline double getRawNumber(double value)
{
    return value;
}

} // namespace ledgerwick
