/*
 * Declares the sending side of the gateway as a Qt class: the caller picks an operation by its C++
 * method, passes the arguments as strings and gets an AsyncToken pointer in return. The first 31
 * send methods take method as their leading argument, while the six from getDocflowInvoicesList()
 * on do not. The parameters are all QString, so the compiler cannot catch two swapped arguments
 * and their order has to be kept with care. The send methods are also reachable by name through
 * the meta-object, so renaming one breaks QML or invokeMethod callers only at run time.
 */
#pragma once

#include "HTTPMultiService.h"

#include <QString>
#include <QStringList>

namespace ledgerwick {

/**
 * The back office's legacy operation gateway: the table of its 37 operations and one send method
 * per operation, each written once here. Ledgerwickservice adds the per-call steps in prepareCall().
 */
class _Super_Ledgerwickservice : public HTTPMultiService
{
    Q_OBJECT
public:
    // A given parent deletes this object along with itself; without one, the creator has to.
    explicit _Super_Ledgerwickservice(QObject *parent = nullptr);

    /** The operation names in table order. */
    static QStringList operationNames();

    // The return type carries its namespace because moc records type names as they are spelled,
    // and lookups by name need the full one.
    Q_INVOKABLE ledgerwick::AsyncToken *getLocations(const QString &method);
    Q_INVOKABLE ledgerwick::AsyncToken *getLocation(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getLocationIds(const QString &method);
    Q_INVOKABLE ledgerwick::AsyncToken *getTagsTree(const QString &method, const QString &vector);
    Q_INVOKABLE ledgerwick::AsyncToken *getStoreKPI(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getFuelKPI(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getShifts(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getGPM(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getFuelInventory(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getNextLoad(
        const QString &method, const QString &locationId, const QString &orderId);
    Q_INVOKABLE ledgerwick::AsyncToken *getFuelSales(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getStoreProfitByCategory(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getStoreSalesDetails(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getPoolMargin(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getCategoryInventoryLevel(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getShiftReport(
        const QString &method, const QString &locationId, const QString &shiftId);
    // Takes the same three arguments in the same order as getShiftReport(), so the values that
    // fetched a report fit here unchanged.
    Q_INVOKABLE ledgerwick::AsyncToken *acceptShift(
        const QString &method, const QString &locationId, const QString &shiftId);
    Q_INVOKABLE ledgerwick::AsyncToken *getInventoryAdjustmentHistory(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getStoreSalesByTags(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getPriceReport(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getProfitProjection(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getVIPReport(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getGasolinePriceHistory(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getDailyFuelInventory(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getGasolineOrders(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getBOLsList(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getFuelInvoicesList(const QString &method, const QString &locationId);
    Q_INVOKABLE ledgerwick::AsyncToken *getCreditCardsList(const QString &method, const QString &locationId);
    // The date and the shift number are plain text; the signature checks neither, so their format
    // is up to the caller.
    Q_INVOKABLE ledgerwick::AsyncToken *dailyFuelSales(
        const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber);
    Q_INVOKABLE ledgerwick::AsyncToken *dailyStoreSales(
        const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber);
    Q_INVOKABLE ledgerwick::AsyncToken *getFuelOrder(
        const QString &method, const QString &locationId, const QString &orderId);
    // From here on the first argument is already data: a call copied from the methods above would
    // put its method text into date.
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowInvoicesList(
        const QString &date, const QString &station_id, const QString &document_type);
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocumentsMonth(
        const QString &start, const QString &end, const QString &station_id, const QString &document_type);
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocument();
    // The document type comes before the station here, the reverse of getDocflowInvoicesList() and
    // getDocflowDocumentsMonth(); swapped values would still compile.
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocumentVendors(
        const QString &document_type, const QString &station_id);
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocumentExpencesCategories();
    // The page number is text too, so a counted page is converted first, for example with
    // QString::number(3).
    Q_INVOKABLE ledgerwick::AsyncToken *deleteDocflowDocumentPage(const QString &document_id, const QString &page_num);

protected:
    /** Runs once the table stands; empty here. */
    virtual void preInitializeService() { }
};

} // namespace ledgerwick
