#pragma once

#include <QString>

namespace ledgerwick {

/** The sign-in status texts. */
struct AuthStatus
{
    static inline const QString UNKNOWN = QStringLiteral("unknown");
    static inline const QString INVALID = QStringLiteral("invalid");
    static inline const QString OK = QStringLiteral("ok");
};

} // namespace ledgerwick
