#pragma once

#include <QString>

namespace ledgerwick {

/** The actions the shift confirmation pop-up confirms; also the names of its view states. */
struct ShiftConfirmationAction
{
    static inline const QString CONFIRM_ACCEPT = QStringLiteral("confirm_accept");
    static inline const QString CONFIRM_REJECT = QStringLiteral("confirm_reject");
    static inline const QString CONFIRM_UNDO = QStringLiteral("confirm_undo");
};

} // namespace ledgerwick
