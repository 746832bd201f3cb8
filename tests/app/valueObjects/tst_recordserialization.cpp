/*
 * Takes records mapped from JSON fixtures through the object serialization and checks that nothing
 * is lost. The table-driven test creates a record type by name, maps the matching reply onto it,
 * then writes and reads back each record and compares class, JSON text and derived properties. A
 * second test does the same for a list of records in its own collection object. Record types are
 * registered before either test runs, since types are looked up by name here.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/RecordRegistry.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/ObjectSerializer.h"

#include <memory>

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestRecordSerialization : public QObject
{
    Q_OBJECT

    /** Stored and read back through the object serialization, as the encrypted store does. */
    static QObject *roundTrip(QObject *record)
    {
        // The record travels as a QObject pointer in a QVariant, so the concrete class must be
        // recovered from the bytes. The caller takes ownership of the returned object.
        const QByteArray bytes = platform::ObjectSerializer::toBytes(QVariant::fromValue(record));
        bool ok = false;
        const QVariant back = platform::ObjectSerializer::fromBytes(bytes, &ok);
        // A failed read becomes null, which the caller's QVERIFY reports before anything is
        // dereferenced.
        return ok ? back.value<QObject *>() : nullptr;
    }

private slots:
    void initTestCase() { registerRecordTypes(); }

    void repliesComeBackWhole_data()
    {
        // Class names are given without their namespace; the test puts "ledgerwick::" in front, so
        // "OrderVO" is looked up as "ledgerwick::OrderVO". A new row needs a type known under that
        // full name.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("type");
        QTest::newRow("location") << "locationKpi.json"
                                  << "LocationVO";
        QTest::newRow("store KPI") << "storeKpi.json"
                                   << "StoreKPIVO";
        QTest::newRow("fuel KPI") << "fuelKpi.json"
                                  << "FuelKPIVO";
        QTest::newRow("fuel inventory") << "fuelInventory.json"
                                        << "FuelInventoryVO";
        QTest::newRow("next load") << "nextLoad.json"
                                   << "OrderVO";
        QTest::newRow("fuel sales") << "fuelSales.json"
                                    << "FuelSalesVO";
        QTest::newRow("pool margin") << "poolMargin.json"
                                     << "FuelKPIDetailsVO";
        QTest::newRow("store sales") << "storeSalesDetailed.json"
                                     << "StoreSaleVO";
        QTest::newRow("gpm") << "gpm.json"
                             << "GPMVO";
        QTest::newRow("profit by category") << "storeProfitByCategory.json"
                                            << "StoreProfitCategoryVO";
        QTest::newRow("inventory levels") << "categoryInventoryLevel.json"
                                          << "CategoryInventoryLevelItemVO";
        QTest::newRow("adjustments") << "inventoryAdjustmentHistory.json"
                                     << "InventoryAdjustmentVO";
        QTest::newRow("tags") << "customTags.json"
                              << "TagVO";
        QTest::newRow("shifts") << "shifts.json"
                                << "ShiftVO";
        QTest::newRow("shift report") << "shiftReport.json"
                                      << "ShiftReportVO";
        QTest::newRow("price book") << "pricebookItems.json"
                                    << "BrenloPricebookItemVO";
        QTest::newRow("full price-book item") << "pricebookItemFull.json"
                                              << "PricebookItemVO";
    }

    void repliesComeBackWhole()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, type);
        // The probe only supplies the meta-object that tells the mapper which class to build; it
        // never holds reply data itself.
        std::unique_ptr<QObject> probe(platform::RecordTypes::create("ledgerwick::" + type));
        QVERIFY(probe);
        QObject owner;
        QList<QObject *> records;
        const QByteArray json = lwtest::recordFixture(fixture);
        // A reply may be an array or a single object. Trimming first keeps leading white space
        // from hiding the bracket, and both branches fill the same list so one loop checks them.
        if (json.trimmed().startsWith('[')) {
            QVERIFY(ObjectMapper::mapArray(json, probe->metaObject(), records, nullptr, &owner));
        } else {
            records << ObjectMapper::mapObject(json, probe->metaObject(), nullptr, &owner);
        }
        // Without this, an empty reply would pass with the loop never entered.
        QVERIFY(!records.isEmpty());
        for (QObject *r : records) {
            std::unique_ptr<QObject> back(roundTrip(r));
            QVERIFY(back);
            // Meta-object pointers are equal only for the same class. The JSON text alone could
            // not tell apart two classes with the same fields.
            QCOMPARE(back->metaObject(), r->metaObject());
            QCOMPARE(brenlo::Json::stringify(QVariant::fromValue(back.get()), true),
                brenlo::Json::stringify(QVariant::fromValue(r), true));
            // Derived values are worked out again from the fields that came back.
            const QMetaObject *mo = r->metaObject();
            // Starting at QObject's own property count skips objectName but still covers
            // properties from base classes in between.
            for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
                const QMetaProperty p = mo->property(i);
                if (p.isStored())
                    continue;
                const QVariant a = p.read(r), b = p.read(back.get());
                // NaN is not equal to itself, so a plain comparison of two NaN values would fail.
                // Such a value must come back as NaN too.
                if (a.metaType().id() == QMetaType::Double && std::isnan(a.toDouble()))
                    QVERIFY(std::isnan(b.toDouble()));
                else
                    QCOMPARE(b, a);
            }
        }
    }

    void listOfRecordsComesBack()
    {
        QObject owner;
        const auto grades
            = ObjectMapper::mapArray<FuelInventoryVO>(lwtest::recordFixture("fuelInventory.json"), nullptr, &owner);
        QVariantList items;
        for (auto *g : grades)
            items << QVariant::fromValue(g);
        // The collection lives on the stack and only its address goes into the variant, so it must
        // outlive the toBytes call.
        platform::ListCollection list(items);
        const QVariant back
            = platform::ObjectSerializer::fromBytes(platform::ObjectSerializer::toBytes(QVariant::fromValue(&list)));
        // The cast gives null both for a failed read and for an object of another class, so the
        // check below covers both.
        std::unique_ptr<platform::ListCollection> read(
            qobject_cast<platform::ListCollection *>(back.value<QObject *>()));
        QVERIFY(read);
        const auto again = read->objects<FuelInventoryVO>();
        QCOMPARE(again.size(), 3);
        // The first and last names show that the order is kept as well as the count.
        QCOMPARE(again.at(0)->name(), QStringLiteral("Regular"));
        QCOMPARE(again.at(2)->name(), QStringLiteral("Diesel"));
        QCOMPARE(again.at(0)->inventoryDateString(), grades.at(0)->inventoryDateString());
    }
};

LW_TEST_MAIN(TestRecordSerialization)
#include "tst_recordserialization.moc"
