/*
 * Supplies the permission object for the pending invoices report of a station.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Store.Merchandise.Deliveries and Invoices.Pending Invoices report" (Reports). */
class StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport(QObject *parent = nullptr)
        : IPermissionModel(permission(), parent)
    { }
    static const PermissionData &permission()
    {
        // The path key also stands in ExtendedDescriptionProvider's component table, where it
        // gives a breadcrumb under "Reports > Related Components"; edit both together, or the
        // lookup comes back empty.
        static const PermissionData data {u"3068", u"73", u"Reports",
            u"Store.Merchandise.Deliveries and Invoices.Pending Invoices report",
            u"Shows Pending Invoices for the selected station",
            u"%2Fhtdocs%2Freports%2FStore%2FInvoice%2FInvoiceEDIReport%2Ephp", u"component"};
        return data;
    }
};

} // namespace ledgerwick
