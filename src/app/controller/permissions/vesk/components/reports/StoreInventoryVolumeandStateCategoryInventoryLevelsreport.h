/*
 * Supplies the permission object for the report on inventory levels by category.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Inventory.Volume and State.Category Inventory Levels report" (Reports). */
class StoreInventoryVolumeandStateCategoryInventoryLevelsreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    // Calling permission() here is possible before the base is built because it needs no object.
    explicit StoreInventoryVolumeandStateCategoryInventoryLevelsreport(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        // The base class stores a reference to this record, so making it a plain local would leave
        // the getters reading destroyed strings.
        static const PermissionData data {u"9278", u"73", u"Reports",
            u"Store.Inventory.Volume and State.Category Inventory Levels report",
            u"Report shows inventory levels by category and displays it on the pie chart as a percentage",
            u"%2Fhtdocs%2Freports%2FStore%2FCategoryInventory%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
