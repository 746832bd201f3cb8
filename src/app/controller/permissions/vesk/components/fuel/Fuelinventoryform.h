/*
 * Supplies the permission object for the daily fuel inventory page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Fuel inventory form" (Fuel). */
class Fuelinventoryform : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    // permission() runs before the base object exists, which is allowed because it is static and
    // touches no member.
    explicit Fuelinventoryform(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Static storage keeps the reference held by the base class from dangling.
        static const PermissionData data {u"1019", u"87", u"Fuel", u"Fuel inventory form",
            u"The daily fuel inventory form: for each tank the open inventory, the deliveries, the sales and the book "
            u"inventory, beside the stick reading and the resulting variance of the day.",
            u"%2Fhtdocs%2Fdaily%2Dfuel%2Dinv%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
