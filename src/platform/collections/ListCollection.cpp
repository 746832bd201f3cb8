/*
 * Keeps a list of variants and announces its changes to views as Qt's model contract asks.
 * Insertions and removals of items are bracketed by begin and end calls around the change to
 * m_items, a full replacement is a reset, and a change in place is a dataChanged. lengthChanged
 * follows once the model is consistent again, so its receivers can read the new content.
 */
#include "ListCollection.h"

namespace platform {

ListCollection::ListCollection(QObject *parent) : QAbstractListModel(parent)
{ }

ListCollection::ListCollection(QVariantList source, QObject *parent)
    : QAbstractListModel(parent), m_items(std::move(source))
{ }

void ListCollection::setSource(QVariantList source)
{
    // Read before the move, so that replacing three items by three others resets the views without
    // a lengthChanged.
    const int before = length();
    beginResetModel();
    m_items = std::move(source);
    endResetModel();
    if (before != length())
        emit lengthChanged();
}

QVariant ListCollection::getItemAt(int index) const
{
    return index >= 0 && index < length() ? m_items.at(index) : QVariant();
}

void ListCollection::addItem(const QVariant &item)
{
    addItemAt(item, length());
}

void ListCollection::addItemAt(const QVariant &item, int index)
{
    // An index out of range is moved to the nearest end: in a list of 3, 9 appends and -2 inserts
    // at the front.
    index = std::clamp(index, 0, length());
    beginInsertRows({}, index, index);
    m_items.insert(index, item);
    endInsertRows();
    emit lengthChanged();
}

void ListCollection::addItems(const QVariantList &items)
{
    if (items.isEmpty())
        return;
    // The last row is inclusive: adding 2 items to 3 announces rows 3 to 4. An empty batch has no
    // valid range and has already returned.
    beginInsertRows({}, length(), length() + int(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit lengthChanged();
}

QVariant ListCollection::removeItemAt(int index)
{
    if (index < 0 || index >= length())
        return {};
    beginRemoveRows({}, index, index);
    QVariant v = m_items.takeAt(index);
    endRemoveRows();
    emit lengthChanged();
    return v;
}

void ListCollection::setItemAt(const QVariant &item, int index)
{
    if (index < 0 || index >= length())
        return;
    m_items[index] = item;
    emit dataChanged(this->index(index), this->index(index));
}

int ListCollection::getItemIndex(const QVariant &item) const
{
    // Gives the first equal item, or -1 when there is none.
    return int(m_items.indexOf(item));
}

void ListCollection::removeAll()
{
    setSource({});
}

void ListCollection::itemUpdated(int index)
{
    if (index >= 0 && index < length())
        emit dataChanged(this->index(index), this->index(index));
}

int ListCollection::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : length();
}

QVariant ListCollection::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= length())
        return {};
    const QVariant &item = m_items.at(index.row());
    if (role == ItemRole)
        return item;
    // The display text of a record is no text: views read records through the item role.
    if (role == Qt::DisplayRole)
        return item.canConvert<QString>() && !(item.metaType().flags() & QMetaType::PointerToQObject) ? item
                                                                                                      : QVariant();
    return {};
}

QHash<int, QByteArray> ListCollection::roleNames() const
{
    return {{ItemRole, "item"}, {Qt::DisplayRole, "display"}};
}

} // namespace platform
