#pragma once

#include "LocationInventoryModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace brenlo {
class IService;
}

namespace ledgerwick {

class ServiceConfig;

/**
 * The upload of one location's ticket to the inventory service: one row per UPC (its newest entry
 * with the UPC's total), and on success the removal of exactly the entries it carried.
 */
class CycleCountUpload : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
public:
    static constexpr auto Path = "/soap/InventoryService.php";

    CycleCountUpload(brenlo::IService *service, ServiceConfig *config, QObject *parent = nullptr);

    /** Sends the ticket; false, sending nothing, while an upload runs or without a model. */
    Q_INVOKABLE bool upload(ledgerwick::LocationInventoryModel *model);
    bool isBusy() const { return m_busy; }

    /**
     * The `MobileInventory` document of a ticket's entries (newest first), with its XML declaration:
     * one row per UPC, at its newest entry, with the sum of the UPC's counts.
     */
    static QString payload(const QList<CycleCountItem *> &entries);
    static QString envelope(const QString &locationId, const QString &payload);
    /**
     * A reply counts as taken only when it is a whole XML document holding the service's Result
     * (in the service's namespace) with a text other than "false", and no SOAP Fault.
     */
    static bool accepted(const QByteArray &reply);

signals:
    void busyChanged();
    /** After the request, with whether the ticket was taken. */
    void finished(bool accepted);

private:
    void setBusy(bool busy);

    brenlo::IService *m_service;
    QPointer<ServiceConfig> m_config;
    bool m_busy = false;
};

} // namespace ledgerwick
