// The permission request card (its shared text, null and repeated requests, no share sheet) and
// the permissions note (its flag before "close", the help page).
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/views/permissions/PermissionRequestCard.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

namespace {

// Keeps each shared text in call order instead of showing a sheet, so a test can compare the exact
// string.
class RecordingShare : public platform::IShareSheet
{
public:
    void share(const QString &text) override { shared.append(text); }
    QStringList shared;
};

class RecordingOpener : public platform::UrlOpener
{
public:
    // Reports success without opening anything, so the caller takes its normal path and the
    // address can be read back.
    bool open(const QUrl &url) override
    {
        opened.append(url.toString());
        return true;
    }
    QStringList opened;
};

} // namespace

// The window, the settings and the signed-in user are set up once and shared by the tests. Each
// test makes its own card, hands it the services it needs and then calls the handlers a tap would
// call.
class TestPermissionCards : public QObject
{
    Q_OBJECT
    lwtest::QmlTestWindow *window = nullptr;
    // The cards receive the address of this object, so it is a member that outlives the cards made
    // inside the tests.
    platform::Settings settings;

private slots:
    void initTestCase()
    {
        platform::FrameTicker::instance().setManual(true);
        window = new lwtest::QmlTestWindow(QSize(400, 700));
        // This is only the base of the help address. The cards add the path of their own page to
        // it, as the two expected addresses below show.
        settings.setValue(QString::fromLatin1(platform::Settings::HelpPages), QStringLiteral("https://help.example"));
        // The user is taken from the window's context because the same controller is later passed
        // to the cards, which read the name and email from it.
        UserProfile *user = window->context().get<UserProfileController>()->currentUser();
        user->setName(QStringLiteral("Ann"));
        user->setLast_name(QStringLiteral("Lee"));
        user->setEmail(QStringLiteral("ann.lee@example.com"));
    }
    void cleanupTestCase() { delete window; }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    void theSharedTextIsSixLines()
    {
        const QString golden = QStringLiteral(
            "Please enable following permissions for Ann Lee (ann.lee@example.com)\n"
            "\n"
            "Price Book > Allow users to edit Items\n"
            "\n"
            "Learn about permission management:\n"
            "https://help.example/Content/Admin_Tools/Role_and_Permission_Management/roles_management_permissions.htm");

        std::unique_ptr<PermissionRequestCard> card(
            window->create<PermissionRequestCard>("LU.PermissionRequestCard { width: 400; height: 700 }"));
        QVERIFY(card);
        QVERIFY(card->enableFog());
        QVERIFY(card->swipeable());
        RecordingShare share;
        card->setServices(window->context().get<UserProfileController>(), &settings, &share);
        card->showRequest({QStringLiteral("Price Book > Allow users to edit Items")});
        QVERIFY(card->isVisible());
        card->sendPressed();
        QCOMPARE(share.shared, QStringList {golden});
        // Checks the expected text itself: the six lines include the two empty ones around the
        // permission.
        QCOMPARE(golden.split(QLatin1Char('\n')).size(), 6);
        QVERIFY(card->isVisible()); // sending leaves it open

        card->closePressed();
        QVERIFY(!card->isVisible());
    }

    void nullAndRepeatedRequests()
    {
        std::unique_ptr<PermissionRequestCard> card(
            window->create<PermissionRequestCard>("LU.PermissionRequestCard { width: 400; height: 700 }"));
        RecordingShare share;
        card->setServices(window->context().get<UserProfileController>(), &settings, &share);
        // A null request, as QML can pass it, still opens the card, but with an empty list.
        card->showRequestFor(QVariant::fromValue(nullptr));
        QVERIFY(card->isVisible());
        QVERIFY(card->requiredPermissionsNames().isEmpty());
        card->sendPressed();
        // No list: four line feeds in a row after the first line.
        QVERIFY(share.shared.at(0).contains(QLatin1String(")\n\n\n\nLearn about")));

        // The second request replaces the first instead of adding to it. The empty name is kept as
        // an entry, so joining the two names with a line feed leaves one at the end of the label.
        card->showRequestFor(QVariantList {QStringLiteral("Shifts > Undo")});
        card->showRequestFor(QVariantList {QStringLiteral("POS Journal > View"), QString()});
        QCOMPARE(card->requiredPermissionsNames(), (QStringList {"POS Journal > View", ""}));
        auto *shown = card->findChild<QQuickItem *>(QStringLiteral("permissionsLabel"));
        QCOMPARE(shown->property("text").toString(), QStringLiteral("POS Journal > View\n"));
    }

    void withoutAShareSheetNothingHappens()
    {
        std::unique_ptr<PermissionRequestCard> card(
            window->create<PermissionRequestCard>("LU.PermissionRequestCard { width: 400; height: 700 }"));
        // With a null share sheet the send button must do nothing, and the card stays open.
        card->setServices(window->context().get<UserProfileController>(), &settings, nullptr);
        card->showRequest({QStringLiteral("Price Book > Allow users to edit Items")});
        card->sendPressed();
        QVERIFY(card->isVisible());
    }

    void theNoteStoresItsFlagBeforeClose()
    {
        const QString key = QString::fromLatin1(PermissionsManagementNoteCard::FlagKey);
        // The flag is stored outside the note, so it is set to false first; otherwise a value left
        // there earlier could make dismissedBefore() true before the press.
        EncryptedLocalStorageHelper::setValue(key, false);
        std::unique_ptr<PermissionsManagementNoteCard> note(window->create<PermissionsManagementNoteCard>(
            "LU.PermissionsManagementNoteCard { width: 400; height: 300 }"));
        QVERIFY(note);
        QVERIFY(note->highEmphasisStyle());
        QVERIFY(!note->enableFog());
        QVERIFY(!note->swipeable());
        RecordingOpener opener;
        note->setServices(&settings, &opener);
        QVERIFY(!PermissionsManagementNoteCard::dismissedBefore());
        bool storedAtClose = false;
        int closes = 0;
        // The flag is read inside the signal handler because only there can the order be seen.
        // Read after dismissPressed() returned, it would be true whether it was stored before or
        // after the signal.
        connect(note.get(), &PermissionsManagementNoteCard::closeRequested, this, [&] {
            ++closes;
            storedAtClose = EncryptedLocalStorageHelper::getValue(key).toBool();
        });
        note->dismissPressed();
        QCOMPARE(closes, 1);
        QVERIFY(storedAtClose);
        QVERIFY(PermissionsManagementNoteCard::dismissedBefore());

        // The help page still opens from a note on screen.
        note->helpPressed();
        // The note opens its own page under the same base address, not the one named in the
        // request card's text.
        QCOMPARE(opener.opened,
            QStringList {"https://help.example/Content/Veskmobile/veskmobile_permissions/"
                         "veskmobile_permissions.htm"});
    }
};

LW_TEST_MAIN(TestPermissionCards)
#include "tst_permissioncards.moc"
