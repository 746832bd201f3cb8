/*
 * Tests the mobile list with its skin and rows in a real window: the look of a pressed row, the
 * pull-to-refresh states and dragging a row to a new place. Each test loads a small QML body
 * through load(), reaches the list through an alias on the root item and then drives it with mouse
 * events or direct calls. Rows are made by the view some time after the data arrives, so the tests
 * wait for them before using them.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/MobileList.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "app/support/QmlPlugins.h"
#include "platform/ticker/FrameTicker.h"

#include <QQuickWindow>

#include <memory>

using namespace ledgerwick;

class TestMobileListSkin : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    // Points into the window owned by m_w, so cleanup() clears it before the window is destroyed.
    QQuickItem *m_root = nullptr;

    // The body is placed inside a root item of the window's size, so it can declare aliases that
    // the test reads from m_root. The result is null if the QML fails or no frame arrives. The
    // window still belongs to m_w and must not be deleted by the caller.
    QQuickWindow *load(const QByteArray &body)
    {
        m_root = m_w->create<QQuickItem>("Item { width: 400; height: 720\n" + body + "\n}");
        if (!m_root || !m_w->waitForFrame())
            return nullptr;
        return &m_w->window();
    }

private slots:
    void init()
    {
        platform::FrameTicker::instance().setManual(true);
        platform::FrameTicker::instance().reset();
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(400, 720));
    }
    void cleanup()
    {
        m_root = nullptr;
        m_w.reset();
    }

    void pressedRowShowsItsDownColour()
    {
        QQuickWindow *window = load(R"(
            property alias list: list
            L.InfiniteListProvider { id: provider }
            LU.MobileList {
                id: list
                anchors.fill: parent
                dataProvider: provider
                itemRenderer: Component {
                    LU.MultiFieldsItemRenderer { labelField: "label"; downColor: "darkred"; fieldsLabelFunctions: [(d) => "1"] }
                }
            }
        )");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *list = m_root->property("list").value<MobileList *>();
        // model() gives back the object that the QML set as dataProvider, so the page can be added
        // to the very provider the list shows.
        auto *provider = qobject_cast<InfiniteListProvider *>(list->model());
        QVERIFY(provider);
        QVariantList page;
        for (int i = 0; i < 5; ++i)
            page.append(QVariantMap {{"label", QStringLiteral("Row %1").arg(i)}});
        provider->applyPage(page);
        MultiFieldsItemRenderer *row = nullptr;
        // Rows are items under the list's view, not its QObject children.
        std::function<MultiFieldsItemRenderer *(QQuickItem *)> rowOne
            = [&](QQuickItem *item) -> MultiFieldsItemRenderer * {
            auto *r = qobject_cast<MultiFieldsItemRenderer *>(item);
            // A row must have a height before it counts, since one that hasn't been laid out yet
            // would give a wrong centre for the press.
            if (r && r->itemIndex() == 1 && r->height() > 0)
                return r;
            for (QQuickItem *child : item->childItems())
                if (auto *found = rowOne(child))
                    return found;
            return nullptr;
        };
        // The search is repeated while the event loop runs, because the rows appear only after the
        // provider's page has reached the view. The found row is stored inside the condition, so
        // it's set once this passes.
        QTRY_VERIFY((row = rowOne(window->contentItem())));
        QVERIFY(row->topSeparatorVisible());
        const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();

        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QVERIFY(row->pressed());
        QCOMPARE(row->backgroundColor().value<QColor>(), QColor("darkred"));
        // The line above the row has to go while its down colour shows. It was visible just
        // before, so the press is what hides it.
        QVERIFY(!row->topSeparatorVisible());
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
        QVERIFY(!row->pressed());
        QCOMPARE(list->selectedIndex(), 1); // a tap selects; a selected row has no top line either
        QVERIFY(!row->topSeparatorVisible());
    }

    // Walks through a pull and a refresh, with the scroll position set directly in place of a
    // drag, so that the distance is exact.
    void listSkinFollowsThePullStates()
    {
        QQuickWindow *window = load(R"(
            property alias list: list
            L.InfiniteListProvider { id: provider }
            LU.MobileList { id: list; anchors.fill: parent; dataProvider: provider }
        )");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *list = m_root->property("list").value<MobileList *>();
        QVERIFY(list->skinItem());
        QQuickItem *rows = list->dataGroup();
        QVERIFY(rows);
        QVERIFY(list->pullDownGroup());
        QCOMPARE(list->pullThreshold(), 2 * list->pullDownGroup()->height());

        auto *provider = qobject_cast<InfiniteListProvider *>(list->model());
        QVERIFY(provider);
        QVariantList page;
        // Forty rows make the content taller than the view, so the list can really scroll. The
        // wait below makes sure of that before the pull starts.
        for (int i = 0; i < 40; ++i)
            page.append(QVariantMap {{"label", QStringLiteral("Row %1").arg(i)}});
        provider->applyPage(page);
        QTRY_VERIFY(rows->property("contentHeight").toDouble() > rows->height());

        QQuickItem *pull = list->pullDownGroup();
        QVERIFY(!pull->isVisible());
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 300));
        // Pulls the content one pixel past the threshold of twice the group's height. With a group
        // 50 high the threshold is 100, and the content stands 101 above its origin. The mouse
        // button is held down meanwhile, as in a real pull.
        rows->setProperty("contentY", rows->property("originY").toDouble() - pull->height() * 2 - 1);
        QCOMPARE(list->skinState(), QStringLiteral("releaseToRefresh"));
        QCOMPARE(list->skinItem()->state(), QStringLiteral("releaseToRefresh"));
        QVERIFY(pull->isVisible());
        // Its lower edge touches the first row.
        QCOMPARE(pull->y() + pull->height(),
            rows->y() - (rows->property("contentY").toDouble() - rows->property("originY").toDouble()));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 300));

        list->setIsRefreshing(true);
        QVERIFY(!pull->isVisible());
        // While refreshing, the pull group is hidden and the rows stand lower to leave room at the
        // top. They must go back to exactly 0 when it ends.
        QVERIFY(rows->y() > 0);
        list->setIsRefreshing(false);
        QCOMPARE(rows->y(), 0.0);
    }

    void dropIndicatorAndDragPicture()
    {
        QQuickWindow *window = load(R"(
            property alias list: list
            LU.MobileList {
                id: list; anchors.fill: parent; dataProvider: ["a", "b", "c", "d"]
                dragIndicatorInstance: Rectangle { width: 200; height: 40; color: "gray" }
            }
        )");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *list = m_root->property("list").value<MobileList *>();
        QQuickItem *rows = list->dataGroup();
        QVERIFY(rows);
        QTRY_COMPARE(rows->property("count").toInt(), 4);
        auto *indicator = qobject_cast<QQuickItem *>(list->findPart(QStringLiteral("dropIndicator")));
        QVERIFY(indicator);
        QVERIFY(!indicator->isVisible());
        QQuickItem *picture = list->dragIndicatorInstance();
        // The picture becomes a child of the list, so its position is in list coordinates and can
        // be compared with the point given to dragTo().
        QCOMPARE(picture->parentItem(), list);

        // The selected row is the one that is dragged, here "a" at index 0.
        list->setSelectedIndex(0);
        QVERIFY(list->startDrag({50, 10}));
        QQuickItem *third = nullptr;
        // The view is known here only as an item, so its itemAtIndex() is called by name. Index 2
        // is the third row.
        QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, third), Q_ARG(int, 2));
        QVERIFY(third);
        // The lower half of the third row points at the gap under it.
        const QPointF lower = third->mapToItem(list, QPointF(10, third->height() * 3 / 4));
        list->dragTo(lower);
        // A drop index names a gap, not a row: 3 is the gap between the rows at 2 and 3.
        QCOMPARE(list->dropIndex(), 3);
        QVERIFY(indicator->isVisible());
        const QPointF gap = third->mapToItem(indicator->parentItem(), QPointF(0, third->height()));
        // The indicator is centred on the gap, half of it above the line and half below. The gap
        // is mapped to the indicator's parent, because its y is measured there.
        QCOMPARE(indicator->y() + indicator->height() / 2, gap.y());
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->position(), lower);

        list->drop();
        QVERIFY(!indicator->isVisible());
        QVERIFY(!picture->isVisible());
        // Taking "a" out of index 0 moves the later rows up by one, so the gap at 3 becomes index
        // 2 and the order is b, c, a, d. The selection goes with the row.
        QCOMPARE(list->getItemAt(2), QVariant("a"));
        QCOMPARE(list->selectedIndex(), 2);
    }
};

LW_TEST_MAIN(TestMobileListSkin)
#include "tst_mobilelistskin.moc"
