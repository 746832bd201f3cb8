#pragma once

#include "app/components/orders/OrdersContainer.h"
#include "app/controller/fuel/FuelInventoryReply.h"
#include "app/model/IExtendedView.h"
#include "app/model/Model.h"
#include "app/navigation/CardOperations.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

/**
 * The day's tank readings of the selected location: one panel per fuel product, opened into its
 * tanks, beside the recent loads. Where the edit switch allows, readings are entered and every
 * tank of the location is saved in one request, but only while the location the readings were
 * loaded for is still selected. Each reply rebuilds the panels, closed and without the save button.
 */
class FuelInventoryDataEntryView : public QQuickItem,
                                   public IExtendedView,
                                   public INavigatorView,
                                   public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    /** One entry per panel ({product: its index, build}); new entries at every build. */
    Q_PROPERTY(QVariantList panels READ panels NOTIFY panelsChanged)
    /** The held reply the panels show; null before the first. */
    Q_PROPERTY(QObject *reply READ reply NOTIFY panelsChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY panelsChanged)
    Q_PROPERTY(bool saveButtonVisible READ saveButtonVisible NOTIFY saveButtonVisibleChanged)
    /** The recent loads panel of the look. */
    Q_PROPERTY(ledgerwick::OrdersContainer *ordersContainer READ ordersContainer WRITE setOrdersContainer NOTIFY
            ordersContainerChanged)
public:
    static inline const QString EditSwitch = QStringLiteral("location.fuelinventory.fuelinventory");
    static inline const QString SaveLabel = QStringLiteral("dailyFuelInventory/save");

    explicit FuelInventoryDataEntryView(QQuickItem *parent = nullptr);
    ~FuelInventoryDataEntryView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    QVariantList panels() const { return m_panels; }
    QObject *reply() const;
    FuelInventoryReply *heldReply() const { return m_reply; }
    bool editable() const { return m_editable; }
    bool saveButtonVisible() const { return m_saveVisible; }
    OrdersContainer *ordersContainer() const { return m_orders; }
    void setOrdersContainer(OrdersContainer *orders);

    using Switch = std::function<bool(const QString &path)>;
    /** Who answers the edit switches (the built-in table by default; tests give their own). */
    void setEditSwitch(Switch editSwitch) { m_editSwitch = std::move(editSwitch); }
    void setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service, platform::MessageBus *bus,
        platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void viewActivated() override { viewActivateHandler(); }

    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    /** A panel raised its change event: the save button shows from the first one on. */
    Q_INVOKABLE void panelChanged();
    Q_INVOKABLE void save();
    /** An inventory reply's body for `locationId`: the panels are built again from it (see loadData). */
    void applyInventory(const QString &locationId, const QString &text);

    /** Loads and saves not yet answered (tests). */
    int pending() const { return m_pending; }

signals:
    void refreshedChanged();
    void panelsChanged();
    void saveButtonVisibleChanged();
    void ordersContainerChanged();
    /** An inventory reply was handled (also one without products). */
    void loaded();
    /** A save ended: true on the back office's result. */
    void saved(bool ok);

protected:
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void onReply(int serial, const QString &locationId, const QString &text);
    void buildPanels();
    void setSaveVisible(bool visible);
    void hideBusy();

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_legacy;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<OrdersContainer> m_orders;
    Switch m_editSwitch;
    QPointer<FuelInventoryReply> m_reply;
    QVariantList m_panels;
    QDateTime m_refreshed;
    bool m_editable = false;
    bool m_saveVisible = false;
    int m_serial = 0;
    int m_builds = 0;
    int m_pending = 0;
};

} // namespace ledgerwick
