/*
 * Holds the HTTP method names as ready strings in upper case, since method names are
 * case-sensitive. As inline statics they have one shared instance each, however many sources
 * include the header.
 */
#pragma once

#include <QString>

namespace brenlo {

/** HTTP methods of a request. */
struct RequestMethod
{
    static inline const QString POST = QStringLiteral("POST");
    static inline const QString GET = QStringLiteral("GET");
    static inline const QString PUT = QStringLiteral("PUT");
    static inline const QString DELETE = QStringLiteral("DELETE");
    static inline const QString HEAD = QStringLiteral("HEAD");
    static inline const QString OPTIONS = QStringLiteral("OPTIONS");
    static inline const QString LINK = QStringLiteral("LINK");
    static inline const QString UNLINK = QStringLiteral("UNLINK");
    static inline const QString PATCH = QStringLiteral("PATCH");
};

} // namespace brenlo
