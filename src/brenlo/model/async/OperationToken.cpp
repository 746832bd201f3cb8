/*
 * Holds one outcome and hands it to the handler of its kind, whether that was attached before or
 * after it arrived. The first outcome shuts out the other kind, while a repeat of the same kind
 * replaces the value. The setters store value and flag before they emit or call, so listeners see
 * the finished state.
 */
#include "OperationToken.h"

namespace brenlo {

namespace {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

OperationToken::OperationToken(const QVariant &result, const QVariant &fault, QObject *parent) : QObject(parent)
{
    // A null value leaves the token open here, whereas setResult() completes it even with an empty
    // one.
    if (!isNull(result)) {
        m_result = result;
        m_hasResult = true;
    } else if (!isNull(fault)) {
        m_fault = fault;
        m_hasFault = true;
    }
}

void OperationToken::setResult(const QVariant &value)
{
    if (m_hasFault)
        return;
    m_result = value;
    // Calling setResult(1) and then setResult(2) emits changed once but runs an attached handler
    // twice.
    const bool first = !m_hasResult;
    m_hasResult = true;
    if (first)
        emit changed();
    if (m_resultHandler) {
        const ValueHandler handler = m_resultHandler; // may replace itself while it runs
        handler(m_result);
    }
}

void OperationToken::setFault(const QVariant &value)
{
    if (m_hasResult)
        return;
    m_fault = value;
    const bool first = !m_hasFault;
    m_hasFault = true;
    if (first)
        emit changed();
    if (m_faultHandler) {
        const ValueHandler handler = m_faultHandler;
        handler(m_fault);
    }
}

OperationToken::ValueHandler OperationToken::ignoringValue(PlainHandler handler)
{
    // An empty handler must stay empty: wrapped in the lambda it would count as set and throw when
    // called.
    if (!handler)
        return {};
    return [handler = std::move(handler)](const QVariant &) { handler(); };
}

OperationToken &OperationToken::onResult(ValueHandler handler)
{
    m_resultHandler = std::move(handler);
    if (m_hasResult && m_resultHandler) {
        const ValueHandler h = m_resultHandler;
        h(m_result);
    }
    return *this;
}

OperationToken &OperationToken::onResult(PlainHandler handler)
{
    return onResult(ignoringValue(std::move(handler)));
}

OperationToken &OperationToken::onFault(ValueHandler handler)
{
    m_faultHandler = std::move(handler);
    if (m_hasFault && m_faultHandler) {
        const ValueHandler h = m_faultHandler;
        h(m_fault);
    }
    return *this;
}

OperationToken &OperationToken::onFault(PlainHandler handler)
{
    return onFault(ignoringValue(std::move(handler)));
}

} // namespace brenlo
