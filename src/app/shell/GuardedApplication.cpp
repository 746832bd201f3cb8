/*
 * Wraps Qt's event delivery in a catch-all, so an event whose handler throws counts as unhandled.
 */
#include "GuardedApplication.h"

#include "Main.h"

namespace ledgerwick {

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Main::reportUncaught(Main::describe(std::current_exception()));
        return false;
    }
}

} // namespace ledgerwick
