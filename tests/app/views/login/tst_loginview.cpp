// The login screen against the simulated back office: fields, sign-in, the demo account,
// languages, the privacy card and the release notes.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/ListCallout.h"
#include "app/context/ApplicationContext.h"
#include "app/controller/VersioningController.h"
#include "app/controller/auth/AuthController.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/PrivacyPolicyView.h"
#include "brenlo/components/core/Density.h"
#include "platform/device/DeviceServices.h"
#include "platform/settings/Settings.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QJsonObject>
#include <QLocale>

#include <unicode/locid.h>

using namespace ledgerwick;

namespace {

/** Recording dialogs the context can hold. */
struct ContextDialogs : QObject, lwtest::RecordingDialogs
{
};

/** The app's context against one simulator, with dialogs that only record. */
struct Rig
{
    // Members are destroyed in reverse order of declaration: the window and its views go first,
    // the context goes before the settings whose address it was given, and the simulator goes
    // last. Keep that order when adding a member.
    lwtest::SimFixture sim;
    platform::Settings settings;
    // Held by pointer because it is built in the constructor body, after the simulator's values
    // have been copied into the settings.
    std::unique_ptr<ApplicationContext> context;
    ContextDialogs dialogs;
    lwtest::QmlTestWindow window;
    // Status text of each busy message in order of arrival, so a test can check both the wording
    // and that nothing was announced.
    QStringList busy;
    // Counts the hide messages; a test compares it with the number of finished sign-ins it
    // expects.
    int hides = 0;

    // Order matters here: settings are filled before the context reads them, and the dialogs and
    // bus handlers are in place before a test creates a view, so toasts and busy messages raised
    // from the view's creation onwards are recorded.
    explicit Rig(QSize windowSize = QSize(400, 400)) : window(windowSize)
    {
        const QJsonObject values = sim->appSettings();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value().toVariant());
        context = std::make_unique<ApplicationContext>(&settings);
        context->attach(&window.engine()); // the views on the window wire themselves to this context
        context->alias<platform::IDialogs>(&dialogs);
        context->bus().subscribe<ShowBusyIndicatorMessage>(
            context.get(), [this](const ShowBusyIndicatorMessage &m) { busy.append(m.status); });
        context->bus().subscribe<HideBusyIndicatorMessage>(
            context.get(), [this](const HideBusyIndicatorMessage &) { ++hides; });
        // The override sits on a process-wide instance, so it would leak into later tests if the
        // destructor did not reset it.
        platform::DeviceServices::instance().setReachabilityOverride(true);
    }
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    AuthController *auth() { return context->authController(); }
    // Creates a new view on each call, so tests call it once and keep the pointer. The view is 720
    // high whatever the window's size.
    LoginView *view() { return window.create<LoginView>("L.LoginView { width: 400; height: 720 }"); }
    QObject *part(LoginView *v, const char *name) { return v->findPart(QString::fromLatin1(name)); }
    // Waits for a sign-in to end, well or badly, for at most ten seconds. The ticker is in manual
    // mode during a test, so each poll has to step it. A status that is already known ends the
    // wait at once, which makes this unfit for a second attempt in the same rig.
    bool settled()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return auth()->authStatus() != AuthStatus::UNKNOWN;
            },
            10000);
    }
};

// Puts the device back to its first start: the four stored entries go, and so does the credentials
// file, which lies outside the key store. Without this a test would see the login, language or
// version left by the one before.
void clearStore()
{
    for (const char *key :
        {AuthData::CredentialsKey, LoginView::AutosigninKey, Localization::LocaleKey, VersioningController::StoreKey})
        platform::EncryptedStore::app().removeItem(QString::fromLatin1(key));
    QFile::remove(AuthData::filePath());
}

} // namespace

// Each test builds its own Rig, drives the view through its handlers or its named parts, and then
// checks what the simulator, dialogs, bus and store saw. Slots ending in _data supply the rows for
// the slot of the same name.
class TestLoginView : public QObject
{
    Q_OBJECT

private slots:
    // Expected texts are written in English, so the language is fixed before the first test,
    // whatever the machine's own locale is.
    void initTestCase() { Localization::apply(QStringLiteral("en_US")); }
    // Qt Test runs this before every test and every data row, but not between two Rigs inside one
    // test. The restart tests depend on that: what the first Rig stored is still there for the
    // second.
    void init()
    {
        clearStore();
        platform::FrameTicker::instance().reset();
        // From here on frames advance when a test steps the ticker, not with real time.
        platform::FrameTicker::instance().setManual(true);
    }
    // Runs even when a check has failed and left the test early, so a language switched halfway
    // through does not reach the next test. The default QLocale is put back explicitly because a
    // language switch changes it too.
    void cleanup()
    {
        platform::FrameTicker::instance().setManual(false);
        Localization::apply(QStringLiteral("en_US"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // One empty field is enough to stop the sign-in, so each is left out in turn as well as both
    // together. The quiet row has an empty e-mail like the third one, but expects no toast.
    void emptyFields_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<int>("toasts");
        QTest::newRow("both empty") << ""
                                    << "" << false << 1;
        QTest::newRow("no password") << "a@b.test"
                                     << "" << false << 1;
        QTest::newRow("no e-mail") << ""
                                   << "x" << false << 1;
        QTest::newRow("quiet call") << ""
                                    << "" << true << 0;
    }

    // Calls the handler directly because the quiet flag is its argument.
    void emptyFields()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, quiet);
        QFETCH(int, toasts);
        Rig rig;
        LoginView *v = rig.view();
        QVERIFY(v);
        v->setEmailText(email);
        v->setPasswordText(password);
        v->signInButton_clickHandler(quiet);
        QCOMPARE(rig.dialogs.toasts.size(), toasts);
        // Guarded because the quiet row leaves the list empty, and first() needs an element.
        if (toasts)
            QCOMPARE(rig.dialogs.toasts.first().text, QStringLiteral("Provide Your Email and Password, please"));
        // The check on the fields comes before anything else: no busy indicator was shown and the
        // simulator received no request.
        QVERIFY(rig.busy.isEmpty());
        QCOMPARE(rig.sim->requests().size(), 0);
    }

    // Blanks pass the empty test, go out trimmed (empty) and fail like any wrong credentials.
    void blankFieldsFail()
    {
        Rig rig;
        LoginView *v = rig.view();
        v->setEmailText(QStringLiteral("  \t"));
        v->setPasswordText(QStringLiteral(" "));
        v->signInButton_clickHandler();
        // Already recorded when the handler returns, before the first ticker step.
        QCOMPARE(rig.busy, QStringList {QStringLiteral("Signing in…")});
        QVERIFY(rig.settled());
        QCOMPARE(rig.auth()->authStatus(), AuthStatus::INVALID);
        // The record holds the trimmed value: two spaces and a tab become an empty string.
        QCOMPARE(rig.auth()->authData()->email(), QString());
        // One show is matched by exactly one hide, also when the sign-in fails.
        QCOMPARE(rig.hides, 1);
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.dialogs.toasts.first().text, QStringLiteral("Could not login using given credentials."));
        QCOMPARE(rig.dialogs.toasts.first().color, QColor(255, 0, 0));
    }

    // As a new user tries it: a wrong password, then the demo account.
    void wrongPasswordThenDemo()
    {
        Rig rig;
        LoginView *v = rig.view();
        QObject *email = rig.part(v, "emailInput");
        QObject *pass = rig.part(v, "passInput");
        QVERIFY(email && pass);
        // The surrounding space and newline are there to be trimmed at sign-in. Text is set on the
        // input and its change signal is then raised by hand, as typing would do.
        email->setProperty("text", QStringLiteral(" owner@northgate.test\n"));
        QMetaObject::invokeMethod(email, "change");
        pass->setProperty("text", QStringLiteral("wrong"));
        QMetaObject::invokeMethod(pass, "change");
        // Until the button is pressed the view keeps the raw text, blanks included.
        QCOMPARE(v->emailText(), QStringLiteral(" owner@northgate.test\n"));
        QMetaObject::invokeMethod(rig.part(v, "signInButton"), "clicked");
        QVERIFY(rig.settled());
        QCOMPARE(rig.auth()->authStatus(), AuthStatus::INVALID);
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        // What was entered stays, trimmed, in the record and so in the fields.
        QCOMPARE(rig.auth()->authData()->email(), QStringLiteral("owner@northgate.test"));
        QCOMPARE(email->property("text").toString(), QStringLiteral("owner@northgate.test"));
        QCOMPARE(pass->property("text").toString(), QStringLiteral("wrong"));

        v->demoAccountGroup_clickHandler();
        QCOMPARE(rig.busy.last(), QStringLiteral("Loading…"));
        // Waits for OK itself instead of calling settled(), which would accept an INVALID left
        // over from the wrong password and return too early.
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return rig.auth()->authStatus() == AuthStatus::OK;
            },
            10000));
        QCOMPARE(email->property("text").toString(), rig.sim->demoEmail());
        QCOMPARE(pass->property("text").toString(), rig.sim->passwordFor(rig.sim->demoEmail()));
        // Still the one toast from the failed attempt; the successful sign-in adds none.
        QCOMPARE(rig.dialogs.toasts.size(), 1);
    }

    // After a restart the fields show the last user's record; the check box its stored state.
    void restartFillsTheFields()
    {
        {
            // The inner scope ends this Rig, and with it the view and context, before the second
            // is built. What the second one shows can therefore come only from what was stored.
            Rig rig;
            LoginView *v = rig.view();
            v->setAutosignin(true);
            v->demoAccountGroup_clickHandler();
            QVERIFY(rig.settled());
        }
        Rig rig;
        LoginView *v = rig.view();
        QCOMPARE(v->emailText(), rig.sim->demoEmail());
        QCOMPARE(rig.part(v, "emailInput")->property("text").toString(), rig.sim->demoEmail());
        QVERIFY(!v->passwordText().isEmpty());
        QVERIFY(v->autosignin());
        QCOMPARE(rig.part(v, "autosigninCheckBox")->property("selected").toBool(), true);
    }

    // A language chosen in the picker is stored, shown at once and followed by formatters.
    void languageSwitch()
    {
        Rig rig;
        LoginView *v = rig.view();
        QCOMPARE(v->languagesLabel(), QStringLiteral("English"));
        // The same button item is kept across the switch, which shows that its text changes in
        // place without the view being rebuilt.
        auto *label = qobject_cast<QQuickItem *>(rig.part(v, "signInButton"));
        QCOMPARE(label->property("label").toString(), QStringLiteral("SIGN IN"));
        v->selectLocale(QStringLiteral("ru_RU"));
        QCOMPARE(v->languagesLabel(), QStringLiteral("Русский"));
        // Indexes count from 0 in the order of the picker's rows: English is 0, French 2 and
        // Russian 6.
        QCOMPARE(v->selectedLanguageIndex(), 6);
        QCOMPARE(EncryptedLocalStorageHelper::getValue(QStringLiteral("locale")).toString(), QStringLiteral("ru_RU"));
        QCOMPARE(label->property("label").toString(), QStringLiteral("ВОЙТИ"));
        // A switch has to reach Qt's default locale, ICU's default locale and the store. Were one
        // missed, numbers and dates could follow another language than the labels.
        QCOMPARE(QLocale().name(), QStringLiteral("ru_RU"));
        QCOMPARE(QString::fromLatin1(icu::Locale::getDefault().getName()), QStringLiteral("ru_RU"));
        QCOMPARE(Localization::storedLocale(), QStringLiteral("ru_RU"));

        // The same language again stores it again and changes nothing on screen.
        v->selectLocale(QStringLiteral("ru_RU"));
        QCOMPARE(label->property("label").toString(), QStringLiteral("ВОЙТИ"));
        // A locale that is not offered changes nothing.
        v->selectLocale(QStringLiteral("xx_XX"));
        QCOMPARE(Localization::current(), QStringLiteral("ru_RU"));
    }

    // The picker opens under the language's name on the current row; a row closes it and switches.
    void languagePicker()
    {
        Rig rig;
        LoginView *v = rig.view();
        // built the first time it opens
        QCOMPARE(rig.part(v, "languagesCallout"), nullptr);
        // The first opening creates the callout. The pointer taken below is used again after the
        // second opening, so the test relies on the view reusing that callout.
        v->languageGroup_clickHandler();
        auto *callout = qobject_cast<ListCallout *>(rig.part(v, "languagesCallout"));
        QVERIFY(callout);
        QVERIFY(callout->isOpen());
        QVERIFY(!callout->modal());
        QCOMPARE(callout->owner(), qobject_cast<QQuickItem *>(rig.part(v, "languagesLabel")));
        QCOMPARE(callout->list()->selectedIndex(), 0);
        // Rows carry the native name with the English one in brackets, while the label on the
        // screen shows the native name alone.
        QCOMPARE(callout->list()->itemToLabel(callout->list()->getItemAt(6)), QStringLiteral("Русский (Russian)"));
        // Dismissing the picker must leave the language as it was.
        callout->pressOutside();
        QCOMPARE(Localization::current(), QStringLiteral("en_US"));
        v->languageGroup_clickHandler();
        callout->list()->pressRow(2);
        QCOMPARE(Localization::current(), QStringLiteral("fr_FR"));
        QCOMPARE(v->languagesLabel(), QStringLiteral("Français"));
        QCOMPARE(EncryptedLocalStorageHelper::getValue(QStringLiteral("locale")).toString(), QStringLiteral("fr_FR"));
    }

    // At every width and density the open picker is drawn whole (box and shadow) inside the window,
    // off its sides by the screen's margin where there is room for that, and stands at the
    // language's name: across it, just above or below it, at its left edge where the window allows.
    void languagePickerStaysInsideTheWindow_data()
    {
        // Ratio is the device pixel ratio handed to the density override together with the dpi.
        // The rows mix narrow and wide windows, both form factors, and English and Russian, whose
        // names differ in width.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::newRow("phone 320") << QSize(320, 640) << "phone"
                                   << "en_US" << 160 << 1.0;
        QTest::newRow("phone 360") << QSize(360, 720) << "phone"
                                   << "en_US" << 160 << 1.0;
        QTest::newRow("phone 400") << QSize(400, 720) << "phone"
                                   << "en_US" << 160 << 1.0;
        QTest::newRow("phone 400, Russian") << QSize(400, 720) << "phone"
                                            << "ru_RU" << 160 << 1.0;
        QTest::newRow("phone 400, largest scale") << QSize(400, 720) << "phone"
                                                  << "ru_RU" << 240 << 1.25;
        QTest::newRow("phone 320, largest scale") << QSize(320, 640) << "phone"
                                                  << "en_US" << 240 << 1.25;
        // The ratio 2.625 is 420 / 160, while the dpi given to the override is 480.
        QTest::newRow("phone 412 at 420 dpi") << QSize(412, 860) << "phone"
                                              << "ru_RU" << 480 << 2.625;
        QTest::newRow("phone 600") << QSize(600, 900) << "phone"
                                   << "en_US" << 160 << 1.0;
        QTest::newRow("tablet 1024") << QSize(1024, 768) << "tablet"
                                     << "ru_RU" << 320 << 2.0;
        QTest::newRow("tablet 600 upright") << QSize(600, 960) << "tablet"
                                            << "ru_RU" << 240 << 1.25;
    }

    void languagePickerStaysInsideTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, formFactor);
        QFETCH(QString, locale);
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        // Set before the view is created so that it is laid out at this density. The guard is
        // declared before the Rig and so runs after the Rig is gone, also when a check returns
        // early.
        brenlo::Density::instance()->setOverride(dpi, ratio);
        const auto restore = qScopeGuard([] { brenlo::Density::instance()->setOverride(0); });
        Rig rig(size);
        // Language and form factor are both in place before the view exists; the skinState check
        // below confirms that the view took the form factor over.
        Localization::apply(locale, &rig.window.engine());
        rig.context->model()->formFactor()->setValue(formFactor);
        // Fills the window, unlike Rig::view() with its fixed size, because the window's width is
        // what is being tested.
        auto *v = rig.window.create<LoginView>("L.LoginView { anchors.fill: parent }");
        QVERIFY(v);
        QCOMPARE(v->skinState(), formFactor);
        QVERIFY(rig.window.waitForFrame());
        v->languageGroup_clickHandler();
        auto *callout = qobject_cast<ListCallout *>(rig.part(v, "languagesCallout"));
        QVERIFY(callout && callout->isOpen());
        QVERIFY(callout->skinItem());
        auto *panel = callout->skinItem()->property("panel").value<QQuickItem *>();
        QVERIFY(panel && panel->isVisible());
        // Positions are read after a frame has passed with the picker open, so that its layout has
        // been done.
        QVERIFY(rig.window.waitForFrame());

        // Floating-point rectangles matter here: right() of a QRectF is left plus width, 400 for a
        // 400 wide window, where QRect would give 399.
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const auto inScene = [](QQuickItem *item, const QRectF &r) { return item->mapRectToScene(r); };
        const QRectF box = inScene(panel, QRectF(0, 0, panel->width(), panel->height()));
        // Taken from the children because the shadow reaches beyond the panel's own width and
        // height.
        const QRectF drawn = inScene(panel, panel->childrenRect()); // the box with its shadow
        auto *label = qobject_cast<QQuickItem *>(rig.part(v, "languagesLabel"));
        const QRectF name = inScene(label, QRectF(0, 0, label->width(), label->height()));
        // Worked out independently of the callout: at a scale of 1 a phone gets 48 and a tablet
        // 160. The last check compares it with the callout's own edgeMargin.
        const qreal margin = (formFactor == "tablet" ? 160 : 48) * brenlo::Density::instance()->scale();
        const qreal eps = 0.01;
        QVERIFY(box.width() > 0 && box.height() > 0);
        QVERIFY2(drawn.left() >= -eps && drawn.right() <= window.right() + eps && drawn.top() >= -eps
                && drawn.bottom() <= window.bottom() + eps,
            qPrintable(QStringLiteral("drawn at %1..%2 x %3..%4")
                           .arg(drawn.left())
                           .arg(drawn.right())
                           .arg(drawn.top())
                           .arg(drawn.bottom())));
        // With a window of 400 and a margin of 48, a box up to 304 wide must keep 48 free on both
        // sides. A wider box cannot, and must then stand centred, with equal gaps left and right.
        if (window.width() >= box.width() + 2 * margin)
            QVERIFY2(box.left() >= margin - eps && box.right() <= window.right() - margin + eps,
                qPrintable(QStringLiteral("box at %1..%2").arg(box.left()).arg(box.right())));
        else
            QCOMPARE(box.left(), window.right() - box.right());
        QVERIFY(box.left() <= name.left() + eps && box.right() >= name.right() - eps);
        // One edge of the box touches the name: its bottom meets the top of the name, or its top
        // meets the bottom. The name is thus not covered.
        QVERIFY2(qAbs(box.bottom() - name.top()) < eps || qAbs(box.top() - name.bottom()) < eps,
            qPrintable(QStringLiteral("box %1..%2, name %3..%4")
                           .arg(box.top())
                           .arg(box.bottom())
                           .arg(name.top())
                           .arg(name.bottom())));
        // Left alignment is demanded only where it fits. A name at 60 with a box of 240 and a
        // margin of 48 ends at 348, within 400, so the box must start at 60; a name at 150 would
        // give 438 and the box may shift.
        if (name.left() + box.width() + margin <= window.right())
            QCOMPARE(box.left(), name.left());
        QCOMPARE(callout->edgeMargin(), margin);
    }

    void storedLocaleAtStart_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        // An invalid QVariant stands for an empty store; the test then writes nothing.
        QTest::newRow("nothing") << QVariant() << "en_US"
                                 << "English";
        QTest::newRow("offered") << QVariant(QStringLiteral("de_DE")) << "de_DE"
                                 << "Deutsche";
        // A locale that is not offered, and a value that is not a text, both fall back to English.
        QTest::newRow("unknown") << QVariant(QStringLiteral("nl_NL")) << "en_US"
                                 << "English";
        QTest::newRow("not a text") << QVariant(42) << "en_US"
                                    << "English";
    }

    void storedLocaleAtStart()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        if (stored.isValid())
            EncryptedLocalStorageHelper::setValue(QStringLiteral("locale"), stored);
        Rig rig;
        // Applied before the view is created, as at a real start; the return value is the locale
        // that was really chosen.
        QCOMPARE(Localization::applyStored(&rig.window.engine()), locale);
        LoginView *v = rig.view();
        QCOMPARE(v->languagesLabel(), shown);
        QCOMPARE(v->localizations()->getLabel(locale, true), shown);
    }

    // "What's New" shows by itself once per version, and on every tap of the version label.
    void releaseNotesOncePerVersion()
    {
        {
            // The store was emptied by init(), so this counts as the first start of this version,
            // and creating the view is enough to open the notes.
            Rig rig;
            LoginView *v = rig.view();
            auto *versions = rig.context->get<VersioningController>();
            QVERIFY(versions->callout());
            QVERIFY(versions->callout()->isOpen());
            QCOMPARE(versions->callout()->title(), QStringLiteral("What's New"));
            QCOMPARE(versions->callout()->message(), VersioningController::RELEASE_NOTES);
            // The version is stored as soon as the notes are up, without waiting for them to be
            // closed. The value is a map under appVersion with an entry of the same name.
            QCOMPARE(EncryptedLocalStorageHelper::getValue(QStringLiteral("appVersion"))
                         .toMap()
                         .value("appVersion")
                         .toString(),
                VersioningController::getAppVersion());
            Q_UNUSED(v)
        }
        Rig rig;
        LoginView *v = rig.view();
        auto *versions = rig.context->get<VersioningController>();
        // The second start finds the current version in the store, so no callout is made until the
        // label is tapped.
        QVERIFY(!versions->callout());
        v->appVersionLabel_clickHandler();
        // A QPointer turns null when its callout is deleted. The check after the second tap
        // therefore accepts the old callout as either deleted or merely closed.
        QPointer<AlertCallout> first = versions->callout();
        QVERIFY(first && first->isOpen());
        v->appVersionLabel_clickHandler();
        QVERIFY(versions->callout() != first);
        QVERIFY(versions->callout()->isOpen());
        QVERIFY(!first || !first->isOpen());

        // An update: the notes show once more.
        EncryptedLocalStorageHelper::setValue(QStringLiteral("appVersion"), QVariantMap {{"appVersion", "3.4.0"}});
        // Called directly, with an older version in the store, to stand for the first start after
        // an update; the stored version must be the current one again afterwards.
        versions->handleVersion(nullptr);
        QCOMPARE(
            EncryptedLocalStorageHelper::getValue(QStringLiteral("appVersion")).toMap().value("appVersion").toString(),
            VersioningController::getAppVersion());
    }

    // Pins the shape of the notes: newest version first, a blank line, then its entries. A new
    // release changes the first line and the counts, and the heading pattern stops at v3.5, so it
    // has to be widened too.
    void releaseNotesText()
    {
        const QStringList lines = VersioningController::RELEASE_NOTES.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("v3.5"));
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(2), QStringLiteral("- Stability improvements and bug fixes"));
        QCOMPARE(lines.last(), QStringLiteral("- Brenlo devices and orders queue."));
        QCOMPARE(lines.filter(QRegularExpression("^v3\\.[0-5]$")).size(), 6);
        QCOMPARE(lines.filter(QRegularExpression("^- ")).size(), 18);
    }

    void privacyPolicyCard()
    {
        Rig rig;
        LoginView *v = rig.view();
        // the card is not built, nor its statement laid out, until it is opened
        QCOMPARE(rig.part(v, "privacyPolicyView"), nullptr);
        v->policyLabel_clickHandler();
        auto *card = qobject_cast<PrivacyPolicyView *>(rig.part(v, "privacyPolicyView"));
        QVERIFY(card);
        QVERIFY(!card->enableFog());
        QVERIFY(!card->swipeable());
        auto *statement = card->findChild<QQuickItem *>(QStringLiteral("statement"));
        QVERIFY(statement);
        QVERIFY(card->isVisible());
        // The statement is laid out as one item per line of text, with one further child beside
        // them, hence the + 1.
        QCOMPARE(statement->childItems().size(), PrivacyPolicyView::statementText().split('\n').size() + 1);
        QCOMPARE(card->width(), v->width());
        // The back button hides the card and also clears the view's property; otherwise the link
        // could not open it again.
        card->backButton_clickHandler();
        QVERIFY(!card->isVisible());
        QVERIFY(!v->privacyPolicyVisible());
        // the link opens the same card again
        v->policyLabel_clickHandler();
        QCOMPARE(rig.part(v, "privacyPolicyView"), card);
        QVERIFY(card->isVisible());
        QVERIFY(v->privacyPolicyVisible());
        v->setPrivacyPolicyVisible(false);
        QVERIFY(!card->isVisible());

        const QString text = PrivacyPolicyView::statementText();
        // A byte order mark at the head of the text would be drawn or upset the first line, so it
        // must be gone.
        QVERIFY(!text.startsWith(QChar(0xFEFF)));
        QVERIFY(text.contains(QStringLiteral("11. Contact Information")));
        // A line of two spaces survives, so lines are not trimmed when the text is loaded. The
        // last line being the Effective one also means that no newline follows it, as split()
        // would then end with an empty string.
        QVERIFY(text.split('\n').contains(QStringLiteral("  ")));
        QVERIFY(text.split('\n').last().startsWith(QStringLiteral("Effective")));
    }

    void privacyPolicyCardAskedForBeforeTheLook()
    {
        // Opened as the view is made, before its look exists: the card shows once the look is
        // there, and after its back button the link opens it again.
        Rig rig;
        // The property is set in the QML itself, so it arrives during creation, with no click on
        // the link.
        auto *v = rig.window.create<LoginView>("L.LoginView { width: 400; height: 720; privacyPolicyVisible: true }");
        QVERIFY(v);
        QVERIFY(v->privacyPolicyVisible());
        auto *card = qobject_cast<PrivacyPolicyView *>(rig.part(v, "privacyPolicyView"));
        QVERIFY(card);
        QVERIFY(card->isVisible());
        card->backButton_clickHandler();
        QVERIFY(!v->privacyPolicyVisible());
        v->policyLabel_clickHandler();
        QVERIFY(card->isVisible());
    }
};

// The include after it is needed because a class with Q_OBJECT is declared in this .cpp and not in
// a header.
LW_TEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
