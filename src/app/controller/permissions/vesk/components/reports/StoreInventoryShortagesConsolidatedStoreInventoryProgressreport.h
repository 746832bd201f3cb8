/*
 * Supplies the permission object for the report on how the inventory sum forms.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Inventory.Shortages.Consolidated Store Inventory Progress report" (Reports). */
class StoreInventoryShortagesConsolidatedStoreInventoryProgressreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreInventoryShortagesConsolidatedStoreInventoryProgressreport(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    // The record is built on the first call, and C++ guards that step when several threads arrive
    // at once.
    static const PermissionData &permission()
    {
        // The dots in the name are plain text, not separators the record splits. The path key, not
        // the name, is what describe() looks up for a component.
        static const PermissionData data {u"9316", u"73", u"Reports",
            u"Store.Inventory.Shortages.Consolidated Store Inventory Progress report",
            u"How the inventory sum forms: from the open inventory through the purchases, the sales at retail and the "
            u"adjustments to the book inventory, the count and the resulting shortfalls of the period.",
            u"%2Fhtdocs%2Freports%2FStore%2FConsolidatedStoreInventory%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
