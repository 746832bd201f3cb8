// The line editor's rules: what each field's commit does to the line (normalisations, caps,
// the inverse costs, VIN matching, the credit switch), the validators, save, undo, close against
// a swipe, and a new line's first VIN from the vendor's list on the simulated EDI host.
#include "TestSupport.h"

#include "app/controller/invoice/InvoiceItemEditor.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceItemVinVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QSignalSpy>

#include <cmath>

using namespace ledgerwick;

namespace {

// The offer belongs to the parent it is given. existingLine() passes the line itself, so a line's
// offers go when the line goes.
InvoiceItemVinVO *offer(QObject *parent, const QString &vin, double uic, double cost)
{
    auto *v = new InvoiceItemVinVO(parent);
    v->setVin(vin);
    v->setUnitInCase(uic);
    v->setCost(cost);
    return v;
}

// Missing numbers are NaN here, and NaN never equals itself, so two NaNs are matched explicitly;
// NaN against a number fails. The tolerance is relative above 1: at 1000 it allows a difference of
// 1e-6, which absorbs the rounding of a division by 1 - 0.999.
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(b));
}

// One step as the look makes it: "field=text" types and leaves the field, "unit=N" picks a
// discount unit (-1: the picker closed without one), "pick=N" a VIN of the list, "credit" taps the
// switch, "type:field=text" types without leaving.
void run(InvoiceItemEditor &e, const QString &step)
{
    // Only the first '=' splits the step. "credit" has none and is all operation; "vin=" has an
    // empty value, which means the field is cleared.
    const qsizetype eq = step.indexOf(u'=');
    const QString op = eq < 0 ? step : step.left(eq);
    const QString value = eq < 0 ? QString() : step.mid(eq + 1);
    const bool leave = !op.startsWith(QLatin1String("type:"));
    // Drops the five characters of "type:", so both forms of a step reach the same branch and
    // differ only in whether the commit follows.
    const QString field = leave ? op : op.mid(5);
    if (field == QLatin1String("vin")) {
        e.editVin(value);
        if (leave)
            e.commitVin();
    } else if (field == QLatin1String("qty")) {
        e.editQty(value);
        if (leave)
            e.commitQty();
    } else if (field == QLatin1String("uic")) {
        e.editUic(value);
        if (leave)
            e.commitUic();
    } else if (field == QLatin1String("cost")) {
        e.editUnitCost(value);
        if (leave)
            e.commitUnitCost();
    } else if (field == QLatin1String("case")) {
        e.editCaseCost(value);
        if (leave)
            e.commitCaseCost();
    } else if (field == QLatin1String("discount")) {
        e.editDiscount(value);
        if (leave)
            e.commitDiscount();
    } else if (field == QLatin1String("unit")) {
        // A pick takes effect at once, so there is no commit and "type:" would change nothing.
        // toInt() gives 0 for text that is no number.
        e.pickDiscountUnit(value.toInt());
    } else if (field == QLatin1String("pick")) {
        // An index past the end of the list yields an empty QVariant, and so a null pointer for
        // pickVin().
        e.pickVin(e.vins().value(value.toInt()).value<QObject *>());
    } else if (field == QLatin1String("credit")) {
        e.toggleCredit();
    } else {
        // QFAIL returns from run() only. The test is marked as failed, but the caller's loop still
        // goes on to the remaining steps.
        QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

// Two lifetimes meet here. The simulated host, service and controller are set up once in
// initTestCase(); the invoice is made by init() and dropped by cleanup() around each test function
// and each data row. Editors are locals of the tests, so they are gone before cleanup() deletes
// the invoice whose lines they edit.
class TestInvoiceItemEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<InvoiceModel> invoice;

    // An existing line: 2 cases of 12 at 10.00, VIN "A1", offers A1, B2 and one without a number.
    InvoiceItemModel *existingLine()
    {
        // Each call makes a further line under the invoice. Its undiscounted total is 10 * 12 * 2
        // = 240, the figure the cost tests start from.
        auto *l = new InvoiceItemModel(invoice.get());
        l->itemVO()->setUpc(QStringLiteral("049000050103"));
        l->itemVO()->setName(QStringLiteral("Lemon-Lime Soda 2 L"));
        l->itemVO()->setVin(QStringLiteral("A1"));
        l->itemVO()->setCost(10);
        l->itemVO()->setCaseQuantity(2);
        l->itemVO()->setUnitInCase(12);
        // The offer without a number is there for the row that clears the VIN: an empty text must
        // not match it and bring in its 3 units at cost 1.
        l->setVins({QVariant::fromValue<QObject *>(offer(l, "A1", 12, 10)),
            QVariant::fromValue<QObject *>(offer(l, "B2", 6, 4.5)),
            QVariant::fromValue<QObject *>(offer(l, "", 3, 1))});
        invoice->setLines(invoice->lines() << l);
        return l;
    }

    // Members are destroyed from the last to the first. The controller gets the service, config
    // and model as raw pointers, so it has to stay declared after them.
    std::unique_ptr<lwtest::SimFixture> sim;
    // The ticker is one object for the whole process. Its manual mode outlasts a test and has to
    // be switched back in cleanupTestCase().
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    std::unique_ptr<brenlo::Service> service;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<Model> model;
    std::unique_ptr<LocationModel> location;
    std::unique_ptr<InvoicesController> controller;

    bool waitFor(const std::function<bool()> &done)
    {
        // In manual mode frames advance only through step(), so each poll makes one before it
        // asks. Waiting without it would leave frame-driven work standing still. After 10 seconds
        // the result is whatever done() last allowed, so callers wrap it in QVERIFY.
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            10000);
    }

    // The item has no parent and belongs to the caller. The retail price is a text, as in the
    // price book; an empty one becomes NaN on the line that is made from it.
    std::unique_ptr<BrenloPricebookItemVO> item(const QString &upc, const QString &retail)
    {
        auto i = std::make_unique<BrenloPricebookItemVO>();
        i->setUpc(upc);
        i->setName(QStringLiteral("Lager 12 pk"));
        i->setSize(QStringLiteral("12 OZ"));
        i->setRecommended_retail(retail);
        return i;
    }

private slots:
    // Runs after each data row too, so no line, offer or total carries over to the next one.
    void cleanup() { invoice.reset(); }

    void fieldCommits_data()
    {
        // Each row starts from existingLine(): VIN A1, cost 10, 2 cases of 12, no discount. "cost"
        // is what the line holds, before any discount; "discounted" is what the editor derives
        // from it.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("vin");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("cases");
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("discounted");
        const double nan = qQNaN();
        // A typed unit cost is the price after the discount, so the line's cost is worked out
        // backwards: 9 / (1 - 0.10) = 10.
        QTest::newRow("10 % and the unit cost 9 give 10")
            << QStringList {"discount=10", "cost=9"} << "A1" << 10.0 << 2.0 << 12.0 << 10.0 << 9.0;
        // The cap keeps the inverse finite, as 100 % would divide by zero. At 99.9 % the cost is 1
        // / (1 - 0.999), which is 1000 but for rounding.
        QTest::newRow("150 % is held at 99.9; then 1 gives about 1000")
            << QStringList {"discount=150", "cost=1"} << "A1" << 1000.0 << 2.0 << 12.0 << 99.9 << 1.0;
        // For a case cost the amount is added before the division: (23 + 1) / 12 = 2. The
        // discounted unit cost is then 2 - 1 = 1.
        QTest::newRow("amount 1, 12 units: the case cost 23 gives 2")
            << QStringList {"unit=1", "discount=1", "case=23"} << "A1" << 2.0 << 2.0 << 12.0 << 1.0 << 1.0;
        QTest::newRow("amount 1: the unit cost 23 gives 24")
            << QStringList {"unit=1", "discount=1", "cost=23"} << "A1" << 24.0 << 2.0 << 12.0 << 1.0 << 23.0;
        // The case cost is divided by the units first and then freed of the percentage: 108 / 12 =
        // 9, and 9 / 0.9 = 10.
        QTest::newRow("10 %: the case cost 108 gives 10")
            << QStringList {"discount=10", "case=108"} << "A1" << 10.0 << 2.0 << 12.0 << 10.0 << 9.0;
        // 25 is cut to the cost of 10, so the discounted cost stops at 0 and does not go negative.
        QTest::newRow("an amount above the unit cost is held at it")
            << QStringList {"unit=1", "discount=25"} << "A1" << 10.0 << 2.0 << 12.0 << 10.0 << 0.0;
        // Only the upper side is capped: 10 * (1 + 0.10) = 11.
        QTest::newRow("a negative discount stays and raises the cost")
            << QStringList {"discount=-10"} << "A1" << 10.0 << 2.0 << 12.0 << -10.0 << 11.0;
        QTest::newRow("an unreadable discount is 0")
            << QStringList {"discount=ten"} << "A1" << 10.0 << 2.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("another unit sets the discount back to 0")
            << QStringList {"discount=10", "unit=1"} << "A1" << 10.0 << 2.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("the unit picker closed without a pick: % and 0")
            << QStringList {"unit=1", "discount=2", "unit=-1"} << "A1" << 10.0 << 2.0 << 12.0 << 0.0 << 10.0;
        // Units and cost belong to the listed VIN, so an unlisted one leaves both NaN. The 2 cases
        // are the user's own entry and stay.
        QTest::newRow("a VIN the list lacks: no units, no cost")
            << QStringList {"vin=ZZ9"} << "ZZ9" << nan << 2.0 << nan << 0.0 << nan;
        QTest::newRow("typed until it matches: that VIN applies")
            << QStringList {"type:vin=B", "type:vin=B2", "vin=B2"} << "B2" << 4.5 << 2.0 << 6.0 << 0.0 << 4.5;
        // An empty VIN is never looked up. A match with the nameless offer would show here as 3
        // units at cost 1.
        QTest::newRow("cleared, though a listed VIN is empty")
            << QStringList {"vin="} << "" << nan << 2.0 << nan << 0.0 << nan;
        QTest::newRow("a VIN picked from the list")
            << QStringList {"pick=1"} << "B2" << 4.5 << 2.0 << 6.0 << 0.0 << 4.5;
        // Credit is held only as the sign of the case quantity; costs and units stay positive.
        QTest::newRow("the credit switch once")
            << QStringList {"credit"} << "A1" << 10.0 << -2.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("the credit switch twice")
            << QStringList {"credit", "credit"} << "A1" << 10.0 << 2.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("cases \"0\" are 1") << QStringList {"qty=0"} << "A1" << 10.0 << 1.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("no cases are 1") << QStringList {"qty="} << "A1" << 10.0 << 1.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("unreadable cases are 1")
            << QStringList {"qty=many"} << "A1" << 10.0 << 1.0 << 12.0 << 0.0 << 10.0;
        QTest::newRow("cases typed") << QStringList {"qty=7"} << "A1" << 10.0 << 7.0 << 12.0 << 0.0 << 10.0;
        // The 0 becomes 1 only when the field is left. While it is still being typed it counts as
        // an error, as the validators rows show.
        QTest::newRow("units \"0\" are 1") << QStringList {"uic=0"} << "A1" << 10.0 << 2.0 << 1.0 << 0.0 << 10.0;
        QTest::newRow("an empty unit cost is 0") << QStringList {"cost="} << "A1" << 0.0 << 2.0 << 12.0 << 0.0 << 0.0;
        // With the units at NaN there is nothing to divide 50 by, so the cost stays missing as
        // well.
        QTest::newRow("a case cost without units changes nothing")
            << QStringList {"vin=ZZ9", "case=50"} << "ZZ9" << nan << 2.0 << nan << 0.0 << nan;
        // The cap compares the amount with the unit cost. As that cost is NaN, the discount itself
        // becomes NaN rather than staying at 2.
        QTest::newRow("an amount without a unit cost is missing")
            << QStringList {"vin=ZZ9", "unit=1", "discount=2"} << "ZZ9" << nan << 2.0 << nan << nan << nan;
        // Adding the NaN discount to 5 would give NaN again, so the inverse leaves a missing
        // amount out and stores the typed cost.
        QTest::newRow("a missing amount is none in force: the unit cost 5 gives 5")
            << QStringList {"vin=ZZ9", "unit=1", "discount=2", "cost=5"} << "ZZ9" << 5.0 << 2.0 << nan << nan << 5.0;
    }
    void fieldCommits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, vin);
        QFETCH(double, cost);
        QFETCH(double, cases);
        QFETCH(double, units);
        QFETCH(double, discount);
        QFETCH(double, discounted);
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        // The line has to be in the invoice before the steps run, because the test also reads the
        // invoice's total.
        QVERIFY(e.open(line, invoice.get()));
        QVERIFY(!e.isNew());
        for (const QString &s : steps)
            run(e, s);
        const InvoiceItemVO *vo = line->itemVO();
        QCOMPARE(vo->vin(), vin);
        // The comparison goes through same() because cost may be NaN. That macro prints no values
        // by itself, hence the actual number as the message.
        QVERIFY2(same(vo->cost(), cost), qPrintable(QString::number(vo->cost())));
        QCOMPARE(vo->caseQuantity(), cases);
        QVERIFY2(same(vo->unitInCase(), units), qPrintable(QString::number(vo->unitInCase())));
        QVERIFY2(same(e.discountValue(), discount), qPrintable(QString::number(e.discountValue())));
        QVERIFY2(same(e.discountedUnitCost(), discounted), qPrintable(QString::number(e.discountedUnitCost())));
        // The line's values reach the invoice's totals at once.
        QVERIFY(same(invoice->getTotalCost(), cost * cases * units));
        // A case quantity below zero is what makes a credit line, so the expected flag follows
        // from the row's cases.
        QCOMPARE(e.creditLine(), cases < 0);
    }

    void fieldsShowCommittedValues()
    {
        InvoiceItemEditor e;
        QVERIFY(e.open(existingLine(), invoice.get()));
        QCOMPARE(e.qtyText(), QStringLiteral("2"));
        QCOMPARE(e.uicText(), QStringLiteral("12"));
        QCOMPARE(e.unitCostText(), QStringLiteral("10"));
        // 10 a unit times 12 units, and below it 120 a case times 2 cases.
        QCOMPARE(e.caseCostText(), QStringLiteral("120"));
        QCOMPARE(e.extCostText(), QStringLiteral("240"));
        // Typed text stays as typed until the field is left.
        e.editQty(QStringLiteral("0"));
        QCOMPARE(e.qtyText(), QStringLiteral("0"));
        e.commitQty();
        QCOMPARE(e.qtyText(), QStringLiteral("1"));
        e.editDiscount(QStringLiteral("12.345"));
        e.commitDiscount();
        QCOMPARE(e.discountText(), QStringLiteral("12.3"));
        // The rounding to 12.3 is for display only. The full 12.345 % is used: 10 * (1 - 0.12345)
        // = 8.7655, where 12.3 % would give 8.77.
        QCOMPARE(e.unitCostText(), QStringLiteral("8.7655"));
        e.pickDiscountUnit(1);
        e.editDiscount(QStringLiteral("1.255"));
        e.commitDiscount();
        // Amounts show two decimals, percentages one. As a double, 1.255 lies just below its
        // decimal value, so plain formatting to two places would give 1.25; the editor has to
        // round the half up.
        QCOMPARE(e.discountText(), QStringLiteral("1.26"));
        // A credit line's extended cost keeps its minus sign.
        e.toggleCredit();
        // The quantity was 1 after the commit above, so the switch turns it into -1.
        QCOMPARE(e.qtyText(), QStringLiteral("-1"));
        QVERIFY(e.extCostText().startsWith(u'-'));
    }

    void validators_data()
    {
        // The rows use "type:" because leaving a field would replace a 0 by 1 and the error could
        // not be seen. "shown" names the field whose error text is visible, or is empty for none.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("units above 0") << QStringList {"type:uic=6"} << true << "";
        QTest::newRow("units 0") << QStringList {"type:uic=0"} << false << "uic";
        QTest::newRow("units not a number") << QStringList {"type:uic=six"} << false << "uic";
        QTest::newRow("unit cost 0") << QStringList {"type:cost=0"} << true << "";
        QTest::newRow("a negative unit cost") << QStringList {"type:cost=-1"} << false << "cost";
        QTest::newRow("any VIN") << QStringList {"type:vin=any & <thing>"} << true << "";
        // The units field is never left here, so its error stays up while the VIN is typed.
        QTest::newRow("a failing field shows only while it is edited")
            << QStringList {"type:uic=0", "type:vin=A1"} << false << "uic";
        QTest::newRow("mended") << QStringList {"type:uic=0", "type:uic=4"} << true << "";
    }
    void validators()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        InvoiceItemEditor e;
        QVERIFY(e.open(existingLine(), invoice.get()));
        // Created after open(), so it counts only the signals that the steps cause.
        QSignalSpy validity(&e, &InvoiceItemEditor::validityChanged);
        for (const QString &s : steps)
            run(e, s);
        // Required of valid rows too: the signal follows typing even if the form was valid before
        // and still is.
        QVERIFY(!validity.isEmpty());
        QCOMPARE(e.formIsValid(), valid);
        QCOMPARE(!e.uicError().isEmpty(), shown == QLatin1String("uic"));
        QCOMPARE(!e.unitCostError().isEmpty(), shown == QLatin1String("cost"));
        QVERIFY(e.vinError().isEmpty());
        QCOMPARE(e.errorsShown(), !shown.isEmpty());
    }

    void saveRefusedWhileAFieldFails()
    {
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        QVERIFY(e.open(line, invoice.get()));
        e.editDiscount(QStringLiteral("10"));
        e.commitDiscount();
        // Typed but not left, on purpose: a commit would turn the 0 into 1 and there would be
        // nothing to refuse.
        e.editUic(QStringLiteral("0"));
        // The typed texts are checked before anything is committed or stored, so a refusal leaves
        // the line and the pending discount as they were.
        QVERIFY(!e.save());
        QVERIFY(!e.uicError().isEmpty());
        // Nothing was stored: the cost is still the undiscounted one, the typed units still typed.
        QCOMPARE(line->itemVO()->cost(), 10.0);
        QCOMPARE(line->itemVO()->unitInCase(), 12.0);
        QCOMPARE(e.discountValue(), 10.0);
        // A VIN the list lacks leaves no cost: refused too, though the unit cost was not touched.
        e.editUic(QStringLiteral("6"));
        e.editVin(QStringLiteral("ZZ9"));
        QVERIFY(!e.save());
        QVERIFY(!e.unitCostError().isEmpty());
        QVERIFY(std::isnan(line->itemVO()->cost()));
        // The typed cost is the one after the discount. At 10 % it stands for 3 / 0.9 = 3.33
        // before it, and storing the discounted cost brings it back to 3.
        e.editUnitCost(QStringLiteral("3"));
        QVERIFY(e.save());
        // Typed texts were committed first; the discount went into the stored cost and was reset.
        QCOMPARE(line->itemVO()->cost(), 3.0);
        // The typed 6 survives, although an unlisted VIN clears the units the line had from the
        // list.
        QCOMPARE(line->itemVO()->unitInCase(), 6.0);
        QCOMPARE(line->itemVO()->vin(), QStringLiteral("ZZ9"));
        QCOMPARE(e.discountValue(), 0.0);
        QCOMPARE(e.discountUnit(), QStringLiteral("%"));
    }

    void saveStoresTheDiscountedCost()
    {
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        QVERIFY(e.open(line, invoice.get()));
        // Until the save the line keeps 10 and only the editor knows of the 9; the save writes 10
        // * 0.9 into the line.
        run(e, "discount=10");
        QVERIFY(e.save());
        QCOMPARE(line->itemVO()->cost(), 9.0);
        QCOMPARE(invoice->lines().size(), 1); // an existing line is not added again
    }

    void undoAndClose()
    {
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        QVERIFY(e.open(line, invoice.get()));
        QVERIFY(!e.hasChanges());
        // Touches all that undo has to restore: B2 also changes units and cost, the discount lives
        // in the editor alone, and the credit switch turns the 5 cases into -5.
        for (const char *s : {"qty=5", "vin=B2", "discount=10", "credit"})
            run(e, QString::fromLatin1(s));
        QVERIFY(e.hasChanges());
        e.undo();
        QVERIFY(!e.hasChanges());
        QCOMPARE(line->itemVO()->caseQuantity(), 2.0);
        QCOMPARE(line->itemVO()->vin(), QStringLiteral("A1"));
        QCOMPARE(line->itemVO()->cost(), 10.0);
        QCOMPARE(e.discountValue(), 0.0);
        QCOMPARE(e.qtyText(), QStringLiteral("2"));
        // Undo again after more edits: still the opening values.
        run(e, "cost=1");
        // The opening values are not used up by the first undo. The total of 240 below also shows
        // that the units are 12 again and that the invoice follows an undo.
        e.undo();
        QCOMPARE(line->itemVO()->cost(), 10.0);
        QCOMPARE(invoice->getTotalCost(), 240.0);
    }

    void swipeKeepsEditsButNotTheDiscount()
    {
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        QVERIFY(e.open(line, invoice.get()));
        run(e, "qty=5");
        run(e, "unit=1");
        run(e, "discount=2");
        // Leaving without a save keeps what was committed to the line and drops what only the
        // editor holds.
        e.release(); // a swipe or the back key
        QCOMPARE(line->itemVO()->caseQuantity(), 5.0);
        QCOMPARE(line->itemVO()->cost(), 10.0); // the discount was never saved into it
        // The next line opens without the discount left from this one.
        InvoiceItemModel *other = existingLine();
        QVERIFY(e.open(other, invoice.get()));
        QCOMPARE(e.discountValue(), 0.0);
        QCOMPARE(e.discountUnit(), QStringLiteral("%"));
        QCOMPARE(e.discountText(), QStringLiteral("0"));
        // An amount of 2 left over from the first line would be stored here as 10 - 2 = 8.
        QVERIFY(e.save());
        QCOMPARE(other->itemVO()->cost(), 10.0);
    }

    void opensOnlyLinesAndItems()
    {
        InvoiceItemEditor e;
        InvoiceItemModel *line = existingLine();
        QVERIFY(e.open(line, invoice.get()));
        // Neither an invoice line nor a price book item, so open() refuses it. A refused open also
        // keeps the line that was open before.
        InvoiceVO notAnItem;
        QVERIFY(!e.open(&notAnItem, invoice.get()));
        QVERIFY(!e.open(nullptr, invoice.get()));
        QCOMPARE(e.invoiceItem(), line);
    }

    void initTestCase()
    {
        sim = std::make_unique<lwtest::SimFixture>();
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim->baseUrl()));
        ticker.reset();
        // From here on frames advance only in waitFor(), which keeps the timing in the hands of
        // the tests.
        ticker.setManual(true);
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        // The token comes straight from the simulated server, so these tests need no sign-in.
        service->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        config = std::make_unique<ServiceConfig>();
        config->setEdi_api_url(sim->baseUrl() + "/");
        model = std::make_unique<Model>(nullptr);
        location = std::make_unique<LocationModel>();
        location->setId(QStringLiteral("103"));
        controller = std::make_unique<InvoicesController>(service.get(), config.get(), model.get(), nullptr, nullptr);
        // Selecting the location starts the load of the pending invoices; no call here asks for
        // it. The controller therefore has to exist first, and the location needs its id before it
        // is selected.
        model->setSelectedLocation(location.get());
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        // Loads the vendor's list ahead of the tests. They check the offers directly after open()
        // without waiting, so the list must already be there.
        brenlo::OperationToken *vins = controller->loadVinCosts(QStringLiteral("501"));
        QVERIFY(waitFor([&] { return vins->completed(); }));
        // A failed load completes as well, so the result is checked apart from the wait.
        QVERIFY(vins->completedResult());
    }
    void init()
    {
        invoice = std::make_unique<InvoiceModel>();
        // Must be the vendor whose VINs initTestCase() loaded, otherwise a new line finds no
        // offers.
        invoice->invoiceVO()->setVendor_id(QStringLiteral("501"));
    }
    void cleanupTestCase()
    {
        // The controller goes first because it holds the service as a raw pointer. The ticker mode
        // and the SOAP namespace are process-wide and are put back by hand.
        controller.reset();
        service.reset();
        ticker.setManual(false);
        SoapDocTemplates::setServiceNamespace(QString());
    }

    void opensWithTheFirstVin_data()
    {
        QTest::addColumn<QString>("upc");
        QTest::addColumn<QString>("retail");
        QTest::addColumn<QString>("vin");
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("retailValue");
        QTest::addColumn<int>("offers");
        // Two offers exist for this UPC. The line takes units and cost from the first, the retail
        // price from the item's own text.
        QTest::newRow("the vendor's VINs for the UPC: the first applies") << "018200007866"
                                                                          << "14.99"
                                                                          << "V007866" << 2.0 << 10.42 << 14.99 << 2;
        QTest::newRow("none for the UPC: an empty VIN, no units or cost") << "012000001291"
                                                                          << ""
                                                                          << "" << qQNaN() << qQNaN() << qQNaN() << 0;
    }
    void opensWithTheFirstVin()
    {
        QFETCH(QString, upc);
        QFETCH(QString, retail);
        QFETCH(QString, vin);
        QFETCH(double, units);
        QFETCH(double, cost);
        QFETCH(double, retailValue);
        QFETCH(int, offers);
        InvoiceItemEditor e;
        e.setController(controller.get());
        auto picked = item(upc, retail);
        // Given a price book item instead of a line, open() makes a new line with one case and
        // fills it from the item and the vendor's offers.
        QVERIFY(e.open(picked.get(), invoice.get()));
        QVERIFY(e.isNew());
        const InvoiceItemVO *vo = e.invoiceItem()->itemVO();
        QCOMPARE(vo->upc(), upc);
        QCOMPARE(vo->name(), QStringLiteral("Lager 12 pk"));
        QCOMPARE(vo->vin(), vin);
        QVERIFY(same(vo->unitInCase(), units));
        QVERIFY(same(vo->cost(), cost));
        QVERIFY(same(vo->retail(), retailValue));
        QCOMPARE(vo->caseQuantity(), 1.0);
        QCOMPARE(e.vins().size(), offers);
        QCOMPARE(e.requestedVin() != nullptr, offers > 0);
        // Not in the invoice until it is saved.
        QCOMPARE(invoice->lines().size(), 0);
    }

    void savedNewLineComesFirst()
    {
        auto *old = new InvoiceItemModel(invoice.get());
        old->itemVO()->setUpc(QStringLiteral("1"));
        invoice->setLines({old});
        InvoiceItemEditor e;
        e.setController(controller.get());
        auto picked = item(QStringLiteral("018200007866"), QStringLiteral("14.99"));
        QVERIFY(e.open(picked.get(), invoice.get()));
        // Half of the first offer's 10.42 is the 5.21 checked below.
        run(e, "discount=50");
        // For a new line the save also puts it into the invoice, ahead of the older lines.
        QVERIFY(e.save());
        QCOMPARE(invoice->lines().size(), 2);
        QCOMPARE(invoice->lines().first()->itemVO()->upc(), QStringLiteral("018200007866"));
        QCOMPARE(invoice->lines().first()->itemVO()->cost(), 5.21);
        QCOMPARE(invoice->lines().last(), old);
        // Leaving it now keeps it: it is the invoice's line.
        e.release();
        QCOMPARE(invoice->lines().size(), 2);
    }

    void undoOnANewLineChangesNothing()
    {
        // First an existing line is edited and left…
        auto *existing = new InvoiceItemModel(invoice.get());
        existing->itemVO()->setCost(3);
        existing->itemVO()->setCaseQuantity(1);
        existing->itemVO()->setUnitInCase(1);
        invoice->setLines({existing});
        InvoiceItemEditor e;
        e.setController(controller.get());
        QVERIFY(e.open(existing, invoice.get()));
        run(e, "cost=7");
        // The line keeps the 7, and its opening cost of 3 must be forgotten here. Were it kept,
        // the undo further down would write 3 back into a line that is no longer open.
        e.release();
        // …then a new one opens, is edited, and undone.
        auto picked = item(QStringLiteral("018200007866"), QStringLiteral("14.99"));
        QVERIFY(e.open(picked.get(), invoice.get()));
        run(e, "qty=4");
        // A new line has no opening values to return to, so even an edited one reports no changes,
        // and undo leaves the 4 cases alone.
        QVERIFY(!e.hasChanges());
        e.undo();
        QCOMPARE(e.invoiceItem()->itemVO()->caseQuantity(), 4.0);
        QCOMPARE(existing->itemVO()->cost(), 7.0);
        QCOMPARE(invoice->lines().size(), 1);
        // Dropped when the editor goes without a save.
        QPointer<InvoiceItemModel> fresh = e.invoiceItem();
        e.release();
        QCOMPARE(invoice->lines().size(), 1);
        // An object passed to deleteLater() goes only when its DeferredDelete event is handled.
        // The test does not return to the event loop before the check, so it sends those events
        // itself; the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fresh.isNull());
    }
};

LW_TEST_MAIN(TestInvoiceItemEditor)
#include "tst_invoiceitemeditor.moc"
