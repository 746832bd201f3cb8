#pragma once

#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class MessageBus;
class Settings;
} // namespace platform

namespace ledgerwick {

class InvoicesController;

class CallResponder;
class Ledgerwickservice;
class Model;
class UserProfileController;
struct ResultEvent;

/**
 * The selected location's home screen: a scrolling stack of summary cards chosen once per screen by
 * the user's rights and the form factor (the first at once, the rest a moment later), refreshed on
 * every activation, location choice and refresh message. Its data time is the store card's.
 */
class LocationMenuView : public QQuickItem, public IExtendedView, public INavigatorView, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    /** The vertical group that holds the stack, in stack order. */
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
public:
    /** Stack slots by class name, in stack order. */
    static constexpr auto NoteCard = "PermissionsManagementNoteCard";
    static constexpr auto NoteFlag = "dontShowPermissionsManagementNote";
    /** More whole hours than this since the store figures' time force a reload. */
    static constexpr int StaleHours = 12;

    struct Gates
    {
        /** A permission object of the catalogue by class name. */
        std::function<bool(const QString &permission)> action;
        /** A dotted view-right path. */
        std::function<bool(const QString &path)> view;
        /** The one-time note on permission management may show (flag unset, not the demo account). */
        std::function<bool()> note;
    };
    using Factory = std::function<QQuickItem *(const QString &name, const QUrl &look)>;
    using Clock = std::function<QDateTime()>;

    explicit LocationMenuView(QQuickItem *parent = nullptr);
    ~LocationMenuView() override;

    QString backButtonTitle() const override { return {}; }
    bool hideListButton() const override { return m_tablet; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }

    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    QQuickItem *content() const { return m_content; }
    void setContent(QQuickItem *content);

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus);
    /** Replaces the built-in gates (the signed-in user's rights, the stored flag, the demo account). */
    void setGates(Gates gates) { m_gates = std::move(gates); }
    /** Makes the cards instead of the QML engine (tests' fixture cards). */
    void setFactory(Factory factory) { m_factory = std::move(factory); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void viewActivated() override { viewActivateHandler(); }

    /** Builds the stack or refreshes it, for the selected location. */
    Q_INVOKABLE void viewActivateHandler();
    /** The refresh message: a forced refresh. */
    Q_INVOKABLE void loadData();
    void refreshGroups(bool force);
    bool built() const { return m_built; }
    /** The cards of the stack, in order. */
    QList<QQuickItem *> stack() const;
    /** Their class names, in order. */
    QStringList stackNames() const;
    /** The card made for a slot, null when none was. */
    QQuickItem *card(const QString &name) const;

signals:
    void tabletChanged();
    void contentChanged();
    void refreshedChanged();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    /** A record reply for the selected location was taken. */
    void locationRecordTaken();

protected:
    void componentComplete() override;

private slots:
    /** The store card shows new figures: the screen takes their time. */
    void onDataChange();
    void removeNoteCard();

private:
    struct Slot;
    static const QList<Slot> &slotTable();
    void build();
    bool gateHolds(const Slot &slot) const;
    QString nameFor(const Slot &slot) const;
    QQuickItem *make(const QString &name);
    void add(QQuickItem *card);
    void remove(QQuickItem *card);
    void followStoreCard(QQuickItem *card);
    void setRefreshed(const QDateTime &time);
    bool staleData() const;
    void getLocation(const QString &method, const QString &locationId);
    void getLocationResult_resultHandler(const ResultEvent &event, const QString &askedFor);

    bool m_tablet = false;
    bool m_built = false;
    QPointer<QQuickItem> m_content;
    QDateTime m_refreshed;
    QPointer<Model> m_model;
    QPointer<Ledgerwickservice> m_service;
    QPointer<InvoicesController> m_invoices;
    platform::MessageBus *m_bus = nullptr;
    Gates m_gates;
    Factory m_factory;
    Clock m_clock;
    QHash<QString, QPointer<QQuickItem>> m_cards;
    QList<QPointer<QQuickItem>> m_stack;
    QPointer<QQuickItem> m_storeCard;
    CallResponder *m_getLocationResult = nullptr;
    QMetaObject::Connection m_formFactorConnection, m_formFactorValueConnection;
};

} // namespace ledgerwick
