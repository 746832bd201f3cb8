/*
 * Supplies the permission object for the shelf tags page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Shelf Tags" (Price Book). */
class ShelfTags : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ShelfTags(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Name and description are the same text here, yet both must be given, since the
        // constructor has no defaults.
        static const PermissionData data {u"8416", u"75", u"Price Book", u"Shelf Tags", u"Shelf Tags",
            u"%2Fhtdocs%2Fpricechange%2Fshelftags%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
