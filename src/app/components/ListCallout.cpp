/*
 * Passes the pop-up's properties on to one inner SelectableList and turns a change in that list
 * into closing the pop-up. The data provider and label function live in the list itself, while
 * selectedItem is held here and handed over just before opening.
 */
#include "ListCallout.h"

#include "SelectableList.h"

namespace ledgerwick {

ListCallout::ListCallout(QQuickItem *parent) : PopUpContainer(parent), m_list(new SelectableList(this))
{
    m_list->setObjectName(QStringLiteral("list"));
    connect(m_list, &SelectableList::change, this, [this](int, const QVariant &item) { close(true, item); });
}

QVariant ListCallout::dataProvider() const
{
    return m_list->dataProvider();
}

void ListCallout::setDataProvider(const QVariant &provider)
{
    m_list->setDataProvider(provider);
    emit dataProviderChanged();
}

QJSValue ListCallout::labelFunction() const
{
    return m_list->labelFunction();
}

void ListCallout::setLabelFunction(const QJSValue &fn)
{
    m_list->setLabelFunction(fn);
    emit labelFunctionChanged();
}

void ListCallout::setSelectedItem(const QVariant &item)
{
    m_selectedItem = item;
    emit selectedItemChanged();
}

void ListCallout::setContext(const QVariant &context)
{
    m_context = context;
    emit contextChanged();
}

void ListCallout::aboutToOpen()
{
    // An unset selectedItem leaves the list's current selection alone.
    if (m_selectedItem.isValid())
        m_list->setSelectedItem(m_selectedItem);
}

} // namespace ledgerwick
