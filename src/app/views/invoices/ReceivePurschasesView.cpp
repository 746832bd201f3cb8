/*
 * Connects the pending-invoice screen to the controllers, the service and the message bus, and
 * turns presses into navigation events. Wiring ends in setServices(), which clears the previous
 * wiring through stop(), subscribes anew and starts a repeating timer. The load time, its text and
 * the failure flag are computed on reading, so refreshedUpdate only tells QML to read them again.
 * The bus pointer also serves as the on switch: once stop() has cleared it, presses dispatch
 * nothing.
 */
#include "ReceivePurschasesView.h"

#include "app/controller/UMController.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/permissions/vesk/components/dataentry/InventoryReceiving.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "brenlo/services/impl/Service.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"

#include <cmath>

LW_REGISTER_VIEW(ReceivePurschasesView)

namespace ledgerwick {

namespace {
constexpr double RefreshedEverySeconds = 10;
}

ReceivePurschasesView::ReceivePurschasesView(QQuickItem *parent)
    : QQuickItem(parent), m_right(new InventoryReceiving(this))
{ }

// The ticker drops the timer with the view; the bus forgets a gone subscriber.
ReceivePurschasesView::~ReceivePurschasesView() = default;

QString ReceivePurschasesView::backButtonTitle() const
{
    return Localization::text("summary");
}

void ReceivePurschasesView::setViewData(const QVariant &data)
{
    m_data = data;
    emit viewDataChanged();
}

QString ReceivePurschasesView::text(const QString &key)
{
    // The temporary UTF-8 array lives until the end of this full expression, so the pointer stays
    // valid during the call.
    return Localization::text(key.toUtf8().constData());
}

platform::ListCollection *ReceivePurschasesView::pendingInvoices() const
{
    return m_invoices ? m_invoices->pendingInvoices() : nullptr;
}

QDateTime ReceivePurschasesView::getRefreshed() const
{
    return m_invoices ? m_invoices->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES) : QDateTime();
}

QString ReceivePurschasesView::refreshedText() const
{
    const QDateTime at = getRefreshed();
    // No valid time means no text at all, not a label without a time.
    if (!at.isValid())
        return QString();
    F *f = F::getInstance();
    return Localization::text("updated_at") + QStringLiteral(" ") + (f ? f->dayMonthTime()->format(at) : at.toString());
}

// A failed load is recognised by a valid finish time together with a NaN invoice count. NaN alone
// is not enough, as there may be no finished load yet.
bool ReceivePurschasesView::loadFailed() const
{
    return m_invoices && getRefreshed().isValid() && std::isnan(m_invoices->numPendingInvoices());
}

void ReceivePurschasesView::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ReceivePurschasesView::wired(platform::Context &context)
{
    // The cast gives null if the registered IService is not a brenlo::Service; the screen then
    // works without a busy state.
    setServices(context.get<InvoicesController>(), context.get<VendorsController>(),
        dynamic_cast<brenlo::Service *>(context.get<brenlo::IService>()), &context.bus());
}

void ReceivePurschasesView::unwired(platform::Context &)
{
    stop();
}

void ReceivePurschasesView::setServices(
    InvoicesController *invoices, VendorsController *vendors, brenlo::Service *service, platform::MessageBus *bus)
{
    // Must run before m_bus is overwritten: the unsubscribing and the hiding of the busy bar have
    // to go to the old bus.
    stop();
    m_invoices = invoices;
    m_vendors = vendors;
    m_service = service;
    m_bus = bus;
    if (m_invoices)
        m_connections.append(connect(
            m_invoices, &InvoicesController::refreshTimesChange, this, &ReceivePurschasesView::refreshedUpdate));
    if (m_service)
        m_connections.append(
            connect(m_service, &brenlo::Service::statusChange, this, &ReceivePurschasesView::updateBusy));
    if (m_bus)
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) {
            // The controller is held by a QPointer and may be gone by the time a message arrives.
            if (m_invoices)
                m_invoices->loadPendingInvoices();
        });
    // Sent once the pointers are set, because QML answers by reading the list and the vendors
    // controller through them.
    emit wiredChanged();
    m_busy = false;
    updateBusy();
    emit refreshedUpdate();
    startTimer();
}

// Arms a one-shot call that re-arms itself each time it fires. A pending call is cancelled first,
// so setting the services again does not start a second chain.
void ReceivePurschasesView::startTimer()
{
    auto &ticker = platform::FrameTicker::instance();
    if (m_timerOn)
        ticker.cancel(m_timer);
    m_timerOn = true;
    m_timer = ticker.callAfterSeconds(
        RefreshedEverySeconds,
        [this] {
            // Cleared before startTimer(), which would otherwise cancel the handle of the call
            // that has just fired.
            m_timerOn = false;
            emit refreshedUpdate();
            startTimer();
        },
        this);
}

// Undoes what setServices() and startTimer() set up, and does nothing harmful when repeated: the
// flags, the list and the bus pointer are reset on the way. The bus is cleared last because the
// hide message still needs it.
void ReceivePurschasesView::stop()
{
    if (m_timerOn)
        platform::FrameTicker::instance().cancel(m_timer);
    m_timerOn = false;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_bus) {
        m_bus->unsubscribeAll(this);
        if (m_showsBusyBar)
            m_bus->dispatch(HideBusyIndicatorMessage());
    }
    m_showsBusyBar = false;
    m_bus = nullptr;
}

// Tracks two states: m_busy for QML, and m_showsBusyBar for the bar this screen asked for. The
// show message goes out again on every status change during a load, while busyChanged is emitted
// only when the value flips.
void ReceivePurschasesView::updateBusy()
{
    const bool busy = m_service && m_service->inProgress(InvoicesController::LOAD_PENDING_INVOICES);
    if (m_bus) {
        // The hide closes whatever bar shows: only this screen's own goes, another screen's stays.
        if (busy) {
            m_bus->dispatch(ShowBusyIndicatorMessage(this, QString(), false));
            m_showsBusyBar = true;
        } else if (m_showsBusyBar) {
            m_bus->dispatch(HideBusyIndicatorMessage());
            m_showsBusyBar = false;
        }
    }
    if (busy != m_busy) {
        m_busy = busy;
        emit busyChanged();
    }
}

void ReceivePurschasesView::pressRow(int index)
{
    platform::ListCollection *list = pendingInvoices();
    auto *invoice = list ? qobject_cast<InvoiceModel *>(list->getItemAt(index).value<QObject *>()) : nullptr;
    // A row whose item is not an InvoiceModel is ignored, so an invoice event from here carries a
    // real invoice.
    if (invoice && m_bus)
        m_bus->dispatch(CardNavigationEvent(
            CardNavigationEvent::NAVIGATE_INVOICE, QVariant::fromValue(static_cast<QObject *>(invoice))));
}

void ReceivePurschasesView::newInvoice()
{
    if (!m_bus)
        return;
    // With the right, the event carries an empty QVariant in place of an invoice; without it, a
    // permission request describing the right goes out instead.
    if (UMController::getAction(static_cast<const IPermissionModel *>(m_right)))
        m_bus->dispatch(CardNavigationEvent(CardNavigationEvent::NAVIGATE_INVOICE, QVariant()));
    else
        m_bus->dispatch(CardNavigationEvent(
            CardNavigationEvent::PERMISSION_REQUEST, QStringList {ExtendedDescriptionProvider::describe(m_right)}));
}

} // namespace ledgerwick
