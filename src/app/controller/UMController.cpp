/*
 * Answers permission checks from one rights store shared by the whole class, and view or edit
 * questions from a fixed tree of switches. load() empties the store, marks it as loading and sends
 * a request; the reply fills it through applyReply(), while an error marks it failed. Each of
 * these steps ends in changed(), which raises the shared revision so that bindings ask again. The
 * switch tree never depends on the loaded rights.
 */
#include "UMController.h"

#include "app/controller/permissions/IPermissionModel.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/utils/StringHelper.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/context/Context.h"

#include <QCborArray>
#include <QCborMap>
#include <QQmlEngine>

#include <optional>

namespace ledgerwick {

namespace {

// Only Loading and Failed deny outright in getAction(). In Initial the lookups run on empty
// indexes, so permissions are denied and components allowed.
enum class RightsState { Initial, Loading, Loaded, Failed };

// Class-wide, so rows and other objects without injection can check.
struct Rights
{
    RightsState state = RightsState::Initial;
    QHash<QString, QCborValue> permissions; // id text -> `allowed` as received
    QHash<QString, bool> components; // path key -> allowed
    int revision = 0;
};

Rights &rights()
{
    static Rights r;
    return r;
}

struct SwitchNode
{
    // An unset flag reads as false in the lookups; put() uses the unset state to leave a flag as
    // it is.
    std::optional<bool> view, edit;
    QHash<QString, SwitchNode> children;
};

// Walks the dotted path and creates each missing step, so a parent needn't be put first. The
// returned reference holds only until its parent's hash changes, so don't keep it across another
// put().
SwitchNode &put(SwitchNode &root, const QString &path, std::optional<bool> view, std::optional<bool> edit = {})
{
    SwitchNode *n = &root;
    for (const QString &step : path.split(QLatin1Char('.')))
        n = &n->children[step];
    if (view)
        n->view = view;
    if (edit)
        n->edit = edit;
    return *n;
}

const SwitchNode &switchTable()
{
    static const SwitchNode root = [] {
        SwitchNode r;
        r.children[QStringLiteral("locations")];
        r.children[QStringLiteral("location")];
        for (const char *k : {"profit", "transactions", "gpm", "inventorysh", "store", "fuel"})
            put(r, QStringLiteral("locations.") + QLatin1String(k), true);
        put(r, QStringLiteral("location.storekpi"), true);
        for (const char *k : {"sales", "gpm", "profit", "inventory", "inventorysh"})
            put(r, QStringLiteral("location.storekpi.") + QLatin1String(k), true);
        put(r, QStringLiteral("location.fuelkpi"), true);
        for (const char *k : {"sales", "price", "poolmargin", "profit"})
            put(r, QStringLiteral("location.fuelkpi.") + QLatin1String(k), true);
        put(r, QStringLiteral("location.fuelkpi.price.pricereport"), true, true);
        put(r, QStringLiteral("location.profit"), true);
        for (const char *k : {"store", "fuel", "vip", "allowance", "totalprofit"})
            put(r, QStringLiteral("location.profit.") + QLatin1String(k), true);
        put(r, QStringLiteral("location.shifts"), true);
        put(r, QStringLiteral("location.fuelinventory"), true);
        // No view flag is set here, only edit, so both the view and the edit question for this
        // path answer false.
        put(r, QStringLiteral("location.fuelinventory.fuelinventory"), std::nullopt, false);
        put(r, QStringLiteral("location.fuelinventory.fuelcentralorders"), false);
        put(r, QStringLiteral("location.documents"), false);
        for (const char *k : {"fuelinvoiceslist", "bolslist", "creditcardstatementslist"})
            put(r, QStringLiteral("location.documents.") + QLatin1String(k), false);
        put(r, QStringLiteral("location.docsandfiles"), true, true);
        for (const char *k : {"merchandise", "fuel", "expense", "lottery"})
            put(r, QStringLiteral("location.docsandfiles.") + QLatin1String(k), true);
        put(r, QStringLiteral("location.dataentry"), false);
        return r;
    }();
    return root;
}

// Returns null as soon as one step is unknown, also for an empty path, which splits into one empty
// step. The pointer stays good because the static tree is const once built.
const SwitchNode *findSwitch(const QString &path)
{
    const SwitchNode *n = &switchTable();
    for (const QString &step : path.split(QLatin1Char('.'))) {
        auto it = n->children.constFind(step);
        if (it == n->children.cend())
            return nullptr;
        n = &*it;
    }
    return n;
}

// Follows JavaScript's idea of truth for the `allowed` values: 0, NaN, empty text, null and
// undefined are false, while the texts "0" and "false" and even an empty array or map are true.
bool truthy(const QCborValue &v)
{
    if (v.isBool())
        return v.isTrue();
    if (v.isInteger())
        return v.toInteger() != 0;
    if (v.isDouble())
        return v.toDouble() != 0 && !std::isnan(v.toDouble());
    if (v.isString())
        return !v.toString().isEmpty();
    return v.isArray() || v.isMap();
}

bool emptyData(const QCborValue &v)
{
    return v.isNull() || v.isUndefined() || (v.isString() && v.toString().isEmpty())
        || (v.isArray() && v.toArray().isEmpty());
}

// A catalogue id as text, whether the list sent it as a text or a number.
QString idText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    // Seventeen digits keep distinct doubles distinct, and a whole one such as 7.0 becomes "7",
    // the same key as the integer 7.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return QString();
}

} // namespace

UMController::UMController(brenlo::IService *service, UserProfileController *profile, QObject *parent)
    : QObject(parent), m_service(service), m_profile(profile)
{
    // Builds the static table now instead of at the first lookup.
    switchTable();
}

UMController *UMController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<UMController>(engine);
}

// The order of the checks matters: a null subject and the PIM product are allowed before the load
// state is looked at, and any other product but VESK is denied. Only VESK checks depend on the
// rights list.
bool UMController::getAction(const IPermissionModel *p, const QString &product)
{
    if (!p)
        return true;
    if (product == PRODUCT_PIM)
        return true;
    if (product != PRODUCT_VESK)
        return false;
    const Rights &r = rights();
    if (r.state == RightsState::Loading || r.state == RightsState::Failed)
        return false;
    if (p->type() == IPermissionModel::PERMISSION) {
        // A permission must be listed with a truthy `allowed`; an id missing from the list is
        // denied.
        auto it = r.permissions.constFind(p->id());
        return it != r.permissions.cend() && truthy(*it);
    }
    // Components work the other way round: a path the list doesn't name is allowed. The lookup
    // uses p->path() unchanged, so it must have the encoded form that applyReply() stores.
    auto it = r.components.constFind(p->path());
    return it == r.components.cend() || *it;
}

bool UMController::getAction(const QVariant &subject, const QString &product)
{
    // The flag test comes first because value<QObject *>() makes sense only for a QObject pointer;
    // texts, numbers and an invalid variant are allowed here.
    if (!(subject.metaType().flags() & QMetaType::PointerToQObject))
        return true;
    const auto *p = qobject_cast<const IPermissionModel *>(subject.value<QObject *>());
    return p ? getAction(p, product) : true;
}

bool UMController::getAction(QObject *subject, const QString &product) const
{
    const auto *p = qobject_cast<const IPermissionModel *>(subject);
    return p ? getAction(p, product) : true;
}

int UMController::revision() const
{
    return rights().revision;
}

// Being static, it has no instance to emit from, so it leaves the revision alone and bindings
// aren't told.
void UMController::reset()
{
    Rights &r = rights();
    r.permissions.clear();
    r.components.clear();
    r.state = RightsState::Initial;
}

void UMController::changed()
{
    // Raised before the signal, so a binding that reads `revision` in answer to it gets the new
    // number.
    ++rights().revision;
    emit permissionsChange();
}

void UMController::load()
{
    Rights &r = rights();
    r.permissions.clear();
    r.components.clear();
    r.state = RightsState::Loading;
    const int generation = ++m_generation;
    // Told before the request goes out, so bindings ask again and are denied while the state is
    // Loading.
    changed();
    const QString account = m_profile && m_profile->currentUser() ? m_profile->currentUser()->account_id() : QString();
    QCborMap query;
    query.insert(QStringLiteral("account_id"), account);
    QPointer<UMController> self(this);
    // A reply to an earlier load still answers that load, but only the latest load's list counts.
    m_service->createRequest()
        ->url(QStringLiteral("/app.php/api/users/rightslist.json"))
        ->urlParams(query)
        ->label(QStringLiteral("rightslist"))
        ->onResult([self, generation](const QCborValue &data) {
            if (!self)
                return;
            // With two loads in a row, generations 1 and 2, the reply to 1 fails this test and
            // leaves the state at Loading until 2 answers.
            if (generation == self->m_generation) {
                self->applyReply(data);
                // Set even when applyReply() found nothing usable; then permissions are denied and
                // components allowed, as with an empty list.
                rights().state = RightsState::Loaded;
            }
            emit self->loaded(1, QStringLiteral("umController"));
            self->changed();
        })
        ->onError([self, generation](const QCborValue &) {
            if (!self)
                return;
            if (generation == self->m_generation) {
                rights().permissions.clear();
                rights().components.clear();
                rights().state = RightsState::Failed;
            }
            emit self->loaded(0, QStringLiteral("umController"));
            self->changed();
        });
}

// Only adds entries and relies on load() having emptied both indexes. When an id or path comes
// twice, the last entry wins.
void UMController::applyReply(const QCborValue &data)
{
    Rights &r = rights();
    if (emptyData(data) || !data.isMap())
        return;
    const QCborMap m = data.toMap();
    for (const QCborValue &e : m.value(QStringLiteral("permissions")).toArray()) {
        const QString id = idText(e.toMap().value(QStringLiteral("id")));
        // The raw value is kept and judged by truthy() at each check, so an entry without
        // `allowed` is denied.
        if (!id.isEmpty())
            r.permissions.insert(id, e.toMap().value(QStringLiteral("allowed")));
    }
    for (const QCborValue &e : m.value(QStringLiteral("components")).toArray()) {
        const QCborValue path = e.toMap().value(QStringLiteral("path"));
        if (!path.isString() || path.toString().isEmpty())
            continue;
        // Only an explicit false denies a component; a missing `allowed`, null or 0 counts as
        // allowed.
        r.components.insert(StringHelper::safeEncodeURIComponent(path.toString()),
            !e.toMap().value(QStringLiteral("allowed")).isFalse());
    }
}

bool UMController::getViewAction(const QString &path) const
{
    const SwitchNode *n = findSwitch(path);
    return n && n->view.value_or(false);
}

bool UMController::getEditAction(const QString &path) const
{
    return editSwitch(path);
}

bool UMController::viewSwitch(const QString &path)
{
    const SwitchNode *n = findSwitch(path);
    return n && n->view.value_or(false);
}

bool UMController::editSwitch(const QString &path)
{
    const SwitchNode *n = findSwitch(path);
    return n && n->edit.value_or(false);
}

} // namespace ledgerwick
