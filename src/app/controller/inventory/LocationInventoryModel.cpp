/*
 * Counted entries sit newest first in m_items, with their sums per UPC in m_totals. An add, a
 * removal or a count change puts only its difference into m_totals through contribute(), which
 * books one recompute() for the next frame to copy the sums back onto the entries. Entries handed
 * over as a list wait in m_notEntered until a frame callback adds their counts, so code that
 * changes a sum must first know whether the entry has entered. The model owns its entries and
 * disconnects them before deleteLater().
 */
#include "LocationInventoryModel.h"

#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "platform/ticker/FrameTicker.h"

#include <QDateTime>

#include <cmath>

namespace ledgerwick {

namespace {

// An entry without a price-book item gives the empty string, so such entries share one total, one
// numbering and one place in uniqueItems().
QString upcOf(const CycleCountItem *entry)
{
    const BrenloPricebookItemVO *item = entry ? entry->pricebookItem() : nullptr;
    return item ? item->upc() : QString();
}

} // namespace

LocationInventoryModel::LocationInventoryModel(const QString &locationId, QObject *parent)
    : QAbstractListModel(parent), m_locationId(locationId)
{
    scheduleEntering();
}

LocationInventoryModel::~LocationInventoryModel()
{
    // Both callbacks capture this, so neither may run once the model is gone; an id of 0 means no
    // pending task.
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_enterTask);
    ticker.cancel(m_recomputeTask);
}

// Takes ownership and starts listening. The entry must not be connected already, or each count
// change would enter its total twice.
void LocationInventoryModel::observe(CycleCountItem *entry)
{
    entry->setParent(this);
    connect(entry, &CycleCountItem::propertyChange, this,
        [this, entry](const QString &name, const QVariant &oldValue, const QVariant &newValue) {
            onEntryChange(entry, name, oldValue, newValue);
        });
}

CycleCountItem *LocationInventoryModel::addDataItem(QObject *item, const QVariant &count)
{
    auto *pricebookItem = qobject_cast<BrenloPricebookItemVO *>(item);
    bool isNumber = false;
    const double n = count.toDouble(&isNumber);
    const int type = count.metaType().id();
    const bool numeric = type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
        || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Float;
    if (!pricebookItem || !numeric || !isNumber || std::isnan(n))
        return nullptr;
    auto *entry = new CycleCountItem(this);
    entry->setCount(n);
    entry->setTotalCount(n);
    entry->setPricebookItem(pricebookItem);
    entry->setDatetimeCounted(QDateTime::currentDateTime());
    beginInsertRows({}, 0, 0);
    m_items.prepend(entry);
    endInsertRows();
    // Connected only after the setters above, so the starting count does not arrive as a change;
    // contribute() adds it once instead.
    observe(entry);
    contribute(entry, n);
    renumber();
    emit change();
    return entry;
}

void LocationInventoryModel::removeDataItem(CycleCountItem *entry)
{
    const qsizetype row = entry ? m_items.indexOf(entry) : -1;
    if (row < 0)
        return;
    disconnect(entry, nullptr, this, nullptr);
    m_locked.remove(entry);
    beginRemoveRows({}, int(row), int(row));
    m_items.removeAt(row);
    endRemoveRows();
    // A waiting entry has added nothing to its total, so nothing is taken out. Otherwise its count
    // leaves: a total of 5 becomes 3 when a count of 2 is removed.
    if (!m_notEntered.remove(entry))
        contribute(entry, -entry->count());
    renumber();
    emit change();
    entry->deleteLater();
}

void LocationInventoryModel::clear()
{
    beginResetModel();
    const QList<CycleCountItem *> old = std::exchange(m_items, {});
    endResetModel();
    for (CycleCountItem *e : old) {
        disconnect(e, nullptr, this, nullptr);
        e->deleteLater();
    }
    m_notEntered.clear();
    m_totals.clear();
    emit change();
}

QList<CycleCountItem *> LocationInventoryModel::uniqueItems() const
{
    QList<CycleCountItem *> out;
    QSet<QString> seen;
    for (CycleCountItem *e : m_items) {
        const QString upc = upcOf(e);
        if (seen.contains(upc))
            continue;
        seen.insert(upc);
        out.append(e);
    }
    return out;
}

QVariantList LocationInventoryModel::getUniqueItems() const
{
    QVariantList out;
    for (CycleCountItem *e : uniqueItems())
        out.append(QVariant::fromValue<QObject *>(e));
    return out;
}

QVariantList LocationInventoryModel::items() const
{
    QVariantList out;
    out.reserve(m_items.size());
    for (CycleCountItem *e : m_items)
        out.append(QVariant::fromValue<QObject *>(e));
    return out;
}

void LocationInventoryModel::setCycleCountItems(const QList<CycleCountItem *> &items)
{
    const QVariant old = QVariant::fromValue(this->items());
    beginResetModel();
    const QList<CycleCountItem *> previous = std::exchange(m_items, items);
    endResetModel();
    // An entry in both lists is disconnected here and connected again below, but not deleted. The
    // others live until the event loop runs, so the pointers in `old` still hold when the signal
    // goes out.
    for (CycleCountItem *e : previous) {
        disconnect(e, nullptr, this, nullptr);
        if (!items.contains(e))
            e->deleteLater();
    }
    m_notEntered.clear();
    m_totals.clear();
    for (CycleCountItem *e : m_items)
        observe(e);
    scheduleEntering();
    emit propertyChange(QStringLiteral("cycleCountItems"), old, QVariant::fromValue(this->items()));
}

void LocationInventoryModel::setLocked(const QList<CycleCountItem *> &entries)
{
    QSet<CycleCountItem *> locked(entries.begin(), entries.end());
    if (locked == m_locked)
        return;
    m_locked = locked;
    emit lockedChange();
}

QVariant LocationInventoryModel::getSelectedItemUpc() const
{
    return m_hasSelection ? QVariant(m_selectedUpc) : QVariant();
}

void LocationInventoryModel::setSelectedItemUpc(const QVariant &upc)
{
    const bool has = upc.isValid() && !upc.isNull();
    const QString text = has ? upc.toString() : QString();
    if (has == m_hasSelection && text == m_selectedUpc)
        return;
    m_hasSelection = has;
    m_selectedUpc = text;
    emit selectedItemChange();
}

void LocationInventoryModel::onEntryChange(
    CycleCountItem *entry, const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    // A waiting entry is skipped, as its whole count is read when it enters. Otherwise only the
    // difference counts: 5 changed to 7 adds 2.
    if (name == QLatin1String("count") && !m_notEntered.contains(entry)) {
        bool okOld = false, okNew = false;
        const double delta = newValue.toDouble(&okNew) - oldValue.toDouble(&okOld);
        if (okOld && okNew)
            contribute(entry, delta);
    }
    // recompute() and renumber() set m_bulk and announce the whole range once at their end, not
    // row by row.
    if (!m_bulk) {
        const qsizetype row = m_items.indexOf(entry);
        if (row >= 0)
            emit dataChanged(index(int(row)), index(int(row)));
    }
    emit change();
}

void LocationInventoryModel::contribute(CycleCountItem *entry, double amount)
{
    // One NaN would stay in the sum for good, as anything added to NaN is NaN.
    if (std::isnan(amount))
        return;
    m_totals[upcOf(entry)] += amount;
    scheduleRecompute();
}

void LocationInventoryModel::scheduleEntering()
{
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_enterTask);
    // Entries that addDataItem() makes before the frame have contributed already and are not in
    // this set, so the callback does not count them twice.
    m_notEntered = QSet<CycleCountItem *>(m_items.begin(), m_items.end());
    if (m_notEntered.isEmpty())
        return;
    m_enterTask = ticker.callAfterFrames(
        1,
        [this] {
            m_enterTask = 0;
            for (CycleCountItem *e : std::as_const(m_items))
                if (m_notEntered.contains(e))
                    contribute(e, e->count());
            m_notEntered.clear();
        },
        this);
}

void LocationInventoryModel::scheduleRecompute()
{
    if (m_recomputeScheduled)
        return;
    m_recomputeScheduled = true;
    m_recomputeTask = platform::FrameTicker::instance().callAfterFrames(
        1, [this] { recompute(); }, this);
}

void LocationInventoryModel::recompute()
{
    m_recomputeScheduled = false;
    m_recomputeTask = 0;
    m_bulk = true;
    for (CycleCountItem *e : std::as_const(m_items)) {
        const double total = m_totals.value(upcOf(e));
        // A sum of 0 falls back to the entry's own count: 3 and -3 of one UPC leave 3 and -3 on
        // their entries.
        e->setTotalCount(total != 0 && !std::isnan(total) ? total : e->count());
    }
    m_bulk = false;
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1));
}

void LocationInventoryModel::renumber()
{
    QHash<QString, int> counters;
    m_bulk = true;
    // Counts up from the oldest entry at the end. A list of A, B, A gets 2, 1, 1; removing the
    // last A turns the first one into 1.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        m_items[i]->setEntryNumber(++counters[upcOf(m_items[i])]);
    m_bulk = false;
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1));
}

int LocationInventoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant LocationInventoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    if (role == ItemRole || role == Qt::DisplayRole)
        return QVariant::fromValue<QObject *>(m_items.at(index.row()));
    return {};
}

QHash<int, QByteArray> LocationInventoryModel::roleNames() const
{
    // Delegates reach the entry object as `item`.
    return {{ItemRole, "item"}};
}

} // namespace ledgerwick
