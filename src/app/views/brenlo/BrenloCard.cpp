/*
 * Loads the card in two stages: init requests the licensed devices of the selected location, and
 * unless that leaves the promotion showing, sendStatusAndOrders asks for live status and current
 * orders side by side. Each load has its own number in m_load, and the reply handlers compare the
 * number they captured before touching the card, so late answers are dropped. All requests share
 * one group, which lets clear and the destructor cancel them together. The card owns the device
 * records and replaces them through setDevices.
 */
#include "BrenloCard.h"

#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/valueObjects/BLDeviceVO.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/settings/Settings.h"

#include <QCborArray>
#include <QCborMap>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

LW_REGISTER_CARD(brenloCard, BrenloCard)

namespace ledgerwick {

namespace {

// The id goes into a path or a query, so reserved characters must not alter the URL: "a/b" becomes
// "a%2Fb".
QString percent(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

BrenloCard::BrenloCard(QQuickItem *parent)
    : Card(parent), m_devices(new platform::ListCollection(this)), m_orders(new platform::ListCollection(this))
{
    setTitleText(QStringLiteral("Brenlo"));
    setEnableFog(true);
    setSwipeable(true);
    connect(this, &Card::hide, this, &BrenloCard::clear);
}

BrenloCard::~BrenloCard()
{
    // The group's requests hold handlers on this card.
    if (m_service && m_serviceGuard)
        m_service->cancel(QString::fromLatin1(Group));
    qDeleteAll(deviceList());
}

void BrenloCard::componentComplete()
{
    Card::componentComplete();
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void BrenloCard::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), context.get<Model>(), context.get<platform::Settings>());
}

void BrenloCard::setServices(brenlo::IService *service, Model *model, platform::Settings *settings)
{
    m_service = service;
    // The service is an interface, so its QObject side is found by a cast. The guard turns null
    // when that object dies, which the raw pointer cannot show; uses of the service therefore
    // check both, and a service that is no QObject counts as absent.
    m_serviceGuard = dynamic_cast<QObject *>(service);
    m_model = model;
    m_settings = settings;
}

QList<BLDeviceVO *> BrenloCard::deviceList() const
{
    QList<BLDeviceVO *> out;
    for (const QVariant &v : m_devices->source())
        if (auto *d = qobject_cast<BLDeviceVO *>(v.value<QObject *>()))
            out.append(d);
    return out;
}

// Takes ownership of the given records and drops the old ones that are not among them. Going from
// A, B to B, A deletes nothing, while an empty list deletes both.
void BrenloCard::setDevices(const QList<BLDeviceVO *> &devices)
{
    const QList<BLDeviceVO *> old = deviceList();
    QVariantList items;
    items.reserve(devices.size());
    for (BLDeviceVO *d : devices) {
        d->setParent(this);
        items.append(QVariant::fromValue<QObject *>(d));
    }
    // The collection gets its new content before any old record is released, and deleteLater puts
    // the deletion off to the event loop, so rows still showing a record can let go of it first.
    m_devices->setSource(items);
    for (BLDeviceVO *d : old)
        if (!devices.contains(d))
            d->deleteLater();
}

void BrenloCard::clear()
{
    ++m_load; // answers of the requests cancelled here change nothing
    if (m_service && m_serviceGuard)
        m_service->cancel(QString::fromLatin1(Group));
    setDevices({});
    m_orders->removeAll();
    m_promoVisible = false;
    m_statusUnknown = false;
    m_devicesNotLoaded = false;
    m_ordersNotLoaded = false;
    m_ordersAnswered = false;
    setIsLoading(false);
    emit stateChanged();
}

void BrenloCard::init()
{
    // Clearing comes before the checks, so without a location the card ends up empty instead of
    // showing the previous one's data.
    clear();
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    if (!m_service || !m_serviceGuard || !location)
        return;
    // Must be read after clear, which raises the number; a copy taken earlier would make this
    // load's own answers look stale.
    const int load = m_load;
    const QString id = location->id();
    QPointer<BrenloCard> self(this);
    setIsLoading(true);
    m_service->createRequest()
        ->url(QString::fromLatin1(LicensesPath) + percent(id))
        ->group(QString::fromLatin1(Group))
        ->managed(true)
        ->onResult([self, load, id](const QCborValue &result) {
            if (!self || self->m_load != load)
                return;
            self->licensesAnswered(result);
            // With the promotion showing there are no devices, so status and orders are not
            // requested.
            if (!self->m_promoVisible)
                self->sendStatusAndOrders(id);
        })
        ->onError([self, load](const QCborValue &error) {
            if (self && self->m_load == load)
                self->licensesFailed(error);
        });
}

void BrenloCard::licensesAnswered(const QCborValue &result)
{
    if (!result.isArray())
        return; // the list stays as it is, and the card goes on
    // When devices were found the loading state stays on; statusCompleted ends it once the status
    // request is over.
    setDevices(brenlo::extractArray<BLDeviceVO>(QVariant::fromValue(result)));
    if (m_devices->length() == 0) {
        m_promoVisible = true;
        setIsLoading(false);
        emit stateChanged();
    }
}

void BrenloCard::licensesFailed(const QCborValue &error)
{
    setIsLoading(false);
    // A lost connection is no sign that the location lacks the product: no promotion, only the note.
    if (error.toMap().value(QStringLiteral("type")).toString() == QLatin1String("ioError"))
        m_devicesNotLoaded = true;
    else
        m_promoVisible = true;
    emit stateChanged();
}

QString BrenloCard::cloudUrl() const
{
    return m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::OrderingCloudApi)) : QString();
}

void BrenloCard::sendStatusAndOrders(const QString &locationId)
{
    if (!m_service || !m_serviceGuard)
        return;
    const int load = m_load;
    const QString base = cloudUrl();
    QPointer<BrenloCard> self(this);
    // This request has only a completion handler, so statusCompleted itself tells success from
    // failure by the request's status, and ends the loading state in both cases.
    m_service->createRequest()
        ->endpoint(base)
        ->url(QString::fromLatin1(StatusPath).arg(percent(locationId)))
        ->group(QString::fromLatin1(Group))
        ->onComplete([self, load](brenlo::IServiceRequest *r) {
            if (self && self->m_load == load)
                self->statusCompleted(r);
        });
    // The error handler only sets its flag. Completion emits stateChanged, which publishes that
    // flag together with ordersAnswered.
    m_service->createRequest()
        ->endpoint(base)
        ->url(QString::fromLatin1(OrdersPath).arg(percent(locationId)))
        ->group(QString::fromLatin1(Group))
        ->onResult([self, load](const QCborValue &result) {
            if (!self || self->m_load != load)
                return;
            // An empty array needs no work, as clear has already emptied the orders.
            if (result.isArray() && !result.toArray().isEmpty()) {
                QVariantList rows;
                for (const QCborValue &o : result.toArray())
                    rows.append(QVariant::fromValue(o.toMap()));
                self->m_orders->setSource(rows);
            }
        })
        ->onError([self, load](const QCborValue &) {
            if (self && self->m_load == load)
                self->m_ordersNotLoaded = true;
        })
        ->onComplete([self, load](brenlo::IServiceRequest *) {
            if (!self || self->m_load != load)
                return;
            self->m_ordersAnswered = true;
            emit self->stateChanged();
        });
}

void BrenloCard::statusCompleted(brenlo::IServiceRequest *r)
{
    setIsLoading(false);
    QList<BLDeviceVO *> devices = deviceList();
    // Three outcomes: a reply with code 200 is merged; a completed request with another code
    // merges nothing and leaves statusUnknown false; a request that did not complete sets
    // statusUnknown, so rows can say so instead of offline.
    const bool answered = r->status() == QLatin1String("complete");
    if (answered && r->statusCode() == 200)
        mergeStatus(devices, r->result());
    m_statusUnknown = !answered;
    sortOnlineFirst(devices);
    // These are the same records in a new order, so setDevices deletes none of them.
    setDevices(devices);
    emit stateChanged();
}

void BrenloCard::mergeStatus(const QList<BLDeviceVO *> &devices, const QCborValue &statusRows)
{
    if (!statusRows.isArray())
        return;
    for (const QCborValue &v : statusRows.toArray()) {
        if (!v.isMap())
            continue;
        const QCborMap row = v.toMap();
        // PINs are compared as text, so a numeric 1234 in the row matches a device whose PIN is
        // "1234".
        const QString pin = row.value(QStringLiteral("pin")).toVariant().toString();
        // A missing or null field gives an empty string, which overwrites whatever the device held
        // before.
        auto field = [&row](const char *key) {
            const QCborValue f = row.value(QLatin1String(key));
            return f.isUndefined() || f.isNull() ? QString() : f.toVariant().toString();
        };
        // The loop does not stop at the first match, so devices sharing a PIN all receive the row.
        for (BLDeviceVO *d : devices) {
            if (d->pin() != pin)
                continue;
            d->setAppVersion(field("appVersion"));
            d->setPosStatus(field("posStatus"));
            d->setVeskAuthStatus(field("veskAuthStatus"));
            d->setUpTime(field("upTime"));
            d->setPosType(field("posType"));
            // Having a row is what makes a device online; nothing here sets it back to offline.
            d->setIsOnline(true);
        }
    }
}

void BrenloCard::sortOnlineFirst(QList<BLDeviceVO *> &devices)
{
    // Stability keeps each group's order: A offline, B online, C offline, D online becomes B, D,
    // A, C.
    std::stable_sort(devices.begin(), devices.end(),
        [](const BLDeviceVO *a, const BLDeviceVO *b) { return a->isOnline() && !b->isOnline(); });
}

} // namespace ledgerwick
