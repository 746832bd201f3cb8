#pragma once

#include "app/valueObjects/CycleCountItem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The count ticket of one location: entries newest first, a running total per UPC kept in an index
 * and applied to the entries once per frame, and an entry number per UPC (1 for the oldest).
 */
class LocationInventoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by InventoryController")
    Q_PROPERTY(QString locationId READ locationId CONSTANT)
    Q_PROPERTY(int length READ length NOTIFY change)
public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit LocationInventoryModel(const QString &locationId, QObject *parent = nullptr);
    ~LocationInventoryModel() override;

    QString locationId() const { return m_locationId; }
    int length() const { return int(m_items.size()); }

    /** Null, changing nothing, for an item that is no `BrenloPricebookItemVO` or a count that is no number. */
    Q_INVOKABLE ledgerwick::CycleCountItem *addDataItem(QObject *item, const QVariant &count = 1);
    Q_INVOKABLE void removeDataItem(ledgerwick::CycleCountItem *entry);
    Q_INVOKABLE void clear();
    /** The newest entry of each UPC, in list order. */
    Q_INVOKABLE QVariantList getUniqueItems() const;
    QList<CycleCountItem *> uniqueItems() const;

    const QList<CycleCountItem *> &cycleCountItems() const { return m_items; }
    Q_INVOKABLE QVariantList items() const;
    /** Takes the entries (as a file read gives them); they enter the totals on the model's next frame. */
    void setCycleCountItems(const QList<CycleCountItem *> &items);

    Q_INVOKABLE QVariant getSelectedItemUpc() const;
    Q_INVOKABLE void setSelectedItemUpc(const QVariant &upc);

    /** Entries an upload carries: their rows take no input until it ends. */
    void setLocked(const QList<CycleCountItem *> &entries);
    Q_INVOKABLE bool isLocked(ledgerwick::CycleCountItem *entry) const { return m_locked.contains(entry); }
    /** An upload runs; on success it removes what it carried from this very object. */
    bool isUploading() const { return !m_locked.isEmpty(); }

    /** The index's total of a UPC (0 for one it does not hold). */
    double indexedTotal(const QString &upc) const { return m_totals.value(upc); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void change();
    void selectedItemChange();
    void lockedChange();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    void observe(CycleCountItem *entry);
    void onEntryChange(CycleCountItem *entry, const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void contribute(CycleCountItem *entry, double amount);
    void scheduleEntering();
    void scheduleRecompute();
    void recompute();
    void renumber();

    QString m_locationId;
    QList<CycleCountItem *> m_items;
    QHash<QString, double> m_totals;
    // Entries held at making or reading: they enter the index on the first frame, not before.
    QSet<CycleCountItem *> m_notEntered;
    QSet<CycleCountItem *> m_locked;
    QString m_selectedUpc;
    bool m_hasSelection = false;
    bool m_recomputeScheduled = false;
    bool m_bulk = false;
    quint64 m_enterTask = 0;
    quint64 m_recomputeTask = 0;
};

} // namespace ledgerwick
