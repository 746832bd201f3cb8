/*
 * Tests a touch list with three gestures: pulling past the top to refresh, scrolling to the end,
 * and dragging a row to a new place. The list watches a separate scrolling item, its data group,
 * so the tests write that item's contentY and combine it with mouse events sent to the window. The
 * rules behind pullState() and atEnd() are also checked as static functions with tables of values.
 * The drag tests swap the data group for a list view of five real rows. A drag runs in order
 * through startDrag(), dragTo() and drop().
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"
#include "app/components/MobileList.h"
#include "platform/collections/ListCollection.h"

#include <QMimeData>
#include <QQuickWindow>

#include <memory>

using namespace ledgerwick;

class TestMobileList : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::QmlTestWindow> m_w;
    // Valid only between init() and cleanup(): the list is a child of the window's root item, and
    // the window is replaced for each test.
    MobileList *m_list = nullptr;
    QQuickItem *m_rows = nullptr;
    QQuickItem *m_pullDown = nullptr;

    QQuickItem *make(const QByteArray &qml) { return m_w->create<QQuickItem>(qml); }
    // Moves the rows without a flick. A negative value means they are pulled down past the top.
    void scrollTo(qreal y) { m_rows->setProperty("contentY", y); }

    // Five rows "a".."e", 40 pixels each, drawn by a list view at the list's top left corner.
    platform::ListCollection *rowsAtoE()
    {
        // The collection is a child of the list, so callers must not delete the pointer they get.
        auto *rows = new platform::ListCollection(QVariantList {"a", "b", "c", "d", "e"}, m_list);
        m_list->setDataProvider(QVariant::fromValue<QObject *>(rows));
        // z: 1 puts the view above the Flickable from init(), and interactive: false keeps it from
        // scrolling by itself. Each delegate's MouseArea takes the press, so the list has to
        // notice a drag although a child holds the mouse.
        QQuickItem *view
            = make("ListView { width: 300; height: 300; z: 1; interactive: false\n"
                   "  delegate: Rectangle { width: 300; height: 40; MouseArea { anchors.fill: parent } } }");
        view->setParentItem(m_list);
        view->setProperty("model", QVariant::fromValue<QObject *>(m_list->model()));
        m_list->setDataGroup(view);
        if (!QTest::qWaitFor([view] { return view->property("count").toInt() == 5; }))
            qWarning() << "rows not drawn";
        return rows;
    }

private slots:
    void init()
    {
        m_w = std::make_unique<lwtest::QmlTestWindow>(QSize(300, 300));
        m_list = new MobileList(m_w->root());
        m_list->setSize({300, 300});
        // A view 200 high on 1000 of content reaches its end at contentY 800. The list is 300
        // high, which leaves 100 pixels below the rows for a release outside them.
        m_rows = make("Flickable { width: 300; height: 200; contentWidth: 300; contentHeight: 1000 }");
        QVERIFY(m_rows);
        m_rows->setParentItem(m_list);
        m_list->setDataGroup(m_rows);
        // Twice this height, 80, is the pull threshold the tests work with.
        m_pullDown = make("Item { width: 300; height: 40 }");
        m_pullDown->setParentItem(m_list);
        m_list->setPullDownGroup(m_pullDown);
    }
    void cleanup() { m_w.reset(); }

    void pullStates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<qreal>("position");
        QTest::addColumn<bool>("fingerDown");
        QTest::addColumn<QString>("to");
        const qreal t = 80;
        QTest::newRow("at the top, finger down") << "normal" << 0.0 << true << "pullToRefresh";
        QTest::newRow("pulled by the threshold") << "normal" << -t << true << "pullToRefresh";
        // The pull must go strictly past the threshold: at -80 the state is still pullToRefresh,
        // at -81 it turns.
        QTest::newRow("one pixel past it") << "pullToRefresh" << -t - 1 << true << "releaseToRefresh";
        QTest::newRow("back under it") << "releaseToRefresh" << -t + 1 << true << "pullToRefresh";
        QTest::newRow("springing back, finger up") << "releaseToRefresh" << -50.0 << false << "normal";
        // A position inside the rows is ordinary scrolling and leaves the state as it was.
        QTest::newRow("scrolled into the rows") << "releaseToRefresh" << 10.0 << true << "releaseToRefresh";
        QTest::newRow("refreshing ignores scrolls") << "refreshing" << -200.0 << true << "refreshing";
    }
    void pullStates()
    {
        QFETCH(QString, from);
        QFETCH(qreal, position);
        QFETCH(bool, fingerDown);
        QFETCH(QString, to);
        QCOMPARE(MobileList::pullState(from, position, fingerDown, 80), to);
    }

    void endOfRows_data()
    {
        QTest::addColumn<qreal>("position");
        QTest::addColumn<qreal>("contentHeight");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("at the end") << 800.0 << 1000.0 << true;
        QTest::newRow("past the end") << 820.0 << 1000.0 << true;
        QTest::newRow("before the end") << 799.0 << 1000.0 << false;
        // Position 0 does equal 200 - 200, but rows that fit the view have nothing to scroll.
        // Without this rule a short list would count as being at its end while at rest.
        QTest::newRow("rows as tall as the view") << 0.0 << 200.0 << false;
        QTest::newRow("rows shorter than the view") << 0.0 << 50.0 << false;
    }
    void endOfRows()
    {
        QFETCH(qreal, position);
        QFETCH(qreal, contentHeight);
        QFETCH(bool, atEnd);
        QCOMPARE(MobileList::atEnd(position, contentHeight, 200), atEnd);
    }

    // The threshold is twice the group's height, follows a later change of that height, and is 100
    // when there is no group.
    void thresholdFollowsPullDownGroup()
    {
        QCOMPARE(m_list->pullThreshold(), 80.0);
        m_pullDown->setHeight(30);
        QCOMPARE(m_list->pullThreshold(), 60.0);
        m_list->setPullDownGroup(nullptr);
        QCOMPARE(m_list->pullThreshold(), 100.0);
    }

    void pullAndRelease()
    {
        QSignalSpy refresh(m_list, &MobileList::refresh);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(m_list->fingerDown());
        scrollTo(-80);
        QCOMPARE(m_list->skinState(), QStringLiteral("pullToRefresh"));
        scrollTo(-81);
        QCOMPARE(m_list->skinState(), QStringLiteral("releaseToRefresh"));
        // The release is heard by the rows and by the window: one "refresh".
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(refresh.count(), 1);
        QVERIFY(!m_list->fingerDown());
        // The release does not change the state by itself; the rows springing back do, now that
        // the finger is up.
        QCOMPARE(m_list->skinState(), QStringLiteral("releaseToRefresh"));
        scrollTo(-40);
        QCOMPARE(m_list->skinState(), QStringLiteral("normal"));
    }

    void releaseBeforeThresholdDoesNotRefresh()
    {
        QSignalSpy refresh(m_list, &MobileList::refresh);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        scrollTo(-50);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(refresh.count(), 0);
    }

    void releaseOutsideTheRowsCounts()
    {
        QSignalSpy refresh(m_list, &MobileList::refresh);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        scrollTo(-120);
        // y 280 lies below the 200 high rows but inside the window, where the release must still
        // be heard.
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 280));
        QCOMPARE(refresh.count(), 1);
    }

    void refreshingState()
    {
        QSignalSpy changes(m_list, &MobileList::propertyChange);
        QSignalSpy overscroll(m_list, &MobileList::overscroll);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));
        scrollTo(-100);
        QCOMPARE(m_list->skinState(), QStringLiteral("releaseToRefresh"));
        // Writing the value it holds changes nothing.
        m_list->setIsRefreshing(false);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(m_list->skinState(), QStringLiteral("releaseToRefresh"));

        m_list->setIsRefreshing(true);
        QCOMPARE(m_list->skinState(), QStringLiteral("refreshing"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("isRefreshing"));
        QCOMPARE(changes.at(0).at(2).toBool(), true);
        scrollTo(-10);
        // 900 is past the end at 800, yet no overscroll is raised while refreshing.
        scrollTo(900);
        QCOMPARE(m_list->skinState(), QStringLiteral("refreshing"));
        QCOMPARE(overscroll.count(), 0);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 100));

        m_list->setIsRefreshing(false);
        QCOMPARE(m_list->skinState(), QStringLiteral("normal"));
    }

    void overscrollAtTheEnd()
    {
        QSignalSpy overscroll(m_list, &MobileList::overscroll);
        scrollTo(500);
        QCOMPARE(overscroll.count(), 0);
        // Each scroll step at or past 800 raises the signal anew, so a listener hears it more than
        // once: 800 and 810 give two.
        scrollTo(800);
        scrollTo(810);
        QCOMPARE(overscroll.count(), 2);
        QCOMPARE(m_list->skinState(), QStringLiteral("normal"));

        // 150 of content fits the 200 high view, so there is no end to reach.
        m_rows->setProperty("contentHeight", 150);
        scrollTo(0);
        scrollTo(1);
        QCOMPARE(overscroll.count(), 2);
    }

    void modesRaiseOnChangeOnly()
    {
        QSignalSpy edit(m_list, &MobileList::editModeChange);
        QSignalSpy reorder(m_list, &MobileList::reorderingModeChange);
        m_list->setEditMode(true);
        m_list->setEditMode(true);
        m_list->setReorderingMode(true);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(reorder.count(), 1);
        // A click outside the list ends the reordering mode.
        m_list->setHeight(200);
        QTest::mouseClick(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 260));
        QVERIFY(!m_list->reorderingMode());
        QVERIFY(m_list->editMode());
    }

    void rowsMoveOnlyWithinTheList()
    {
        platform::ListCollection rows(QVariantList {"a", "b", "c"});
        m_list->setDataProvider(QVariant::fromValue<QObject *>(&rows));
        MobileList other;
        QVERIFY(m_list->acceptsDragFrom(m_list));
        QVERIFY(!m_list->acceptsDragFrom(&other));
        // The second index is the row's place after the move, unlike dropIndex below, which names
        // a gap counted while the row is still there.
        m_list->moveRow(0, 2);
        QCOMPARE(rows.toArray(), (QVariantList {"b", "c", "a"}));
    }

    void dropPlaceGivesOrder_data()
    {
        QTest::addColumn<qreal>("pointerY");
        QTest::addColumn<int>("dropIndex");
        QTest::addColumn<QVariantList>("order");
        // Row "b" (40..80) is dragged; the upper half of a row points at the gap above it.
        QTest::newRow("before the first row") << 5.0 << 0 << QVariantList {"b", "a", "c", "d", "e"};
        // Gaps 1 and 2 lie on either side of b itself, so the order stays and dragComplete carries
        // false.
        QTest::newRow("its own gap above") << 50.0 << 1 << QVariantList {"a", "b", "c", "d", "e"};
        QTest::newRow("its own gap below") << 75.0 << 2 << QVariantList {"a", "b", "c", "d", "e"};
        // y 110 is in the lower half of c (80..120), which points at gap 3. Taking b out from in
        // front of that gap shifts the place by one, so b lands at index 2.
        QTest::newRow("after the next row") << 110.0 << 3 << QVariantList {"a", "c", "b", "d", "e"};
        QTest::newRow("after the last row") << 195.0 << 5 << QVariantList {"a", "c", "d", "e", "b"};
        QTest::newRow("below the rows") << 260.0 << 5 << QVariantList {"a", "c", "d", "e", "b"};
        // 340 is beyond the 300 high list, so there is no gap and nothing moves, but the drag
        // still completes, with false.
        QTest::newRow("outside the list") << 340.0 << -1 << QVariantList {"a", "b", "c", "d", "e"};
    }
    void dropPlaceGivesOrder()
    {
        QFETCH(qreal, pointerY);
        QFETCH(int, dropIndex);
        QFETCH(QVariantList, order);
        platform::ListCollection *rows = rowsAtoE();
        auto *picture = make("Item { width: 100; height: 20 }");
        m_list->setDragIndicatorInstance(picture);
        // The list becomes the picture's QObject parent and hides it while no drag runs.
        QCOMPARE(picture->parent(), m_list);
        QVERIFY(!picture->isVisible());
        QSignalSpy complete(m_list, &MobileList::dragComplete);
        // startDrag() carries the selected row, so the selection has to be set first.
        m_list->setSelectedIndex(1);

        QVERIFY(m_list->startDrag({100, 60}));
        QVERIFY(m_list->dragging());
        QCOMPARE(m_list->draggedIndices(), QList<int> {1});
        m_list->dragTo({120, pointerY});
        QCOMPARE(m_list->dropIndex(), dropIndex);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->position(), QPointF(120, pointerY));
        QCOMPARE(picture->opacity(), 0.7);

        m_list->drop();
        QVERIFY(!m_list->dragging());
        QVERIFY(!picture->isVisible());
        QCOMPARE(m_list->dropIndex(), -1);
        // Moved, not copied; the selection follows the row.
        QCOMPARE(rows->toArray(), order);
        QCOMPARE(m_list->selectedItem(), QVariant("b"));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(complete.at(0).at(0).toBool(), order != (QVariantList {"a", "b", "c", "d", "e"}));
    }

    void dragGestureInReorderingMode()
    {
        platform::ListCollection *rows = rowsAtoE();
        QSignalSpy start(m_list, &MobileList::dragStart);
        // Out of the reordering mode a pull on a row is a scroll.
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 20));
        QTest::mouseMove(&m_w->window(), QPoint(100, 60));
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 60));
        QCOMPARE(start.count(), 0);

        m_list->setReorderingMode(true);
        QTest::mousePress(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 20));
        // 20 pixels are enough to begin the drag, with the pressed row a as the selected one.
        QTest::mouseMove(&m_w->window(), QPoint(100, 40));
        QCOMPARE(start.count(), 1);
        QVERIFY(m_list->dragging());
        QCOMPARE(m_list->selectedIndex(), 0);
        QTest::mouseMove(&m_w->window(), QPoint(100, 150));
        // 150 is in the lower half of d (120..160), so gap 4; with a taken out from in front, that
        // becomes index 3.
        QCOMPARE(m_list->dropIndex(), 4);
        QTest::mouseRelease(&m_w->window(), Qt::LeftButton, {}, QPoint(100, 150));
        QVERIFY(!m_list->dragging());
        QCOMPARE(rows->toArray(), (QVariantList {"b", "c", "d", "a", "e"}));
        QCOMPARE(m_list->selectedIndex(), 3);
        QVERIFY(m_list->reorderingMode());
    }

    void dragThatDoesNotStart_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("a listener cancelled it") << 2 << true;
        QTest::newRow("no row selected") << -1 << false;
    }
    void dragThatDoesNotStart()
    {
        QFETCH(int, selected);
        QFETCH(bool, cancelled);
        platform::ListCollection *rows = rowsAtoE();
        auto *picture = make("Item { width: 100; height: 20 }");
        m_list->setDragIndicatorInstance(picture);
        m_list->setSelectedIndex(selected);
        // The connection is direct, so the listener runs while startDrag() is still going and can
        // stop it; a queued one would come too late.
        connect(m_list, &MobileList::dragStart, this, [cancelled](ListDragEvent *e) {
            if (cancelled)
                e->preventDefault();
        });
        QSignalSpy complete(m_list, &MobileList::dragComplete);
        QVERIFY(!m_list->startDrag({100, 100}));
        // After a refused start these calls must do nothing: no picture, no gap, no dragComplete.
        m_list->dragTo({100, 5});
        m_list->drop();
        QVERIFY(!m_list->dragging());
        QVERIFY(!picture->isVisible());
        QCOMPARE(m_list->dropIndex(), -1);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(rows->toArray(), (QVariantList {"a", "b", "c", "d", "e"}));
    }

    void foreignDragIsRefused()
    {
        platform::ListCollection *rows = rowsAtoE();
        QMimeData data;
        data.setText(QStringLiteral("x"));
        // These events are built by hand, so no drag of the list stands behind them. Enter, move
        // and drop are sent in turn and each is refused, and neither the gap nor the rows change.
        QDragEnterEvent enter(QPoint(100, 100), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_list, &enter);
        QVERIFY(!enter.isAccepted());
        QDragMoveEvent move(QPoint(100, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_list, &move);
        QVERIFY(!move.isAccepted());
        QDropEvent drop(QPointF(100, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_list, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(m_list->dropIndex(), -1);
        QCOMPARE(rows->toArray(), (QVariantList {"a", "b", "c", "d", "e"}));
    }
};

LW_TEST_MAIN(TestMobileList)
#include "tst_mobilelist.moc"
