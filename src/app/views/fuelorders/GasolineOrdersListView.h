#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Ledgerwickservice;
class Model;
class ViewNavigator;

/**
 * The central gasoline orders of the selected location, by order date: the cached copy shows at
 * once, the back office is asked only without one or on refresh. A reply is stored under the
 * location asked for and shown only while it is still selected; a reply without a list under
 * that id is a fault. Each showing scrolls to the next order due on the next frame.
 */
class GasolineOrdersListView : public QQuickItem,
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
    Q_PROPERTY(platform::ListCollection *ordersList READ ordersList CONSTANT)
    /** The tablet header's product captions. */
    Q_PROPERTY(QStringList productsLabels READ productsLabels NOTIFY productsLabelsChanged)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY formFactorChanged)
    /** The tablet's order pane: open once an order was chosen, with that order's id. */
    Q_PROPERTY(bool orderPaneOpen READ orderPaneOpen NOTIFY orderPaneChanged)
    Q_PROPERTY(QString paneOrderId READ paneOrderId NOTIFY orderPaneChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    explicit GasolineOrdersListView(QQuickItem *parent = nullptr);
    ~GasolineOrdersListView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override { return QStringLiteral("Gasoline Orders"); }
    QDateTime refreshed() const override { return m_refreshed; }
    platform::ListCollection *ordersList() const { return m_rows; }
    QStringList productsLabels() const { return m_productsLabels; }
    bool isPhone() const;
    bool orderPaneOpen() const { return m_orderPaneOpen; }
    QString paneOrderId() const { return m_paneOrderId; }
    int pendingLoads() const { return m_pendingLoads; }

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus, ViewNavigator *navigator);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void viewActivated() override { viewActivateHandler(); }

    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    /** A chosen row: pushed on phones, shown in the order pane on tablets. */
    Q_INVOKABLE void openOrder(int index);

signals:
    void refreshedChanged();
    void productsLabelsChanged();
    void formFactorChanged();
    void orderPaneChanged();
    void pendingLoadsChanged();
    /** Scroll this row into view (every row lays out again first). */
    void scrollRequested(int index);

protected:
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void show(const QCborArray &orders, const QDateTime &time);
    void loadEnded(const QString &locationId, const std::optional<QCborArray> &orders, const QDateTime &time);

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    QPointer<ViewNavigator> m_navigator;
    platform::MessageBus *m_bus = nullptr;
    platform::ListCollection *m_rows;
    QCborArray m_orders;
    QStringList m_productsLabels;
    QDateTime m_refreshed;
    bool m_orderPaneOpen = false;
    QString m_paneOrderId;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
