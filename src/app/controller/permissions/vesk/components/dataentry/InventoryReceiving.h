/*
 * Supplies the permission object for the receiving form, whose path key leads to the invoice form
 * page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Inventory.Receiving" (Data Entry). */
class InventoryReceiving : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InventoryReceiving(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // ExtendedDescriptionProvider's component table uses this same path key; change both
        // together or the breadcrumb turns empty.
        static const PermissionData data {u"968", u"69", u"Data Entry", u"Inventory.Receiving",
            u"The form is designed to enter data on the purchases of items in this form of data recorded on individual "
            u"product names",
            u"%2Fhtdocs%2Freports%2FStore%2FInvoiceForm%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
