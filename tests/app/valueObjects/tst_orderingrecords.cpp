/*
 * Checks the records of the ordering product: orders with their delivery, taxes, ingredient sets
 * and items, first from a full fixture and then from short inline JSON that leaves keys out or
 * adds unknown ones. The helpers mapOrder and elements turn the mapper's untyped results into
 * typed pointers, which the tests check for null before reading on. Other tests cover change
 * signals across two levels of inheritance, the coexistence of two classes named OrderVO in the
 * registry and in QML, and the translation of card entry codes into words.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/OrderVO.h"
#include "app/valueObjects/api/ApiDeliveryMethod.h"
#include "app/valueObjects/api/ApiOrderVO.h"
#include "app/valueObjects/pos/POSLinkPLEntryMode.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/storage/RecordTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <cmath>

using namespace ledgerwick;
using brenlo::ObjectMapper;

namespace {

// Unwraps a list of QVariants into typed pointers. An element of another type becomes a null
// pointer at the same index and is not dropped, so a size check alone does not prove the types;
// callers also test the pointers.
template<class T> QList<T *> elements(const QVariantList &list)
{
    QList<T *> out;
    for (const QVariant &v : list)
        out << qobject_cast<T *>(v.value<QObject *>());
    return out;
}

// Maps a single JSON object to an order. On failure it logs the mapper's error and returns null,
// so callers verify the pointer first.
api::OrderVO *mapOrder(const QByteArray &json, QObject *owner)
{
    QString error;
    // The static_cast holds because the meta-object passed in is the one of api::OrderVO, which
    // decides the type the mapper creates.
    auto *order
        = static_cast<api::OrderVO *>(ObjectMapper::mapObject(json, &api::OrderVO::staticMetaObject, &error, owner));
    if (!order)
        qWarning() << "mapping failed:" << error;
    return order;
}

} // namespace

class TestOrderingRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerRecordTypes(); }

    void fullReply()
    {
        QObject owner;
        QString error;
        const auto orders = ObjectMapper::mapArray<api::OrderVO>(lwtest::recordFixture("orders.json"), &error, &owner);
        // Compared before the size, so a mapping error shows its text instead of just a wrong
        // count.
        QCOMPARE(error, QString());
        QCOMPARE(orders.size(), 2);
        const api::OrderVO *o = orders.at(0);
        QCOMPARE(o->_id(), QStringLiteral("5f2a9c01e4b0a1"));
        QCOMPARE(o->order_number(), 1042.0);
        QCOMPARE(o->upc(), QStringLiteral("036000291452"));
        QCOMPARE(o->ean13(), QStringLiteral(""));
        // Needed besides the comparison above, since QString treats a null and an empty text as
        // equal.
        QVERIFY(!o->ean13().isNull());
        QCOMPARE(o->paymentstatus(), QStringLiteral("1"));
        // tax is a text and totaltax a number, despite the similar names.
        QCOMPARE(o->tax(), QStringLiteral("1"));
        QCOMPARE(o->totaltax(), 0.83);
        QCOMPARE(o->totalprice(), 12.5);
        QCOMPARE(o->loyalty_currency_used(), QStringLiteral("0.40"));
        QVERIFY(o->send_user_location());

        // An object field keeps the JSON value as it came.
        const QVariantMap payment = o->payment_data().toMap();
        QCOMPARE(payment.value("ExtData").toString(), QStringLiteral("<PLEntryMode>2</PLEntryMode>"));
        QCOMPARE(payment.value("ApprovedAmount").toString(), QStringLiteral("1250"));

        QVERIFY(o->delivery());
        QCOMPARE(o->delivery()->method(), api::DeliveryMethod::CURBSIDE_PICKUP());
        QVERIFY(o->delivery()->asap());
        QCOMPARE(o->delivery()->longitude(), -74.25);
        QCOMPARE(o->delivery()->driver_id(), 9.0);
        QCOMPARE(o->delivery()->customer_dob(), QStringLiteral("1980-02-29"));
        QVERIFY(o->order_cancel_reason());
        QCOMPARE(o->order_cancel_reason()->message(), QStringLiteral("Out of stock"));

        const auto taxes = elements<api::OrderTaxAmountVO>(o->taxes_amounts());
        QCOMPARE(taxes.size(), 2);
        // elements leaves null for a foreign type, so both pointers are tested before they are
        // read.
        QVERIFY(taxes.at(0) && taxes.at(1));
        QCOMPARE(taxes.at(0)->tax_id(), 7); // a fraction is cut off
        QCOMPARE(taxes.at(0)->taxable_sales_amount(), 6.25);
        QCOMPARE(taxes.at(1)->amount(), 0.0); // no amount: 0, not NaN

        const auto sets = elements<api::OrderSetVO>(o->ingredients_sets());
        QCOMPARE(sets.size(), 2);
        QVERIFY(sets.at(0) && sets.at(1));
        QCOMPARE(sets.at(0)->name(), QStringLiteral("Toppings"));
        // NaN marks a number without a value; a plain == would be false even against another NaN,
        // hence std::isnan.
        QVERIFY(std::isnan(sets.at(1)->id()));

        const auto items = elements<api::OrderItemVO>(o->items());
        QCOMPARE(items.size(), 1);
        const api::OrderItemVO *item = items.at(0);
        QVERIFY(item);
        QCOMPARE(item->name(), QStringLiteral("Turkey Sub")); // a field of the base
        QCOMPARE(item->quantity(), 2.0);
        QCOMPARE(item->new_price(), 5.0);
        QCOMPARE(item->promo_id(), QStringLiteral("0"));
        QCOMPARE(item->name_l().toMap().value("es").toString(), QStringLiteral("Sub de pavo"));
        // On an item this list holds plain numbers, whereas the order's field of the same name
        // holds OrderSetVO records. JSON numbers arrive as doubles, so 3 is compared as 3.0.
        QCOMPARE(item->ingredients_sets(), QVariantList({3.0, 4.5}));
        // This field is a single untyped value and not a list property, so it has to be converted
        // before its size can be read.
        QCOMPARE(item->ingredients_sequence().toList().size(), 2);

        // The element type depends on the field: ingredients gives the extra type and
        // base_ingredients below gives its base class.
        const auto extras = elements<api::OrderItemExtraIngredientVO>(item->ingredients());
        QCOMPARE(extras.size(), 1);
        QVERIFY(extras.at(0));
        QCOMPARE(extras.at(0)->name(), QStringLiteral("Bacon"));
        QCOMPARE(extras.at(0)->measury_unit(), QStringLiteral("slice"));
        QCOMPARE(extras.at(0)->price(), 0.75);
        QCOMPARE(extras.at(0)->parts().size(), 1);

        const auto base = elements<api::OrderItemBaseIngredientVO>(item->base_ingredients());
        QCOMPARE(base.size(), 1);
        QVERIFY(base.at(0));
        // elements would accept the derived type too, because qobject_cast succeeds for
        // subclasses. This line proves that the mapper made the plain base type.
        QVERIFY(!qobject_cast<const api::OrderItemExtraIngredientVO *>(base.at(0)));
        QCOMPARE(base.at(0)->quantity(), 0.0); // left out of the item
        QVERIFY(std::isnan(base.at(0)->measure_quantity()));

        QCOMPARE(orders.at(1)->order_number(), 1043.0);
    }

    // A key that is absent leaves its field as the constructor set it, and those defaults vary:
    // amounts are NaN, tax is the text 0, phone and user_name are empty, user_id is null and
    // payment_data is an invalid variant. Code that reads an order has to allow for each of these.
    void missingKeysKeepTheirDefaults()
    {
        QObject owner;
        const api::OrderVO *o = mapOrder(R"({"_id": "a"})", &owner);
        QVERIFY(o);
        QVERIFY(o->delivery()); // made with the order
        QCOMPARE(o->delivery()->method(), QStringLiteral("0"));
        QVERIFY(std::isnan(o->delivery()->latitude()));
        // Unlike delivery, the cancel reason has no default object, so null means that the reply
        // named none.
        QVERIFY(!o->order_cancel_reason());
        QCOMPARE(o->ingredients_sets(), QVariantList());
        QCOMPARE(o->tax(), QStringLiteral("0"));
        QVERIFY(!o->phone().isNull() && o->phone().isEmpty());
        QVERIFY(!o->user_name().isNull() && o->user_name().isEmpty());
        QVERIFY(o->user_id().isNull());
        QVERIFY(std::isnan(o->totalprice()));
        QVERIFY(o->totalprice() != 0.0); // never equals a journal line's total
        QVERIFY(std::isnan(o->totaltax()));
        QVERIFY(std::isnan(o->order_number()));
        QVERIFY(!o->payment_data().isValid());
        QVERIFY(!o->send_user_location());

        // A delivery object from the reply keeps the method's default where it names none.
        const api::OrderVO *d = mapOrder(R"({"delivery": {"comments": "x"}})", &owner);
        QVERIFY(d && d->delivery());
        QCOMPARE(d->delivery()->method(), QStringLiteral("0"));
        QCOMPARE(d->delivery()->comments(), QStringLiteral("x"));
    }

    // Builds the records without the mapper, so the values come from the constructors alone. Tax
    // amounts start at 0, while the ingredient's amount and quantity start at NaN.
    void newRecordsHoldTheirDefaults()
    {
        api::OrderTaxAmountVO tax;
        QVERIFY(tax.id().isNull());
        QCOMPARE(tax.tax_id(), 0);
        QCOMPARE(tax.amount(), 0.0);
        QCOMPARE(tax.taxable_sales_amount(), 0.0);
        api::OrderItemExtraIngredientVO extra;
        QVERIFY(std::isnan(extra.amount()));
        QVERIFY(std::isnan(extra.quantity()));
        api::OrderVO order;
        // The order is the parent of its delivery, so deleting the order frees it.
        QCOMPARE(order.delivery()->parent(), &order);
    }

    void changesAreAnnounced()
    {
        // A bindable record derived from a bindable one tells one listener of both levels' fields.
        api::OrderItemExtraIngredientVO extra;
        // The signal is named through the base class, yet the spy also has to catch amount, which
        // belongs to the derived level.
        QSignalSpy spy(&extra, &api::OrderItemBaseIngredientVO::propertyChange);
        extra.setUpc(QStringLiteral("9"));
        extra.setAmount(2);
        // The same value again must stay silent: three setter calls give two signals.
        extra.setAmount(2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("upc"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("amount"));
        // Argument 1 is the old value, here the NaN default, and argument 2 is the new one.
        QVERIFY(std::isnan(spy.at(1).at(1).toDouble()));
        QCOMPARE(spy.at(1).at(2).toDouble(), 2.0);
    }

    // Unknown keys are skipped at both levels, a nested object in the order and a boolean in the
    // item, without an error and without losing the known fields beside them.
    void unknownKeysAreIgnored()
    {
        QObject owner;
        QString error;
        const auto orders = ObjectMapper::mapArray<api::OrderVO>(
            R"([{"order_number": 5, "brand_new": {"a": [1]}, "items": [{"name": "Tea", "extra": true}]}])", &error,
            &owner);
        QCOMPARE(error, QString());
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders.at(0)->order_number(), 5.0);
        QCOMPARE(orders.at(0)->items().size(), 1);
    }

    void bothOrderRecords()
    {
        // The fuel order and the ordering product's order live side by side, in the registry and in QML.
        QObject *fuel = platform::RecordTypes::create(QStringLiteral("ledgerwick::OrderVO"));
        // The registry tells the two classes apart by their full names with namespaces. The local
        // variable api does not hide the namespace below, because name lookup before :: ignores
        // variables.
        QObject *api = platform::RecordTypes::create(QStringLiteral("ledgerwick::api::OrderVO"));
        QVERIFY(qobject_cast<OrderVO *>(fuel));
        QVERIFY(qobject_cast<api::OrderVO *>(api));
        // These objects were created without a parent, so the test deletes them itself.
        delete fuel;
        delete api;

        QQmlEngine engine;
        QQmlComponent c(&engine);
        // In QML the ordering product's class goes by ApiOrderVO, which keeps it apart from
        // OrderVO within one import.
        c.setData("import QtQml\nimport Ledgerwick\nQtObject { property var fuel: OrderVO { confirmNumber: 'F1' }\n"
                  "property var order: ApiOrderVO { upc: 'A1' } }",
            QUrl());
        // Declared after the engine, so the object tree is destroyed before the engine it was
        // created in.
        std::unique_ptr<QObject> root(c.create());
        // create returns null when the QML has an error, and the message then shows the
        // component's own error text.
        QVERIFY2(root, qPrintable(c.errorString()));
        auto *f = qobject_cast<OrderVO *>(root->property("fuel").value<QObject *>());
        auto *a = qobject_cast<api::OrderVO *>(root->property("order").value<QObject *>());
        QVERIFY(f && a);
        QCOMPARE(f->confirmNumber(), QStringLiteral("F1"));
        QCOMPARE(a->upc(), QStringLiteral("A1"));
        // An order made by QML also gets its default delivery, just like one made by the mapper.
        QCOMPARE(a->delivery()->method(), QStringLiteral("0"));
    }

    // Codes 0 to 3 have a word, and they match as text, integer or double. Other input gives an
    // empty text: 2.5 is not cut to 2, a padded 2 is not trimmed, and a word is not taken as a
    // code.
    void entryModes_data()
    {
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("mode");
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << "MANUAL";
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << "SWIPE";
        QTest::newRow("text 2") << QVariant(QStringLiteral("2")) << "CONTACTLESS";
        QTest::newRow("number 2") << QVariant(2) << "CONTACTLESS";
        // JSON numbers reach the records as doubles, so 2.0 has to match the same entry as the
        // integer 2.
        QTest::newRow("JSON number 2") << QVariant(2.0) << "CONTACTLESS";
        QTest::newRow("text 3") << QVariant(QStringLiteral("3")) << "SCANNER";
        QTest::newRow("text 4") << QVariant(QStringLiteral("4")) << "";
        QTest::newRow("empty") << QVariant(QString()) << "";
        QTest::newRow("missing") << QVariant() << "";
        QTest::newRow("2.5") << QVariant(2.5) << "";
        QTest::newRow("padded") << QVariant(QStringLiteral(" 2")) << "";
        QTest::newRow("lower case word") << QVariant(QStringLiteral("swipe")) << "";
    }

    void entryModes()
    {
        QFETCH(QVariant, code);
        QFETCH(QString, mode);
        QCOMPARE(pos::POSLinkPLEntryMode::getPLEntryModeByCode(code), mode);
    }
};

LW_TEST_MAIN(TestOrderingRecords)
#include "tst_orderingrecords.moc"
