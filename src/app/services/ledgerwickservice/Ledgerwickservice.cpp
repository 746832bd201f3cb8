#include "Ledgerwickservice.h"

#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/NetworkInfoHelper.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/ticker/FrameTicker.h"

#include <QHash>
#include <QUrl>

namespace ledgerwick {

namespace {

// The "Localisation" texts; without a loaded translation the English ones.
QString localised(const char *key)
{
    const QString text = qtTrId(key);
    if (text != QLatin1String(key))
        return text;
    static const QHash<QString, QString> english = {
        {QStringLiteral("check_internet_connection"), QStringLiteral("Please check your internet connection.")},
        {QStringLiteral("application_can_not_detect_connection"),
         QStringLiteral("The application cannot detect an internet connection.")},
        {QStringLiteral("error_loading_data"), QStringLiteral("Error loading data.")},
        {QStringLiteral("error_loading_data_try_again"), QStringLiteral("Error loading data. Please try again.")},
    };
    return english.value(QLatin1String(key), text);
}

} // namespace

Ledgerwickservice::Ledgerwickservice(Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs, QObject *parent)
    : _Super_Ledgerwickservice(parent), m_model(model), m_bus(bus), m_dialogs(dialogs)
{
    // The base's constructor ran only its own hook.
    preInitializeService();
}

Ledgerwickservice::~Ledgerwickservice()
{
    if (m_toastTimer)
        platform::FrameTicker::instance().cancel(m_toastTimer);
}

void Ledgerwickservice::preInitializeService()
{
    _Super_Ledgerwickservice::preInitializeService();
    m_resources = localised;
}

AsyncToken *Ledgerwickservice::call(const QString &name, const QStringList &arguments, const QString &docflowPath)
{
    if (!checkNetwork()) {
        hideBusyIndicator();
        return nullptr;
    }
    HTTPOperation *op = getOperation(name);
    configure(*op);
    if (!docflowPath.isEmpty())
        op->setUrl((m_model ? m_model->accountUrl() : QString()) + docflowPath);
    return send(op, arguments);
}

bool Ledgerwickservice::checkNetwork()
{
    if (!NetworkInfoHelper::networkAvailable() && !m_networkAlertVisible) {
        m_networkAlertVisible = true;
        if (m_dialogs) {
            if (DeviceUtil::isiOS())
                m_dialogs->toast(m_resources("check_internet_connection"));
            else
                m_dialogs->toast(m_resources("application_can_not_detect_connection"), platform::IDialogs::Duration::Long);
        }
        hideBusyIndicator();
        startToastWindow();
    }
    return NetworkInfoHelper::networkAvailable();
}

void Ledgerwickservice::configure(HTTPOperation &operation)
{
    const QVariant token = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(AccessTokenKey));
    const QVariant type = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(AuthTypeKey));
    const bool bearer = type.isValid() && type.toString() == QLatin1String("bearer");
    QList<QPair<QByteArray, QByteArray>> headers;
    if (token.isValid()) {
        const QByteArray value = token.toString().toUtf8();
        headers.append({"Authorization", bearer ? "Bearer " + value : "OAuth access_token=\"" + value + '"'});
    }
    operation.setHeaders(headers);
    operation.setUrl((m_model ? m_model->accountUrl() : QString()) + QStringLiteral("/rest/i49.php"));
    operation.setRequestTimeout(RequestTimeoutSeconds);
    if (!operation.hasFaultHandler())
        operation.setFaultHandler([this](const FaultEvent &f) { onFault(f); });
}

void Ledgerwickservice::onFault(const FaultEvent &fault)
{
    if (!m_errorAlertVisible && fault.faultCode != QLatin1String(FaultEvent::CouldNotDecode)) {
        if (m_dialogs)
            m_dialogs->toast(m_resources(DeviceUtil::isiOS() ? "error_loading_data" : "error_loading_data_try_again"),
                             platform::IDialogs::Duration::Long);
        hideBusyIndicator();
        m_errorAlertVisible = true;
        startToastWindow();
    }
    if (fault.statusCode == 401 && m_bus)
        m_bus->dispatch(AuthErrorMessage());
}

void Ledgerwickservice::startToastWindow()
{
    if (m_toastTimer)
        return;
    m_toastTimer = platform::FrameTicker::instance().callAfterSeconds(ToastWindowSeconds, [this] {
        m_toastTimer = 0;
        m_networkAlertVisible = false;
        m_errorAlertVisible = false;
    }, this);
}

void Ledgerwickservice::hideBusyIndicator()
{
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

AsyncToken *Ledgerwickservice::getDocflowDocumentById(const QString &id)
{
    // The id is one path segment: a "/" or "?" in it must not change the address.
    return call(QStringLiteral("getDocflowDocument"), {},
                QStringLiteral("/app.php/docflow/documents/") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

void Ledgerwickservice::cancelAll()
{
    for (const QString &name : operationNames())
        cancelOperation(name);
}

AsyncToken *Ledgerwickservice::getLocations(const QString &method)
{
    return call(QStringLiteral("getLocations"), {method});
}

AsyncToken *Ledgerwickservice::getLocation(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getLocation"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getLocationIds(const QString &method)
{
    return call(QStringLiteral("getLocationIds"), {method});
}

AsyncToken *Ledgerwickservice::getTagsTree(const QString &method, const QString &vector)
{
    return call(QStringLiteral("getTagsTree"), {method, vector});
}

AsyncToken *Ledgerwickservice::getStoreKPI(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getStoreKPI"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getFuelKPI(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getFuelKPI"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getShifts(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getShifts"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getGPM(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getGPM"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getFuelInventory(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getFuelInventory"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getNextLoad(const QString &method, const QString &locationId, const QString &orderId)
{
    return call(QStringLiteral("getNextLoad"), {method, locationId, orderId});
}

AsyncToken *Ledgerwickservice::getFuelSales(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getFuelSales"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getStoreProfitByCategory(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getStoreProfitByCategory"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getStoreSalesDetails(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getStoreSalesDetails"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getPoolMargin(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getPoolMargin"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getCategoryInventoryLevel(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getCategoryInventoryLevel"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getShiftReport(const QString &method, const QString &locationId, const QString &shiftId)
{
    return call(QStringLiteral("getShiftReport"), {method, locationId, shiftId});
}

AsyncToken *Ledgerwickservice::acceptShift(const QString &method, const QString &locationId, const QString &shiftId)
{
    return call(QStringLiteral("acceptShift"), {method, locationId, shiftId});
}

AsyncToken *Ledgerwickservice::getInventoryAdjustmentHistory(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getInventoryAdjustmentHistory"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getStoreSalesByTags(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getStoreSalesByTags"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getPriceReport(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getPriceReport"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getProfitProjection(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getProfitProjection"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getVIPReport(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getVIPReport"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getGasolinePriceHistory(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getGasolinePriceHistory"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getDailyFuelInventory(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getDailyFuelInventory"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getGasolineOrders(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getGasolineOrders"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getBOLsList(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getBOLsList"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getFuelInvoicesList(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getFuelInvoicesList"), {method, locationId});
}

AsyncToken *Ledgerwickservice::getCreditCardsList(const QString &method, const QString &locationId)
{
    return call(QStringLiteral("getCreditCardsList"), {method, locationId});
}

AsyncToken *Ledgerwickservice::dailyFuelSales(const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber)
{
    return call(QStringLiteral("dailyFuelSales"), {method, locationId, date, orDefault(shiftNumber, QStringLiteral("0"))});
}

AsyncToken *Ledgerwickservice::dailyStoreSales(const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber)
{
    return call(QStringLiteral("dailyStoreSales"), {method, locationId, date, orDefault(shiftNumber, QStringLiteral("1"))});
}

AsyncToken *Ledgerwickservice::getFuelOrder(const QString &method, const QString &locationId, const QString &orderId)
{
    return call(QStringLiteral("getFuelOrder"), {method, locationId, orDefault(orderId, QStringLiteral("-1"))});
}

AsyncToken *Ledgerwickservice::getDocflowInvoicesList(const QString &date, const QString &station_id, const QString &document_type)
{
    return call(QStringLiteral("getDocflowInvoicesList"), {date, station_id, document_type}, QStringLiteral("/app.php/docflow/documents"));
}

AsyncToken *Ledgerwickservice::getDocflowDocumentsMonth(const QString &start, const QString &end, const QString &station_id, const QString &document_type)
{
    return call(QStringLiteral("getDocflowDocumentsMonth"), {start, end, station_id, document_type}, QStringLiteral("/app.php/docflow/documents/month"));
}

AsyncToken *Ledgerwickservice::getDocflowDocument()
{
    return call(QStringLiteral("getDocflowDocument"), {}, QStringLiteral("/app.php/docflow/documents/month"));
}

AsyncToken *Ledgerwickservice::getDocflowDocumentVendors(const QString &document_type, const QString &station_id)
{
    return call(QStringLiteral("getDocflowDocumentVendors"), {document_type, station_id}, QStringLiteral("/app.php/docflow/vendors?scanner=true"));
}

AsyncToken *Ledgerwickservice::getDocflowDocumentExpencesCategories()
{
    return call(QStringLiteral("getDocflowDocumentExpencesCategories"), {}, QStringLiteral("/app.php/docflow/expenses_categories?scanner=true"));
}

} // namespace ledgerwick
