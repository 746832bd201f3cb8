#include "MessageBus.h"

#include <algorithm>

namespace platform {

MessageBus::MessageBus(QObject *parent) : QObject(parent)
{ }

int MessageBus::addSubscriber(
    std::type_index type, QObject *owner, const QString &selector, std::function<void(const Message &)> handler)
{
    const int id = m_nextId++;
    m_subscribers.push_back({id, type, owner, owner != nullptr, selector, std::move(handler)});
    if (owner && !m_watched.contains(owner)) {
        // A destroyed subscriber must vanish at once, also in the middle of a dispatch.
        m_watched.insert(owner);
        // The bus may own subscriptions itself: its own destroyed signal comes after its members
        // are gone, when the guard is already null.
        QPointer<MessageBus> self(this);
        connect(owner, &QObject::destroyed, this, [self, owner] {
            if (!self)
                return;
            self->m_watched.remove(owner);
            self->unsubscribeAll(owner);
        });
    }
    return id;
}

void MessageBus::dispatchAs(std::type_index type, const Message &message)
{
    const QString selector = message.selector();
    std::vector<int> ids;
    for (const auto &s : m_subscribers) {
        if (s.type == type && (s.selector.isEmpty() || s.selector == selector))
            ids.push_back(s.id);
    }
    for (int id : ids) {
        auto it = std::find_if(
            m_subscribers.begin(), m_subscribers.end(), [id](const Subscriber &s) { return s.id == id; });
        if (it == m_subscribers.end())
            continue; // removed by an earlier handler
        if (it->hasOwner && it->owner.isNull())
            continue; // its owner is being destroyed
        auto handler = it->handler; // the handler may unsubscribe itself
        handler(message);
    }
}

void MessageBus::unsubscribe(int id)
{
    std::erase_if(m_subscribers, [id](const Subscriber &s) { return s.id == id; });
}

void MessageBus::unsubscribeAll(QObject *owner)
{
    std::erase_if(m_subscribers,
        [owner](const Subscriber &s) { return s.hasOwner && (s.owner.isNull() || s.owner.data() == owner); });
}

int MessageBus::subscriberCount() const
{
    return int(m_subscribers.size());
}

} // namespace platform
