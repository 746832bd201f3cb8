#pragma once

namespace brenlo {

/** The app's sign-in controller as the request service's users see it. */
class IAuthController
{
public:
    virtual ~IAuthController() = default;
    /** Starts or continues the sign-in sequence. */
    virtual void authorize() = 0;
};

} // namespace brenlo
