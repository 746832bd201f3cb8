// The drawer: which entries it lists, its slides on the stepped frame ticker, the option sent
// after the panel has left, the renderers' fresh data and badges, and the menu button.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/controller/navigation/DrawerMenuModel.h"
#include "app/controller/navigation/MenuItemType.h"
#include "app/controller/permissions/IPermissionModel.h"
#include "app/utils/Fonts.h"
#include "app/utils/MaterialIcon.h"
#include "app/views/navigation/NavMenuButton.h"
#include "app/views/navigation/NavigationDrawer.h"
#include "app/views/navigation/NavigationDrawerItemRenderer.h"
#include "brenlo/components/cache/NeighborsCacheManager.h"
#include "brenlo/components/core/Density.h"
#include "platform/ticker/FrameTicker.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QSet>

using namespace ledgerwick;

namespace {

platform::FrameTicker &ticker()
{
    return platform::FrameTicker::instance();
}

QQuickItem *part(QQuickItem *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

/** The items of type T under `root` in the item tree (loaded rows are not QObject children). */
template<class T> QList<T *> itemsUnder(QQuickItem *root)
{
    // The walk is depth first, a parent before its children, and it also looks inside items that
    // already matched.
    QList<T *> out;
    for (QQuickItem *child : root->childItems()) {
        if (auto *t = qobject_cast<T *>(child))
            out.append(t);
        out += itemsUnder<T>(child);
    }
    return out;
}

int rowOf(NavigationDrawer *d, const QString &value)
{
    // A value that is not listed gives -1. Values may repeat, as group titles do, and then the
    // first row is returned.
    return int(d->menuList()->values().indexOf(value));
}

} // namespace

// Most tests open a fresh drawer from makeDrawer, step the shared ticker by exact milliseconds and
// check the panel's x, the veil and the itemSelected signals at each point. A slide and the delay
// before a chosen option goes out both take 200 ms, and the step sizes rest on that. The rest
// check the menu model, the row and title renderers and the menu button on their own.
class TestNavigationDrawer : public QObject
{
    Q_OBJECT
    lwtest::QmlTestWindow *window = nullptr;

    NavigationDrawer *makeDrawer()
    {
        auto *d = window->create<NavigationDrawer>("LU.NavigationDrawer { width: 400; height: 700 }");
        if (d)
            d->setRights([](const IPermissionModel &) { return true; });
        return d;
    }

private slots:
    void initTestCase()
    {
        // The ticker is switched to manual before the window is built, so the slides move only by
        // the steps given in the tests.
        ticker().setManual(true);
        window = new lwtest::QmlTestWindow(QSize(400, 700));
    }
    void cleanupTestCase() { delete window; }
    // The ticker is one instance for the whole process, so it is reset before the next test starts
    // its own count of milliseconds.
    void cleanup() { ticker().reset(); }

    void includeIn_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QVariant>("includeIn");
        QTest::addColumn<bool>("listed");
        QTest::newRow("absent") << false << QVariant() << true;
        QTest::newRow("true") << true << QVariant(true) << true;
        QTest::newRow("false") << true << QVariant(false) << false;
        QTest::newRow("null") << true << QVariant::fromValue(nullptr) << false;
        // Only a missing key or a real boolean true lists the entry. The text "true" and the
        // number 1 would both convert to true in a QVariant, so the model has to check the type
        // and not just convert the value.
        QTest::newRow("text true") << true << QVariant(QStringLiteral("true")) << false;
        QTest::newRow("one") << true << QVariant(1) << false;
    }
    void includeIn()
    {
        QFETCH(bool, present);
        QFETCH(QVariant, includeIn);
        QFETCH(bool, listed);
        QVariantMap e {{QStringLiteral("value"), QStringLiteral("x")}};
        // "absent" leaves the key out of the map altogether, which differs from a key holding
        // null: the first is listed, the second is not.
        if (present)
            e.insert(QStringLiteral("include_in"), includeIn);
        QCOMPARE(DrawerMenuModel::listed(e), listed);
        DrawerMenuModel model;
        // The entry under test sits between two plain ones, which shows that the order is kept and
        // that only the middle row drops out.
        model.setEntries({QVariantMap {{QStringLiteral("value"), QStringLiteral("a")}}, e,
            QVariantMap {{QStringLiteral("value"), QStringLiteral("b")}}});
        QCOMPARE(model.values(), listed ? (QStringList {"a", "x", "b"}) : (QStringList {"a", "b"}));
    }

    void rowsFollowTheRights()
    {
        std::unique_ptr<NavigationDrawer> d(makeDrawer());
        // With every right granted the drawer has 19 entries; adding or removing one in the menu
        // means changing this number.
        QCOMPARE(d->menuList()->entries().size(), 19);
        const QStringList guarded = {"pricebook", "shelf_tags", "cycle_count", "docs_and_files_merchandise_invoice",
            "docs_and_files_fuel", "docs_and_files_expense", "docs_and_files_lottery", "krv_live", "krv_pos_journal"};
        for (const QString &v : guarded)
            QVERIFY2(rowOf(d.get(), v) >= 0, qPrintable(v));
        // The rights change on a living drawer, so the list has to be filtered again without a new
        // drawer being created.
        d->setRights([](const IPermissionModel &) { return false; });
        for (const QString &v : guarded)
            QVERIFY2(rowOf(d.get(), v) < 0, qPrintable(v));
        // The routing's unguarded options stay.
        for (const char *v : {"location_summary", "receive_purchases", "brenlo", "sign_out"})
            QVERIFY(rowOf(d.get(), QString::fromLatin1(v)) >= 0);
    }

    void slideOutReversedMidwayRunsAFullSlideFromItsX()
    {
        std::unique_ptr<NavigationDrawer> d(makeDrawer());
        QQuickItem *panel = d->menuGroup();
        QQuickItem *fog = d->fog();
        QVERIFY(panel && fog);
        QVERIFY(!d->isVisible());
        // The closed panel rests at a whole pixel: a width of 350.4 would give w = 350 and x =
        // -350.
        const double w = std::round(panel->width());
        QCOMPARE(panel->x(), -w);

        d->setMenuVisible(true);
        QVERIFY(d->isVisible());
        ticker().advance(200);
        QCOMPARE(panel->x(), 0.0);
        QCOMPARE(fog->opacity(), 1.0);
        QVERIFY(!d->sliding());

        d->setMenuVisible(false);
        ticker().advance(100);
        const double mid = panel->x();
        // Only the range is checked, not the exact place, so the test does not depend on the
        // easing of the slide.
        QVERIFY(mid < 0 && mid > -w);
        d->setMenuVisible(true); // reversed where it stands
        // Turning round must not make the panel jump: before the next tick it stands exactly where
        // the first slide left it.
        QCOMPARE(panel->x(), mid);
        ticker().advance(100);
        // Had the reversed slide taken only the time already used, 100 ms, the panel would be at 0
        // by now. It is still on its way, so the new slide has its own full 200 ms.
        QVERIFY(panel->x() > mid && panel->x() < 0); // half-way of a full 0.2 s, not done
        QVERIFY(d->sliding());
        ticker().advance(100);
        QCOMPARE(panel->x(), 0.0);
        QVERIFY(!d->sliding());
        QVERIFY(d->isVisible());

        // Out to the whole width, then hidden.
        d->setMenuVisible(false);
        ticker().advance(200);
        QCOMPARE(panel->x(), -w);
        QCOMPARE(fog->opacity(), 0.0);
        // The drawer hides only when the slide out is over; hiding it sooner would cut the
        // movement off.
        QVERIFY(!d->isVisible());
    }

    void aChoiceGoesOutAfterThePanelLeft()
    {
        std::unique_ptr<NavigationDrawer> d(makeDrawer());
        QSignalSpy sent(d.get(), &NavigationDrawer::itemSelected);
        QSignalSpy changes(d.get(), &NavigationDrawer::menuVisibleChange);
        d->setMenuVisible(true);
        ticker().advance(200);
        d->choose(rowOf(d.get(), QStringLiteral("pricebook")));
        QVERIFY(!d->menuVisible());
        // One change comes from opening the drawer and one from the choice, which closes it.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(d->selectedIndex(), rowOf(d.get(), QStringLiteral("pricebook")));
        // 199 ms and then 1 ms pin the moment: nothing is sent one millisecond before the slide
        // ends, and the option goes out exactly at 200.
        ticker().advance(199);
        QCOMPARE(sent.count(), 0);
        ticker().advance(1);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("pricebook"));
        QCOMPARE(d->selectedIndex(), -1); // the same row can be chosen again

        // Two choices within 0.2 s: two options, each 0.2 s after its own choice.
        sent.clear();
        d->choose(rowOf(d.get(), QStringLiteral("shelf_tags")));
        ticker().advance(100);
        d->choose(rowOf(d.get(), QStringLiteral("cycle_count")));
        ticker().advance(100);
        // Counted from the first choice, shelf_tags goes out at 200 ms and cycle_count, chosen at
        // 100, at 300. The second choice neither cancels nor delays the first. The drawer is
        // already closed here, so a choice is sent even without a slide to wait for.
        QCOMPARE(sent.count(), 1);
        ticker().advance(100);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("shelf_tags"));
        QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("cycle_count"));

        // A group title goes out as "group_title", which the shell ignores.
        sent.clear();
        d->choose(rowOf(d.get(), QStringLiteral("group_title")));
        ticker().advance(200);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("group_title"));
    }

    void theVeilAndTheLocationBlock()
    {
        std::unique_ptr<NavigationDrawer> d(makeDrawer());
        QSignalSpy sent(d.get(), &NavigationDrawer::itemSelected);
        d->setMenuVisible(true);
        ticker().advance(200);
        d->fogPressed();
        QVERIFY(!d->menuVisible());
        // A full second is five times the slide, long enough to catch an option that would be sent
        // late.
        ticker().advance(1000);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!d->isVisible());

        // Closing a closed drawer shows nothing and sends nothing.
        d->setMenuVisible(false);
        ticker().advance(300);
        QVERIFY(!d->isVisible());
        QCOMPARE(sent.count(), 0);

        d->setMenuVisible(true);
        ticker().advance(200);
        d->locationPressed();
        // The location block also closes the drawer's business with one option, checked once a
        // whole slide has passed.
        ticker().advance(200);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("locations"));
    }

    void theSlidesCacheTheNeighbours()
    {
        // The drawer needs a sibling in the same parent, because it is the items next to it that
        // are cached while it slides.
        auto *host = window->create<QQuickItem>(
            "Item { width: 400; height: 700; Rectangle { objectName: 'behind'; anchors.fill: parent; color: 'red' }"
            " LU.NavigationDrawer { objectName: 'drawer'; anchors.fill: parent } }");
        QVERIFY(host);
        std::unique_ptr<QQuickItem> owner(host);
        auto *d = host->findChild<NavigationDrawer *>(QStringLiteral("drawer"));
        QQuickItem *behind = part(host, "behind");
        d->setMenuVisible(true);
        // Caching depends on the density object's answer for this window, so the test compares
        // with that answer and holds whether caching is on or off.
        QCOMPARE(brenlo::NeighborsCacheManager::isCached(behind),
            brenlo::Density::instance()->bitmapCachingIn(&window->window()));
        ticker().advance(200);
        QVERIFY(!brenlo::NeighborsCacheManager::isCached(d->menuGroup())); // its list scrolls live
        d->setMenuVisible(false);
        ticker().advance(200);
        // Whatever that answer was, nothing may stay cached once the drawer has gone.
        QVERIFY(!brenlo::NeighborsCacheManager::isCached(behind));
    }

    void aReusedRowKeepsNothingOfTheLastEntry()
    {
        std::unique_ptr<NavigationDrawerItemRenderer> row(
            window->create<NavigationDrawerItemRenderer>("LU.NavigationDrawerItemRenderer { width: 400 }"));
        QVERIFY(row);
        QSignalSpy change(row.get(), &NavigationDrawerItemRenderer::change);
        // The first entry fills every optional field and the second leaves most of them out, so
        // anything the row fails to clear shows up in the checks below.
        row->setRowData(QVariantMap {{"label", "Shelf Tags"}, {"iconLabel", materialicon::PRINTER}, {"tip", "Try it"},
            {"iconImage", "qrc:/qt/qml/Ledgerwick/Ui/views/login/assets/LoginLogo.svg"}, {"color", QColor(Qt::red)},
            {"count", 4}});
        // change is sent once for a whole entry, not once for each field in it.
        QCOMPARE(change.count(), 1);
        QVERIFY(row->tipVisible());
        QVERIFY(!row->iconImage().isEmpty());
        QCOMPARE(row->iconColor(), QColor(Qt::red));
        QVERIFY(part(row.get(), "tipGroup")->isVisible());
        QCOMPARE(part(row.get(), "countLabel")->property("text").toString(), QStringLiteral("4"));

        row->setRowData(QVariantMap {{"label", "Sign Out"}, {"iconLabel", materialicon::LOGOUT}});
        QCOMPARE(change.count(), 2);
        QVERIFY(!row->tipVisible());
        QVERIFY(row->iconImage().isEmpty());
        QVERIFY(!part(row.get(), "tipGroup")->isVisible());
        QVERIFY(!part(row.get(), "iconImage")->isVisible());
        QVERIFY(!part(row.get(), "countGroup")->isVisible());
        // An entry without a colour falls back to the default instead of keeping the red of the
        // last one.
        QCOMPARE(row->iconColor(), QColor(QStringLiteral("#BBBBBB"))); // ".gray"
        QCOMPARE(part(row.get(), "nameLabel")->property("text").toString(), QStringLiteral("Sign Out"));
        // The height is 80 authored pixels times the scale, so at a scale of 2 the row is 160
        // high.
        QCOMPARE(row->height(), 80 * brenlo::Density::instance()->scale());
    }

    // Every option row of the open drawer draws its glyph whole: the icon text (a code point and a
    // space) is one glyph of the icon face, and its label shows it, never an ellipsis.
    void everyOptionRowDrawsItsGlyph()
    {
        std::unique_ptr<NavigationDrawer> d(
            window->create<NavigationDrawer>("LU.NavigationDrawer { width: 400; height: 3000 }"));
        QVERIFY(d);
        d->setRights([](const IPermissionModel &) { return true; });
        d->setMenuVisible(true);
        ticker().advance(200);
        auto *list = part(d.get(), "menuList");
        QVERIFY(list);
        // the panel is tall enough for every row to be built
        int options = 0;
        // The comparison adds 1 for an option and 0 for a group title, since titles are drawn by
        // GroupTitleRenderer and are not found by the search below.
        for (const QString &v : d->menuList()->values())
            options += v != MenuItemType::GROUP_TITLE;
        // QTRY_COMPARE runs the event loop between its tries, so rows that the list builds a
        // little later still count.
        QTRY_COMPARE(itemsUnder<NavigationDrawerItemRenderer>(list).size(), options);

        QSet<QString> drawn;
        for (auto *row : itemsUnder<NavigationDrawerItemRenderer>(list)) {
            auto *label = part(row, "iconLabel");
            QVERIFY(label);
            const QString text = label->property("text").toString();
            const QString name = row->nameText();
            QCOMPARE(text, row->rowData().toMap().value(QStringLiteral("iconLabel")).toString());
            // The length counts UTF-16 units: one for the glyph and one for the space. A code
            // point above U+FFFF takes two units, making the length 3, and would fail here.
            QVERIFY2(text.size() == 2 && text.at(1) == u' ', qPrintable(name));
            const QFont font = label->property("font").value<QFont>();
            // QFontInfo names the font really in use, so a silent fallback to another family is
            // caught even when the label asks for the right one.
            QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(Fonts::MATERIAL_ICONS));
            const QFontMetricsF metrics(font);
            QVERIFY2(metrics.inFontUcs4(text.at(0).unicode()), qPrintable(name));
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(name));
            // Only the glyph is measured, without its trailing space, and it has to fit the width
            // of the label.
            QVERIFY2(metrics.horizontalAdvance(text.left(1)) <= label->width(), qPrintable(name));
            drawn.insert(row->rowData().toMap().value(QStringLiteral("value")).toString());
        }
        // The set drops repeated values, so equal numbers mean that each option was drawn and that
        // no two rows share a value.
        QCOMPARE(drawn.size(), options);
    }

    void groupTitleBadge_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("badge");
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("-1") << QVariant(-1) << false;
        QTest::newRow("none") << QVariant() << false;
        QTest::newRow("x") << QVariant(QStringLiteral("x")) << false;
        // NaN is a number by type but is not above 0, so it gets no badge, just like a text that
        // is no number.
        QTest::newRow("NaN") << QVariant(std::nan("")) << false;
        QTest::newRow("3") << QVariant(3) << true;
    }
    void groupTitleBadge()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, badge);
        std::unique_ptr<GroupTitleRenderer> title(
            window->create<GroupTitleRenderer>("LU.GroupTitleRenderer { width: 400 }"));
        QVariantMap e {{"label", "Documents"}, {"value", "group_title"}};
        // For "none" the key is left out of the entry, rather than added with an empty value.
        if (count.isValid())
            e.insert(QStringLiteral("count"), count);
        title->setRowData(e);
        QCOMPARE(title->countVisible(), badge);
        QCOMPARE(part(title.get(), "countGroup")->isVisible(), badge);
        // 3 is the only count in the data that shows a badge, so the expected text can be fixed.
        if (badge)
            QCOMPARE(part(title.get(), "countLabel")->property("text").toString(), QStringLiteral("3"));
        // The title is shown in capitals, while the entry keeps its own spelling.
        QCOMPARE(title->nameText(), QStringLiteral("DOCUMENTS"));
        const double withName = title->height();

        // Without a label only the rule stays (and the badge when there is a count above 0).
        e.insert(QStringLiteral("label"), QString());
        title->setRowData(e);
        QVERIFY(!title->nameVisible());
        QVERIFY(!part(title.get(), "nameLabel")->isVisible());
        QCOMPARE(part(title.get(), "countGroup")->isVisible(), badge);
        // Without a badge the title shrinks when its name goes, but a badge keeps the height: with
        // a count of 3 it stays at least as high as before, with 0 it gets lower.
        QCOMPARE(title->height() < withName, !badge);
    }

    void theMenuButton()
    {
        std::unique_ptr<NavMenuButton> b(window->create<NavMenuButton>("LU.NavMenuButton {}"));
        QSignalSpy back(b.get(), &NavMenuButton::back);
        QCOMPARE(b->icon(), materialicon::MENU + QLatin1Char(' '));
        // With the menu icon a press flips `menu` and sends no back signal, so two presses end
        // where they began.
        b->press();
        QVERIFY(b->menu());
        b->press();
        QVERIFY(!b->menu());
        QCOMPARE(back.count(), 0);

        b->setIcon(materialicon::ARROW_LEFT);
        // With any icon other than the menu one, here the arrow, a press sends back and leaves
        // `menu` alone.
        b->press();
        QCOMPARE(back.count(), 1);
        QVERIFY(!b->menu());
        QVERIFY(b->down());
        ticker().advance(60);
        b->press(); // restarts the pressed look
        ticker().advance(60);
        // This is 120 ms after the first press but only 60 after the second. The 50 ms that follow
        // make it 110 after the second, and by then the look has ended, so the time must be
        // counted from the latest press.
        QVERIFY(b->down());
        ticker().advance(50);
        QVERIFY(!b->down());
        QCOMPARE(back.count(), 2);
    }
};

// As the test class lives in this .cpp file, the moc include has to stay after its declaration.
LW_TEST_MAIN(TestNavigationDrawer)
#include "tst_navigationdrawer.moc"
