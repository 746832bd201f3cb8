/*
 * Supplies the permission object for the station's fuel price history report.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Fuel Prices Change History (station level)" (Reports). */
class FuelPricesChangeHistorystationlevel : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelPricesChangeHistorystationlevel(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Adjacent literals join without a separator, so each piece carries its own trailing
        // space, as in "old and new " before "price". The record is static because the base class
        // only refers to it.
        static const PermissionData data {u"3171", u"73", u"Reports", u"Fuel Prices Change History (station level)",
            u"The history of the fuel price changes of the station: each change with its date, grade, old and new "
            u"price, with a graph of the prices over time and columns for who made the change.",
            u"%2Fhtdocs%2Freports%2FGasoline%2FGasolinePrices%2Fhistory%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
