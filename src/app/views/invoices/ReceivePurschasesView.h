#pragma once

#include "app/controller/vendors/VendorsController.h"
#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class InvoicesController;
class InventoryReceiving;

/**
 * The selected location's pending invoices, from which purchases are received: a tap opens the
 * invoice card, the new-invoice button starts one (with the receiving right). It loads nothing on
 * opening; the controller keeps the list current. The time of the last load is re-read every 10 s.
 */
class ReceivePurschasesView : public QQuickItem, public IExtendedView, public platform::IWireable, public INavigatorView
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY viewDataChanged)
    Q_PROPERTY(QVariant viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(platform::ListCollection *pendingInvoices READ pendingInvoices NOTIFY wiredChanged)
    Q_PROPERTY(ledgerwick::VendorsController *vendorsController READ vendorsController NOTIFY wiredChanged)
    Q_PROPERTY(QDateTime lastRefresh READ getRefreshed NOTIFY refreshedUpdate)
    Q_PROPERTY(QString refreshedText READ refreshedText NOTIFY refreshedUpdate)
    /** The last load finished and failed: the list and its time give way to an error text. */
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY refreshedUpdate)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ReceivePurschasesView(QQuickItem *parent = nullptr);
    ~ReceivePurschasesView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override { return m_data.toString(); }
    /** The shell shows no data time for this screen. */
    QDateTime refreshed() const override { return {}; }
    QVariant viewData() const { return m_data; }
    void setViewData(const QVariant &data) override;

    platform::ListCollection *pendingInvoices() const;
    VendorsController *vendorsController() const { return m_vendors; }
    /** When the last pending-list load finished; invalid while one is under way. */
    QDateTime getRefreshed() const;
    QString refreshedText() const;
    bool loadFailed() const;
    bool busy() const { return m_busy; }

    void setServices(
        InvoicesController *invoices, VendorsController *vendors, brenlo::Service *service, platform::MessageBus *bus);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    Q_INVOKABLE void pressRow(int index);
    Q_INVOKABLE void newInvoice();
    Q_INVOKABLE static QString text(const QString &key);

protected:
    void componentComplete() override;

signals:
    void viewDataChanged();
    void wiredChanged();
    void refreshedUpdate();
    void busyChanged();

private:
    void updateBusy();
    void startTimer();
    void stop();

    QVariant m_data;
    QPointer<InvoicesController> m_invoices;
    QPointer<VendorsController> m_vendors;
    QPointer<brenlo::Service> m_service;
    platform::MessageBus *m_bus = nullptr;
    InventoryReceiving *m_right;
    platform::FrameTicker::Handle m_timer {};
    QList<QMetaObject::Connection> m_connections;
    bool m_busy = false;
    // The shell's busy bar is shown by this screen (and so may be hidden by it).
    bool m_showsBusyBar = false;
    bool m_timerOn = false;
};

} // namespace ledgerwick
