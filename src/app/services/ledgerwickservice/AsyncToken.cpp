/*
 * Holds one outcome between the service that applies it and the listeners that take it. The state
 * goes from Waiting to Arrived to Delivered, or to Cancelled from either of the first two, and
 * both end states lead to deleteLater. With a listener present the outcome is delivered inside
 * applyResult or applyFault; otherwise the first responder or signal connection queues the
 * delivery.
 */
#include "AsyncToken.h"

#include <QMetaMethod>
#include <QTimer>

namespace ledgerwick {

namespace {
// An outcome nobody asked for is dropped after this long.
constexpr int UnclaimedMs = 60000;
} // namespace

AsyncToken::AsyncToken(const QString &operation, QObject *parent) : QObject(parent), m_operation(operation)
{ }

void AsyncToken::addResponder(ResultHandler onResult, FaultHandler onFault, QObject *context)
{
    if (m_state == State::Delivered || m_state == State::Cancelled)
        return;
    // hasContext tells a responder without a context from one whose context has been destroyed, as
    // the QPointer is null in both cases.
    m_responders.append({std::move(onResult), std::move(onFault), context, context != nullptr});
    if (m_state == State::Arrived && !m_deliveryQueued) {
        // Never inside the caller's own statement: the outcome comes on the next turn.
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &AsyncToken::deliver, Qt::QueuedConnection);
    }
}

void AsyncToken::connectNotify(const QMetaMethod &signal)
{
    // m_deliveryQueued keeps several connections made in one turn from queuing several deliveries.
    if (m_state == State::Arrived && !m_deliveryQueued
        && (signal == QMetaMethod::fromSignal(&AsyncToken::result)
            || signal == QMetaMethod::fromSignal(&AsyncToken::fault))) {
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &AsyncToken::deliver, Qt::QueuedConnection);
    }
}

bool AsyncToken::hasListeners() const
{
    return !m_responders.isEmpty() || isSignalConnected(QMetaMethod::fromSignal(&AsyncToken::result))
        || isSignalConnected(QMetaMethod::fromSignal(&AsyncToken::fault));
}

void AsyncToken::applyResult(const ResultEvent &event)
{
    // Only the first outcome counts; a later one, or one after cancel, is ignored.
    if (m_state != State::Waiting)
        return;
    m_result = event;
    arrive();
}

void AsyncToken::applyFault(const FaultEvent &event)
{
    if (m_state != State::Waiting)
        return;
    m_fault = event;
    arrive();
}

void AsyncToken::arrive()
{
    m_state = State::Arrived;
    if (hasListeners()) {
        deliver();
        return;
    }
    QTimer::singleShot(UnclaimedMs, this, [this] {
        if (m_state == State::Arrived) {
            m_state = State::Cancelled;
            deleteLater();
        }
    });
}

void AsyncToken::deliver()
{
    m_deliveryQueued = false;
    if (m_state != State::Arrived)
        return;
    // The state changes and the list is emptied before handlers run, so a handler that calls
    // cancel or addResponder on this token has no effect.
    m_state = State::Delivered;
    const QList<Responder> responders = m_responders;
    m_responders.clear();
    for (const Responder &r : responders) {
        if (r.hasContext && !r.context)
            continue;
        if (m_result && r.onResult)
            r.onResult(*m_result);
        else if (m_fault && r.onFault)
            r.onFault(*m_fault);
    }
    if (m_result)
        emit result(*m_result);
    else if (m_fault)
        emit fault(*m_fault);
    deleteLater();
}

void AsyncToken::cancel()
{
    if (m_state == State::Delivered || m_state == State::Cancelled)
        return;
    m_state = State::Cancelled;
    m_responders.clear();
    deleteLater();
}

} // namespace ledgerwick
