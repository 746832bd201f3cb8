/*
 * Supplies the permission object for undoing CR shifts.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "UndoingCRShifts" (Data Entry). */
class UndoingCRShifts : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UndoingCRShifts(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Id 11 is also the key of this right's breadcrumb in ExtendedDescriptionProvider, so the
        // two must stay equal.
        static const PermissionData data {
            u"11", u"69", u"Data Entry", u"UndoingCRShifts", u"Allow users to undo CR shifts", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
