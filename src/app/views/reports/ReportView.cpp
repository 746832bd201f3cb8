/*
 * Runs the load cycle shared by the report views. An activation, a wiring or a bus message leads
 * to viewActivateHandler, which draws the stored copy for the selected location and then asks the
 * service for a fresh report through loadData and callNow. Each call that gets a token is followed
 * by a ReportLoad, which stores an accepted reply and hands the outcome to loadEnded. The view
 * compares three locations to decide what to draw: the one requested, the one selected now and the
 * one last shown. Services must be set before a load, and after leave() the view takes no more
 * replies.
 */
#include "ReportView.h"

#include "ReportTexts.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/CallResponder.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlEngine>

#include <QLoggingCategory>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcReportView, "lw.ReportView")

/**
 * One call of a report view: it follows its own token, reads the reply without the view, stores
 * an accepted report under the location it was asked for, and only then tells the view, if the
 * view is still there. It belongs to the service, so it outlives the view.
 */
class ReportLoad : public QObject
{
public:
    // Copies what the reply will need, the cache name, reader and busy rule, while the view surely
    // exists. Later steps must work from these copies, since the view may be gone by then.
    ReportLoad(ReportView *view, const QString &locationId, QObject *owner)
        : QObject(owner),
          m_view(view),
          m_locationId(locationId),
          m_cacheName(view->traits().cacheName),
          m_reader(view->reader()),
          m_busyFirst(view->traits().clearsBusyBeforeReading)
    {
        m_responder = new CallResponder(
            [this](const ResultEvent &e) { onResult(e); }, [this](const FaultEvent &f) { onFault(f); }, this);
    }

    void follow(AsyncToken *token) { m_responder->setToken(token); }

private:
    void onResult(const ResultEvent &event)
    {
        // For rows with clearsBusyBeforeReading the busy state ends before the reply is read;
        // loadEnded is then told not to clear it a second time.
        if (m_busyFirst && view())
            view()->clearBusy();
        // Without a reader the reply stays at its default kind, Unread, so nothing is stored.
        ReportReply reply = m_reader ? m_reader(event) : ReportReply();
        if (reply.kind == ReportReply::Kind::Accepted) {
            // One timestamp goes both to the storage and, through the reply, to `refreshed`, so a
            // report shows the same time now and when it is later drawn from its stored copy.
            reply.time = QDateTime::currentDateTime();
            EncryptedLocalStorageHelper::setValueByNameId(m_cacheName, m_locationId, reply.data, reply.time);
        }
        if (reply.kind == ReportReply::Kind::Failed)
            qCWarning(lcReportView) << m_cacheName << "for" << m_locationId << "could not be read";
        if (ReportView *v = view())
            v->loadEnded(m_locationId, reply, !m_busyFirst);
        // Deletion is deferred because this runs inside a callback of m_responder, which is a
        // child of this object.
        deleteLater();
    }

    // A fault stores nothing and leaves an earlier stored copy alone. It reaches the view as a
    // Failed reply, with the busy state cleared afterwards whatever the row says.
    void onFault(const FaultEvent &)
    {
        if (ReportView *v = view()) {
            ReportReply reply;
            reply.kind = ReportReply::Kind::Failed;
            v->loadEnded(m_locationId, reply, true);
        }
        deleteLater();
    }

    // A view that has left the screen counts as gone even while its object still exists, so late
    // replies are stored but not drawn.
    ReportView *view() const { return m_view && !m_view->m_left ? m_view.data() : nullptr; }

    QPointer<ReportView> m_view;
    QString m_locationId;
    QString m_cacheName;
    ReportView::Reader m_reader;
    bool m_busyFirst;
    CallResponder *m_responder;
};

ReportView::ReportView(const QString &viewName, QQuickItem *parent) : QQuickItem(parent)
{
    // The traits are copied into the view. With an unknown name they keep their defaults, and the
    // warning is the only sign of it.
    if (const ReportViewTraits *s = ReportViewTraits::find(viewName))
        m_traits = *s;
    else
        qCWarning(lcReportView) << "no report view" << viewName;
    setFlag(ItemHasContents, false);
}

ReportView::~ReportView() = default;

QString ReportView::backButtonTitle() const
{
    return ReportTexts::text(m_traits.backKey);
}

QString ReportView::statusText() const
{
    return ReportTexts::text(m_traits.titleKey);
}

bool ReportView::isTablet() const
{
    return m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
}

void ReportView::componentComplete()
{
    QQuickItem::componentComplete();
    // Shown on its own (a screenshot page), the view wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ReportView::setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus)
{
    // The old bus and model must be let go before the pointers are replaced; otherwise their
    // messages and signals would still reach this view.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_service = service;
    m_bus = bus;
    m_formFactor.follow(m_model, this, [this] { emit formFactorChanged(); });
    if (m_bus) {
        // A newly selected location and a refresh request both run the whole load handler, so the
        // stored copy is looked up again each time.
        m_bus->subscribe<LocationSelectedMessage>(this, [this](const LocationSelectedMessage &) {
            if (!m_left)
                viewActivateHandler();
        });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) {
            if (!m_left)
                viewActivateHandler();
        });
    }
}

void ReportView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus());
    m_wired = true;
    // This must follow setServices, because the load reads the selected location from the model
    // and calls the service.
    if (m_traits.load == ReportViewTraits::Load::WhenWired)
        viewActivateHandler();
}

void ReportView::unwired(platform::Context &)
{
    m_wired = false;
}

double ReportView::labelColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getLabelWidth(width, columns);
}

double ReportView::valueColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getFieldWidth(width, columns);
}

QString ReportView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void ReportView::activated()
{
    if (m_traits.load == ReportViewTraits::Load::OnActivation && !m_left)
        viewActivateHandler();
}

void ReportView::deactivated()
{
    if (m_traits.leaveOn == ReportViewTraits::LeaveOn::Deactivation)
        leave();
}

void ReportView::removing()
{
    if (m_traits.leaveOn == ReportViewTraits::LeaveOn::Removal)
        leave();
}

void ReportView::viewActivateHandler()
{
    // The hook runs even when no location is selected, unlike afterLoad, which is skipped by the
    // return below.
    beforeLoad();
    const QString id = selectedLocationId();
    if (id.isEmpty())
        return;
    const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(m_traits.cacheName, id);
    bool shown = false;
    // A stored copy that takeStored cannot read is treated like a missing one: `shown` stays false
    // and the location and time on record are not touched.
    if (!entry.isEmpty() && takeStored(entry.value(QStringLiteral("data")))) {
        m_reportLocation = id;
        setRefreshed(entry.value(QStringLiteral("updateTime")).toDateTime());
        shown = true;
    }
    // Only phones get free rotation here. leave() tests the same conditions before it restores the
    // phone orientation, so change both together.
    if (m_traits.rotation != ReportViewTraits::Rotation::None && m_model && m_model->formFactor()
        && m_model->formFactor()->isPhone())
        platform::DeviceServices::instance().setAspectRatio(QStringLiteral("any"));
    // With a stored copy on screen the request shows only in the status bar; without one the full
    // busy indicator is sent.
    loadData(!shown);
    afterLoad();
}

void ReportView::loadData(bool first)
{
    const QString id = selectedLocationId();
    if (id.isEmpty())
        return;
    if (first)
        sendShowBusy();
    else
        sendStatusBarBusy(true);
    // The wait for the frame counts as a pending load, and the location is fixed now, so a
    // selection made in between does not redirect the request.
    if (m_traits.request == ReportViewTraits::Request::NextFrame) {
        ++m_pendingLoads;
        emit pendingLoadsChanged();
        platform::FrameTicker::instance().callAfterFrames(
            1,
            [this, id] {
                // The waiting load is taken off before callNow counts the real one. With a token
                // the count runs 1, 0, 1, and without one it ends at 0; callNow emits the change
                // on both paths.
                --m_pendingLoads;
                callNow(id);
            },
            this);
    } else {
        callNow(id);
    }
}

void ReportView::callNow(const QString &locationId)
{
    AsyncToken *token = nullptr;
    if (m_service) {
        // The operation is found by name at run time, so the compiler does not check the trait's
        // spelling. For StoreSalesDetailsView this calls getStoreSalesDetails with
        // "StoreSalesDetailed" and the location id.
        const QByteArray op = m_traits.operation.toLatin1();
        if (!QMetaObject::invokeMethod(m_service, op.constData(), Qt::DirectConnection,
                Q_RETURN_ARG(ledgerwick::AsyncToken *, token), Q_ARG(QString, m_traits.method),
                Q_ARG(QString, locationId)))
            qCWarning(lcReportView) << "the service has no operation" << m_traits.operation;
    }
    // No token means there is no service, no such operation, or an operation that returned null.
    // No ReportLoad is made, so loadEnded will not run for this call.
    if (!token) {
        emit pendingLoadsChanged();
        loadOffline(locationId);
        return;
    }
    auto *load = new ReportLoad(this, locationId, m_service);
    load->follow(token);
    ++m_pendingLoads;
    emit pendingLoadsChanged();
}

void ReportView::loadEnded(const QString &locationId, const ReportReply &reply, bool clearBusyAfter)
{
    if (m_pendingLoads > 0)
        --m_pendingLoads;
    emit pendingLoadsChanged();
    using K = ReportReply::Kind;
    // A reply for a location no longer selected was stored there; it is not drawn.
    if (locationId == selectedLocationId()) {
        // Taken before the switch, which changes m_reportLocation. If A is shown and a refresh of
        // A fails, A stays with its time; if B is now selected and its load fails, A's report is
        // emptied so it cannot pass for B's.
        const bool sameReport = locationId == m_reportLocation;
        switch (reply.kind) {
        case K::Accepted:
            takeReply(reply);
            m_reportLocation = locationId;
            setRefreshed(reply.time);
            break;
        case K::ShownOnly:
            takeReply(reply);
            m_reportLocation = locationId;
            // An unstored report for the same location keeps the earlier time; for another
            // location that time would belong to the wrong report, so it is emptied.
            if (!sameReport)
                setRefreshed({});
            break;
        case K::Unread:
        case K::Failed:
            if (!sameReport)
                noReportFor(locationId);
            break;
        }
    }
    if (clearBusyAfter)
        clearBusy();
}

// Ends both busy states, because a reply does not record which of the two loadData had sent.
void ReportView::clearBusy()
{
    sendHideBusy();
    sendStatusBarBusy(false);
}

void ReportView::loadOffline(const QString &locationId)
{
    // The service showed its toast and closed the busy bar; a status-bar busy state stays.
    if (locationId == selectedLocationId() && locationId != m_reportLocation)
        noReportFor(locationId);
}

void ReportView::noReportFor(const QString &locationId)
{
    clearReport();
    // The location is recorded although the report is empty, so another failed load for it does
    // not clear the view again.
    m_reportLocation = locationId;
    setRefreshed({});
}

void ReportView::leave()
{
    if (m_left)
        return;
    // Set before the steps below and not reset, so the view leaves once even if both deactivated()
    // and removing() are called. From here on bus messages start no load either.
    m_left = true;
    using S = ReportViewTraits;
    if (m_traits.rotation != S::Rotation::None && m_model && m_model->formFactor()
        && m_model->formFactor()->isPhone()) {
        // Captures nothing from the view, so it can still run on the next frame when the view has
        // been destroyed.
        auto restore = [] { DeviceUtil::setAppOrientation(QString::fromLatin1(DeviceUtil::PHONE)); };
        if (m_traits.rotation == S::Rotation::AtOnce)
            restore();
        else
            platform::FrameTicker::instance().callAfterFrames(1, restore);
    }
    // The subclass cleans up first, while its report data is still there; DropData empties it only
    // afterwards.
    leaveSteps();
    if (m_traits.leaves(S::HideBusy))
        sendHideBusy();
    if (m_traits.leaves(S::DropData)) {
        clearReport();
        m_reportLocation.clear();
    }
    if (m_traits.leaves(S::StatusBarNotBusy))
        sendStatusBarBusy(false);
    emit leftScreen();
}

void ReportView::setRefreshed(const QDateTime &time)
{
    if (time == m_refreshed && time.isValid() == m_refreshed.isValid())
        return;
    m_refreshed = time;
    emit refreshedChanged();
}

void ReportView::sendShowBusy()
{
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, QString(), false));
}

void ReportView::sendHideBusy()
{
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

void ReportView::sendStatusBarBusy(bool value)
{
    if (m_bus)
        m_bus->dispatch(SetStatusBarBusy(value));
}

// Tells an empty list from a reply that is no list. With no records, the text "[]" parses as an
// array and gives the empty list, while "{}" gives null. A list with records is returned without
// parsing the text again.
platform::ListCollection *replyList(const ResultEvent &event)
{
    platform::ListCollection *list = event.list();
    if (!list)
        return nullptr;
    // The service maps an object to one record per member; an empty mapping is a list only for "[]".
    if (list->length() == 0 && !brenlo::Json::parse(event.text.toUtf8()).isArray())
        return nullptr;
    return list;
}

} // namespace ledgerwick
