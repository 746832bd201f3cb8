#pragma once

namespace brenlo::ease {

/** Easings over progress 0..1. The tween engine's default is quadOut. */
using Fn = double (*)(double);

inline double linear(double t)
{
    return t;
}
inline double quadIn(double t)
{
    return t * t;
}
inline double quadOut(double t)
{
    return 1.0 - (1.0 - t) * (1.0 - t);
}
inline double quartOut(double t)
{
    const double u = 1.0 - t;
    return 1.0 - u * u * u * u;
}

} // namespace brenlo::ease
