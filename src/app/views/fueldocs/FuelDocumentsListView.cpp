/*
 * Fills one location's list of fuel documents from a local cache or the service, with the
 * differences between the lists kept in a table looked up by view name. Activation and location
 * messages lead to viewActivateHandler, which shows the cached copy or falls through to loadData.
 * A reply goes through readReply into the cache, then to loadEnded, which closes the load and may
 * hand the records to show. setServices has to run first: without a model there is no location id,
 * and both entry points return early.
 */
#include "FuelDocumentsListView.h"

#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/views/docflow/DocflowListView.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"

#include <QCborMap>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcFuelDocuments, "lw.FuelDocuments")

namespace {

const QList<FuelDocumentsKind> &kinds()
{
    // The entries are positional, so their values must follow the field order of
    // FuelDocumentsKind. The two neighbouring flags and texts are easy to swap without a compile
    // error.
    static const QList<FuelDocumentsKind> all = {
        {QStringLiteral("FuelInvoicesListView"), QStringLiteral("fuel_invoices"), QString(),
            QStringLiteral("getFuelInvoicesList"), QStringLiteral("gasolineInvoices"), QStringLiteral("invoices"), true,
            QStringLiteral("date"), QStringLiteral("fuelInvoicesList"), QString(), true, 425},
        {QStringLiteral("BOLsListView"), QString(), QStringLiteral("BOLs List"), QStringLiteral("getBOLsList"),
            QStringLiteral("bols"), QStringLiteral("bols"), false, QStringLiteral("boldate"),
            QStringLiteral("bolsList"), QStringLiteral("loading_data"), false, 415},
        {QStringLiteral("CreditCardsListView"), QString(), QStringLiteral("Credit Cards"),
            QStringLiteral("getCreditCardsList"), QStringLiteral("creditCards"), QStringLiteral("creditcards"), false,
            QStringLiteral("summarydate"), QStringLiteral("creditCardsList"), QStringLiteral("loading_data"), false,
            350},
    };
    return all;
}

// Gives numbers and strings one common text form for sorting. The order is therefore textual: 10
// sorts before 9, because "1" is less than "9". A missing key, or one of another type, gives empty
// text and sorts first.
QString keyText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble());
    return QString();
}

} // namespace

// The pointer stays valid for the rest of the program, as it points into a constant static list.
// An unknown name gives null, which callers must check.
const FuelDocumentsKind *FuelDocumentsKind::find(const QString &viewName)
{
    for (const FuelDocumentsKind &k : kinds())
        if (k.viewName == viewName)
            return &k;
    return nullptr;
}

FuelDocumentsListView::FuelDocumentsListView(const QString &viewName, QQuickItem *parent)
    : QQuickItem(parent), m_rows(new platform::ListCollection(this))
{
    if (const FuelDocumentsKind *k = FuelDocumentsKind::find(viewName))
        m_kind = *k;
    setFlag(ItemHasContents, false);
}

FuelDocumentsListView::~FuelDocumentsListView() = default;

QString FuelDocumentsListView::backButtonTitle() const
{
    return DocflowListView::text(QStringLiteral("summary"));
}

QString FuelDocumentsListView::statusText() const
{
    return m_kind.titleKey.isEmpty() ? m_kind.fixedTitle : DocflowListView::text(m_kind.titleKey);
}

// An empty result means that the reply is unusable, while an empty array is a valid answer with no
// records. The caller relies on this difference when it decides whether to write the cache.
std::optional<QCborArray> FuelDocumentsListView::readReply(const FuelDocumentsKind &kind, const QString &body)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body.toUtf8(), &error);
    if (!error.isEmpty() || !reply.isMap())
        return std::nullopt;
    const QCborValue root = reply.toMap().value(kind.root);
    QCborArray records;
    // For an object root the member names are dropped: {"a": X, "b": Y} becomes the two records X
    // and Y.
    if (kind.rootIsObject) {
        if (!root.isMap())
            return std::nullopt;
        for (auto it = root.toMap().cbegin(); it != root.toMap().cend(); ++it)
            records.append(it.value());
    } else {
        if (!root.isArray())
            return std::nullopt;
        records = root.toArray();
    }
    QList<QCborValue> list(records.cbegin(), records.cend());
    // Records with equal keys keep their order from the reply. A record that is not an object
    // reads as an empty map, so its key is empty and it sorts to the front.
    std::stable_sort(list.begin(), list.end(), [&](const QCborValue &a, const QCborValue &b) {
        return keyText(a.toMap().value(kind.sortKey)) < keyText(b.toMap().value(kind.sortKey));
    });
    QCborArray sorted;
    for (const QCborValue &v : list)
        sorted.append(v);
    return sorted;
}

void FuelDocumentsListView::componentComplete()
{
    QQuickItem::componentComplete();
    // The isWired check keeps a view that its context has already wired from being wired a second
    // time.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

// Subscriptions on the previous bus are dropped before the new one is stored; otherwise a repeated
// call would leave the old handlers running beside the new ones. A null bus is accepted and means
// no messages.
void FuelDocumentsListView::setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_service = service;
    m_bus = bus;
    if (m_bus) {
        // A new location may be served from the cache, while a refresh message goes straight to
        // loadData and bypasses it.
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

// The services are set before the handler runs, because it needs the model to find the location.
// Kinds that show on activation skip this start and wait for viewActivated, so a kind uses just
// one of the two.
void FuelDocumentsListView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus());
    if (!m_kind.showOnActivation)
        viewActivateHandler();
}

void FuelDocumentsListView::unwired(platform::Context &)
{
    // Only a wired screen takes bus messages.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

void FuelDocumentsListView::viewActivated()
{
    if (m_kind.showOnActivation)
        viewActivateHandler();
}

// Empty when the model is gone or no location is selected; callers take that as nothing to load.
QString FuelDocumentsListView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void FuelDocumentsListView::viewActivateHandler()
{
    const QString id = selectedLocationId();
    if (id.isEmpty())
        return;
    const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(m_kind.cacheName, id);
    const QCborValue data = entry.value(QStringLiteral("data")).value<QCborValue>();
    // An entry whose data is not an array counts as not cached and leads to a load. A cached empty
    // array is a hit and shows an empty list.
    if (!entry.isEmpty() && data.isArray()) {
        // The stored time is passed on, so the refreshed time tells the age of the copy and not
        // when it was shown.
        show(data.toArray(), entry.value(QStringLiteral("updateTime")).toDateTime());
        return;
    }
    loadData();
}

void FuelDocumentsListView::loadData()
{
    const QString id = selectedLocationId();
    if (id.isEmpty() || !m_service)
        return;
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(
            this, m_kind.busyKey.isEmpty() ? QString() : DocflowListView::text(m_kind.busyKey), false));
    AsyncToken *token = nullptr;
    // The operation is called by its name at run time, so the name and both argument types must
    // match an invokable method of the service. The direct connection makes the call finish here,
    // with the token already set; a failed lookup leaves it null.
    const QByteArray op = m_kind.operation.toLatin1();
    if (!QMetaObject::invokeMethod(m_service, op.constData(), Qt::DirectConnection,
            Q_RETURN_ARG(ledgerwick::AsyncToken *, token), Q_ARG(QString, m_kind.method), Q_ARG(QString, id)))
        qCWarning(lcFuelDocuments) << "the service has no operation" << m_kind.operation;
    // Offline: the service showed its toast and closed the busy indicator.
    if (!token)
        return;
    // Raised only once a token exists, since each responder below lowers it again through
    // loadEnded. Two overlapping loads count as 2.
    ++m_pendingLoads;
    emit pendingLoadsChanged();
    // The reply is stored even when the screen has gone: the responder lives with the service.
    const FuelDocumentsKind kind = m_kind;
    // The responders hold a guarded pointer and their own copies of the kind and id, because no
    // field of the view may be read after it is destroyed.
    QPointer<FuelDocumentsListView> self(this);
    token->addResponder(
        [self, kind, id](const ResultEvent &e) {
            const std::optional<QCborArray> records = readReply(kind, e.text);
            // One time serves both the cache and the screen, so showing the cached copy later
            // gives the same refreshed time.
            const QDateTime now = QDateTime::currentDateTime();
            // An unreadable reply leaves the earlier cache entry in place.
            if (records)
                EncryptedLocalStorageHelper::setValueByNameId(
                    kind.cacheName, id, QVariant::fromValue(QCborValue(*records)), now);
            else
                qCInfo(lcFuelDocuments) << kind.cacheName << "for" << id << "could not be read";
            if (self)
                self->loadEnded(id, records, now);
        },
        [self, id](const FaultEvent &) {
            if (self)
                self->loadEnded(id, std::nullopt, {});
        },
        m_service);
}

// Success and fault both end here, so the count and the busy indicator are settled either way.
// Without records the rows and their time stay as they were.
void FuelDocumentsListView::loadEnded(
    const QString &locationId, const std::optional<QCborArray> &records, const QDateTime &time)
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
    if (records && locationId == selectedLocationId())
        show(*records, time);
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

// Replaces the whole source, then sets the time, so a listener to refreshedChanged already finds
// the new rows.
void FuelDocumentsListView::show(const QCborArray &records, const QDateTime &time)
{
    QVariantList rows;
    rows.reserve(records.size());
    for (const QCborValue &v : records)
        rows.append(QVariant::fromValue(v));
    m_rows->setSource(rows);
    m_refreshed = time;
    emit refreshedChanged();
}

} // namespace ledgerwick
