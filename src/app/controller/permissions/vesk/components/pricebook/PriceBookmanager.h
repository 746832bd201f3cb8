/*
 * Supplies the permission object for the price book manager page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Price Book manager" (Price Book). */
class PriceBookmanager : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PriceBookmanager(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    // Being static, it lets code read the record without creating an object. The first call builds
    // the record and later calls return a reference to the same one.
    static const PermissionData &permission()
    {
        static const PermissionData data {u"2263", u"75", u"Price Book", u"Price Book manager",
            u"The price book manager lets the user find items, change their prices and descriptions, group them into "
            u"price groups and set up promotions and mix-and-match deals for the stations.",
            u"%2Fhtdocs%2FPriceBook%2Fpricebookmanager%2Findex%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
