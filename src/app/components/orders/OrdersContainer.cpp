/*
 * Fetches recent orders and invoices, turns them into one sorted list of load objects and
 * publishes it. init sends the request, apply accepts its reply if no newer request was sent, and
 * readLoads builds the objects. Product names arrive separately through setProductsNames and are
 * kept in m_names, so names and loads may come in either order. The container owns the loads and
 * replaces them together on each accepted reply. It needs a service and a model with a selected
 * location before init does anything.
 */
#include "OrdersContainer.h"

#include "app/model/Model.h"
#include "app/shell/Main.h"
#include "app/utils/F.h"
#include "app/utils/MaterialIcon.h"
#include "app/valueObjects/FuelOrderVO.h"
#include "app/valueObjects/FuelProductVO.h"
#include "brenlo/services/IService.h"
#include "brenlo/tools/DateUtil.h"

#include <QCborArray>

#include <algorithm>

namespace ledgerwick {

namespace {

// Reads strings and numbers alike as text, since a field may come as either. Doubles get 17
// significant digits, enough to read back the same value; 2.5 still gives "2.5". Other kinds, such
// as null or a missing field, give a null string.
QString text(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

/** A load's products in the reply's member order; names from the map where it has them. */
QVariantList readProducts(const QCborValue &products, const QCborMap &names, QObject *parent)
{
    QVariantList out;
    const QCborMap map = products.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        auto *p = new FuelProductVO(parent);
        const QString key = text(it.key());
        // A key that is not a number gives id 0.
        p->setFuelproductid(key.toInt());
        const QCborMap fields = it.value().toMap();
        p->setCost(text(fields.value(QStringLiteral("cost"))));
        p->setVolume(text(fields.value(QStringLiteral("volume"))));
        // The lookup uses the id written back as text, so a key "07" becomes 7 and finds the name
        // under "7". The names map therefore needs string keys.
        const QCborValue name = names.value(QString::number(p->fuelproductid()));
        if (!name.isUndefined() && !name.isNull())
            p->setName(text(name));
        out.append(QVariant::fromValue(p));
    }
    return out;
}

} // namespace

OrdersContainer::OrdersContainer(QQuickItem *parent) : QQuickItem(parent)
{ }

OrdersContainer::~OrdersContainer()
{
    // The pending callback captures this, so it must not run after the destructor.
    if (m_turn)
        platform::FrameTicker::instance().cancel(m_turn);
}

void OrdersContainer::componentComplete()
{
    QQuickItem::componentComplete();
    // An item that is already wired is not wired a second time.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void OrdersContainer::wired(platform::Context &context)
{
    // A service or model set beforehand wins over the one from the context.
    if (!m_service)
        m_service = context.get<brenlo::IService>();
    if (!m_model)
        setModel(context.get<Model>());
}

void OrdersContainer::setModel(Model *model)
{
    m_model = model;
}

QString OrdersContainer::selectedOrderStatus() const
{
    // Covers the empty list too: index 0 is then out of range and the status is empty.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_orders.size())
        return {};
    auto *order = m_orders.at(m_selectedIndex).value<FuelOrderVO *>();
    return order ? order->status() : QString();
}

void OrdersContainer::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void OrdersContainer::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void OrdersContainer::init()
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    if (!m_service || !location)
        return;
    // Each request takes a new number, and replies carrying an older one are ignored: after two
    // quick calls numbered 1 and 2, only the reply to 2 counts. The early return above leaves the
    // number alone, so a request already under way stays valid.
    const int serial = ++m_serial;
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("GasolineOrdersRecent"));
    query.insert(QStringLiteral("locationId"), location->id());
    query.insert(QStringLiteral("orderscount"), 10);
    query.insert(QStringLiteral("invoicecount"), 10);
    if (m_orders.isEmpty())
        setBusy(true);
    // The reply can arrive after this item is gone; the guarded pointer then reads null and the
    // callbacks do nothing.
    QPointer<OrdersContainer> self(this);
    // A failure keeps the list that shows; only the latest request counts.
    m_service->createRequest()
        ->url(Path)
        ->urlParams(query)
        ->group(Group)
        ->onResult([self, serial](const QCborValue &data) {
            if (self)
                self->apply(data, serial);
        })
        ->onError([self, serial](const QCborValue &) {
            // An error of an outdated request must not end the busy state of the newer one.
            if (self && serial == self->m_serial)
                self->setBusy(false);
        });
}

QVariantList OrdersContainer::readLoads(
    const QCborValue &reply, const QCborMap &names, QObject *parent, QString *badDate)
{
    QList<FuelOrderVO *> loads;
    const auto fail = [&](const QString &date) {
        // Deleting a load also deletes its products, which are its children. The loads can go at
        // once because the caller has not received them yet.
        qDeleteAll(loads);
        if (badDate)
            *badDate = date;
        return QVariantList();
    };
    const auto readDate = [](FuelOrderVO *order, const QCborValue &value) {
        const QString t = text(value);
        const QDateTime date = brenlo::DateUtil::string2Date(t);
        order->setDate(date);
        // Milliseconds since the epoch, the key the sort below compares.
        order->setDatetime(double(date.toMSecsSinceEpoch()));
        return date.isValid();
    };
    const QCborMap map = reply.toMap();
    for (const QCborValue &v : map.value(QStringLiteral("orders")).toArray()) {
        const QCborMap o = v.toMap();
        auto *order = new FuelOrderVO(parent);
        // Listed before its date is read, so that a failing date frees this load as well.
        loads.append(order);
        order->setStatus(text(o.value(QStringLiteral("status"))));
        order->setOrderid(text(o.value(QStringLiteral("orderid"))));
        if (!readDate(order, o.value(QStringLiteral("date"))))
            return fail(text(o.value(QStringLiteral("date"))));
        order->setFuelproducts(readProducts(o.value(QStringLiteral("fuelproducts")), names, order));
    }
    const QCborMap invoices = map.value(QStringLiteral("invoices")).toMap();
    for (auto it = invoices.cbegin(); it != invoices.cend(); ++it) {
        const QCborMap o = it.value().toMap();
        auto *order = new FuelOrderVO(parent);
        loads.append(order);
        // An invoice carries its id as the map key, whereas an order has it in a field.
        order->setOrderid(text(it.key()));
        if (!readDate(order, o.value(QStringLiteral("date"))))
            return fail(text(o.value(QStringLiteral("date"))));
        order->setStatus(text(o.value(QStringLiteral("status"))));
        order->setFuelproducts(readProducts(o.value(QStringLiteral("fuelproducts")), names, order));
    }
    // Being stable, the sort leaves loads with equal times in the order they were read, orders
    // ahead of invoices.
    std::stable_sort(loads.begin(), loads.end(),
        [](const FuelOrderVO *a, const FuelOrderVO *b) { return a->datetime() < b->datetime(); });
    QVariantList out;
    for (FuelOrderVO *o : loads)
        out.append(QVariant::fromValue(o));
    return out;
}

void OrdersContainer::apply(const QCborValue &reply, int serial)
{
    if (serial != m_serial)
        return;
    setBusy(false);
    QString badDate;
    QVariantList loads = readLoads(reply, m_names, this, &badDate);
    if (!badDate.isNull()) {
        // The reply is dropped whole; the error goes where uncaught errors go, not up the event loop.
        Main::reportUncaught(QStringLiteral("Error: Could not convert: %1 to Date.").arg(badDate));
        return;
    }
    // The old loads stay alive until the signals below have let bindings move to the new list.
    const QVariantList old = m_orders;
    m_orders = loads;
    // A shorter list can leave the selection past its end: index 7 with 5 loads goes back to 0,
    // while index 3 stays.
    if (m_selectedIndex >= m_orders.size())
        m_selectedIndex = 0;
    emit ordersChanged();
    // Sent even if the index is the same, because selectedOrderStatus shares this signal and the
    // load at that index is a new one.
    emit selectedIndexChanged();
    for (const QVariant &v : old)
        if (QObject *o = v.value<QObject *>())
            o->deleteLater();

    auto &ticker = platform::FrameTicker::instance();
    // A turn planned for the former list would carry an index into loads that are gone.
    if (m_turn)
        ticker.cancel(m_turn);
    m_turn = 0;
    // The list runs from earliest to latest, so the first match is the earliest projected load.
    // With delivered, confirmed, projected, projected, the turn goes to index 2. Without a match
    // the selection stays where it is.
    for (int i = 0; i < m_orders.size(); ++i) {
        if (m_orders.at(i).value<FuelOrderVO *>()->status() == QLatin1String("projected")) {
            m_turn = ticker.callAfterSeconds(
                TurnSeconds,
                [this, i] {
                    // Cleared first, so that neither a later reply nor the destructor cancels a
                    // turn that has already run.
                    m_turn = 0;
                    setSelectedIndex(i);
                    emit turnRequested(i);
                },
                this);
            break;
        }
    }
}

void OrdersContainer::setProductsNames(const QVariant &names)
{
    // Null or invalid input clears the names; the map is also kept for replies still to come.
    m_names = names.isNull() || !names.isValid() ? QCborMap() : QCborValue::fromVariant(names).toMap();
    applyNames();
}

void OrdersContainer::applyNames()
{
    for (const QVariant &v : std::as_const(m_orders)) {
        auto *order = v.value<FuelOrderVO *>();
        if (!order)
            continue;
        for (const QVariant &pv : order->fuelproducts()) {
            auto *p = pv.value<FuelProductVO *>();
            if (!p)
                continue;
            const QCborValue name = m_names.value(QString::number(p->fuelproductid()));
            // A product absent from the new map loses its earlier name.
            p->setName(name.isUndefined() || name.isNull() ? QString() : text(name));
        }
    }
    m_orders = QVariantList(m_orders);
    emit ordersChanged();
}

QString OrdersContainer::getOrderStatusIcon(const QString &status)
{
    if (status == QLatin1String("delivered"))
        return materialicon::RECEIPT;
    if (status == QLatin1String("confirmed") || status == QLatin1String("hard"))
        return materialicon::CHECK_CIRCLE;
    if (status == QLatin1String("projected"))
        return materialicon::PROGRESS_CHECK;
    // An unknown status, including the empty one of a page without a load, has no icon.
    return {};
}

QString OrdersContainer::volumeLabel(const QString &volume)
{
    const QString t = volume.trimmed();
    // Here ok first means "blank, counts as zero" and otherwise takes the result of the parse: " "
    // formats 0, "1200" formats 1200, and "abc" gives an empty label.
    bool ok = t.isEmpty();
    const double n = ok ? 0.0 : t.toDouble(&ok);
    return ok ? F::getInstance()->number0()->format(n) : QString();
}

} // namespace ledgerwick
