/*
 * Runs a skinned touch list from the parts its skin delivers. partAdded() and partRemoved() feed
 * setScroller() and setDataGroup(), which swap connections and call the attach and detach hooks.
 * The empty-prompt state is cached in m_empty and worked out again by updateEmpty() whenever the
 * data group, the provider or the bound rows report a change. Renderers register and leave by
 * themselves, and the dispatch methods turn their presses into events for listeners.
 */
#include "TouchScrollableList.h"

#include "brenlo/components/list/ProviderModel.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QQmlComponent>

namespace brenlo {

TouchScrollableList::TouchScrollableList(QQuickItem *parent) : SkinnableComponent(parent)
{ }

// Parts may come in either order: a data group that arrives first can serve as scroller until a
// real `scroller` part replaces it. A part that is not a QQuickItem is cast to null and clears the
// slot.
void TouchScrollableList::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("scroller")) {
        // An explicit scroller must outlive the data group's removal, so the flag that ties the
        // two together is cleared.
        m_scrollerIsDataGroup = false;
        setScroller(qobject_cast<QQuickItem *>(instance));
    } else if (name == QLatin1String("dataGroup")) {
        setDataGroup(qobject_cast<QQuickItem *>(instance));
        // A data group that scrolls itself (a ListView) is its own scroller.
        if (!m_scroller && m_dataGroup && m_dataGroup->metaObject()->indexOfSignal("draggingChanged()") >= 0) {
            m_scrollerIsDataGroup = true;
            setScroller(m_dataGroup);
        }
    }
}

void TouchScrollableList::setItemRenderer(QQmlComponent *renderer)
{
    if (renderer == m_itemRenderer)
        return;
    m_itemRenderer = renderer;
    emit itemRendererChanged();
}

// Both name and instance must match, so the late removal of a part that was already replaced
// leaves its successor in place.
void TouchScrollableList::partRemoved(const QString &name, QObject *instance)
{
    if (name == QLatin1String("scroller") && instance == m_scroller)
        setScroller(nullptr);
    else if (name == QLatin1String("dataGroup") && instance == m_dataGroup) {
        if (m_scrollerIsDataGroup)
            setScroller(nullptr);
        setDataGroup(nullptr);
    }
}

void TouchScrollableList::setDataProvider(const QVariant &provider)
{
    // There is no equality test: setting the same provider binds again and notifies again. The
    // model is stored before the signal, which also announces `model`.
    m_dataProvider = provider;
    m_model = m_rows.bind(provider, this, [this] { updateEmpty(); });
    emit dataProviderChanged();
    updateEmpty();
}

bool TouchScrollableList::showsEmptyPrompt() const
{
    return m_empty;
}

void TouchScrollableList::updateEmpty()
{
    // A model with 3 rows still counts as empty while there is no data group to show them. Going
    // from 3 rows to 5 emits nothing, since only a flip of the state is announced.
    const bool empty = !m_dataGroup || !m_model || m_model->rowCount() == 0;
    if (empty == m_empty)
        return;
    m_empty = empty;
    emit showsEmptyPromptChanged();
}

void TouchScrollableList::setEmptyPrompt(const QString &prompt)
{
    if (prompt == m_emptyPrompt)
        return;
    m_emptyPrompt = prompt;
    emit emptyPromptChange();
}

void TouchScrollableList::setScroller(QQuickItem *scroller)
{
    if (scroller == m_scroller)
        return;
    // Drops each connection from the old scroller to this list, including those a subclass made in
    // scrollerAttached().
    if (m_scroller)
        disconnect(m_scroller, nullptr, this, nullptr);
    m_scroller = scroller;
    if (scroller) {
        // Flickable's own signals: the user begins dragging, the content comes to rest.
        connect(scroller, SIGNAL(draggingChanged()), this, SLOT(scrollerDraggingChanged()));
        connect(scroller, SIGNAL(movementEnded()), this, SLOT(scrollerMovementEnded()));
        scrollerAttached(scroller);
    }
    emit scrollerChanged();
}

void TouchScrollableList::scrollerDraggingChanged()
{
    // draggingChanged() fires at both ends of a drag, so the property tells which. Grabbing the
    // content again before it rests starts no second interaction: drag, flick, grab, rest gives
    // one start and one end.
    if (m_scroller && m_scroller->property("dragging").toBool() && !m_interacting) {
        m_interacting = true;
        scroller_touchInteractionStartHandler();
    }
}

void TouchScrollableList::scrollerMovementEnded()
{
    if (!m_interacting)
        return;
    m_interacting = false;
    scroller_touchInteractionEndHandler();
}

void TouchScrollableList::setDataGroup(QQuickItem *group)
{
    if (group == m_dataGroup)
        return;
    // The detach hook runs while m_dataGroup is still the old group, the attach hook once it is
    // the new one.
    if (m_dataGroup)
        dataGroupDetached(m_dataGroup);
    m_dataGroup = group;
    if (group)
        dataGroupAttached(group);
    emit dataGroupChanged();
    updateEmpty();
}

QList<QQuickItem *> TouchScrollableList::renderers() const
{
    QList<QQuickItem *> out;
    // An item destroyed without a rendererRemoved() call reads as null here and is left out.
    for (const auto &r : m_renderers)
        if (r)
            out.append(r);
    return out;
}

void TouchScrollableList::rendererAddHandler(QQuickItem *renderer)
{
    if (!renderer)
        return;
    // Duplicates are not filtered: a renderer added twice needs two removals.
    m_renderers.append(renderer);
    emit renderersChanged();
}

void TouchScrollableList::rendererRemoveHandler(QQuickItem *renderer)
{
    const auto it = std::find(m_renderers.begin(), m_renderers.end(), renderer);
    if (it == m_renderers.end())
        return;
    m_renderers.erase(it);
    emit renderersChanged();
}

void TouchScrollableList::dispatchActionEvent(const QVariant &item, const QString &action)
{
    emit itemAction(ItemActionEvent(QString::fromLatin1(ItemActionEvent::ITEM_ACTION), item, action));
}

void TouchScrollableList::dispatchItemPressEvent(const QVariant &item)
{
    emit itemPress(ItemSelectEvent(QString::fromLatin1(ItemSelectEvent::ITEM_PRESS), item));
}

void TouchScrollableList::dispatchItemLongPressEvent(const QVariant &item)
{
    emit itemLongPress(ItemSelectEvent(QString::fromLatin1(ItemSelectEvent::ITEM_LONG_PRESS), item));
}

void TouchScrollableList::ensureIndexIsVisible(int index)
{
    // A negative index, or one at or past the row count, is ignored.
    if (!m_dataGroup || !m_model || index < 0 || index >= m_model->rowCount())
        return;
    // ListView.Contain: the least movement that brings the row into view, at once.
    QMetaObject::invokeMethod(m_dataGroup, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 3));
}

} // namespace brenlo
