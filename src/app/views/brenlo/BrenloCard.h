#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QCborValue>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo
namespace platform {
class Settings;
}

namespace ledgerwick {

class BLDeviceVO;
class Model;

/**
 * The ordering product's card of the selected location: its licensed devices with their live
 * status (online first) and its current order queue, or the promotion panel when it has no
 * device. Every opening loads from empty lists; hiding cancels the group's requests.
 */
class BrenloCard : public Card, public IInitCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** BLDeviceVO records, online first once the status is in. */
    Q_PROPERTY(platform::ListCollection *devices READ devices CONSTANT)
    /** The current orders as the reply's objects (QCborMap). */
    Q_PROPERTY(platform::ListCollection *orders READ orders CONSTANT)
    Q_PROPERTY(bool promoVisible READ promoVisible NOTIFY stateChanged)
    /** The status request failed: rows say so instead of offline. */
    Q_PROPERTY(bool statusUnknown READ statusUnknown NOTIFY stateChanged)
    /** The devices could not be loaded (a lost connection). */
    Q_PROPERTY(bool devicesNotLoaded READ devicesNotLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool ordersNotLoaded READ ordersNotLoaded NOTIFY stateChanged)
    /** True once the current orders request has ended, whatever its outcome. */
    Q_PROPERTY(bool ordersAnswered READ ordersAnswered NOTIFY stateChanged)
public:
    static constexpr auto Group = "brenlo";
    static constexpr auto LicensesPath = "/app.php/api/brenlo/licenses.json?limit=1000&stations[]=";
    static constexpr auto StatusPath = "/api/maintenance/locations/%1/devices/status";
    static constexpr auto OrdersPath = "/locations/%1/orders/current";

    explicit BrenloCard(QQuickItem *parent = nullptr);
    ~BrenloCard() override;

    platform::ListCollection *devices() const { return m_devices; }
    platform::ListCollection *orders() const { return m_orders; }
    bool promoVisible() const { return m_promoVisible; }
    bool statusUnknown() const { return m_statusUnknown; }
    bool devicesNotLoaded() const { return m_devicesNotLoaded; }
    bool ordersNotLoaded() const { return m_ordersNotLoaded; }
    bool ordersAnswered() const { return m_ordersAnswered; }

    void setServices(brenlo::IService *service, Model *model, platform::Settings *settings);

    void init() override;
    Q_INVOKABLE void backPressed() { close(false); }
    /** The device records in their shown order (tests, the benchmark). */
    QList<BLDeviceVO *> deviceList() const;

    /** Copies the status rows onto the devices of the same PIN; rows of no device are skipped. */
    static void mergeStatus(const QList<BLDeviceVO *> &devices, const QCborValue &statusRows);
    /** Online devices first, each group in its order. */
    static void sortOnlineFirst(QList<BLDeviceVO *> &devices);

    void wired(platform::Context &context) override;

signals:
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void clear();
    void setDevices(const QList<BLDeviceVO *> &devices);
    void licensesAnswered(const QCborValue &result);
    void licensesFailed(const QCborValue &error);
    void statusCompleted(brenlo::IServiceRequest *request);
    void sendStatusAndOrders(const QString &locationId);
    QString cloudUrl() const;

    brenlo::IService *m_service = nullptr;
    QPointer<QObject> m_serviceGuard; // the service, when it is a QObject that may go first
    QPointer<Model> m_model;
    QPointer<platform::Settings> m_settings;
    platform::ListCollection *m_devices;
    platform::ListCollection *m_orders;
    int m_load = 0;
    bool m_promoVisible = false;
    bool m_statusUnknown = false;
    bool m_devicesNotLoaded = false;
    bool m_ordersNotLoaded = false;
    bool m_ordersAnswered = false;
};

} // namespace ledgerwick
