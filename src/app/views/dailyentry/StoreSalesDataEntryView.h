#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class DailyEntrySelection;
class Ledgerwickservice;
class Model;

/**
 * The day's store sales of one shift in five groups of sales, refunds and net sales, shown as
 * the back office sends them. Nothing is sent back or kept. Only the latest load's reply is
 * applied; a reply that chooses a first shift other than "1" loads it at once.
 */
class StoreSalesDataEntryView : public QQuickItem,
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
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString shiftLabel READ shiftLabel NOTIFY labelsChanged)
    /** The fifteen figures of each layout, group by group (sales, refunds, net sales). */
    Q_PROPERTY(QStringList phoneFigures READ phoneFigures NOTIFY figuresChanged)
    Q_PROPERTY(QStringList tabletFigures READ tabletFigures NOTIFY figuresChanged)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY formFactorChanged)
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    static constexpr int FigureCount = 15;

    explicit StoreSalesDataEntryView(QQuickItem *parent = nullptr);
    ~StoreSalesDataEntryView() override;

    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    DailyEntrySelection *selection() const { return m_selection; }
    QString dateLabel() const;
    QString shiftLabel() const;
    QStringList phoneFigures() const { return m_phone; }
    QStringList tabletFigures() const { return m_tablet; }
    QStringList figures() const { return isPhone() ? m_phone : m_tablet; }
    bool isPhone() const;
    int pendingLoads() const { return m_pendingLoads; }

    /** The group members of the reply, in the order of the figures. */
    static QStringList groups();
    /**
     * The figures a reply gives over `shown`: as they come (a number as its decimal text, null or
     * missing as nothing), group by group until the first group that is missing. False when the
     * body is no JSON object or a group is missing.
     */
    static bool readFigures(const QByteArray &body, QStringList *shown, QStringList *shifts);

    void setServices(Model *model, Ledgerwickservice *legacy, platform::MessageBus *bus, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    Q_INVOKABLE void viewActivateHandler();
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void pickDate();
    Q_INVOKABLE bool shiftCalloutMayOpen() const;
    Q_INVOKABLE void shiftChosen(const QString &shift);
    Q_INVOKABLE void shiftCalloutClosedOutside();

signals:
    void refreshedChanged();
    void labelsChanged();
    void figuresChanged();
    void formFactorChanged();
    void pendingLoadsChanged();

protected:
    void componentComplete() override;

private:
    QString selectedLocationId() const;
    void replied(int load, const QString &locationId, const QByteArray &body);
    void busyEnded();

    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_legacy;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    DailyEntrySelection *m_selection;
    QStringList m_phone, m_tablet;
    QDateTime m_refreshed;
    int m_pendingLoads = 0;
};

} // namespace ledgerwick
