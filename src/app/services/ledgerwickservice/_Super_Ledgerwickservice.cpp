/*
 * Declares the back-office operations in one static table and offers a typed method for each. The
 * constructor turns every table row into an HTTPOperation, hands the list to the HTTPMultiService
 * base and runs the initialisation hook. A call method does no work of its own: it passes its
 * operation's name and its values to send(), which pairs the values with the row's argument names
 * by position and maps the reply by the row's format. Name, argument order and format therefore
 * have to agree between the table, the methods and any subclass that tests operation names.
 */
#include "_Super_Ledgerwickservice.h"

namespace ledgerwick {

namespace {

using F = HTTPOperation::ResultFormat;

// One table row, from which the constructor builds one HTTPOperation.
struct Entry
{
    // The key that send() is given; a renamed row needs the same change in its call method and in
    // the subclass's name checks.
    const char *name;
    // Query names in sending order. The call methods pass bare values, so position alone ties a
    // value to its name.
    QStringList arguments;
    // Decides what ResultEvent::result holds, and so which accessor a responder can use: list()
    // and first() for List, record() for Object.
    F format;
    // Class name of the records, or "" where the row yields plain values or undecoded text.
    const char *type;
};

// Every entry is a GET; the address is set on each call.
const QList<Entry> &table()
{
    // Built once, on first use, and shared by all instances; it holds only constant descriptions,
    // while the address, headers and time-out live in each instance's own operations.
    static const QList<Entry> entries = {
        {"getLocations", {QStringLiteral("method")}, F::List, "ledgerwick::LocationVO"},
        {"getLocation", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::LocationVO"},
        {"getLocationIds", {QStringLiteral("method")}, F::List, ""},
        {"getTagsTree", {QStringLiteral("method"), QStringLiteral("vector")}, F::List, "ledgerwick::TagVO"},
        {"getStoreKPI", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::StoreKPIVO"},
        {"getFuelKPI", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::FuelKPIVO"},
        {"getShifts", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::ShiftVO"},
        {"getGPM", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::GPMVO"},
        {"getFuelInventory", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::FuelInventoryVO"},
        {"getNextLoad", {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("orderId")}, F::Object,
            "ledgerwick::OrderVO"},
        {"getFuelSales", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List, "ledgerwick::FuelSalesVO"},
        {"getStoreProfitByCategory", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::StoreProfitCategoryVO"},
        {"getStoreSalesDetails", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::StoreSaleVO"},
        {"getPoolMargin", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::FuelKPIDetailsVO"},
        {"getCategoryInventoryLevel", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::CategoryInventoryLevelItemVO"},
        {"getShiftReport", {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("shiftId")},
            F::Object, "ledgerwick::ShiftReportVO"},
        {"acceptShift", {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("shiftId")}, F::Text,
            ""},
        {"getInventoryAdjustmentHistory", {QStringLiteral("method"), QStringLiteral("locationId")}, F::List,
            "ledgerwick::InventoryAdjustmentVO"},
        {"getStoreSalesByTags", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getPriceReport", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getProfitProjection", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getVIPReport", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getGasolinePriceHistory", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getDailyFuelInventory", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getGasolineOrders", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getBOLsList", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getFuelInvoicesList", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"getCreditCardsList", {QStringLiteral("method"), QStringLiteral("locationId")}, F::Text, ""},
        {"dailyFuelSales",
            {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("date"),
                QStringLiteral("shiftNumber")},
            F::Text, ""},
        {"dailyStoreSales",
            {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("date"),
                QStringLiteral("shiftNumber")},
            F::Text, ""},
        {"getFuelOrder", {QStringLiteral("method"), QStringLiteral("locationId"), QStringLiteral("orderId")}, F::Text,
            ""},
        {"getDocflowInvoicesList",
            {QStringLiteral("date"), QStringLiteral("station_id"), QStringLiteral("document_type")}, F::Keyed, ""},
        {"getDocflowDocumentsMonth",
            {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("station_id"),
                QStringLiteral("document_type")},
            F::Text, ""},
        {"getDocflowDocument", {}, F::Text, ""},
        {"getDocflowDocumentVendors", {QStringLiteral("document_type"), QStringLiteral("station_id")}, F::Text, ""},
        {"getDocflowDocumentExpencesCategories", {}, F::Text, ""},
        {"deleteDocflowDocumentPage", {QStringLiteral("document_id"), QStringLiteral("page_num")}, F::Text, ""},
    };
    return entries;
}

} // namespace

// Each instance gets operations of its own, since calls write their address and headers into them.
// The list is installed before the hook runs, so the hook can already look operations up.
_Super_Ledgerwickservice::_Super_Ledgerwickservice(QObject *parent) : HTTPMultiService(parent)
{
    std::vector<std::unique_ptr<HTTPOperation>> ops;
    for (const Entry &e : table())
        ops.push_back(std::make_unique<HTTPOperation>(
            QString::fromLatin1(e.name), e.arguments, e.format, QString::fromLatin1(e.type), "GET"));
    setOperationList(std::move(ops));
    // Virtual calls do not reach a subclass from a constructor; a subclass runs its own hook itself.
    _Super_Ledgerwickservice::preInitializeService();
}

// Names come in table order and are read from the table, not from the installed operations. The
// subclass's cancelAll() walks this list, so a new row is covered there without further change.
QStringList _Super_Ledgerwickservice::operationNames()
{
    QStringList out;
    for (const Entry &e : table())
        out.append(QString::fromLatin1(e.name));
    return out;
}

// The pattern for the methods below: the braces list the values in the row's argument order, and
// the returned token is null when prepareCall() refuses the call, so callers must check it before
// adding responders. `method` is an ordinary query value, not the HTTP verb, which is GET for
// every row.
AsyncToken *_Super_Ledgerwickservice::getLocations(const QString &method)
{
    return send(QStringLiteral("getLocations"), {method});
}

// The row's format is List even though one location is asked for, so the record is reached with
// first<LocationVO>(), and record() gives null.
AsyncToken *_Super_Ledgerwickservice::getLocation(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getLocation"), {method, locationId});
}

// A List row without an element type: the items arrive as texts, not as records, so first<T>()
// finds nothing here.
AsyncToken *_Super_Ledgerwickservice::getLocationIds(const QString &method)
{
    return send(QStringLiteral("getLocationIds"), {method});
}

// `vector` goes out as a query value of that name, after `method`. The reply must be a JSON array,
// whose items become TagVO records.
AsyncToken *_Super_Ledgerwickservice::getTagsTree(const QString &method, const QString &vector)
{
    return send(QStringLiteral("getTagsTree"), {method, vector});
}

// Like the other List rows, this needs a JSON array in reply; a body that is no JSON ends in a
// CouldNotDecode fault, for which the subclass shows no toast.
AsyncToken *_Super_Ledgerwickservice::getStoreKPI(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getStoreKPI"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getFuelKPI(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getFuelKPI"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getShifts(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getShifts"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getGPM(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getGPM"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getFuelInventory(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getFuelInventory"), {method, locationId});
}

// Format Object: the result is a single OrderVO, read with record(), while list() gives null. An
// empty orderId is sent as it is, because the subclass's defaults cover getFuelOrder but not this
// operation.
AsyncToken *_Super_Ledgerwickservice::getNextLoad(
    const QString &method, const QString &locationId, const QString &orderId)
{
    return send(QStringLiteral("getNextLoad"), {method, locationId, orderId});
}

AsyncToken *_Super_Ledgerwickservice::getFuelSales(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getFuelSales"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getStoreProfitByCategory(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getStoreProfitByCategory"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getStoreSalesDetails(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getStoreSalesDetails"), {method, locationId});
}

// The records are FuelKPIDetailsVO, a different type from the FuelKPIVO of getFuelKPI(), so a cast
// to the latter gives null.
AsyncToken *_Super_Ledgerwickservice::getPoolMargin(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getPoolMargin"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getCategoryInventoryLevel(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getCategoryInventoryLevel"), {method, locationId});
}

// The second Object row, yielding one ShiftReportVO. The shiftId has no default and goes out even
// when empty.
AsyncToken *_Super_Ledgerwickservice::getShiftReport(
    const QString &method, const QString &locationId, const QString &shiftId)
{
    return send(QStringLiteral("getShiftReport"), {method, locationId, shiftId});
}

// Shares its arguments with getShiftReport() but is a Text row: the responder gets the body as
// sent, and has to read from it whether the shift was accepted.
AsyncToken *_Super_Ledgerwickservice::acceptShift(
    const QString &method, const QString &locationId, const QString &shiftId)
{
    return send(QStringLiteral("acceptShift"), {method, locationId, shiftId});
}

AsyncToken *_Super_Ledgerwickservice::getInventoryAdjustmentHistory(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getInventoryAdjustmentHistory"), {method, locationId});
}

// From here to getFuelOrder() the rows are Text. The body is handed over undecoded, so malformed
// JSON does not fault, and a caller that expects JSON has to parse it and handle errors itself.
AsyncToken *_Super_Ledgerwickservice::getStoreSalesByTags(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getStoreSalesByTags"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getPriceReport(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getPriceReport"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getProfitProjection(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getProfitProjection"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getVIPReport(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getVIPReport"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getGasolinePriceHistory(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getGasolinePriceHistory"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getDailyFuelInventory(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getDailyFuelInventory"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getGasolineOrders(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getGasolineOrders"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getBOLsList(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getBOLsList"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getFuelInvoicesList(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getFuelInvoicesList"), {method, locationId});
}

AsyncToken *_Super_Ledgerwickservice::getCreditCardsList(const QString &method, const QString &locationId)
{
    return send(QStringLiteral("getCreditCardsList"), {method, locationId});
}

// All four parameters are strings, so the compiler does not notice a swapped pair. An empty
// shiftNumber is replaced with "0" by the subclass, by its position 3; moving an argument here or
// in the table means moving that index too.
AsyncToken *_Super_Ledgerwickservice::dailyFuelSales(
    const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber)
{
    return send(QStringLiteral("dailyFuelSales"), {method, locationId, date, shiftNumber});
}

AsyncToken *_Super_Ledgerwickservice::dailyStoreSales(
    const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber)
{
    return send(QStringLiteral("dailyStoreSales"), {method, locationId, date, shiftNumber});
}

// An empty orderId, at position 2, becomes "-1" in the subclass before sending.
AsyncToken *_Super_Ledgerwickservice::getFuelOrder(
    const QString &method, const QString &locationId, const QString &orderId)
{
    return send(QStringLiteral("getFuelOrder"), {method, locationId, orderId});
}

// The document-flow rows carry no `method` argument; the subclass tells them apart by address
// instead. This is the one Keyed row: the result is a QCborValue that keeps the order of the keys,
// so neither list() nor record() applies.
AsyncToken *_Super_Ledgerwickservice::getDocflowInvoicesList(
    const QString &date, const QString &station_id, const QString &document_type)
{
    return send(QStringLiteral("getDocflowInvoicesList"), {date, station_id, document_type});
}

// Unlike getDocflowInvoicesList(), the reply comes as plain body text. Both ends of the period are
// passed on unchecked, in the order start, end.
AsyncToken *_Super_Ledgerwickservice::getDocflowDocumentsMonth(
    const QString &start, const QString &end, const QString &station_id, const QString &document_type)
{
    return send(QStringLiteral("getDocflowDocumentsMonth"), {start, end, station_id, document_type});
}

// Has no arguments, so nothing is added to the address as a query. The subclass's
// getDocflowDocumentById() relies on that when it sends this operation to a single document's
// address.
AsyncToken *_Super_Ledgerwickservice::getDocflowDocument()
{
    return send(QStringLiteral("getDocflowDocument"), {});
}

// document_type comes before station_id here, the reverse of the two list calls above. The
// subclass's address for this row already holds `scanner=true`, so these arguments join an
// existing query.
AsyncToken *_Super_Ledgerwickservice::getDocflowDocumentVendors(const QString &document_type, const QString &station_id)
{
    return send(QStringLiteral("getDocflowDocumentVendors"), {document_type, station_id});
}

// With no arguments of its own, the only query is the `scanner=true` in the address the subclass
// sets.
AsyncToken *_Super_Ledgerwickservice::getDocflowDocumentExpencesCategories()
{
    return send(QStringLiteral("getDocflowDocumentExpencesCategories"), {});
}

// Both values are strings, the page number included, and go out in the order document_id,
// page_num. The reply is a Text result.
AsyncToken *_Super_Ledgerwickservice::deleteDocflowDocumentPage(const QString &document_id, const QString &page_num)
{
    return send(QStringLiteral("deleteDocflowDocumentPage"), {document_id, page_num});
}

} // namespace ledgerwick
