/*
 * Supplies the permission object for one part of a page, the fuel columns among the dashboard's
 * indicators.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Fuel columns at Key Performance Indicators on dashboard" (Fuel). */
class FuelcolumnsatKeyPerformanceIndicatorsondashboard : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelcolumnsatKeyPerformanceIndicatorsondashboard(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        // The key names the part before its page: `part%3A`, the part's name, `%40` (an encoded
        // @), then the page path.
        static const PermissionData data {u"10928", u"87", u"Fuel",
            u"Fuel columns at Key Performance Indicators on dashboard", u"",
            u"part%3Aperformance%5Ffuel%40%2Fhtdocs%2Fhome%2Efunctions%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
