/*
 * Keeps the view stack and its signals in one fixed order: a push or pop deactivates the old top,
 * changes the stack, tells the renderer, then hands the new top to activate. Activation happens at
 * once or when the frame ticker's 200 ms are over, and m_slide holds that one pending callback, so
 * a newer change cancels an older one. Views taken off the stack are deleted later by dispose,
 * because the renderer may still be sliding them out.
 */
#include "ViewNavigator.h"

#include "CardOperations.h"
#include "CardRegistry.h"
#include "platform/ticker/FrameTicker.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace ledgerwick {

Q_DECLARE_LOGGING_CATEGORY(lcNavigation)

ViewNavigator::ViewNavigator(QObject *parent) : QObject(parent)
{ }

ViewNavigator::~ViewNavigator()
{
    // The pending callback uses this object, so it must not fire after destruction.
    platform::FrameTicker::instance().cancel(m_slide);
}

QQuickItem *ViewNavigator::activeView() const
{
    // Null both on an empty stack and when the top item was destroyed elsewhere, since entries
    // hold it in a QPointer.
    return m_stack.isEmpty() ? nullptr : m_stack.last().item.data();
}

QString ViewNavigator::activeViewName() const
{
    return m_stack.isEmpty() ? QString() : m_stack.last().name;
}

QVariant ViewNavigator::activeViewData() const
{
    return m_stack.isEmpty() ? QVariant() : m_stack.last().data;
}

QStringList ViewNavigator::viewNames() const
{
    QStringList out;
    for (const Entry &e : m_stack)
        out.append(e.name);
    return out;
}

QList<QQuickItem *> ViewNavigator::views() const
{
    QList<QQuickItem *> out;
    for (const Entry &e : m_stack)
        out.append(e.item.data());
    return out;
}

QQuickItem *ViewNavigator::make(const QString &name, const QUrl &look)
{
    // A set factory replaces the registry path entirely and gets the look even when it is empty.
    if (m_factory)
        return m_factory(name, look);
    if (look.isEmpty() || !m_host)
        return nullptr;
    QQmlContext *context = qmlContext(m_host);
    if (!context)
        return nullptr;
    QQmlComponent component(context->engine(), look);
    QObject *object = component.create(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(lcNavigation, "view %s could not be made: %s", qPrintable(name), qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    return item;
}

bool ViewNavigator::pushView(const QString &name, const QVariant &data, int transition)
{
    const QUrl look = ViewRegistry::instance().find(name);
    if (look.isEmpty() && !m_factory)
        return false;
    QQuickItem *item = make(name, look);
    if (!item)
        return false;
    return pushItem(name, item, data, transition);
}

bool ViewNavigator::pushItem(const QString &name, QQuickItem *item, const QVariant &data, int transition)
{
    if (!item)
        return false;
    // Without this the QML engine's garbage collector could delete an item that is still on the
    // stack.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    if (!item->parent())
        item->setParent(this);
    emit viewChangeStart();
    deactivateActive();
    // The view gets its data before it joins the stack, so listeners of the signals below find it
    // filled.
    if (auto *view = dynamic_cast<INavigatorView *>(item))
        view->setViewData(data);
    m_stack.append({name, item, data});
    emit renderPush(item, transition);
    emit activeViewChanged();
    setInTransition(true);
    emit elementAdded(item);
    activate(transition);
    return true;
}

bool ViewNavigator::popView(int transition)
{
    // The last view stays, so a pop never empties the stack; only popAll does.
    if (m_stack.size() < 2)
        return false;
    emit viewChangeStart();
    deactivateActive();
    const Entry gone = m_stack.takeLast();
    emit renderPop(transition);
    emit activeViewChanged();
    dispose(gone.item);
    activate(transition);
    return true;
}

void ViewNavigator::popAll()
{
    if (m_stack.isEmpty())
        return;
    emit viewChangeStart();
    deactivateActive();
    // The stack is empty before the signals below go out, so listeners see no active view while
    // the old items still wait for disposal.
    const QList<Entry> gone = std::exchange(m_stack, {});
    platform::FrameTicker::instance().cancel(m_slide);
    emit renderClear();
    emit activeViewChanged();
    setInTransition(false);
    for (const Entry &e : gone)
        dispose(e.item);
}

void ViewNavigator::setInTransition(bool on)
{
    if (m_inTransition == on)
        return;
    m_inTransition = on;
    emit inTransitionChanged();
}

void ViewNavigator::activate(int transition)
{
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_slide);
    QPointer<QQuickItem> target = activeView();
    // The target is compared again when the slide ends: if it was destroyed or is no longer on
    // top, nothing is activated.
    auto done = [this, target] {
        if (!target || target != activeView())
            return;
        if (auto *view = dynamic_cast<INavigatorView *>(target.data()))
            view->viewActivated();
        setInTransition(false);
        emit viewActivated(target);
    };
    if (transition == Immediate)
        done();
    else
        m_slide = ticker.callAfterSeconds(SlideMs / 1000.0, done, this);
}

void ViewNavigator::deactivateActive()
{
    if (auto *view = dynamic_cast<INavigatorView *>(activeView()))
        view->viewDeactivated();
}

void ViewNavigator::dispose(QQuickItem *item)
{
    if (!item)
        return;
    // The renderer slides it out first; it goes once the slide is over.
    QPointer<QQuickItem> doomed = item;
    platform::FrameTicker::instance().callAfterSeconds(
        (SlideMs + 50) / 1000.0, [doomed] { delete doomed.data(); }, this);
}

} // namespace ledgerwick
