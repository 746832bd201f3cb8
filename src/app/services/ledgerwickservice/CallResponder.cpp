/*
 * Subscribes to a newly set token and filters by identity when an outcome comes. A replaced token
 * is not cancelled and can still call back, but onResult and onFault drop it because it is no
 * longer m_token.
 */
#include "CallResponder.h"

namespace ledgerwick {

CallResponder::CallResponder(QObject *parent) : QObject(parent)
{ }

CallResponder::CallResponder(AsyncToken::ResultHandler onResult, AsyncToken::FaultHandler onFault, QObject *parent)
    : QObject(parent), m_onResult(std::move(onResult)), m_onFault(std::move(onFault))
{ }

void CallResponder::setToken(AsyncToken *token)
{
    if (token == m_token)
        return;
    m_token = token;
    if (token) {
        QPointer<AsyncToken> from(token);
        token->addResponder([this, from](const ResultEvent &e) { onResult(from, e); },
            [this, from](const FaultEvent &e) { onFault(from, e); }, this);
    }
    emit tokenChanged();
}

void CallResponder::onResult(AsyncToken *from, const ResultEvent &event)
{
    if (!from || from != m_token)
        return;
    // Cleared before the handlers run, so a handler can set the token of a follow-up call without
    // it being overwritten.
    m_token = nullptr;
    // Holding the event holds its records; the previous ones go once the handlers have run.
    const ResultEvent previous = std::exchange(m_last, event);
    if (m_onResult)
        m_onResult(event);
    emit result(event);
}

void CallResponder::onFault(AsyncToken *from, const FaultEvent &event)
{
    if (!from || from != m_token)
        return;
    m_token = nullptr;
    if (m_onFault)
        m_onFault(event);
    emit fault(event);
}

} // namespace ledgerwick
