#include "CurrencyFormatter.h"

#include "PlainNumber.h"

#include <array>

namespace brenlo {

namespace {

// "$" stands for the symbol here and is replaced before the layout reaches ICU.
QString positiveLayout(int code)
{
    static const std::array<const char16_t *, 4> layouts{u"$n", u"n$", u"$ n", u"n $"};
    return QString::fromUtf16(code >= 0 && code < int(layouts.size()) ? layouts[code] : layouts[0]);
}

QString negativeLayout(int code)
{
    static const std::array<const char16_t *, 16> layouts{
        u"($n)", u"-$n", u"$-n", u"$n-", u"(n$)", u"-n$", u"n-$", u"n$-",
        u"-n $", u"-$ n", u"n $-", u"$ n-", u"$ -n", u"n- $", u"($ n)", u"(n $)"};
    return QString::fromUtf16(code >= 0 && code < int(layouts.size()) ? layouts[code] : layouts[0]);
}

} // namespace

CurrencyFormatter::CurrencyFormatter(QObject *parent) : Formatter(parent) {}

template<class T>
void CurrencyFormatter::change(T &field, const T &v)
{
    if (field == v)
        return;
    field = v;
    m_dirty = true;
    emit settingsChanged();
}

void CurrencyFormatter::setCurrencySymbol(const QString &v) { change(m_currencySymbol, v); }
void CurrencyFormatter::setPositiveCurrencyFormat(int v) { change(m_positiveCurrencyFormat, v); }
void CurrencyFormatter::setNegativeCurrencyFormat(int v) { change(m_negativeCurrencyFormat, v); }
void CurrencyFormatter::setFractionalDigits(int v) { change(m_fractionalDigits, v); }
void CurrencyFormatter::setTrailingZeros(bool v) { change(m_trailingZeros, v); }
void CurrencyFormatter::setUseGrouping(bool v) { change(m_useGrouping, v); }

QString CurrencyFormatter::format(const QVariant &value)
{
    return formatNumber(plainNumber(value));
}

QString CurrencyFormatter::formatNumber(double n)
{
    if (m_dirty) {
        using Affixes = IcuNumberFormat::Affixes;
        m_icu.configure(Affixes::fromLayout(positiveLayout(m_positiveCurrencyFormat), m_currencySymbol),
                        Affixes::fromLayout(negativeLayout(m_negativeCurrencyFormat), m_currencySymbol),
                        m_fractionalDigits, m_trailingZeros, m_useGrouping);
        m_dirty = false;
    }
    return m_icu.format(n);
}

} // namespace brenlo
