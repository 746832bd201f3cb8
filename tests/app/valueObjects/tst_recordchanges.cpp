/*
 * Checks by name, through the type registry and Qt's property system, when a record announces a
 * change and what it stores. Three kinds of record are told apart: generated ones that compare
 * reals with a tolerance, bindable ones that compare strictly, and plain ones without a
 * propertyChange signal. Data tables name a type and a field, and the test functions create a new
 * record from that name for each row. Further tests check how fractions reach integer fields and
 * how generated records start out.
 */
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/RecordRegistry.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/storage/RecordTypes.h"

#include <cmath>
#include <memory>

using namespace ledgerwick;

namespace {

// An invalid variant is the marker that changeRule tests with isValid to skip the first write.
const QVariant NoValue; // the field keeps its default before the change
// A valid variant that holds a null text, so unlike NoValue it really is written to the field.
const QVariant NullText = QVariant::fromValue(QString());

// Stricter than == for texts and looser for reals. The rows depend on both: a stored NaN has to
// match an expected NaN, and a null text must not pass for an empty one.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Both sides must be doubles, so a NaN never matches a text or an integer through this branch.
    if (a.metaType().id() == QMetaType::Double && b.metaType().id() == QMetaType::Double && std::isnan(a.toDouble())
        && std::isnan(b.toDouble()))
        return true;
    // QString's own == treats null and empty as equal, so the difference is tested before the
    // general comparison.
    if (a.metaType().id() == QMetaType::QString && a.toString().isNull() != b.toString().isNull())
        return false;
    return a == b;
}

} // namespace

class TestRecordChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerRecordTypes(); }

    // Columns: before is set first, after is the write under test, events is the number of
    // propertyChange signals expected from it, and stored is what the field must hold in the end.
    void changeRule_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<int>("events");
        QTest::addColumn<QVariant>("stored");
        const double nan = qQNaN();
        // Generated bases: reals change beyond 0.0001, or from NaN; a NaN over a number is ignored.
        QTest::newRow("Sales.mtd within tolerance")
            << "Sales"
            << "mtd" << QVariant(10.0) << QVariant(10.00005) << 0 << QVariant(10.0);
        QTest::newRow("Sales.mtd beyond tolerance")
            << "Sales"
            << "mtd" << QVariant(10.0) << QVariant(10.0002) << 1 << QVariant(10.0002);
        // The small subtraction keeps the difference just under the limit, at about
        // 0.000099999999, so rounding of 1.0001 in binary cannot tip the row over it.
        QTest::newRow("Sales.mtd exactly 0.0001")
            << "Sales"
            << "mtd" << QVariant(1.0) << QVariant(1.0001 - 1e-12) << 0 << QVariant(1.0);
        QTest::newRow("PoolMargin.today NaN ignored")
            << "PoolMargin"
            << "today" << QVariant(0.5) << QVariant(nan) << 0 << QVariant(0.5);
        // The default is 0.0 and counts as a number, so NaN does not replace it either.
        QTest::newRow("PoolMargin.today NaN over the default")
            << "PoolMargin"
            << "today" << NoValue << QVariant(nan) << 0 << QVariant(0.0);
        // The difference is -0.1, so the tolerance has to apply to its size; a signed comparison
        // would miss a value that goes down.
        QTest::newRow("Products.sales negative change")
            << "Products"
            << "sales" << QVariant(2.0) << QVariant(1.9) << 1 << QVariant(1.9);
        QTest::newRow("InventorySh.mtd equal text") << "InventorySh"
                                                    << "mtd" << QVariant("-5") << QVariant("-5") << 0 << QVariant("-5");
        // Null is a value of its own for texts: it replaces the old text and is announced.
        QTest::newRow("InventorySh.mtd null over text") << "InventorySh"
                                                        << "mtd" << QVariant("-5") << NullText << 1 << NullText;
        QTest::newRow("InventorySh.today same integer") << "InventorySh"
                                                        << "today" << QVariant(3) << QVariant(3) << 0 << QVariant(3);
        QTest::newRow("FuelInventoryVO.name same")
            << "FuelInventoryVO"
            << "name" << QVariant("Regular") << QVariant("Regular") << 0 << QVariant("Regular");
        QTest::newRow("FuelInventoryVO.name other")
            << "FuelInventoryVO"
            << "name" << QVariant("Regular") << QVariant("Diesel") << 1 << QVariant("Diesel");
        QTest::newRow("FuelInventoryVO.name null to null") << "FuelInventoryVO"
                                                           << "name" << NoValue << NullText << 0 << NullText;
        QTest::newRow("OrderVO.nextOrderId") << "OrderVO"
                                             << "nextOrderId" << QVariant(4) << QVariant(5) << 1 << QVariant(5);
        // Bindable records: strict inequality, so NaN over NaN changes every time.
        QTest::newRow("Brenlo price same") << "BrenloPricebookItemVO"
                                           << "price" << QVariant("1.99") << QVariant("1.99") << 0 << QVariant("1.99");
        QTest::newRow("Brenlo price other") << "BrenloPricebookItemVO"
                                            << "price" << QVariant("1.99") << QVariant("2.49") << 1 << QVariant("2.49");
        // The field starts at NaN, and NaN is unequal to itself, so writing NaN again counts as a
        // change.
        QTest::newRow("Pricebook NaN to NaN") << "PricebookItemVO"
                                              << "account_id" << NoValue << QVariant(nan) << 1 << QVariant(nan);
        QTest::newRow("Pricebook NaN to 5") << "PricebookItemVO"
                                            << "account_id" << NoValue << QVariant(5.0) << 1 << QVariant(5.0);
        QTest::newRow("Pricebook 5 to 5") << "PricebookItemVO"
                                          << "account_id" << QVariant(5.0) << QVariant(5.0) << 0 << QVariant(5.0);
        // A step of 0.00001 would be lost in a generated record, whose limit is 0.0001; bindable
        // records have no such limit.
        QTest::newRow("Pricebook tiny change")
            << "PricebookItemVO"
            << "width" << QVariant(5.0) << QVariant(5.00001) << 1 << QVariant(5.00001);
        // Null and empty count as different here, so the first empty text from a reply raises an
        // event.
        QTest::newRow("Location empty over null") << "LocationVO"
                                                  << "description" << NoValue << QVariant("") << 1 << QVariant("");
        QTest::newRow("Location same id") << "LocationVO"
                                          << "id" << QVariant("7") << QVariant("7") << 0 << QVariant("7");
        QTest::newRow("Info city") << "Info"
                                   << "city" << QVariant("Macon") << QVariant("Atlanta") << 1 << QVariant("Atlanta");
        QTest::newRow("FuelKPIDetails NaN to NaN") << "FuelKPIDetailsVO"
                                                   << "profit" << NoValue << QVariant(nan) << 1 << QVariant(nan);
        QTest::newRow("Shift status") << "ShiftVO"
                                      << "status" << QVariant("0") << QVariant("1") << 1 << QVariant("1");
        QTest::newRow("Tag name") << "TagVO"
                                  << "name" << QVariant("North") << QVariant("South") << 1 << QVariant("South");
        // The id is stored without an event, whereas the name of the same record announces its
        // changes.
        QTest::newRow("Tag id is quiet") << "TagVO"
                                         << "id" << QVariant("1") << QVariant("2") << 0 << QVariant("2");
    }

    // Runs one row in a fixed order: create the record, write the starting value, attach the
    // spies, read the old value, write the new one, then compare. Attaching the spies any earlier
    // would count the starting write as an event.
    void changeRule()
    {
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QVariant, before);
        QFETCH(QVariant, after);
        QFETCH(int, events);
        QFETCH(QVariant, stored);
        // The record's class is known only by name, so fields are reached through setProperty and
        // property. The pointer owns the record, which goes away at the end of the row.
        std::unique_ptr<QObject> rec(platform::RecordTypes::create("ledgerwick::" + type));
        QVERIFY(rec);
        const QByteArray name = field.toLatin1();
        if (before.isValid())
            QVERIFY(rec->setProperty(name, before));
        // The text form of the signal is needed because a QObject pointer offers no typed
        // propertyChange to name.
        QSignalSpy changes(rec.get(), SIGNAL(propertyChange(QString, QVariant, QVariant)));
        // A type without this signal would otherwise show zero events and pass the quiet rows for
        // the wrong reason.
        QVERIFY(changes.isValid());
        const QMetaProperty p = rec->metaObject()->property(rec->metaObject()->indexOfProperty(name));
        // Follows the signal of this one field, found through its meta-property, beside the
        // general propertyChange.
        QSignalSpy notify(rec.get(), p.notifySignal());
        // Read back and not taken from the row, as the before column is invalid when the field
        // keeps its default.
        const QVariant old = rec->property(name);
        QVERIFY(rec->setProperty(name, after));
        QCOMPARE(changes.count(), events);
        const QVariant now = rec->property(name);
        QVERIFY2(sameValue(now, stored), qPrintable(now.toString()));
        if (events) {
            QCOMPARE(changes.first().at(0).toString(), field);
            // The old value can be NaN, for which sameValue is needed.
            QVERIFY(sameValue(changes.first().at(1), old));
            QVERIFY(sameValue(changes.first().at(2), stored));
        }
        // The per-field signal that bindings follow fires whenever the value was stored.
        if (events)
            QCOMPARE(notify.count(), 1);
    }

    // The json column is pasted in as it stands, so a row supplies its own quotes when the value
    // is a text. Negative rows tell cutting from rounding down: -2.5 must give -2 and not -3.
    void integerFieldsCutTowardZero_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("expected");
        QTest::newRow("InventorySh 3.7") << "InventorySh"
                                         << "today" << QByteArray("3.7") << 3;
        QTest::newRow("InventorySh -2.5") << "InventorySh"
                                          << "today" << QByteArray("-2.5") << -2;
        QTest::newRow("Transactions 12.9") << "Transactions"
                                           << "change" << QByteArray("12.9") << 12;
        QTest::newRow("Transactions -3.5") << "Transactions"
                                           << "change" << QByteArray("-3.5") << -3;
        QTest::newRow("OrderVO 17.9") << "OrderVO"
                                      << "nextOrderId" << QByteArray("17.9") << 17;
        QTest::newRow("Products text") << "Products"
                                       << "id" << QByteArray("\"42\"") << 42;
    }
    void integerFieldsCutTowardZero()
    {
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QByteArray, json);
        QFETCH(int, expected);
        std::unique_ptr<QObject> rec(platform::RecordTypes::create("ledgerwick::" + type));
        // Builds a one-key object, for example {"today":3.7}, and sends it through the mapper,
        // since the conversion under test starts from JSON.
        brenlo::ObjectMapper::update(rec.get(), brenlo::Json::parse("{\"" + field.toLatin1() + "\":" + json + "}"));
        QCOMPARE(rec->property(field.toLatin1()).toInt(), expected);
        // The same whole number again changes nothing.
        if (rec->metaObject()->indexOfSignal("propertyChange(QString,QVariant,QVariant)") >= 0) {
            // The value has to be cut before it is compared: 3.7 becomes 3, which equals the 3
            // already held. Types such as Transactions lack the signal and skip this part.
            QSignalSpy changes(rec.get(), SIGNAL(propertyChange(QString, QVariant, QVariant)));
            brenlo::ObjectMapper::update(rec.get(), brenlo::Json::parse("{\"" + field.toLatin1() + "\":" + json + "}"));
            QCOMPARE(changes.count(), 0);
        }
    }

    // Lists the records that have no propertyChange signal, so a listener cannot learn of their
    // changes that way.
    void plainRecordsRaiseNoChangeEvents_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *t : {"Profit", "Transactions", "Store", "Fuel", "Gpm", "Inventory", "Current", "Ly",
                 "CustomTags", "GasolineInventoryByStation", "StoreKPIVO", "FuelKPIVO", "FuelRetail", "FuelSalesVO",
                 "StoreSaleVO", "GPMVO", "StoreProfitCategoryVO", "CategoryInventoryLevelItemVO",
                 "InventoryAdjustmentVO", "ShiftReportVO"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void plainRecordsRaiseNoChangeEvents()
    {
        QFETCH(QString, type);
        std::unique_ptr<QObject> rec(platform::RecordTypes::create("ledgerwick::" + type));
        QVERIFY(rec);
        // indexOfSignal expects the normalized signature without spaces after the commas and
        // returns -1 when there is no such signal.
        QCOMPARE(rec->metaObject()->indexOfSignal("propertyChange(QString,QVariant,QVariant)"), -1);
    }

    // Generated records start with null texts, zero numbers and no nested objects, unlike bindable
    // ones such as PricebookItemVO, whose account_id starts at NaN.
    void newGeneratedRecordsStartAtZeroAndNull_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *t : {"Sales", "InventorySh", "PoolMargin", "OrderVO", "Products", "FuelInventoryVO"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void newGeneratedRecordsStartAtZeroAndNull()
    {
        QFETCH(QString, type);
        std::unique_ptr<QObject> rec(platform::RecordTypes::create("ledgerwick::" + type));
        const QMetaObject *mo = rec->metaObject();
        // Confirms that the type really sits on a generated base; for Sales the superclass name
        // must end in _Super_Sales.
        QVERIFY(QByteArray(mo->superClass()->className()).endsWith("_Super_" + type.toLatin1()));
        // Starts after QObject's own properties, so objectName is not tested, and covers inherited
        // fields as well as the type's own.
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            // Properties declared as not stored are passed over.
            if (!p.isStored())
                continue;
            const QVariant v = p.read(rec.get());
            switch (v.metaType().id()) {
            case QMetaType::QString:
                QVERIFY2(v.toString().isNull(), p.name());
                break;
            case QMetaType::Double:
            case QMetaType::Int:
                // Works for integers and reals alike, and a NaN default would fail here, since NaN
                // is not equal to 0.
                QVERIFY2(v.toDouble() == 0, p.name());
                break;
            default:
                // Other types are taken as nested records, whose pointer must still be null.
                QVERIFY2(!v.value<QObject *>(), p.name());
            }
        }
    }
};

LW_TEST_MAIN(TestRecordChanges)
#include "tst_recordchanges.moc"
