#include "FuelSalesVO.h"

namespace ledgerwick {

QDateTime FuelSalesVO::dateTime() const
{
    if (!m_dateTime && !date().isNull())
        m_dateTime = records::parseDate(date());
    return m_dateTime.value_or(QDateTime());
}

void FuelSalesVO::setDateTime(const QDateTime &v)
{
    if (m_dateTime && *m_dateTime == v && m_dateTime->isValid() == v.isValid())
        return;
    m_dateTime = v;
    emit dateTimeChanged();
}

double FuelSalesVO::value() const
{
    // NaN is never kept, so a quantity that is no number is read again next time.
    if (std::isnan(m_value))
        m_value = records::toNumber(quantity());
    return m_value;
}

void FuelSalesVO::setValue(double v)
{
    const bool same = m_value == v || (std::isnan(m_value) && std::isnan(v));
    m_value = v;
    if (!same)
        emit valueChanged();
}

} // namespace ledgerwick
