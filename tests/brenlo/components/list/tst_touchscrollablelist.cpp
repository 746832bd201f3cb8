/*
 * Exercises a touch list: when its empty prompt shows, how item events are built and dispatched,
 * how a row's action climbs the item tree to the lists around it, and how row renderers are
 * tracked. Signal spies capture the event objects, which the tests then unpack to check their
 * fields.
 */
#include "TestSupport.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "brenlo/components/list/ItemSelectEvent.h"
#include "brenlo/components/list/TouchScrollableList.h"
#include "platform/collections/ListCollection.h"

using namespace brenlo;

class TestTouchScrollableList : public QObject
{
    Q_OBJECT

private slots:
    void emptyPrompt()
    {
        TouchScrollableList list;
        QQuickItem group;
        QCOMPARE(list.emptyPrompt(), QStringLiteral("List is empty"));
        QVERIFY(list.showsEmptyPrompt());

        QSignalSpy prompt(&list, &TouchScrollableList::emptyPromptChange);
        // Setting the text it already has must not signal.
        list.setEmptyPrompt(QStringLiteral("List is empty"));
        QCOMPARE(prompt.count(), 0);
        list.setEmptyPrompt(QStringLiteral("No orders"));
        QCOMPARE(prompt.count(), 1);

        platform::ListCollection rows;
        list.setDataProvider(QVariant::fromValue<QObject *>(&rows));
        // Without a data group the prompt shows whatever the rows.
        rows.addItem("a");
        QVERIFY(list.showsEmptyPrompt());
        // With a group in place the prompt depends on the rows, so it hides for one row and
        // returns once they are removed.
        list.setDataGroup(&group);
        QVERIFY(!list.showsEmptyPrompt());
        rows.removeAll();
        QVERIFY(list.showsEmptyPrompt());
        // An invalid variant clears the provider, which counts as having no rows.
        list.setDataProvider(QVariant());
        QVERIFY(list.showsEmptyPrompt());
    }

    void dispatchOperations()
    {
        TouchScrollableList list;
        QSignalSpy action(&list, &TouchScrollableList::itemAction);
        QSignalSpy press(&list, &TouchScrollableList::itemPress);
        QSignalSpy longPress(&list, &TouchScrollableList::itemLongPress);
        list.dispatchActionEvent(QStringLiteral("row"), QStringLiteral("removeItem"));
        list.dispatchItemPressEvent(QStringLiteral("row"));
        list.dispatchItemLongPressEvent(QStringLiteral("row"));

        QCOMPARE(action.count(), 1);
        // The first at() picks the emission, the second its argument.
        const auto a = action.at(0).at(0).value<ItemActionEvent>();
        QCOMPARE(a.type, QStringLiteral("itemAction"));
        QCOMPARE(a.action, QStringLiteral("removeItem"));
        QCOMPARE(a.item.toString(), QStringLiteral("row"));
        QVERIFY(!a.bubbles);
        QVERIFY(a.cancelable);

        const auto p = press.at(0).at(0).value<ItemSelectEvent>();
        QCOMPARE(p.type, QStringLiteral("itemPress"));
        // Dispatching by item alone leaves the index unset, which is held as NaN. NaN is not equal
        // to itself, so isnan is needed.
        QVERIFY(std::isnan(p.itemIndex));
        QVERIFY(!p.bubbles);
        QVERIFY(!p.cancelable);
        QCOMPARE(longPress.at(0).at(0).value<ItemSelectEvent>().type, QStringLiteral("itemLongPress"));
    }

    void eventConstructors()
    {
        // The 5 is the item, not an index, which is why itemIndex remains NaN.
        const ItemSelectEvent s(QString::fromLatin1(ItemSelectEvent::ITEM_SELECT), 5);
        QVERIFY(std::isnan(s.itemIndex));
        QVERIFY(!s.bubbles);
        QVERIFY(!s.itemRenderer.isValid());
        const ItemActionEvent a(QString::fromLatin1(ItemActionEvent::ITEM_ACTION), 5, QString(), true);
        // A null action string stays null rather than turning into an empty one.
        QVERIFY(a.action.isNull());
        QVERIFY(!a.context.isValid());
        QVERIFY(!a.renderer.isValid());
        QVERIFY(a.bubbles && a.cancelable);
    }

    void rowActionsBubbleToTheList()
    {
        TouchScrollableList outer;
        // The nesting is button, row, list, outer; parents are declared first so that children are
        // destroyed before them.
        TouchScrollableList list(&outer);
        QQuickItem row(&list);
        QQuickItem button(&row);
        QSignalSpy onList(&list, &TouchScrollableList::itemAction);
        QSignalSpy onOuter(&outer, &TouchScrollableList::itemAction);

        ItemActionEvent e(QString::fromLatin1(ItemActionEvent::ITEM_ACTION), 7, QStringLiteral("openCard"), true);
        e.renderer = QVariant::fromValue<QObject *>(&row);
        // Dispatch starts at the button and climbs through its parents. A bubbling event reaches
        // both lists, and true means that a list received it.
        QVERIFY(ItemActionEvent::dispatchFrom(&button, e));
        QCOMPARE(onList.count(), 1);
        QCOMPARE(onOuter.count(), 1);
        QCOMPARE(onList.at(0).at(0).value<ItemActionEvent>().renderer.value<QObject *>(), &row);

        // Without the bubbles argument the event stops at the nearest list, so the outer count
        // stays at 1.
        ItemActionEvent flat(QString::fromLatin1(ItemActionEvent::ITEM_ACTION), 7, QStringLiteral("editItem"));
        QVERIFY(ItemActionEvent::dispatchFrom(&button, flat));
        QCOMPARE(onList.count(), 2);
        QCOMPARE(onOuter.count(), 1);

        // An item with no list above it has nowhere to deliver the event, so dispatch returns
        // false.
        QQuickItem loose;
        QVERIFY(!ItemActionEvent::dispatchFrom(&loose, e));
    }

    void rendererBookkeeping()
    {
        TouchScrollableList list;
        QQuickItem a, b, stranger;
        list.rendererAdded(&a);
        list.rendererAdded(&b);
        QCOMPARE(list.renderers(), (QList<QQuickItem *> {&a, &b}));
        // Removing a renderer that was not added leaves the others in place, in the order they
        // were added.
        list.rendererRemoved(&stranger);
        QCOMPARE(list.rendererCount(), 2);
        list.rendererRemoved(&a);
        QCOMPARE(list.renderers(), QList<QQuickItem *> {&b});
    }
};

LW_TEST_MAIN(TestTouchScrollableList)
#include "tst_touchscrollablelist.moc"
