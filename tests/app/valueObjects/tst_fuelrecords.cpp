/*
 * Reads stored back-office replies into fuel inventory and order records and checks the texts made
 * from their dates and numbers. The shown dates are derived from a source field and follow it
 * whenever it is set. Later tests set fields on bare records without a reply, to check those
 * links, the change signals and which values the product list accepts.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/FuelInventoryVO.h"
#include "app/valueObjects/OrderVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestFuelRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all the other tests, so the record types are registered before
    // the first reply is mapped.
    void initTestCase() { registerRecordTypes(); }

    void fuelInventoryReply()
    {
        QObject owner;
        // A missing fixture ends the whole run through qFatal(), not just this test.
        const auto grades
            = ObjectMapper::mapArray<FuelInventoryVO>(lwtest::recordFixture("fuelInventory.json"), nullptr, &owner);
        QCOMPARE(grades.size(), 3);
        QStringList names;
        for (auto *g : grades)
            names << g->name();
        QCOMPARE(names, QStringList({"Regular", "Premium", "Diesel"})); // the back office's order

        FuelInventoryVO *regular = grades.at(0);
        // Shown as month/day/year with a two-digit year and a 12-hour clock: 14:05 on 12 May 2016
        // becomes 05/12/16 02:05 PM.
        QCOMPARE(regular->inventoryDateString(), QStringLiteral("05/12/16 02:05 PM"));
        QCOMPARE(regular->nextLoadDateString(), QStringLiteral("05/12/16")); // from inventoryDate, not nextDelivery
        QCOMPARE(regular->inventoryRunOutDateString(), QStringLiteral("03/08/24 07:45 PM"));

        FuelInventoryVO *premium = grades.at(1);
        QCOMPARE(premium->inventory(), QStringLiteral("2104")); // numbers arrive as text
        QCOMPARE(premium->maxLoad(), QStringLiteral("4900"));
        QCOMPARE(premium->shift(), QStringLiteral("2"));

        FuelInventoryVO *diesel = grades.at(2);
        QVERIFY(diesel->nextDelivery().isNull());
        QCOMPARE(diesel->inventoryRunOutDateString(), QString()); // no date text: nothing to show
    }

    void fuelInventoryDatesFollowTheirSource()
    {
        FuelInventoryVO g;
        g.setInventoryDate(QStringLiteral("2016-05-12 14:05:00"));
        g.setLastInventoryRunOut(QStringLiteral("2016-05-14 09:00:00"));
        // The spy starts after the first dates are set, so it counts only the change that follows.
        QSignalSpy dateSignal(&g, &FuelInventoryVO::inventoryDateChanged);
        g.setInventoryDate(QStringLiteral("2016-06-01 08:30:00"));
        QCOMPARE(dateSignal.count(), 1);
        QCOMPARE(g.inventoryDateString(), QStringLiteral("06/01/16 08:30 AM"));
        // The run-out text has its own source and stays put when the inventory date moves.
        QCOMPARE(g.inventoryRunOutDateString(), QStringLiteral("05/14/16 09:00 AM"));
        // A next delivery in 2020 leaves the next load text alone, which still shows the day of
        // the inventory date.
        g.setNextDelivery(QStringLiteral("2020-01-01 00:00:00"));
        QCOMPARE(g.nextLoadDateString(), QStringLiteral("06/01/16"));
    }

    void nextLoadReply()
    {
        QObject owner;
        QString error;
        // mapObject() learns the class only from the meta-object it is given, so the cast is right
        // only while both name OrderVO.
        auto *order = static_cast<OrderVO *>(ObjectMapper::mapObject(
            lwtest::recordFixture("nextLoad.json"), &OrderVO::staticMetaObject, &error, &owner));
        QVERIFY(order);
        // The two ids differ in type: the next one is a number, the previous one text.
        QCOMPARE(order->nextOrderId(), 17);
        QCOMPARE(order->prevOrderId(), QStringLiteral("5521"));
        QVERIFY(order->products());
        const auto lines = order->products()->objects<Products>();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0)->id(), 3);
        QCOMPARE(lines.at(0)->Inventory(), QStringLiteral("6210"));
        QCOMPARE(lines.at(0)->sales(), 1840.5);
        // The volume is shown with a thousands separator.
        QCOMPARE(lines.at(0)->volumeString(), QStringLiteral("4,500"));
        QCOMPARE(lines.at(1)->volumeString(), QString()); // zero shows as nothing
        QCOMPARE(order->orderDateString(), QStringLiteral("07/04/24 03:30 PM"));
        QCOMPARE(order->orderDateDate(), QDateTime(QDate(2024, 7, 4), QTime(15, 30)));
    }

    void orderDateFollowsItsText()
    {
        OrderVO order;
        order.setOrderDate(QStringLiteral("2024-07-04 15:30:00"));
        QCOMPARE(order.orderDateString(), QStringLiteral("07/04/24 03:30 PM"));
        // The second date shows that the text and the date value are both worked out again from
        // the new source.
        order.setOrderDate(QStringLiteral("2024-12-31 08:05:00"));
        QCOMPARE(order.orderDateString(), QStringLiteral("12/31/24 08:05 AM"));
        QCOMPARE(order.orderDateDate(), QDateTime(QDate(2024, 12, 31), QTime(8, 5)));
    }

    void assigningTheOrderDate()
    {
        OrderVO order;
        QSignalSpy changes(&order, &OrderVO::propertyChange);
        // The 45 seconds are there to be lost: the stored text ends at the minute, so the date
        // read back is 15:30:00.
        order.setOrderDateDate(QDateTime(QDate(2024, 7, 4), QTime(15, 30, 45)));
        QCOMPARE(order.orderDate(), QStringLiteral("07/04/24 03:30 PM"));
        QCOMPARE(changes.count(), 2); // the long form, then the short form
        for (const auto &args : changes)
            QCOMPARE(args.at(0).toString(), QStringLiteral("orderDate"));
        // The first signal carries a four-digit year, although orderDate() ends up with two
        // digits. A listener that takes the value from the signal sees both forms in turn.
        QCOMPARE(changes.at(0).at(2).toString(), QStringLiteral("07/04/2024 03:30 PM"));
        // The short form reads back as the same minute.
        QCOMPARE(order.orderDateDate(), QDateTime(QDate(2024, 7, 4), QTime(15, 30)));
        QCOMPARE(order.orderDateString(), QStringLiteral("07/04/24 03:30 PM"));
    }

    void productsTakeCollectionsOnly()
    {
        OrderVO order;
        auto *a = new Products(&order);
        auto *b = new Products(&order);
        QSignalSpy changes(&order, &OrderVO::propertyChange);
        // A plain list is accepted and wrapped in a collection that keeps its objects and their
        // order.
        QVERIFY(order.assignProducts(QVariantList {QVariant::fromValue(a), QVariant::fromValue(b)}));
        QVERIFY(order.products());
        QCOMPARE(order.products()->objects<Products>(), QList<Products *>({a, b}));
        QCOMPARE(changes.count(), 1);

        auto *list = new platform::ListCollection(&order);
        QVERIFY(order.assignProducts(QVariant::fromValue(list)));
        // A ready-made collection is taken as it is, not copied: the pointer is the same.
        QCOMPARE(order.products(), list);
        QVERIFY(order.assignProducts(QVariant::fromValue(list))); // the same list: nothing happens
        QCOMPARE(changes.count(), 2);

        // The warning must be announced before the call that causes it, once per call, and the
        // test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "value of products must be a collection");
        QVERIFY(!order.assignProducts(QVariantMap {{"a", 1}}));
        QTest::ignoreMessage(QtWarningMsg, "value of products must be a collection");
        QVERIFY(!order.assignProducts(QStringLiteral("text")));
        // A refused value leaves the old collection in place and sends no signal.
        QCOMPARE(order.products(), list);
        QCOMPARE(changes.count(), 2);

        // A null is not refused like the map and the text: it clears the products and counts as a
        // change.
        QVERIFY(order.assignProducts(QVariant::fromValue(nullptr)));
        QVERIFY(!order.products());
        QCOMPARE(changes.count(), 3);
    }
};

LW_TEST_MAIN(TestFuelRecords)
#include "tst_fuelrecords.moc"
