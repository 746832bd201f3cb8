#pragma once

#include "IAsyncOperationStatus.h"
#include "ICancelable.h"

#include <QVariant>

namespace brenlo {

/**
 * A long-running operation: it starts, reports progress and ends in a result, a fault or a
 * cancellation; complete handlers hear every ending. Handler operations add, or remove with
 * `remove` set, and chain.
 */
class IAsyncOperation : public ICancelable
{
public:
    using OperationHandler = Handler<IAsyncOperation &>;
    using FaultHandler = Handler<const QVariant &>;

    virtual IAsyncOperationStatus &status() = 0;
    virtual const IAsyncOperationStatus &status() const = 0;
    virtual IAsyncOperation &onStart(const OperationHandler &handler, bool remove = false) = 0;
    virtual IAsyncOperation &onResult(const OperationHandler &handler, bool remove = false) = 0;
    virtual IAsyncOperation &onProgress(const OperationHandler &handler, bool remove = false) = 0;
    /** Fault handlers receive the error, not the operation. */
    virtual IAsyncOperation &onFault(const FaultHandler &handler, bool remove = false) = 0;
    virtual IAsyncOperation &execute() = 0;
    virtual IAsyncOperation &onComplete(const OperationHandler &handler, bool remove = false) = 0;
};

} // namespace brenlo
