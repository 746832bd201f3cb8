// The gasoline orders as plain functions: the list reply under the location asked for, the row
// to scroll to, the phone bars and the tablet columns, and the fuel order reply.
#include "TestSupport.h"

#include "app/controller/fuelorders/GasolineOrders.h"
#include "brenlo/json/Json.h"

#include <QTest>

using namespace ledgerwick;

namespace {

// Turns a literal into the array the tested functions take. It goes through the same parser the
// tests use for whole replies, so a number and a numeric text stay different values.
QCborArray orders(const char *json)
{
    return brenlo::Json::parse(QByteArray(json)).toArray();
}

} // namespace

// The test runner calls a slot once for each row its "_data" partner adds, so a new case is a new
// row and seldom new code. Q_OBJECT in a .cpp file is why the file has to end by including its own
// .moc.
class TestGasolineOrders : public QObject
{
    Q_OBJECT

private slots:
    void readOrders_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("ids");
        // The reply holds b, a, c. The order of the 17th moves to the front, while b and c share
        // the 20th and must keep b before c, so the sort has to be stable.
        QTest::newRow("sorted by date text, ties in reply order") << QByteArray(
            R"({"orders":{"101":[{"orderid":"b","orderdate":"2026-12-20 05:30:00"},)"
            R"({"orderid":"a","orderdate":"2026-12-17 05:30:00"},{"orderid":"c","orderdate":"2026-12-20 05:30:00"}]}})")
                                                                  << true << QStringList {"a", "b", "c"};
        // A location whose list is empty has still been read, unlike the next row, where "101" is
        // missing and there is no list at all.
        QTest::newRow("empty list") << QByteArray(R"({"orders":{"101":[]}})") << true << QStringList {};
        QTest::newRow("only another location") << QByteArray(R"({"orders":{"102":[]}})") << false << QStringList {};
        QTest::newRow("no orders") << QByteArray(R"({})") << false << QStringList {};
        QTest::newRow("no JSON") << QByteArray("oops") << false << QStringList {};
    }
    void readOrders()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, read);
        QFETCH(QStringList, ids);
        const std::optional<QCborArray> list = gasolineorders::readOrders(body, QStringLiteral("101"));
        // Checked apart from the ids, because value_or() below turns a missing list into an empty
        // one and the two cases would then look the same.
        QCOMPARE(list.has_value(), read);
        QStringList got;
        for (const QCborValue &o : list.value_or(QCborArray()))
            got << o.toMap().value(QStringLiteral("orderid")).toString();
        QCOMPARE(got, ids);
    }

    void scrollTarget_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("row");
        // The rows are the 27th 05:30, the 28th 06:00 and the 30th 05:30. At 07:00 on the 28th row
        // 1 is an hour past, so row 2 is the next one: the time of day counts, not just the date.
        QTest::newRow("earlier today is past") << QDateTime(QDate(2026, 12, 28), QTime(7, 0)) << 2;
        QTest::newRow("later today is next") << QDateTime(QDate(2026, 12, 28), QTime(5, 0)) << 1;
        // An order due exactly now is still a target, so the comparison must include equality.
        QTest::newRow("the same minute counts") << QDateTime(QDate(2026, 12, 28), QTime(6, 0)) << 1;
        // With nothing ahead the answer is the last index, 2. The value -1 is kept for an empty
        // list, as the last check of the test shows.
        QTest::newRow("all past: the last") << QDateTime(QDate(2027, 1, 5), QTime(0, 0)) << 2;
    }
    void scrollTarget()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, row);
        const QCborArray list = orders(
            R"([{"orderdate":"2026-12-27 05:30:00"},{"orderdate":"2026-12-28 06:00:00"},{"orderdate":"2026-12-30 05:30:00"}])");
        QCOMPARE(gasolineorders::scrollTarget(list, now), row);
        QCOMPARE(gasolineorders::scrollTarget(QCborArray(), now), -1);
    }

    void bars_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<QStringList>("volumes");
        // The volumes come once as text and once as a number. The expected widths fit 400 shared
        // out by volume, less 1 for each bar: 3000 of 4000 gives 300 - 1 = 299, and 1000 gives 100
        // - 1 = 99.
        QTest::newRow("3000 and 1000 in 440") << QByteArray(
            R"([{"type":"Regular 87","projectedvolume":"3000"},{"type":"Diesel","projectedvolume":1000}])")
                                              << QList<double> {299, 99} << QStringList {"3,000", "1,000"};
        // The dropped items must not weigh on the sum either: D alone gets the full 400 - 1 = 399,
        // which a total of 395 would not give.
        QTest::newRow("zero, negative and text left out")
            << QByteArray(R"([{"type":"A","projectedvolume":"0"},{"type":"B","projectedvolume":"-5"},)"
                          R"({"type":"C","projectedvolume":"n/a"},{"type":"D","projectedvolume":"400"}])")
            << QList<double> {399} << QStringList {"400"};
        QTest::newRow("all zero: nothing")
            << QByteArray(R"([{"type":"A","projectedvolume":"0"},{"type":"B","projectedvolume":0}])")
            << QList<double> {} << QStringList {};
    }
    void bars()
    {
        QFETCH(QByteArray, items);
        QFETCH(QList<double>, widths);
        QFETCH(QStringList, volumes);
        QList<double> gotWidths;
        QStringList gotVolumes;
        for (const GasolineOrderBar &b : gasolineorders::bars(brenlo::Json::parse(items).toArray(), 440)) {
            gotWidths << b.width;
            gotVolumes << b.volume;
            // The colour is only required to be valid, so the palette can change without touching
            // this test.
            QVERIFY(b.color.isValid());
        }
        QCOMPARE(gotWidths, widths);
        QCOMPARE(gotVolumes, volumes);
    }

    // Tablet columns: the first order's products head them; every row fills each position in its own order.
    void tabletColumns()
    {
        // The second order has one product, so its list has one entry and is not padded to the two
        // captions. A volume of 0 is kept here as "0", where bars() leaves it out.
        const QCborArray list = orders(R"([{"GasOrdersItems":[{"type":"Regular 87","projectedvolume":"4000"},)"
                                       R"({"type":"Diesel","projectedvolume":"0"}]},)"
                                       R"({"GasOrdersItems":[{"type":"Diesel","projectedvolume":"1200"}]}])");
        QCOMPARE(gasolineorders::productCaptions(list), QStringList({"Regular 87", "Diesel"}));
        QCOMPARE(gasolineorders::tabletVolumes(list.at(0).toMap()), QStringList({"4,000", "0"}));
        QCOMPARE(gasolineorders::tabletVolumes(list.at(1).toMap()), QStringList({"1,200"}));
    }

    void fuelOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("shifts");
        // One id is a text and the other a number, so that matching a product to its fuel has to
        // work across both forms.
        const QByteArray fuels = R"("fuels":[{"id":"1","name":"Regular 87"},{"id":2,"name":"Plus 89"}])";
        // Without an order the status is empty, yet each fuel still gets a line with "0" and the
        // total is "0". The shifts come from the options, so they do not need an order.
        QTest::newRow("no order") << QByteArray(
            R"({"options":{"shifts":[{"shiftnumber":"1","starttime":"06:00","endtime":"14:00"}],)" + fuels + "}}")
                                  << "" << QStringList {"0", "0"} << "0" << true;
        QTest::newRow("order without products")
            << QByteArray(R"({"options":{)" + fuels + R"(},"order":{"status":"hard","number":null}})") << "hard"
            << QStringList {"0", "0"} << "0" << false;
        // Two products match fuel 2, and the later one wins with 250. The total adds up every
        // product, the overridden one and the unknown 9 included: 100 + 250 + 1000 = 1,350.
        QTest::newRow("last match by value, total over all products") << QByteArray(R"({"options":{)" + fuels
            + R"(},"order":{"status":"confirmed","scheduleDate":"2026-12-30","number":"C1","products":[)"
              R"({"veskproductid":2,"orderedquantity":"100"},{"veskproductid":"2","orderedquantity":"250"},)"
              R"({"veskproductid":"9","orderedquantity":"1000"}]}})") << "confirmed"
                                                                      << QStringList {"0", "250"} << "1,350" << false;
        // With no fuels there are no lines, and the total is an empty text instead of "0".
        QTest::newRow("no fuels: blank total")
            << QByteArray(R"({"options":{"fuels":[]},"order":{"status":"hard","products":[]}})") << "hard"
            << QStringList {} << "" << false;
    }
    void fuelOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        QFETCH(QStringList, prompts);
        QFETCH(QString, total);
        QFETCH(bool, shifts);
        // The date passed in is the 28th, while the confirmed order says the 30th, so the check
        // below cannot pass on a date merely handed through.
        const std::optional<FuelOrderReply> r = gasolineorders::readFuelOrder(body, QDate(2026, 12, 28));
        // QVERIFY leaves the test when it fails, which keeps the lines below from reading an empty
        // reply.
        QVERIFY(r);
        QCOMPARE(r->status, status);
        QStringList got;
        for (const FuelOrderLine &l : r->lines)
            got << l.prompt;
        QCOMPARE(got, prompts);
        QCOMPARE(r->total, total);
        QCOMPARE(r->shifts.has_value(), shifts);
        // The label joins the shift number with both times, turned from 06:00 and 14:00 into the
        // 12-hour form.
        if (shifts)
            QCOMPARE(r->shifts->first().label, QStringLiteral("1 (6:00 AM - 2:00 PM)"));
        // This is the one row whose order carries a schedule date and a number.
        if (status == QLatin1String("confirmed")) {
            QCOMPARE(r->scheduleDate, QDate(2026, 12, 30));
            QCOMPARE(r->number, QStringLiteral("C1"));
        }
    }
};

LW_TEST_MAIN(TestGasolineOrders)
#include "tst_gasolineorders.moc"
