#pragma once

namespace ledgerwick {

/** The network check before back-office calls. */
class NetworkInfoHelper
{
public:
    /** True when the device reports the network as reachable; asked anew on every call, never waits. */
    static bool networkAvailable();
};

} // namespace ledgerwick
