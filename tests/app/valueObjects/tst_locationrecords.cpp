/*
 * Maps JSON fixtures onto the location, store KPI and fuel KPI records and checks what their
 * fields then hold. Two paths are covered: ObjectMapper::update writes onto a record that already
 * exists, and mapArray makes new records from a JSON array. The remaining tests build records by
 * hand to check the starting state of a location, the date a gasoline inventory derives from its
 * text, and how LocationModel follows the description of its record. Types are registered once
 * before the first test, and no record is shared between tests.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/model/LocationModel.h"
#include "app/valueObjects/FuelKPIVO.h"
#include "app/valueObjects/LocationVO.h"
#include "app/valueObjects/StoreKPIVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestLocationRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the other slots, so the types are registered before a
    // test asks the mapper for nested records.
    void initTestCase() { registerRecordTypes(); }

    // The nested blocks exist as soon as the location does, so a screen can read through them
    // before a reply arrives. Their texts start differently: transactions and fuel use an empty
    // text that is not null, while profit, store and info start with a null one. Inventory's own
    // current and ly are pointers and stay null until mapped.
    void newLocationHasEmptyBlocks()
    {
        LocationVO vo;
        QVERIFY(vo.id().isNull());
        QCOMPARE(vo.account_id(), 0);
        // Checked before the reads below, which dereference these pointers; a failed QVERIFY
        // leaves the function here.
        QVERIFY(vo.profit() && vo.transactions() && vo.store() && vo.info() && vo.inventory() && vo.gpm() && vo.fuel());
        QCOMPARE(vo.profit()->today(), 0.0);
        QVERIFY(vo.profit()->mtd().isNull());
        QCOMPARE(vo.transactions()->change(), 0);
        QVERIFY(!vo.transactions()->current().isNull());
        QVERIFY(vo.transactions()->current().isEmpty());
        QVERIFY(!vo.fuel()->ly().isNull() && vo.fuel()->ly().isEmpty());
        QVERIFY(vo.store()->current().isNull());
        QVERIFY(!vo.inventory()->current() && !vo.inventory()->ly());
        QVERIFY(vo.customTags().isEmpty());
        QVERIFY(!vo.gasolineInventoryByStation() && !vo.nextLoad() && !vo.selectedLoad());
        QVERIFY(vo.info()->city().isNull());
    }

    void locationKpiOntoAccountRecord()
    {
        // The locations controller sets five fields from the account context, then applies the
        // first element of the "locationKpi" reply onto the same record.
        LocationVO vo;
        vo.setId(QStringLiteral("1042"));
        vo.setDescription(QStringLiteral("Maple Ridge"));
        // This tag is a marker: if the mapper appended to the list instead of replacing it, the
        // first tag below would still have id 1 and not 17.
        auto *tags = new CustomTags(&vo);
        tags->setId(QStringLiteral("1"));
        vo.setCustomTags({QVariant::fromValue(tags)});

        const QCborValue reply = brenlo::Json::parse(lwtest::recordFixture("locationKpi.json"));
        // Attached after the setters above, so the spy records just the changes the mapper makes.
        QSignalSpy changes(&vo, &LocationVO::propertyChange);
        ObjectMapper::update(&vo, reply.toArray().at(0));

        QCOMPARE(vo.description(), QStringLiteral("Maple Ridge #4"));
        QCOMPARE(vo.account_id(), 318);
        QCOMPARE(vo.division_id(), 7);
        QCOMPARE(vo.salesDate(), QStringLiteral("2024-03-05"));
        QCOMPARE(vo.profit()->mtd(), QStringLiteral("$12,480"));
        QCOMPARE(vo.profit()->projectionsLY(), 4100.5);
        QCOMPARE(vo.profit()->current(), 655.1);
        QCOMPARE(vo.transactions()->change(), 12);
        QCOMPARE(vo.transactions()->current(), QStringLiteral("1,204"));
        QCOMPARE(vo.store()->change(), 3.95);
        QCOMPARE(vo.fuel()->change(), -2.4);
        QCOMPARE(vo.gpm()->current(), QStringLiteral("31.2%"));
        QCOMPARE(vo.info()->city(), QStringLiteral("Atlanta"));
        QCOMPARE(vo.info()->phone(), QStringLiteral("404-555-0144"));
        // Here the text 48,210 sits in the nested current object, while today further down holds
        // the same figure as a plain number.
        QCOMPARE(vo.inventory()->current()->lastInventory(), QStringLiteral("48,210"));
        QCOMPARE(vo.inventory()->ly()->lastInventory(), QStringLiteral("46,930"));
        QCOMPARE(vo.inventory()->today(), 48210.0);

        const QVariantList tagList = vo.customTags();
        QCOMPARE(tagList.size(), 2);
        // The list holds QVariants around QObject pointers, so an element is unwrapped first and
        // then cast; a wrong type gives null, which the next line catches.
        auto *first = qobject_cast<CustomTags *>(tagList.at(0).value<QObject *>());
        QVERIFY(first);
        QCOMPARE(first->id(), QStringLiteral("17"));
        QCOMPARE(first->value(), QStringLiteral("North"));

        GasolineInventoryByStation *gas = vo.gasolineInventoryByStation();
        QVERIFY(gas);
        // amount and volume are untyped, so the formatted text stays a text and the number stays a
        // double.
        QCOMPARE(gas->amount(), QVariant(QStringLiteral("18,420")));
        QCOMPARE(gas->volume(), QVariant(9211.5));
        // A date without a time reads as midnight.
        QCOMPARE(gas->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));

        // The first argument of propertyChange is the name of the field that changed.
        QStringList changed;
        for (const auto &args : changes)
            changed << args.at(0).toString();
        QVERIFY(changed.contains("customTags"));
        QVERIFY(changed.contains("description"));
        QVERIFY(!changed.contains("id")); // same text
        QVERIFY(!changed.contains("region"));

        // A later element without customTags leaves the tags the record holds.
        ObjectMapper::update(&vo, brenlo::Json::parse(R"({"salesDate": "2024-03-06"})"));
        // The variants hold pointers, so equality means the very same tag objects are still in the
        // list, not copies with equal texts.
        QCOMPARE(vo.customTags(), tagList);
    }

    void legacyListGivesNewRecords()
    {
        QString error;
        QObject owner;
        const auto list = ObjectMapper::mapArray<LocationVO>(lwtest::recordFixture("locationKpi.json"), &error, &owner);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first()->id(), QStringLiteral("1042"));
        QCOMPARE(list.first()->company_id(), 12);
        QCOMPARE(list.first()->info()->contactPerson(), QStringLiteral("Dana Whitfield"));
    }

    // The blocks mix types: in inventorySh, today is the integer 12 while mtd is the text -142. A
    // field that changes type makes its comparison here fail.
    void storeKpi()
    {
        QObject owner;
        const auto list = ObjectMapper::mapArray<StoreKPIVO>(lwtest::recordFixture("storeKpi.json"), nullptr, &owner);
        QCOMPARE(list.size(), 1);
        StoreKPIVO *kpi = list.first();
        QCOMPARE(kpi->id(), QStringLiteral("1042"));
        QCOMPARE(kpi->sales()->projection(), QStringLiteral("87,100"));
        // A formatted text reads as NaN, which the generated base ignores over a number.
        QCOMPARE(kpi->sales()->mtd(), 0.0);
        QCOMPARE(kpi->sales()->today(), 2105.75);
        QCOMPARE(kpi->inventorySh()->lastYear(), -3);
        QCOMPARE(kpi->inventorySh()->today(), 12);
        QCOMPARE(kpi->inventorySh()->mtd(), QStringLiteral("-142"));
        QCOMPARE(kpi->inventory()->today(), 48210.0);
        // The block has its today figure, yet the nested current object stays null, so callers
        // must test it before reading through it.
        QVERIFY(!kpi->inventory()->current());
        QCOMPARE(kpi->gpm()->today(), 31.2);
        QCOMPARE(kpi->profit()->projectionLY(), QStringLiteral("25,100"));
    }

    // The same field name differs in type between blocks: projections is a text in poolMargin and
    // a number in profit.
    void fuelKpi()
    {
        QObject owner;
        const auto list = ObjectMapper::mapArray<FuelKPIVO>(lwtest::recordFixture("fuelKpi.json"), nullptr, &owner);
        QCOMPARE(list.size(), 1);
        FuelKPIVO *kpi = list.first();
        QCOMPARE(kpi->poolMargin()->today(), 0.224);
        QCOMPARE(kpi->poolMargin()->projections(), QStringLiteral("0.205"));
        QCOMPARE(kpi->profit()->projections(), 19400.0);
        QCOMPARE(kpi->sales()->projectionsLY(), 88700.0);
        QVERIFY(kpi->fuelRetail()->LY());
        QCOMPARE(kpi->fuelRetail()->LY()->retail(), QStringLiteral("3.289"));
        QCOMPARE(kpi->fuelRetail()->current()->retail(), QStringLiteral("3.459"));

        // Only the upper-case key fills the year-earlier price.
        FuelRetail retail;
        ObjectMapper::update(&retail, brenlo::Json::parse(R"({"ly": {"retail": "1"}})"));
        QVERIFY(!retail.LY());
    }

    void gasolineDate_data()
    {
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("date") << QVariant(QStringLiteral("2024-03-05")) << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("with time") << QVariant(QStringLiteral("2024-03-05 14:05:09"))
                                   << QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
        // An empty or unreadable text gives an invalid date. That differs from a date that was
        // never set, which reads as the current time in gasolineDateWithoutTextIsFirstRead.
        QTest::newRow("empty") << QVariant(QStringLiteral("")) << QDateTime();
        QTest::newRow("not a date") << QVariant(QStringLiteral("soon")) << QDateTime();
    }
    // Runs once for each row of gasolineDate_data, with a new record, so no cached date carries
    // over from the row before.
    void gasolineDate()
    {
        QFETCH(QVariant, date);
        QFETCH(QDateTime, expected);
        GasolineInventoryByStation g;
        g.setDate(date.toString());
        QCOMPARE(g.dateTime(), expected);
        QCOMPARE(g.dateTime().isValid(), expected.isValid());
        // This matters for the invalid rows too: after the empty text has been read once, a good
        // date set later still leaves the result invalid.
        g.setDate(QStringLiteral("2030-01-01"));
        QCOMPARE(g.dateTime(), expected); // cached on the first read
    }

    // With no text set, the first read takes the current time, cuts it to whole seconds and keeps
    // it, so a date set afterwards has no effect.
    void gasolineDateWithoutTextIsFirstRead()
    {
        GasolineInventoryByStation g;
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime first = g.dateTime();
        QCOMPARE(first.time().msec(), 0);
        // Checked in both directions because the cut can place first slightly before the earlier
        // reading: 10:00:05.900 becomes 10:00:05.000.
        QVERIFY(first.secsTo(before) <= 1 && before.secsTo(first) <= 1);
        g.setDate(QStringLiteral("2024-03-05"));
        QCOMPARE(g.dateTime(), first);
    }

    void locationModelLabel()
    {
        LocationModel m;
        QCOMPARE(m.label(), QString());
        QSignalSpy spy(&m, &LocationModel::locationVOChanged);
        // The model is the parent, so the record is freed together with it.
        auto *vo = new LocationVO(&m);
        vo->setDescription(QStringLiteral("Maple Ridge #4"));
        m.setLocationVO(vo);
        QCOMPARE(m.label(), QStringLiteral("Maple Ridge #4"));
        // Changes the record in place, without a new setLocationVO call, so the label can only
        // follow if the model listens to its record.
        ObjectMapper::update(vo, brenlo::Json::parse("{\"description\": \"Maple Ridge No. 5\"}"));
        QCOMPARE(m.label(), QStringLiteral("Maple Ridge No. 5"));
        // One signal comes from setLocationVO and one from the changed description. The first
        // setDescription does not count, as the model did not hold the record yet.
        QCOMPARE(spy.count(), 2);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
LW_TEST_MAIN(TestLocationRecords)
#include "tst_locationrecords.moc"
