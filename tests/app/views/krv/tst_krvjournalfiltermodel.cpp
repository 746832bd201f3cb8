// The journal filter: each preset's request entries and summary fragment, the parameters, the
// change counts, the periods on a fixed clock, copies that share no dates, another language and
// another currency.
#include "TestSupport.h"

#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/views/krv/KRVJournalFilterModel.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

// A Monday afternoon.
const QDateTime Now(QDate(2026, 12, 21), QTime(15, 30, 10, 250));
// The closing bracket is left out so that a test can add either "]" or a comma and further
// entries. The dates follow from Now: with the clock on 21 December 2026, the default start is
// seven days earlier, the 14th.
const QString Period = QStringLiteral(
    R"([{"property":"dateFrom","value":"12/14/2026 00:00:00"},{"property":"dateTo","value":"12/21/2026 23:59:59"},)"
    R"({"property":"time_from","value":"00:00:00"},{"property":"time_to","value":"23:59:59"})");
// The readable form drops the seconds, so 23:59:59 reads "11:59 PM". It ends in a semicolon and
// the expected fragments start with a space, which lets the tests join the two directly.
const QString PeriodText = QStringLiteral("12/14/2026 - 12/21/2026; 12:00 AM - 11:59 PM;");

/** The request form with the four period entries cut off, as a JSON array text. */
QString entriesAfterPeriod(const KRVJournalFilterModel &m)
{
    const QString form = m.toRequestString();
    // With nothing but the period there is no comma after it, so this case has to be caught before
    // the cut below, which counts on one.
    if (form == Period + QLatin1Char(']'))
        return QStringLiteral("[]");
    // A wrong period comes back marked and whole, so the caller's comparison fails and prints the
    // form that was really built.
    if (!form.startsWith(Period))
        return QStringLiteral("(period missing) ") + form;
    // The extra 1 skips the comma after the period, and the form keeps its own closing bracket. A
    // form of Period followed by `,{"a":1}]` becomes `[{"a":1}]`.
    return QLatin1Char('[') + form.mid(Period.size() + 1);
}

} // namespace

class TestKRVJournalFilterModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row. The clock and the
    // currency live outside the model, in static or singleton state, so they are set again here;
    // otherwise the euro set by russianAndEuro() would stay on for whatever runs next.
    void init()
    {
        KRVJournalFilterModel::setClock([] { return Now; });
        F *f = F::getInstance();
        f->setCurrencySymbol(QStringLiteral("$"));
        // Format 0 puts the symbol before the amount, as in "$12.50"; russianAndEuro() uses 1,
        // which puts it after, as in "2,000.00€".
        f->setPositiveCurrencyFormat(0);
        f->setNegativeCurrencyFormat(0);
    }
    // Takes the clock back after each row, so that neither the one from init() nor the one
    // periods() installs outlives its test.
    void cleanup() { KRVJournalFilterModel::setClock(nullptr); }

    void defaultFilter()
    {
        KRVJournalFilterModel m;
        QCOMPARE(m.toRequestString(), Period + QLatin1Char(']'));
        QCOMPARE(m.toReadableString(), PeriodText);
        QCOMPARE(m.posCode(), QStringLiteral(""));
        // QString compares null and empty as equal, so the comparison above would pass for both.
        // Only this check proves that the POS code starts empty rather than null, unlike the four
        // parameters below.
        QVERIFY(!m.posCode().isNull());
        QVERIFY(m.sumMin().isNull() && m.sumMax().isNull() && m.department().isNull() && m.employee().isNull());
        // The default start is midnight in hours, minutes and seconds only: it keeps the 250 ms of
        // Now and is really 00:00:00.250. This is why periods() compares times as text, which has
        // no milliseconds.
        QCOMPARE(m.getDateFrom().time().msec(), 250); // milliseconds are left as they come
    }

    // The entries are compared as text, so their order and the type of each value (1 against
    // "100") are part of what is expected. The fragment is what the preset adds to the summary
    // after PeriodText.
    void presets_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("fragment");
        // Two alert codes share one entry and are named in the summary in the same order:
        // void_in_sale gives "Cancel" and void_all_sale gives "Void".
        QTest::newRow("voidInSale")
            << "voidInSale"
            << R"([{"property":"sale_alert","value":["void_in_sale","void_all_sale"]},{"property":"sale","value":1}])"
            << " Sale: Alert: Cancel, Void;";
        QTest::newRow("refund") << "refund"
                                << R"([{"property":"refund","value":1}])"
                                << " Refund: ON;";
        QTest::newRow("noSale")
            << "noSale"
            << R"([{"property":"other","value":1},{"property":"other_events","value":["nosale_detail"]}])"
            << " Other: Events: No-Sale;";
        // The two forms order their parts differently: the request has the alert before the means
        // of payment, while the summary names MOP first and Alert after it.
        QTest::newRow("discount")
            << "discount"
            << R"([{"property":"sale_alert","value":["discount"]},{"property":"mop","value":["cash"]},{"property":"sale","value":1}])"
            << " Sale: MOP: Cash; Alert: Discount;";
        QTest::newRow("directDepartmentSales")
            << "directDepartmentSales"
            << R"([{"property":"sale_alert","value":["open_dep_sales"]},{"property":"outside_sales_flag","value":[0]},{"property":"sale","value":1}])"
            << " Sale: Alert: Direct Department Sales; Inside / Outside: Inside Sales;";
        QTest::newRow("ageVerification")
            << "ageVerification"
            << R"([{"property":"sale_alert","value":["age_verification"]},{"property":"sale","value":1}])"
            << " Sale: Alert: Age Verification;";
        // The longest preset. Entries with value 0 and the empty register list go into the request
        // but leave no trace in the summary. The lower bound travels as the text "100" and is
        // shown as "$100.00 - " with nothing after the dash, because there is no upper bound.
        QTest::newRow("cashControl")
            << "cashControl"
            << R"([{"property":"register","value":[]},{"property":"sale","value":1},{"property":"sale_sum_from","value":"100"},)"
               R"({"property":"mop","value":["cash"]},{"property":"sales_type","value":["merch"]},{"property":"outside_sales_flag","value":[0]},)"
               R"({"property":"refund","value":0},{"property":"financial","value":1},{"property":"financial_events","value":["safe_drop_detail","pay_out_detail"]},)"
               R"({"property":"other","value":0},{"property":"noevent","value":0},{"property":"bookmarked","value":0}])"
            << " Sale: $100.00 - ; MOP: Cash; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales; "
               "Financial: Events: Safe Drop Detail, Pay Out Detail;";
        QTest::newRow("paymentsControl")
            << "paymentsControl"
            << R"([{"property":"sale","value":1},{"property":"sale_sum_from","value":"50"},{"property":"mop","value":["credit"]},)"
               R"({"property":"sales_type","value":["merch"]},{"property":"outside_sales_flag","value":[0]}])"
            << " Sale: $50.00 - ; MOP: Credit Card; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales;";
        QTest::newRow("fdaCompliance")
            << "fdaCompliance"
            << R"([{"property":"sale","value":1},{"property":"mop","value":["fs"]},{"property":"sales_type","value":["merch"]},{"property":"outside_sales_flag","value":[0]}])"
            << " Sale: MOP: Food Stamp; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales;";
        QTest::newRow("noEvent") << "noEvent"
                                 << R"([{"property":"noevent","value":1}])"
                                 << " No Event: ON;";
    }
    // Turns on one preset on a fresh model and checks the signal, both output forms and the name
    // the model reports back.
    void presets()
    {
        QFETCH(QString, preset);
        QFETCH(QString, entries);
        QFETCH(QString, fragment);
        KRVJournalFilterModel m;
        QSignalSpy change(&m, &KRVJournalFilterModel::change);
        // The preset is set by name through the meta-object. setProperty() returns true only for a
        // declared property that takes the value; for an unknown name it would add a dynamic
        // property and return false, so a misspelt row fails here.
        QVERIFY(m.setProperty(preset.toLatin1().constData(), true));
        QCOMPARE(change.count(), 1);
        QCOMPARE(entriesAfterPeriod(m), entries);
        QCOMPARE(m.toReadableString(), PeriodText + fragment);
        QCOMPARE(m.preset(), preset);
        // The form is JSON an ordinary reader takes.
        QVERIFY(brenlo::Json::parse(m.toRequestString().toUtf8()).isArray());
    }

    // Two sources may give entries for the same property, and both must stay in the form. Here the
    // refund preset gives refund 1 and cash control gives refund 0.
    void entriesAreNeverMerged()
    {
        KRVJournalFilterModel m;
        m.setRefund(true);
        m.setCashControl(true);
        const QCborArray form = brenlo::Json::parse(m.toRequestString().toUtf8()).toArray();
        QList<qint64> refunds;
        int sales = 0;
        for (const QCborValue &e : form) {
            if (e.toMap().value(QStringLiteral("property")).toString() == QLatin1String("refund"))
                refunds.append(e.toMap().value(QStringLiteral("value")).toInteger());
            // The comparison counts as 0 or 1, so this adds up the "sale" entries. The refund
            // preset has none, which leaves the single one from cash control.
            sales += e.toMap().value(QStringLiteral("property")).toString() == QLatin1String("sale");
        }
        QCOMPARE(refunds, (QList<qint64> {1, 0}));
        QCOMPARE(sales, 1);
        m.setVoidInSale(true);
        m.setPosCode(QStringLiteral("049000050103"));
        // Each addition brings two entries of its own: void in sale gives sale_alert and sale, the
        // POS code gives sale_poscode and sale. The repeated sale entries are kept, hence 2 + 2 =
        // 4 more.
        QCOMPARE(brenlo::Json::parse(m.toRequestString().toUtf8()).toArray().size(), form.size() + 4);
    }

    void parameters_data()
    {
        QTest::addColumn<QString>("posCode");
        QTest::addColumn<QString>("sumMin");
        QTest::addColumn<QString>("sumMax");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("summary");
        // A null string, the value of a parameter never given. Some rows pass "" instead, to show
        // that null and empty give the same output here although the setters tell them apart.
        const QString none;
        QTest::newRow("pos code")
            << "028400090858" << none << none << none << none
            << R"([{"property":"sale_poscode","value":"028400090858"},{"property":"sale","value":1}])"
            << " Sale: POS Code: 028400090858;";
        // An amount bound without its partner is left out of both forms; the range counts only
        // when both ends have text.
        QTest::newRow("only the lower bound") << ""
                                              << "12.5" << none << none << none << "[]"
                                              << "";
        QTest::newRow("only the upper bound") << ""
                                              << ""
                                              << "40" << none << none << "[]"
                                              << "";
        // The request carries the bounds as they were entered, "12.5" and "40"; only the summary
        // formats them as money, "$12.50 - $40.00".
        QTest::newRow("amount range")
            << ""
            << "12.5"
            << "40" << none << none
            << R"([{"property":"sale","value":1},{"property":"sale_sum_from","value":"12.5"},{"property":"sale_sum_to","value":"40"}])"
            << " Sale: $12.50 - $40.00;";
        // The department is passed as JSON text. Its id is joined to the tag value "2" with a "p",
        // so id 3 becomes "2p3".
        QTest::newRow("department")
            << "" << none << none << R"({"id":3,"name":"Candy"})" << none
            << R"([{"property":"sale","value":1},{"property":"tag","value":"2"},{"property":"tagValues","value":["2p3"]}])"
            << " Sale: Department: 3|Candy;";
        // Without an id there is nothing to ask for, so the request stays empty, yet the summary
        // still shows the name with "-" in place of the id.
        QTest::newRow("department without id") << "" << none << none << R"({"name":"Beer & Wine"})" << none << "[]"
                                               << " Sale: Department: -|Beer & Wine;";
        // Id 0 counts as given in the request and becomes "2p0", while the summary shows a zero id
        // and an empty name as "-" each.
        QTest::newRow("department of id 0, no name")
            << "" << none << none << R"({"id":0,"name":""})" << none
            << R"([{"property":"sale","value":1},{"property":"tag","value":"2"},{"property":"tagValues","value":["2p0"]}])"
            << " Sale: Department: -|-;";
        // The id keeps its JSON type: the number 7 goes out unquoted, and the next row's "12"
        // stays a string. The unused stationid is ignored. The employee part of the summary has no
        // closing semicolon.
        QTest::newRow("employee, number id")
            << "" << none << none << none << R"({"id":7,"name":"Alice Moreno","stationid":101})"
            << R"([{"property":"employees","value":[7]}])"
            << " Employees: Alice Moreno";
        QTest::newRow("employee, text id") << "" << none << none << none << R"({"id":"12","name":"bob Lee"})"
                                           << R"([{"property":"employees","value":["12"]}])"
                                           << " Employees: bob Lee";
        // The request needs only the id and the summary only the name, so this row fills one of
        // them and the next row the other.
        QTest::newRow("employee without name") << "" << none << none << none << R"({"id":15})"
                                               << R"([{"property":"employees","value":[15]}])"
                                               << "";
        QTest::newRow("employee without id") << "" << none << none << none << R"({"name":"Zoe Park"})"
                                             << "[]"
                                             << " Employees: Zoe Park";
    }
    void parameters()
    {
        QFETCH(QString, posCode);
        QFETCH(QString, sumMin);
        QFETCH(QString, sumMax);
        QFETCH(QString, department);
        QFETCH(QString, employee);
        QFETCH(QString, entries);
        QFETCH(QString, summary);
        KRVJournalFilterModel m;
        m.setPosCode(posCode);
        m.setSumMin(sumMin);
        m.setSumMax(sumMax);
        m.setDepartment(department);
        m.setEmployee(employee);
        QCOMPARE(entriesAfterPeriod(m), entries);
        QCOMPARE(m.toReadableString(), PeriodText + summary);
    }

    // Fixes how many change signals each operation sends. A listener that reloads on change runs
    // that many times, so a different count is a visible change of behaviour even when the final
    // filter is the same.
    void changeCounts()
    {
        KRVJournalFilterModel m;
        QSignalSpy change(&m, &KRVJournalFilterModel::change);
        // These three set what the model already holds (false, empty, null), and setting an equal
        // value sends nothing.
        m.setRefund(false);
        m.setPosCode(QStringLiteral(""));
        m.setSumMin(QString());
        QCOMPARE(change.count(), 0);
        m.setSumMin(QStringLiteral("")); // null and empty differ
        QCOMPARE(change.count(), 1);
        // The reset calls do not compare first: no preset is on here, and the signal comes all the
        // same.
        m.resetEvents();
        QCOMPARE(change.count(), 2);
        m.resetParameters();
        QCOMPARE(change.count(), 3);
        QVERIFY(m.sumMin().isNull());
        change.clear();
        // A full reset is not one step for listeners: it sends four signals, and the model can be
        // read in between.
        m.reset();
        QCOMPARE(change.count(), 4);
        change.clear();
        m.setTodayPeriod();
        QCOMPARE(change.count(), 2);
        change.clear();
        m.mtdPeriod();
        QCOMPARE(change.count(), 3);
        change.clear();
        // Date and time given together are one change, not one for each part. The month is
        // zero-based, so 11 is December.
        m.updateDateFrom(2026, 11, 3, 8, 15, 0);
        QCOMPARE(change.count(), 1);
        m.updateDateTo(); // nothing given: still one change
        QCOMPARE(change.count(), 2);
        // Copying a model onto itself is allowed and still signals once; a null source below is
        // ignored without a signal.
        m.copyFrom(&m);
        QCOMPARE(change.count(), 3);
        m.copyFrom(nullptr);
        QCOMPARE(change.count(), 3);
    }

    void periods_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        const QTime start(0, 0, 0), end(23, 59, 59);
        const QDateTime monday(QDate(2026, 12, 21), QTime(9, 5));
        QTest::newRow("today") << monday << "setTodayPeriod" << QDateTime({2026, 12, 21}, start)
                               << QDateTime({2026, 12, 21}, end);
        QTest::newRow("yesterday") << monday << "setYesterdayPeriod" << QDateTime({2026, 12, 20}, start)
                                   << QDateTime({2026, 12, 20}, end);
        // 2028 is a leap year, so the day before 1 March is 29 February.
        QTest::newRow("yesterday on the 1st of March")
            << QDateTime({2028, 3, 1}, QTime(7, 0)) << "setYesterdayPeriod" << QDateTime({2028, 2, 29}, start)
            << QDateTime({2028, 2, 29}, end);
        // Both ends are included: from the 14th to the 21st is seven days back plus today, eight
        // calendar dates in all.
        QTest::newRow("last 7 days on a Monday")
            << monday << "setLast7DaysPeriod" << QDateTime({2026, 12, 14}, start) << QDateTime({2026, 12, 21}, end);
        // Seven days before 3 January 2027 is 27 December 2026, so month and year must step back
        // together with the day.
        QTest::newRow("last 7 days over a year") << QDateTime({2027, 1, 3}, QTime(1, 0)) << "setLast7DaysPeriod"
                                                 << QDateTime({2026, 12, 27}, start) << QDateTime({2027, 1, 3}, end);
        QTest::newRow("month to date") << monday << "mtdPeriod" << QDateTime({2026, 12, 1}, start)
                                       << QDateTime({2026, 12, 21}, end);
        QTest::newRow("month to date on the 1st") << QDateTime({2026, 12, 1}, QTime(23, 59, 59)) << "mtdPeriod"
                                                  << QDateTime({2026, 12, 1}, start) << QDateTime({2026, 12, 1}, end);
    }
    void periods()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, operation);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        // Replaces the clock from init() before the model is built, so the model never sees the
        // other time. The lambda holds its own copy of the row's value.
        KRVJournalFilterModel::setClock([now] { return now; });
        KRVJournalFilterModel m;
        // Moves the start away from the default first. Without this the "last 7 days" row would
        // pass even if the operation did nothing, since a new model already holds that period.
        m.updateDateFrom(2020, 5, 5, 5, 5, 5);
        // invokeMethod() returns false if there is no slot or invokable method of that name
        // without arguments, so this also checks that the operation can be called by name.
        QVERIFY(QMetaObject::invokeMethod(&m, operation.toLatin1().constData()));
        QCOMPARE(m.getDateFrom().date(), from.date());
        QCOMPARE(m.getDateFrom().time().toString(), from.time().toString());
        QCOMPARE(m.getDateTo().date(), to.date());
        QCOMPARE(m.getDateTo().time().toString(), to.time().toString());
    }

    void pickingDates_data()
    {
        QTest::addColumn<QDate>("held");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month0");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("expected");
        // Months count from 0 here, so 1 is February. If the month were changed before the day, 31
        // January would pass through 31 February, which does not exist; the new date has to be set
        // as a whole. The rows below repeat this with other month lengths.
        QTest::newRow("15 February over 31 January") << QDate(2026, 1, 31) << 2026 << 1 << 15 << QDate(2026, 2, 15);
        QTest::newRow("28 February over 30 March") << QDate(2026, 3, 30) << 2026 << 1 << 28 << QDate(2026, 2, 28);
        QTest::newRow("29 February over 29 January") << QDate(2028, 1, 29) << 2028 << 1 << 29 << QDate(2028, 2, 29);
        QTest::newRow("30 April over 31 December") << QDate(2026, 12, 31) << 2027 << 3 << 30 << QDate(2027, 4, 30);
        QTest::newRow("30 November over 31 October") << QDate(2026, 10, 31) << 2026 << 10 << 30 << QDate(2026, 11, 30);
    }
    void pickingDates()
    {
        QFETCH(QDate, held);
        QFETCH(int, year);
        QFETCH(int, month0);
        QFETCH(int, day);
        QFETCH(QDate, expected);
        KRVJournalFilterModel m;
        m.updateDateFrom(held.year(), held.month() - 1, held.day(), 10, 20, 30);
        m.updateDateTo(held.year(), held.month() - 1, held.day());
        QCOMPARE(m.getDateFrom().date(), held);
        // Only the date is given, so the time must stay at 10:20:30, along with the 250 ms left
        // from the clock.
        m.updateDateFrom(year, month0, day);
        // NaN stands for an hour not given, which lets a caller skip it and still pass the
        // minutes. The hour stays 23, the minute becomes 1 and the missing second stays 59:
        // 23:01:59.
        m.updateDateTo(year, month0, day, qQNaN(), 1);
        QCOMPARE(m.getDateFrom().date(), expected);
        QCOMPARE(m.getDateFrom().time(), QTime(10, 20, 30, 250));
        QCOMPARE(m.getDateTo().date(), expected);
        QCOMPARE(m.getDateTo().time().toString(), QStringLiteral("23:01:59"));
    }

    void copiesShareNoDates()
    {
        KRVJournalFilterModel source;
        source.setDiscount(true);
        source.setEmployee(QStringLiteral(R"({"id":7,"name":"Alice Moreno"})"));
        source.setSumMin(QStringLiteral("5"));
        KRVJournalFilterModel copy;
        QSignalSpy change(&copy, &KRVJournalFilterModel::change);
        copy.copyFrom(&source);
        QCOMPARE(change.count(), 1);
        QCOMPARE(copy.toRequestString(), source.toRequestString());
        QCOMPARE(copy.toReadableString(), source.toReadableString());
        QCOMPARE(copy.sumMax(), QString());
        const QDateTime before = source.getDateFrom();
        // One change to the start alone and one to both ends. If the copy held the source's own
        // date objects, either would show up in the source.
        copy.updateDateFrom(2026, 0, 2);
        copy.setTodayPeriod();
        QCOMPARE(source.getDateFrom(), before);
        QVERIFY(copy.toRequestString() != source.toRequestString());
    }

    void selectPresetTurnsTheOthersOff()
    {
        KRVJournalFilterModel m;
        // The setters are independent, so two presets can be on at once; only selectPreset() makes
        // the choice exclusive. A null name turns the last one off.
        m.setRefund(true);
        m.setNoSale(true);
        m.selectPreset(QStringLiteral("fdaCompliance"));
        QCOMPARE(m.preset(), QStringLiteral("fdaCompliance"));
        QVERIFY(!m.refund() && !m.noSale());
        m.selectPreset(QString());
        QCOMPARE(m.preset(), QString());
    }

    void russianAndEuro()
    {
        QVERIFY(Localization::apply(QStringLiteral("ru_RU")));
        F *f = F::getInstance();
        f->setCurrencySymbol(QStringLiteral("€"));
        f->setPositiveCurrencyFormat(1);
        KRVJournalFilterModel m;
        m.setSumMin(QStringLiteral("1234.5"));
        m.setSumMax(QStringLiteral("2000"));
        m.setCashControl(true);
        // The summary is taken while Russian is active and the language is put back before the
        // first check. A failing check leaves the function at once and would otherwise leave later
        // tests in Russian.
        const QString summary = m.toReadableString();
        Localization::apply(QStringLiteral("en_US"));
        // AM/PM stay English; the range follows the account's currency; the fixed fragment stays.
        QVERIFY2(summary.startsWith(PeriodText), qPrintable(summary));
        // Only the symbol and its place follow the currency settings; the comma between thousands
        // and the decimal point stay as they are.
        QVERIFY2(summary.endsWith(QStringLiteral(" Sale: 1,234.50€ - 2,000.00€;")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral(" Sale: $100.00 - ; MOP: Cash;")));
        QVERIFY(m.toRequestString().contains(QStringLiteral(R"("dateFrom","value":"12/14/2026 00:00:00")")));
    }
};

// The class is declared in a .cpp file and uses Q_OBJECT, so the moc output has to be included
// below for its slots to be found and linked.
LW_TEST_MAIN(TestKRVJournalFilterModel)
#include "tst_krvjournalfiltermodel.moc"
