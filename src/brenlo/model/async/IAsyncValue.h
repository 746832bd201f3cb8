#pragma once

#include "IPromise.h"

namespace brenlo {

/** A promise of one value. */
class IAsyncValue : public virtual IPromise
{
public:
    virtual QVariant value() const = 0;
};

} // namespace brenlo
