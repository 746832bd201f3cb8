/*
 * Declares a QML-registered model whose data is one constant record, reachable through the static
 * permission() or through an instance built on it.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "AllowUser.Setup.PriceBook.Item" (Price Book). */
class AllowUserSetupPriceBookItem : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllowUserSetupPriceBookItem(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    // Static, so the constructor can call it while the base class is not yet built.
    static const PermissionData &permission()
    {
        static const PermissionData data {u"70", u"75", u"Price Book", u"AllowUser.Setup.PriceBook.Item",
            u"Allow users to set up Items", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
