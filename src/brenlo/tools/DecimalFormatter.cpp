/*
 * Reads a loosely typed value as a number and formats it with an ICU format that is built only
 * when needed.
 */
#include "DecimalFormatter.h"

#include "PlainNumber.h"

namespace brenlo {

DecimalFormatter::DecimalFormatter(int fractionalDigits, bool trailingZeros, QObject *parent)
    : Formatter(parent), m_fractionalDigits(fractionalDigits), m_trailingZeros(trailingZeros)
{ }

QString DecimalFormatter::format(const QVariant &value)
{
    return formatNumber(plainNumber(value));
}

QString DecimalFormatter::formatNumber(double n)
{
    // The affixes are virtual and a constructor can't reach the subclass's, so even the first
    // build waits until here.
    if (m_dirty) {
        m_icu.configure(positiveAffixes(), negativeAffixes(), m_fractionalDigits, m_trailingZeros, m_useGrouping);
        m_dirty = false;
    }
    return m_icu.format(n);
}

} // namespace brenlo
