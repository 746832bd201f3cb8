#include "FuelKPIDetailsVO.h"

namespace ledgerwick {

QDateTime FuelKPIDetailsVO::dateTime() const
{
    // Only a non-empty date text gives a date; it is cached from then on.
    if (!m_dateTime && !date().isEmpty())
        m_dateTime = records::parseDate(date());
    return m_dateTime.value_or(QDateTime());
}

void FuelKPIDetailsVO::setDateTime(const QDateTime &v)
{
    const QDateTime old = m_dateTime.value_or(QDateTime());
    if (m_dateTime && old == v && old.isValid() == v.isValid())
        return;
    m_dateTime = v;
    emit dateTimeChanged();
    emit propertyChange(QStringLiteral("dateTime"), old, v);
}

} // namespace ledgerwick
