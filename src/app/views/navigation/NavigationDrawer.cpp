/*
 * Builds the menu rows from rights, counts and enabled products, and moves the panel and veil in
 * and out. Changes to those inputs end in refreshEntries(), which replaces the whole list in the
 * menu model. Opening and closing go through setMenuVisible() to slideIn() or slideOut() and on to
 * run(), with at most one current timeline, held in m_animation; that pointer also tells the width
 * handlers to leave the panel alone. A choice closes the drawer first and emits its option from a
 * separate timer. wired() fills in only a profile and model that were not set by hand.
 */
#include "NavigationDrawer.h"

#include "app/controller/UMController.h"
#include "app/controller/VersioningController.h"
#include "app/controller/navigation/DrawerMenuModel.h"
#include "app/controller/navigation/MenuItemType.h"
#include "app/controller/permissions/vesk/PermissionCatalogue.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/NavigationEvent.h"
#include "app/model/AccountProducts.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/utils/MaterialIcon.h"
#include "brenlo/components/animation/Timeline.h"
#include "brenlo/components/cache/NeighborsCacheManager.h"
#include "platform/ticker/FrameTicker.h"

#include <QQmlEngine>

namespace ledgerwick {

// The permission objects live as long as the drawer, so each rebuild asks about the same ones. The
// price book permission decides two rows, price book and barcode scan.
struct NavigationDrawer::Rights
{
    PriceBookmanager priceBookmanagerPermission;
    ShelfTags shelfTagsPermission;
    Cyclecounttickets cyclecountticketsPermission;
    DocsScanner docsScannerPermission;
    VideoJournalreport videoJournalPermission;
};

namespace {

QVariantMap entry(const char *labelKey, const QString &icon, const QString &value)
{
    return {{QStringLiteral("label"), Localization::text(labelKey)}, {QStringLiteral("iconLabel"), icon},
        {QStringLiteral("value"), value}};
}

// A null key gives a title with empty text, as the first entry of the list uses.
QVariantMap title(const char *labelKey)
{
    return {{QStringLiteral("label"), labelKey ? Localization::text(labelKey) : QString()},
        {QStringLiteral("value"), MenuItemType::GROUP_TITLE}};
}

// The map is taken by value, so calls can be nested, each adding one field to its own copy.
QVariantMap with(QVariantMap e, const char *field, const QVariant &value)
{
    e.insert(QString::fromLatin1(field), value);
    return e;
}

} // namespace

NavigationDrawer::NavigationDrawer(QQuickItem *parent)
    : QQuickItem(parent),
      m_menu(new DrawerMenuModel(this)),
      m_cache(new brenlo::NeighborsCacheManager(this, this)),
      m_allowed([](const IPermissionModel &p) { return UMController::getAction(&p); }),
      m_rights(new Rights)
{
    setVisible(false); // closed at start
    // Needs the menu model, the rights check and the permission objects, which the initializers
    // have made by now. With no profile yet, the loss-prevention rows get no tip.
    refreshEntries();
}

NavigationDrawer::~NavigationDrawer()
{
    // The timeline's callbacks use this object, so it is killed while the members are still there.
    stopAnimation();
    delete m_rights;
}

QUrl NavigationDrawer::MenuItemRenderer()
{
    return LW_LOOK_URL(NavigationDrawerItemRenderer);
}

QUrl NavigationDrawer::MenuGroupTitleRenderer()
{
    return LW_LOOK_URL(GroupTitleRenderer);
}

QUrl NavigationDrawer::rendererFor(const QVariantMap &e)
{
    return e.value(QStringLiteral("value")).toString() == MenuItemType::GROUP_TITLE ? MenuGroupTitleRenderer()
                                                                                    : MenuItemRenderer();
}

void NavigationDrawer::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void NavigationDrawer::wired(platform::Context &context)
{
    // A profile or model handed over before wiring is kept.
    if (!m_profile)
        setProfile(context.get<UserProfileController>());
    if (!m_model)
        setModel(context.get<Model>());
    m_versions = context.get<VersioningController>();
    if (auto *rights = context.get<UMController>())
        connect(rights, &UMController::permissionsChange, this, &NavigationDrawer::refreshEntries);
    // Needed even after setProfile(), which is skipped for a profile set earlier and returns early
    // when the context has none.
    refreshEntries();
}

void NavigationDrawer::setRights(std::function<bool(const IPermissionModel &)> check)
{
    m_allowed = std::move(check);
    refreshEntries();
}

// An empty check function denies everything instead of being called, which would throw.
bool NavigationDrawer::allowed(const IPermissionModel &permission) const
{
    return m_allowed && m_allowed(permission);
}

void NavigationDrawer::refreshEntries()
{
    using N = NavigationEvent;
    namespace icon = materialicon;
    const Rights &r = *m_rights;
    const bool docs = allowed(r.docsScannerPermission);
    const bool video = allowed(r.videoJournalPermission);
    // Without the loss-prevention product its rows stay, with a note: their screens promote it.
    const QVariant tryIt = hasLossPreventionProduct() ? QVariant() : QVariant(Localization::text("drawer_try_it"));
    // The right alone decides "include_in"; the product only adds the tip. With the right but
    // without the product a row has include_in true and a tip; without the right include_in is
    // false either way.
    auto lossPrevention = [&](QVariantMap e) {
        e.insert(QStringLiteral("include_in"), video);
        if (tryIt.isValid())
            e.insert(QStringLiteral("tip"), tryIt);
        return e;
    };
    // Rows without "include_in" depend on no right. The processing count sits on the documents
    // title, not on the four invoice rows, and is NaN until it is first set.
    const QVariantList entries = {
        title(nullptr),
        entry("location_summary", icon::DASHBOARD_OUTLINE, N::LOCATION_SUMMARY),
        entry("receive_purchases", icon::TRUCK_FAST, N::RECEIVE_PURCHASES),
        with(entry("price_book", icon::TAG_TEXT_OUTLINED, N::PRICEBOOK), "include_in",
            allowed(r.priceBookmanagerPermission)),
        with(entry("drawer_scan_barcode", icon::BARCODE_SCAN, N::START_SOFTWARE_BARCODE_SCAN), "include_in",
            allowed(r.priceBookmanagerPermission)),
        with(with(entry("drawer_shelf_tags", icon::PRINTER, N::SHELF_TAGS), "include_in",
                 allowed(r.shelfTagsPermission)),
            "count", m_numShelfTags),
        with(with(entry("drawer_inventory_count", icon::BALLOT_RECOUNT_OUTLINE, N::CYCLE_COUNT), "include_in",
                 allowed(r.cyclecountticketsPermission)),
            "count", m_numInvCount),
        with(with(title("drawer_documents"), "include_in", docs), "count", m_numProcessingImages),
        with(entry("merchandise_invoices", icon::RECEIPT, N::DOCS_AND_FILES_MERCHANDISE), "include_in", docs),
        with(entry("fuel_invoices", icon::FILE_DOCUMENT_BOX_MULTIPLE_OUTLINE, N::DOCS_AND_FILES_FUEL), "include_in",
            docs),
        with(entry("expense_invoices", icon::FILE_MULTIPLE, N::DOCS_AND_FILES_EXPENSE), "include_in", docs),
        with(entry("lottery_invoices", icon::FILE_DOCUMENT_BOX_PLUS, N::DOCS_AND_FILES_LOTTERY), "include_in", docs),
        with(title("drawer_loss_prevention"), "include_in", video),
        lossPrevention(entry("drawer_live_cameras", icon::CCTV, N::KRV_LIVE)),
        lossPrevention(entry("drawer_pos_journal", icon::CASH_REGISTER, N::KRV_POS_JOURNAL)),
        title("drawer_ordering"),
        entry("drawer_ordering_devices", icon::MONITOR, N::BRENLO),
        title("drawer_account"),
        entry("drawer_sign_out", icon::LOGOUT, N::SIGN_OUT_OPTION),
    };
    m_menu->setEntries(entries);
}

void NavigationDrawer::setMenuVisible(bool visible)
{
    // Stored before the slide starts, so that a width change on the way in no longer parks the
    // panel off the edge.
    m_menuVisible = visible;
    if (visible)
        slideIn();
    else
        slideOut();
    emit menuVisibleChange();
}

void NavigationDrawer::setMenuGroup(QQuickItem *panel)
{
    if (m_panel == panel)
        return;
    // Otherwise resizing the old panel would still run the handler below and move the new one.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel) {
        // A closed panel stays just off the left edge whatever its width becomes.
        connect(m_panel, &QQuickItem::widthChanged, this, [this] {
            // For example, a closed panel 300 wide stands at -300; if it grows to 360 it must move
            // to -360, or 60 would show at the edge. During a slide run() owns x, and an open
            // panel stays where it is.
            if (m_panel && !m_menuVisible && !m_animation)
                m_panel->setX(-std::round(m_panel->width()));
        });
        if (!m_menuVisible)
            m_panel->setX(-std::round(m_panel->width()));
    }
    emit partsChanged();
}

void NavigationDrawer::setFog(QQuickItem *fog)
{
    if (m_fog == fog)
        return;
    m_fog = fog;
    // A veil handed over late takes the end state at once, without a fade.
    if (m_fog)
        m_fog->setOpacity(m_menuVisible ? 1.0 : 0.0);
    emit partsChanged();
}

void NavigationDrawer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A closed panel stays just off the left edge whatever its width becomes.
    if (m_panel && !m_menuVisible && !m_animation)
        m_panel->setX(-std::round(m_panel->width()));
}

void NavigationDrawer::stopAnimation()
{
    if (!m_animation)
        return;
    m_animation->kill();
    m_animation->deleteLater();
    // Cleared before the signal, because sliding() is read from this pointer.
    m_animation = nullptr;
    emit slidingChanged();
}

void NavigationDrawer::slideIn()
{
    stopAnimation();
    // A panel at 0 has no way left to travel, so it starts from just outside the left edge. One
    // caught partway, say at -120, is left there and continues from that point.
    if (m_panel && m_panel->x() == 0)
        m_panel->setX(-m_panel->width());
    m_cache->enable();
    // The finished slide out hid the whole drawer, so it must be shown before the panel moves.
    setVisible(true);
    run(0, 1, true);
}

// The drawer stays visible here; only the completed slide hides it, so the panel can be seen
// leaving.
void NavigationDrawer::slideOut()
{
    stopAnimation();
    m_cache->enable();
    run(m_panel ? -std::round(m_panel->width()) : 0, 0, false);
}

void NavigationDrawer::run(double toX, double toFog, bool in)
{
    // Start values come from where the parts stand now, so a reversed slide does not jump. With
    // the panel at -120 and the veil at 0.6, closing a 300 wide panel gives -210 and 0.3 at p =
    // 0.5.
    const double fromX = m_panel ? m_panel->x() : 0;
    const double fromFog = m_fog ? m_fog->opacity() : 0;
    // Guarded copies let the slide go on if the look destroys either part meanwhile.
    QPointer<QQuickItem> panel = m_panel, fog = m_fog;
    m_animation = brenlo::Timeline::tween(
        SHORT_DURATION, in ? brenlo::ease::quadOut : brenlo::ease::quadIn,
        [=](double p) {
            if (panel)
                panel->setX(fromX + (toX - fromX) * p);
            if (fog)
                fog->setOpacity(fromFog + (toFog - fromFog) * p);
        },
        this);
    brenlo::Timeline *animation = m_animation;
    m_animation->onComplete = [this, animation, in] {
        // The completion of a timeline that has since been replaced must not hide the drawer or
        // clear the newer one.
        if (m_animation != animation)
            return;
        m_animation = nullptr;
        animation->deleteLater();
        if (in) {
            // Open, the list scrolls live.
            if (m_panel)
                brenlo::NeighborsCacheManager::setCached(m_panel, false);
        } else {
            setVisible(false);
            m_cache->disable();
        }
        emit slidingChanged();
    };
    // Replacing a running slide signals twice: sliding is false after stopAnimation() and true
    // again here.
    emit slidingChanged();
    m_animation->play();
}

// The option is held by value, so a rebuild of the list during the wait cannot change what is
// sent. Two choices 0.1 s apart both go out, in the order they were made. The selection is cleared
// after the signal, so handlers still see the chosen row.
void NavigationDrawer::sendLater(const QString &option)
{
    // Each choice has its own wait; nothing cancels one.
    platform::FrameTicker::instance().callAfterSeconds(
        SHORT_DURATION,
        [this, option] {
            emit itemSelected(option);
            setSelectedIndex(-1);
        },
        this);
}

void NavigationDrawer::choose(int row)
{
    const QVariantMap e = m_menu->entryAt(row);
    // An empty entry leaves the drawer as it is: no selection, no slide, nothing sent.
    if (e.isEmpty())
        return;
    setSelectedIndex(row);
    setMenuVisible(false);
    sendLater(e.value(QStringLiteral("value")).toString());
}

void NavigationDrawer::locationPressed()
{
    setMenuVisible(false);
    sendLater(NavigationEvent::LOCATIONS_OPTION);
}

void NavigationDrawer::fogPressed()
{
    setMenuVisible(false);
}

void NavigationDrawer::versionPressed(QQuickItem *anchor)
{
    // Set only by wired(); until then a press does nothing.
    if (m_versions)
        m_versions->showNewVersionInfo(anchor);
}

void NavigationDrawer::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

// The row holds a copy of the number, so the list is rebuilt, and before the signal, so listeners
// find it up to date. The other two count setters work the same way.
void NavigationDrawer::setNumShelfTags(double v)
{
    m_numShelfTags = v;
    refreshEntries();
    emit countsChanged();
}

void NavigationDrawer::setNumInvCount(double v)
{
    m_numInvCount = v;
    refreshEntries();
    emit countsChanged();
}

void NavigationDrawer::setNumProcessingImages(double v)
{
    m_numProcessingImages = v;
    refreshEntries();
    emit countsChanged();
}

void NavigationDrawer::setProfile(UserProfileController *profile)
{
    if (m_profile == profile)
        return;
    // Stored handles are used because the connections come from two objects, the controller and
    // its user.
    for (const auto &c : std::as_const(m_profileConnections))
        disconnect(c);
    m_profileConnections.clear();
    m_profile = profile;
    if (profile) {
        // One handler serves all sources: profileChanged announces the name, the email and the
        // product flag together, and the rebuild adds or drops the tips.
        auto changed = [this] {
            emit profileChanged();
            refreshEntries();
        };
        m_profileConnections.append(connect(profile, &UserProfileController::enabledProductsChanged, this, changed));
        if (UserProfile *user = profile->currentUser()) {
            m_profileConnections.append(connect(user, &UserProfile::nameChanged, this, changed));
            m_profileConnections.append(connect(user, &UserProfile::last_nameChanged, this, changed));
            m_profileConnections.append(connect(user, &UserProfile::emailChanged, this, changed));
        }
    }
    emit profileChanged();
    refreshEntries();
}

void NavigationDrawer::setModel(Model *model)
{
    if (m_model == model)
        return;
    for (const auto &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    disconnect(m_locationConnection);
    m_model = model;
    if (model) {
        // Follows two levels: which location is selected, and changes inside it. Dropping the
        // earlier connection first keeps a location that is no longer selected from signalling.
        auto follow = [this, model] {
            disconnect(m_locationConnection);
            if (LocationModel *l = model->selectedLocation())
                m_locationConnection
                    = connect(l, &LocationModel::locationVOChanged, this, &NavigationDrawer::locationChanged);
            emit locationChanged();
        };
        m_modelConnections.append(connect(model, &Model::selectedLocationChanged, this, follow));
        // Picks up a location that was selected before the model was handed over.
        follow();
    }
    emit locationChanged();
}

QString NavigationDrawer::userName() const
{
    const UserProfile *u = m_profile ? m_profile->currentUser() : nullptr;
    // Trimming removes the blank left by a missing part: "Ann" and an empty last name give "Ann",
    // not "Ann ".
    return u ? QStringList {u->name(), u->last_name()}.join(QLatin1Char(' ')).trimmed() : QString();
}

QString NavigationDrawer::userEmail() const
{
    const UserProfile *u = m_profile ? m_profile->currentUser() : nullptr;
    return u ? u->email() : QString();
}

QString NavigationDrawer::currentLocationName() const
{
    const LocationModel *l = m_model ? m_model->selectedLocation() : nullptr;
    return l ? l->label() : QString();
}

QString NavigationDrawer::currentLocationAccount() const
{
    const LocationModel *l = m_model ? m_model->selectedLocation() : nullptr;
    return l ? l->accountInfo() : QString();
}

QString NavigationDrawer::appVersion() const
{
    return VersioningController::getAppVersion();
}

// An unset product list and an empty one differ: unset returns true and shows no tip, while an
// empty list falls through the loop to false, so both loss-prevention rows get the tip.
bool NavigationDrawer::hasLossPreventionProduct() const
{
    // Until the account names its products, the product counts as there.
    const QVariant products = m_profile ? m_profile->enabledProducts() : QVariant();
    if (!products.isValid() || products.isNull())
        return true;
    for (const QVariant &p : products.toList())
        if (p.toInt() == AccountProducts::KRV)
            return true;
    return false;
}

} // namespace ledgerwick
