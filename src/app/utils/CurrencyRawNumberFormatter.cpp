/*
 * Reads a number out of the value, then formats that number.
 */
#include "CurrencyRawNumberFormatter.h"

#include "getRawNumber.h"

namespace ledgerwick {

QString CurrencyRawNumberFormatter::format(const QVariant &value)
{
    return formatNumber(getRawNumber(value));
}

} // namespace ledgerwick
