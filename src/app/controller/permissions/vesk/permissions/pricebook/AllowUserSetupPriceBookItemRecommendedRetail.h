/*
 * Wraps one constant permission record in a QML-registered type; the record lives in permission(),
 * and each instance passes it on to the base class when it is constructed.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "AllowUser.Setup.PriceBook.Item.RecommendedRetail" (Price Book). */
class AllowUserSetupPriceBookItemRecommendedRetail : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllowUserSetupPriceBookItemRecommendedRetail(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        // A function-local static: made when first asked for, so it does not depend on the
        // initialisation order of other files.
        static const PermissionData data {u"88", u"75", u"Price Book",
            u"AllowUser.Setup.PriceBook.Item.RecommendedRetail",
            u"Allow users to set up Recommended Retail for price book items", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
