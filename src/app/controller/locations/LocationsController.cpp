/*
 * Keeps the list of a user's locations: restores it from cache files, brings it in line with the
 * server's context reply and then loads the locations' figures one after another. After a reply,
 * applyContext merges the stations, settles the selection and calls startChain, which moves on
 * each time the current location signals ready. The DataStatus of a location drives this: INIT and
 * DIRTY mean it is still to be loaded. Finished requests and selection changes rewrite the cache,
 * which is tied to one user id.
 */
#include "LocationsController.h"

#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestStatus.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/Context.h"
#include "platform/context/MessageBus.h"

#include <QCborArray>
#include <QQmlEngine>
#include <QSet>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcLocations, "vesk.LocationsController")

namespace {

QString file(const char *name)
{
    return TagsController::cacheFile(name);
}

// Null, Undefined, an empty text and an empty array count as no reply. An empty map does not: it
// goes on as a reply without stations.
bool emptyReply(const QCborValue &v)
{
    return v.isNull() || v.isUndefined() || (v.isString() && v.toString().isEmpty())
        || (v.isArray() && v.toArray().isEmpty());
}

// Gives numeric and text ids one form, so 12, 12.0 and "12" all become "12" and match each other.
// Values of other kinds, such as null, give an empty text.
QString keyText(const QCborValue &v)
{
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

// With a repeated key the last entry wins. A value that is no array gives an empty index.
QHash<QString, QCborMap> indexBy(const QCborValue &list, const QString &key)
{
    QHash<QString, QCborMap> out;
    for (const QCborValue &e : list.toArray())
        out.insert(keyText(e.toMap().value(key)), e.toMap());
    return out;
}

QVariantMap toVariant(const QHash<QString, QCborMap> &index)
{
    QVariantMap out;
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        out.insert(it.key(), it.value().toVariantMap());
    return out;
}

} // namespace

LocationsController::LocationsController(
    Model *model, brenlo::IService *service, UserProfileController *profile, platform::MessageBus *bus, QObject *parent)
    : QObject(parent),
      m_model(model),
      m_service(service),
      m_profile(profile),
      m_bus(bus),
      m_locations(new platform::ListCollection(this))
{
    // The selection is remembered with the list, so it is never paired with another user's files.
    connect(m_model, &Model::selectedLocationChanged, this, [this] {
        // Clearing the selection leaves the remembered id alone, so select() can still return to
        // that location.
        if (LocationModel *l = m_model->selectedLocation()) {
            m_rememberedId = l->id();
            writeCache();
        }
    });
}

LocationsController *LocationsController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<LocationsController>(engine);
}

QVariantMap LocationsController::accounts() const
{
    return toVariant(m_accounts);
}
QVariantMap LocationsController::companies() const
{
    return toVariant(m_companies);
}
QVariantMap LocationsController::divisions() const
{
    return toVariant(m_divisions);
}

// Empty without a profile; an empty id stops both the reading and the writing of the cache.
QString LocationsController::userId() const
{
    return m_profile ? m_profile->userId() : QString();
}

void LocationsController::setRefreshed(const QDateTime &when)
{
    // Validity is compared as well, so a step between an invalid and a valid date counts as a
    // change.
    if (when == m_refreshed && when.isValid() == m_refreshed.isValid())
        return;
    m_refreshed = when;
    emit refreshedChanged();
}

void LocationsController::setIsEmpty(bool v)
{
    if (v == m_isEmpty)
        return;
    m_isEmpty = v;
    emit isEmptyChanged();
}

void LocationsController::load()
{
    // Must come first: merge() keeps the locations it finds in the list, so restored READY ones
    // are not requested again.
    restoreCache();
    loadLocationsList();
}

// Builds the new list completely before it touches the shown one. Owner, list and refresh date
// must all be readable, and a single entry that is no map or has no id rejects the whole file. The
// list is replaced in either case, so a previous user's locations do not stay on screen.
void LocationsController::restoreCache()
{
    QVariantList restored;
    QDateTime refreshed;
    QString remembered;
    bool ok = false;
    const QString user = userId();
    const auto owner = brenlo::FS::readString(file(UserIdFile));
    // An emptied owner file, as writeCache() leaves it while at work, does not match here.
    if (owner && !user.isEmpty() && *owner == user) {
        const auto bytes = brenlo::FS::readBytes(file(ListFile));
        const QCborValue list = bytes ? brenlo::Json::parse(*bytes) : QCborValue();
        const auto date = brenlo::FS::readBytes(file(RefreshDateFile));
        const QCborValue ms = date ? brenlo::Json::parse(*date) : QCborValue();
        if (list.isArray() && (ms.isInteger() || ms.isDouble())) {
            ok = true;
            for (const QCborValue &v : list.toArray()) {
                const QCborMap e = v.toMap();
                const QString id = keyText(e.value(QStringLiteral("id")));
                if (!v.isMap() || id.isEmpty()) {
                    ok = false;
                    break;
                }
                auto *m = new LocationModel(this);
                m->setId(id);
                m->setAccountInfo(e.value(QStringLiteral("accountInfo")).toString());
                const QCborValue vo = e.value(QStringLiteral("locationVO"));
                if (vo.isMap())
                    m->setLocationVO(brenlo::ObjectMapper::map<LocationVO>(vo, false, m));
                // A summary under way when the file was written never finished: it loads again.
                const int status
                    = int(e.value(QStringLiteral("status")).toMap().value(QStringLiteral("status")).toInteger());
                m->status()->setStatus(status == DataStatus::LOADING ? DataStatus::DIRTY : status);
                restored.append(QVariant::fromValue<QObject *>(m));
            }
            // writeCache() stores 0 for an invalid date; such a value leaves the date unset, and
            // the current time takes its place below.
            const qint64 when = ms.isInteger() ? ms.toInteger() : qint64(ms.toDouble());
            if (when > 0)
                refreshed = QDateTime::fromMSecsSinceEpoch(when);
            remembered = brenlo::FS::readString(file(SelectedFile)).value_or(QString());
        }
    }
    // The restored models have not reached the list yet, so they can be deleted at once, without
    // deleteLater.
    if (!ok) {
        // Another user's files, none, or damaged ones: an empty list.
        for (const QVariant &v : std::as_const(restored))
            delete v.value<QObject *>();
        restored.clear();
        remembered.clear();
        refreshed = QDateTime();
    }
    if (!refreshed.isValid())
        refreshed = QDateTime::currentDateTime();
    setRefreshed(refreshed);
    m_rememberedId = remembered;
    // Taken before setSource replaces them, so that the old models can be released after the
    // switch. The selected one is spared because Model still points to it.
    const QVariantList old = m_locations->source();
    // The kept texts are keyed by model pointer. Left in place, one could be saved for a new model
    // that reuses the address.
    m_recordJson.clear();
    m_locations->setSource(restored);
    for (const QVariant &v : old)
        if (QObject *o = v.value<QObject *>(); o && o != m_model->selectedLocation())
            o->deleteLater();
    countLoaded();
}

// Marks the locations DIRTY and leaves the loading to the context reply, whose startChain() picks
// them up again in list order.
void LocationsController::refresh()
{
    for (LocationModel *m : m_locations->objects<LocationModel>())
        m->status()->setStatus(DataStatus::DIRTY);
    countLoaded();
    loadLocationsList();
    setRefreshed(QDateTime::currentDateTime());
}

void LocationsController::loadLocationsList()
{
    const QString group = QString::fromLatin1(Group);
    // One context request at a time is enough: the reply of the running one goes through
    // applyContext() as well.
    if (m_service->inProgress(group))
        return;
    if (!m_refreshed.isValid())
        setRefreshed(QDateTime::currentDateTime());
    // The reply may arrive after the controller is gone, so the callbacks test a guarded pointer.
    QPointer<LocationsController> self(this);
    m_service->createRequest()
        ->url(QStringLiteral("/app.php/api/users/context"))
        ->group(group)
        ->label(QStringLiteral("users/context"))
        ->onResult([self](const QCborValue &data) {
            if (self)
                self->applyContext(data);
        })
        ->onError([self](const QCborValue &error) {
            if (self)
                self->onContextError(error);
        });
}

// Leaves list and indexes as they are, so restored locations stay usable. A message is dispatched
// if the error carries a text; loaded(0) is emitted either way.
void LocationsController::onContextError(const QCborValue &error)
{
    m_lastErrorMessage.clear();
    const QCborValue message = error.toMap().value(QStringLiteral("message"));
    if (message.isString()) {
        m_lastErrorMessage = message.toString();
        if (m_bus)
            m_bus->dispatch(LocationsControllerErrorMessage(m_lastErrorMessage));
    }
    qCWarning(lcLocations) << "Could not load locations id-s";
    emit loaded(0, QStringLiteral("locationsController"));
}

// The order matters: the indexes are filled before merge(), since accountInfo() takes names from
// them, and select() searches the merged list. The profile is filled before loaded(1) goes out, so
// listeners find the new user data, and the chain starts last.
void LocationsController::applyContext(const QCborValue &data)
{
    m_lastErrorMessage.clear();
    if (emptyReply(data)) {
        qCWarning(lcLocations) << "Could not load locations id-s";
        emit loaded(0, QStringLiteral("locationsController"));
        return;
    }
    const QCborMap reply = data.toMap();
    // The stations by id in reply order; a repeated id replaces the earlier station.
    QList<LocationVO *> stations;
    // Position of an id in stations. Ids 5, 7, 5 leave two entries, with the third station in the
    // first place. merge() relies on the ids being unique, or it would add a location twice.
    QHash<QString, qsizetype> at;
    for (const QCborValue &v : reply.value(QStringLiteral("stations")).toArray()) {
        const QCborMap s = v.toMap();
        // Has no parent yet; merge() hands it to a new model or deletes it.
        auto *vo = new LocationVO;
        vo->setId(keyText(s.value(QStringLiteral("id"))));
        vo->setDescription(s.value(QStringLiteral("name")).toString());
        // toInteger() gives 0 for a value that is no number, a text included.
        vo->setAccount_id(int(s.value(QStringLiteral("account_id")).toInteger()));
        vo->setCompany_id(int(s.value(QStringLiteral("company_id")).toInteger()));
        vo->setDivision_id(int(s.value(QStringLiteral("division_id")).toInteger()));
        if (auto it = at.constFind(vo->id()); it != at.cend()) {
            delete stations[*it];
            stations[*it] = vo;
        } else {
            at.insert(vo->id(), stations.size());
            stations.append(vo);
        }
    }
    // A reply without this member leaves the profile's products untouched; a value that is no
    // array resets them to an invalid QVariant.
    if (reply.contains(QStringLiteral("products")) && m_profile) {
        const QCborValue products = reply.value(QStringLiteral("products"));
        m_profile->setEnabledProducts(products.isArray() ? QVariant(products.toArray().toVariantList()) : QVariant());
    }
    m_accounts = indexBy(reply.value(QStringLiteral("accounts")), QStringLiteral("screen_id"));
    m_companies = indexBy(reply.value(QStringLiteral("companies")), QStringLiteral("id"));
    m_divisions = indexBy(reply.value(QStringLiteral("divisions")), QStringLiteral("id"));
    emit indexesChanged();
    merge(stations);
    select();
    if (m_profile) {
        UserProfile *user = m_profile->currentUser();
        const QCborMap u = reply.value(QStringLiteral("user")).toMap();
        user->setName(u.value(QStringLiteral("name")).toString());
        user->setLast_name(u.value(QStringLiteral("last_name")).toString());
        const QCborArray accounts = reply.value(QStringLiteral("accounts")).toArray();
        // The first account in reply order counts; without accounts the id is cleared.
        user->setAccount_id(
            accounts.isEmpty() ? QString() : keyText(accounts.first().toMap().value(QStringLiteral("screen_id"))));
    }
    emit loaded(1, QStringLiteral("locationsController"));
    startChain();
}

// Names that are missing or empty leave no gap: id 7 with account "North", no company name and
// division "East" gives "7 | North | East".
QString LocationsController::accountInfo(const LocationVO *vo) const
{
    QStringList parts {vo->id()};
    auto name = [](const QHash<QString, QCborMap> &index, int id) {
        // The number is written as decimal text to match the keys made by keyText().
        auto it = index.constFind(QString::number(id));
        return it == index.cend() ? QString() : it->value(QStringLiteral("name")).toString();
    };
    for (const QString &n :
        {name(m_accounts, vo->account_id()), name(m_companies, vo->company_id()), name(m_divisions, vo->division_id())})
        if (!n.isEmpty())
            parts.append(n);
    return parts.join(QStringLiteral(" | "));
}

// Takes over the stations passed in. Ids already listed are struck from the index, so what is left
// after the first loop is new: with 1 and 2 listed and 2 and 3 in the reply, 1 leaves, 2 keeps its
// model and figures, and 3 is added as DIRTY.
void LocationsController::merge(const QList<LocationVO *> &stations)
{
    QHash<QString, LocationVO *> index;
    for (LocationVO *vo : stations)
        index.insert(vo->id(), vo);
    // Locations still listed stay as they were; the others leave, the last first.
    const QList<LocationModel *> current = m_locations->objects<LocationModel>();
    // Going backwards keeps the positions in current valid for the list, as a removal shifts just
    // the items behind it.
    for (int i = int(current.size()) - 1; i >= 0; --i) {
        LocationModel *m = current.at(i);
        if (index.remove(m->id()))
            continue;
        m_locations->removeItemAt(i);
        m_recordJson.remove(m);
        // Model still refers to the selected location, so it outlives its place in the list.
        if (m != m_model->selectedLocation())
            m->deleteLater();
    }
    QVariantList added;
    for (LocationVO *vo : stations) {
        if (!index.contains(vo->id())) {
            delete vo; // its location is listed already
            continue;
        }
        auto *m = new LocationModel(this);
        m->setId(vo->id());
        vo->setParent(m);
        m->setLocationVO(vo);
        m->status()->setStatus(DataStatus::DIRTY);
        m->setAccountInfo(accountInfo(vo));
        added.append(QVariant::fromValue<QObject *>(m));
    }
    if (!added.isEmpty())
        m_locations->addItems(added);
}

void LocationsController::select()
{
    // A selection already made wins over the remembered id, so a refresh does not move the user
    // elsewhere.
    if (m_model->selectedLocation())
        return;
    LocationModel *found = nullptr;
    const QList<LocationModel *> list = m_locations->objects<LocationModel>();
    // With nothing remembered, the first location that has a record is taken.
    if (m_rememberedId.isEmpty()) {
        for (LocationModel *m : list)
            if (m->locationVO()) {
                found = m;
                break;
            }
    } else {
        for (LocationModel *m : list)
            if (m->locationVO() && m->locationVO()->id() == m_rememberedId) {
                found = m;
                break;
            }
        // The remembered location left the list: the last one with a record.
        if (!found)
            for (auto it = list.crbegin(); it != list.crend(); ++it)
                if ((*it)->locationVO()) {
                    found = *it;
                    break;
                }
    }
    // When Model reports the change, the constructor's handler remembers the id and writes the
    // cache.
    if (found)
        m_model->setSelectedLocation(found);
}

// Loads one location at a time: it takes the first INIT or DIRTY one in list order and runs again
// when that one signals ready. READY, LOADING and ERROR are passed over, so with READY, ERROR,
// DIRTY the third is next.
void LocationsController::startChain()
{
    // Drops the link to the previous target, so a restart in mid-chain does not leave two chains
    // running side by side.
    if (m_chainConnection)
        disconnect(m_chainConnection);
    m_chainTarget = nullptr;
    LocationModel *next = nullptr;
    for (LocationModel *m : m_locations->objects<LocationModel>()) {
        const int s = m->status()->status();
        if (s == DataStatus::INIT || s == DataStatus::DIRTY) {
            next = m;
            break;
        }
    }
    if (next) {
        m_chainTarget = next;
        // Connected before the request is made, so that a ready signal arriving at once is not
        // missed.
        m_chainConnection = connect(
            next->status(), &DataStatus::ready, this, [this] { startChain(); }, Qt::SingleShotConnection);
        loadLocation(next);
    } else {
        // Settled when nothing is left to load, so isEmpty does not change while the chain still
        // has a location to request.
        setIsEmpty(m_locations->length() == 0);
    }
    countLoaded();
}

// Moves the status through LOADING to READY or ERROR. Location and controller are both held by
// guarded pointers, since either may be destroyed while the request runs.
void LocationsController::loadLocation(LocationModel *location)
{
    if (!location)
        return;
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("locationKpi"));
    query.insert(QStringLiteral("locationId"), location->id());
    QPointer<LocationModel> m(location);
    QPointer<LocationsController> self(this);
    m_service->createRequest()
        ->url(QStringLiteral("/rest/i49.php"))
        ->urlParams(query)
        ->label(QStringLiteral("locationKpi"))
        ->beforeSend([m](brenlo::IServiceRequest *) {
            if (m)
                m->status()->setStatus(DataStatus::LOADING);
        })
        ->onResult([m, self](const QCborValue &data) {
            if (!m)
                return;
            // The record may be the first array element or the member "0" of a map; other shapes
            // end as ERROR.
            QCborValue first;
            if (data.isArray() && !data.toArray().isEmpty())
                first = data.toArray().at(0);
            else if (data.isMap())
                first = data.toMap().value(QStringLiteral("0"));
            if (!first.isMap()) {
                m->status()->setStatus(DataStatus::ERROR);
                return;
            }
            // A location without a record gets one owned by its model, with the id that select()
            // compares.
            if (!m->locationVO()) {
                auto *vo = new LocationVO(m);
                vo->setId(m->id());
                m->setLocationVO(vo);
            }
            brenlo::ObjectMapper::update(m->locationVO(), first, false);
            // The kept text no longer fits the record. It goes before the status changes, so a
            // cache write from then on takes the new figures.
            if (self)
                self->m_recordJson.remove(m.data());
            m->status()->setStatus(DataStatus::READY);
        })
        ->onError([m](const QCborValue &) {
            if (m)
                m->status()->setStatus(DataStatus::ERROR);
        })
        ->onComplete([m, self](brenlo::IServiceRequest *r) {
            if (!m || !self)
                return;
            // Goes back to a state that startChain() picks up, and the cache is left as it was.
            if (r->status() == brenlo::RequestStatus::CANCELLED) {
                m->status()->setStatus(m->locationVO() ? DataStatus::DIRTY : DataStatus::INIT);
                self->countLoaded();
                return;
            }
            self->countLoaded();
            // A location that left the list during its request is not part of the file, so its
            // reply gives nothing to save.
            if (self->m_locations->getItemIndex(QVariant::fromValue<QObject *>(m.data())) >= 0)
                self->writeCache();
        });
}

// Counts afresh from the statuses, so it can be called after a change of any kind, and signals
// just when the total differs.
void LocationsController::countLoaded()
{
    int n = 0;
    for (LocationModel *m : m_locations->objects<LocationModel>())
        if (m->status()->status() == DataStatus::READY)
            ++n;
    if (n == m_loadedCount)
        return;
    m_loadedCount = n;
    emit locationsLoadedCountChanged();
}

void LocationsController::writeCache()
{
    const QString user = userId();
    if (user.isEmpty())
        return;
    // The owner goes first and comes back last: a crash in between leaves files that no user reads.
    brenlo::FS::writeBytes(file(UserIdFile), QByteArray());
    // Written element by element from the records' kept JSON texts.
    QByteArray list = "[";
    for (LocationModel *m : m_locations->objects<LocationModel>()) {
        // A record is turned into JSON once and reused until loadLocation() drops the text, so a
        // reply in a long chain costs one new text and not the whole list's.
        auto it = m_recordJson.find(m);
        if (it == m_recordJson.end())
            it = m_recordJson.insert(
                m, brenlo::Json::stringify(brenlo::Json::fromVariant(QVariant::fromValue<QObject *>(m->locationVO()))));
        if (list.size() > 1)
            list += ',';
        // Has the shape restoreCache() reads back. The status is written fresh each time because
        // it changes without the record.
        list += "{\"id\":" + brenlo::Json::stringify(QCborValue(m->id()))
            + ",\"accountInfo\":" + brenlo::Json::stringify(QCborValue(m->accountInfo())) + ",\"locationVO\":" + *it
            + ",\"status\":{\"status\":" + QByteArray::number(m->status()->status()) + "}}";
    }
    list += ']';
    brenlo::FS::writeBytes(file(ListFile), list);
    brenlo::FS::writeBytes(
        file(RefreshDateFile), QByteArray::number(m_refreshed.isValid() ? m_refreshed.toMSecsSinceEpoch() : 0));
    brenlo::FS::writeString(file(SelectedFile), m_rememberedId);
    brenlo::FS::writeString(file(UserIdFile), user);
}

} // namespace ledgerwick
