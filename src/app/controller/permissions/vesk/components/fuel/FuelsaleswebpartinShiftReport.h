#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Fuel sales web part in Shift Report" (Fuel). */
class FuelsaleswebpartinShiftReport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FuelsaleswebpartinShiftReport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        static const PermissionData data {u"10924", u"87", u"Fuel", u"Fuel sales web part in Shift Report", u"",
            u"part%3Afuel%40%2Fhtdocs%2FAlerts%2FCashRegister%2FShiftReports%2Freport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
