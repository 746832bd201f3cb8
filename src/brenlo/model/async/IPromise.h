#pragma once

#include "Handler.h"

#include <QString>
#include <QVariant>

#include <stdexcept>

namespace brenlo {

/** Raised by a promise that has already been resolved and disposed. */
class PromiseDisposedError : public std::logic_error
{
public:
    PromiseDisposedError() : std::logic_error("Promise already disposed") { }
};

/**
 * A one-shot result: resolved once as ready or rejected, then disposed. Handlers are called at
 * most once; every operation that returns the promise chains.
 */
class IPromise
{
public:
    using PromiseHandler = Handler<IPromise &>;

    virtual ~IPromise() = default;

    virtual IPromise &onReady(const PromiseHandler &handler) = 0;
    virtual IPromise &onReject(const PromiseHandler &handler) = 0;
    virtual IPromise &onComplete(const PromiseHandler &handler) = 0;
    /** Drops the handler from all three lists; does nothing once disposed. */
    virtual IPromise &removeHandler(const PromiseHandler &handler) = 0;
    /** Kept with the promise until it is disposed (owners keep the request that resolves it). */
    virtual IPromise &setContext(const QVariant &context) = 0;
    virtual QVariant context() const = 0;
    virtual void reject() = 0;
    virtual void ready() = 0;
    virtual bool isDisposed() const = 0;
};

} // namespace brenlo
