/*
 * Pages rows into a list collection through requests and later answers. loadNextPage() and
 * reload() set the flags and call the service, which replies through applyPage() or
 * applyPageFailure(); both replies drop the placeholder row and lower the flags. The page number
 * is worked out from the row count, so the placeholder must be gone before the next request.
 * applyCache() fills the list beforehand and indexes rows by id so that the next page can
 * overwrite them in place.
 */
#include "InfiniteListProvider.h"

#include "IInfiniteListService.h"
#include "LoadingVO.h"
#include "brenlo/tools/CoreTools.h"

#include <QJSValue>
#include <QMetaProperty>

#include <algorithm>

namespace ledgerwick {

InfiniteListProvider::InfiniteListProvider(QObject *parent) : platform::ListCollection(parent)
{ }

void InfiniteListProvider::setIdField(const QString &field)
{
    if (field == m_idField)
        return;
    m_idField = field;
    emit idFieldChanged();
}

void InfiniteListProvider::setFullyLoaded(bool value)
{
    if (value == m_fullyLoaded)
        return;
    m_fullyLoaded = value;
    emit fullyLoadedChanged();
}

void InfiniteListProvider::setLoading(bool value)
{
    if (value == m_loading)
        return;
    m_loading = value;
    emit loadingChanged();
}

void InfiniteListProvider::setRefreshing(bool value)
{
    if (value == m_refreshing)
        return;
    m_refreshing = value;
    emit refreshingChanged();
}

void InfiniteListProvider::setServiceObject(QObject *service)
{
    if (service == m_serviceObject)
        return;
    // An object of the wrong kind is still stored; service() then gives null, and loadNextPage()
    // and reload() do nothing.
    if (service && !qobject_cast<IInfiniteListService *>(service))
        qWarning("InfiniteListProvider: %s does not load pages", service->metaObject()->className());
    m_serviceObject = service;
    emit serviceChanged();
}

IInfiniteListService *InfiniteListProvider::service() const
{
    return qobject_cast<IInfiniteListService *>(m_serviceObject.data());
}

void InfiniteListProvider::loadNextPage()
{
    if (m_loading || m_refreshing || m_fullyLoaded)
        return;
    IInfiniteListService *svc = service();
    if (!svc)
        return;
    const int perPage = std::max(1, svc->itemsPerPage());
    // Rounds up the pages already held and adds one: with 20 per page, 0 rows give page 1, 40 give
    // page 3 and 45 give page 4.
    const int page = (length() + perPage - 1) / perPage + 1;
    m_answered = false;
    setLoading(true);
    setRefreshing(false);
    svc->loadPage(page);
    // A service that answers at once has already applied its page: no placeholder is left behind.
    if (!m_answered)
        addItem(QVariant::fromValue<QObject *>(new LoadingVO(this)));
}

QList<QVariant> InfiniteListProvider::rowsOf(const QVariant &rows)
{
    if (!rows.isValid() || rows.isNull())
        return {};
    // An array handed over from QML can arrive as a QJSValue, so it is unwrapped and judged again
    // as a plain variant.
    if (rows.metaType() == QMetaType::fromType<QJSValue>())
        return rowsOf(rows.value<QJSValue>().toVariant());
    if (auto *list = qobject_cast<platform::ListCollection *>(rows.value<QObject *>()))
        return list->toArray();
    if (rows.canConvert<QVariantList>())
        return rows.toList();
    return {};
}

// `found` tells a field that is absent from one that holds a null value, which the returned
// variant alone cannot.
QVariant InfiniteListProvider::fieldOf(const QVariant &row, const QString &field, bool *found)
{
    if (found)
        *found = false;
    if (field.isEmpty())
        return {};
    if (row.metaType().flags() & QMetaType::PointerToQObject) {
        QObject *o = row.value<QObject *>();
        if (!o)
            return {};
        const QByteArray name = field.toUtf8();
        if (o->metaObject()->indexOfProperty(name.constData()) >= 0 || o->dynamicPropertyNames().contains(name)) {
            if (found)
                *found = true;
            return o->property(name.constData());
        }
        return {};
    }
    if (row.metaType() == QMetaType::fromType<QJSValue>())
        return fieldOf(row.value<QJSValue>().toVariant(), field, found);
    if (row.canConvert<QVariantMap>()) {
        const QVariantMap m = row.toMap();
        const auto it = m.constFind(field);
        if (it == m.constEnd())
            return {};
        if (found)
            *found = true;
        return *it;
    }
    return {};
}

QVariant InfiniteListProvider::data(const QModelIndex &index, int role) const
{
    const QVariant value = platform::ListCollection::data(index, role);
    if (role == Qt::DisplayRole && !value.canConvert<QString>())
        return {};
    return value;
}

void InfiniteListProvider::removeTrailingPlaceholder()
{
    if (length() == 0)
        return;
    const QVariant last = getItemAt(length() - 1);
    if (auto *placeholder = qobject_cast<LoadingVO *>(last.value<QObject *>())) {
        removeItemAt(length() - 1);
        // Only a placeholder parented to this list is deleted, and not until control returns to
        // the event loop, since views may still be handling the removal.
        if (placeholder->parent() == this)
            placeholder->deleteLater();
    }
}

void InfiniteListProvider::applyPage(const QVariant &rows)
{
    m_answered = true;
    removeTrailingPlaceholder();
    // The old rows stay in place until a reload is answered; emptying the index with them means
    // the new rows are appended, not merged.
    if (m_refreshing) {
        removeAll();
        m_idIndex.clear();
    }
    const QList<QVariant> page = rowsOf(rows);
    if (page.isEmpty())
        setFullyLoaded(true);
    const bool merge = m_cached && brenlo::notEmpty(m_idField);
    for (const QVariant &row : page) {
        bool hasId = false;
        const QVariant id = merge ? fieldOf(row, m_idField, &hasId) : QVariant();
        if (hasId) {
            const auto at = m_idIndex.constFind(id.toString());
            // Overwriting in place keeps the indexed positions valid. Rows appended here are not
            // indexed, so a new id that occurs twice in a page gives two rows.
            if (at != m_idIndex.constEnd() && *at < length()) {
                setItemAt(row, *at);
                continue;
            }
        }
        addItem(row);
    }
    m_cached = false;
    setLoading(false);
    setRefreshing(false);
}

// It is applyPage() that empties the list for a reload, so after a failed one the old rows are
// still there.
void InfiniteListProvider::applyPageFailure()
{
    m_answered = true;
    removeTrailingPlaceholder();
    setLoading(false);
    setRefreshing(false);
}

void InfiniteListProvider::applyCache(const QVariant &rows)
{
    removeAll();
    const QList<QVariant> cachedRows = rowsOf(rows);
    if (cachedRows.isEmpty())
        return;
    m_cached = true;
    for (const QVariant &row : cachedRows) {
        bool hasId = false;
        const QVariant id = fieldOf(row, m_idField, &hasId);
        // length() before addItem() is the position the row is about to take.
        if (hasId)
            m_idIndex.insert(id.toString(), length());
        addItem(row);
    }
}

void InfiniteListProvider::reload()
{
    IInfiniteListService *svc = service();
    if (!svc)
        return;
    m_answered = false;
    // The flags are raised before the call because a service may answer within it, and applyPage()
    // reads m_refreshing to decide whether to replace the rows.
    setRefreshing(true);
    setLoading(true);
    setFullyLoaded(false);
    removeTrailingPlaceholder();
    svc->loadPage(1);
}

void InfiniteListProvider::reset()
{
    setFullyLoaded(false);
    removeAll();
}

} // namespace ledgerwick
