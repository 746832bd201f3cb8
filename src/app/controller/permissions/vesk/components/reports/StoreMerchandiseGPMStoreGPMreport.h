/*
 * Supplies the permission object for the store's gross profit margin report.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Merchandise.GPM.Store GPM report" (Reports). */
class StoreMerchandiseGPMStoreGPMreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreMerchandiseGPMStoreGPMreport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The path is stored already encoded, with `%2F` for each slash and `%2E` for the dot.
        // Keep that form when editing, since keys are compared as text and not decoded first.
        static const PermissionData data {u"9581", u"73", u"Reports", u"Store.Merchandise.GPM.Store GPM report",
            u"The store's gross profit margin of the last 13 months, in total and by category, with the sales and the "
            u"cost behind each figure and graphs of the margin by month and by category.",
            u"%2Fhtdocs%2Freports%2FStore%2FStoreGPM%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
