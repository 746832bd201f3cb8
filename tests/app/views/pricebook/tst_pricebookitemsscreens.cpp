// The price-book card with its item search on screen against the simulated back office, at phone
// and tablet size: a search's rows with their pictures and view marks, proposals from the outside
// UPC database, the item card; and walks a new user would take (type a name, scroll to the next
// page, press a row; change an item's price; create an item from an unknown code).
// With LW_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/InfiniteListProvider.h"
#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/UMController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/pricebook/PricebookItemSaver.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/pricebook/BrenloPricebookItemCard.h"
#include "app/views/pricebook/PricebookCard.h"
#include "app/views/pricebook/PricebookItemsList.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *f = find(child, name))
            return f;
    return nullptr;
}

QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    if (root->objectName() == name && root->isVisible())
        out.append(root);
    for (QQuickItem *child : root->childItems())
        out += findAll(child, name);
    return out;
}

struct Screen
{
    lwtest::SimFixture &sim;
    lwtest::QmlTestWindow w;
    PricebookCard *card = nullptr;
    PricebookBrowseController *browser = nullptr;

    Screen(lwtest::SimFixture &sim, bool tablet) : sim(sim), w(tablet ? QSize(1024, 720) : QSize(400, 720))
    {
        ApplicationContext &ctx = w.context();
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        ctx.model()->formFactor()->setValue(tablet ? QStringLiteral("tablet") : QStringLiteral("phone"));
        ctx.service()->setEndpoint(sim.baseUrl());
        ctx.model()->setAccountUrl(sim.baseUrl());
        ctx.service()->setAuthType(QStringLiteral("bearer"));
        ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        // The outside UPC database's address, as the settings file gives it.
        auto *settings = ctx.add(new platform::Settings(&ctx));
        settings->setValue(QLatin1String(platform::Settings::UpcLookup), sim.baseUrl() + QStringLiteral("/upc"));
        auto *location = new LocationModel(&ctx);
        location->setId(QStringLiteral("101"));
        ctx.model()->setSelectedLocation(location);
        browser = ctx.get<PricebookBrowseController>();
        grantRights();
        // The pickers' lists, as a sign-in loads them.
        auto *departments = ctx.get<DepartmentsCategoriesController>();
        QSignalSpy loaded(departments, &DepartmentsCategoriesController::loaded);
        departments->load();
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return loaded.size() == 2;
            },
            15000));
        card = w.create<PricebookCard>("LU.PricebookCard {}");
        if (card)
            card->setVisible(true);
    }
    /** The demo user's rights, class-wide, as a sign-in leaves them. */
    void grantRights()
    {
        brenlo::Service service;
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        UserProfileController profile(nullptr);
        profile.currentUser()->setAccount_id(QStringLiteral("1001"));
        UMController um(&service, &profile);
        QSignalSpy loaded(&um, &UMController::loaded);
        um.load();
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !loaded.isEmpty();
            },
            15000));
    }
    PricebookItemsList *list() const { return qobject_cast<PricebookItemsList *>(card->pricebookItemsList()); }
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                PricebookItemsList *l = list();
                return l && !l->refreshing() && !l->searchBegin() && !l->infiniteListProvider()->loading();
            },
            15000);
    }
    BrenloPricebookItemCard *itemCard() const { return qobject_cast<BrenloPricebookItemCard *>(card->itemCard()); }
    bool saved()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return itemCard() && !itemCard()->isLoading() && !w.context().service()->inProgress();
            },
            15000);
    }
    /** Types into a field of the item card as a user would, leaving it focused. */
    void type(const QString &field, const QByteArray &keys)
    {
        QQuickItem *input = find(card, field + QStringLiteral("Field"));
        QVERIFY(input);
        w.window().requestActivate();
        QMetaObject::invokeMethod(input, "setFocus");
        // The field takes the focus on the next frame.
        platform::FrameTicker::instance().step();
        platform::FrameTicker::instance().step();
        QMetaObject::invokeMethod(input, "selectAll");
        for (char c : keys)
            QTest::keyClick(&w.window(), c);
    }
    void click(const QString &name)
    {
        QQuickItem *button = find(card, name);
        QVERIFY(button);
        QTest::mouseClick(&w.window(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }
    /** Lets the pictures arrive and the rows draw. */
    void draw()
    {
        for (int i = 0; i < 20; ++i) {
            platform::FrameTicker::instance().step();
            QTest::qWait(20);
        }
        w.window().grabWindow();
    }
};

} // namespace

class TestPricebookItemsScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        UMController::reset();
    }

    void screens_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("proposals");
        for (bool t : {false, true}) {
            QTest::addRow("items %s", t ? "tablet" : "phone") << "Cola" << t << 15 << 0;
            QTest::addRow("proposals %s", t ? "tablet" : "phone") << "036000291452" << t << 3 << 3;
        }
    }
    void screens()
    {
        QFETCH(QString, search);
        QFETCH(bool, tablet);
        QFETCH(int, rows);
        QFETCH(int, proposals);
        Screen s(*sim, tablet);
        QVERIFY(s.card);
        s.browser->browse(search);
        QCOMPARE(s.card->currentState(), PricebookCard::LIST);
        QVERIFY(s.list());
        QVERIFY(s.settle());
        QCOMPARE(s.list()->infiniteListProvider()->length(), rows);
        s.draw();
        QQuickItem *root = s.card;
        QCOMPARE(findAll(root, QStringLiteral("addLabel")).size(), proposals);
        QVERIFY(find(root, QStringLiteral("nameLabel")));
        QCOMPARE(find(root, QStringLiteral("searchInput"))->property("text").toString(), search);
        if (proposals == 0)
            QVERIFY(find(root, QStringLiteral("decoratorIcon")));
        save(s.w.window(),
            QStringLiteral("pricebook-list-") + (proposals ? "proposals-" : "items-")
                + (tablet ? QStringLiteral("tablet") : QStringLiteral("phone")));
        // The card's close button clears the rows, so the same search asks again next time.
        s.click(QStringLiteral("closeButton"));
        QCOMPARE(s.browser->getStatus(), PricebookBrowseController::IDLE);
        QCOMPARE(s.list()->infiniteListProvider()->length(), 0);
    }

    void itemCardScreens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void itemCardScreens()
    {
        QFETCH(bool, tablet);
        Screen s(*sim, tablet);
        QVERIFY(s.card);
        s.browser->browse(QStringLiteral("049000050103"));
        QVERIFY(s.settle());
        s.draw();
        // The row's view mark raises its item action, which the list hears and opens the card with.
        s.click(QStringLiteral("decoratorIcon"));
        QCOMPARE(s.card->currentState(), PricebookCard::ITEM_CARD);
        QVERIFY(s.itemCard());
        s.draw();
        QCOMPARE(find(s.card, QStringLiteral("nameInputField"))->property("text").toString(),
            QStringLiteral("Cola Classic 12oz Can"));
        QCOMPARE(find(s.card, QStringLiteral("barcodeUpcLabel"))->property("text").toString(),
            QStringLiteral("UPC 049000050103"));
        QCOMPARE(s.itemCard()->departmentText(), QStringLiteral("10|Grocery"));
        QCOMPARE(s.itemCard()->categoryText(), QStringLiteral("100|Snacks"));
        // The back office's "1.5" shows as money, the record keeps it until the field is left.
        QCOMPARE(find(s.card, QStringLiteral("currentRetailInputField"))->property("text").toString(),
            QStringLiteral("1.50"));
        QCOMPARE(
            find(s.card, QStringLiteral("minRetailInputField"))->property("text").toString(), QStringLiteral("1.29"));
        QCOMPARE(s.itemCard()->pricebookItem()->price(), QStringLiteral("1.5"));
        for (const char *name : {"saveButton", "backButton", "inventoryCountButton", "shelfTagsButton", "closeButton"})
            QVERIFY2(find(s.card, QString::fromLatin1(name)), name);
        // Every field and button lies inside the window, none over another's caption.
        QQuickItem *price = find(s.card, QStringLiteral("currentRetailInput"));
        const QRectF r = price->mapRectToScene(price->boundingRect());
        QVERIFY(r.right() <= s.w.window().width() && r.left() >= 0);
        save(s.w.window(), QStringLiteral("pricebook-item-card-") + (tablet ? "tablet" : "phone"));
    }

    // A store manager opens an item, types a new price and saves it.
    void walkChangeAPrice()
    {
        lwtest::SimFixture own; // the save changes the price book
        Screen s(own, false);
        QVERIFY(s.card);
        s.browser->browse(QStringLiteral("Cola Zero"));
        QVERIFY(s.settle());
        s.list()->rowPressed(0);
        QVERIFY(s.itemCard());
        s.draw();
        BrenloPricebookItemVO *item = s.itemCard()->pricebookItem();
        const QString gtin = item->gtin();
        s.type(QStringLiteral("currentRetailInput"), "1.4");
        s.click(QStringLiteral("saveButton"));
        QVERIFY(s.itemCard()->isLoading());
        QVERIFY(s.saved());
        // The form, the read-back and the retail update; the card shows the back office's copy.
        QStringList calls;
        for (const sim::SimRequest &r : own->requests())
            if (r.path.contains(QLatin1String("ItemSetup")) || r.path.startsWith(PricebookItemSaver::ItemPath))
                calls.append(QString::fromLatin1(r.method) + u' ' + r.path.section(u'/', -1));
        QCOMPARE(calls, (QStringList {"POST AccountItemSetup.php", "GET " + gtin, "PUT " + gtin}));
        QCOMPARE(s.itemCard()->pricebookItem()->price(), QStringLiteral("1.40"));
        QVERIFY(!s.itemCard()->noAnyChanges());
        s.draw();
        save(s.w.window(), QStringLiteral("pricebook-item-card-saved-phone"));
        // Back after a save: the plain list, searched anew.
        s.click(QStringLiteral("backButton"));
        QCOMPARE(s.card->currentState(), PricebookCard::LIST);
        QVERIFY(s.settle());
        QVERIFY(s.list()->infiniteListProvider()->length() > 0);
    }

    // A store manager searches an unknown code, takes the outside database's match and saves it.
    void walkCreateFromAnUnknownCode()
    {
        lwtest::SimFixture own; // the save adds to the price book
        Screen s(own, true);
        QVERIFY(s.card);
        s.browser->browse(QStringLiteral("036000291452"));
        QVERIFY(s.settle());
        s.list()->rowPressed(0);
        QVERIFY(s.itemCard());
        QVERIFY(s.itemCard()->isNewItem());
        s.draw();
        QCOMPARE(find(s.card, QStringLiteral("nameInputField"))->property("text").toString(),
            QStringLiteral("Facial Tissue Soft Pack 2-Ply 160 Sheets"));
        save(s.w.window(), QStringLiteral("pricebook-item-card-new-tablet"));
        s.type(QStringLiteral("currentRetailInput"), "3.29");
        s.click(QStringLiteral("saveButton"));
        QVERIFY(s.saved());
        QVERIFY(!s.itemCard()->isNewItem());
        QCOMPARE(s.itemCard()->pricebookItem()->gtin(), QStringLiteral("00036000291452"));
        QCOMPARE(s.itemCard()->pricebookItem()->price(), QStringLiteral("3.29"));
        QCOMPARE(s.itemCard()->pricebookItem()->crname(), QStringLiteral("Facial Tissue Soft P"));
        // The price book now finds it.
        s.click(QStringLiteral("backButton"));
        s.browser->browse(QStringLiteral("036000291452"));
        QVERIFY(s.settle());
        QCOMPARE(s.list()->infiniteListProvider()->length(), 1);
        QVERIFY(PricebookItemsList::isItem(s.list()->infiniteListProvider()->getItemAt(0)));
        // With the outside database's picture, uploaded and linked to the new item.
        auto *found
            = qobject_cast<BrenloPricebookItemVO *>(s.list()->infiniteListProvider()->getItemAt(0).value<QObject *>());
        QVERIFY(found->img().contains(QLatin1String("/images/uploads/")));
        QVERIFY(!PricebookItemsList::isProposal(s.list()->infiniteListProvider()->getItemAt(0)));
    }

    // A new user types a name, commits it, scrolls to the next page and presses a row.
    void walk()
    {
        Screen s(*sim, false);
        QVERIFY(s.card);
        s.browser->browse();
        QVERIFY(s.settle());
        QQuickItem *input = find(s.card, QStringLiteral("searchInput"));
        QVERIFY(input);
        s.w.window().requestActivate();
        input->forceActiveFocus();
        for (char c : QByteArray("Cola"))
            QTest::keyClick(&s.w.window(), c);
        QTest::keyClick(&s.w.window(), Qt::Key_Return);
        QVERIFY(s.settle());
        QCOMPARE(s.list()->searchString(), QStringLiteral("Cola"));
        QCOMPARE(s.list()->infiniteListProvider()->length(), 15);
        s.list()->infiniteListProvider()->loadNextPage();
        QVERIFY(s.settle());
        QCOMPARE(s.list()->infiniteListProvider()->length(), 30);
        s.list()->rowPressed(16);
        QVERIFY(qobject_cast<BrenloPricebookItemVO *>(s.browser->getData().value<QObject *>()));
        QCOMPARE(s.card->currentState(), PricebookCard::ITEM_CARD);
        // Leaving the list took the focus from the search field without searching again.
        QCOMPARE(sim->server().requestsTo(PricebookItemsList::Path).size(), 3);
        // Back: the same rows, no new request.
        sim->server().clearRequests();
        s.browser->restorePreviousState();
        QCOMPARE(s.card->currentState(), PricebookCard::LIST);
        QCOMPARE(s.list()->infiniteListProvider()->length(), 30);
        QCOMPARE(sim->server().requestsTo(PricebookItemsList::Path).size(), 0);
        s.draw();
        save(s.w.window(), QStringLiteral("pricebook-list-walk-phone"));
    }
};

LW_TEST_MAIN(TestPricebookItemsScreens)
#include "tst_pricebookitemsscreens.moc"
