/*
 * Checks the price book records: their class hierarchy, the defaults of new items, and what the
 * mapper makes of a list reply and of a single full item. The short item keeps its price as text,
 * while the full item converts its fields to numbers and booleans. A last test covers a proposed
 * change, which is a pair of field name and value.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/PricebookItemVO.h"
#include "app/valueObjects/ProposedPricebookItem.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "brenlo/json/ObjectMapper.h"

#include <cmath>

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestPricebookRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerRecordTypes(); }

    // SmartPricebookItemVO derives from BrenloPricebookItemVO, and both share an abstract base
    // with PricebookItemVO. The full item is a sibling and not a Brenlo item, so a cast between
    // the two branches gives null.
    void typeTests()
    {
        SmartPricebookItemVO smart;
        BrenloPricebookItemVO item;
        PricebookItemVO full;
        QVERIFY(qobject_cast<SmartPricebookItemVO *>(&smart));
        QVERIFY(qobject_cast<BrenloPricebookItemVO *>(&smart));
        QVERIFY(qobject_cast<AbstractPricebookItemVO *>(&smart));
        QVERIFY(!qobject_cast<SmartPricebookItemVO *>(&item));
        QVERIFY(qobject_cast<AbstractPricebookItemVO *>(&full));
        QVERIFY(!qobject_cast<BrenloPricebookItemVO *>(&full));
    }

    void newItems()
    {
        PricebookItemVO full;
        QVERIFY(std::isnan(full.account_id()));
        QVERIFY(full.name().isNull());
        QVERIFY(!full.linkable());
        QVERIFY(full.tags_data().isEmpty());
        BrenloPricebookItemVO item;
        QVERIFY(item.price().isNull());
    }

    void priceBookReply()
    {
        QObject owner;
        QString error;
        // The last argument is the path to the array inside the reply: the items sit under data
        // and not at the top level.
        const auto items = ObjectMapper::mapArray<BrenloPricebookItemVO>(
            lwtest::recordFixture("pricebookItems.json"), &error, &owner, "/data");
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->price(), QStringLiteral("2.19")); // a number arrives as its text
        QCOMPARE(items.at(0)->img(), QStringLiteral("https://img.example.com/items/049000050103.png"));
        QCOMPARE(items.at(1)->customcategoryid(), QStringLiteral("87"));
        QVERIFY(items.at(1)->plu().isNull());
        QVERIFY(items.at(0)->product_full_code().isNull()); // the screens work it out after mapping
    }

    void fullItem()
    {
        QObject owner;
        // The mapper returns a general object pointer; the cast relies on the meta-object passed
        // beside it.
        auto *item = static_cast<PricebookItemVO *>(ObjectMapper::mapObject(
            lwtest::recordFixture("pricebookItemFull.json"), &PricebookItemVO::staticMetaObject, nullptr, &owner));
        QVERIFY(item);
        QCOMPARE(item->account_id(), 318.0);
        QCOMPARE(item->gtin_type(), 1.0);
        QCOMPARE(item->custom_category_id(), 112.0);
        QVERIFY(std::isnan(item->ingredient_id()) == false); // null reads as 0
        QCOMPARE(item->ingredient_id(), 0.0);
        QVERIFY(item->is_food_stamp_allowed());
        QVERIFY(item->item_usage()); // "1"
        QVERIFY(!item->linkable());
        QCOMPARE(item->tags_data().size(), 2);
        // Elements of this list have no record type, so an object stays a raw CBOR map while a
        // plain text becomes a QString.
        QVERIFY(item->tags_data().at(0).value<QCborValue>().isMap());
        QCOMPARE(item->tags_data().at(1), QVariant(QStringLiteral("loose")));
        QCOMPARE(item->upca(), QStringLiteral("049000050103"));
    }

    void proposedItemKeepsItsTexts()
    {
        ProposedPricebookItem p(QStringLiteral("upc"), QStringLiteral("049000050103"));
        QCOMPARE(p.propertyName(), QStringLiteral("upc"));
        // The meta-property is called property, but its C++ getter is propertyName, because
        // QObject already has a method named property.
        QCOMPARE(p.property("property").toString(), QStringLiteral("upc"));
        QCOMPARE(p.value(), QStringLiteral("049000050103"));
        p.setValue(QStringLiteral("cola"));
        QCOMPARE(p.value(), QStringLiteral("cola"));
    }
};

LW_TEST_MAIN(TestPricebookRecords)
#include "tst_pricebookrecords.moc"
