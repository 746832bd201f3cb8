#pragma once

#include <QString>

namespace ledgerwick {

/** The back office's status codes of a cash-register shift. */
struct ShiftStatus
{
    static inline const QString PENDING = QStringLiteral("0");
    static inline const QString ACCEPTED = QStringLiteral("1");
    static inline const QString ACCEPTED_ARCHIVED = QStringLiteral("2");
    static inline const QString REJECTED = QStringLiteral("3");
    static inline const QString REJECTED_ARCHIVED = QStringLiteral("4");
};

} // namespace ledgerwick
