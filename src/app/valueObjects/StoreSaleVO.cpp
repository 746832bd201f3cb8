#include "StoreSaleVO.h"

namespace ledgerwick {

QDateTime StoreSaleVO::dateTime() const
{
    // Cached on the first read with a date text; a later change of `date` keeps it.
    if (!m_dateTime && !date().isNull())
        m_dateTime = records::parseDate(date());
    return m_dateTime.value_or(QDateTime());
}

} // namespace ledgerwick
