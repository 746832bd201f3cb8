/*
 * Supplies the permission object for deleting items from invoices.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "DeleteInvoicesItems" (Data Entry). */
class DeleteInvoicesItems : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DeleteInvoicesItems(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The path is empty because a permission is identified by its id; 25 has no breadcrumb
        // entry, so describe() returns an empty text.
        static const PermissionData data {u"25", u"69", u"Data Entry", u"DeleteInvoicesItems",
            u"Allow users to delete Items from invoices", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
