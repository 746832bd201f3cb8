/*
 * Gives the daily figures views their shared footing: attach() takes the model and the bus, and
 * messages on that bus then drive the hooks a subclass fills in. The bus pointer is a plain one,
 * so unwired() must drop the subscriptions and the pointer before the bus goes away.
 */
#include "LocationDataView.h"

#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "platform/context/MessageBus.h"

#include <QQmlEngine>

namespace ledgerwick {

LocationDataView::LocationDataView(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

LocationDataView::~LocationDataView() = default;

QString LocationDataView::backButtonTitle() const
{
    return Localization::text("summary");
}

bool LocationDataView::isPhone() const
{
    // Without a model or a form factor the phone layout is assumed.
    return !m_model || !m_model->formFactor() || !m_model->formFactor()->isTablet();
}

void LocationDataView::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void LocationDataView::attach(Model *model, platform::MessageBus *bus)
{
    // The earlier bus and model are let go before the members are overwritten; afterwards nothing
    // would point to them, and a second attach() would leave two subscriptions answering one
    // message.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_bus = bus;
    m_formFactor.follow(m_model, this, [this] { emit formFactorChanged(); });
    if (!m_model)
        emit formFactorChanged();
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void LocationDataView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

Model *LocationDataView::model() const
{
    return m_model;
}

QString LocationDataView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void LocationDataView::setRefreshed(const QDateTime &time)
{
    m_refreshed = time;
    emit refreshedChanged();
}

void LocationDataView::countLoadStarted()
{
    // Each call needs one countLoadEnded() to match it, since the count is not held at zero.
    ++m_pendingLoads;
    emit pendingLoadsChanged();
}

void LocationDataView::countLoadEnded()
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
}

} // namespace ledgerwick
