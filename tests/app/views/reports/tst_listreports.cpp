// The VIP report and the inventory adjustment history against the simulated back office.
#include "ReportRig.h"

#include "app/valueObjects/InventoryAdjustmentVO.h"
#include "app/views/reports/InventoryAdjustmentHistoryView.h"
#include "app/views/reports/InventoryAdjustmentHistoryViewInnerClass0.h"
#include "app/views/reports/VIPReportView.h"
#include "app/views/reports/VIPReportViewInnerClass0.h"
#include "platform/collections/ListCollection.h"

using namespace ledgerwick;

namespace {

// Builds a VIP reply of parallel arrays in which index i of each array belongs to row i. The first
// four arrays get `loads` entries and Allowance gets `allowances`, so unequal arguments give a
// reply whose arrays don't line up. With 0 and 0 the five keys are still there, each with an empty
// array.
QByteArray vip(int loads, int allowances)
{
    QStringList l, g, m, v, a;
    for (int i = 0; i < loads; ++i) {
        // Loads are quoted, so they arrive as JSON strings, while the other four arrays carry bare
        // numbers.
        l << QStringLiteral("\"%1\"").arg(i + 1);
        g << QString::number(8500 * (i + 1));
        m << QString::number(1200 * (i + 1));
        // The fractions exercise the rounding of the money labels: the third row holds 425.4 * 3 =
        // 1276.2, which is expected as "$1,276".
        v << QString::number(425.4 * (i + 1));
    }
    for (int i = 0; i < allowances; ++i)
        a << QString::number(170.5 * (i + 1));
    return QStringLiteral(
        "{\"LoadsToBuy\":[%1],\"GallonsToBuy\":[%2],\"GallonsMoreToSell\":[%3],\"VIP\":[%4],\"Allowance\":[%5]}")
        .arg(l.join(','), g.join(','), m.join(','), v.join(','), a.join(','))
        .toUtf8();
}

// Returns a copy of the row's map, so changing the result leaves the view's rows as they were.
QVariantMap row(VIPReportView &v, int i)
{
    return v.rows()->getItemAt(i).toMap();
}

} // namespace

// Each test builds its own rig and declares its views after it, so the views are destroyed before
// the rig they are wired to.
class TestListReports : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The ticker is one instance shared by all tests, so frames left over from the previous
        // test are dropped before this one starts.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // The VIP reply over a shown copy of four rows.
    void vipReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("stored");
        QTest::newRow("three rows") << vip(3, 3) << 3 << true;
        QTest::newRow("no loads") << vip(0, 0) << 0 << true;
        // Only the first two rows have an entry in all five arrays. Those two are shown, but the
        // uneven reply must not replace the stored copy.
        QTest::newRow("allowance shorter") << vip(3, 2) << 2 << false;
        // GallonsMoreToSell is left out, so no row is complete: the list empties while the stored
        // copy stays.
        QTest::newRow("an array missing")
            << QByteArray("{\"LoadsToBuy\":[\"1\"],\"GallonsToBuy\":[1],\"VIP\":[1],\"Allowance\":[1]}") << 0 << false;
        // A body that can't be parsed leaves the four rows from the stored copy on screen.
        QTest::newRow("no JSON") << QByteArray("<html>busy</html>") << 4 << false;
    }
    void vipReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        QFETCH(bool, stored);
        lwtest::ReportRig rig;
        {
            // The first view loads the simulator's own reply, which fills the store with the four
            // rows the second view starts from.
            VIPReportView first;
            rig.show(&first);
            QVERIFY(rig.settle(&first));
            QCOMPARE(first.rows()->length(), 4);
        }
        // The stored copy is dated ten minutes back with its data unchanged. A fresh store then
        // has a clearly later time, and an untouched entry still compares as not later than
        // `before`.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-600);
        EncryptedLocalStorageHelper::setValueByNameId(QStringLiteral("vipReport"), QStringLiteral("101"),
            rig.entry(QStringLiteral("vipReport")).value(QStringLiteral("data")), before);
        // Scripted only now, so that the first view got the normal reply and the second gets the
        // body under test.
        rig.sim->scriptMethod(QStringLiteral("vipReport"), sim::SimReply::raw(body, "text/html"));
        rig.messages.clear();
        VIPReportView v;
        rig.ctx.wire(&v); // loaded when wired
        // Checked before settling: these four rows come from the store, not from the reply.
        QCOMPARE(v.rows()->length(), 4);
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.rows()->length(), rows);
        const QVariantMap entry = rig.entry(QStringLiteral("vipReport"));
        QCOMPARE(entry.value(QStringLiteral("updateTime")).toDateTime() > before, stored);
        QCOMPARE(v.refreshed() > before, stored);
        // Compared only after a store; otherwise the entry still holds the four old rows, whatever
        // the list shows.
        if (stored)
            QCOMPARE(entry.value(QStringLiteral("data")).value<QCborValue>().toArray().size(), rows);
        // Whatever the reply, the last two messages must be the hide and then the end of the busy
        // state.
        QCOMPARE(rig.messages.mid(rig.messages.size() - 2),
            (QStringList {QStringLiteral("hide"), QStringLiteral("busy:0")}));
        QCOMPARE(rig.dialogs.toasts.size(), 0);
    }

    void vipRowTexts()
    {
        lwtest::ReportRig rig;
        rig.sim->scriptMethod(QStringLiteral("vipReport"), sim::SimReply::raw(vip(3, 3), "text/html"));
        VIPReportView v;
        v.setWidth(600);
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.rows()->length(), 3);
        QCOMPARE(row(v, 0).value(QStringLiteral("loadsToBuy")).toString(), QStringLiteral("1"));
        QCOMPARE(row(v, 2).value(QStringLiteral("loadsToBuy")).toString(), QStringLiteral("3"));
        // Row 2 is the third load: 1200 * 3 = 3600, and likewise 8500 * 3 gives "25,500" below.
        QCOMPARE(row(v, 2).value(QStringLiteral("gallonsMoreToSell")).toInt(), 3600);
        QCOMPARE(VIPReportView::gallonsLabelFunction(row(v, 2)), QStringLiteral("25,500"));
        QCOMPARE(VIPReportView::vipLabelFunction(row(v, 2)), QStringLiteral("$1,276"));
        QCOMPARE(VIPReportView::allowanceLabelFunction(row(v, 1)), QStringLiteral("$341"));
        // The header over the label column: a third of the list less 10, a frame after the load.
        QCOMPARE(v.loadsLabelMaxWidth(), 190.0);

        VIPReportViewInnerClass0 r;
        r.setWidth(600);
        r.setRowData(v.rows()->getItemAt(0));
        // The renderer is not wired to the rig, so the test commits the row itself before reading
        // the texts. The allowance of 170.5 is expected rounded up, as "$171".
        r.commitProperties();
        QCOMPARE(r.label(), QStringLiteral("1"));
        QCOMPARE(
            r.fieldTexts(), (QStringList {QStringLiteral("8,500"), QStringLiteral("$425"), QStringLiteral("$171")}));
        QCOMPARE(r.styleName(), QStringLiteral("multiFieldListItemRendererPhoneStyle"));
    }

    void historyRow()
    {
        lwtest::ReportRig rig;
        InventoryAdjustmentHistoryView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        QVERIFY(v.rows()->length() > 2);
        const QVariant first = v.rows()->getItemAt(0);
        auto *vo = qobject_cast<InventoryAdjustmentVO *>(first.value<QObject *>());
        QVERIFY(vo);
        QCOMPARE(vo->dateStr(), QStringLiteral("12/21/2026"));
        QCOMPARE(InventoryAdjustmentHistoryView::inventoryLabelFunction(first), QStringLiteral("10,493\n10,512"));
        // The two inventory figures differ by 10,493 - 10,512 = -19, and the negative amount is
        // shown in brackets.
        QCOMPARE(InventoryAdjustmentHistoryView::shortageLabelFunction(first), QStringLiteral("(19)"));
        QCOMPARE(InventoryAdjustmentHistoryView::messageFunction(first), QStringLiteral("Shift 1"));
        InventoryAdjustmentHistoryViewInnerClass0 r;
        r.setRowData(first);
        r.commitProperties();
        QCOMPARE(r.label(), QStringLiteral("12/21/2026"));
        QCOMPARE(r.fieldTexts(), (QStringList {QStringLiteral("10,493\n10,512"), QStringLiteral("(19)")}));
        QCOMPARE(InventoryAdjustmentHistoryViewInnerClass0::messageFor(first), QStringLiteral("Shift 1"));
        v.setWidth(700);
        QCOMPARE(v.valueHeaderMaxWidth(300, 80), 310.0);
    }

    // A history reply that is no list empties the list and keeps the stored copy; busy states clear first.
    void historyNoList_data()
    {
        // All three bodies are valid JSON, so what is tested is the type of the value, not a parse
        // failure.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("{}") << QByteArray("{}");
        QTest::newRow("a number") << QByteArray("5");
        QTest::newRow("null") << QByteArray("null");
    }
    void historyNoList()
    {
        QFETCH(QByteArray, body);
        lwtest::ReportRig rig;
        {
            InventoryAdjustmentHistoryView first;
            rig.ctx.wire(&first);
            QVERIFY(rig.settle(&first));
        }
        const QVariantMap stored = rig.entry(QStringLiteral("inventoryAdjustmentHistory"));
        rig.sim->scriptMethod(
            QStringLiteral("inventoryAdjustmentHistory"), sim::SimReply::raw(body, "application/json"));
        InventoryAdjustmentHistoryView v;
        rig.ctx.wire(&v);
        // Read after wiring but before the reply is handled, so this is the stored copy's time,
        // which the reply must not move.
        const QDateTime shown = v.refreshed();
        QVERIFY(v.rows()->length() > 0);
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.rows()->length(), 0);
        QCOMPARE(v.refreshed(), shown);
        QCOMPARE(rig.entry(QStringLiteral("inventoryAdjustmentHistory")).value(QStringLiteral("updateTime")),
            stored.value(QStringLiteral("updateTime")));
    }

    // An empty list is a report: stored, with its time.
    void historyEmptyList()
    {
        lwtest::ReportRig rig;
        rig.sim->scriptMethod(
            QStringLiteral("inventoryAdjustmentHistory"), sim::SimReply::raw("[]", "application/json"));
        InventoryAdjustmentHistoryView v;
        rig.ctx.wire(&v);
        QVERIFY(rig.settle(&v));
        // Zero rows alone would also fit a rejected reply, as in historyNoList; the valid time and
        // the stored entry are what show that the empty list was accepted.
        QCOMPARE(v.rows()->length(), 0);
        QVERIFY(v.refreshed().isValid());
        QVERIFY(!rig.entry(QStringLiteral("inventoryAdjustmentHistory")).isEmpty());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// at the end.
LW_TEST_MAIN(TestListReports)
#include "tst_listreports.moc"
