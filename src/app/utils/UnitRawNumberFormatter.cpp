/*
 * Reads a value of whatever form as a number through getRawNumber, lets the base formatter write
 * it and then adds the unit.
 */
#include "UnitRawNumberFormatter.h"

#include "getRawNumber.h"

namespace ledgerwick {

void UnitRawNumberFormatter::setUnitString(const QString &v)
{
    if (v == m_unitString)
        return;
    m_unitString = v;
    emit settingsChanged();
}

void UnitRawNumberFormatter::setReturnBlankZero(bool v)
{
    if (v == m_returnBlankZero)
        return;
    m_returnBlankZero = v;
    emit settingsChanged();
}

QString UnitRawNumberFormatter::format(const QVariant &value)
{
    QString s = formatNumber(getRawNumber(value));
    if (s.isEmpty())
        return s;
    const qsizetype bracket = s.indexOf(u')');
    if (bracket >= 0) {
        s.remove(bracket, 1);
        s += m_unitString + u')';
    } else {
        s += m_unitString;
    }
    // Only "0" followed by the unit counts as zero: with the unit "%", "0%" turns blank while
    // "0.00%" stays.
    if (m_returnBlankZero && s.size() == m_unitString.size() + 1 && s.at(0) == u'0' && s.endsWith(m_unitString))
        return QString();
    return s;
}

} // namespace ledgerwick
