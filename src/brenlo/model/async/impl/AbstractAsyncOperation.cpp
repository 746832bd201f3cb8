/*
 * Keeps the handler lists and status of an operation and runs the handlers at each stage. A
 * subclass does the work, reports through progress() and ends through done(), fault() or cancel();
 * doneAsync() puts the ending off by one frame. Each ending sets the status first, then calls its
 * own handlers, then the complete handlers, and disposes last. Handlers for start, result,
 * progress, fault and completion therefore serve one run and must be attached again for the next.
 */
#include "AbstractAsyncOperation.h"

namespace brenlo {

AbstractAsyncOperation::AbstractAsyncOperation(QObject *parent) : QObject(parent)
{ }

AbstractAsyncOperation::~AbstractAsyncOperation()
{
    // The queued callback captures this, so it must not outlive the object.
    dropPendingDone();
}

template<class H> void AbstractAsyncOperation::edit(List<H> &list, const H &handler, bool remove)
{
    if (!list)
        list = std::make_unique<QList<H>>();
    // Handlers match by identity: one added twice runs twice and a single removal drops both, but
    // converting the same lambda again makes a handler that matches nothing.
    if (remove)
        list->removeAll(handler);
    else
        list->append(handler);
}

template<class H, class... A> void AbstractAsyncOperation::call(const List<H> &list, A &&...args)
{
    if (!list)
        return;
    const QList<H> snapshot = *list; // handlers may add or remove handlers
    // A handler removed during the round still gets its call, and one added waits for the next
    // round. The arguments are not forwarded, since a move would leave later handlers with an
    // emptied value.
    for (const H &h : snapshot)
        h(args...);
}

AbstractAsyncOperation &AbstractAsyncOperation::onStart(const OperationHandler &handler, bool remove)
{
    edit(m_start, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::onResult(const OperationHandler &handler, bool remove)
{
    edit(m_result, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::onProgress(const OperationHandler &handler, bool remove)
{
    edit(m_progressHandlers, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::onFault(const FaultHandler &handler, bool remove)
{
    edit(m_fault, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::onComplete(const OperationHandler &handler, bool remove)
{
    edit(m_complete, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::onCancel(const CancelHandler &handler, bool remove)
{
    edit(m_cancel, handler, remove);
    return *this;
}

AbstractAsyncOperation &AbstractAsyncOperation::execute()
{
    // Leaves the status alone; a subclass sets it to processing before calling this, so start
    // handlers see a running operation.
    call(m_start, static_cast<IAsyncOperation &>(*this));
    return *this;
}

void AbstractAsyncOperation::done()
{
    dropPendingDone();
    m_status.setComplete();
    call(m_result, static_cast<IAsyncOperation &>(*this));
    call(m_complete, static_cast<IAsyncOperation &>(*this));
    dispose();
}

void AbstractAsyncOperation::fault(const QVariant &error)
{
    dropPendingDone();
    m_status.setFault();
    call(m_fault, error);
    call(m_complete, static_cast<IAsyncOperation &>(*this));
    dispose();
}

void AbstractAsyncOperation::cancel()
{
    // A completion already queued by doneAsync must not turn a cancelled run into a complete one.
    dropPendingDone();
    m_status.setCanceled();
    call(m_cancel, static_cast<IAsyncOperation &>(*this));
    call(m_complete, static_cast<IAsyncOperation &>(*this));
    dispose();
}

void AbstractAsyncOperation::progress(const QVariant &value)
{
    m_progress = value;
    call(m_progressHandlers, static_cast<IAsyncOperation &>(*this));
}

void AbstractAsyncOperation::doneAsync()
{
    if (m_status.isCanceled())
        return;
    // A repeated call replaces the queued completion, so done() runs once, counted from the last
    // call.
    dropPendingDone();
    m_pendingDone = platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            // Cleared first because this callback is already running; otherwise done() would try
            // to cancel it through its own handle.
            m_pendingDone = 0;
            done();
        },
        this);
}

void AbstractAsyncOperation::dispose()
{
    m_start.reset();
    m_result.reset();
    m_progressHandlers.reset();
    m_fault.reset();
    m_complete.reset();
}

void AbstractAsyncOperation::dropPendingDone()
{
    if (m_pendingDone) {
        platform::FrameTicker::instance().cancel(m_pendingDone);
        m_pendingDone = 0;
    }
}

} // namespace brenlo
