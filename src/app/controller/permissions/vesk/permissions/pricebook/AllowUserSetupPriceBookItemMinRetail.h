/*
 * Publishes one unchanging permission record in two ways, as a static reference and as a
 * QML-registered model that the constructor sets up from that same reference.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "AllowUser.Setup.PriceBook.Item.MinRetail" (Price Book). */
class AllowUserSetupPriceBookItemMinRetail : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllowUserSetupPriceBookItemMinRetail(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent) { }
    // The returned reference stays valid for the whole run, so callers may keep it.
    static const PermissionData &permission()
    {
        static const PermissionData data {u"91", u"75", u"Price Book", u"AllowUser.Setup.PriceBook.Item.MinRetail",
            u"Allow users to set up Min Retail for price book items", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
