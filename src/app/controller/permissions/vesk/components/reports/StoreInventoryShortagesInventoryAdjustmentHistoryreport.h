/*
 * Supplies the permission object for one station's history of physical inventories.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Inventory.Shortages.Inventory Adjustment History report" (Reports). */
class StoreInventoryShortagesInventoryAdjustmentHistoryreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    // The optional parent goes on to QObject, which deletes its children with itself; without a
    // parent the creator has to manage the object's lifetime.
    explicit StoreInventoryShortagesInventoryAdjustmentHistoryreport(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        // Static, since the base class holds a reference that the getters read for as long as the
        // object lives.
        static const PermissionData data {u"2874", u"73", u"Reports",
            u"Store.Inventory.Shortages.Inventory Adjustment History report",
            u"The history of the physical inventories of one station: for each count the book inventory, the counted "
            u"inventory and the shortage or overage, by shift, so that losses can be followed from count to count.",
            u"%2Fhtdocs%2Freports%2FStore%2Finventoryadjustmentshistory%2Freport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
