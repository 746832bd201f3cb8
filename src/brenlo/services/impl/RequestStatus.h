/*
 * Names the request states as texts and tells the final ones from those that can still change.
 */
#pragma once

#include <QString>

namespace brenlo {

/** The states of a request. */
struct RequestStatus
{
    static inline const QString PENDING = QStringLiteral("pending");
    static inline const QString IN_PROGRESS = QStringLiteral("in progress");
    static inline const QString SUSPEND = QStringLiteral("suspend");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString ERROR = QStringLiteral("fault");
    static inline const QString CANCELLED = QStringLiteral("cancelled");

    // SUSPEND is not final: the service sends such a request again later.
    static bool isFinal(const QString &status) { return status == COMPLETE || status == ERROR || status == CANCELLED; }
};

} // namespace brenlo
