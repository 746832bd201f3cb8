/*
 * Supplies the permission object for the daily fuel sales report.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Fuel Sales Detailed" (Reports). */
class FuelSalesDetailed : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelSalesDetailed(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The last text must equal IPermissionModel::COMPONENT exactly: describe() compares the
        // type with it before looking up the path, and any other spelling would give an empty
        // breadcrumb.
        static const PermissionData data {u"2517", u"73", u"Reports", u"Fuel Sales Detailed",
            u"The daily fuel sales report by product: gallons, amount, average retail, margin and profit per day, with "
            u"totals for the period and graphs of the volume and the margin over the chosen dates.",
            u"%2Fhtdocs%2Freports%2FGasoline%2FFuelSales%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
