#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <typeindex>
#include <vector>

namespace platform {

/** Base of every bus message; a message may carry a selector that narrows its subscribers. */
class Message
{
public:
    virtual ~Message() = default;
    virtual QString selector() const { return {}; }
};

/** Messages dispatched by class (and selector) to subscribers in subscription order. */
class MessageBus : public QObject
{
    Q_OBJECT
public:
    explicit MessageBus(QObject *parent = nullptr);

    /** Subscribes `owner` to messages of class M; an empty selector takes every message of M. */
    template<class M>
    int subscribe(QObject *owner, std::function<void(const M &)> handler, const QString &selector = {})
    {
        return addSubscriber(std::type_index(typeid(M)), owner, selector,
            [handler = std::move(handler)](const Message &m) { handler(static_cast<const M &>(m)); });
    }

    template<class M> void dispatch(const M &message) { dispatchAs(std::type_index(typeid(M)), message); }

    /** Dispatches by the message's dynamic class. */
    void dispatchMessage(const Message &message) { dispatchAs(std::type_index(typeid(message)), message); }

    void unsubscribe(int id);
    void unsubscribeAll(QObject *owner);
    int subscriberCount() const;

private:
    struct Subscriber
    {
        int id;
        std::type_index type;
        QPointer<QObject> owner;
        bool hasOwner;
        QString selector;
        std::function<void(const Message &)> handler;
    };

    int addSubscriber(
        std::type_index type, QObject *owner, const QString &selector, std::function<void(const Message &)> handler);
    void dispatchAs(std::type_index type, const Message &message);

    std::vector<Subscriber> m_subscribers;
    QSet<QObject *> m_watched;
    int m_nextId = 1;
};

} // namespace platform
