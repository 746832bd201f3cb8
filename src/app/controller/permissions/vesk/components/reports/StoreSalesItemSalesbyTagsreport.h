/*
 * Supplies the permission object for the report on item sales by tags.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Sales.Item Sales by Tags report" (Reports). */
class StoreSalesItemSalesbyTagsreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreSalesItemSalesbyTagsreport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The id and the group id are texts, not numbers, so they compare as strings: "1027" and
        // "01027" would be different ids.
        static const PermissionData data {u"1027", u"73", u"Reports", u"Store.Sales.Item Sales by Tags report",
            u"Displays statistics on sales of items by tags",
            u"%2Fhtdocs%2Freports%2FStore%2FItemSalesByTags%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
