#pragma once

#include "Handler.h"

namespace brenlo {

class IAsyncOperation;

/** Work that can be called off. */
class ICancelable
{
public:
    using CancelHandler = Handler<IAsyncOperation &>;

    virtual ~ICancelable() = default;
    virtual void cancel() = 0;
    /** Adds the handler, or removes it when `remove` is set. */
    virtual ICancelable &onCancel(const CancelHandler &handler, bool remove = false) = 0;
};

} // namespace brenlo
