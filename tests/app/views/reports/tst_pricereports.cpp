// The fuel price report and the price history against the simulated back office.
#include "ReportRig.h"

#include "app/utils/MaterialIcon.h"
#include "app/views/reports/CompetitorPriceListItemRenderer.h"
#include "app/views/reports/PriceHistoryReportView.h"
#include "app/views/reports/PriceHistoryReportViewInnerClass0.h"
#include "app/views/reports/PriceReportView.h"

#include <QCborArray>
#include <QCborMap>
#include <QRegularExpression>

using namespace ledgerwick;

namespace {

// The retail is a QVariant because prices are tested both as numbers and as text. Map keys are
// case-sensitive: "Date" and "Time" are capitalised here, "name" and "retail" are not.
QVariantMap product(const char *name, const QVariant &retail, const char *date, const char *time)
{
    return {{"name", QString::fromLatin1(name)}, {"retail", retail}, {"Date", QString::fromLatin1(date)},
        {"Time", QString::fromLatin1(time)}};
}

// Name and address are the same for every row, so competitorRow() can expect both labels even
// where the competitor has no price for the grade.
QVariantMap competitor(const QVariantList &products)
{
    return {{"Name", QStringLiteral("Corner Fuel")}, {"Address", QStringLiteral("1 Elm St")}, {"products", products}};
}

// Unlike a competitor's product, a history row carries date and time in one text, such as
// "2026-12-24 06:00:00". Retail and change may each be a number or text.
QVariantMap historyRow(const char *date, const QVariant &retail, const QVariant &change)
{
    return {{"date", QString::fromLatin1(date)}, {"retail", retail}, {"priceChange", change}};
}

// Has to be called before the load that warns, and once for each expected warning, since one call
// covers one message. It is also a check in itself: QtTest fails the test if the warning never
// comes. The pattern starts with the cache name, so a warning about another cache does not satisfy
// it.
void expectUnread(const char *cache)
{
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("%1.*could not be read").arg(QLatin1String(cache))));
}

} // namespace

// Views are loaded here by wiring them to the rig's context. A stored copy is shown at once, the
// reply follows after settle(), and the history chart needs one more hand-made frame step. Many
// checks depend on which of these three moments they are made in.
class TestPriceReports : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A callback left on the shared ticker by an earlier row could otherwise fire at this
        // row's step(1).
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // The location's own prices of each grade; a missing date or cost shows empty, never another grade's.
    void ownPrices_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("texts"); // retail, its date, its time, cost, its date, its time
        QTest::newRow("first row") << "Regular 87"
                                   << QStringList {
                                          "$3.159", "12/24/2026", "6:00 AM", "$2.861", "12/23/2026", "2:20 PM"};
        // Diesel has a price of $4.219 but no retail date, while its cost is dated. Both date
        // fields of the retail must stay empty and not borrow from the cost or from the first row.
        QTest::newRow("retail without date")
            << "Diesel" << QStringList {"$4.219", "", "", "$3.912", "12/23/2026", "2:20 PM"};
        QTest::newRow("no cost") << "Plus 89" << QStringList {"$3.559", "12/24/2026", "6:00 AM", "", "", ""};
        // A grade that is not in the reply clears all six texts, so nothing remains from the grade
        // shown before it.
        QTest::newRow("unknown grade") << "E85" << QStringList {"", "", "", "", "", ""};
    }
    void ownPrices()
    {
        QFETCH(QString, grade);
        QFETCH(QStringList, texts);
        lwtest::ReportRig rig;
        PriceReportView v;
        rig.ctx.wire(&v); // loaded when wired
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.items().size(), 4);
        // The first retail row is picked on loading, before any choice is made.
        QCOMPARE(v.currentProduct(), QStringLiteral("Regular 87"));
        v.setCurrentProduct(grade);
        // Mind the names: costUpdateDateLabel() and costUpdateTimeLabel() go with the retail
        // price, and the retailUpdate pair goes with the cost. Diesel shows it: the first pair is
        // empty beside $4.219, and the second gives 12/23/2026 and 2:20 PM beside $3.912.
        QCOMPARE((QStringList {v.retailLabel(), v.costUpdateDateLabel(), v.costUpdateTimeLabel(), v.costLabel(),
                     v.retailUpdateDateLabel(), v.retailUpdateTimeLabel()}),
            texts);
        // The picked grade does not filter this list; all three competitors stay even for E85.
        QCOMPARE(v.competitors().size(), 3);
    }

    // A competitor's price of the grade, with the date and time of the entry that gives it.
    void competitorRow_data()
    {
        QTest::addColumn<QVariantMap>("competitor");
        QTest::addColumn<QStringList>("texts"); // price, date, time
        // The date changes from year-first to month-first and the time from 24 to 12 hours:
        // "2026-12-25" and "07:45" become "12/25/2026" and "7:45 AM".
        QTest::newRow("numeric retail") << competitor({product("Regular 87", 3.119, "2026-12-25", "07:45")})
                                        << QStringList {"$3.119", "12/25/2026", "7:45 AM"};
        QTest::newRow("without the grade")
            << competitor({product("Diesel", "4.1", "2026-12-25", "07:45")}) << QStringList {"", "", ""};
        // A price of 0 counts as no price and shows empty, yet the date and time of that entry are
        // still shown.
        QTest::newRow("only at 0") << competitor({product("Regular 87", "0", "2026-12-20", "08:15")})
                                   << QStringList {"", "12/20/2026", "8:15 AM"};
        // With two entries for the grade the zero one is passed over, and the date and time come
        // from the entry that gave the price, so 3.999 never appears with the date of the 0.
        QTest::newRow("0 then 3.999") << competitor(
            {product("Regular 87", "0", "2026-12-20", "08:15"), product("Regular 87", "3.999", "2026-12-25", "11:30")})
                                      << QStringList {"$3.999", "12/25/2026", "11:30 AM"};
        // An unreadable date empties date and time but not the price. The price is not padded to
        // three decimals either: "3.1" shows as "$3.1".
        QTest::newRow("a date that does not read")
            << competitor({product("Regular 87", "3.1", "soon", "")}) << QStringList {"$3.1", "", ""};
    }
    void competitorRow()
    {
        QFETCH(QVariantMap, competitor);
        QFETCH(QStringList, texts);
        CompetitorPriceListItemRenderer row;
        row.setCurrentProduct(QStringLiteral("Regular 87"));
        row.setCompetitor(competitor);
        // populate() comes after both setters because the labels depend on the grade as well as on
        // the competitor.
        row.populate();
        QCOMPARE((QStringList {row.priceLabel(), row.dateLabel(), row.timeLabel()}), texts);
        QCOMPARE(row.competitorNameLabel(), QStringLiteral("Corner Fuel"));
        QCOMPARE(row.addressLabel(), QStringLiteral("1 Elm St"));
    }

    // The simulator's competitors for the Diesel and Premium 93 grades.
    void competitorsOfLocation()
    {
        lwtest::ReportRig rig;
        PriceReportView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        // Picks the grade on the view, then reads every competitor's price through the renderer's
        // static texts(), in list order.
        auto texts = [&](const QString &grade) {
            v.setCurrentProduct(grade);
            QStringList out;
            for (const QVariant &c : v.competitors())
                out.append(CompetitorPriceListItemRenderer::texts(c.toMap(), grade).price);
            return out;
        };
        // The second competitor has no Diesel price. It keeps its place with an empty text, so
        // positions mean the same competitor for every grade.
        QCOMPARE(texts(QStringLiteral("Diesel")), (QStringList {"$4.179", "", "$4.219"}));
        QCOMPARE(texts(QStringLiteral("Premium 93")), (QStringList {"$3.919", "$3.979", "$3.999"}));
        QCOMPARE(texts(QStringLiteral("Regular 87")).first(), QStringLiteral("$3.119"));
    }

    // A picked grade holds until the next reply or stored copy, which go back to the first retail row.
    void gradeHoldsUntilReply()
    {
        lwtest::ReportRig rig;
        PriceReportView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        v.setCurrentProduct(QStringLiteral("Diesel"));
        QCOMPARE(v.retailLabel(), QStringLiteral("$4.219"));
        // The stored copy is drawn while the message is dispatched, so the picked grade is already
        // gone on the next line, without waiting for the reply.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QCOMPARE(v.currentProduct(), QStringLiteral("Regular 87")); // the stored copy first
        // Picked once more between stored copy and reply, so that the reset made by the reply is
        // seen separately.
        v.setCurrentProduct(QStringLiteral("Diesel"));
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.currentProduct(), QStringLiteral("Regular 87"));
        QCOMPARE(v.retailLabel(), QStringLiteral("$3.159"));
    }

    // Replies that are not stored: no retails, a first retail without a name, a body that is no JSON.
    void unstoredReplies_data()
    {
        // The first three bodies are valid JSON without a usable first retail and must be passed
        // over without a warning; only the unreadable one warns.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("warned");
        QTest::newRow("no retails") << QByteArray(R"({"location":{"costs":[]},"competitors":[]})") << false;
        QTest::newRow("unnamed first retail") << QByteArray(R"({"location":{"retails":[{"retail":"3.1"}]}})") << false;
        QTest::newRow("no location") << QByteArray(R"({"competitors":[]})") << false;
        QTest::newRow("no JSON") << QByteArray("<html>maintenance</html>") << true;
    }
    void unstoredReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, warned);
        lwtest::ReportRig rig;
        {
            PriceReportView first;
            rig.ctx.wire(&first);
            QVERIFY(rig.settle(&first));
        }
        // The stored data is written back unchanged but dated ten minutes ago. If the reply were
        // stored after all, the entry's time would jump to the present and the comparison below
        // would fail.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-600);
        EncryptedLocalStorageHelper::setValueByNameId(QStringLiteral("priceReport"), QStringLiteral("101"),
            rig.entry(QStringLiteral("priceReport")).value(QStringLiteral("data")), before);
        // The content type is text/html for the JSON bodies too, and they still give no warning,
        // so it is the body that decides whether a reply can be read.
        rig.sim->scriptMethod(QStringLiteral("competitorsGasPrices"), sim::SimReply::raw(body, "text/html"));
        if (warned)
            expectUnread("priceReport");
        PriceReportView v;
        rig.ctx.wire(&v);
        // Shown from the stored copy as soon as the view is wired, before the scripted reply has
        // been handled.
        QCOMPARE(v.retailLabel(), QStringLiteral("$3.159"));
        rig.messages.clear();
        QVERIFY(rig.settle(&v));
        // Same location: what is shown stays, nothing is stored.
        QCOMPARE(v.retailLabel(), QStringLiteral("$3.159"));
        QCOMPARE(v.competitors().size(), 3);
        // The view goes on showing the age of the stored copy, since none of these replies counts
        // as a refresh.
        QCOMPARE(v.refreshed(), before);
        QCOMPARE(rig.entry(QStringLiteral("priceReport")).value(QStringLiteral("updateTime")).toDateTime(), before);
        QCOMPARE(rig.messages, (QStringList {"hide", "busy:0"}));
        QCOMPARE(rig.dialogs.toasts.size(), 0);

        // After a location change with nothing stored there: empty, and still not stored.
        rig.sim->scriptMethod(QStringLiteral("competitorsGasPrices"), sim::SimReply::raw(body, "text/html"));
        // The second load gets the same body, so the warning comes a second time and needs its own
        // expectation.
        if (warned)
            expectUnread("priceReport");
        rig.choose(QStringLiteral("102"));
        QVERIFY(rig.settle(&v));
        // Keeping what is shown is right only for the same location. Here the prices on screen
        // would be those of 101, so they have to go even though the reply brings nothing to
        // replace them.
        QCOMPARE(v.retailLabel(), QString());
        QCOMPARE(v.currentProduct(), QString());
        QVERIFY(v.items().isEmpty());
        QVERIFY(v.competitors().isEmpty());
        QVERIFY(rig.entry(QStringLiteral("priceReport"), QStringLiteral("102")).isEmpty());
        // Leaving the view must not end with a busy state switched on.
        v.deactivated();
        QCOMPARE(rig.messages.last(), QStringLiteral("busy:0"));
    }

    // The price history of location 101: grades in the reverse of the reply's member order.
    void history()
    {
        lwtest::ReportRig rig;
        PriceHistoryReportView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        // The reply lists Regular 87 first and Diesel last, so the picker starts with Diesel,
        // which is also the grade picked at first.
        QCOMPARE(v.items(), (QStringList {"Diesel", "Premium 93", "Plus 89", "Regular 87"}));
        QCOMPARE(v.currentProduct(), QStringLiteral("Diesel"));
        QCOMPARE(v.priceHistoryList()->length(), 4);
        platform::FrameTicker::instance().step(1); // the chart is built a frame after the reply
        QCOMPARE(v.chartSeries().size(), 4);
        // Picker and chart are ordered differently: item 0 is Diesel, while series 0 is Regular
        // 87. Match them by name, not by index.
        const QVariantMap regular = v.chartSeries().first().toMap();
        QCOMPARE(regular.value("name").toString(), QStringLiteral("Regular 87"));
        QCOMPARE(regular.value("points").toList().size(), 4);
        QCOMPARE(regular.value("points").toList().last().toMap().value("y").toDouble(), 3.159);
        v.setCurrentProduct(QStringLiteral("Plus 89"));
        // The list follows the picked grade and holds the rows as they were sent, with the retail
        // still the plain text "3.619"; the dollar sign is added by the label functions.
        QCOMPARE(v.priceHistoryList()->getItemAt(0).toMap().value("retail").toString(), QStringLiteral("3.619"));
        QCOMPARE(v.chartSeries().size(), 4); // the chart keeps every grade
        rig.ctx.bus().dispatch(RefreshDataMessage());
        // As in the price report, a refresh draws the stored copy at once and goes back to the
        // first grade.
        QCOMPARE(v.currentProduct(), QStringLiteral("Diesel"));
        QVERIFY(rig.settle(&v));
        v.deactivated();
        QVERIFY(!v.dataTipsEnabled());
    }

    void rowTexts_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QStringList>("texts"); // retail, change, date, time
        // The sign of the change picks the format: a rise is coloured, a fall has another colour
        // and brackets in place of the minus, and zero is plain. Trailing zeros are dropped, so
        // "0.010" gives $0.01 and "0.000" gives $0.
        QTest::newRow("rise") << historyRow("2026-12-24 06:00:00", "3.159",
            "0.010") << QStringList {"$3.159", "<font color=\"#bcd85f\">$0.01</font>", "12/24/2026", "6:00 AM"};
        QTest::newRow("fall") << historyRow("2026-12-18 18:30:00", 3.189,
            -0.03) << QStringList {"$3.189", "<font color=\"#ff7f74\">($0.03)</font>", "12/18/2026", "6:30 PM"};
        QTest::newRow("no change") << historyRow("2026-12-14 06:00:00", "3.219", "0.000")
                                   << QStringList {"$3.219", "$0", "12/14/2026", "6:00 AM"};
        // One unreadable text empties both the date and the time, while price and change are still
        // shown.
        QTest::newRow("a date that does not read")
            << historyRow("later", "3.2", "0") << QStringList {"$3.2", "$0", "", ""};
    }
    void rowTexts()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QStringList, texts);
        QCOMPARE((QStringList {PriceHistoryReportView::retailLabelFunction(row),
                     PriceHistoryReportView::changeLabelFunction(row), PriceHistoryReportView::dateLabelFunction(row),
                     PriceHistoryReportView::timeLabelFunction(row)}),
            texts);
        // The inner class has to give the same text as the time column, including the empty one
        // for a date that does not read.
        QCOMPARE(PriceHistoryReportViewInnerClass0::messageFor(row), texts[3]);
    }

    // A row whose date does not read is left out of the line.
    void chartLeavesOutUnreadDates()
    {
        lwtest::ReportRig rig;
        QCborMap reply;
        reply.insert(QStringLiteral("Regular 87"),
            QCborArray {QCborMap {{QStringLiteral("date"), QStringLiteral("2026-12-14 06:00:00")},
                            {QStringLiteral("retail"), QStringLiteral("3.2")},
                            {QStringLiteral("priceChange"), QStringLiteral("0")}},
                QCborMap {{QStringLiteral("date"), QStringLiteral("someday")},
                    {QStringLiteral("retail"), QStringLiteral("3.3")},
                    {QStringLiteral("priceChange"), QStringLiteral("0.1")}}});
        // The reply maps each grade to an array of rows. Of the two rows here only the first has a
        // date that gives a place on the time axis.
        rig.sim->scriptMethod(QStringLiteral("gasolinePricesHistory"), sim::SimReply::json(reply));
        PriceHistoryReportView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        platform::FrameTicker::instance().step(1);
        // The row with the unreadable date is missing from the chart only; the list still has
        // both.
        QCOMPARE(v.priceHistoryList()->length(), 2);
        QCOMPARE(v.chartSeries().first().toMap().value("points").toList().size(), 1);
    }

    // A stored history without members: an empty picker and chart, and the reload still goes out.
    void historyWithoutMembers()
    {
        lwtest::ReportRig rig;
        // An entry that exists but holds an empty map is not the same as no entry: the view has to
        // draw it without a first grade to pick. It is dated now, so the request checked at the
        // end shows that a fresh copy does not replace the reload.
        EncryptedLocalStorageHelper::setValueByNameId(QStringLiteral("priceHistoryReport"), QStringLiteral("101"),
            QVariant::fromValue(QCborValue(QCborMap())), QDateTime::currentDateTime());
        PriceHistoryReportView v;
        rig.ctx.wire(&v);
        QVERIFY(v.items().isEmpty());
        QCOMPARE(v.currentProduct(), QString());
        QCOMPARE(v.priceHistoryList()->length(), 0);
        QVERIFY(v.chartSeries().isEmpty());
        // Checked right after wiring, when the load has started but not ended, so "busy:1" stands
        // alone.
        QCOMPARE(rig.messages, QStringList {"busy:1"});
        QVERIFY(rig.settle(&v));
        QCOMPARE(rig.calls(), QStringList {"gasolinePricesHistory/101"});
    }

    // A history body that is no JSON: nothing stored or drawn, both busy states cleared, no toast.
    void historyNoJson()
    {
        lwtest::ReportRig rig;
        {
            PriceHistoryReportView first;
            rig.ctx.wire(&first);
            QVERIFY(rig.settle(&first));
        }
        const QDateTime stored
            = rig.entry(QStringLiteral("priceHistoryReport")).value(QStringLiteral("updateTime")).toDateTime();
        rig.sim->scriptMethod(QStringLiteral("gasolinePricesHistory"), sim::SimReply::raw("not json", "text/plain"));
        // The warning is expected before the second view is wired, because wiring is what starts
        // the load.
        expectUnread("priceHistoryReport");
        PriceHistoryReportView v;
        rig.ctx.wire(&v);
        rig.messages.clear();
        QVERIFY(rig.settle(&v));
        // The four grades are those of the stored copy, which stays on screen after the failed
        // read.
        QCOMPARE(v.items().size(), 4);
        QCOMPARE(
            rig.entry(QStringLiteral("priceHistoryReport")).value(QStringLiteral("updateTime")).toDateTime(), stored);
        QCOMPARE(rig.messages, (QStringList {"hide", "busy:0"}));
        QCOMPARE(rig.dialogs.toasts.size(), 0);
    }

    // From either display, two presses of the switch return to it with its label.
    void switchTwice_data()
    {
        QTest::addColumn<bool>("chartFirst");
        QTest::newRow("from the list") << false;
        QTest::newRow("from the chart") << true;
    }
    void switchTwice()
    {
        QFETCH(bool, chartFirst);
        // No rig is needed: switching the display works without data and without wiring.
        PriceHistoryReportView v;
        // A new view opens on the list, so one press brings it to the chart.
        if (chartFirst)
            v.toggleDisplay();
        QCOMPARE(v.chartShown(), chartFirst);
        const QString label = v.swithButton();
        // The button carries the icon of the display it leads to, not of the one shown: the list
        // icon while the chart is up, and the chart icon while the list is.
        QCOMPARE(label, chartFirst ? materialicon::VIEW_LIST : materialicon::CHART_AREASPLINE_VARIANT);
        QSignalSpy measured(&v, &PriceHistoryReportView::measured);
        v.toggleDisplay();
        QCOMPARE(v.chartShown(), !chartFirst);
        QVERIFY(v.swithButton() != label);
        v.toggleDisplay();
        QCOMPARE(v.chartShown(), chartFirst);
        QCOMPARE(v.swithButton(), label);
        platform::FrameTicker::instance().step(1);
        // Both presses fall in the same frame. At least one measurement is asked for, which leaves
        // open whether they are measured together or one by one.
        QVERIFY(measured.size() >= 1); // measured on the next frame
    }
};

LW_TEST_MAIN(TestPriceReports)
#include "tst_pricereports.moc"
