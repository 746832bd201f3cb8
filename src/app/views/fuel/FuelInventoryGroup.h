#pragma once

#include "app/components/Card.h"
#include "app/model/Model.h"
#include "app/navigation/CardOperations.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace ledgerwick {

/**
 * The fuel inventory card of the location summary: the selected location's grades with their
 * inventory, delivery and maximum load. It shows the stored list and asks the back office when
 * none is stored, the stored one is empty, or a refresh is forced. Each call remembers its
 * location: the latest call's reply is stored there and shown only while it is still selected.
 * A tap on a grade opens the tank readings; the orders strip shows where its switch allows.
 */
class FuelInventoryGroup : public Card, public ISummaryGroup, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** The grades shown (`FuelInventoryVO`), in reply order. */
    Q_PROPERTY(platform::ListCollection *inventory READ inventory CONSTANT)
    Q_PROPERTY(bool ordersStripVisible READ ordersStripVisible NOTIFY ordersStripVisibleChanged)
    /** The column headings: grade, inventory, delivery. */
    Q_PROPERTY(QStringList columnHeadings READ columnHeadings CONSTANT)
    /** Raised when the measuring system changes, so the rows ask for their texts again. */
    Q_PROPERTY(int revision READ revision NOTIFY redrawn)
public:
    static inline const QString CacheName = QStringLiteral("fuelInventoryCollection");
    static inline const QString OrdersSwitch = QStringLiteral("location.fuelinventory.fuelcentralorders");

    explicit FuelInventoryGroup(QQuickItem *parent = nullptr);
    ~FuelInventoryGroup() override;

    platform::ListCollection *inventory() const { return m_rows; }
    bool ordersStripVisible() const { return m_stripVisible; }
    QStringList columnHeadings() const;
    int revision() const { return m_revision; }

    using Switch = std::function<bool(const QString &path)>;
    /** Who answers the view switches (the built-in table by default; tests give their own). */
    void setViewSwitch(Switch viewSwitch) { m_viewSwitch = std::move(viewSwitch); }
    void setServices(Model *model, Ledgerwickservice *service);
    void setNavigator(ViewNavigator *navigator) { m_navigator = navigator; }
    void wired(platform::Context &context) override;

    Q_INVOKABLE void viewActivateHandler(bool force = false) override;
    /** A tap on a grade: the tank readings view. */
    Q_INVOKABLE void selectRow(int index);
    /** A tap on the orders strip: the gasoline orders list. */
    Q_INVOKABLE void openOrders();

    Q_INVOKABLE QString custom1LabelFunc(const QVariant &record) const;
    Q_INVOKABLE QString custom2LabelFunc(const QVariant &record) const;
    Q_INVOKABLE QString messageLabelFunc(const QVariant &record) const;
    /** The rows' value column width, for the headings over them. */
    Q_INVOKABLE static double valueColumnWidth(double width, int columns);

    /** Calls not yet answered (tests). */
    int pendingLoads() const { return m_pending; }

signals:
    void ordersStripVisibleChanged();
    void redrawn();
    /** The reply of the latest call for `locationId` was handled (stored, and shown while selected). */
    void replied(const QString &locationId);
    /** A call ended without a reply. */
    void faulted();
    void viewRequested(const QString &view);

protected:
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void show(platform::ListCollection *list);
    void onReply(int serial, const QString &locationId, platform::ListCollection *list);
    void setStripVisible(bool visible);

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    QPointer<ViewNavigator> m_navigator;
    Switch m_viewSwitch;
    platform::ListCollection *m_rows;
    // The list whose records show; it owns them.
    QPointer<platform::ListCollection> m_shown;
    bool m_stripVisible = false;
    int m_serial = 0;
    int m_pending = 0;
    int m_revision = 0;
};

} // namespace ledgerwick
