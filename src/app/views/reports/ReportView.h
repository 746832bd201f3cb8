#pragma once

#include "ReportViewTraits.h"
#include "app/model/FormFactorFollower.h"
#include "app/model/IExtendedView.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/services/ledgerwickservice/ResultEvent.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class MessageBus;
}

namespace ledgerwick {

/** What a view makes of one reply, worked out without the view (it may be gone). */
struct ReportReply
{
    enum class Kind {
        Accepted, // stored under the requested location and drawn
        ShownOnly, // drawn (an emptied or partial report), not stored, `refreshed` kept
        Unread, // nothing changes
        Failed, // handled as a fault
    };
    Kind kind = Kind::Unread;
    /** What is stored (Accepted) and drawn (Accepted, ShownOnly). */
    QVariant data;
    /** When an accepted report was stored. */
    QDateTime time;

    static ReportReply accepted(QVariant data) { return {Kind::Accepted, std::move(data), {}}; }
    static ReportReply shownOnly(QVariant data) { return {Kind::ShownOnly, std::move(data), {}}; }
};

/** Records of a list reply: the list when the reply was a list (an empty one only for "[]"), else null. */
platform::ListCollection *replyList(const ResultEvent &event);

/**
 * The frame of every detail report view: it shows the copy of its report stored for the selected
 * location at once, always asks the back office for a fresh one, stores the reply under the
 * location it was asked for and draws it. Busy messages, `refreshed`, the two bus messages and
 * leaving the screen follow the view's row of `ReportViewTraits`; subclasses read and draw.
 *
 * Each call has its own loader, bound to the requested location; the loader outlives the view, so
 * a late reply is still stored. A reply for a location that is no longer selected is stored there
 * and not drawn. The view remembers the location of the report it shows: a load for another
 * location that ends without an accepted report empties the report and `refreshed`.
 */
class ReportView : public QQuickItem, public IExtendedView, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the report views")
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString viewName READ viewName CONSTANT)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    /** Requests of this view not yet answered. */
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY formFactorChanged)
public:
    using Reader = std::function<ReportReply(const ResultEvent &)>;

    ~ReportView() override;

    const ReportViewTraits &traits() const { return m_traits; }
    QString viewName() const { return m_traits.name; }
    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override;
    QDateTime refreshed() const override { return m_refreshed; }
    int pendingLoads() const { return m_pendingLoads; }
    bool isTablet() const;

    /** The location of the report on screen; empty when none is shown. */
    QString reportLocation() const { return m_reportLocation; }

    /** Takes the managed objects by hand (tests); wiring does the same from the context. */
    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus);
    Model *model() const { return m_model; }
    platform::MessageBus *bus() const { return m_bus; }

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** The load handler: the stored copy at once, then a request. */
    Q_INVOKABLE void viewActivateHandler();
    /** The busy message and the request; `first` when nothing stored was shown. */
    Q_INVOKABLE void loadData(bool first = false);

    /** The navigator's moments, called by the look. */
    Q_INVOKABLE void activated();
    Q_INVOKABLE void deactivated();
    Q_INVOKABLE void removing();

    /** The report rows' column arithmetic, for the headers over them. */
    Q_INVOKABLE static double labelColumnWidth(double width, int columns);
    Q_INVOKABLE static double valueColumnWidth(double width, int columns);

    /** The selected location's id, or empty. */
    QString selectedLocationId() const;

signals:
    void refreshedChanged();
    void pendingLoadsChanged();
    void formFactorChanged();
    /** The view left the screen (its leaving steps ran). */
    void leftScreen();

protected:
    ReportView(const QString &viewName, QQuickItem *parent);
    void componentComplete() override;

    /** Reads a reply into what is stored and drawn; must not touch the view. */
    virtual Reader reader() const = 0;
    /** Takes a stored copy's data as the report and draws it; false when it cannot be read. */
    virtual bool takeStored(const QVariant &data) = 0;
    /** Takes a read reply (accepted or shown only) and draws it. */
    virtual void takeReply(const ReportReply &reply) = 0;
    /** Empties the report and what is drawn. */
    virtual void clearReport() = 0;
    /** Runs at the start of each load handler run, before the location check. */
    virtual void beforeLoad() { }
    /** Runs after each load handler run, with a location. */
    virtual void afterLoad() { }
    /** The view's own leaving steps (data tips off, series dropped). */
    virtual void leaveSteps() { }

    void setRefreshed(const QDateTime &time);
    void sendShowBusy();
    void sendHideBusy();
    void sendStatusBarBusy(bool value);

private:
    friend class ReportLoad;
    void callNow(const QString &locationId);
    /** A load for `locationId` ended; the loader has stored what it had to store. */
    void loadEnded(const QString &locationId, const ReportReply &reply, bool clearBusyAfter);
    void clearBusy();
    void loadOffline(const QString &locationId);
    void noReportFor(const QString &locationId);
    void leave();

    ReportViewTraits m_traits;
    QPointer<Model> m_model;
    FormFactorFollower m_formFactor;
    QPointer<Ledgerwickservice> m_service;
    platform::MessageBus *m_bus = nullptr;
    QDateTime m_refreshed;
    QString m_reportLocation;
    int m_pendingLoads = 0;
    bool m_wired = false;
    bool m_left = false;
};

} // namespace ledgerwick
