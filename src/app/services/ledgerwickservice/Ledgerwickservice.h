#pragma once

#include "_Super_Ledgerwickservice.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Model;

/**
 * The legacy back-office service: every call checks the network, takes its Authorization from
 * the encrypted store, goes to the account URL with a 120 s time-out, and shows at most one fault
 * toast and one no-network toast per 4 s window. A 401 is reported with AuthErrorMessage; the
 * call is not repeated.
 */
class Ledgerwickservice : public _Super_Ledgerwickservice
{
    Q_OBJECT
public:
    static constexpr double RequestTimeoutSeconds = 120;
    static constexpr double ToastWindowSeconds = 4;

    Ledgerwickservice(Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs, QObject *parent = nullptr);
    ~Ledgerwickservice() override;

    ledgerwick::AsyncToken *getLocations(const QString &method) override;
    ledgerwick::AsyncToken *getLocation(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getLocationIds(const QString &method) override;
    ledgerwick::AsyncToken *getTagsTree(const QString &method, const QString &vector) override;
    ledgerwick::AsyncToken *getStoreKPI(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getFuelKPI(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getShifts(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getGPM(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getFuelInventory(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getNextLoad(const QString &method, const QString &locationId, const QString &orderId) override;
    ledgerwick::AsyncToken *getFuelSales(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getStoreProfitByCategory(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getStoreSalesDetails(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getPoolMargin(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getCategoryInventoryLevel(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getShiftReport(const QString &method, const QString &locationId, const QString &shiftId) override;
    ledgerwick::AsyncToken *acceptShift(const QString &method, const QString &locationId, const QString &shiftId) override;
    ledgerwick::AsyncToken *getInventoryAdjustmentHistory(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getStoreSalesByTags(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getPriceReport(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getProfitProjection(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getVIPReport(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getGasolinePriceHistory(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getDailyFuelInventory(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getGasolineOrders(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getBOLsList(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getFuelInvoicesList(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *getCreditCardsList(const QString &method, const QString &locationId) override;
    ledgerwick::AsyncToken *dailyFuelSales(const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber) override;
    ledgerwick::AsyncToken *dailyStoreSales(const QString &method, const QString &locationId, const QString &date, const QString &shiftNumber) override;
    ledgerwick::AsyncToken *getFuelOrder(const QString &method, const QString &locationId, const QString &orderId) override;
    ledgerwick::AsyncToken *getDocflowInvoicesList(const QString &date, const QString &station_id, const QString &document_type) override;
    ledgerwick::AsyncToken *getDocflowDocumentsMonth(const QString &start, const QString &end, const QString &station_id, const QString &document_type) override;
    ledgerwick::AsyncToken *getDocflowDocument() override;
    ledgerwick::AsyncToken *getDocflowDocumentVendors(const QString &document_type, const QString &station_id) override;
    ledgerwick::AsyncToken *getDocflowDocumentExpencesCategories() override;

    /** Entry 34 sent to the document's own address, without a query. */
    Q_INVOKABLE ledgerwick::AsyncToken *getDocflowDocumentById(const QString &id);
    /** Drops every outstanding call: their responders hear nothing. No toast, no message. */
    Q_INVOKABLE void cancelAll();

    void setDialogs(platform::IDialogs *dialogs) { m_dialogs = dialogs; }

    bool errorAlertVisible() const { return m_errorAlertVisible; }
    bool networkAlertVisible() const { return m_networkAlertVisible; }

    /** The encrypted-store items that carry the token of the sign-in. */
    static constexpr auto AccessTokenKey = "ACCESS_TOKEN";
    static constexpr auto AuthTypeKey = "AUTH_TYPE";

protected:
    void preInitializeService() override;

private:
    AsyncToken *call(const QString &name, const QStringList &arguments, const QString &docflowPath = {});
    bool checkNetwork();
    void configure(HTTPOperation &operation);
    void onFault(const FaultEvent &fault);
    void startToastWindow();
    void hideBusyIndicator();
    static QString orDefault(const QString &value, const QString &fallback)
    {
        return value.isEmpty() ? fallback : value;
    }

    QPointer<Model> m_model;
    platform::MessageBus *m_bus;
    platform::IDialogs *m_dialogs;
    std::function<QString(const char *)> m_resources;
    bool m_errorAlertVisible = false;
    bool m_networkAlertVisible = false;
    quint64 m_toastTimer = 0;
};

} // namespace ledgerwick
