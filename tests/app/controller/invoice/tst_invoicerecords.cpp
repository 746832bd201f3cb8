// Invoice records: a line model passing on its record's changes, the invoice totals with credit
// lines, costs to whole cents, the discount caps and inverses, and undo from a kept copy.
#include "TestSupport.h"

#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceMath.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "platform/collections/ListCollection.h"

#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// Builds a line owned by the parent and fills the record the line already has. The order is unit
// cost, units per case, number of cases, so line(2, 6, 3, p) is 3 cases of 6 at 2 and counts 2 * 6
// * 3 = 36 in the totals.
InvoiceItemModel *line(double cost, double uic, double qty, QObject *parent)
{
    auto *m = new InvoiceItemModel(parent);
    m->itemVO()->setCost(cost);
    m->itemVO()->setUnitInCase(uic);
    m->itemVO()->setCaseQuantity(qty);
    return m;
}

} // namespace

class TestInvoiceRecords : public QObject
{
    Q_OBJECT

private slots:
    // The signal carries the property name, the old value and the new value as arguments 0, 1 and
    // 2, which is how the spy is read here.
    void forwardsTheCurrentRecordOnly()
    {
        InvoiceItemModel model;
        QSignalSpy spy(&model, &InvoiceItemModel::propertyChange);
        InvoiceItemVO *first = model.itemVO();
        first->setCost(2.5);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("cost"));
        QCOMPARE(spy.at(0).at(2).toDouble(), 2.5);
        first->setCost(2.5); // no change, nothing passed on
        QCOMPARE(spy.size(), 1);

        // Declared after the model, this record is destroyed before it, so the model has to let go
        // of it before the end of the slot.
        InvoiceItemVO second;
        second.setUpc(QStringLiteral("4011"));
        model.setItemVO(&second);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("itemVO"));
        QCOMPARE(spy.at(1).at(1).value<QObject *>(), first);
        QCOMPARE(spy.at(1).at(2).value<QObject *>(), &second);
        first->setCost(9); // the old record no longer reaches the model
        QCOMPARE(spy.size(), 2);
        second.setName(QStringLiteral("Bananas"));
        QCOMPARE(spy.size(), 3);
        // Setting the record the model already holds is no change and gives no signal.
        model.setItemVO(&second);
        QCOMPARE(spy.size(), 3);
        model.setItemVO(nullptr); // a record going away before the model must not be passed on
        QCOMPARE(spy.size(), 4);
    }

    void totalsFollowLinesAndCredits()
    {
        InvoiceModel invoice;
        QSignalSpy cost(&invoice, &InvoiceModel::totalCostChange);
        QSignalSpy updated(invoice.items(), &QAbstractItemModel::dataChanged);
        InvoiceItemModel *a = line(2, 6, 3, &invoice);
        InvoiceItemModel *credit = line(1.5, 4, -2, &invoice);
        invoice.setLines({a, credit});
        QCOMPARE(invoice.getTotalCost(), 36.0 - 12.0);
        QCOMPARE(invoice.getTotalQty(), 1.0);
        // Only a lower bound: how many signals setLines() gives on the way is left open, unlike
        // the single one asked for an edit below.
        QVERIFY(cost.size() >= 1);

        // An edit inside a line is an update of the list and brings new totals.
        cost.clear();
        // The credit grows from 1.5 * 4 * -2 = -12 to 1.5 * 4 * -3 = -18, and the quantities
        // cancel out: 3 - 3 = 0.
        credit->itemVO()->setCaseQuantity(-3);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(cost.size(), 1);
        QCOMPARE(invoice.getTotalCost(), 36.0 - 18.0);
        QCOMPARE(invoice.getTotalQty(), 0.0);

        // A replaced record counts with its own values at once.
        auto *fresh = new InvoiceItemVO(&invoice);
        fresh->setCost(1);
        fresh->setUnitInCase(1);
        fresh->setCaseQuantity(1);
        a->setItemVO(fresh);
        QCOMPARE(invoice.getTotalCost(), 1.0 - 18.0);

        // One line with an unknown value makes the whole total unknown instead of being left out
        // of it. Removing that line leaves the credit alone, so the total is a number again.
        fresh->setUnitInCase(qQNaN());
        QVERIFY(std::isnan(invoice.getTotalCost()));
        invoice.items()->removeItemAt(0);
        QCOMPARE(invoice.getTotalCost(), -18.0);
        invoice.setLines({});
        QCOMPARE(invoice.getTotalCost(), 0.0);
        QCOMPARE(invoice.getTotalQty(), 0.0);
    }

    void textNamesGroups()
    {
        InvoiceModel invoice;
        // A null number, vendor and date are each written as "null" in the text.
        QCOMPARE(invoice.toString(), QStringLiteral("null-null-null"));
        QCOMPARE(invoice.checkNumber(), QStringLiteral(""));
        QVERIFY(invoice.mop().isNull());
        QVERIFY(std::isnan(invoice.otherCharges()));
        invoice.invoiceVO()->setId(QStringLiteral("A&B"));
        invoice.invoiceVO()->setVendor_id(QStringLiteral("501"));
        const QDateTime at(QDate(2026, 12, 25), QTime(9, 30));
        invoice.invoiceVO()->setDate(at);
        QCOMPARE(invoice.toString(), QStringLiteral("A&B-501-") + at.toString());
    }

    void cents_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 1.125 << 1.13;
        // Halves go towards plus infinity, not away from zero: -12.5 cents becomes -12, while
        // 112.5 above becomes 113.
        QTest::newRow("half of a negative goes up") << -0.125 << -0.12;
        QTest::newRow("eighth") << 0.125 << 0.13;
        QTest::newRow("pi") << 3.14159 << 3.14;
        // The double nearest to 1.005 lies just below it, and times 100 it gives a little less
        // than 100.5. Plain rounding would give 1.00, so the rounding has to allow for the stored
        // error.
        QTest::newRow("stored below the half") << 1.005 << 1.01;
        QTest::newRow("none") << qQNaN() << 0.0;
        QTest::newRow("infinite") << qInf() << 0.0;
        QTest::newRow("whole") << 7.0 << 7.0;
    }
    void cents()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(invoicemath::roundCents(value), expected);
    }

    void discounts_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<double>("discounted");
        QTest::addColumn<double>("cap");
        QTest::newRow("ten percent") << 2.0 << 10.0 << true << 1.8 << 10.0;
        // Held at 99.9, a cost of 2 still leaves 0.002, from which the inverse can find the 2
        // again. A full 100 would leave 0 and nothing to compute back from.
        QTest::newRow("percent of 100 held at 99.9") << 2.0 << 100.0 << true << 2.0 * 0.1 / 100 << 99.9;
        QTest::newRow("amount") << 2.0 << 0.5 << false << 1.5 << 0.5;
        QTest::newRow("amount above the cost held at the cost") << 2.0 << 3.0 << false << 0.0 << 2.0;
        QTest::newRow("no discount") << 2.0 << 0.0 << true << 2.0 << 0.0;
    }
    void discounts()
    {
        QFETCH(double, cost);
        QFETCH(double, discount);
        QFETCH(bool, percent);
        QFETCH(double, discounted);
        QFETCH(double, cap);
        QCOMPARE(invoicemath::capDiscount(discount, percent, cost), cap);
        // This gets the discount as typed, not the cap, so discountedCost() has to apply the cap
        // itself: 100 percent must give 0.002 here.
        QVERIFY(qAbs(invoicemath::discountedCost(cost, discount, percent) - discounted) < 1e-12);
        // The row whose discount takes the whole cost stops here and skips the checks below.
        if (discounted == 0)
            return;
        // Typing the discounted unit or case cost gives back the undiscounted unit cost.
        const double d = cap;
        QVERIFY(qAbs(invoicemath::costFromUnitCost(discounted, d, percent) - cost) < 1e-9);
        // A percentage scales the case, 1.8 * 6 = 10.8, but an amount comes off the case once, not
        // per unit: 2 * 6 - 0.5 = 11.5.
        const double caseCost = percent ? discounted * 6 : cost * 6 - d;
        QVERIFY(qAbs(invoicemath::costFromCaseCost(caseCost, d, percent, 6) - cost) < 1e-9);
        QCOMPARE(invoicemath::caseCost(cost, 6), cost * 6);
        QCOMPARE(invoicemath::extendedCost(cost, 6, -2), -cost * 12);
    }

    void undoTwiceGivesTheOpenedValues()
    {
        InvoiceModel invoice;
        InvoiceItemModel *l = line(1.25, 12, 2, &invoice);
        l->itemVO()->setUpc(QStringLiteral("070847811169"));
        l->itemVO()->setVin(QStringLiteral("D&<1169>"));
        invoice.setLines({l});
        // Made without a parent, this copy belongs to the pointer. The copies made with the line
        // as parent further down belong to the line.
        std::unique_ptr<InvoiceItemVO> kept(invoicemath::copyItem(l->itemVO()));
        QVERIFY(kept.get() != l->itemVO());

        // The second round is the real check: had the first undo put the kept record itself into
        // the line, the edits of this round would change it and the opened values would be lost.
        for (int round = 0; round < 2; ++round) {
            l->itemVO()->setCost(9.99);
            l->itemVO()->setVin(QString());
            l->itemVO()->setCaseQuantity(-5);
            QCOMPARE(invoice.getTotalCost(), 9.99 * 12 * -5);
            l->setItemVO(invoicemath::copyItem(kept.get(), l));
            QCOMPARE(l->itemVO()->cost(), 1.25);
            QCOMPARE(l->itemVO()->vin(), QStringLiteral("D&<1169>"));
            QCOMPARE(l->itemVO()->upc(), QStringLiteral("070847811169"));
            QCOMPARE(l->itemVO()->caseQuantity(), 2.0);
            QCOMPARE(invoice.getTotalCost(), 1.25 * 12 * 2);
            QVERIFY(l->itemVO() != kept.get());
        }
        // A retail price that was not set stays NaN through the copy and does not become 0.
        QVERIFY(std::isnan(std::unique_ptr<InvoiceItemVO>(invoicemath::copyItem(l->itemVO()))->retail()));
        QCOMPARE(invoicemath::copyItem(nullptr), nullptr);
    }
};

LW_TEST_MAIN(TestInvoiceRecords)
#include "tst_invoicerecords.moc"
