// The price-book card over the browser: its state, title and children for each status and data,
// children made once and kept, the areas they fill, the rights checked on entering a state, the
// close button and the swipe, and an item picked for a screen that asked the context's picker.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "app/views/pricebook/PricebookCard.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborMap>

using namespace ledgerwick;

namespace {

// Fixture children: each offers the three areas the card takes over.
const QByteArray CardQml = R"(
LU.PricebookCard {
    listComponent: Component {
        Item {
            property string kind: "list"
            property list<Item> topActionAreaContent: [ Item { objectName: "listAction" } ]
            property list<Item> topNavigationAreaContent: [ Item { objectName: "listNavigation" } ]
            property list<Item> bottomAreaContent: [ Item { objectName: "listBottom" } ]
        }
    }
    itemCardComponent: Component {
        Item {
            property string kind: "itemCard"
            property list<Item> topActionAreaContent: [ Item { objectName: "itemAction" } ]
            property list<Item> bottomAreaContent: [ Item { objectName: "itemBottom" }, Item { objectName: "itemBottom2" } ]
        }
    }
})";

// Gives the object names in the order of the items, so a comparison with a list of names checks
// which items fill an area and also their order. An item without a name adds an empty string, not
// a gap.
QStringList names(const QList<QQuickItem *> &items)
{
    QStringList out;
    for (QQuickItem *i : items)
        out.append(i->objectName());
    return out;
}

} // namespace

// One simulated server serves the whole class, while the window, browser and card are made afresh
// for each test and each data row. A test drives the browser and then looks at the card. Nothing
// waits between the two in most tests, so the card has to follow the browser within the same call.
class TestPricebookCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Owns the window, the engine and the context. It is replaced in init() and dropped in
    // cleanup(), so the two raw pointers below are borrowed and must not be used outside a running
    // test.
    std::unique_ptr<lwtest::QmlTestWindow> w;
    PricebookBrowseController *browser = nullptr;
    PricebookCard *card = nullptr;
    // The items are members of the test object, not locals, because the browser is handed their
    // bare addresses in a QVariant, which does not own or copy the object. They outlive every
    // window made here.
    BrenloPricebookItemVO item;
    SmartPricebookItemVO proposal;
    // An object that is neither kind of item, for the row that checks how the card treats an
    // object it has no child for.
    QObject plain;

    /** Loads the rights of this user class-wide (the card asks them statically). */
    void rightsOf(const QString &email)
    {
        // The service, profile and controller are locals and are gone when this returns. What they
        // loaded stays behind class-wide until UMController::reset(), which is why init() and
        // cleanup() both call it.
        brenlo::Service service;
        service.setEndpoint(sim->baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->server().issueToken(email));
        UserProfileController profile(nullptr);
        // The profile needs the account's id, but the tests name a user by email, so the id is
        // looked up in the server's own account data. An email that matches no account leaves the
        // id unset.
        for (const QCborValue &a : sim->server().data(QStringLiteral("accounts")).toArray())
            if (a.toMap().value(QStringLiteral("email")).toString() == email)
                profile.currentUser()->setAccount_id(a.toMap().value(QStringLiteral("account_id")).toString());
        UMController um(&service, &profile);
        // The spy is attached before load(), so a signal sent during the call itself would be
        // counted too.
        QSignalSpy loaded(&um, &UMController::loaded);
        um.load();
        // The check macros return from this helper only. A timeout here marks the test as failed,
        // but the calling test goes on to its next line.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // init() put the ticker on manual, so the wait has to step it by hand on each turn
                // while the event loop brings in the reply.
                platform::FrameTicker::instance().step();
                return !loaded.isEmpty();
            },
            15000));
        QCOMPARE(loaded.at(0).at(0).toInt(), 1);
    }
    QQuickItem *shownChild() const
    {
        // Exactly one child counts as shown. None gives null, and so do two or more, so a test
        // that expects a child also fails when the old one is left beside the new one.
        const QList<QQuickItem *> kids = card->childHolder()->childItems();
        return kids.size() == 1 ? kids.first() : nullptr;
    }

private slots:
    void initTestCase()
    {
        sim = std::make_unique<lwtest::SimFixture>();
        // The code is stored with 11 digits, without the check digit: 03600029145 here is the item
        // that the tests below search for as 036000291452.
        item.setUpc(QStringLiteral("03600029145"));
    }
    void init()
    {
        // Rights are class-wide and would carry over from the test before, so they are cleared
        // before the new card can ask for them.
        UMController::reset();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        w = std::make_unique<lwtest::QmlTestWindow>(QSize(480, 800));
        // The language is applied before the card is created, since the tests compare titles with
        // the English texts "Items", "Item" and "Price Book".
        Localization::apply(QStringLiteral("en_US"), &w->engine());
        // Taken from the context of the same window the card is created in, so that calls on this
        // pointer are what moves the card.
        browser = w->context().get<PricebookBrowseController>();
        card = w->create<PricebookCard>(CardQml);
        QVERIFY(card);
        card->setVisible(true); // the shell shows it while the browser is not idle
    }
    void cleanup()
    {
        // The window goes first, taking the card with it, and the shared rights and ticker are put
        // back after that. In the other order a living card could still see them change.
        w.reset();
        UMController::reset();
        platform::FrameTicker::instance().setManual(false);
    }

    void registeredAsMainsCard()
    {
        QCOMPARE(CardRegistry::instance().find(QStringLiteral("pricebookItemCard")),
            QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/PricebookCard.qml")));
        QVERIFY(card->enableFog());
        QVERIFY(card->swipeable());
        // No call has been made on the browser yet, so idle is the state a new card starts in.
        QCOMPARE(card->currentState(), PricebookCard::IDLE);
        // The fixture QML gives the card no size of its own, so this shows that it is made to fill
        // the 480 by 800 window.
        QCOMPARE(card->size(), QSizeF(480, 800));
    }

    void statesByStatusAndData_data()
    {
        // The "data" column is a small code that the test turns into a value: null, item, proposal
        // and plain are keywords, 42 is a number, and text in single quotes stands for itself.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::newRow("browse nothing") << "browse"
                                        << "null"
                                        << "list"
                                        << "Items";
        QTest::newRow("browse empty text") << "browse"
                                           << "''"
                                           << "list"
                                           << "Items";
        QTest::newRow("browse a text") << "browse"
                                       << "'coke'"
                                       << "list"
                                       << "Items";
        QTest::newRow("browse an item") << "browse"
                                        << "item"
                                        << "itemCard"
                                        << "Item";
        QTest::newRow("browse a proposal") << "browse"
                                           << "proposal"
                                           << "itemCard"
                                           << "Item";
        // Browsing opens a child for nothing, for a text and for the two item types. Any other
        // object, or a number as in the next row, leaves the card idle even though browse() was
        // called.
        QTest::newRow("browse another object") << "browse"
                                               << "plain"
                                               << "idle"
                                               << "Price Book";
        QTest::newRow("browse a number") << "browse"
                                         << "42"
                                         << "idle"
                                         << "Price Book";
        QTest::newRow("select a code") << "select"
                                       << "'036000291452'"
                                       << "list"
                                       << "Items";
        QTest::newRow("select empty text") << "select"
                                           << "''"
                                           << "list"
                                           << "Items";
        // Null and empty text differ here. Selecting with '' opens the list, selecting with null
        // stays idle, whereas browsing opens the list for both.
        QTest::newRow("select null") << "select"
                                     << "null"
                                     << "idle"
                                     << "Price Book";
        // The same item opens the item card when browsing, so the card's state depends on the
        // status and the data together, not on the data alone.
        QTest::newRow("select an item") << "select"
                                        << "item"
                                        << "idle"
                                        << "Price Book";
        // The data column is not read for this operation; "null" only fills the place.
        QTest::newRow("reset") << "reset"
                               << "null"
                               << "idle"
                               << "Price Book";
    }
    void statesByStatusAndData()
    {
        QFETCH(QString, op);
        QFETCH(QString, data);
        QFETCH(QString, state);
        QFETCH(QString, title);
        // The objects are put in as QObject pointers, not as their own types, so that the variant
        // can be read back as a QObject pointer. The last branch strips the quotes: 'coke' has 6
        // characters, so mid(1, 4) gives coke, and '' gives an empty text, which is still a text
        // and not the invalid variant of the null row.
        const QVariant value = data == "null" ? QVariant()
            : data == "item"                  ? QVariant::fromValue<QObject *>(&item)
            : data == "proposal"              ? QVariant::fromValue<QObject *>(&proposal)
            : data == "plain"                 ? QVariant::fromValue<QObject *>(&plain)
            : data == "42"                    ? QVariant(42)
                                              : QVariant(data.mid(1, data.size() - 2));
        if (op == "browse")
            browser->browse(value);
        else if (op == "select")
            browser->provideSelection(value);
        else
            browser->reset();
        // Compared straight after the call with no wait, so the state has to change synchronously
        // with the browser.
        QCOMPARE(card->currentState(), state);
        QCOMPARE(card->titleText(), title);
        QQuickItem *child = shownChild();
        if (state == "idle") {
            QVERIFY(!child);
            QVERIFY(card->findChild<QQuickItem *>(QStringLiteral("idleLabel"))->isVisible());
        } else {
            QVERIFY(child);
            // The fixture children carry the state's own name as their kind, which makes one
            // comparison enough to tell that the right child is shown.
            QCOMPARE(child->property("kind").toString(), state);
            QVERIFY(w->context().isWired(child));
        }
        // The close button comes first in every state, idle included. value(0) yields an empty
        // string for an empty area, so that case fails the comparison instead of stopping the
        // program.
        QCOMPARE(names(card->topNavigationArea().items()).value(0), QStringLiteral("closeButton"));
    }

    // Each child is made once and kept; it is on the display and wired only while its state shows,
    // and its areas fill the card's.
    void childrenMadeOnceAndKept()
    {
        // Neither child exists before its state is first entered, so creation is put off until it
        // is needed.
        QVERIFY(!card->pricebookItemsList());
        QVERIFY(!card->itemCard());
        // The result is kept to prove further down that a visit to the item card does not replace
        // the pending selection.
        auto selection = browser->provideSelection(QStringLiteral("0360"));
        QQuickItem *list = card->pricebookItemsList();
        QVERIFY(list);
        QVERIFY(!card->itemCard());
        QCOMPARE(names(card->topActionArea().items()), QStringList {"listAction"});
        // The card's own button stays in front and the child's content is added after it.
        QCOMPARE(names(card->topNavigationArea().items()), QStringList({"closeButton", "listNavigation"}));
        QCOMPARE(names(card->bottomActionArea().items()), QStringList {"listBottom"});

        browser->browse(QVariant::fromValue<QObject *>(&item)); // a row's view mark
        QQuickItem *itemCard = card->itemCard();
        QVERIFY(itemCard);
        QCOMPARE(shownChild(), itemCard);
        // Two kinds of parent are checked here. The visual parent is cleared, which takes the list
        // off the display, while the QObject parent checked below is still the card, which keeps
        // it alive.
        QVERIFY(!list->parentItem());
        QVERIFY(!w->context().isWired(list));
        QCOMPARE(list->parent(), card); // kept, rows and all
        QCOMPARE(names(card->topActionArea().items()), QStringList {"itemAction"});
        // The item card fixture has no topNavigationAreaContent at all. The missing property
        // counts as no content, and the list's navigation item has to be gone.
        QCOMPARE(names(card->topNavigationArea().items()), QStringList {"closeButton"});
        QCOMPARE(names(card->bottomActionArea().items()), QStringList({"itemBottom", "itemBottom2"}));

        browser->restorePreviousState(); // the item card's way back
        QCOMPARE(card->currentState(), PricebookCard::LIST);
        QCOMPARE(card->pricebookItemsList(), list);
        QCOMPARE(shownChild(), list);
        QVERIFY(!itemCard->parentItem());
        // The same result object is still pending after the detour, so whoever asked for the
        // selection can still be answered.
        QCOMPARE(browser->selectionResult(), selection);

        browser->reset();
        // Idle removes the child and what it put in the areas. The close button belongs to the
        // card, so it stays.
        QVERIFY(!shownChild());
        QCOMPARE(names(card->topNavigationArea().items()), QStringList {"closeButton"});
        QVERIFY(card->topActionArea().items().isEmpty());
        browser->browse();
        // The same pointer as at the start: even a reset does not throw the list away, and the
        // next browse() shows it again.
        QCOMPARE(card->pricebookItemsList(), list);
    }

    // At phone and tablet size the title and the close button stand in the header, nothing cut off.
    // LW_SHOT_DIR keeps the pictures.
    void phoneAndTablet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("op");
        QTest::newRow("phone, idle") << QSize(480, 800) << "select null";
        QTest::newRow("phone, list") << QSize(480, 800) << "browse";
        QTest::newRow("tablet, item") << QSize(1280, 800) << "item";
    }
    void phoneAndTablet()
    {
        QFETCH(QSize, size);
        QFETCH(QString, op);
        // The window is already open at phone size, so the tablet row also checks that an existing
        // card follows a resize.
        w->window().resize(size);
        if (op == "browse")
            browser->browse();
        else if (op == "item")
            browser->browse(QVariant::fromValue<QObject *>(&item));
        else
            browser->provideSelection(QVariant());
        // The new size reaches the card through the event loop, so this comparison is retried
        // instead of made once. The short wait after it lets the layout and a frame follow before
        // the picture is taken.
        QTRY_COMPARE(card->size(), QSizeF(size));
        QTest::qWait(50);
        const QImage shot = w->window().grabWindow();
        // Pictures are saved only when the variable is set. The row's tag makes the file name,
        // with ", " turned into a hyphen: "phone, idle" becomes pricebook-card-phone-idle.png.
        if (const QByteArray dir = qgetenv("LW_SHOT_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/pricebook-card-")
                + QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"))
                + QStringLiteral(".png"));
        QQuickItem *title = card->findChild<QQuickItem *>(QStringLiteral("titleDisplay"));
        QVERIFY(title);
        QVERIFY(!title->property("isTruncated").toBool());
        QQuickItem *close = card->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        const QRectF closeBox = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        // The implicit width is the width of the text itself. The title item may be stretched
        // wider than its text, and then its full box could meet the button without any letters
        // being covered.
        const QRectF titleBox = title->mapRectToScene(QRectF(0, 0, title->implicitWidth(), title->height()));
        QVERIFY(!closeBox.intersects(titleBox));
        QVERIFY(QRectF(QPointF(), QSizeF(size)).contains(closeBox));
    }

    // The close button resets the browser; a swipe only hides the card, the browser keeps its state.
    void closeButtonAndSwipe()
    {
        bool settled = false;
        // The callback stays attached for the whole test, so the last line can tell that neither
        // hiding nor resetting settled the result.
        browser->provideSelection(QStringLiteral("0360"))->onComplete([&](brenlo::IPromise &) { settled = true; });
        card->close(false);
        QVERIFY(!card->isVisible());
        // Hiding leaves the request open and the list state in place, so the card can be shown
        // again and carry on where it was.
        QCOMPARE(browser->getStatus(), PricebookBrowseController::PROVIDING_SELECTION);
        QCOMPARE(card->currentState(), PricebookCard::LIST);
        card->setVisible(true);
        QQuickItem *close = card->findChild<QQuickItem *>(QStringLiteral("closeButton"));
        QVERIFY(close && close->isVisible());
        // The click is sent to the window, so the button's centre has to be converted from its own
        // coordinates to those of the scene.
        const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        QTest::mouseClick(&w->window(), Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(browser->getStatus(), PricebookBrowseController::IDLE);
        QCOMPARE(card->currentState(), PricebookCard::IDLE);
        QVERIFY(!settled);
    }

    // Rights are checked on entering a state: without them the browser is reset from inside its own
    // "change", and the caller's result never settles.
    void rights_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("itemCard");
        // The first user may do both. Each of the other two lacks one right, and they lack
        // different ones, which shows that the list and the item card are checked separately.
        QTest::newRow("manager: both") << "demo@ledgerwick.test" << true << true;
        QTest::newRow("no price-book manager") << "clerk@mapleridge.test" << false << true;
        QTest::newRow("no station item set-up") << "chain@broadway.test" << true << false;
    }
    void rights()
    {
        QFETCH(QString, email);
        QFETCH(bool, list);
        QFETCH(bool, itemCard);
        // The rights must be loaded before the first call on the browser, because they are asked
        // for at the moment a state is entered.
        rightsOf(email);
        bool settled = false;
        auto result = browser->provideSelection(QStringLiteral("036000291452"));
        result->onComplete([&](brenlo::IPromise &) { settled = true; });
        QCOMPARE(browser->getStatus(),
            list ? PricebookBrowseController::PROVIDING_SELECTION : PricebookBrowseController::IDLE);
        QCOMPARE(card->currentState(), list ? PricebookCard::LIST : PricebookCard::IDLE);
        // Called in the refused case too. The browser is idle by then, so the result must not
        // reach the caller, and settled has to equal the list right.
        browser->setSelectionResult(QVariant::fromValue<QObject *>(&item));
        QCOMPARE(settled, list);

        browser->browse(QVariant::fromValue<QObject *>(&item)); // straight from idle: a counted item
        QCOMPARE(
            browser->getStatus(), itemCard ? PricebookBrowseController::BROWSING : PricebookBrowseController::IDLE);
        QCOMPARE(card->currentState(), itemCard ? PricebookCard::ITEM_CARD : PricebookCard::IDLE);
        // A refused item card is not even created, so the check comes before the child is made.
        QCOMPARE(card->itemCard() != nullptr, itemCard);
        browser->reset();
        // Browsing needs the same right for the list as selecting did above.
        browser->browse();
        QCOMPARE(card->currentState(), list ? PricebookCard::LIST : PricebookCard::IDLE);
    }

    // A screen asks the context's item picker, as the invoice card does; the list's pick resolves it
    // with the record while the status is still "providingSelection", then the card goes idle.
    void anItemForTheInvoiceCard()
    {
        // The picker is asked for by its interface, yet the checks below read the browser: a
        // request made through one has to show in the other.
        IItemPicker *picker = w->context().get<IItemPicker>();
        QVERIFY(picker);
        QObject *picked = nullptr;
        QString statusAtPick;
        const QVariantMap context {
            {QStringLiteral("property"), QStringLiteral("vendor_id")}, {QStringLiteral("value"), QStringLiteral("7")}};
        // The callback runs inside setSelectionResult(), which is why the locals it captures by
        // reference are still alive and why it can see the status before the browser goes idle.
        // The cast to a reference throws if the promise carries no value, so a wrong type cannot
        // pass unnoticed.
        picker->provideSelection(QStringLiteral("036000291452"), context)->onReady([&](brenlo::IPromise &p) {
            picked = dynamic_cast<brenlo::IAsyncValue &>(p).value().value<QObject *>();
            statusAtPick = browser->getStatus();
        });
        QCOMPARE(card->currentState(), PricebookCard::LIST);
        QCOMPARE(browser->getContext().toMap(), context);
        browser->setSelectionResult(QVariant::fromValue<QObject *>(&item));
        // The caller receives the very object that was picked, not a copy of it.
        QCOMPARE(picked, &item);
        QCOMPARE(statusAtPick, PricebookBrowseController::PROVIDING_SELECTION);
        QCOMPARE(card->currentState(), PricebookCard::IDLE);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so its generated moc code has to
// be included below, after the class is complete.
LW_TEST_MAIN(TestPricebookCard)
#include "tst_pricebookcard.moc"
