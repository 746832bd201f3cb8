#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace ledgerwick {

/**
 * The report views the shell can push, by class name: each view registers the address of its
 * look. The key-figure rows open a view only through an entry of `entries()` whose right the user
 * holds.
 */
class ReportViewRegistry
{
public:
    /** One row or button that opens a report view, and the right it needs. */
    struct Entry
    {
        QString where;
        QString row;
        QString right;
        QString view;
    };

    static ReportViewRegistry &instance();

    /** Registers (or replaces) a view's look; true, so a view can register at start. */
    bool add(const QString &viewName, const QUrl &look);
    bool contains(const QString &viewName) const { return m_views.contains(viewName); }
    /** The look of a registered view, or an empty URL. */
    QUrl look(const QString &viewName) const { return m_views.value(viewName); }
    QStringList names() const;

    /** The entry points of the reports: card rows and the two forward buttons. */
    static const QList<Entry> &entries();
    /** The entry of a card ("store", "fuel", "projection", or a view's name) and row; null when none. */
    static const Entry *findEntry(const QString &where, const QString &row);

    /**
     * Opens the entry's view: only when `allowed` grants its right and the view is registered,
     * through `push` with the view's look. Returns whether it pushed.
     */
    bool open(const Entry &entry, const std::function<bool(const QString &right)> &allowed,
        const std::function<void(const QString &viewName, const QUrl &look)> &push) const;
    /** The same, with the signed-in user's rights. */
    bool open(const Entry &entry, const std::function<void(const QString &viewName, const QUrl &look)> &push) const
    {
        return open(entry, &ReportViewRegistry::granted, push);
    }

    /** Whether the signed-in user holds the right of that catalogue name; an unknown name is not granted. */
    static bool granted(const QString &right);

private:
    QHash<QString, QUrl> m_views;
};

} // namespace ledgerwick
