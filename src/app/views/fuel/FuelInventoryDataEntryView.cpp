/*
 * Loads the daily tank readings of the selected location, keeps them as a reply object for the
 * panels to show, and posts them back. loadData sends the request, onReply lets through only the
 * answer to the latest one, and applyInventory parses it, replaces the held reply and has
 * buildPanels announce the new panels. panelChanged then brings up the save button, and a
 * successful save starts another load. m_serial marks the newest load, while m_pending counts the
 * loads and saves still open.
 */
#include "FuelInventoryDataEntryView.h"

#include "app/components/orders/OrdersContainer.h"
#include "app/controller/UMController.h"
#include "app/controller/fuel/FuelInventoryReply.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/shell/Main.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborArray>
#include <QQmlEngine>

LW_REGISTER_VIEW(FuelInventoryDataEntryView)

namespace ledgerwick {

FuelInventoryDataEntryView::FuelInventoryDataEntryView(QQuickItem *parent)
    : QQuickItem(parent), m_editSwitch(&UMController::editSwitch)
{ }

FuelInventoryDataEntryView::~FuelInventoryDataEntryView()
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
}

QString FuelInventoryDataEntryView::backButtonTitle() const
{
    return Localization::text("summary");
}

QString FuelInventoryDataEntryView::statusText() const
{
    return Localization::text("fuel_inventory");
}

QObject *FuelInventoryDataEntryView::reply() const
{
    return m_reply;
}

void FuelInventoryDataEntryView::setOrdersContainer(OrdersContainer *orders)
{
    if (orders == m_orders)
        return;
    m_orders = orders;
    emit ordersContainerChanged();
}

void FuelInventoryDataEntryView::componentComplete()
{
    // An item its context has already wired is skipped, so that the services are not set a second
    // time.
    QQuickItem::componentComplete();
    // Made by the shell from its look, the item wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void FuelInventoryDataEntryView::setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service,
    platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    // Leaves the previous bus before the pointer is replaced. Otherwise a repeated call with the
    // same bus would add second handlers, and one message would start two loads.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_legacy = legacy;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    if (m_bus) {
        // A location message passes the checks in viewActivateHandler first, while a refresh
        // message loads straight away.
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void FuelInventoryDataEntryView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), context.get<brenlo::IService>(), &context.bus(),
        context.get<platform::IDialogs>());
}

void FuelInventoryDataEntryView::unwired(platform::Context &)
{
    // Only a wired screen takes bus messages.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

QString FuelInventoryDataEntryView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void FuelInventoryDataEntryView::viewActivateHandler()
{
    if (!m_model || !m_model->selectedLocation() || !m_model->selectedLocation()->locationVO())
        return;
    loadData();
}

void FuelInventoryDataEntryView::loadData()
{
    const QString id = selectedLocationId();
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, QString(), false));
    // Each load makes the earlier ones stale. With loads 4 and 5 open, the answer to 4 only lowers
    // m_pending, and a fault of 4 leaves the busy indicator up for 5.
    const int serial = ++m_serial;
    AsyncToken *token = m_legacy ? m_legacy->getDailyFuelInventory(QStringLiteral("dailyFuelInventory"), id) : nullptr;
    if (token) {
        ++m_pending;
        QPointer<FuelInventoryDataEntryView> self(this);
        token->addResponder(
            [self, serial, id](const ResultEvent &e) {
                if (self)
                    self->onReply(serial, id, e.text);
            },
            [self, serial](const FaultEvent &) {
                if (!self)
                    return;
                --self->m_pending;
                // The panels stay as they were.
                if (serial == self->m_serial)
                    self->hideBusy();
            },
            this);
    }
    // The recent loads start anew with every load, without waiting for the inventory reply.
    if (m_orders)
        m_orders->init();
}

void FuelInventoryDataEntryView::onReply(int serial, const QString &locationId, const QString &text)
{
    --m_pending;
    if (serial == m_serial)
        applyInventory(locationId, text);
}

void FuelInventoryDataEntryView::applyInventory(const QString &locationId, const QString &text)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(text.toUtf8(), &error);
    if (!error.isEmpty()) {
        // Nothing on screen changes; the error goes where uncaught errors go, not up the event loop.
        Main::reportUncaught(QStringLiteral("Error: the daily fuel inventory is no JSON: %1").arg(error));
        emit loaded();
        return;
    }
    const QCborValue products = reply.toMap().value(QStringLiteral("products"));
    // A reply whose products are missing or null keeps the held readings and panels, yet still
    // moves the refresh time and clears the product names of the orders panel. An empty array
    // counts as products and replaces the held reply.
    const bool hasProducts = !products.isNull() && !products.isUndefined();
    if (hasProducts) {
        // The old reply has to live through buildPanels, because the panels on screen read from it
        // until panelsChanged points them to the new one.
        FuelInventoryReply *old = m_reply;
        m_reply = new FuelInventoryReply(products.toArray(), locationId, this);
        buildPanels();
        // The rebuilt panels no longer read the old one.
        if (old)
            old->deleteLater();
    }
    m_refreshed = QDateTime::currentDateTime();
    emit refreshedChanged();
    hideBusy();
    if (m_orders)
        m_orders->setProductsNames(hasProducts ? QVariant(m_reply->productNames().toVariantMap()) : QVariant());
    emit loaded();
}

void FuelInventoryDataEntryView::buildPanels()
{
    setSaveVisible(false);
    // The edit right is asked for at every build, so a changed right takes effect with the next
    // reply that brings products. An unset switch means read only.
    m_editable = m_editSwitch && m_editSwitch(EditSwitch);
    // Each build's entries differ from the last ones, so the look makes every panel again (closed).
    ++m_builds;
    QVariantList panels;
    // Build 3 with two products gives {product 0, build 3} and {product 1, build 3}; the next
    // build differs in its number even if the products are the same.
    for (int i = 0; m_reply && i < m_reply->productCount(); ++i)
        panels.append(QVariantMap {{QStringLiteral("product"), i}, {QStringLiteral("build"), m_builds}});
    m_panels = panels;
    // The properties reply, editable and panels share this signal, so all three must hold their
    // new values before it goes out.
    emit panelsChanged();
}

void FuelInventoryDataEntryView::setSaveVisible(bool visible)
{
    if (visible == m_saveVisible)
        return;
    m_saveVisible = visible;
    emit saveButtonVisibleChanged();
}

void FuelInventoryDataEntryView::panelChanged()
{
    if (m_editable)
        setSaveVisible(true);
}

void FuelInventoryDataEntryView::hideBusy()
{
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

void FuelInventoryDataEntryView::save()
{
    if (!m_reply || !m_service || !m_saveVisible)
        return;
    const QString id = selectedLocationId();
    // Example: the readings were loaded for location 12, then 15 was selected and its load failed.
    // The held reply still says 12, so saving stops here instead of posting the readings of 12
    // under the id of 15.
    if (id.isEmpty() || m_reply->locationId() != id) {
        // The readings were loaded for another location (or its reload failed or is under way).
        if (m_dialogs)
            m_dialogs->toast(Localization::text("reload_before_saving"), platform::IDialogs::Duration::Long);
        return;
    }
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("dailyFuelInventory"));
    query.insert(QStringLiteral("locationId"), id);
    ++m_pending;
    // The answer may come after the screen is gone; both handlers check this pointer before they
    // touch any member.
    QPointer<FuelInventoryDataEntryView> self(this);
    m_service->createRequest()
        ->url(QStringLiteral("/rest/i49.php"))
        ->method(QStringLiteral("POST"))
        ->contentType(QStringLiteral("application/json"))
        ->urlParams(query)
        ->data(m_reply->saveBody())
        ->label(SaveLabel)
        ->onResult([self](const QCborValue &) {
            if (!self)
                return;
            --self->m_pending;
            emit self->saved(true);
            // The busy indicator is not hidden here: it stays up through the reload, whose reply
            // hides it. That reply also rebuilds the panels and takes the save button away.
            self->loadData();
        })
        ->onError([self](const QCborValue &) {
            if (!self)
                return;
            --self->m_pending;
            // Entries and the save button stay, so the user can save again.
            self->hideBusy();
            if (self->m_dialogs)
                self->m_dialogs->toast(Localization::text("save_error_occurred"), platform::IDialogs::Duration::Long);
            emit self->saved(false);
        });
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, QString(), false));
}

} // namespace ledgerwick
