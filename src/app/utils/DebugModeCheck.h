#pragma once

namespace ledgerwick {

/** Tells a debug build from a release build (a build flag). */
class DebugModeCheck
{
public:
    static bool isDebugBuild();
    static bool isReleaseBuild() { return !isDebugBuild(); }
    /** Whether the Qt libraries themselves are a debug build. */
    static bool isDebugPlayer();
};

} // namespace ledgerwick
