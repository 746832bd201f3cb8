#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "app/valueObjects/ShiftVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}
namespace platform {
class MessageBus;
}

namespace ledgerwick {

class Model;

/**
 * Every shift of the toggled status at the selected location, in the order the stored list holds
 * them (no cap). Pushed with the summary card's toggle caption as its data; reloads on
 * `RefreshDataMessage`, shows the newly selected location on `LocationSelectedMessage`.
 */
class ShiftReportsListView : public QQuickItem, public IExtendedView, public platform::IWireable, public INavigatorView
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    /** The view's data: the caption of the summary card's toggle it was pushed with. */
    Q_PROPERTY(QVariant viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY toggleLabelChanged)
    Q_PROPERTY(platform::ListCollection *shifts READ shifts CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    explicit ShiftReportsListView(QQuickItem *parent = nullptr);

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    QVariant viewData() const { return m_data; }
    void setViewData(const QVariant &data) override;
    QString toggleLabel() const { return m_toggleLabel; }
    platform::ListCollection *shifts() const { return m_rows; }
    bool loading() const { return m_loading > 0; }
    /** Every shift the view holds, in its order. */
    QList<ShiftVO *> allShifts() const;

    void setServices(Model *model, brenlo::IService *service, platform::MessageBus *bus);
    void wired(platform::Context &context) override;

    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void pressRow(int index);
    Q_INVOKABLE static QString startDateFunction(QObject *item);
    /** The rows' value column width, for the headings over them. */
    Q_INVOKABLE static double valueColumnWidth(double width, int columns);
    Q_INVOKABLE static QString endDateFunction(QObject *item);

protected:
    void componentComplete() override;

signals:
    void refreshedChanged();
    void viewDataChanged();
    void toggleLabelChanged();
    void loadingChanged();
    void shiftRequested(ledgerwick::ShiftVO *shift);
    /** A list call ended (result, error or cancellation). */
    void loadEnded(const QString &locationId);

private:
    void show(const QList<ShiftVO *> &shifts, QObject *owner);
    void filter();
    void setToggleLabel(const QString &label);
    void setRefreshed(const QDateTime &time);
    QString selectedLocationId() const;

    QPointer<Model> m_model;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    QVariant m_data;
    QString m_toggleLabel;
    QDateTime m_refreshed;
    platform::ListCollection *m_rows;
    QList<QPointer<ShiftVO>> m_all;
    QPointer<QObject> m_owner, m_previousOwner;
    int m_loading = 0;
    bool m_wired = false;
};

} // namespace ledgerwick
