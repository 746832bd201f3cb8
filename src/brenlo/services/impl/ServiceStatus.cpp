/*
 * Keeps one state text and four handler lists, one for each state. The on... methods only append
 * an entry; its handler runs when setState() next enters that state, so registering for the
 * current state calls nothing at once. Handlers run first and stateChanged() follows.
 */
#include "ServiceStatus.h"

namespace brenlo {

ServiceStatus::ServiceStatus(QObject *parent) : IServiceStatus(parent)
{ }

ServiceStatus *ServiceStatus::onOffline(QObject *receiver, Handler handler)
{
    m_offline.append({receiver, std::move(handler)});
    return this;
}

ServiceStatus *ServiceStatus::onAuthorization(QObject *receiver, Handler handler)
{
    m_authorizing.append({receiver, std::move(handler)});
    return this;
}

ServiceStatus *ServiceStatus::onReady(QObject *receiver, Handler handler)
{
    m_ready.append({receiver, std::move(handler)});
    return this;
}

ServiceStatus *ServiceStatus::onProcessing(QObject *receiver, Handler handler)
{
    m_processing.append({receiver, std::move(handler)});
    return this;
}

ServiceStatus *ServiceStatus::removeEventHandler(QObject *receiver)
{
    for (QList<Entry> *list : {&m_offline, &m_authorizing, &m_ready, &m_processing})
        list->removeIf([receiver](const Entry &e) { return e.receiver == receiver; });
    return this;
}

QList<ServiceStatus::Entry> *ServiceStatus::listFor(const QString &state)
{
    if (state == OFFLINE)
        return &m_offline;
    if (state == AUTHORIZING)
        return &m_authorizing;
    if (state == READY)
        return &m_ready;
    // Any text but the three above selects this list; the four public setters pass nothing but the
    // constants.
    return &m_processing;
}

void ServiceStatus::setState(const QString &state)
{
    if (state == m_state)
        return;
    // Stored before the handlers run, so that they already see the new state.
    m_state = state;
    QList<Entry> *list = listFor(state);
    list->removeIf([](const Entry &e) { return e.receiver.isNull(); });
    // A handler may add or remove entries, so the loop walks a copy that such changes leave alone.
    const QList<Entry> handlers = *list;
    for (const Entry &e : handlers)
        if (e.receiver)
            e.handler();
    emit stateChanged();
}

} // namespace brenlo
