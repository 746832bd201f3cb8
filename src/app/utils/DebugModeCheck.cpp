/*
 * Reports separately how this program was compiled and how the Qt libraries were.
 */
#include "DebugModeCheck.h"

#include <QLibraryInfo>

namespace ledgerwick {

bool DebugModeCheck::isDebugBuild()
{
#ifdef LW_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

bool DebugModeCheck::isDebugPlayer()
{
    return QLibraryInfo::isDebugBuild();
}

} // namespace ledgerwick
