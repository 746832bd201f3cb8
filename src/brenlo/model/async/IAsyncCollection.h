#pragma once

#include "IPromise.h"

namespace platform {
class ListCollection;
}

namespace brenlo {

/** A promise of a list; the list object stays the same for the promise's whole life. */
class IAsyncCollection : public virtual IPromise
{
public:
    virtual platform::ListCollection *items() const = 0;
};

} // namespace brenlo
