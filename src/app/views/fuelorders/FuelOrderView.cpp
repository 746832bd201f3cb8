/*
 * Shows one fuel order and reloads it on activation, messages or a date pick. Each of these ends
 * in loadData, which asks the service by location and order id; the answer passes through replied,
 * which fills the labels and product rows, and then loadEnded. The order id is kept between loads,
 * so a trigger that brings no id repeats the last order. Services must be set first, or a load
 * returns without a request.
 */
#include "FuelOrderView.h"

#include "app/controller/fuelorders/GasolineOrders.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QLocale>
#include <QQmlEngine>

LW_REGISTER_VIEW(FuelOrderView)

namespace ledgerwick {

FuelOrderView::FuelOrderView(QQuickItem *parent) : QQuickItem(parent), m_selectedDate(QDateTime::currentDateTime())
{
    setFlag(ItemHasContents, false);
    // Gives the label a date before any reply has come.
    m_dateLabel = formatDate(m_selectedDate.date());
}

FuelOrderView::~FuelOrderView() = default;

QString FuelOrderView::backButtonTitle() const
{
    return Localization::text("list");
}

// The C locale keeps the digits and order the same on every system: 4 July 2021 gives
// "07/04/2021". An invalid date gives empty text.
QString FuelOrderView::formatDate(const QDate &date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("MM/dd/yyyy")) : QString();
}

void FuelOrderView::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void FuelOrderView::setServices(
    Model *model, Ledgerwickservice *service, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    // Leaves the old bus before the pointer is replaced; afterwards there would be no way to reach
    // it, and its messages would still trigger loads.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void FuelOrderView::wired(platform::Context &context)
{
    setServices(
        context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus(), context.get<platform::IDialogs>());
}

void FuelOrderView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

// Only stores the value. The order id changes at the next activation, so a caller has to activate
// the view afterwards, as showOrder does.
void FuelOrderView::setViewData(const QVariant &data)
{
    m_data = data;
}

void FuelOrderView::showOrder(const QVariant &orderId)
{
    setViewData(orderId);
    viewActivateHandler();
}

void FuelOrderView::viewActivateHandler()
{
    // Null or unset data keeps the earlier id, which lets a location change reload the same order.
    if (m_data.isValid() && !m_data.isNull())
        m_orderId = m_data.toString();
    loadData();
    // The label returns to the selected date until a reply with a schedule date replaces it.
    m_dateLabel = formatDate(m_selectedDate.date());
    emit labelsChanged();
}

void FuelOrderView::loadData()
{
    if (!m_service || !m_model || !m_model->selectedLocation())
        return;
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, Localization::text("loading_data")));
    AsyncToken *token
        = m_service->getFuelOrder(QStringLiteral("fuelOrder"), m_model->selectedLocation()->id(), m_orderId);
    // Without a token there is no responder to lower the count, so it must not be raised.
    if (!token)
        return;
    ++m_pendingLoads;
    emit pendingLoadsChanged();
    QPointer<FuelOrderView> self(this);
    token->addResponder(
        [self](const ResultEvent &e) {
            if (self)
                self->replied(e.text.toUtf8());
        },
        [self](const FaultEvent &) {
            if (self)
                self->loadEnded();
        },
        this);
}

void FuelOrderView::replied(const QByteArray &body)
{
    // A body that cannot be read leaves all labels and rows as they were, but loadEnded still runs
    // below.
    const std::optional<FuelOrderReply> reply = gasolineorders::readFuelOrder(body, QDate::currentDate());
    if (reply) {
        // A reply without shifts keeps the earlier list and label. One with shifts replaces the
        // list and resets the label to its first entry, so a choice made through shiftChosen lasts
        // only until then. An empty list clears the shifts but leaves the label.
        if (reply->shifts) {
            m_shifts.clear();
            for (const FuelOrderShift &s : *reply->shifts)
                m_shifts.append(s.label);
            if (!m_shifts.isEmpty())
                m_shiftLabel = m_shifts.first();
        }
        // Status and total are overwritten by each readable reply, while the date and confirmation
        // number change only when the reply has them.
        m_statusLabel = reply->status;
        if (reply->scheduleDate)
            m_dateLabel = formatDate(*reply->scheduleDate);
        if (reply->number)
            m_confNumberLabel = *reply->number;
        m_totalLabel = reply->total;
        m_products.clear();
        for (const FuelOrderLine &l : reply->lines)
            m_products.append(QVariantMap {{QStringLiteral("caption"), l.caption}, {QStringLiteral("prompt"), l.prompt},
                {QStringLiteral("fuel"), l.fuel.toVariantMap()},
                {QStringLiteral("orderedFuel"), l.orderedFuel ? QVariant(l.orderedFuel->toVariantMap()) : QVariant()}});
        m_refreshed = QDateTime::currentDateTime();
        // The signals come after all fields are set, so a binding never sees a mix of two replies.
        emit labelsChanged();
        emit productsChanged();
        emit refreshedChanged();
    }
    loadEnded();
}

// Shared by replies and faults, to balance the count raised in loadData.
void FuelOrderView::loadEnded()
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

void FuelOrderView::pickDate()
{
    if (!m_dialogs)
        return;
    QPointer<FuelOrderView> self(this);
    m_dialogs->pickDate(
        m_selectedDate,
        [self](const QDateTime &picked) {
            // The dialog may answer after the view is gone, and an invalid date changes nothing.
            if (!self || !picked.isValid())
                return;
            // The time is cut to midnight, so only the day counts. The new label shows at once,
            // but the reply to the reload may replace it with the order's schedule date.
            self->m_selectedDate = QDateTime(picked.date(), QTime(0, 0));
            self->m_dateLabel = formatDate(picked.date());
            emit self->labelsChanged();
            self->loadData();
        },
        platform::IDialogs::DateDialog {QStringLiteral("Select Date"), QStringLiteral("ACCEPT"),
            QStringLiteral("Cancel"), QStringLiteral("Today")});
}

void FuelOrderView::shiftChosen(const QString &label)
{
    m_shiftLabel = label;
    emit labelsChanged();
}

} // namespace ledgerwick
