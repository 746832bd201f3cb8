/*
 * Defines one permission as a constant record plus a QML-registered model that starts from it, so
 * the texts stand in a single place.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "DepartmentId" (Price Book). */
class DepartmentId : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DepartmentId(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Created by the first caller and reused by reference after that.
        static const PermissionData data {u"1", u"75", u"Price Book", u"DepartmentId",
            u"Allow users to change the items Department", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
