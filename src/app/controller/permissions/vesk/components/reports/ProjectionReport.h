/*
 * Supplies the permission object for the store and fuel projection page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Projection Report" (Reports). */
class ProjectionReport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProjectionReport(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // The fuel part of this page has its own right, keyed by this same path with
        // `part%3Afuel%40` in front; if the path changes, that key has to follow.
        static const PermissionData data {u"2549", u"73", u"Reports", u"Projection Report",
            u"Store and fuel projection for the month against the same month last year, with the purchases and the "
            u"fuel loads still to buy, graphs of the progress, and the update time and status of each register.",
            u"%2Fhtdocs%2FProjectReport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
