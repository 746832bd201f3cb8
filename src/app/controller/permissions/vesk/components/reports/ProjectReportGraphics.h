/*
 * Supplies the permission object for the graphics page of the project report.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Project Report Graphics" (Reports). */
class ProjectReportGraphics : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProjectReportGraphics(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // This key differs from the one in ProjectionReport by "Graphics" before `%2Ephp`, so the
        // two pages are separate rights.
        static const PermissionData data {u"8443", u"73", u"Reports", u"Project Report Graphics",
            u"show Project Report Graphics", u"%2Fhtdocs%2FProjectReportGraphics%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
