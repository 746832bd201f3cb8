/*
 * Keeps one count model per location in memory and mirrors the changed ones to JSON files in the
 * cache folder, which belongs to one user at a time. A change in a model only marks its location
 * as dirty; the files are written later, by a timer, on quit, on suspend, or when the sign-in
 * status leaves OK. When the status becomes OK, the stored user id decides whether the files are
 * read back or removed, and the index of models is replaced. Nothing is written until that step
 * has claimed the folder.
 */
#include "InventoryController.h"

#include "LocationInventoryModel.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthStatus.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/model/storage/FS.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace ledgerwick {

namespace {

// Each entry is both a property name of the pricebook item and its key in the saved file. A
// renamed one would no longer find the values in files already written.
const char *const ItemKeys[]
    = {"gtin", "gtintype", "name", "crname", "size", "customcategoryid", "plu", "departmentid", "recommended_retail",
        "image", "description", "price", "min_retail", "max_retail", "img", "upc", "product_full_code"};

// A local time in ISO form carries no offset, so it is first turned into one that does: 14:30 at
// two hours ahead of UTC is saved as "2024-03-05T14:30:00+02:00". The instant then survives a
// change of time zone, to the second.
QString dateText(const QDateTime &d)
{
    if (!d.isValid())
        return QString();
    return d.toOffsetFromUtc(d.offsetFromUtc()).toString(Qt::ISODate);
}

// The timer repeats until `context` is destroyed, which owns it.
void defaultTimer(int ms, QObject *context, std::function<void()> fn)
{
    auto *timer = new QTimer(context);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, context, std::move(fn));
    timer->start();
}

} // namespace

// The interval constant is in seconds and the timer takes milliseconds. A caller can pass its own
// timer function, which then has to repeat the call by itself.
InventoryController::InventoryController(Model *model, AuthController *auth, QObject *parent, RepeatingTimer timer)
    : QObject(parent), m_model(model), m_auth(auth)
{
    (timer ? timer : RepeatingTimer(defaultTimer))(WRITE_CACHE_TIMEOUT * 1000, this, [this] { writeDirty(); });
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &InventoryController::writeDirty);
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                // A suspended app can be ended by the system without aboutToQuit, so this may be
                // the last chance to save.
                if (state == Qt::ApplicationSuspended)
                    writeDirty();
            });
    }
    if (m_auth)
        connect(m_auth, &AuthController::authStatusChange, this, [this] {
            authStatusChanged(m_auth->authStatus(), m_auth->authData() ? m_auth->authData()->getUserId() : QString());
        });
    if (m_model)
        connect(m_model, &Model::selectedLocationChanged, this, &InventoryController::currentModelChange);
}

InventoryController::~InventoryController() = default;

InventoryController *InventoryController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<InventoryController>(engine);
}

QString InventoryController::cachePath(const char *relative)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QString::fromLatin1(relative));
}

// Maps an id to one file name inside the locations folder: "42" stays "42", and "../x" becomes
// "%2E%2E%2Fx". Only ASCII digits skip the encoding. Since no name starts with a dot,
// readLocations can take dot files for leftovers.
QString InventoryController::locationFile(const QString &locationId)
{
    bool digits = !locationId.isEmpty();
    for (QChar c : locationId)
        digits = digits && c >= u'0' && c <= u'9';
    // Anything else could name another folder ("../x", ".."); '.' and '~' are encoded too.
    const QString name
        = digits ? locationId : QString::fromLatin1(QUrl::toPercentEncoding(locationId, QByteArray(), ".~"));
    return QDir(cachePath(LocationsFolder)).filePath(name);
}

// Creates the model on first request and hands out the same one afterwards, until a sign-in
// replaces the index. Callers that keep the pointer should ask again after `change`. A new model
// has no file until it changes.
LocationInventoryModel *InventoryController::getLocationInventoryModel(const QString &locationId)
{
    if (locationId.isEmpty())
        return nullptr;
    if (LocationInventoryModel *m = m_index.value(locationId))
        return m;
    auto *m = observe(new LocationInventoryModel(locationId, this));
    m_index.insert(locationId, m);
    return m;
}

LocationInventoryModel *InventoryController::getCurrentLocationInventoryModel()
{
    LocationModel *loc = m_model ? m_model->selectedLocation() : nullptr;
    return loc ? getLocationInventoryModel(loc->id()) : nullptr;
}

LocationInventoryModel *InventoryController::observe(LocationInventoryModel *model)
{
    const QString id = model->locationId();
    connect(model, &LocationInventoryModel::change, this, [this, model, id] {
        // Marks the id, not the model: for a replaced model, writeDirty saves the one now in the
        // index, so old counts do not overwrite newer ones.
        markDirty(id);
        // A model the index replaced may still change; the mark follows the index only.
        if (m_index.value(id) == model)
            emit countsChanged(id);
    });
    return model;
}

void InventoryController::markDirty(const QString &locationId)
{
    if (!m_dirty.contains(locationId))
        m_dirty.append(locationId);
}

void InventoryController::writeDirty()
{
    // Before the first sign-in, or after an unreadable user id, the marks are kept and wait.
    if (!m_folderOwned)
        return;
    QStringList failed;
    for (const QString &id : std::as_const(m_dirty)) {
        // An id without a model has nothing to save, and its mark is dropped.
        const LocationInventoryModel *m = m_index.value(id);
        if (!m)
            continue;
        if (!brenlo::FS::writeBytes(locationFile(id), toJson(m)))
            failed.append(id);
    }
    // Only failed writes stay marked, so the next run tries them again; authStatusChanged also
    // reads the marks to see which models are newer than their files.
    m_dirty = failed;
}

void InventoryController::authStatusChanged(const QString &status, const QString &userId)
{
    // Leaving OK saves but keeps models, index and folder, so the same user can go on after
    // signing in again.
    if (status != AuthStatus::OK) {
        writeDirty();
        return;
    }
    const QString idFile = cachePath(UserIdFile);
    const std::optional<QString> stored = brenlo::FS::readString(idFile);
    QHash<QString, LocationInventoryModel *> taken;
    // An empty stored id matches nobody, so the files are read only for a user who is known to own
    // them.
    if (stored && !stored->isEmpty() && *stored == userId) {
        readLocations(taken);
        // A model whose last write failed is newer than its file. One whose upload runs stays too:
        // a success removes the carried entries from it, so its file's copy would keep them.
        for (auto it = m_index.cbegin(); it != m_index.cend(); ++it) {
            LocationInventoryModel *m = it.value();
            if (!m || !(m_dirty.contains(it.key()) || m->isUploading()))
                continue;
            // The copy just read from the file gives way to the model in memory. The kept model's
            // mark is not cleared, so its newer state is still written.
            if (LocationInventoryModel *read = taken.value(it.key()); read && read != m)
                read->deleteLater();
            taken.insert(it.key(), m);
        }
        m_folderOwned = true;
    } else {
        // Tells a file that exists but cannot be read from one that is not there; only the latter,
        // or a different id, lets the new user claim the folder at once.
        const bool unreadable = !stored && QFileInfo::exists(idFile);
        // Marks left by the earlier user must go, or a later write could save this user's models
        // under them without a change. The folder is removed before the new id is stored; the
        // other way round, a stop in between would leave the earlier files under the new id.
        m_dirty.clear();
        QDir(cachePath(Folder)).removeRecursively();
        if (unreadable) {
            // Nobody knows whose counts lay there: nothing is written until an "ok" reads the id.
            m_folderOwned = false;
        } else {
            brenlo::FS::writeString(idFile, userId);
            m_folderOwned = true;
        }
    }
    // Earlier models stay observed and parented: screens may still hold them.
    m_index = taken;
    // Sent after the index is replaced, so a listener that asks for its model again gets the new
    // one.
    emit change();
    emit currentModelChange();
    emit countsChanged(QString());
}

int InventoryController::countEntries(const QString &locationId)
{
    // Looks in the index directly, because getLocationInventoryModel would create a model for each
    // location merely asked about.
    const LocationInventoryModel *m = m_index.value(locationId);
    return m ? m->length() : 0;
}

QMetaObject::Connection InventoryController::onCountsChanged(
    QObject *receiver, std::function<void(const QString &locationId)> changed)
{
    return connect(this, &InventoryController::countsChanged, receiver, std::move(changed));
}

void InventoryController::readLocations(QHash<QString, LocationInventoryModel *> &into)
{
    const QDir dir(cachePath(LocationsFolder));
    if (!dir.exists())
        return;
    // Sorted by name so that the result does not depend on the file system: if two files hold the
    // same location id, the later name wins.
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (f.fileName().startsWith(u'.'))
            continue; // an interrupted write's temp file
        const std::optional<QByteArray> bytes = brenlo::FS::readBytes(f.filePath());
        if (!bytes)
            continue;
        // A file that does not parse is skipped and stays on disk, and the other locations still
        // load.
        LocationInventoryModel *m = fromJson(*bytes, this);
        if (!m)
            continue;
        if (LocationInventoryModel *earlier = into.value(m->locationId()))
            earlier->deleteLater();
        // The key is the id inside the file, not its name. Observing starts only after the entries
        // are set, so loading does not mark the location as dirty.
        into.insert(m->locationId(), observe(m));
    }
}

QByteArray InventoryController::toJson(const LocationInventoryModel *model)
{
    QCborArray entries;
    for (const CycleCountItem *e : model->cycleCountItems()) {
        QCborMap entry;
        entry.insert(QStringLiteral("count"), e->count());
        entry.insert(QStringLiteral("totalCount"), e->totalCount());
        entry.insert(QStringLiteral("datetimeCounted"), dateText(e->datetimeCounted()));
        entry.insert(QStringLiteral("entryNumber"), e->entryNumber());
        QCborMap item;
        const BrenloPricebookItemVO *vo = e->pricebookItem();
        for (const char *key : ItemKeys)
            item.insert(QString::fromLatin1(key), vo ? vo->property(key).toString() : QString());
        // Written even without a pricebook item, then with empty texts, because fromJson refuses a
        // file in which an entry lacks this map.
        entry.insert(QStringLiteral("pricebookItem"), item);
        entries.append(entry);
    }
    QCborMap file;
    file.insert(QStringLiteral("locationId"), model->locationId());
    file.insert(QStringLiteral("cycleCountItems"), entries);
    return brenlo::Json::stringify(QCborValue(file));
}

// Takes a file whole or not at all: one bad entry discards the model, so a partly read ticket
// cannot later be saved over the full file. The result belongs to `parent` and is not observed
// yet.
LocationInventoryModel *InventoryController::fromJson(const QByteArray &text, QObject *parent)
{
    QString error;
    const QCborValue value = brenlo::Json::parse(text, &error);
    if (!error.isEmpty() || !value.isMap())
        return nullptr;
    const QCborMap file = value.toMap();
    const QCborValue id = file.value(QStringLiteral("locationId"));
    const QCborValue list = file.value(QStringLiteral("cycleCountItems"));
    if (!id.isString() || id.toString().isEmpty() || !list.isArray())
        return nullptr;
    auto *model = new LocationInventoryModel(id.toString(), parent);
    QList<CycleCountItem *> items;
    for (const QCborValue &v : list.toArray()) {
        const QCborMap m = v.toMap();
        const QCborValue count = m.value(QStringLiteral("count"));
        const QCborValue vo = m.value(QStringLiteral("pricebookItem"));
        // Only the count and the item map are required. A missing total or entry number reads as
        // 0, and a missing date as an invalid one.
        if (!v.isMap() || !(count.isDouble() || count.isInteger()) || !vo.isMap()) {
            // The entries are children of the model; deleting them first takes them off its child
            // list, so they are not deleted twice.
            qDeleteAll(items);
            delete model;
            return nullptr;
        }
        auto *entry = new CycleCountItem(model);
        entry->setCount(count.toDouble());
        entry->setTotalCount(m.value(QStringLiteral("totalCount")).toDouble());
        entry->setEntryNumber(int(m.value(QStringLiteral("entryNumber")).toInteger()));
        // The saved offset fixes the instant, which is then shown in the device's present time
        // zone.
        entry->setDatetimeCounted(
            QDateTime::fromString(m.value(QStringLiteral("datetimeCounted")).toString(), Qt::ISODate).toLocalTime());
        entry->setPricebookItem(brenlo::ObjectMapper::map<BrenloPricebookItemVO>(vo, false, entry));
        items.append(entry);
    }
    model->setCycleCountItems(items);
    return model;
}

} // namespace ledgerwick
