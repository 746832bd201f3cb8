#pragma once

#include <QString>

namespace brenlo {

/** Body encodings of a request; MULTIPART_FORMDATA callers append "; boundary=" and their boundary. */
struct RequestContentType
{
    static inline const QString APPLICATION_JSON = QStringLiteral("application/json");
    static inline const QString FORM_URLENCODED = QStringLiteral("application/x-www-form-urlencoded");
    static inline const QString MULTIPART_FORMDATA = QStringLiteral("multipart/form-data");
    static inline const QString TEXT_PLAIN = QStringLiteral("text/plain");
    static inline const QString TEXT_XML = QStringLiteral("text/xml");
};

} // namespace brenlo
