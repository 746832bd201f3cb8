/*
 * Joins a search field, a private copy of the rows and a selectable list into one pop-up. The
 * provider's rows are copied into m_rows, which the list shows; search text filters that copy, and
 * a pressed row closes the pop-up with the row as its data. List indexes refer to the filtered
 * rows, so the selection is cleared before those rows change.
 */
#include "SearchableListCallout.h"

#include "CalloutFilterModel.h"
#include "SelectableList.h"
#include "platform/collections/ListCollection.h"

#include <QJSValue>

namespace ledgerwick {

SearchableListCallout::SearchableListCallout(QQuickItem *parent)
    : PopUpContainer(parent), m_list(new SelectableList(this)), m_rows(new CalloutFilterModel(this))
{
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setDataProvider(QVariant::fromValue<QObject *>(m_rows));
    // Only pressRow() raises change, so clearing the selection from code does not close the
    // pop-up. The true marks the close as a committed choice.
    connect(m_list, &SelectableList::change, this, [this](int, const QVariant &item) { close(true, item); });
    connect(this, &PopUpContainer::opened, this, [this] {
        if (!m_preventAutoFocus)
            emit searchFocusRequested();
    });
}

void SearchableListCallout::setDataProvider(const QVariant &provider)
{
    // Takes the rows by the provider's kind: a collection, another item model read row by row
    // through ItemRole, a script array or a variant list. It is a snapshot: rows later added to
    // the source do not appear until the provider is written again.
    QVariantList rows;
    QObject *object = provider.value<QObject *>();
    if (auto *list = qobject_cast<platform::ListCollection *>(object)) {
        rows = list->toArray();
    } else if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
        for (int i = 0; i < model->rowCount(); ++i)
            rows.append(model->data(model->index(i, 0), platform::ListCollection::ItemRole));
    } else if (provider.metaType() == QMetaType::fromType<QJSValue>()) {
        rows = provider.value<QJSValue>().toVariant().toList();
    } else if (provider.metaType().id() == QMetaType::QVariantList) {
        rows = provider.toList();
    } else {
        return; // a null collection leaves the copy as it is
    }
    m_list->setSelectedIndex(-1);
    m_rows->setRows(rows);
}

QString SearchableListCallout::labelField() const
{
    return m_rows->labelField();
}

void SearchableListCallout::setLabelField(const QString &field)
{
    // The label setting goes to both the row copy and the list, so both read the same text from a
    // row.
    m_rows->setLabelField(field);
    m_list->setLabelField(field);
    emit labelChanged();
}

QJSValue SearchableListCallout::labelFunction() const
{
    return m_rows->labelFunction();
}

void SearchableListCallout::setLabelFunction(const QJSValue &fn)
{
    m_rows->setLabelFunction(fn);
    m_list->setLabelFunction(fn);
    emit labelChanged();
}

void SearchableListCallout::setPreventAutoFocus(bool prevent)
{
    if (prevent == m_preventAutoFocus)
        return;
    m_preventAutoFocus = prevent;
    emit preventAutoFocusChanged();
}

void SearchableListCallout::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Index 2 could name a different row once the filter has run, so the selection goes first.
    m_list->setSelectedIndex(-1);
    m_rows->filter(text);
}

void SearchableListCallout::aboutToOpen()
{
    // Happens before isOpenChanged, so the pop-up does not appear with the previous search still
    // applied.
    setSearchText(QString());
}

} // namespace ledgerwick
