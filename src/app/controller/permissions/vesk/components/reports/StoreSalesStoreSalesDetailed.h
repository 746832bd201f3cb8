/*
 * Supplies the permission object for the month-to-date store sales report.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Sales.Store Sales Detailed" (Reports). */
class StoreSalesStoreSalesDetailed : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreSalesStoreSalesDetailed(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The members of the record are const, so its texts are fixed once built; this fits the
        // CONSTANT properties of the base class, which announce no changes.
        static const PermissionData data {u"9789", u"73", u"Reports", u"Store.Sales.Store Sales Detailed",
            u"Month-to-date store sales by day: sales, taxes, refunds and the number of transactions, with a graph of "
            u"the daily sales.",
            u"%2Fhtdocs%2FStoreSalesReport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
