/*
 * Turns drawer choices, bus events, back and edge gestures and scanned codes into views pushed on
 * the navigator and cards shown on the main layer. Bus events arrive once subscribe() has run; the
 * other handlers are called directly or through signals. Most drawer entries first pass allowed(),
 * then reach their card by member name and cast it to the interface for the operation needed. A
 * card that cannot be made, or lacks that interface, simply leaves the operation undone. The layer
 * decides what is in front, and closing falls back to the navigator when no card is there.
 */
#include "NavigationRouter.h"

#include "CardOperations.h"
#include "MainLayer.h"
#include "ShellServices.h"
#include "ViewNavigator.h"
#include "app/components/Card.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/PermissionCatalogue.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/ImageEvent.h"
#include "app/events/Messages.h"
#include "app/events/NavigationEvent.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "platform/context/MessageBus.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QVariantMap>

#include <array>

namespace ledgerwick {

Q_DECLARE_LOGGING_CATEGORY(lcNavigation)

struct NavigationRouter::Permissions
{
    PriceBookmanager priceBookmanagerPermission;
    ShelfTags shelfTagsPermission;
    VideoJournalreport videoJournalPermission;
    StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport
        storeMerchandiseDeliveriesandInvoicesPendingInvoicesreport;
    // The drawer shows these two entries only with their rights; the routing asks the same.
    Cyclecounttickets cycleCountPermission;
    // One right covers all four document lists of documentKinds().
    DocsScanner docsScannerPermission;
};

namespace {

// Ties a drawer option to the title its list is opened with and to the document type. The option
// is held by reference, so it must refer to a constant that lives as long as the table.
struct DocumentKind
{
    const QString &option;
    const char *titleKey;
    const char *type;
};

const std::array<DocumentKind, 4> &documentKinds()
{
    static const std::array<DocumentKind, 4> kinds = {{
        {NavigationEvent::DOCS_AND_FILES_MERCHANDISE, "merchandise_invoices", "invoice"},
        {NavigationEvent::DOCS_AND_FILES_FUEL, "fuel_invoices", "fuel"},
        {NavigationEvent::DOCS_AND_FILES_EXPENSE, "expense_invoices", "expenses"},
        {NavigationEvent::DOCS_AND_FILES_LOTTERY, "lottery_invoices", "lottery"},
    }};
    return kinds;
}

QObject *objectOf(const QVariant &value)
{
    // Gives null for an invalid value or one that holds no object pointer, which callers use as
    // their "nothing usable" test.
    return value.canConvert<QObject *>() ? value.value<QObject *>() : nullptr;
}

// A member of a map, or a property of a record.
QVariant memberOf(const QVariant &value, const char *name)
{
    // A name that is absent gives an invalid value in both cases, and objectOf() then turns it
    // into null.
    if (QObject *o = objectOf(value))
        return o->property(name);
    return value.toMap().value(QString::fromLatin1(name));
}

} // namespace

NavigationRouter::NavigationRouter(
    ViewNavigator *navigator, MainLayer *layer, Model *model, platform::MessageBus *bus, QObject *parent)
    : QObject(parent),
      m_navigator(navigator),
      m_layer(layer),
      m_model(model),
      m_bus(bus),
      m_rights(std::make_unique<Permissions>())
{
    m_analytics.screenview = [](const QString &screen) { GAAppTracker::screenview(screen); };
    m_analytics.event = [](const QString &category, const QString &action, const QVariant &label) {
        GAAppTracker::eventInteraction(category, action, label);
    };
    // The rights check and the analytics calls are stored as function objects, and the router
    // reaches them only through these members.
    m_allowed = [](const IPermissionModel &p) { return UMController::getAction(&p); };
    // The scan panel's codes come here ("barcodeScanned", then its lastBarcodeScanned).
    connect(m_layer, &MainLayer::cardAdded, this, [this](const QString &member, QQuickItem *item) {
        // The panel's class is not known here, hence the connection by signal name; testing for
        // the signal first avoids a Qt warning for a panel without it. The unique connection keeps
        // one scan from being handled twice if the same panel is added again.
        if (member == QLatin1String("scanBarcodePanel") && item->metaObject()->indexOfSignal("barcodeScanned()") >= 0)
            connect(item, SIGNAL(barcodeScanned()), this, SLOT(onPanelBarcode()), Qt::UniqueConnection);
    });
}

// Permissions is a complete type only in this file, so the destructor that frees it has to be
// defined here.
NavigationRouter::~NavigationRouter() = default;

void NavigationRouter::subscribe()
{
    // Without a bus the router still serves direct calls, but no events reach it.
    if (!m_bus)
        return;
    m_bus->subscribe<CardNavigationEvent>(this, [this](const CardNavigationEvent &e) { navigationEventHandler(e); });
    m_bus->subscribe<ScanBarcodeEvent>(this, [this](const ScanBarcodeEvent &e) { onSWBarcodeSandRequest(e); });
    m_bus->subscribe<ImageEvent>(
        this, [this](const ImageEvent &e) { showImageFullscreen(e); }, ImageEvent::SHOW_IMAGE_FULLSCREEN);
    m_bus->subscribe<LocationSelectedMessage>(this, [this](const LocationSelectedMessage &) { onLocationSelect(); });
}

bool NavigationRouter::allowed(const IPermissionModel &permission) const
{
    // With no check installed, every right counts as denied.
    return m_allowed && m_allowed(permission);
}

void NavigationRouter::screenview(const QString &screen) const
{
    if (m_analytics.screenview)
        m_analytics.screenview(screen);
}

bool NavigationRouter::isActive(const QString &viewName) const
{
    // The length test comes first so that an empty navigator is not asked for its active view.
    return m_navigator->length() > 0 && m_navigator->activeViewName() == viewName;
}

QQuickItem *NavigationRouter::card(const QString &member) const
{
    // Makes the card if it does not exist yet; code that merely wants to look uses existing() or
    // isCardVisible() of the layer.
    return m_layer->card(member);
}

// Runs the action of one drawer entry; an unknown id falls through the chain and does nothing. A
// missing right ends the request silently, except for receiving purchases, where the user is shown
// which right is lacking.
void NavigationRouter::menuDrawer_itemSelectedHandler(const QString &option)
{
    using N = NavigationEvent;
    const bool tablet = m_chrome.tablet && m_chrome.tablet();
    if (option == N::SIGN_OUT_OPTION) {
        if (m_bus)
            m_bus->dispatch(SignOutMessage());
    } else if (option == N::LOCATIONS_OPTION) {
        // A tablet without a model also takes the other branch and shows the card directly.
        if (tablet && m_model)
            m_model->setSidebarVisible(true); // there the card is the sidebar and follows the flag
        else
            m_layer->showCard(QStringLiteral("locationsListCard"));
        screenview(QStringLiteral("locations"));
    } else if (option == N::LOCATIONS_LIST) {
        // Unlike the option above, this one leaves a tablet's sidebar as it is and records no
        // screen view.
        if (!tablet)
            m_layer->showCard(QStringLiteral("locationsListCard"));
    } else if (option == N::LOCATION_SUMMARY) {
        // Choosing the summary while it is active must not stack a second copy of it.
        if (!isActive(LOCATION_MENU_VIEW))
            m_navigator->pushView(LOCATION_MENU_VIEW);
    } else if (option == N::PRICEBOOK) {
        if (!allowed(m_rights->priceBookmanagerPermission))
            return;
        if (!m_browser) {
            qCInfo(lcNavigation, "no price-book browser yet; \"pricebook\" does nothing");
            return;
        }
        m_browser->browse();
        screenview(QStringLiteral("pricebook"));
    } else if (option == N::CYCLE_COUNT) {
        // Checking visibility first keeps a repeated choice from recording another screen view,
        // and it does not create the card.
        if (!allowed(m_rights->cycleCountPermission) || m_layer->isCardVisible(QStringLiteral("cycleCountCard")))
            return;
        if (m_layer->showCard(QStringLiteral("cycleCountCard")))
            screenview(QStringLiteral("cycle_count"));
    } else if (option == N::KRV_LIVE || option == N::BRENLO) {
        // The right is asked for the first of the two options alone; the other opens without a
        // check.
        if (option == N::KRV_LIVE && !allowed(m_rights->videoJournalPermission))
            return;
        const QString member = option == N::KRV_LIVE ? QStringLiteral("krvLiveCard") : QStringLiteral("brenloCard");
        // A card that is already open is left alone, so init() does not load its data a second
        // time.
        if (m_layer->isCardVisible(member))
            return;
        QQuickItem *c = m_layer->showCard(member);
        if (!c)
            return;
        // init() follows showCard() because IInitCard expects the card to be shown already.
        if (auto *op = dynamic_cast<IInitCard *>(c))
            op->init();
        screenview(option);
    } else if (option == N::KRV_POS_JOURNAL) {
        if (allowed(m_rights->videoJournalPermission) && !isActive(POS_JOURNAL_VIEW))
            m_navigator->pushView(POS_JOURNAL_VIEW);
    } else if (option == N::SHELF_TAGS) {
        if (!allowed(m_rights->shelfTagsPermission))
            return;
        if (m_layer->showCard(QStringLiteral("printShelfTagsCard")))
            screenview(QStringLiteral("shelf_tags"));
    } else if (option == N::START_SOFTWARE_BARCODE_SCAN) {
        showScanPanel();
    } else if (option == N::RECEIVE_PURCHASES) {
        const auto &right = m_rights->storeMerchandiseDeliveriesandInvoicesPendingInvoicesreport;
        if (allowed(right)) {
            m_navigator->pushView(RECEIVE_PURCHASES_VIEW, Localization::text("receive_purchases"));
        } else if (m_bus) {
            // The request goes out on the bus rather than straight to the card. With subscribe()
            // done, it comes back through navigationEventHandler(), which hands the breadcrumb to
            // permissionRequestCard.
            const QString breadcrumb = ExtendedDescriptionProvider::describe(&right);
            m_bus->dispatch(CardNavigationEvent(CardNavigationEvent::PERMISSION_REQUEST, QStringList {breadcrumb}));
        }
    } else {
        for (const DocumentKind &kind : documentKinds())
            if (option == kind.option) {
                // The option is matched either way, so the loop ends even when the right is
                // missing.
                if (allowed(m_rights->docsScannerPermission))
                    openDocuments(QString::fromLatin1(kind.titleKey), QString::fromLatin1(kind.type));
                return;
            }
        // "calendar", "home", "add_location", "profile", "history", "favorites", "about" and any other id.
    }
}

// Keeps at most one document list on top. Example: with the fuel list active, asking for "fuel"
// changes nothing, while asking for "lottery" pops the fuel list and pushes the lottery one in its
// place. The active list's type is worked out from the title it was pushed with, so that title
// must remain its view data.
void NavigationRouter::openDocuments(const QString &titleKey, const QString &type)
{
    const QString title = Localization::text(titleKey.toLatin1().constData());
    if (isActive(DOCFLOW_LIST_VIEW)) {
        if (documentTypeOfTitle(m_navigator->activeViewData().toString()) == type)
            return;
        m_navigator->popView();
    }
    m_navigator->pushView(DOCFLOW_LIST_VIEW, title);
}

QString NavigationRouter::documentTypeOfTitle(const QString &title)
{
    for (const DocumentKind &kind : documentKinds())
        if (title == Localization::text(kind.titleKey))
            return QString::fromLatin1(kind.type);
    // An unknown title gives an empty type, which equals none of the four, so openDocuments() then
    // replaces the list.
    return {};
}

// Opens the card an event asks for. Some cards are made visible here, others show themselves in
// their own operation, so each branch follows the order its interface in CardOperations.h sets
// out. Unknown event types are ignored.
void NavigationRouter::navigationEventHandler(const CardNavigationEvent &event)
{
    using C = CardNavigationEvent;
    const QString &type = event.type;
    if (type == C::NAVIGATE_DOCFLOW_DOCUMENT || type == C::NAVIGATE_SHIFT_REPORT) {
        const QString member = type == C::NAVIGATE_DOCFLOW_DOCUMENT ? QStringLiteral("docflowDocumentCard")
                                                                    : QStringLiteral("shiftReportCard");
        QQuickItem *c = card(member);
        if (!c)
            return;
        // The data goes in before the card becomes visible, so it does not appear with the
        // previous record.
        if (auto *op = dynamic_cast<IDataCard *>(c))
            op->setCardData(event.data);
        c->setVisible(true);
        screenview(type);
    } else if (type == C::NAVIGATE_INVOICE) {
        QObject *invoice = objectOf(event.data);
        // Empty data is a request for a new invoice. Data that holds something other than an
        // object is refused, since objectOf() gives null for it too and a new invoice would open
        // by mistake.
        if (!invoice && !event.data.isNull() && event.data.isValid()) {
            qCInfo(lcNavigation, "an invoice request without an invoice model is ignored");
            return;
        }
        // Casting null gives null, so this one test covers both a card that could not be made and
        // one without the interface.
        if (auto *op = dynamic_cast<IInvoiceCard *>(card(QStringLiteral("editInvoiceCard"))))
            op->showInvoice(invoice);
    } else if (type == C::NAVIGATE_INVOICE_ITEM_EDIT) {
        // The data may be a map or an object with these two properties; the line cannot be edited
        // without both.
        QObject *item = objectOf(memberOf(event.data, "item"));
        QObject *invoice = objectOf(memberOf(event.data, "invoice"));
        if (!item || !invoice) {
            qCInfo(lcNavigation, "an invoice line request without item and invoice is ignored");
            return;
        }
        if (auto *op = dynamic_cast<IInvoiceItemCard *>(card(QStringLiteral("editInvoiceItemCard"))))
            op->editItem(item, invoice);
    } else if (type == C::KRV_POS_JOURNAL_EVENT) {
        const QString member = QStringLiteral("krvJournalEventCard");
        if (m_layer->isCardVisible(member))
            return; // the event shown stays
        QQuickItem *c = m_layer->showCard(member);
        if (!c)
            return;
        // Here the record follows the showing, the reverse of the setCardData() cards above.
        if (auto *op = dynamic_cast<IRecordCard *>(c))
            op->init(event.data);
        screenview(type);
    } else if (type == C::PERMISSION_REQUEST) {
        if (auto *op = dynamic_cast<IPermissionRequestCard *>(card(QStringLiteral("permissionRequestCard"))))
            op->showRequest(event.data.toStringList());
    } else if (type == C::KRV_POS_JOURNAL_FILTERS_REQUEST) {
        if (auto *op = dynamic_cast<IFilterCard *>(card(QStringLiteral("krvJournalFilterCard"))))
            op->open(objectOf(event.data));
    }
}

// Shared by the Back key, the phone's back button and the right-edge swipe: it closes the front
// card, or else pops the current view.
void NavigationRouter::closeForegroundElement()
{
    if (QQuickItem *front = m_layer->foregroundElement()) {
        if (auto *c = qobject_cast<Card *>(front)) {
            // A card that is not swipeable stays open and still ends the request, so the view
            // hidden beneath it is not popped. A front item that is not a Card falls through to
            // the navigator.
            if (c->swipeable())
                c->close(true);
            return;
        }
    }
    // The login and location menu views are never popped from here. Requests during a transition
    // are dropped, so a quick second press does not remove another view while the first is still
    // moving.
    if (m_navigator->length() == 0 || isActive(LOGIN_VIEW) || isActive(LOCATION_MENU_VIEW)
        || m_navigator->inTransition())
        return;
    m_navigator->popView();
}

bool NavigationRouter::onAndroidBackButtonPress(QKeyEvent *event)
{
    if (!event || event->key() != Qt::Key_Back)
        return false;
    // Accepted even when there is nothing to close, so Back on the login view is not passed on as
    // an unhandled key.
    event->accept();
    closeForegroundElement();
    return true;
}

void NavigationRouter::backButton_clickHandler()
{
    // On a tablet the button acts on the navigator and brings the sidebar back, whatever card is
    // in front.
    if (m_chrome.tablet && m_chrome.tablet()) {
        m_navigator->popView(); // pops nothing when the view is the only one
        if (m_model)
            m_model->setSidebarVisible(true);
        return;
    }
    closeForegroundElement();
}

void NavigationRouter::swipeHandler(double x, double width)
{
    // The edge strip grows with the scale: at 0.5 it is half of EdgeWidth, and without a scale
    // function it is EdgeWidth itself. Swipes starting between the two strips do nothing.
    const double edge = EdgeWidth * (m_chrome.scale ? m_chrome.scale() : 1.0);
    if (x < edge) {
        // With no function to ask, the menu button counts as visible.
        if (m_chrome.menuButtonVisible && !m_chrome.menuButtonVisible())
            return;
        // A card in front blocks the menu; with no card the cast receives null and gives null.
        if (isActive(LOGIN_VIEW) || qobject_cast<Card *>(m_layer->foregroundElement()))
            return;
        if (m_chrome.openMenu)
            m_chrome.openMenu();
    } else if (x > width - edge) {
        closeForegroundElement();
    }
}

QString NavigationRouter::normaliseBarcode(const QString &code)
{
    // Drops one leading zero from codes longer than 12 characters: "0012345678905" (13) becomes
    // "012345678905", which at 12 characters is kept as it is, zero included.
    if (code.size() > 12 && code.startsWith(QLatin1Char('0')))
        return code.mid(1);
    return code;
}

// Offers a code to the open cards first and to the price-book browser if none of them is open.
// Scans from the panel come in through onPanelBarcode().
void NavigationRouter::onBarcodeScanned(const QString &scanned)
{
    if (scanned.isEmpty())
        return;
    const QString code = normaliseBarcode(scanned);
    bool taken = false;
    // The list order decides which card gets the code when several are visible, not their
    // stacking. existing() is used so that a scan does not create cards.
    for (const char *member : {"cycleCountCard", "printShelfTagsCard", "editInvoiceCard", "krvJournalFilterCard"}) {
        QQuickItem *c = m_layer->existing(QString::fromLatin1(member));
        if (!c || !c->isVisible())
            continue;
        if (auto *op = dynamic_cast<IBarcodeCard *>(c))
            op->handleBarcodeScanned(code);
        // Set for any visible card of the list, even one without the interface, so the browser
        // does not open behind it.
        taken = true;
        break;
    }
    if (!taken && m_browser && allowed(m_rights->priceBookmanagerPermission))
        m_browser->browse(code);
    // Only a code of digits goes into the label: a wedge scan may be whatever was typed.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // The scan is reported whether or not anything took the code. "012345678905" appears in the
    // label, whereas "AB12" is reported without its text.
    if (m_analytics.event)
        m_analytics.event(pricebookGAEvents::PRICEBOOK, pricebookGAEvents::BARCODE_SCANNED,
            digits.match(code).hasMatch()
                ? GAContextBuilder::getEventLabelWithContext({{QStringLiteral("barcode"), code}})
                : GAContextBuilder::getEventLabelWithContext());
}

void NavigationRouter::onPanelBarcode()
{
    // sender() is null unless the slot was called by a signal, so a direct call does nothing. The
    // signal carries no code, so the panel has to set lastBarcodeScanned before emitting it.
    if (QObject *panel = sender())
        onBarcodeScanned(panel->property("lastBarcodeScanned").toString());
}

void NavigationRouter::onSWBarcodeSandRequest(const ScanBarcodeEvent &event)
{
    if (event.type == ScanBarcodeEvent::START_SOFTWARE_SCAN)
        showScanPanel();
}

void NavigationRouter::showScanPanel()
{
    // This name is not in the stacking order; the layer gives it z 500, above the cards, and
    // leaves it out when looking for the foreground element.
    m_layer->showCard(QStringLiteral("scanBarcodePanel"));
}

void NavigationRouter::showImageFullscreen(const ImageEvent &event)
{
    if (event.imageData.isNull() || !event.imageData.isValid())
        return;
    QQuickItem *c = card(QStringLiteral("imageViewerCard"));
    if (!c)
        return;
    // The picture is set first, then the card is shown, and populate() lays it out last, as
    // IPopulateCard expects a visible card.
    if (auto *op = dynamic_cast<IDataCard *>(c))
        op->setCardData(event.imageData);
    c->setVisible(true);
    if (auto *op = dynamic_cast<IPopulateCard *>(c))
        op->populate();
}

void NavigationRouter::onLocationSelect()
{
    // On a phone the list covers the screen and has served its purpose once a location is chosen;
    // on a tablet it is the sidebar and stays.
    if (!(m_chrome.tablet && m_chrome.tablet()))
        m_layer->hideCard(QStringLiteral("locationsListCard"));
}

} // namespace ledgerwick
