/*
 * Turns presses, swipes and callout choices on the bottom bar into itemSelected() signals, and
 * shows a sales strip to accounts without the back-office product. Each guarded button asks
 * allowed(), which runs a replaceable check on the permission models in m_rights. The docs button
 * works in two steps: pressButton() opens the callout, and calloutClosed() turns the chosen text
 * into a navigation option. The call and chat buttons count the click, open a link and report a
 * sales lead. A small button class with its own state closes the code.
 */
#include "AppBottomBar.h"

#include "app/components/ListCallout.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/PermissionCatalogue.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/NavigationEvent.h"
#include "app/model/AccountProducts.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/Localization.h"
#include "app/utils/ga/GAEvents.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/services/IService.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"

#include <QQmlEngine>
#include <QUrl>

#include <array>

namespace ledgerwick {

struct AppBottomBar::Rights
{
    Cyclecounttickets cyclecountticketsPermission;
    DocsScanner docsScannerPermission;
    PriceBookmanager priceBookmanagerPermission;
    ShelfTags shelfTagsPermission;
};

namespace {

struct DocKind
{
    const char *key;
    // A reference, not a copy: the string it is bound to must outlive the table.
    const QString &option;
};

// The order here is the order of the callout's rows. The same table serves to build the labels and
// to find the chosen kind again.
const std::array<DocKind, 4> &docKinds()
{
    static const std::array<DocKind, 4> kinds = {{
        {"merchandise_invoices", NavigationEvent::DOCS_AND_FILES_MERCHANDISE},
        {"fuel_invoices", NavigationEvent::DOCS_AND_FILES_FUEL},
        {"expense_invoices", NavigationEvent::DOCS_AND_FILES_EXPENSE},
        {"lottery_invoices", NavigationEvent::DOCS_AND_FILES_LOTTERY},
    }};
    return kinds;
}

} // namespace

// The default check asks the UMController; setRights() can put another in its place.
AppBottomBar::AppBottomBar(QQuickItem *parent)
    : QQuickItem(parent),
      m_allowed([](const IPermissionModel &p) { return UMController::getAction(&p); }),
      m_analytics(SalesLead::defaultAnalytics()),
      m_rights(new Rights)
{ }

AppBottomBar::~AppBottomBar()
{
    delete m_rights;
}

void AppBottomBar::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void AppBottomBar::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), context.get<Model>(), context.get<UserProfileController>(),
        context.get<platform::Settings>(), context.get<platform::UrlOpener>());
    // The device is taken here only, so a bar set up through setServices() alone has none, and
    // swipe() then counts with a status bar of 0.
    m_device = context.get<DeviceUtil>();
    if (auto *rights = context.get<UMController>())
        connect(rights, &UMController::permissionsChange, this, &AppBottomBar::rightsChanged);
}

// Can be called again with other services. The products connection moves only when the profile
// changes, while both signals go out each time so that bindings read the new services.
void AppBottomBar::setServices(brenlo::IService *service, Model *model, UserProfileController *profile,
    platform::Settings *settings, platform::UrlOpener *opener)
{
    m_service = service;
    m_model = model;
    m_settings = settings;
    m_opener = opener;
    if (m_profile != profile) {
        disconnect(m_productsConnection);
        m_profile = profile;
        if (profile)
            m_productsConnection = connect(
                profile, &UserProfileController::enabledProductsChanged, this, &AppBottomBar::promoVisibleChanged);
    }
    emit promoVisibleChanged();
    emit settingsChanged();
}

void AppBottomBar::setRights(std::function<bool(const IPermissionModel &)> check)
{
    m_allowed = std::move(check);
    emit rightsChanged();
}

// An empty check function denies everything.
bool AppBottomBar::allowed(const IPermissionModel &permission) const
{
    return m_allowed && m_allowed(permission);
}

bool AppBottomBar::scanAllowed() const
{
    return allowed(m_rights->priceBookmanagerPermission);
}

bool AppBottomBar::docsAllowed() const
{
    return allowed(m_rights->docsScannerPermission);
}

bool AppBottomBar::cycleCountAllowed() const
{
    return allowed(m_rights->cyclecountticketsPermission);
}

bool AppBottomBar::shelfTagsAllowed() const
{
    return allowed(m_rights->shelfTagsPermission);
}

// Unknown products hide the strip, and so does a list containing VESK; a known list that is empty
// shows it.
bool AppBottomBar::promoVisible() const
{
    // Only an account whose products are known and lack the back-office product sees the strip.
    const QVariant products = m_profile ? m_profile->enabledProducts() : QVariant();
    if (!products.isValid() || products.isNull())
        return false;
    for (const QVariant &p : products.toList())
        if (p.toInt() == AccountProducts::VESK)
            return false;
    return true;
}

QString AppBottomBar::salesPhone() const
{
    return m_settings ? m_settings->text(platform::Settings::SalesPhone) : QString();
}

// The labels are looked up anew on each call, so they follow the current language.
QStringList AppBottomBar::docsAndFilesCalloutArrayCollection() const
{
    QStringList out;
    for (const DocKind &k : docKinds())
        out.append(Localization::text(k.key));
    return out;
}

// The former callout is disconnected first, or its closing would still reach calloutClosed().
void AppBottomBar::setDocsAndFilesCallout(ListCallout *callout)
{
    if (m_callout == callout)
        return;
    if (m_callout)
        disconnect(m_callout, nullptr, this, nullptr);
    m_callout = callout;
    if (callout) {
        connect(callout, &PopUpContainer::closed, this, &AppBottomBar::calloutClosed);
        // A press outside closes it without a result.
        connect(callout, &PopUpContainer::mouseDownOutside, this, [this] {
            if (m_callout && m_callout->isOpen())
                m_callout->close(false);
        });
    }
    emit docsAndFilesCalloutChanged();
}

// Like the other two count setters, this signals even when the value is the same.
void AppBottomBar::setNumShelfTags(double v)
{
    m_numShelfTags = v;
    emit countsChanged();
}

void AppBottomBar::setNumInvCount(double v)
{
    m_numInvCount = v;
    emit countsChanged();
}

void AppBottomBar::setNumProcessingImages(double v)
{
    m_numProcessingImages = v;
    emit countsChanged();
}

// The right is tested again at the press, so a button without it does nothing however the bar is
// drawn. An unknown key is ignored.
void AppBottomBar::pressButton(const QString &button, QQuickItem *anchor)
{
    using N = NavigationEvent;
    if (button == QLatin1String("locations")) {
        emit itemSelected(N::LOCATIONS_LIST);
    } else if (button == QLatin1String("scan")) {
        if (scanAllowed())
            emit itemSelected(N::START_SOFTWARE_BARCODE_SCAN);
    } else if (button == QLatin1String("docs")) {
        if (!docsAllowed() || !m_callout)
            return;
        // Filled at each opening, so the rows match the texts calloutClosed() will compare with.
        m_callout->setDataProvider(docsAndFilesCalloutArrayCollection());
        m_callout->open(anchor ? anchor : this, true);
    } else if (button == QLatin1String("cycle_count")) {
        if (cycleCountAllowed())
            emit itemSelected(N::CYCLE_COUNT);
    } else if (button == QLatin1String("shelf_tags")) {
        if (shelfTagsAllowed())
            emit itemSelected(N::SHELF_TAGS);
    }
}

// The callout returns the row's label, not its key, so the label is compared with the localized
// text of each kind: the text of "fuel_invoices" emits DOCS_AND_FILES_FUEL. The first match wins,
// so labels must differ, and a text that fits none emits nothing.
void AppBottomBar::calloutClosed(bool commit, const QVariant &result)
{
    // Whatever closed it, the same kind can be picked again.
    if (m_callout) {
        m_callout->setSelectedItem(QVariant());
        m_callout->list()->setSelectedIndex(-1);
    }
    if (!commit)
        return;
    const QString text = result.toString();
    for (const DocKind &k : docKinds())
        if (text == Localization::text(k.key)) {
            emit itemSelected(k.option);
            return;
        }
}

// Ignores swipes in the lowest strip of the bar, as high as the scaled status bar. With a height
// of 100, a status bar of 20 and a scale of 2 the limit is 60: y = 50 starts the scan, y = 60 does
// not.
void AppBottomBar::swipe(double y)
{
    const double statusBar = m_device ? m_device->statusBarHeight() * brenlo::Density::instance()->scale() : 0;
    if (y < height() - statusBar)
        emit itemSelected(NavigationEvent::START_SOFTWARE_BARCODE_SCAN);
}

// An empty address is ignored, so callers can pass a setting that is absent without testing it.
void AppBottomBar::openUrl(const QString &url, const QString &target)
{
    Q_UNUSED(target) // the system browser decides where a page opens
    if (!m_opener || url.isEmpty())
        return;
    try {
        m_opener->open(QUrl(url));
    } catch (...) {
        // The link is the device's to open; nothing of a failure shows.
    }
}

// The click is counted and the lead reported even when no phone number is set; only the dialling
// is left out.
void AppBottomBar::callPressed()
{
    SalesLead::count(m_analytics, ads::CALL_CLICK);
    const QString phone = salesPhone();
    if (!phone.isEmpty())
        openUrl(QStringLiteral("tel:") + phone, {});
    reportToMSD();
}

// Without settings the link is empty and nothing opens, yet the click and the lead still count.
void AppBottomBar::chatPressed()
{
    SalesLead::count(m_analytics, ads::CHAT_CLICK);
    openUrl(m_settings ? m_settings->text(platform::Settings::ChatLink) : QString(), QStringLiteral("_blank"));
    reportToMSD();
}

// Without settings the webhook address passed on is empty.
void AppBottomBar::reportToMSD()
{
    SalesLead::report(m_service, m_settings ? m_settings->text(platform::Settings::SalesLeadWebhook) : QString(),
        m_model, m_profile, SalesLead::BACK_OFFICE_PRODUCT);
}

BottomBarButton::BottomBarButton(QQuickItem *parent) : QQuickItem(parent)
{ }

// The button's setters share one changed() signal and send it only for a real change, so setting
// the same value again causes no redraw.
void BottomBarButton::setIcon(const QString &v)
{
    if (m_icon == v)
        return;
    m_icon = v;
    emit changed();
}

void BottomBarButton::setSecondaryIcon(const QString &v)
{
    if (m_secondaryIcon == v)
        return;
    m_secondaryIcon = v;
    emit changed();
}

void BottomBarButton::setLabelText(const QString &v)
{
    if (m_labelText == v)
        return;
    m_labelText = v;
    emit changed();
}

void BottomBarButton::setBadgeText(const QString &v)
{
    if (m_badgeText == v)
        return;
    m_badgeText = v;
    emit changed();
}

void BottomBarButton::setDisabled(bool v)
{
    if (m_disabled == v)
        return;
    m_disabled = v;
    emit changed();
}

// The disabled state is tested here alone, so input has to come through this method instead of
// emitting clicked() directly.
void BottomBarButton::press()
{
    if (!m_disabled)
        emit clicked();
}

} // namespace ledgerwick
