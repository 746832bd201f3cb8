#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class DailyEntrySelection;
class FuelSalesEntryModel;
class Ledgerwickservice;
class Model;

/**
 * The day's fuel sales of one shift: every product's figures, edited field by field and posted
 * in one body. Only the reply of the latest load is applied; a reply that chooses the first
 * shift loads it at once. A save goes for the location, date and shift the rows were loaded for,
 * and only while those are still the selection.
 */
class FuelSalesDataEntryView : public QQuickItem,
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
    Q_PROPERTY(ledgerwick::DailyEntrySelection *selection READ selection CONSTANT)
    Q_PROPERTY(ledgerwick::FuelSalesEntryModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString shiftLabel READ shiftLabel NOTIFY labelsChanged)
    Q_PROPERTY(bool saveShown READ saveShown NOTIFY saveShownChanged)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY formFactorChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    explicit FuelSalesDataEntryView(QQuickItem *parent = nullptr);
    ~FuelSalesDataEntryView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    DailyEntrySelection *selection() const { return m_selection; }
    FuelSalesEntryModel *rows() const { return m_rows; }
    QString dateLabel() const;
    QString shiftLabel() const;
    bool saveShown() const { return m_saveShown; }
    bool isPhone() const;
    int pendingLoads() const { return m_pendingLoads; }

    void setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service, platform::MessageBus *bus,
        platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    /** A field's committed text (its focus-out with typed text). */
    Q_INVOKABLE void commit(int row, int field, const QString &text);
    /** Save: typed texts still in fields are committed first. */
    Q_INVOKABLE void save();
    Q_INVOKABLE void pickDate();
    /** A press on the shift label: true when the callout may open (the shift list is not empty). */
    Q_INVOKABLE bool shiftCalloutMayOpen() const;
    Q_INVOKABLE void shiftChosen(const QString &shift);
    /** The shift callout closed by a press outside. */
    Q_INVOKABLE void shiftCalloutClosedOutside();

    static QString formatDate(const QDate &date);

signals:
    void refreshedChanged();
    void labelsChanged();
    void saveShownChanged();
    void formFactorChanged();
    void pendingLoadsChanged();

protected:
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void replied(int load, const QString &locationId, const QString &shift, const QByteArray &body);
    void commitTypedFields(QQuickItem *item);
    void setSaveShown(bool shown);
    void busyEnded();

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_legacy;
    brenlo::IService *m_service = nullptr;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    DailyEntrySelection *m_selection;
    FuelSalesEntryModel *m_rows;
    QDateTime m_refreshed;
    bool m_saveShown = false;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
