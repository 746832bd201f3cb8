#pragma once

#include "MessageBus.h"

#include <QHash>
#include <QObject>

class QQmlEngine;

#include <type_traits>
#include <typeindex>

namespace platform {

class Context;

/** Objects that want to know when the context wires and unwires them. */
class IWireable
{
public:
    virtual ~IWireable() = default;
    virtual void wired(Context &context) = 0;
    virtual void unwired(Context &context) { }
};

/** The container: one managed instance per type, fetched by type, plus the message bus. */
class Context : public QObject
{
    Q_OBJECT
public:
    explicit Context(QObject *parent = nullptr);
    ~Context() override;

    /** Makes this context the one the QML singletons of `engine` come from. */
    void attach(QQmlEngine *engine);
    /** The context attached to `engine`, or null. */
    static Context *of(const QQmlEngine *engine);

    /**
     * The one rule of every QML singleton's create(): the instance of T that the context attached
     * to the engine holds. Without one it reports a clear error on the engine and gives null.
     */
    template<class T> static T *qmlSingleton(QQmlEngine *engine)
    {
        return qobject_cast<T *>(
            singletonFor(engine, of(engine) ? of(engine)->get<T>() : nullptr, T::staticMetaObject.className()));
    }

    /** Registers `object` as the one instance of T; ownership stays with the caller (parent them to the context). */
    template<class T> T *add(T *object)
    {
        addAs(std::type_index(typeid(T)), object);
        return object;
    }

    /** Registers an existing instance under another type too (an interface it implements). */
    template<class I, class T> void alias(T *object)
    {
        m_instances.insert(std::type_index(typeid(I)), static_cast<QObject *>(object));
        m_interfaces.insert(std::type_index(typeid(I)), static_cast<void *>(static_cast<I *>(object)));
    }

    template<class T> T *get() const
    {
        const auto key = std::type_index(typeid(T));
        if (auto it = m_interfaces.constFind(key); it != m_interfaces.cend())
            return static_cast<T *>(*it);
        if constexpr (std::is_base_of_v<QObject, T>)
            return qobject_cast<T *>(m_instances.value(key));
        else
            return nullptr; // an interface that was never aliased
    }

    /** Runs the wired hook; the object is unwired when destroyed or when unwire() is called. */
    void wire(QObject *object);
    void unwire(QObject *object);
    bool isWired(QObject *object) const;

    MessageBus &bus() { return m_bus; }

private:
    void addAs(std::type_index type, QObject *object);
    static QObject *singletonFor(QQmlEngine *engine, QObject *instance, const char *typeName);

    QHash<std::type_index, QObject *> m_instances;
    QHash<std::type_index, void *> m_interfaces;
    QList<QObject *> m_wired;
    MessageBus m_bus;
};

} // namespace platform
