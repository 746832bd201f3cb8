#pragma once

#include "app/model/FormFactorFollower.h"
#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class MessageBus;
} // namespace platform

namespace ledgerwick {

class Model;

/**
 * A navigator view of the selected location's figures, reached from the summary. Shown on its
 * own it wires itself to its engine's context; it follows the form factor, runs
 * viewActivateHandler() on a location choice and loadData() on a refresh, and counts the loads
 * still out.
 */
class LocationDataView : public QQuickItem, public IExtendedView, public INavigatorView, public platform::IWireable
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY formFactorChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    explicit LocationDataView(QQuickItem *parent = nullptr);
    ~LocationDataView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QDateTime refreshed() const override { return m_refreshed; }
    bool isPhone() const;
    int pendingLoads() const { return m_pendingLoads; }

    void unwired(platform::Context &context) override;

    virtual void viewActivateHandler() = 0;
    virtual void loadData() = 0;

signals:
    void refreshedChanged();
    void formFactorChanged();
    void pendingLoadsChanged();

protected:
    void componentComplete() override;

    /** Takes the model and the bus in place of the earlier ones. */
    void attach(Model *model, platform::MessageBus *bus);
    Model *model() const;
    platform::MessageBus *bus() const { return m_bus; }
    QString selectedLocationId() const;
    void setRefreshed(const QDateTime &time);
    /** A load went out or came back (pendingLoads); the busy indicator is the caller's. */
    void countLoadStarted();
    void countLoadEnded();

private:
    QPointer<Model> m_model;
    platform::MessageBus *m_bus = nullptr;
    FormFactorFollower m_formFactor;
    QDateTime m_refreshed;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
