/*
 * Passes the reachability question straight to the shared device services object.
 */
#include "NetworkInfoHelper.h"

#include "platform/device/DeviceServices.h"

namespace ledgerwick {

bool NetworkInfoHelper::networkAvailable()
{
    return platform::DeviceServices::instance().networkReachable();
}

} // namespace ledgerwick
