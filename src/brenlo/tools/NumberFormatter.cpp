#include "NumberFormatter.h"

#include "PlainNumber.h"

namespace brenlo {

namespace {

QString negativeLayout(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("(n)");
    case 2:
        return QStringLiteral("- n");
    case 3:
        return QStringLiteral("n-");
    case 4:
        return QStringLiteral("n -");
    default:
        return QStringLiteral("-n");
    }
}

} // namespace

NumberFormatter::NumberFormatter(QObject *parent) : Formatter(parent) {}

template<class T>
void NumberFormatter::change(T &field, T v)
{
    if (field == v)
        return;
    field = v;
    m_dirty = true;
    emit settingsChanged();
}

void NumberFormatter::setFractionalDigits(int v) { change(m_fractionalDigits, v); }
void NumberFormatter::setTrailingZeros(bool v) { change(m_trailingZeros, v); }
void NumberFormatter::setUseGrouping(bool v) { change(m_useGrouping, v); }
void NumberFormatter::setNegativeNumberFormat(int v) { change(m_negativeNumberFormat, v); }

QString NumberFormatter::format(const QVariant &value)
{
    return formatNumber(plainNumber(value));
}

QString NumberFormatter::formatNumber(double n)
{
    if (m_dirty) {
        using Affixes = IcuNumberFormat::Affixes;
        m_icu.configure(Affixes{}, Affixes::fromLayout(negativeLayout(m_negativeNumberFormat)), m_fractionalDigits,
                        m_trailingZeros, m_useGrouping);
        m_dirty = false;
    }
    return m_icu.format(n);
}

} // namespace brenlo
