/*
 * Supplies the permission object for item setup at station level.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Item Setup : Station level" (Price Book). */
class ItemSetupStationlevel : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ItemSetupStationlevel(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The seven arguments share one type, so a swapped pair would still compile: keep the
        // order id, tagid, tagname, name, desc, path, type.
        static const PermissionData data {u"3136", u"75", u"Price Book", u"Item Setup : Station level",
            u"Item Setup form for station level ", u"%2Fhtdocs%2FPriceBook%2FItemSetup%2FStationItemSetup%2Ephp",
            u"component"};
        return data;
    }
};

} // namespace ledgerwick
