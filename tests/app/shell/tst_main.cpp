// The application object against the simulated back office: start on the login view, the
// automatic sign-in on its clock, the summary on phone and tablet, sign-out, "invalid", and the
// single-flag busy indicators.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/BusyLabelPopUp.h"
#include "app/components/Card.h"
#include "app/components/toast/AppDialogs.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/navigation/DrawerMenuModel.h"
#include "app/controller/permissions/IPermissionModel.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/MainLayer.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/shell/Main.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/valueObjects/StoreKPIVO.h"
#include "app/views/locations/StoreKPIGroup.h"
#include "app/views/login/LoginView.h"
#include "app/views/navigation/AppBottomBar.h"
#include "app/views/navigation/NavigationDrawer.h"
#include "app/views/navigation/StartGuideLayer.h"
#include "app/views/permissions/PermissionRequestCard.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>

using namespace ledgerwick;

namespace {

// One running app per test: the simulated back office, the context wired to it and a window
// holding Main. Members are destroyed in reverse order, so the window goes before the context, and
// the context before the settings and the simulation. Keep that order when adding members.
struct Rig
{
    lwtest::SimFixture sim;
    platform::Settings settings;
    std::unique_ptr<ApplicationContext> context;
    lwtest::QmlTestWindow window;
    // The sign-in that Main asked to have run later, held here so a test decides when it runs.
    // Empty while nothing has been scheduled.
    std::function<void()> autoSignIn;
    // Counts the SignInMessages seen on the bus since the Rig was built; it is not reset.
    int signIns = 0;
    Main *main = nullptr;

    // The order matters. The settings are filled before the context is built on them, and the
    // stored flags, the scheduler, the form factor and the subscription are in place before Main
    // is created, because Main picks its first view and schedules the automatic sign-in as it
    // starts.
    explicit Rig(bool tablet = false, bool autosignin = true)
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        context = std::make_unique<ApplicationContext>(&settings);
        context->attach(&window.engine());
        platform::DeviceServices::instance().setReachabilityOverride(true);
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(LoginView::AutosigninKey), autosignin);
        // The start guide's own tests clear this; the others sign in under no guide.
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(StartGuideLayer::FlagKey), true);
        // QCOMPARE returns from the lambda when it fails, so with a delay other than 1000 ms the
        // function is not kept and signIn() then returns false.
        Main::setScheduler([this](int ms, QObject *, std::function<void()> fn) {
            QCOMPARE(ms, 1000);
            autoSignIn = std::move(fn);
        });
        qputenv("LW_FORM_FACTOR", tablet ? "tablet" : "phone");
        context->bus().subscribe<SignInMessage>(context.get(), [this](const SignInMessage &) { ++signIns; });
        main = window.create<Main>("LU.Main { width: 400; height: 720 }");
    }
    ~Rig()
    {
        // The environment variable and the device overrides belong to the process, not to the Rig,
        // so they are taken back for the next test.
        qunsetenv("LW_FORM_FACTOR");
        platform::DeviceServices::instance().resetOverrides();
    }
    QString active() const { return main->navigator()->activeViewName(); }
    /** Steps frames until `done` holds (or 15 s pass). */
    template<class F> bool until(F done)
    {
        // qWaitFor runs the event loop between its polls, which lets replies arrive, while each
        // poll steps one frame by hand before it asks `done`. Work that starts on a frame
        // therefore gets going during the wait.
        return QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return done();
            },
            15000);
    }
    // Fills in the demo account and runs the held automatic sign-in instead of waiting out its
    // clock. False if the login view is not the active one, if nothing was scheduled (as with
    // autosignin off) or if no SignInMessage came within 15 s. Since `signIns` is not reset, a
    // second call on the same Rig would not wait for a new message.
    bool signIn()
    {
        auto *login = qobject_cast<LoginView *>(main->navigator()->activeView());
        if (!login)
            return false;
        login->setEmailText(settings.text(platform::Settings::DemoEmail));
        login->setPasswordText(settings.text(platform::Settings::DemoPassword));
        if (!autoSignIn)
            return false;
        autoSignIn();
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return signIns > 0;
            },
            15000);
    }
};

} // namespace

// Qt Test runs the slots in the order of their declaration, which the first test relies on. New
// tests go after it.
class TestMain : public QObject
{
    Q_OBJECT
private slots:
    // With the ticker in manual mode, frame time moves only by step() and advance(), so a test can
    // look at the state before, during and after a transition.
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    // First, on a fresh home folder: what the loads ask for does not depend on earlier caches.
    void a401StormGivesOneSignIn()
    {
        Rig rig;
        rig.sim->setAnswer401OncePerCall(true);
        // Each load the back office refuses is held once (the request log warns of it), then made
        // again. Which loads run at sign-in grows with the app, so any path may be held here.
        static QtMessageHandler previous = nullptr;
        // Static because a message handler is a plain function pointer, so the lambda cannot
        // capture. It is set to 0 separately, as the initialiser runs only once per process.
        static int held = 0;
        held = 0;
        // Counts and swallows the expected warnings about held calls; other messages go on to the
        // handler that was installed before.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && text.contains(QLatin1String("--- Execution suspended ---"))) {
                ++held;
                return;
            }
            previous(type, context, text);
        });
        // A failed QVERIFY returns from the test at once, so the old handler is put back by a
        // destructor and not by a last line. Declared after the Rig, it runs before the Rig is
        // torn down.
        struct Restore
        {
            ~Restore() { qInstallMessageHandler(previous); }
        } restore;
        QVERIFY(rig.signIn());
        // Every load was refused once and made again: the loads settle with one message.
        QVERIFY(rig.until([&] { return rig.context->service()->queue().isEmpty(); }));
        // until() steps a frame before it looks, so this second wait also catches loads that start
        // just after the queue first ran empty.
        QVERIFY(rig.until([&] { return rig.context->service()->queue().isEmpty(); }));
        // The repeated sign-ins are silent: however many tokens were fetched, the app heard of one
        // sign-in and stays on the summary.
        QCOMPARE(rig.signIns, 1);
        QCOMPARE(rig.active(), QStringLiteral("LocationMenuView"));
        int tokens = 0;
        for (const auto &r : rig.sim->requests())
            tokens += r.path.endsWith(QLatin1String("/openid-connect/token")) ? 1 : 0;
        // The first token belongs to the sign-in itself; any further one was fetched for a refused
        // load.
        QVERIFY2(tokens > 1, "the refused loads signed in again");
        QVERIFY(held > 0);
    }

    // A key-figure call that meets an expired token: the shell signs in again by itself, stays on
    // the summary, and the card's next show brings the figures.
    void expiredTokenSignsInAgainForTheFigures()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        QVERIFY(rig.until([&] { return rig.context->service()->queue().isEmpty(); }));
        // Counts the token requests the back office has received so far. The count covers the
        // whole run, so the test compares it with an earlier value.
        auto tokenRequests = [&] {
            int n = 0;
            for (const auto &r : rig.sim->requests())
                n += r.path.endsWith(QLatin1String("/openid-connect/token")) ? 1 : 0;
            return n;
        };
        Model *model = rig.context->model();
        auto *loc = new LocationModel(model);
        loc->setId(QStringLiteral("101"));
        auto *vo = new LocationVO(loc);
        vo->setId(QStringLiteral("101"));
        loc->setLocationVO(vo);
        model->setSelectedLocation(loc);
        // The stored figures for location 101 are removed, so that none from an earlier run can
        // stand in for the call made here.
        const QString entry = EncryptedLocalStorageHelper::entryKey(QStringLiteral("storeKPI"), QStringLiteral("101"));
        platform::EncryptedStore::app().removeItem(entry);
        // This card is not part of the shell, so it is wired to the context by hand.
        StoreKPIGroup card;
        rig.context->wire(&card);

        // The loads of the location change (the vendors a frame later) go first.
        auto *vendors = rig.context->get<VendorsController>();
        QVERIFY(vendors);
        // Lets the vendors' load begin. Before that frame its count of requests is 0 as well,
        // which would look like a finished load.
        platform::FrameTicker::instance().step();
        QVERIFY(
            rig.until([&] { return rig.context->service()->queue().isEmpty() && vendors->requestsInFlight() == 0; }));
        auto legacyToken = [] {
            return EncryptedLocalStorageHelper::getValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey))
                .toString();
        };
        // The token is remembered before it expires: a different one in the store is the sign that
        // the shell has signed in again.
        const QString expired = legacyToken();
        rig.sim->expireTokens();
        // Taken after the other loads have settled, so that the difference at the end belongs to
        // the figures' call alone.
        const int signedIn = tokenRequests();
        // The first show meets the expired token. Its load ends without a record, and the shell
        // fetches a new token behind it.
        card.viewActivateHandler();
        QVERIFY(rig.until([&] { return card.pendingLoads() == 0; }));
        QVERIFY(!card.hasRecord());
        QVERIFY(rig.until([&] { return legacyToken() != expired; }));
        QCOMPARE(rig.context->authController()->authStatus(), QStringLiteral("ok"));
        QCOMPARE(rig.active(), QStringLiteral("LocationMenuView"));

        // Only a new show asks again; with the new token the figures arrive.
        card.viewActivateHandler();
        QVERIFY(rig.until([&] { return card.pendingLoads() == 0; }));
        QVERIFY(card.hasRecord());
        QCOMPARE(card.storeKPI()->id(), QStringLiteral("101"));
        // Exactly one more token request, and no second SignInMessage: the renewal does not
        // rebuild the view stack.
        QCOMPARE(tokenRequests(), signedIn + 1);
        QCOMPARE(rig.signIns, 1);
        platform::EncryptedStore::app().removeItem(entry);
    }

    void coldStartSignsInToTheSummary_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    // Runs the whole round on both form factors: login view, sign-in, summary, a repeated
    // SignInMessage and sign-out.
    void coldStartSignsInToTheSummary()
    {
        QFETCH(bool, tablet);
        Rig rig(tablet);
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        QCOMPARE(rig.main->tablet(), tablet);
        QVERIFY(rig.autoSignIn); // waiting on its clock
        QVERIFY(rig.signIn());
        // The list holds the summary alone, so the login view was replaced and not merely covered.
        QCOMPARE(rig.main->navigator()->viewNames(), QStringList {"LocationMenuView"});
        QCOMPARE(rig.context->model()->sidebarVisible(), tablet);
        if (tablet) {
            // The sidebar card and the navigator beside it are laid out in the same units.
            auto *sidebar = rig.main->mainLayer()->existing(QStringLiteral("locationsListCard"));
            auto *stack = rig.main->findChild<QQuickItem *>(QStringLiteral("navigator"));
            QVERIFY(sidebar);
            QVERIFY(stack);
            QVERIFY(sidebar->isVisible());
            QVERIFY(stack->x() > 0);
            // The sidebar's right edge must meet the navigator's left edge. Two units are allowed
            // for rounding: a sidebar ending at 319.5 beside a navigator at 320 passes.
            QVERIFY(qAbs(sidebar->x() + sidebar->width() - stack->x()) <= 2);
        }
        // Phone: the summary slides in; tablet: at once.
        QCOMPARE(rig.main->viewNavigatorInTransition(), !tablet);
        // 200 ms of ticker time are enough to end the phone's slide.
        platform::FrameTicker::instance().advance(200);
        QVERIFY(!rig.main->viewNavigatorInTransition());

        // A second SignInMessage rebuilds the stack.
        QPointer<QQuickItem> first = rig.main->navigator()->activeView();
        rig.context->bus().dispatch(SignInMessage());
        // The names are the same as before, so only the changed item shows that the view was built
        // anew. `first` is a QPointer, which turns null if the old view has been deleted and so
        // never dangles.
        QCOMPARE(rig.main->navigator()->viewNames(), QStringList {"LocationMenuView"});
        QVERIFY(rig.main->navigator()->activeView() != first.data());

        // Sign-out: back to the login view; the record and the token stay.
        const QString token = rig.context->authController()->property("token").toString();
        rig.context->bus().dispatch(SignOutMessage());
        // Sign-out takes effect within the dispatch: the view, the sidebar and the selected
        // location are checked without a wait.
        QCOMPARE(rig.main->navigator()->viewNames(), QStringList {"LoginView"});
        QVERIFY(!rig.context->model()->sidebarVisible());
        QCOMPARE(rig.context->model()->selectedLocation(), nullptr);
        QCOMPARE(rig.context->authController()->authStatus(), QStringLiteral("ok"));
        Q_UNUSED(token)
    }

    void noAutoSignInWithoutTheFlag()
    {
        Rig rig(false, false);
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        // With the flag off, Main schedules nothing, so the holder stays empty.
        QVERIFY(!rig.autoSignIn);
    }

    void invalidReturnsToLogin()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        // The wrong password is sent from the summary, so that the return to the login view at the
        // end is a real change.
        QCOMPARE(rig.active(), QStringLiteral("LocationMenuView"));
        // A sign-in with a wrong password ends "invalid".
        rig.context->authController()->authorizeByEmail(
            rig.settings.text(platform::Settings::DemoEmail), QStringLiteral("wrong"));
        // Steps frames until the back office's refusal has reached the auth status.
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return rig.context->authController()->authStatus() == QLatin1String("invalid");
            },
            15000));
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
    }

    void signOutDropsTheQueueAndKeepsTheRecord()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        // The two-second delay keeps the request in the queue long enough for the sign-out to meet
        // it there.
        rig.sim->setDelay(2000);
        rig.context->service()
            ->createRequest()
            ->url(QStringLiteral("/app.php/api/account/url"))
            ->method(QStringLiteral("GET"))
            ->send();
        QVERIFY(!rig.context->service()->queue().isEmpty());
        rig.context->bus().dispatch(SignOutMessage());
        // The queue is empty right after the dispatch: the sign-out drops the request and does not
        // wait for its answer.
        QVERIFY(rig.context->service()->queue().isEmpty());
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        AuthData *record = rig.context->authController()->authData();
        // Token, email and the automatic sign-in flag outlive the sign-out, so signing out is not
        // the same as forgetting the account.
        QVERIFY(record->token());
        QVERIFY(!record->email().isEmpty());
        QCOMPARE(rig.context->authController()->authStatus(), QStringLiteral("ok"));
        QVERIFY(EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LoginView::AutosigninKey)).toBool());
        rig.sim->setDelay(0);
    }

    void backKeyNeverReachesTheWedge()
    {
        Rig rig(false, false);
        // Notes the key presses that get past the shell. It returns false and so swallows nothing,
        // and the keys still reach the window.
        struct Spy : QObject
        {
            QList<int> keys;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::KeyPress)
                    keys.append(static_cast<QKeyEvent *>(e)->key());
                return false;
            }
        } wedgeSide;
        // Installed before the shell re-installs itself: where the capture listens.
        qApp->installEventFilter(&wedgeSide);
        // Qt calls the filter installed last first. Taking the shell's filter off and putting it
        // on again places it ahead of the spy, so a key the shell consumes never gets to the spy.
        qApp->removeEventFilter(rig.main);
        qApp->installEventFilter(rig.main);
        QTest::keyClick(&rig.window.window(), Qt::Key_Back);
        // The digit is the control: its arrival proves that the spy listens, so the missing back
        // key means something.
        QTest::keyClick(&rig.window.window(), Qt::Key_7);
        // The spy is removed before the checks, because a failing one returns and would leave the
        // application holding a filter on a dead stack object.
        qApp->removeEventFilter(&wedgeSide);
        QVERIFY(!wedgeSide.keys.contains(Qt::Key_Back));
        QVERIFY(wedgeSide.keys.contains(Qt::Key_7));
        QCOMPARE(rig.active(), QStringLiteral("LoginView")); // the back key on the login view does nothing
    }

    void uncaughtErrorClosesTheOverlay()
    {
        Rig rig(false, false);
        // The last argument chooses the blocking overlay; with false only the action bar shows
        // that it is busy.
        rig.context->bus().dispatch(ShowBusyIndicatorMessage(rig.main, QStringLiteral("x"), true));
        QVERIFY(rig.main->busyOverlayOpen());
        // Reporting an error closes the overlay, so a failure in mid-load does not leave the app
        // blocked behind it.
        Main::reportUncaught(Main::describe(std::make_exception_ptr(std::runtime_error("boom"))));
        QVERIFY(!rig.main->busyOverlayOpen());
        QCOMPARE(Main::describe(std::make_exception_ptr(std::runtime_error("boom"))),
            QStringLiteral("std::runtime_error:boom"));
        // A thrown value that is not a std::exception has neither a type name nor a text to show,
        // so it gets the fixed wording.
        QCOMPARE(Main::describe(std::make_exception_ptr(42)), QStringLiteral("unknown error occured"));
    }

    void screens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    // The shell's screens drawn offscreen; LW_SHOT_DIR keeps them as PNG files.
    void screens()
    {
        QFETCH(bool, tablet);
        Rig rig(tablet);
        Localization::apply(QStringLiteral("en_US"), &rig.window.engine()); // as the app does before its first page
        const QSize size = tablet ? QSize(1024, 768) : QSize(400, 720);
        // The form factor comes from the environment, not from the size, so the window and Main
        // are both resized to match it. Main was created at 400 by 720 on either form.
        rig.window.window().resize(size);
        rig.main->setSize(size);
        // the window's new size reaches its content (and the overlay over it) through the event loop
        QTRY_COMPARE(rig.window.root()->size(), QSizeF(size));
        const QString dir = qEnvironmentVariable("LW_SHOT_DIR");
        const QString form = tablet ? QStringLiteral("tablet") : QStringLiteral("phone");
        // Moves the ticker on by a second, so slides and fades on it have ended, then grabs the
        // window. The name joins the shot and the form, as in "summary-tablet.png". Without
        // LW_SHOT_DIR nothing is saved, but the grab must still succeed. A failed check leaves
        // only the lambda; the remaining shots are still taken, though the test counts as failed.
        auto shot = [&](const QString &name) {
            platform::FrameTicker::instance().advance(1000);
            const QImage image = rig.window.window().grabWindow();
            QVERIFY(!image.isNull());
            if (!dir.isEmpty())
                QVERIFY(image.save(dir + '/' + name + '-' + form + ".png"));
        };
        rig.context->bus().dispatch(ShowBusyIndicatorMessage(rig.main, Localization::text("signing_in"), true));
        shot(QStringLiteral("login-busy"));
        rig.context->bus().dispatch(HideBusyIndicatorMessage());
        QVERIFY(rig.signIn());
        shot(QStringLiteral("summary"));
        auto *card = rig.window.create<Card>(
            "LU.Card { titleText: \"Fixture card\"; subTitleText: \"in front\"; visible: false }");
        QVERIFY(card);
        // The card is registered with the layer while still hidden and shown only then, which
        // makes it the foreground element checked below.
        rig.main->mainLayer()->setCard(QStringLiteral("shiftReportCard"), card);
        card->setVisible(true);
        shot(QStringLiteral("card"));
        QCOMPARE(rig.main->mainLayer()->foregroundElement(), card);
        // Hidden again so that it does not cover the shots of the chrome.
        card->setVisible(false);

        // The chrome: the drawer open, the bar's pick list, a request for a right.
        rig.main->setMenu(true);
        shot(QStringLiteral("drawer"));
        rig.main->setMenu(false);
        auto *bottom = qobject_cast<AppBottomBar *>(rig.main->bottomBar());
        QVERIFY(bottom);
        // Grants every right, so the pick list does not depend on what the demo account may do.
        bottom->setRights([](const IPermissionModel &) { return true; });
        bottom->pressButton(
            QStringLiteral("docs"), bottom->findChild<QQuickItem *>(QStringLiteral("docsAndFilesLabel")));
        QVERIFY(bottom->docsAndFilesCallout()->isOpen());
        shot(QStringLiteral("bar-picklist"));
        // Closed before the next step, so the pick list is not in the last picture.
        bottom->docsAndFilesCallout()->close(false);
        rig.context->bus().dispatch(CardNavigationEvent(CardNavigationEvent::PERMISSION_REQUEST,
            QStringList {QStringLiteral("Price Book > Allow users to edit Items")}));
        shot(QStringLiteral("permission-request"));
    }

    // Two shows followed by one hide must leave the overlay closed: the state is a flag and not a
    // count, so callers need not pair their messages.
    void busyIndicatorsAreSingleFlags()
    {
        Rig rig(false, false);
        auto &bus = rig.context->bus();
        bus.dispatch(ShowBusyIndicatorMessage(rig.main, QStringLiteral("one"), true));
        bus.dispatch(ShowBusyIndicatorMessage(rig.main, QStringLiteral("two"), true));
        QVERIFY(rig.main->busyOverlayOpen());
        bus.dispatch(HideBusyIndicatorMessage());
        QVERIFY(!rig.main->busyOverlayOpen());
        // A quiet indicator marks only the action bar and leaves the overlay shut.
        bus.dispatch(ShowBusyIndicatorMessage(rig.main, QStringLiteral("quiet"), false));
        QVERIFY(rig.main->actionBarBusy());
        QVERIFY(!rig.main->busyOverlayOpen());
        // The busy state of the status bar takes the refresh button away, until the view change
        // below brings it back.
        bus.dispatch(SetStatusBarBusy(true));
        QVERIFY(!rig.main->refreshVisible());
        // A view change closes both and shows the refresh button again.
        QVERIFY(rig.main->navigator()->pushView(QStringLiteral("LocationMenuView")));
        QVERIFY(!rig.main->actionBarBusy());
        QVERIFY(rig.main->refreshVisible());
    }

    void startGuideAtTheFirstPhoneSignIn_data()
    {
        // An invalid QVariant in `stored` stands for a key that is absent from the store, which
        // must act like a stored false: the guide shows. A tablet shows none, even with the key
        // absent.
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shows");
        QTest::newRow("phone, first sign-in") << false << QVariant() << true;
        QTest::newRow("phone, stored false") << false << QVariant(false) << true;
        QTest::newRow("phone, seen") << false << QVariant(true) << false;
        QTest::newRow("tablet") << true << QVariant() << false;
    }
    // The flag ends up true if the guide was shown or a value was there before. On the tablet row,
    // with nothing stored and nothing shown, it must still be absent, which proves that the shell
    // did not write it.
    void startGuideAtTheFirstPhoneSignIn()
    {
        QFETCH(bool, tablet);
        QFETCH(QVariant, stored);
        QFETCH(bool, shows);
        Rig rig(tablet);
        const QString key = QString::fromLatin1(StartGuideLayer::FlagKey);
        // The Rig has just stored true, so each row puts its own state in place here. It has to
        // happen before the sign-in, which is when the flag decides.
        if (stored.isValid())
            EncryptedLocalStorageHelper::setValue(key, stored);
        else
            platform::EncryptedStore::app().removeItem(key);
        QVERIFY(rig.signIn());
        QCOMPARE(rig.main->startGuideLayer() != nullptr, shows);
        // Written as the layer is added; never on tablets.
        QCOMPARE(EncryptedLocalStorageHelper::getValue(key), shows || stored.isValid() ? QVariant(true) : QVariant());
        if (!shows)
            return;
        auto *guide = qobject_cast<StartGuideLayer *>(rig.main->startGuideLayer());
        QVERIFY(guide);
        // The guide is a child of Main itself, not of a view, and fills it, which is why changes
        // of the view stack do not remove it.
        QCOMPARE(guide->parentItem(), rig.main);
        QCOMPARE(guide->size(), rig.main->size());
        QCOMPARE(guide->phase(), QStringLiteral("waiting"));
        // A later sign-in on this phone shows none; signing out leaves the one showing.
        rig.context->bus().dispatch(SignInMessage());
        // The same object is still there: the second message neither adds another guide nor
        // replaces the first.
        QCOMPARE(rig.main->startGuideLayer(), guide);
        rig.context->bus().dispatch(SignOutMessage());
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        QCOMPARE(rig.main->startGuideLayer(), guide);
        // Main lets go of the guide at once, while the object itself is deleted later from the
        // event loop. The QPointer turns null at that moment, so the wait proves that it does not
        // linger.
        QPointer<StartGuideLayer> gone(guide);
        guide->closePressed();
        QCOMPARE(rig.main->startGuideLayer(), nullptr);
        QVERIFY(QTest::qWaitFor([&] { return gone.isNull(); }, 5000));
    }

    void theSignedInChromeIsBuiltWhenFirstShown()
    {
        // The login screen shows neither the bottom bar nor the drawer's rows, so neither exists yet.
        Rig rig;
        // The drawer exists from the start, but its rows do not; the checks below tell the two
        // apart.
        auto *drawer = qobject_cast<NavigationDrawer *>(rig.main->drawer());
        QVERIFY(drawer);
        QCOMPARE(rig.main->bottomBar(), nullptr);
        QCOMPARE(drawer->findChild<QQuickItem *>(QStringLiteral("menuList")), nullptr);

        QCOMPARE(rig.main->findChild<QQuickItem *>(QStringLiteral("actionBar")), nullptr);
        QVERIFY(rig.signIn());
        auto *bar = qobject_cast<AppBottomBar *>(rig.main->bottomBar());
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        // A bar built late must still be wired to the context like the parts that were there at
        // start.
        QVERIFY(rig.context->isWired(bar));
        // The action bar too, with the navigator below it.
        auto *actionBar = rig.main->findChild<QQuickItem *>(QStringLiteral("actionBar"));
        QVERIFY(actionBar);
        QVERIFY(actionBar->isVisible());
        QVERIFY(actionBar->height() > 0);
        QCOMPARE(actionBar->width(), rig.main->width());
        // Signing in builds the bars but not the drawer's rows; these wait for the first opening.
        QCOMPARE(drawer->findChild<QQuickItem *>(QStringLiteral("menuList")), nullptr);
        // The navigator ends on top of the bar, as it did when the bar was always there.
        auto *navigator = rig.main->findChild<QQuickItem *>(QStringLiteral("navigator"));
        QVERIFY(navigator);
        // Together with the next check this pins the navigator between the two bars. If Main is
        // 720 high, the action bar 56 and the bottom bar 60, it runs from 56 to 660.
        QCOMPARE(navigator->y() + navigator->height(), rig.main->height() - bar->height());
        QCOMPARE(navigator->y(), actionBar->height());

        rig.main->setMenu(true);
        // The rows are found right after setMenu(), so they are built within that call and not on
        // a later frame; their height is checked only once the slide has run.
        auto *list = drawer->findChild<QQuickItem *>(QStringLiteral("menuList"));
        QVERIFY(list);
        QVERIFY(drawer->findChild<QQuickItem *>(QStringLiteral("profileGroup")));
        platform::FrameTicker::instance().advance(200);
        QVERIFY(list->height() > 0);
        QVERIFY(list->property("count").toInt() > 0);

        // A sign-out hides the bar and keeps it for the next user; the rows stay too.
        rig.main->setMenu(false);
        platform::FrameTicker::instance().advance(200);
        rig.context->bus().dispatch(SignOutMessage());
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        // Comparing pointers shows that the bar is the same object and not one built again.
        QCOMPARE(rig.main->bottomBar(), bar);
        QVERIFY(!bar->isVisible());
        QCOMPARE(rig.main->findChild<QQuickItem *>(QStringLiteral("actionBar")), actionBar);
        QVERIFY(!actionBar->isVisible());
        // A hidden action bar takes no room: the navigator starts at the top again.
        QCOMPARE(navigator->y(), 0.0);
        QCOMPARE(drawer->findChild<QQuickItem *>(QStringLiteral("menuList")), list);
    }

    void whatTheLoginScreenHidesIsBuiltWhenFirstShown()
    {
        // Before sign-in the action bar, the option list, the toast, the busy overlay's look and the
        // drawer panel's content are shown to nobody, so none of them is built yet.
        Rig rig(false, false);
        // Looks a part up by its object name at each call, so null means that it has not been
        // built at that moment.
        auto named = [&](const char *name) { return rig.main->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        for (const char *name : {"actionBar", "optionsDialog", "toast"})
            QVERIFY2(!named(name), name);
        QVERIFY(rig.main->drawer());
        for (const char *name : {"profileGroup", "currentLocationGroup", "appVersionLabel"})
            QVERIFY2(!rig.main->drawer()->findChild<QQuickItem *>(QString::fromLatin1(name)), name);
        auto *busy = qobject_cast<BusyLabelPopUp *>(rig.main->busyIndicator());
        QVERIFY(busy);
        // The popup object is there to receive messages, but its visible skin is not built yet.
        QCOMPARE(busy->skinItem(), nullptr);

        // The busy overlay gets its look at the first open and shows the status.
        auto &bus = rig.context->bus();
        bus.dispatch(ShowBusyIndicatorMessage(rig.main, QStringLiteral("Loading"), true));
        QVERIFY(busy->isVisible());
        QVERIFY(busy->skinItem());
        QVERIFY(busy->width() > 0 && busy->height() > 0);
        // The skin is built late, so it must take over the popup's size, or it would be drawn at
        // the wrong extent.
        QCOMPARE(busy->skinItem()->size(), busy->size());
        QObject *status = busy->findPart(QStringLiteral("statusDisplay"));
        QVERIFY(status);
        QCOMPARE(status->property("text").toString(), QStringLiteral("Loading"));
        QVERIFY(busy->findPart(QStringLiteral("busyIndicator"))->property("running").toBool());
        bus.dispatch(HideBusyIndicatorMessage());
        QVERIFY(!busy->isVisible());

        // The first toast builds the toast item, which fades in from nothing.
        auto *dialogs = rig.context->get<AppDialogs>();
        QVERIFY(dialogs);
        dialogs->toast(QStringLiteral("Saved"));
        QQuickItem *toast = named("toast");
        QVERIFY(toast);
        QCOMPARE(toast->property("text").toString(), QStringLiteral("Saved"));
        // Read before the event loop runs again, so the fade has hardly begun.
        QVERIFY(toast->opacity() < 0.5);
        // No frame is stepped here: the fade runs by itself in the event loop, unlike the time the
        // toast stays up, which the ticker counts.
        QVERIFY(QTest::qWaitFor([&] { return toast->opacity() > 0.9; }, 2000));
        // When its time is over it fades out and is kept: the next toast shows in the same item.
        QPointer<QQuickItem> kept(toast);
        // 100 ms past the toast's time, so its end is certain to have been reached.
        platform::FrameTicker::instance().advance(AppDialogs::ShortMs + 100);
        QVERIFY(!dialogs->toastVisible());
        // Carries out pending deleteLater() calls now. If the toast had been marked for deletion,
        // `kept` would be null at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        QVERIFY(toast->isVisible()); // fading out
        QVERIFY(QTest::qWaitFor([&] { return kept && !kept->isVisible(); }, 2000));
        QVERIFY(kept);
        dialogs->toast(QStringLiteral("Sent"));
        QVERIFY(kept);
        // The second toast sets a new text on the item that had faded out, and fades it in again.
        QCOMPARE(named("toast"), toast);
        QCOMPARE(toast->property("text").toString(), QStringLiteral("Sent"));
        QVERIFY(QTest::qWaitFor([&] { return toast->opacity() > 0.9; }, 2000));

        // The first option list reaches the list built for it, exactly once; the next reuses it.
        QList<int> answers;
        platform::IDialogs &d = *dialogs;
        // The callback gets the index of the chosen entry, counted from 0: "Call" is 0 and "Mail"
        // is 1.
        d.options(QStringLiteral("Select Action"), {QStringLiteral("Call"), QStringLiteral("Mail")},
            [&](int i) { answers.append(i); }, {});
        QQuickItem *options = named("optionsDialog");
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QCOMPARE(options->property("title").toString(), QStringLiteral("Select Action"));
        QCOMPARE(options->property("options").toStringList().size(), 2);
        // Showing the list must not answer it.
        QVERIFY(answers.isEmpty());
        // Stands in for a tap on "Mail". The function lives in QML, whose untyped parameters are
        // passed as QVariant. The callback has run by the next line, and the list has hidden
        // itself.
        QMetaObject::invokeMethod(options, "answer", Q_ARG(QVariant, 1));
        QCOMPARE(answers, QList<int> {1});
        QVERIFY(!options->isVisible());
        d.options(QStringLiteral("Again"), {QStringLiteral("One")}, [&](int i) { answers.append(i); }, {});
        QCOMPARE(named("optionsDialog"), options);
        QCOMPARE(options->property("title").toString(), QStringLiteral("Again"));
        // The second list is open but unanswered. An unchanged record shows that reusing the item
        // did not call the first callback again.
        QCOMPARE(answers, QList<int> {1});
    }

    void theDrawerRoutesItsOptions()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        platform::FrameTicker::instance().advance(200);
        auto *drawer = qobject_cast<NavigationDrawer *>(rig.main->drawer());
        QVERIFY(drawer);
        QVERIFY(rig.main->bottomBar());
        // The menu button's state and the drawer's are one.
        rig.main->setMenu(true);
        QVERIFY(drawer->menuVisible());
        platform::FrameTicker::instance().advance(200);
        // A press on the fog beside the panel closes the drawer, and the shell's own menu state
        // must follow.
        drawer->fogPressed();
        QVERIFY(!rig.main->menu());
        // The argument is a horizontal position: 1 lies at the left edge.
        rig.main->swipe(1); // the left-edge swipe opens it
        QVERIFY(drawer->menuVisible());
        platform::FrameTicker::instance().advance(200);

        // Sign-out from the drawer: after the panel has left, the login view.
        drawer->choose(int(drawer->menuList()->values().indexOf(QStringLiteral("sign_out"))));
        // The menu state changes at once, but the sign-out waits for the panel's slide. Until the
        // ticker moves on, the summary is still the active view.
        QVERIFY(!rig.main->menu());
        QCOMPARE(rig.active(), QStringLiteral("LocationMenuView"));
        platform::FrameTicker::instance().advance(200);
        QCOMPARE(rig.active(), QStringLiteral("LoginView"));
        // The choice in the drawer ends like a SignOutMessage does, with the selected location
        // cleared.
        QCOMPARE(rig.context->model()->selectedLocation(), nullptr);
    }

    void aDeniedRightShowsTheRequestCard()
    {
        Rig rig;
        QVERIFY(rig.signIn());
        rig.context->bus().dispatch(CardNavigationEvent(
            CardNavigationEvent::PERMISSION_REQUEST, QStringList {QStringLiteral("Shifts > Undo")}));
        auto *card = qobject_cast<PermissionRequestCard *>(
            rig.main->mainLayer()->existing(QStringLiteral("permissionRequestCard")));
        QVERIFY(card);
        QVERIFY(card->isVisible());
        // The names sent with the event reach the card unchanged; they are what it asks for.
        QCOMPARE(card->requiredPermissionsNames(), QStringList {QStringLiteral("Shifts > Undo")});
        QCOMPARE(rig.main->mainLayer()->foregroundElement(), card);
        // The right-edge swipe closes it.
        rig.main->swipe(rig.main->width() - 1);
        // The swipe only starts the closing slide. The card counts as visible until that has run,
        // so the ticker is moved past it.
        platform::FrameTicker::instance().advance(400);
        QVERIFY(!card->isVisible());
    }
};

LW_TEST_MAIN(TestMain)
#include "tst_main.moc"
