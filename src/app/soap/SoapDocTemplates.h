#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ledgerwick {

/**
 * The request bodies of the inventory service ("/soap/InventoryService.php" on the EDI host) and
 * the two documents of a count, one line each, with placeholders such as "{{StationId}}". The
 * service's own namespace is a setting, fixed once at start.
 */
class SoapDocTemplates
{
public:
    using Values = QList<QPair<QString, QString>>;

    static QString UploadInvResultExtTemplateTxt();
    static QString getPendingInvoicesByStationIdTemplateTxt();
    static QString getInvoiceTemplateTxt();
    static QString uploadInvoiceExtTemplateTxt();
    static QString existsPendingInvoiceTemplateTxt();
    static QString MobileInventoryTemplateTxt();
    static QString MobileInventoryItemTemplateTxt();

    /** The namespace of the service's own elements (prefixes `inv` and `m`), ending in "/InventoryService/". */
    static QString serviceNamespace();
    /** An empty uri restores the built-in one. */
    static void setServiceNamespace(const QString &uri);
    /** The namespace when the settings name none: the EDI host's "/InventoryService/". */
    static QString defaultNamespace(const QString &ediHost);

    /**
     * The template with each placeholder replaced by its value, in one pass over the template, so
     * a value is never expanded again. Every value is XML-escaped once; "{{MobileInventory}}"
     * takes its value as markup. A placeholder without a value becomes empty.
     */
    static QString fill(const QString &templateText, const Values &values);
};

} // namespace ledgerwick
