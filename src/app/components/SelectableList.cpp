/*
 * Binds a provider to a model, tracks one selected row and turns rows into labels and renderers. A
 * press from the skin goes through pressRow(), which checks the row, stores the selection and then
 * raises change; selection set from code raises only selectedIndexChanged. Row access goes through
 * getItemAt(), which yields an invalid value for a bad index or no model. The part that draws the
 * rows may come from the skin or from setDataGroup().
 */
#include "SelectableList.h"

#include "InfiniteListProvider.h"
#include "ScriptEngine.h"
#include "brenlo/components/list/ProviderModel.h"
#include "platform/collections/ListCollection.h"

#include <QAbstractItemModel>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>

namespace ledgerwick {

SelectableList::SelectableList(QQuickItem *parent) : brenlo::SkinnableComponent(parent)
{ }

void SelectableList::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("dataGroup"))
        setDataGroup(qobject_cast<QQuickItem *>(instance));
}

void SelectableList::partRemoved(const QString &name, QObject *instance)
{
    // The comparison protects a group attached since by another caller: only the part still in use
    // is cleared.
    if (name == QLatin1String("dataGroup") && instance == m_dataGroup)
        setDataGroup(nullptr);
}

void SelectableList::setDataProvider(const QVariant &provider)
{
    m_dataProvider = provider;
    m_model = m_rows.bind(provider, this, [this] { emit lengthChanged(); });
    // Set directly rather than through the setter, so selectedIndexChanged goes out below even
    // when the index was already -1. The new model is in place before any of these three signals.
    m_selectedIndex = -1;
    emit dataProviderChanged();
    emit lengthChanged();
    emit selectedIndexChanged();
}

int SelectableList::length() const
{
    return m_model ? m_model->rowCount() : 0;
}

QVariant SelectableList::getItemAt(int index) const
{
    if (!m_model || index < 0 || index >= m_model->rowCount())
        return {};
    const QModelIndex i = m_model->index(index, 0);
    const QVariant item = m_model->data(i, platform::ListCollection::ItemRole);
    // For a ListCollection the item role is the final answer, even when invalid. Other models may
    // not serve that role, so their display text stands in.
    if (qobject_cast<platform::ListCollection *>(m_model.data()))
        return item;
    return item.isValid() ? item : m_model->data(i, Qt::DisplayRole);
}

int SelectableList::getItemIndex(const QVariant &item) const
{
    // The first equal row wins, so of two equal rows the later one is never returned. No match
    // gives -1, which makes setSelectedItem() clear the selection.
    for (int i = 0; i < length(); ++i)
        if (getItemAt(i) == item)
            return i;
    return -1;
}

void SelectableList::setSelectedIndex(int index)
{
    // Anything out of range means no selection: with three rows, 3 and -5 both become -1.
    if (index < -1 || index >= length())
        index = -1;
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QVariant SelectableList::selectedItem() const
{
    return getItemAt(m_selectedIndex);
}

void SelectableList::setSelectedItem(const QVariant &item)
{
    setSelectedIndex(getItemIndex(item));
}

void SelectableList::setLabelField(const QString &field)
{
    if (field == m_labelField)
        return;
    m_labelField = field;
    emit labelFieldChanged();
}

void SelectableList::setLabelFunction(const QJSValue &fn)
{
    m_labelFunction = fn;
    emit labelFieldChanged();
}

void SelectableList::setItemRenderer(QQmlComponent *renderer)
{
    if (renderer == m_itemRenderer)
        return;
    m_itemRenderer = renderer;
    emit itemRendererChanged();
}

void SelectableList::setItemRendererFunction(const QJSValue &fn)
{
    m_itemRendererFunction = fn;
    emit itemRendererChanged();
}

void SelectableList::setDataGroup(QQuickItem *group)
{
    if (group == m_dataGroup)
        return;
    // The old group is detached while it is still the current one, so subclasses can drop their
    // watches before the new group is attached. A group already destroyed reads as null and gets
    // no detach call.
    if (m_dataGroup)
        dataGroupDetached(m_dataGroup);
    m_dataGroup = group;
    if (group)
        dataGroupAttached(group);
    emit dataGroupChanged();
}

QString SelectableList::itemToLabel(const QVariant &item) const
{
    // A callable label function replaces the label field entirely: an error, null or undefined
    // gives empty text, not the field's value.
    if (m_labelFunction.isCallable()) {
        QJSEngine *engine = scriptEngineOf(this);
        if (!engine)
            return {};
        QJSValue fn = m_labelFunction;
        const QJSValue result = fn.call({engine->toScriptValue(item)});
        return result.isError() || result.isNull() || result.isUndefined() ? QString() : result.toString();
    }
    // A row without a usable field value falls back to its own text, so a list of plain strings
    // shows the strings themselves.
    const QVariant v = InfiniteListProvider::fieldOf(item, m_labelField);
    return v.isValid() && !v.isNull() ? v.toString() : (item.canConvert<QString>() ? item.toString() : QString());
}

QQmlComponent *SelectableList::rendererFor(const QVariant &item) const
{
    // The function's answer counts only if it is a component; with no engine, an error or another
    // result, the common itemRenderer is used.
    if (m_itemRendererFunction.isCallable()) {
        if (QJSEngine *engine = scriptEngineOf(this)) {
            QJSValue fn = m_itemRendererFunction;
            const QJSValue result = fn.call({engine->toScriptValue(item)});
            if (auto *c = qobject_cast<QQmlComponent *>(result.toQObject()))
                return c;
        }
    }
    return m_itemRenderer;
}

bool SelectableList::acceptsPress(int index) const
{
    Q_UNUSED(index)
    return true;
}

void SelectableList::pressRow(int index)
{
    if (index < 0 || index >= length() || !acceptsPress(index))
        return;
    // Pressing the row already selected raises nothing, so listeners hear of new choices only.
    if (index == m_selectedIndex)
        return;
    // The selection is stored first, so a change handler that reads selectedIndex or selectedItem
    // finds the new row.
    setSelectedIndex(index);
    emit change(index, getItemAt(index));
}

void SelectableList::ensureIndexIsVisible(int index)
{
    // Without a part to scroll the request is dropped, not kept for a group attached later.
    if (!m_dataGroup || index < 0 || index >= length())
        return;
    // ListView.Contain: the least movement that brings the row into view.
    QMetaObject::invokeMethod(m_dataGroup, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 3));
}

} // namespace ledgerwick
