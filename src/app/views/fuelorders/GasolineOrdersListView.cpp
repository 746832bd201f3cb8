#include "GasolineOrdersListView.h"

#include "app/controller/fuelorders/GasolineOrders.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>
#include <QLoggingCategory>

LW_REGISTER_VIEW(GasolineOrdersListView)

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcGasolineOrders, "lw.GasolineOrders")

namespace {
const QString CacheName = QStringLiteral("gasolineOrdersList");
}

GasolineOrdersListView::GasolineOrdersListView(QQuickItem *parent)
    : LocationDataView(parent), m_rows(new platform::ListCollection(this))
{ }

GasolineOrdersListView::~GasolineOrdersListView() = default;

void GasolineOrdersListView::setServices(
    Model *model, Ledgerwickservice *service, platform::MessageBus *bus, ViewNavigator *navigator)
{
    m_service = service;
    m_navigator = navigator;
    attach(model, bus);
}

void GasolineOrdersListView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus(), context.get<ViewNavigator>());
}

void GasolineOrdersListView::viewActivateHandler()
{
    const QString id = selectedLocationId();
    if (id.isEmpty())
        return;
    const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(CacheName, id);
    const QCborValue data = entry.value(QStringLiteral("data")).value<QCborValue>();
    if (!entry.isEmpty() && data.isArray()) {
        show(data.toArray(), entry.value(QStringLiteral("updateTime")).toDateTime());
        return;
    }
    loadData();
}

void GasolineOrdersListView::loadData()
{
    const QString id = selectedLocationId();
    if (id.isEmpty() || !m_service)
        return;
    if (bus())
        bus()->dispatch(ShowBusyIndicatorMessage(this));
    AsyncToken *token = m_service->getGasolineOrders(QStringLiteral("gasolineOrders"), id);
    if (!token)
        return;
    countLoadStarted();
    // The responder lives with the service, so a late reply is still stored for its location.
    QPointer<GasolineOrdersListView> self(this);
    token->addResponder(
        [self, id](const ResultEvent &e) {
            const std::optional<QCborArray> orders = gasolineorders::readOrders(e.text.toUtf8(), id);
            const QDateTime now = QDateTime::currentDateTime();
            if (orders)
                EncryptedLocalStorageHelper::setValueByNameId(
                    CacheName, id, QVariant::fromValue(QCborValue(*orders)), now);
            else
                qCInfo(lcGasolineOrders) << "orders reply without a list for" << id;
            if (self)
                self->loadEnded(id, orders, now);
        },
        [self, id](const FaultEvent &) {
            if (self)
                self->loadEnded(id, std::nullopt, {});
        },
        m_service);
}

void GasolineOrdersListView::loadEnded(
    const QString &locationId, const std::optional<QCborArray> &orders, const QDateTime &time)
{
    countLoadEnded();
    if (orders && locationId == selectedLocationId())
        show(*orders, time);
    if (bus())
        bus()->dispatch(HideBusyIndicatorMessage());
}

void GasolineOrdersListView::show(const QCborArray &orders, const QDateTime &time)
{
    m_orders = orders;
    QVariantList rows;
    rows.reserve(orders.size());
    for (const QCborValue &v : orders)
        rows.append(QVariant::fromValue(v));
    m_rows->setSource(rows);
    setRefreshed(time);
    const QStringList labels = isPhone() ? QStringList() : gasolineorders::productCaptions(orders);
    if (labels != m_productsLabels) {
        m_productsLabels = labels;
        emit productsLabelsChanged();
    }
    QPointer<GasolineOrdersListView> self(this);
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [self] {
            if (self)
                emit self->scrollRequested(gasolineorders::scrollTarget(self->m_orders, QDateTime::currentDateTime()));
        },
        this);
}

void GasolineOrdersListView::openOrder(int index)
{
    if (index < 0 || index >= m_orders.size())
        return;
    const QCborValue id = m_orders.at(index).toMap().value(QStringLiteral("orderid"));
    const QString orderId = id.isString() ? id.toString() : id.toVariant().toString();
    if (isPhone()) {
        if (m_navigator)
            m_navigator->pushView(QStringLiteral("FuelOrderView"), orderId);
        return;
    }
    if (model())
        model()->setSidebarVisible(false);
    m_orderPaneOpen = true;
    m_paneOrderId = orderId;
    emit orderPaneChanged();
}

} // namespace ledgerwick
