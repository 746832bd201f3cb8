#include "GasolineInventoryByStation.h"

namespace ledgerwick {

QDateTime GasolineInventoryByStation::dateTime() const
{
    // Worked out once; later changes of `date` leave the first answer (an invalid date included).
    if (!m_dateTime) {
        if (m_date.isNull()) {
            const QDateTime now = QDateTime::currentDateTime();
            m_dateTime = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        } else {
            m_dateTime = records::parseDate(m_date);
        }
    }
    return *m_dateTime;
}

} // namespace ledgerwick
