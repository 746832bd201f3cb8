/*
 * Supplies the permission object for the document scanner, keyed by a url route rather than an
 * htdocs page.
 */
#pragma once

#include "app/controller/permissions/IPermissionModel.h"

namespace ledgerwick {

/** The back-office component "Docs Scanner" (Documents & Files). */
class DocsScanner : public IPermissionModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DocsScanner(QObject *parent = nullptr) : IPermissionModel(permission(), parent) { }
    static const PermissionData &permission()
    {
        // Instances keep a reference to this one record, so it has to outlive them; hence static.
        static const PermissionData data {u"11055", u"74", u"Documents & Files", u"Docs Scanner",
            u"Docs Scanner component for managers to scan invoices and send it to operators",
            u"url%3A%2Fdocflow%2Fscanner", u"component"};
        return data;
    }
};

} // namespace ledgerwick
