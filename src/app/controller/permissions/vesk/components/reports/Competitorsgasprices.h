/*
 * Supplies the permission object for the report on competitors' fuel prices.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Competitors gas prices" (Reports). */
class Competitorsgasprices : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    // An instance has no texts of its own: the base refers to the record from permission(), so
    // several instances share one set of strings.
    explicit Competitorsgasprices(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        static const PermissionData data {u"2311", u"73", u"Reports", u"Competitors gas prices",
            u"The report shows the prices of the competitors for the basic fuel grades next to the station's own "
            u"prices, with the date of each price, its source and the difference in cents.",
            u"%2Fhtdocs%2Fcompetitorsreport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
