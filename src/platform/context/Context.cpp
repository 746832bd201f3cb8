#include "Context.h"

#include <QPointer>

namespace platform {

namespace {
QPointer<Context> s_instance;
}

Context::Context(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

Context::~Context()
{
    for (QObject *o : std::as_const(m_wired))
        disconnect(o, nullptr, this, nullptr);
    m_wired.clear();
}

Context *Context::instance()
{
    return s_instance.data();
}

void Context::addAs(std::type_index type, QObject *object)
{
    m_instances.insert(type, object);
}

void Context::wire(QObject *object)
{
    if (!object || m_wired.contains(object))
        return;
    m_wired.append(object);
    connect(object, &QObject::destroyed, this, [this, object] {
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
