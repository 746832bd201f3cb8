/*
 * Turns a layout code and a currency symbol into the text that surrounds an amount. The setters
 * hand each new value to the inherited change(), and the two affix overrides look up the current
 * code's layout and let IcuNumberFormat split it around the amount.
 */
#include "CurrencyFormatter.h"

#include <array>

namespace brenlo {

namespace {

// "$" stands for the symbol here and is replaced before the layout reaches ICU.
QString positiveLayout(int code)
{
    static const std::array<const char16_t *, 4> layouts {u"$n", u"n$", u"$ n", u"n $"};
    // A code outside the table falls back to entry 0 instead of reading past the array.
    return QString::fromUtf16(code >= 0 && code < int(layouts.size()) ? layouts[code] : layouts[0]);
}

QString negativeLayout(int code)
{
    // The position in the table is the code. Code 1 is "-$n", so with the symbol "€" an amount
    // shown as 5.00 becomes "-€5.00".
    static const std::array<const char16_t *, 16> layouts {u"($n)", u"-$n", u"$-n", u"$n-", u"(n$)", u"-n$", u"n-$",
        u"n$-", u"-n $", u"-$ n", u"n $-", u"$ n-", u"$ -n", u"n- $", u"($ n)", u"(n $)"};
    return QString::fromUtf16(code >= 0 && code < int(layouts.size()) ? layouts[code] : layouts[0]);
}

} // namespace

CurrencyFormatter::CurrencyFormatter(QObject *parent) : DecimalFormatter(2, true, parent)
{ }

void CurrencyFormatter::setCurrencySymbol(const QString &v)
{
    change(m_currencySymbol, v);
}
void CurrencyFormatter::setPositiveCurrencyFormat(int v)
{
    change(m_positiveCurrencyFormat, v);
}
void CurrencyFormatter::setNegativeCurrencyFormat(int v)
{
    change(m_negativeCurrencyFormat, v);
}

IcuNumberFormat::Affixes CurrencyFormatter::positiveAffixes() const
{
    return IcuNumberFormat::Affixes::fromLayout(positiveLayout(m_positiveCurrencyFormat), m_currencySymbol);
}

IcuNumberFormat::Affixes CurrencyFormatter::negativeAffixes() const
{
    return IcuNumberFormat::Affixes::fromLayout(negativeLayout(m_negativeCurrencyFormat), m_currencySymbol);
}

} // namespace brenlo
