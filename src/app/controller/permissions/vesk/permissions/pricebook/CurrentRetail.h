/*
 * Supplies one constant permission record, either directly from the static permission() or through
 * a QML-registered model constructed from it.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "CurrentRetail" (Price Book). */
class CurrentRetail : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CurrentRetail(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // All calls share this one object, which is const and cannot be altered.
        static const PermissionData data {
            u"7", u"75", u"Price Book", u"CurrentRetail", u"Allow users to change Retail price", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
