// The locations card, the summary and the contact card drawn in a window against the simulated
// back office, used as a new user would: pick a location, search, group by a tag, link a contact
// and open its actions. LW_SHOTS=folder saves the screens.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/SelectableList.h"
#include "app/controller/UMController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/model/TagModel.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/views/locations/LocationInfoGroup.h"
#include "app/views/locations/LocationMenuView.h"
#include "app/views/locations/LocationsListCard.h"
#include "brenlo/services/impl/Service.h"
#include "platform/device/Contacts.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

// Draws the real QML views in a window and works them with mouse, keyboard and direct calls while
// an in-process server answers their requests. Each test starts with signIn(), which builds the
// window, signs the demo user in and waits until the locations and tags are loaded; card() or
// create() then puts a view into that window. The frame ticker is a process-wide singleton set to
// manual, so its time moves only when settle(), shot() or a test steps it. cleanup() detaches the
// message bus and cancels requests before it destroys the window, and that order has to stay.
class TestLocationScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Null until signIn() builds it and null again after cleanup(), so model() and the other
    // helpers may be used only between the two.
    std::unique_ptr<lwtest::QmlTestWindow> w;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    // Filled by the bus subscription made in signIn(). The QPointers turn null when a model is
    // deleted, but the entries stay, so the size still counts the messages.
    QList<QPointer<LocationModel>> chosen;

    Model *model() { return w->context().model(); }
    // Polls until `done` holds or the time runs out, and returns false in the latter case.
    // qWaitFor runs the event loop between polls, which lets network replies in.
    bool settle(const std::function<bool()> &done, int ms = 15000)
    {
        return QTest::qWaitFor(
            [&] {
                // The ticker is manual, so without this step nothing that waits for a frame would
                // ever finish.
                ticker.step();
                return done();
            },
            ms);
    }
    void shot(const char *name)
    {
        // Without LW_SHOTS the function returns before it touches the ticker, so no test may rely
        // on the 500 that a shot adds to the time.
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        if (dir.isEmpty())
            return;
        ticker.advance(500);
        w->waitForFrame();
        QTest::qWait(50);
        // The result of save() is not looked at: a folder that does not exist gives no picture,
        // but fails no test.
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
    /** A window of the form factor, signed in as the demo user with the list and tags loaded. */
    bool signIn(bool tablet)
    {
        w = std::make_unique<lwtest::QmlTestWindow>(tablet ? QSize(1024, 700) : QSize(360, 640));
        model()->formFactor()->setValue(QString::fromLatin1(tablet ? FormFactor::TABLET : FormFactor::PHONE));
        model()->setAccountUrl(sim->baseUrl());
        const QString token = sim->server().issueToken(sim->server().demoEmail());
        w->context().service()->setAuthType(QStringLiteral("bearer"));
        w->context().service()->setAuthorizationToken(token);
        // The token and its type go both to the running service and to the local storage under the
        // service's own keys, so whichever of the two is read gives the same sign-in.
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), token);
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
        // Emptied before subscribing, so that a test counts only the choices made since its own
        // sign-in.
        chosen.clear();
        w->context().bus().subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &m) { chosen.append(m.location); });
        auto *profile = w->context().get<UserProfileController>();
        profile->signedIn(sim->server().demoEmail(), QStringLiteral("email-") + sim->server().demoEmail());
        auto *locations = w->context().get<LocationsController>();
        return settle([&] {
            // The demo user has three locations. An entry of -1 means that the controller has not
            // answered yet; any other value ends the wait.
            return locations->locationsLoadedCount() == 3
                && profile->initSuccessVoc().value(QStringLiteral("tagsController")).toInt() != -1
                && profile->initSuccessVoc().value(QStringLiteral("umController")).toInt() != -1;
        });
    }
    LocationsListCard *card(bool tablet)
    {
        // The tablet sidebar starts 50 below the top and is 650 high, which fills the window's
        // 700; on the phone the card takes the whole window.
        const QByteArray geometry = tablet ? "x: 0; y: 50; width: 350; height: 650" : "width: 360; height: 640";
        return w->create<LocationsListCard>("LU.LocationsListCard { visible: true; " + geometry + " }");
    }
    /** Clicks the middle of an item of the window. */
    void click(QQuickItem *item)
    {
        // The click needs window coordinates: the middle of a 100 by 40 item is (50, 20) in the
        // item itself and is then moved by the item's place in the scene.
        const QPointF p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, p.toPoint());
    }
    /** The drawn row of the card's list at `index`. */
    QQuickItem *row(LocationsListCard *c, int index)
    {
        auto *list = c->findChild<SelectableList *>(QStringLiteral("locationsList"));
        auto *view = list ? list->dataGroup() : nullptr;
        if (!view)
            return nullptr;
        QQuickItem *found = nullptr;
        // Called by name because the view is a QML type without a public C++ header. The result
        // stays null when the view has no drawn item for that index.
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, index));
        return found;
    }

private slots:
    void initTestCase()
    {
        // The process id becomes part of the cache path, so runs side by side do not delete each
        // other's files. It has to be set before anything asks for that path.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        // The tests compare English texts such as "Select Action", so the language is fixed first.
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        // Links saved by an earlier run would otherwise show up beside the two that
        // linkedContactsAndActions() expects.
        platform::EncryptedStore::app().removeItem(QString::fromLatin1(LocationInfoGroup::LinkedContactsKey));
        ticker.reset();
        ticker.setManual(true);
        UMController::reset();
    }
    void cleanup()
    {
        // A test that stopped before signIn() has no window. The test object outlives the bus's
        // window, so its subscription is taken off by hand.
        if (w) {
            w->context().bus().unsubscribeAll(this);
            w->context().service()->cancelAll();
        }
        // Gives the cancelled requests and queued events a moment to finish while the objects they
        // refer to still exist.
        QTest::qWait(50);
        w.reset();
        ticker.setManual(false);
        UMController::reset();
    }

    // Phone: a tap on a row picks that location and tells the shell; typing filters the rows.
    void phoneCard()
    {
        QVERIFY(signIn(false));
        LocationsListCard *c = card(false);
        QVERIFY(c);
        QVERIFY(w->waitForFrame());
        QCOMPARE(c->locationsListModel()->rowCount(), 3);
        shot("locations-card-phone");
        QQuickItem *second = row(c, 1);
        QVERIFY(second);
        click(second);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(model()->selectedLocation()->id(), QStringLiteral("102"));
        // On a phone no row stays highlighted after the tap, although the model keeps the
        // location.
        QCOMPARE(c->selectedIndex(), -1);

        auto *search = c->findChild<QQuickItem *>(QStringLiteral("searchInput"));
        QVERIFY(search);
        // The click gives the field the focus; the key presses below are sent to the window and
        // reach whatever item has it.
        click(search);
        for (const char c : QByteArrayLiteral("harbor"))
            QTest::keyClick(&w->window(), c);
        // The filter is waited for, since the rows need not change within the last key press.
        QVERIFY(settle([&] { return c->locationsListModel()->rowCount() == 1; }, 3000));
        QCOMPARE(c->searchText(), QStringLiteral("harbor"));
        shot("locations-card-phone-searched");
        // Loading again also drops the search, which brings all three rows back at once.
        c->loadData();
        QCOMPARE(c->locationsListModel()->rowCount(), 3);
    }

    // Tablet: the sidebar grouped by a tag, the first location row picked by itself, then searched.
    void tabletSidebar()
    {
        QVERIFY(signIn(true));
        // The card picks a first row only when no location is selected, so the selection is
        // cleared before the card is made.
        model()->setSelectedLocation(nullptr);
        LocationsListCard *c = card(true);
        QVERIFY(c);
        QCOMPARE(model()->selectedLocation()->id(), QStringLiteral("101"));
        auto *tags = w->context().get<TagsController>();
        TagModel *region = nullptr;
        for (TagModel *t : tags->tags()->objects<TagModel>())
            if (t->name() == QLatin1String("Region"))
                region = t;
        QVERIFY(region);
        auto *tagButton = c->findChild<QQuickItem *>(QStringLiteral("tagDisplay"));
        QVERIFY(tagButton);
        click(tagButton);
        auto *callout = c->findChild<QObject *>(QStringLiteral("tagsCallout"));
        QVERIFY(callout && callout->property("isOpen").toBool());
        QVERIFY(w->waitForFrame());
        shot("locations-sidebar-tablet-tags");
        // The tag chooser's row of the tag.
        auto *list = callout->property("list").value<SelectableList *>();
        QVERIFY(list);
        // The row is looked up from the tag instead of being a fixed number, so the order of the
        // tags may change.
        list->pressRow(tags->tags()->getItemIndex(QVariant::fromValue<QObject *>(region)));
        QVERIFY(w->waitForFrame());
        QCOMPARE(c->tagLabel(), QStringLiteral("Region"));
        // Grouping adds header rows to the three locations, and the first row is such a header, a
        // TagModel.
        QVERIFY(c->locationsListModel()->rowCount() > 3);
        QVERIFY(qobject_cast<TagModel *>(c->locationsListModel()->rowAt(0)));
        shot("locations-sidebar-tablet-grouped");
        c->setSearchText(QStringLiteral("Route"));
        QVERIFY(w->waitForFrame());
        shot("locations-sidebar-tablet-searched");
        tags->setSelected(tags->noTagsTag());
    }

    // The summary on both form factors: the stack of the demo user's cards.
    void summary_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void summary()
    {
        QFETCH(bool, tablet);
        QVERIFY(signIn(tablet));
        if (tablet)
            QVERIFY(card(true));
        // The summary fills what the sidebar leaves: 351 + 673 is the window's width of 1024.
        const QByteArray geometry = tablet ? "x: 351; y: 50; width: 673; height: 650" : "width: 360; height: 640";
        auto *view = w->create<LocationMenuView>("LU.LocationMenuView { " + geometry + " }");
        QVERIFY(view);
        // No shell activates the view here, so the handler is called by hand; the cards must be
        // built when it returns.
        view->viewActivateHandler();
        QVERIFY(view->built());
        ticker.advance(400);
        QVERIFY(view->stackNames().contains(QStringLiteral("LocationInfoGroup")));
        QVERIFY(view->stackNames().contains(
            tablet ? QStringLiteral("StoreKPIGroupTablet") : QStringLiteral("StoreKPIGroup")));
        QVERIFY(settle([&] { return view->refreshed().isValid(); }));
        QVERIFY(w->waitForFrame());
        shot(tablet ? "summary-tablet" : "summary-phone");
    }

    // Linking a contact of the desktop's address book, then its actions.
    void linkedContactsAndActions()
    {
        QVERIFY(signIn(false));
        auto *group = w->create<LocationInfoGroup>("LU.LocationInfoGroup { width: 360 }");
        QVERIFY(group);
        group->viewActivateHandler();
        QCOMPARE(group->infoRows().size(), 4);
        auto *contacts = qobject_cast<platform::StandInContacts *>(group->contactsStandIn());
        QVERIFY(contacts);
        auto *link = group->findChild<QQuickItem *>(QStringLiteral("linkContactGroup"));
        QVERIFY(link);
        QVERIFY(w->waitForFrame());
        // The first tap only settles the access to the address book. The picker opens with the
        // second one.
        click(link); // asks for access
        QVERIFY(!contacts->pickerOpen());
        click(link);
        QVERIFY(contacts->pickerOpen());
        shot("contact-picker");
        contacts->choose(101);
        contacts->cancel();
        // The second contact is linked without a tap on the button. The links keep the order of
        // choosing: 101, then 102.
        group->linkContact();
        contacts->choose(102);
        QCOMPARE(group->linkedContacts(), (QVariantList {101, 102}));
        QVERIFY(w->waitForFrame());
        shot("linked-contacts");

        // The dialog has to be in the window before a contact is pressed, because the press shows
        // this one instead of making its own.
        auto *dialog = w->create<QQuickItem>("LU.OptionsDialog { width: 360; height: 640 }");
        QVERIFY(dialog);
        group->pressLinkedContact(0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Select Action"));
        QCOMPARE(dialog->property("options").toStringList().size(), 3);
        QVERIFY(w->waitForFrame());
        shot("contact-actions");
        auto *cancel = dialog->findChild<QQuickItem *>(QStringLiteral("optionsCancel"));
        QVERIFY(cancel);
        click(cancel);
        QVERIFY(!dialog->isVisible());
    }
};

// The class sits in a .cpp file, so its moc output is included below; without it the Q_OBJECT
// parts would not link.
LW_TEST_MAIN(TestLocationScreens)
#include "tst_locationscreens.moc"
