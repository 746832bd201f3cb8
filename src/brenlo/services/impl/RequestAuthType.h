#pragma once

#include <QString>

namespace brenlo {

/** The two forms of the Authorization header. */
struct RequestAuthType
{
    /** OAuth access_token="..." */
    static inline const QString ACCESS_TOKEN = QStringLiteral("oauth_access_token");
    /** Bearer ... */
    static inline const QString BEARER = QStringLiteral("bearer");
};

} // namespace brenlo
