/*
 * Hands out shared instances by type, ties them to QML engines and runs the wiring of objects to
 * the message bus. A process-wide map leads from an engine to its context, and QML singletons are
 * resolved through it. Instances and wired objects are kept as plain pointers that are not owned,
 * so their destroyed signals are used to drop them.
 */
#include "Context.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>

namespace platform {

namespace {
// Engines and the contexts attached to them; an entry goes with its engine or its context.
QHash<const QQmlEngine *, QPointer<Context>> &attached()
{
    static QHash<const QQmlEngine *, QPointer<Context>> map;
    return map;
}
} // namespace

Context::Context(QObject *parent) : QObject(parent)
{ }

Context::~Context()
{
    // Objects that outlive the context must not call back into it. No unwired() hook runs here.
    attached().removeIf([this](const auto &entry) { return entry.value() == this || entry.value().isNull(); });
    for (QObject *o : std::as_const(m_wired))
        disconnect(o, nullptr, this, nullptr);
    m_wired.clear();
}

void Context::attach(QQmlEngine *engine)
{
    if (!engine)
        return;
    // Attaching another context to a listed engine replaces the entry without connecting a second
    // time.
    if (!attached().contains(engine))
        connect(engine, &QObject::destroyed, [engine] { attached().remove(engine); });
    attached().insert(engine, this);
}

Context *Context::of(const QQmlEngine *engine)
{
    return attached().value(engine).data();
}

QObject *Context::singletonFor(QQmlEngine *engine, QObject *instance, const char *typeName)
{
    if (!instance) {
        const QString error = of(engine)
            ? QStringLiteral("%1: the app's context holds none").arg(QLatin1String(typeName))
            : QStringLiteral("%1 needs the app's context, and none is attached to this QML engine")
                  .arg(QLatin1String(typeName));
        qWarning("%s", qPrintable(error));
        if (engine)
            engine->throwError(QJSValue::ReferenceError, error);
        return nullptr;
    }
    // Without this the QML engine could take ownership of the instance and delete it while C++
    // code still uses it.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void Context::addAs(std::type_index type, QObject *object)
{
    m_instances.insert(type, object);
    // An instance that goes before the context (a shell's navigator) is no longer handed out.
    if (object)
        connect(object, &QObject::destroyed, this, [this, type, object] {
            // The type may have been registered again with another object meanwhile; that newer
            // entry must stay.
            if (m_instances.value(type) == object)
                m_instances.remove(type);
        });
}

void Context::wire(QObject *object)
{
    if (!object || m_wired.contains(object))
        return;
    // Listed before the hook runs, so a nested wire() of the same object returns at once.
    m_wired.append(object);
    connect(object, &QObject::destroyed, this, [this, object] {
        // The derived part is already gone at this point, so the pointer serves only as a key and
        // no unwired() hook is called.
        m_wired.removeOne(object);
        m_bus.unsubscribeAll(object);
    });
    if (auto *w = dynamic_cast<IWireable *>(object))
        w->wired(*this);
}

void Context::unwire(QObject *object)
{
    if (!m_wired.removeOne(object))
        return;
    disconnect(object, &QObject::destroyed, this, nullptr);
    m_bus.unsubscribeAll(object);
    if (auto *w = dynamic_cast<IWireable *>(object))
        w->unwired(*this);
}

bool Context::isWired(QObject *object) const
{
    return m_wired.contains(object);
}

} // namespace platform
