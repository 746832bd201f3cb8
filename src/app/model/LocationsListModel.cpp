/*
 * Turns a collection of locations into display rows and keeps them current. Any change of the
 * source, search text or tag leads to rebuild(), which filters, sorts and perhaps groups, then
 * hands the wanted rows to merge(). That asks updateList() for a list of steps and plays them as
 * single row removals and insertions, so views keep their delegates. Only when no merge is
 * possible is the whole model reset.
 */
#include "LocationsListModel.h"

#include "LocationModel.h"
#include "TagModel.h"
#include "app/valueObjects/CustomTags.h"
#include "platform/collections/ListCollection.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace ledgerwick {

// Works on a copy of the shown keys, so each index fits the list as the earlier steps left it.
// Example: shown A, B, C and next B, D, C give Remove at 0, leaving B, C, then Insert D at 1,
// giving B, D, C. Rows in both lists yield no step, even when their order differs: shown A, B and
// next B, A give no steps.
std::optional<QList<LocationsListModel::Step>> LocationsListModel::updateList(
    const QList<quintptr> &shown, const QList<quintptr> &next)
{
    QHash<quintptr, int> position;
    for (int i = 0; i < next.size(); ++i)
        position.insert(next.at(i), i);
    const QSet<quintptr> held(shown.cbegin(), shown.cend());
    QList<quintptr> work = shown;
    QList<Step> steps;
    // Runs backwards so that a removal doesn't shift the indexes still to be visited.
    for (int i = int(work.size()) - 1; i >= 0; --i)
        if (!position.contains(work.at(i))) {
            steps.append({Step::Remove, i, work.at(i)});
            work.removeAt(i);
        }
    for (quintptr row : next) {
        if (held.contains(row))
            continue;
        const int at = position.value(row);
        // Happens when a new row occurs twice, since the last position counts. Example: nothing
        // shown and next A, B, A put A at 2, beyond the end of an empty list.
        if (at > work.size())
            return std::nullopt;
        steps.append({Step::Insert, at, row});
        work.insert(at, row);
    }
    return steps;
}

LocationsListModel::LocationsListModel(QObject *parent) : QAbstractListModel(parent)
{ }

void LocationsListModel::setSourceLocations(platform::ListCollection *source)
{
    if (source == m_source)
        return;
    // Kept for propertyChange, because m_source is overwritten before that signal goes out.
    QObject *old = m_source;
    for (const auto &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    m_source = source;
    if (source) {
        auto again = [this] { rebuild(); };
        m_sourceConnections << connect(source, &QAbstractItemModel::rowsInserted, this, again)
                            << connect(source, &QAbstractItemModel::rowsRemoved, this, again)
                            << connect(source, &QAbstractItemModel::modelReset, this, again)
                            << connect(source, &QAbstractItemModel::dataChanged, this, again)
                            << connect(source, &QAbstractItemModel::layoutChanged, this, again);
    }
    // Rows are rebuilt before the signals below, so their handlers already see the new source's
    // rows.
    followReady();
    rebuild();
    emit sourceLocationsChanged();
    emit propertyChange(
        QStringLiteral("sourceLocations"), QVariant::fromValue(old), QVariant::fromValue<QObject *>(source));
}

// A location whose summary is still to come rebuilds the list when it is ready.
void LocationsListModel::followReady()
{
    // Old connections go before the null check, so clearing the source also ends the waiting for
    // its locations.
    for (const auto &c : std::as_const(m_readyConnections))
        disconnect(c);
    m_readyConnections.clear();
    if (!m_source)
        return;
    for (LocationModel *m : m_source->objects<LocationModel>())
        if (m->status()->status() != DataStatus::READY)
            m_readyConnections << connect(m->status(), &DataStatus::ready, this, [this] { rebuild(); });
}

void LocationsListModel::setSearchString(const QString &text)
{
    if (text == m_searchString)
        return;
    m_searchString = text;
    // Sent before the rebuild: handlers still find the rows of the old text and should wait for
    // change() to read the new ones. setTag() keeps the same order.
    emit searchStringChanged();
    rebuild();
}

void LocationsListModel::setTag(TagModel *tag)
{
    if (tag == m_tag)
        return;
    m_tag = tag;
    emit tagChanged();
    rebuild();
}

void LocationsListModel::rebuild()
{
    // A missing or empty source clears the rows and returns without change(). The reset is skipped
    // when nothing is shown, so repeated calls stay silent.
    if (!m_source || m_source->length() == 0) {
        if (!m_rows.isEmpty()) {
            beginResetModel();
            m_rows.clear();
            endResetModel();
            emit countChanged();
        }
        return;
    }
    const QLocale locale;
    // Both sides are lowered with the same locale, which makes the search ignore case. An empty
    // search text keeps every location that has a record.
    const QString needle = locale.toLower(m_searchString);
    QList<LocationModel *> kept;
    for (LocationModel *m : m_source->objects<LocationModel>()) {
        LocationVO *vo = m->locationVO();
        // The sort and the grouping below read the record without a check, so locations lacking
        // one must be dropped here.
        if (!vo)
            continue;
        if (!needle.isEmpty() && !locale.toLower(vo->description()).contains(needle))
            continue;
        kept.append(m);
    }
    // Character codes, so upper case sorts before lower case.
    std::stable_sort(kept.begin(), kept.end(), [](LocationModel *a, LocationModel *b) {
        return a->locationVO()->description() < b->locationVO()->description();
    });
    QList<QObject *> flat(kept.cbegin(), kept.cend());

    bool merged = false;
    if (m_tag && m_tag->tagVO() && !m_tag->subTags().isEmpty()) {
        // Locations by tag id. They are added in sorted order, so each group is sorted too; a
        // location with several tags goes into several groups.
        QHash<QString, QList<QObject *>> groups;
        for (LocationModel *m : std::as_const(kept)) {
            for (const QVariant &entry : m->locationVO()->customTags()) {
                auto *tag = qobject_cast<CustomTags *>(entry.value<QObject *>());
                if (!tag)
                    break; // an unreadable entry: the groups read so far stand
                groups[tag->id()].append(m);
            }
        }
        QList<QObject *> grouped;
        for (TagModel *sub : m_tag->subTags()) {
            // value() gives an empty list for an id no location carries, and such a sub-tag gets
            // no header. Locations carrying none of the sub-tags are left out of the grouped list.
            const QList<QObject *> group = groups.value(sub->tagId());
            if (group.isEmpty())
                continue;
            grouped.append(sub);
            grouped.append(group);
        }
        // An empty grouping also merges, so a tag whose sub-tags match nothing shows no rows
        // instead of the flat list.
        merged = merge(grouped);
    }
    // A failed grouped merge has changed nothing, so the flat list can be tried on the same rows.
    // Example: from an empty list, headers S and T that both hold location A want S, A, T, A; A's
    // last position 3 lies beyond the one row placed so far, and the flat list is shown.
    if (!merged && !merge(flat)) {
        beginResetModel();
        m_rows.clear();
        for (QObject *o : std::as_const(flat))
            m_rows.append(o);
        endResetModel();
        emit countChanged();
    }
    emit change();
}

// Uses object addresses as row keys. A shown row whose object was destroyed reads as key 0 and is
// removed, unless `next` itself holds a null.
bool LocationsListModel::merge(const QList<QObject *> &next)
{
    QList<quintptr> shownKeys, nextKeys;
    shownKeys.reserve(m_rows.size());
    for (const auto &r : std::as_const(m_rows))
        shownKeys.append(quintptr(r.data()));
    nextKeys.reserve(next.size());
    QHash<quintptr, QObject *> objects;
    for (QObject *o : next) {
        nextKeys.append(quintptr(o));
        objects.insert(quintptr(o), o);
    }
    // All steps are known before the first row changes, so a false result leaves model and views
    // untouched.
    const auto steps = updateList(shownKeys, nextKeys);
    if (!steps)
        return false;
    const int before = int(m_rows.size());
    // The steps must run in the given order, each inside its own begin/end pair, because every
    // index assumes the previous steps are done.
    for (const Step &s : *steps) {
        if (s.kind == Step::Remove) {
            beginRemoveRows({}, s.index, s.index);
            m_rows.removeAt(s.index);
            endRemoveRows();
        } else {
            beginInsertRows({}, s.index, s.index);
            m_rows.insert(s.index, objects.value(s.key));
            endInsertRows();
        }
    }
    // Compares sizes only: one removal plus one insertion changes the rows but not the count.
    if (before != m_rows.size())
        emit countChanged();
    return true;
}

QObject *LocationsListModel::rowAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

// Rows whose object was destroyed since the last rebuild come out as null.
QList<QObject *> LocationsListModel::rows() const
{
    QList<QObject *> out;
    out.reserve(m_rows.size());
    for (const auto &r : m_rows)
        out.append(r.data());
    return out;
}

int LocationsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LocationsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // May be null for a destroyed object; both casts below then fail and the label is empty text.
    QObject *o = m_rows.at(index.row());
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(o);
    case IsHeaderRole:
        return qobject_cast<TagModel *>(o) != nullptr;
    case Qt::DisplayRole:
    case LabelRole:
        if (auto *t = qobject_cast<TagModel *>(o))
            return t->name();
        if (auto *l = qobject_cast<LocationModel *>(o))
            return l->label();
        return QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> LocationsListModel::roleNames() const
{
    return {{ItemRole, "item"}, {IsHeaderRole, "isHeader"}, {LabelRole, "label"}};
}

} // namespace ledgerwick
