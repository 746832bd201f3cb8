/*
 * Ties one fixed permission record to a QML-registered type: the constructor passes the base class
 * the same record that permission() returns to callers without an instance.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "AllowUser.Edit.PriceBook.Item" (Price Book). */
class AllowUserEditPriceBookItem : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllowUserEditPriceBookItem(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Built on the first call; later calls return a reference to this same object.
        static const PermissionData data {u"104", u"75", u"Price Book", u"AllowUser.Edit.PriceBook.Item",
            u"Allow users to edit Items", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
