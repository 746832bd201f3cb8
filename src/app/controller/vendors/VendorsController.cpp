/*
 * Keeps one collection per document type for the selected location and fills each from its own
 * HTTP request. A sign-in or a change of location queues a reload, which drops the old collections
 * and names, announces that, and starts the loads. Each completed request leaves the in-flight
 * list and hands its result to its collection; when the "1" collection is ready, the name index is
 * built from it. Callbacks hold guarded pointers, since a collection or the controller may be gone
 * by the time they run.
 */
#include "VendorsController.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/controller/auth/AuthToken.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "brenlo/model/async/impl/AsyncCollection.h"
#include "brenlo/services/impl/RequestAuthType.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QNetworkAccessManager>

namespace ledgerwick {

namespace {

QString typeOrMerchandise(const QString &type)
{
    return type.isEmpty() ? QStringLiteral("1") : type;
}

} // namespace

VendorsController::VendorsController(Model *model, AuthController *auth, QObject *parent)
    : QObject(parent), m_model(model), m_auth(auth)
{
    if (m_auth)
        connect(m_auth, &AuthController::authStatusChange, this, [this] {
            if (m_auth->authStatus() == AuthStatus::OK)
                scheduleReload();
        });
    if (m_model)
        connect(m_model, &Model::propertyChange, this, [this](const QString &name) {
            if (name == QLatin1String("selectedLocation"))
                scheduleReload();
        });
}

VendorsController::~VendorsController()
{
    // Cancelled requests would complete collections of a controller that is going.
    const auto inFlight = m_inFlight;
    // The member list is emptied first and a copy is walked, so a callback that edits m_inFlight
    // during a deletion cannot disturb the loop.
    m_inFlight.clear();
    for (const QPointer<brenlo::ServiceRequest> &r : inFlight)
        if (r)
            delete r.data();
}

void VendorsController::setNetwork(QNetworkAccessManager *network)
{
    m_network = network;
}

brenlo::AsyncCollection *VendorsController::getCurrentLocationVendors(const QString &type) const
{
    return m_collections.value(typeOrMerchandise(type)).data();
}

QString VendorsController::getMerchandiseVendorName(const QString &id) const
{
    return m_names.value(id);
}

int VendorsController::requestsInFlight() const
{
    int n = 0;
    // The guarded pointer turns null when its request is destroyed, so such an entry is not
    // counted.
    for (const QPointer<brenlo::ServiceRequest> &r : m_inFlight)
        n += r ? 1 : 0;
    return n;
}

void VendorsController::scheduleReload()
{
    // Signals arriving before the queued frame share one reload: a sign-in and a location change
    // together start four requests, not eight.
    if (m_reloadQueued)
        return;
    m_reloadQueued = true;
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [this] {
            // Cleared before change() is emitted, so a listener that triggers another reload can
            // still queue it.
            m_reloadQueued = false;
            for (const QPointer<brenlo::AsyncCollection> &c : std::as_const(m_collections))
                if (c)
                    c->deleteLater();
            m_collections.clear();
            m_names.clear();
            // Emitted even if loadVendors then returns early, so views drop the previous
            // location's vendors when nothing can be loaded.
            emit change();
            loadVendors(false);
        },
        this);
}

void VendorsController::loadVendors(bool emptyOnly)
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    const QString accountUrl = m_model ? m_model->accountUrl() : QString();
    const AuthToken *token = m_auth && m_auth->authData() ? m_auth->authData()->token() : nullptr;
    // These checks also protect request(), which uses m_model without testing it.
    if (!location || location->id().isEmpty() || accountUrl.isEmpty() || !token || token->access_token().isEmpty())
        return;
    if (emptyOnly) {
        if (requestsInFlight() > 0)
            return;
    } else {
        // Cancelling completes a request, and its callback removes it from m_inFlight, so the loop
        // needs a copy.
        const auto inFlight = m_inFlight;
        for (const QPointer<brenlo::ServiceRequest> &r : inFlight)
            if (r)
                r->cancel();
    }
    for (const char *t : {"2", "3", "4", "1"}) {
        const QString type = QString::fromLatin1(t);
        const brenlo::AsyncCollection *c = m_collections.value(type);
        // If "2" holds five vendors and "3" holds none, "2" is kept and "3" is asked for again.
        if (emptyOnly && c && c->items() && c->items()->length() > 0)
            continue;
        request(type, location->id(), token->access_token());
    }
}

void VendorsController::request(const QString &type, const QString &locationId, const QString &token)
{
    if (brenlo::AsyncCollection *old = m_collections.value(type))
        old->deleteLater();
    auto *collection = new brenlo::AsyncCollection(this);
    // The collection is published before its request is sent, so views can attach to it while it
    // loads.
    m_collections.insert(type, collection);
    emit change();
    if (type == QLatin1String("1")) {
        QPointer<VendorsController> self(this);
        collection->onReady([self, collection](brenlo::IPromise &) {
            // A collection that was replaced meanwhile may still become ready; the comparison
            // keeps its outdated vendors out of the index.
            if (self && self->m_collections.value(QStringLiteral("1")) == collection)
                self->rebuildNames(collection);
        });
    }

    QCborMap query;
    query.insert(QStringLiteral("scanner"), QStringLiteral("true"));
    query.insert(QStringLiteral("station_id"), locationId);
    query.insert(QStringLiteral("document_type"), type);
    auto *r = new brenlo::ServiceRequest(this);
    if (m_network)
        r->setNetwork(m_network);
    m_inFlight.append(r);
    QPointer<brenlo::AsyncCollection> target(collection);
    QPointer<VendorsController> self(this);
    r->endpoint(m_model->accountUrl())
        ->url(QStringLiteral("/app.php/docflow/vendors"))
        ->urlParams(query)
        ->auth(token)
        ->authType(brenlo::RequestAuthType::BEARER)
        ->group(LOAD_VENDORS_OPERATION)
        ->managed(false)
        ->onComplete([self, target](brenlo::IServiceRequest *done) {
            if (self)
                self->m_inFlight.removeAll(
                    QPointer<brenlo::ServiceRequest>(static_cast<brenlo::ServiceRequest *>(done)));
            if (target) {
                const QCborValue result = done->result();
                // Any result other than an array, as after a failure, reaches the collection as an
                // invalid QVariant.
                target->applyResult(result.isArray() ? QVariant(result.toArray().toVariantList()) : QVariant());
            }
            // The request is still running this callback, so it must not be deleted on the spot.
            done->deleteLater();
        })
        ->send();
}

void VendorsController::rebuildNames(brenlo::AsyncCollection *merchandise)
{
    m_names.clear();
    const platform::ListCollection *items = merchandise->items();
    // A null item list leaves the index empty. If an id occurs twice, the later name wins.
    for (int i = 0; items && i < items->length(); ++i) {
        const QVariantMap vendor = items->getItemAt(i).toMap();
        m_names.insert(vendor.value(QStringLiteral("id")).toString(), vendor.value(QStringLiteral("name")).toString());
    }
    emit change();
}

} // namespace ledgerwick
