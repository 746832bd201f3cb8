#pragma once

#include "platform/collections/ListCollection.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

class IInfiniteListService;

/**
 * The rows of a paged list. It asks its service for the next page, shows a LoadingVO row while
 * the page loads, and stops asking once a page comes back empty.
 */
class InfiniteListProvider : public platform::ListCollection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString idField READ idField WRITE setIdField NOTIFY idFieldChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool fullyLoaded READ fullyLoaded WRITE setFullyLoaded NOTIFY fullyLoadedChanged)
    /** The object that loads pages; it must implement IInfiniteListService. */
    Q_PROPERTY(QObject *service READ serviceObject WRITE setServiceObject NOTIFY serviceChanged)
public:
    explicit InfiniteListProvider(QObject *parent = nullptr);

    QString idField() const { return m_idField; }
    void setIdField(const QString &field);
    bool loading() const { return m_loading; }
    bool refreshing() const { return m_refreshing; }
    bool fullyLoaded() const { return m_fullyLoaded; }
    void setFullyLoaded(bool value);
    bool cached() const { return m_cached; }

    QObject *serviceObject() const { return m_serviceObject; }
    void setServiceObject(QObject *service);
    IInfiniteListService *service() const;

    /** Asks for the next page unless one is loading, a reload runs or the list is fully loaded. */
    Q_INVOKABLE void loadNextPage();
    /** The service's answer to loadPage: a list of rows; null or empty ends the paging. */
    Q_INVOKABLE void applyPage(const QVariant &rows = QVariant());
    /** The service's answer when a page could not be loaded: the same page can be asked again. */
    Q_INVOKABLE void applyPageFailure();
    /** Replaces all rows by cached ones; the next page is merged into them by idField. */
    Q_INVOKABLE void applyCache(const QVariant &rows);
    /** Asks for page 1 again; its answer replaces all rows. */
    Q_INVOKABLE void reload();
    /** Removes all rows and clears fullyLoaded. */
    Q_INVOKABLE void reset();

    /** The row's value in `field`: a property of a record, or a member of a keyed row. */
    static QVariant fieldOf(const QVariant &row, const QString &field, bool *found = nullptr);

    /** Rows are records: views read them through the "item" role; the display role is text only. */
    QVariant data(const QModelIndex &index, int role) const override;

signals:
    void idFieldChanged();
    void loadingChanged();
    void refreshingChanged();
    void fullyLoadedChanged();
    void serviceChanged();

private:
    void setLoading(bool value);
    void setRefreshing(bool value);
    void removeTrailingPlaceholder();
    static QList<QVariant> rowsOf(const QVariant &rows);

    QString m_idField;
    bool m_loading = false;
    bool m_refreshing = false;
    bool m_fullyLoaded = false;
    bool m_cached = false;
    bool m_answered = false;
    QPointer<QObject> m_serviceObject;
    QHash<QString, int> m_idIndex;
};

} // namespace ledgerwick
