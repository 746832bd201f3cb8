/*
 * Holds the constant record of one permission and a QML-registered model over it; the constructor
 * feeds that record to the base class, so both ways of access agree.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "AllowUser.Setup.PriceBook.Item.MaxRetail" (Price Book). */
class AllowUserSetupPriceBookItemMaxRetail : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllowUserSetupPriceBookItemMaxRetail(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Initialised once, on the first call, and alive until the program ends.
        static const PermissionData data {u"94", u"75", u"Price Book", u"AllowUser.Setup.PriceBook.Item.MaxRetail",
            u"Allow users to set up Max Retail for price book items", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
