/*
 * Filters the drawer's entries down to the listed ones and serves them to views as a Qt list
 * model. The data enters through setEntries(), which keeps the full list in m_all and the filtered
 * maps in m_shown; rows, roles and lookups are read from m_shown. Each call ends either in an
 * in-place update, which keeps the delegates, or in a full reset.
 */
#include "DrawerMenuModel.h"

namespace ledgerwick {

bool DrawerMenuModel::listed(const QVariantMap &entry)
{
    const auto it = entry.constFind(QStringLiteral("include_in"));
    if (it == entry.cend())
        return true;
    // Identity with true: no conversion from texts, numbers or null.
    return it->metaType().id() == QMetaType::Bool && it->toBool();
}

void DrawerMenuModel::setEntries(const QVariantList &entries)
{
    QList<QVariantMap> shown;
    for (const QVariant &v : entries) {
        const QVariantMap e = v.toMap();
        if (listed(e))
            shown.append(e);
    }
    // Stored before the early return below, so entries() is current on both ways out.
    m_all = entries;
    if (shown.size() == m_shown.size()) {
        // Same rows (counts and tips change): the delegates stay and take their new data.
        bool sameValues = true;
        // Rows are compared by position: going from A, B to B, A keeps the size but still resets.
        for (qsizetype i = 0; i < shown.size() && sameValues; ++i)
            sameValues = shown[i].value(QStringLiteral("value")) == m_shown[i].value(QStringLiteral("value"));
        if (sameValues) {
            m_shown = shown;
            // With no rows there is no index(0) to report, so empty to empty emits nothing.
            if (!m_shown.isEmpty())
                emit dataChanged(index(0), index(int(m_shown.size()) - 1));
            return;
        }
    }
    beginResetModel();
    m_shown = shown;
    endResetModel();
    // Follows each reset, even one that leaves the count as it was.
    emit countChanged();
}

int DrawerMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant DrawerMenuModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const QVariantMap &e = m_shown.at(index.row());
    if (role == EntryRole)
        return e;
    if (role == ValueRole || role == Qt::DisplayRole)
        return e.value(QStringLiteral("value"));
    return {};
}

QHash<int, QByteArray> DrawerMenuModel::roleNames() const
{
    return {{EntryRole, "entry"}, {ValueRole, "value"}};
}

QVariantMap DrawerMenuModel::entryAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : QVariantMap();
}

QStringList DrawerMenuModel::values() const
{
    QStringList out;
    for (const QVariantMap &e : m_shown)
        out.append(e.value(QStringLiteral("value")).toString());
    return out;
}

} // namespace ledgerwick
