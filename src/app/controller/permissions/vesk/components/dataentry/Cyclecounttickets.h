/*
 * Supplies the permission object for the cycle count tickets page, backed by one shared constant
 * record.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Cycle count tickets" (Data Entry). */
class Cyclecounttickets : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Cyclecounttickets(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Must be static: the base class keeps a reference to this record, not a copy.
        static const PermissionData data {u"2355", u"69", u"Data Entry", u"Cycle count tickets",
            u"Cycle count tickets form", u"%2Fhtdocs%2FInventory%2FInventoryTickets%2Fcyclecounttickets%2Ephp",
            u"component"};
        return data;
    }
};

} // namespace ledgerwick
