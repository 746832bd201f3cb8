// The price-book card with its item search on screen against the simulated back office, at phone
// and tablet size: a search's rows with their pictures and view marks, proposals from the outside
// UPC database; and a walk a new user would take (type a name, scroll to the next page, press a row).
// With LW_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/InfiniteListProvider.h"
#include "app/controller/UMController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/pricebook/PricebookCard.h"
#include "app/views/pricebook/PricebookItemsList.h"
#include "brenlo/services/impl/Service.h"
#include "platform/settings/Settings.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>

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
        ctx.service()->setAuthType(QStringLiteral("bearer"));
        ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        // The outside UPC database's address, as the settings file gives it.
        auto *settings = ctx.add(new platform::Settings(&ctx));
        settings->setValue(QLatin1String(platform::Settings::UpcLookup), sim.baseUrl() + QStringLiteral("/upc"));
        auto *location = new LocationModel(&ctx);
        location->setId(QStringLiteral("101"));
        ctx.model()->setSelectedLocation(location);
        browser = ctx.get<PricebookBrowseController>();
        card = w.create<PricebookCard>("LU.PricebookCard {}");
        if (card)
            card->setVisible(true);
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
