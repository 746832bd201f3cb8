/*
 * Maps the shift list and the nested shift report from fixtures and checks that each block lands
 * in its typed record. The report is walked from the top down through its sales summary, money
 * totals and departments, with nested lists turned into typed pointers by a small helper. The last
 * test covers the opposite case, a report with no data at all.
 */
#include "RecordFixtures.h"
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/valueObjects/ShiftReportVO.h"
#include "app/valueObjects/ShiftVO.h"
#include "brenlo/json/ObjectMapper.h"

#include <cmath>

using namespace ledgerwick;
using brenlo::ObjectMapper;

class TestShiftRecords : public QObject
{
    Q_OBJECT

    template<class T> static QList<T *> records(const QVariantList &list)
    {
        // An element of another class becomes a null pointer instead of being left out, so the
        // result is as long as the input. A matching size alone does not prove the types.
        QList<T *> out;
        for (const QVariant &v : list)
            out << qobject_cast<T *>(v.value<QObject *>());
        return out;
    }

private slots:
    void initTestCase() { registerRecordTypes(); }

    void shifts()
    {
        QObject owner;
        const auto shifts = ObjectMapper::mapArray<ShiftVO>(lwtest::recordFixture("shifts.json"), nullptr, &owner);
        QCOMPARE(shifts.size(), 2);
        QCOMPARE(shifts.at(0)->id(), QStringLiteral("9001"));
        QCOMPARE(shifts.at(1)->status(), QStringLiteral("1"));
        QCOMPARE(shifts.at(1)->Shift(), QStringLiteral("2"));
        QVERIFY(shifts.at(0)->Date_().isNull()); // "Date" names no field; the shift screens copy it
        QCOMPARE(shifts.at(0)->dateFrom(), QStringLiteral("2024-03-05 06:00:00"));
    }

    void shiftReport()
    {
        QObject owner;
        // The mapper returns a general pointer and static_cast does no check at run time, so the
        // meta-object passed here must name the same class as the cast.
        auto *report = static_cast<ShiftReportVO *>(ObjectMapper::mapObject(
            lwtest::recordFixture("shiftReport.json"), &ShiftReportVO::staticMetaObject, nullptr, &owner));
        QVERIFY(report && report->b());
        ShiftReportSalesSummaryVO *summary = report->b()->salesSummary();
        QVERIFY(summary);
        QCOMPARE(summary->total()->volume(), 1838.4);
        QCOMPARE(summary->netDptSales(), 3418.37);
        // This total stays text with its thousands separator, while netDptSales above is a number.
        QCOMPARE(summary->totalOtherRevenue(), QStringLiteral("1,204.10"));
        const auto products = records<ShiftReportProductVO>(summary->products());
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0)->name(), QStringLiteral("Regular"));
        QCOMPARE(products.at(1)->sales(), 1552.32);
        const auto income = records<ShiftReportCustomIncomeVO>(summary->custom_income());
        QCOMPARE(income.at(1)->name(), QStringLiteral("Propane Exchange"));

        ShiftReportMoneyTotalsVO *money = report->b()->moneyTotals();
        QCOMPARE(money->cashSales()->salestotal(), QStringLiteral("3,120.44"));
        QCOMPARE(money->coupons()->salescount(), QStringLiteral("4"));
        QVERIFY(!money->foodStamps()); // missing blocks stay empty
        // The count is a number here but text for coupons, so the two blocks cannot be read alike.
        QCOMPARE(money->atm()->salescount(), 3.0);
        const auto credit = records<ShiftReportCreditSaleVO>(money->creditSales());
        QCOMPARE(credit.size(), 2);
        QCOMPARE(credit.at(1)->mop(), QStringLiteral("AMEX"));

        const auto misc = records<ShiftReportMiscellaneousSummaryVO>(report->b()->miscellaneousSummary());
        QCOMPARE(misc.at(1)->value(), QStringLiteral("85.00"));

        const auto departments = records<ShiftReportCVO>(report->c());
        QCOMPARE(departments.size(), 2);
        QCOMPARE(departments.at(0)->depName(), QStringLiteral("Beverages"));
        // The margin is a fraction, so 0.121 stands for 12.1 percent.
        QCOMPARE(departments.at(1)->gpm(), 0.121);
        QCOMPARE(departments.at(1)->buydown(), QStringLiteral("22.00"));
    }

    void emptyReportHasNoBlocks()
    {
        ShiftReportVO report;
        // An empty map has no keys to apply, so the report keeps its initial state: no block and
        // an empty department list.
        ObjectMapper::update(&report, QCborValue(QCborMap()));
        QVERIFY(!report.b());
        QVERIFY(report.c().isEmpty());
        ShiftReportCVO row;
        // A number that was never set reads as NaN, which keeps it distinct from a real zero.
        QVERIFY(std::isnan(row.profit()));
    }
};

LW_TEST_MAIN(TestShiftRecords)
#include "tst_shiftrecords.moc"
