#pragma once

#include "app/views/dailyentry/LocationDataView.h"

#include <QCborArray>
#include <QPointer>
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
class GasolineOrdersListView : public LocationDataView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::ListCollection *ordersList READ ordersList CONSTANT)
    /** The tablet header's product captions. */
    Q_PROPERTY(QStringList productsLabels READ productsLabels NOTIFY productsLabelsChanged)
    /** The tablet's order pane: open once an order was chosen, with that order's id. */
    Q_PROPERTY(bool orderPaneOpen READ orderPaneOpen NOTIFY orderPaneChanged)
    Q_PROPERTY(QString paneOrderId READ paneOrderId NOTIFY orderPaneChanged)
public:
    explicit GasolineOrdersListView(QQuickItem *parent = nullptr);
    ~GasolineOrdersListView() override;

    QString statusText() const override { return QStringLiteral("Gasoline Orders"); }
    platform::ListCollection *ordersList() const { return m_rows; }
    QStringList productsLabels() const { return m_productsLabels; }
    bool orderPaneOpen() const { return m_orderPaneOpen; }
    QString paneOrderId() const { return m_paneOrderId; }

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus, ViewNavigator *navigator);
    void wired(platform::Context &context) override;
    void viewActivated() override { viewActivateHandler(); }

    Q_INVOKABLE void viewActivateHandler() override;
    Q_INVOKABLE void loadData() override;
    /** A chosen row: pushed on phones, shown in the order pane on tablets. */
    Q_INVOKABLE void openOrder(int index);

signals:
    void productsLabelsChanged();
    void orderPaneChanged();
    /** Scroll this row into view (every row lays out again first). */
    void scrollRequested(int index);

private:
    void show(const QCborArray &orders, const QDateTime &time);
    void loadEnded(const QString &locationId, const std::optional<QCborArray> &orders, const QDateTime &time);

    QPointer<Ledgerwickservice> m_service;
    QPointer<ViewNavigator> m_navigator;
    platform::ListCollection *m_rows;
    QCborArray m_orders;
    QStringList m_productsLabels;
    bool m_orderPaneOpen = false;
    QString m_paneOrderId;
};

} // namespace ledgerwick
