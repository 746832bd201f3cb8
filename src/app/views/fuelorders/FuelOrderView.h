#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Ledgerwickservice;
class Model;

/**
 * One central fuel order: scheduled date, first shift, status, confirmation number, a row per
 * fuel product and the total. It loads when shown, after a date pick and on refresh or a
 * location change, always for the same order id.
 */
class FuelOrderView : public QQuickItem, public IExtendedView, public INavigatorView, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(QString selectedOrderId READ selectedOrderId NOTIFY labelsChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY labelsChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString shiftLabel READ shiftLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString confNumberLabel READ confNumberLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY labelsChanged)
    /** The shift labels of the last reply with shifts, for `shiftsLabelCallout`. */
    Q_PROPERTY(QStringList shifts READ shifts NOTIFY labelsChanged)
    /** One map per product row: `caption`, `prompt`, `fuel`, `orderedFuel` (or null). */
    Q_PROPERTY(QVariantList products READ products NOTIFY productsChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    explicit FuelOrderView(QQuickItem *parent = nullptr);
    ~FuelOrderView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override { return QStringLiteral("Fuel Order"); }
    QDateTime refreshed() const override { return m_refreshed; }
    QString selectedOrderId() const { return m_orderId; }
    QDateTime selectedDate() const { return m_selectedDate; }
    QString dateLabel() const { return m_dateLabel; }
    QString shiftLabel() const { return m_shiftLabel; }
    QString statusLabel() const { return m_statusLabel; }
    QString confNumberLabel() const { return m_confNumberLabel; }
    QString totalLabel() const { return m_totalLabel; }
    QStringList shifts() const { return m_shifts; }
    QVariantList products() const { return m_products; }
    int pendingLoads() const { return m_pendingLoads; }

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void setViewData(const QVariant &data) override;
    void viewActivated() override { viewActivateHandler(); }

    /** Shown in a pane: takes the order id and activates. */
    Q_INVOKABLE void showOrder(const QVariant &orderId);
    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    /** A press on the status label: the date dialog; a picked date reloads the same order. */
    Q_INVOKABLE void pickDate();
    /** The shift callout's choice only changes the label. */
    Q_INVOKABLE void shiftChosen(const QString &label);

    static QString formatDate(const QDate &date);

signals:
    void refreshedChanged();
    void labelsChanged();
    void productsChanged();
    void pendingLoadsChanged();

protected:
    void componentComplete() override;

private:
    void replied(const QByteArray &body);
    void loadEnded();

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QVariant m_data;
    QString m_orderId;
    QDateTime m_selectedDate;
    QString m_dateLabel, m_shiftLabel, m_statusLabel, m_confNumberLabel, m_totalLabel;
    QStringList m_shifts;
    QVariantList m_products;
    QDateTime m_refreshed;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
