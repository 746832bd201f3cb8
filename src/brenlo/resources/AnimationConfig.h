#pragma once

namespace brenlo {

/** Animation times in seconds. */
struct AnimationConfig
{
    static constexpr double DEFAULT_DURATION = 0.4;
    static constexpr double SHORT_DURATION = 0.2;
    static constexpr double DELAY = 0.1;
};

} // namespace brenlo
