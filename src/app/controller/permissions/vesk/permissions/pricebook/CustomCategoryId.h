/*
 * Couples a QML-registered model with its constant record, which permission() owns and the
 * constructor forwards to the base class.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office permission "CustomCategoryId" (Price Book). */
class CustomCategoryId : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CustomCategoryId(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    // Needs no instance, so the record can be read without creating a model.
    static const PermissionData &permission()
    {
        static const PermissionData data {u"2", u"75", u"Price Book", u"CustomCategoryId",
            u"Allow users to change the items Category", u"", u"permission"};
        return data;
    }
};

} // namespace ledgerwick
