/*
 * Keeps copies of one product's header texts and tank keys, taken from a reply it does not own.
 * setProduct() fills the copies and closes the panel; toggle() then flips whether the tanks show.
 */
#include "FuelInventoryDataGroup.h"

#include "app/controller/fuel/FuelInventoryReply.h"
#include "app/controller/fuel/TankModel.h"

namespace ledgerwick {

FuelInventoryDataGroup::FuelInventoryDataGroup(QQuickItem *parent) : QQuickItem(parent)
{ }

QObject *FuelInventoryDataGroup::reply() const
{
    return m_reply;
}

void FuelInventoryDataGroup::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    emit editableChanged();
}

void FuelInventoryDataGroup::setProduct(QObject *reply, int index)
{
    m_reply = qobject_cast<FuelInventoryReply *>(reply);
    m_product = index;
    m_data.clear();
    m_tanks.clear();
    // A null reply, one of another type or an index outside 0 to productCount() - 1 leaves both
    // copies empty.
    if (m_reply && index >= 0 && index < m_reply->productCount()) {
        const QCborMap p = m_reply->product(index);
        for (const char *k : {"id", "name", "inventoryDateString", "inventoryRunOutDateString"})
            m_data.insert(QLatin1String(k), TankModel::text(p.value(QLatin1String(k))));
        m_tanks = m_reply->tankKeys(index);
    }
    emit productChanged();
    if (m_open) {
        // Cleared before the signal, so that readers of shownTanks get an empty list.
        m_open = false;
        emit openChanged();
    }
}

void FuelInventoryDataGroup::toggle()
{
    m_open = !m_open;
    emit openChanged();
}

} // namespace ledgerwick
