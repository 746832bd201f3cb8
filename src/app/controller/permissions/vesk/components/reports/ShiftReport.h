/*
 * Supplies the permission object for the consolidated shift report page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Shift Report" (Reports). */
class ShiftReport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ShiftReport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // FuelsaleswebpartinShiftReport is keyed by this path with `part%3Afuel%40` in front, so
        // the two keys must change together.
        static const PermissionData data {u"2081", u"73", u"Reports", u"Shift Report", u"Consolidated shift report",
            u"%2Fhtdocs%2FAlerts%2FCashRegister%2FShiftReports%2Freport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
