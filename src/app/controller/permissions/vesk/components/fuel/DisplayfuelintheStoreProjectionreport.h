#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Display fuel in the Store Projection report" (Fuel). */
class DisplayfuelintheStoreProjectionreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DisplayfuelintheStoreProjectionreport(QObject *parent = nullptr) : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        static const PermissionData data {u"10934", u"87", u"Fuel", u"Display fuel in the Store Projection report", u"",
            u"part%3Afuel%40%2Fhtdocs%2FProjectReport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
