/*
 * Runs the application shell: it joins the view navigator, the card layer, the router, the menu
 * chrome and the busy indicators, and turns bus messages and key events into steps on them.
 * Start-up has a fixed order: the constructor builds the parts, componentComplete() puts up the
 * login view and asks for the wiring, and wired() stores the context, subscribes to the bus and
 * finishes the start. Until then m_context is null, so code that can run earlier tests it. Sign-in
 * and sign-out messages later swap the view stack between the location menu and the login view.
 */
#include "Main.h"

#include "app/components/BusyLabelPopUp.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/IExtendedView.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardOperations.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/MainLayer.h"
#include "app/navigation/NavigationRouter.h"
#include "app/navigation/ShellServices.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/DebugModeCheck.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeHardwareUtil.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/login/LoginView.h"
#include "app/views/navigation/AppBottomBar.h"
#include "app/views/navigation/NavigationDrawer.h"
#include "app/views/navigation/StartGuideLayer.h"
#include "brenlo/components/core/Density.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/AppServices.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ledgerwick {

// Logging rules can filter this category by name, for example lw.Main.info=false silences the
// messages of guarded().
Q_LOGGING_CATEGORY(lcMain, "lw.Main")

namespace {

// Built on first use, so setScheduler() may replace it before a shell exists. The default timer is
// bound to the context object and does not fire once that object is destroyed.
Main::Scheduler &scheduler()
{
    static Main::Scheduler s
        = [](int ms, QObject *context, std::function<void()> fn) { QTimer::singleShot(ms, context, std::move(fn)); };
    return s;
}

// The shell that static code such as reportUncaught() reaches. The QPointer turns null by itself
// when that shell is destroyed.
QPointer<Main> &current()
{
    static QPointer<Main> main;
    return main;
}

// Analytics and the device services must never stop the shell's own steps.
template<class F> void guarded(const char *what, F &&fn)
{
    // A throw skips the rest of fn but undoes nothing it has already done, so steps that must not
    // depend on each other need separate calls.
    try {
        fn();
    } catch (...) {
        qCInfo(lcMain, "%s failed; going on", what);
    }
}

} // namespace

// Members are initialised in the order of their declaration, so m_navigator and m_layer must be
// declared before m_router, which takes both. The two null arguments are made good by attach() in
// wired(), once there is a model and a bus.
Main::Main(QQuickItem *parent)
    : QQuickItem(parent),
      m_navigator(new ViewNavigator(this)),
      m_layer(new MainLayer(this)),
      m_router(new NavigationRouter(m_navigator, m_layer, nullptr, nullptr, this)),
      m_wedge(new ScanBarcodeHardwareUtil(this))
{
    // The router gets functions rather than values, so it reads the state of the moment at each
    // call; tablet(), for one, is still false here.
    m_router->setChrome({[this] { return menuButtonVisible(); }, [this] { setMenu(true); }, [this] { return tablet(); },
        [this] { return layoutScale(); }});
    connect(m_navigator, &ViewNavigator::viewChangeStart, this, &Main::viewChangeStart);
    connect(m_navigator, &ViewNavigator::elementAdded, this, &Main::elementAdded);
    connect(m_navigator, &ViewNavigator::activeViewChanged, this, &Main::chromeChanged);
    connect(m_navigator, &ViewNavigator::inTransitionChanged, this, &Main::viewNavigatorInTransitionChanged);
    connect(m_wedge, &ScanBarcodeHardwareUtil::complete, this,
        [this](const ScanBarcodeEvent &e) { m_router->onBarcodeScanned(e.data); });
    // The layer places cards in authored units, as the QML beside it does.
    auto *density = brenlo::Density::instance();
    // Set once by hand, because densityChanged tells only of later changes.
    m_layer->setScale(density->scale());
    connect(density, &brenlo::Density::densityChanged, this, [this, density] { m_layer->setScale(density->scale()); });
}

Main::~Main()
{
    // The application object may already be gone when the shell is destroyed late; instance() is
    // then null and there is no filter to remove.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void Main::preinitialize(QQmlEngine *engine, ApplicationContext *context)
{
    // Without a context or settings both ids are empty strings and the call is still made. The
    // stored language is applied outside this guard, so a failure here does not prevent it.
    guarded("configuring the rating prompt", [context] {
        platform::Settings *s = context ? context->settings() : nullptr;
        platform::AppServices::instance().configureRating(s ? s->text(platform::Settings::RatingAndroidId) : QString(),
            s ? s->text(platform::Settings::RatingIosId) : QString(), false, 7, 7);
    });
    Localization::applyStored(engine);
}

// Replaces the timer for the whole process, not for one shell. The function must not be empty:
// calling an empty std::function throws std::bad_function_call.
void Main::setScheduler(Scheduler s)
{
    scheduler() = std::move(s);
}

// Rethrows the error to learn its type, so the pointer must hold an exception. A
// std::runtime_error with the text disk full becomes std::runtime_error:disk full; a thrown value
// not derived from std::exception, such as an int, gets the fixed text at the end.
QString Main::describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        int status = 0;
        // The demangler allocates its result with malloc, hence std::free as the deleter. If
        // demangling fails, the raw type name is used instead.
        std::unique_ptr<char, void (*)(void *)> name(
            abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
        return QStringLiteral("%1:%2").arg(
            QString::fromLatin1(status == 0 && name ? name.get() : typeid(e).name()), QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("unknown error occured");
    }
}

void Main::reportUncaught(const QString &description)
{
    // The work that threw may never reach its own hide message, which would leave the overlay
    // covering the app. Before wired() there is no bus to send it on.
    if (Main *main = current(); main && main->m_context)
        main->m_context->bus().dispatch(HideBusyIndicatorMessage());
    guarded("reporting an error", [&] { GAAppTracker::exception(description); });
}

void Main::setLayerHost(QQuickItem *host)
{
    if (m_layerHost == host)
        return;
    m_layerHost = host;
    // Cards and views share one host item, so both parts have to be told together.
    m_layer->setHost(host);
    m_navigator->setHost(host);
    emit layerHostChanged();
}

void Main::setBusyIndicator(QQuickItem *busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    // An item of another type is stored too, but then busyOverlayOpen() stays false and
    // openBusyIndicator() has no overlay to open.
    if (auto *popup = qobject_cast<BusyLabelPopUp *>(busy))
        connect(popup, &BusyLabelPopUp::isOpenChanged, this, &Main::busyChanged);
    emit busyIndicatorChanged();
}

QString Main::layoutState() const
{
    return tablet() ? QStringLiteral("tablet") : QStringLiteral("phone");
}

// False until the context, its model and the form factor are all there, so the shell starts out in
// the phone layout.
bool Main::tablet() const
{
    const Model *m = m_context ? m_context->model() : nullptr;
    return m && m->formFactor() && m->formFactor()->isTablet();
}

bool Main::sidebarVisible() const
{
    return m_context && m_context->model()->sidebarVisible();
}

bool Main::busyOverlayOpen() const
{
    auto *popup = qobject_cast<BusyLabelPopUp *>(m_busy);
    return popup && popup->isOpen();
}

void Main::setMenu(bool open)
{
    if (m_menu == open)
        return;
    // Stored before the drawer is told, because the drawer's menuVisibleChange calls setMenu()
    // again. With setMenu(true) that inner call finds m_menu already true and returns, so
    // menuChanged is emitted once.
    m_menu = open;
    if (auto *drawer = qobject_cast<NavigationDrawer *>(m_drawer); drawer && drawer->menuVisible() != open)
        drawer->setMenuVisible(open);
    emit menuChanged();
}

void Main::setDrawer(QQuickItem *item)
{
    if (m_drawer == item)
        return;
    // A replaced drawer must no longer open the menu or select items in this shell.
    if (m_drawer)
        disconnect(m_drawer, nullptr, this, nullptr);
    m_drawer = item;
    if (auto *drawer = qobject_cast<NavigationDrawer *>(item)) {
        // Each closing by the drawer (a choice, the location block, the veil) closes `menu` too.
        connect(drawer, &NavigationDrawer::menuVisibleChange, this, [this, drawer] { setMenu(drawer->menuVisible()); });
        connect(drawer, &NavigationDrawer::itemSelected, this, &Main::menuDrawer_itemSelectedHandler);
        // The menu may have been opened before this drawer existed; the shell's state wins over
        // the drawer's own.
        if (drawer->menuVisible() != m_menu)
            drawer->setMenuVisible(m_menu);
    }
    emit chromeItemsChanged();
}

void Main::setBottomBar(QQuickItem *item)
{
    if (m_bottomBar == item)
        return;
    if (m_bottomBar)
        disconnect(m_bottomBar, nullptr, this, nullptr);
    m_bottomBar = item;
    // Bar and drawer end in the same handler, so an option does the same from either place.
    if (auto *bar = qobject_cast<AppBottomBar *>(item))
        connect(bar, &AppBottomBar::itemSelected, this, &Main::menuDrawer_itemSelectedHandler);
    emit chromeItemsChanged();
}

// Judged by the view on screen, not by the authentication status: an empty stack or the login view
// means signed out, and another view means signed in.
bool Main::signedIn() const
{
    const QString active = m_navigator->activeViewName();
    return !active.isEmpty() && active != NavigationRouter::LOGIN_VIEW;
}

bool Main::backButtonVisible() const
{
    // With the location menu alone the length is 1 and there is no way back; one view pushed over
    // it makes 2 and shows the button.
    return signedIn() && m_navigator->length() > 1;
}

bool Main::menuButtonVisible() const
{
    return signedIn();
}

QString Main::viewName() const
{
    // IExtendedView is an interface beside QQuickItem, hence the dynamic_cast. It gives null for a
    // missing view as well, and the name is then empty.
    QQuickItem *view = m_navigator->activeView();
    if (auto *extended = dynamic_cast<IExtendedView *>(view))
        return extended->statusText();
    return {};
}

QString Main::locationName() const
{
    const Model *m = m_context ? m_context->model() : nullptr;
    const LocationModel *location = m ? m->selectedLocation() : nullptr;
    return location ? location->label() : QString();
}

bool Main::viewNavigatorInTransition() const
{
    return m_navigator->inTransition();
}

double Main::layoutScale() const
{
    return brenlo::Density::instance()->scale();
}

void Main::dispatchRefresh()
{
    if (m_context)
        m_context->bus().dispatch(RefreshDataMessage());
}

void Main::backButton_clickHandler()
{
    m_router->backButton_clickHandler();
}

void Main::swipe(double x)
{
    // The width goes along so that the router can set x against the shell's present size.
    m_router->swipeHandler(x, width());
}

void Main::menuDrawer_itemSelectedHandler(const QString &option)
{
    m_router->menuDrawer_itemSelectedHandler(option);
}

void Main::componentComplete()
{
    QQuickItem::componentComplete();
    // Children exist: the navigator's first view is the login view.
    if (m_navigator->length() == 0)
        m_navigator->pushView(NavigationRouter::LOGIN_VIEW, {}, ViewNavigator::Immediate);
    // The login view is already up at this point; applicationCompleteHandler() plans the automatic
    // sign-in only if it is the active view.
    creationComplete();
    // The isWired() test matters because a second wiring would subscribe to the messages twice,
    // and one sign-in would then push two views.
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
    // The window may have been set before completion, when itemChange() lets it pass; this catches
    // up on it.
    if (window())
        addedToStageHandler();
}

void Main::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Leaving a scene is reported with a null window and is ignored.
    if (change == ItemSceneChange && value.window && isComponentComplete())
        addedToStageHandler();
}

void Main::creationComplete()
{
    current() = this;
    if (QQmlEngine *engine = qmlEngine(this))
        connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                if (e.messageType() == QtCriticalMsg || e.description().contains(QLatin1String("Error")))
                    reportUncaught(QStringLiteral("Error:%1").arg(e.line()));
        });
    guarded("keeping the app running in the background",
        [] { platform::AppServices::instance().setRunsInBackground(true); });
    // The back key: taken before any other listener of the application's keys (the wedge among them).
    qApp->installEventFilter(this);
    // Cookies are off for the whole app in the network factory; slides are the navigator's (200 ms, leftwards).
    guarded("configuring analytics", [this] {
        // Asked from the engine because m_context is filled only in wired(), which
        // componentComplete() brings about after this.
        platform::Context *context = platform::Context::of(qmlEngine(this));
        auto *settings = context ? context->get<platform::Settings>() : nullptr;
        GAAppTracker::configure(
            settings ? settings->text(platform::Settings::AnalyticsId) : QString(), DebugModeCheck::isDebugBuild());
    });
}

void Main::wired(platform::Context &context)
{
    // A context of another type leaves m_context null, and the shell then stays unattached and
    // without subscriptions.
    m_context = qobject_cast<ApplicationContext *>(&context);
    if (!m_context)
        return;
    m_context->add(m_navigator); // the summary's groups push their views through it
    // The router needs its model and bus before subscribe() can use them.
    m_router->attach(m_context->model(), &m_context->bus());
    m_router->setPricebookBrowser(m_context->get<IPricebookBrowser>());
    m_router->subscribe();
    auto &bus = m_context->bus();
    // Each subscription names this shell as its owner, and the lambdas capture it too.
    bus.subscribe<SignInMessage>(this, [this](const SignInMessage &) { onSignInSuccess(); });
    bus.subscribe<SignOutMessage>(this, [this](const SignOutMessage &) { onSignOut(); });
    bus.subscribe<ShowBusyIndicatorMessage>(
        this, [this](const ShowBusyIndicatorMessage &m) { openBusyIndicator(m.owner, m.status, m.fog); });
    bus.subscribe<HideBusyIndicatorMessage>(this, [this](const HideBusyIndicatorMessage &) { closeBusyIndicator(); });
    bus.subscribe<SetStatusBarBusy>(this, [this](const SetStatusBarBusy &m) { setBusy(m.value); });
    Model *m = m_context->model();
    connect(m, &Model::sidebarVisibleChanged, this, &Main::sidebarVisibleChanged);
    connect(m, &Model::selectedLocationChanged, this, &Main::chromeChanged);
    // Set up before applicationCompleteHandler() below, which writes the form factor, so that the
    // first value reaches the layer and the layout state.
    m_formFactor.follow(m, this, [this] {
        m_layer->setTablet(tablet());
        emit layoutStateChanged();
    });
    // The tablet sidebar is the locations card, shown while the model says so.
    connect(m, &Model::sidebarVisibleChanged, this, [this, m] {
        // Phones have no sidebar card. On tablets, setSidebarVisible() in onSignInSuccess() and
        // onSignOut() is what opens and closes it.
        if (!tablet())
            return;
        if (m->sidebarVisible())
            m_layer->showCard(QStringLiteral("locationsListCard"));
        else
            m_layer->hideCard(QStringLiteral("locationsListCard"));
    });
    applicationCompleteHandler();
    emit chromeChanged();
}

// Cuts the two connections that applicationCompleteHandler() keeps in members; a later wiring
// makes new ones.
void Main::unwired(platform::Context &context)
{
    Q_UNUSED(context)
    disconnect(m_authConnection);
    disconnect(m_browserConnection);
}

QString Main::startFormFactor()
{
    // Screenshots and demos of one layout.
    if (const QString forced = qEnvironmentVariable("LW_FORM_FACTOR"); !forced.isEmpty())
        return forced;
    return DeviceUtil::formFactor();
}

void Main::applicationCompleteHandler()
{
    auto &services = platform::AppServices::instance();
    guarded("the device services", [&] {
        if (!services.available())
            return;
        if (DeviceUtil::isiOS()) {
            services.showStatusBar(QStringLiteral("default"), false);
        } else {
            services.setBackButtonSupport(true);
            services.setSoftKeyboardPans(true);
        }
    });
    Model *m = m_context->model();
    // Anything but the TABLET value gives the phone layout, a mistyped forced value included.
    const bool isTablet = startFormFactor() == QLatin1String(FormFactor::TABLET);
    if (m->formFactor())
        m->formFactor()->setValue(
            isTablet ? QString::fromLatin1(FormFactor::TABLET) : QString::fromLatin1(FormFactor::PHONE));
    guarded("the orientation", [&] {
        DeviceUtil::setAppOrientation(
            isTablet ? QString::fromLatin1(FormFactor::TABLET) : QString::fromLatin1(FormFactor::PHONE));
    });

    if (AuthController *auth = m_context->authController())
        m_authConnection = connect(auth, &AuthController::authStatusChange, this, &Main::onAuthStatusChange);
    // The price-book card shows exactly while the browser is not idle.
    if (auto *browser = dynamic_cast<QObject *>(m_context->get<IPricebookBrowser>());
        browser && browser->metaObject()->indexOfSignal("change()") >= 0)
        m_browserConnection = connect(browser, SIGNAL(change()), this, SLOT(onBrowserChange()));
    // The change signal tells only of later changes, so the card is matched to the browser's
    // present status once here.
    onPricebookBrowserStatusChange();

    // Automatic sign-in, 1 s after start, with what the login view's fields hold.
    if (EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LoginView::AutosigninKey)).toBool()
        && m_navigator->activeViewName() == NavigationRouter::LOGIN_VIEW) {
        // The view may be destroyed during the delay; the QPointer is then null, the cast gives
        // null and no sign-in is tried.
        QPointer<QQuickItem> view = m_navigator->activeView();
        scheduler()(AutoSignInDelayMs, this, [view] {
            if (auto *login = qobject_cast<LoginView *>(view.data()))
                login->signInButton_clickHandler(true);
        });
    }
}

void Main::addedToStageHandler()
{
    // Both componentComplete() and itemChange() lead here, and the flag lets the capture start
    // only once. A call before the wiring returns without setting it, so a later call can still do
    // the work.
    if (m_stageDone || !m_context)
        return;
    m_stageDone = true;
    m_wedge->startCapture();
    // The capture listens to the application's keys too; the shell's filter stays the newest, so
    // Qt asks it first and the back key never reaches the capture.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

bool Main::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the application and sees the events of its other objects too. The type
    // test comes first because the cast to QKeyEvent is valid only for key events; a true result
    // from the router ends the event here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back)
        return m_router->onAndroidBackButtonPress(static_cast<QKeyEvent *>(event));
    return QQuickItem::eventFilter(watched, event);
}

void Main::onSignInSuccess()
{
    Model *m = m_context->model();
    // The login view leaves the stack, so going back cannot lead to it.
    m_navigator->popAll();
    // Set before the events below, whose labels are built from this context.
    GAContextBuilder::m = m;
    GAContextBuilder::profile = m_context->get<UserProfileController>();
    if (tablet()) {
        // Changing this value opens the locations card through the listener made in wired().
        m->setSidebarVisible(true);
        m_navigator->pushView(NavigationRouter::LOCATION_MENU_VIEW, {}, ViewNavigator::Immediate);
    } else {
        m->setSidebarVisible(false);
        m_navigator->pushView(NavigationRouter::LOCATION_MENU_VIEW, {}, ViewNavigator::Slide);
    }
    auto &services = platform::AppServices::instance();
    guarded("the rating prompt", [&] {
        if (!services.ratingAvailable())
            return;
        // Counted before the conditions are tested, so this sign-in is already part of the count.
        // The request event is sent only after the dialog call has returned without throwing.
        services.countLaunch();
        if (services.ratingConditionsMet()) {
            services.showRatingDialog();
            GAAppTracker::eventInteraction(
                userGAEvents::USER, userGAEvents::APP_RATE_REQUESTED, GAContextBuilder::getEventLabelWithContext());
        }
    });
    guarded("the sign-in event", [] {
        GAAppTracker::eventInteraction(
            userGAEvents::USER, userGAEvents::SIGN_IN, GAContextBuilder::getEventLabelWithContext());
    });
    // The upload is optional; a context without a starter gives null.
    if (IImageUploadStarter *upload = m_context->get<IImageUploadStarter>())
        upload->startUploadProcess();
    showStartGuide();
}

void Main::showStartGuide()
{
    // Phones only, once per device: the flag is written as the layer is added, so a guide cut
    // short does not come back. A stored false counts as unset.
    if (tablet() || m_startGuide)
        return;
    const QString key = QString::fromLatin1(StartGuideLayer::FlagKey);
    if (EncryptedLocalStorageHelper::getValue(key).toBool())
        return;
    // Null when the shell was not created by QML; the guide needs a context to be built in.
    QQmlContext *context = qmlContext(this);
    if (!context)
        return;
    QQmlComponent component(context->engine(), LW_LOOK_URL(StartGuideLayer));
    auto *layer = qobject_cast<QQuickItem *>(component.create(context));
    if (!layer) {
        qCWarning(lcMain, "the start guide could not be made: %s", qPrintable(component.errorString()));
        return;
    }
    // viewChangeStart() runs the garbage collector, which must not take the layer;
    // onStartGuideClose() deletes it instead.
    QQmlEngine::setObjectOwnership(layer, QQmlEngine::CppOwnership);
    layer->setParent(this);
    layer->setZ(3000); // above the drawer, the bars and the toast
    layer->setSize(size());
    m_startGuide = layer;
    // The layer is the connection's context, so the resizing ends when it is deleted.
    connect(this, &QQuickItem::widthChanged, layer, [this, layer] { layer->setSize(size()); });
    connect(this, &QQuickItem::heightChanged, layer, [this, layer] { layer->setSize(size()); });
    connect(layer, SIGNAL(close()), this, SLOT(onStartGuideClose()));
    layer->setParentItem(this);
    // Written after the failure paths above: a guide that could not be built leaves the flag unset
    // and is tried again at the next sign-in.
    EncryptedLocalStorageHelper::setValue(key, true);
    emit startGuideLayerChanged();
}

void Main::onStartGuideClose()
{
    if (!m_startGuide)
        return;
    QQuickItem *layer = m_startGuide;
    // Cleared first, so a second close() finds nothing to do.
    m_startGuide = nullptr;
    layer->setParentItem(nullptr);
    // This slot runs inside the layer's own close() signal, and deleting the sender at once would
    // pull it away in mid-emission.
    layer->deleteLater();
    emit startGuideLayerChanged();
}

void Main::onSignOut()
{
    // Running requests are stopped before the views and the state they serve are taken down.
    if (brenlo::Service *service = m_context->service())
        service->cancelAll();
    Model *m = m_context->model();
    m->setSidebarVisible(false);
    navigateToLoginView();
    guarded("emptying the shelf-tag basket", [this] {
        if (auto *tags = dynamic_cast<IShelfTagsCard *>(m_layer->existing(QStringLiteral("printShelfTagsCard"))))
            tags->clearItemsToPrint();
    });
    // The legacy service keeps its own calls, so it is cancelled separately. The hide message
    // follows so that the overlay does not stay up for a cancelled call.
    if (auto *legacy = m_context->get<Ledgerwickservice>()) {
        legacy->cancelAll();
        m_context->bus().dispatch(HideBusyIndicatorMessage());
    }
    // The model's change signal also refreshes the chrome, and locationName() becomes empty.
    m->setSelectedLocation(nullptr);
}

// Acts on the status invalid and ignores others. It only changes the view: requests, the sidebar
// and the selected location are left as they are.
void Main::onAuthStatusChange()
{
    AuthController *auth = m_context->authController();
    if (auth && auth->authStatus() == QLatin1String("invalid"))
        navigateToLoginView();
}

void Main::navigateToLoginView()
{
    // Sign-out and an invalid status can follow each other; the second finds the login view active
    // and leaves it, and what is typed in it, alone.
    if (m_navigator->activeViewName() == NavigationRouter::LOGIN_VIEW)
        return;
    m_navigator->popAll();
    m_navigator->pushView(NavigationRouter::LOGIN_VIEW);
}

void Main::onPricebookBrowserStatusChange()
{
    IPricebookBrowser *browser = m_context ? m_context->get<IPricebookBrowser>() : nullptr;
    if (!browser)
        return;
    if (browser->getStatus() != QLatin1String("idle"))
        m_layer->showCard(QStringLiteral("pricebookItemCard"));
    else
        m_layer->hideCard(QStringLiteral("pricebookItemCard"));
}

// Connected by name, because the browser is known only by its interface and its signal is looked
// up in the meta-object; it must therefore stay a slot.
void Main::onBrowserChange()
{
    onPricebookBrowserStatusChange();
}

void Main::openBusyIndicator(QQuickItem *owner, const QString &status, bool fog)
{
    Q_UNUSED(owner) // the overlay covers the whole application whoever asks
    if (!fog) {
        // Without fog only the action bar shows the work, and the status text is not used.
        setActionBarBusy(true);
        return;
    }
    auto *popup = qobject_cast<BusyLabelPopUp *>(m_busy);
    if (!popup)
        return;
    // Set even when the overlay is already open, so a second request just changes the text.
    // Requests are not counted: one hide message ends them together.
    popup->setStatus(status);
    if (!popup->isOpen())
        popup->open(this, true);
}

// The hide message does not say which form was opened, so both are ended.
void Main::closeBusyIndicator()
{
    if (auto *popup = qobject_cast<BusyLabelPopUp *>(m_busy); popup && popup->isOpen())
        popup->close();
    setActionBarBusy(false);
}

// Works on the refresh button alone: true hides it, false brings it back. The overlay and the
// action bar flag are not touched.
void Main::setBusy(bool value)
{
    setRefreshVisible(!value);
}

void Main::viewChangeStart()
{
    // Ends the busy state of the view being left, which may never send its own hide message.
    closeBusyIndicator();
    setRefreshVisible(true);
    if (QQmlEngine *engine = qmlEngine(this))
        engine->collectGarbage();
    setMenu(false);
}

void Main::elementAdded(QQuickItem *view)
{
    QString name;
    if (auto *extended = dynamic_cast<IExtendedView *>(view))
        name = extended->statusText();
    else if (view)
        name = view->property("statusText").toString();
    if (!name.isEmpty())
        guarded("the screen view", [&] { GAAppTracker::screenview(name); });
}

void Main::setActionBarBusy(bool on)
{
    // Shares busyChanged with setRefreshVisible(); the test keeps a repeated value from waking the
    // listeners.
    if (m_actionBarBusy == on)
        return;
    m_actionBarBusy = on;
    emit busyChanged();
}

void Main::setRefreshVisible(bool on)
{
    if (m_refreshVisible == on)
        return;
    m_refreshVisible = on;
    emit busyChanged();
}

} // namespace ledgerwick
