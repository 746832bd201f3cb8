// The pie reports: the pie model's arithmetic and the three views against the simulated back office.
#include "ReportRig.h"

#include "app/controller/reports/PieReportModel.h"
#include "app/valueObjects/StoreProfitCategoryVO.h"
#include "app/views/reports/CategoryInventoryLevelView.h"
#include "app/views/reports/ReportTexts.h"
#include "app/views/reports/StoreProfitByCategoryView.h"
#include "app/views/reports/StoreSalesByTagView.h"
#include "platform/collections/ListCollection.h"

using namespace ledgerwick;

namespace {

using W = PieReportModel::Wedge;

// Joins each legend row into one "label|valueString|valueString1" text, so a whole legend compares
// as a string list. A value the row lacks leaves its field empty: a loss, which has no percent,
// reads "Car Wash||($1,205)".
QStringList legendTexts(const PieReportView &v)
{
    QStringList out;
    for (const QVariant &r : v.legendRows()) {
        const QVariantMap m = r.toMap();
        out << m.value(QStringLiteral("labelString")).toString() + '|'
                + m.value(QStringLiteral("valueString")).toString() + '|'
                + m.value(QStringLiteral("valueString1")).toString();
    }
    return out;
}

// Keeps the order of the wedges, so a position found in this list is also the index for share()
// and wedgeLabel().
QStringList names(const PieReportModel &pie)
{
    QStringList out;
    for (const W &w : pie.wedges())
        out << w.name;
    return out;
}

} // namespace

// The frame ticker is stepped by hand here, so work put off to the next frame, the legend above
// all, is seen only after step(1). Tests that read a legend therefore load the view first and step
// once before looking.
class TestPieReports : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The ticker is one shared instance and init() runs before every data row, so reset()
        // drops what an earlier row left on it before manual stepping starts.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    // Runs after a failed row too, so manual mode does not outlast the test that needed it.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Which pie a profit text goes to, and its size.
    void profitTexts_data()
    {
        // A side of 1 means the profit pie, -1 the losses pie and 0 a text that is no number and
        // goes to neither. The amount is the size without its sign, so "(1,204.50)" expects -1 and
        // 1204.5. Empty and zero texts count as a profit of 0.
        QTest::addColumn<QString>("profit");
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("amount");
        QTest::newRow("grouped profit") << "12,310.79" << 1 << 12310.79;
        QTest::newRow("minus") << "-120.50" << -1 << 120.5;
        QTest::newRow("brackets") << "(1,204.50)" << -1 << 1204.5;
        QTest::newRow("empty") << "" << 1 << 0.0;
        QTest::newRow("zero") << "0" << 1 << 0.0;
        QTest::newRow("zero with decimals") << "0.00" << 1 << 0.0;
        QTest::newRow("no number") << "1.2.3" << 0 << 0.0;
    }
    void profitTexts()
    {
        QFETCH(QString, profit);
        QFETCH(int, side);
        QFETCH(double, amount);
        StoreProfitCategoryVO r;
        r.setProfit(profit);
        // No row expects -1, so the check below fails if side() returns without writing the
        // amount, including for "1.2.3", where 0 must be written along with side 0.
        double a = -1;
        QCOMPARE(StoreProfitByCategoryView::side(&r, &a), side);
        QCOMPARE(a, amount);
        QCOMPARE(r.profit(), profit); // the record keeps its text
    }

    // The limit for a printed label is a share of 2.5%, with 2.5 itself still inside. The losses
    // pie prints none whatever the share, shown here with a wedge that is half the pie.
    void labels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("small");
        QTest::addColumn<QString>("label");
        QTest::newRow("2.5 carries its label") << int(PieReportModel::Kind::Profits) << 2.5 << "2.5%";
        QTest::newRow("2.49 has none") << int(PieReportModel::Kind::Profits) << 2.49 << "";
        QTest::newRow("sales 2.5") << int(PieReportModel::Kind::SalesByTag) << 2.5 << "2.5%";
        QTest::newRow("inventory 2.5") << int(PieReportModel::Kind::Inventory) << 2.5 << "2.5%";
        QTest::newRow("losses never") << int(PieReportModel::Kind::Losses) << 50.0 << "";
    }
    void labels()
    {
        QFETCH(int, kind);
        QFETCH(double, small);
        QFETCH(QString, label);
        PieReportModel pie {PieReportModel::Kind(kind)};
        // The second wedge fills the total up to 100, so the first one's amount is also its share:
        // 2.5 of 2.5 + 97.5 is 2.5%. QCOMPARE allows doubles a tiny relative difference, so
        // rounding in 100 - 2.49 does no harm.
        pie.setWedges({W {QStringLiteral("a"), small, 0, {}}, W {QStringLiteral("b"), 100 - small, 0, {}}});
        QCOMPARE(pie.share(0), small);
        QCOMPARE(pie.wedgeLabel(0), label);
    }

    // The three kinds word the same wedge differently: profits show amount and share, losses a
    // bracketed amount without percent, and inventory the percent that came with the wedge instead
    // of its share.
    void tipsAndLegendRows()
    {
        PieReportModel profits(PieReportModel::Kind::Profits);
        profits.setWedges({W {QStringLiteral("Beer <&> Wine"), 750, 0, {}}, W {QStringLiteral("Ice"), 250, 0, {}}});
        // The tip is rich text with a line break of its own, so the name has to be escaped or its
        // special characters would be read as markup. The share is 750 of 1000, hence 75%.
        QCOMPARE(profits.tip(0), QStringLiteral("Beer &lt;&amp;&gt; Wine<br>$750, 75%"));
        const auto row = profits.legendRow(1);
        QCOMPARE(row.labelString, QStringLiteral("Ice"));
        QCOMPARE(row.valueString, QStringLiteral("25%"));
        QCOMPARE(row.valueString1, QStringLiteral("$250"));
        QCOMPARE(row.color, profits.color(1));

        PieReportModel losses(PieReportModel::Kind::Losses);
        losses.setWedges({W {QStringLiteral("Promotions"), 120.5, 0, {}}});
        // Amounts are rounded to whole dollars, so 120.5 shows as 121. The brackets alone mark the
        // loss, since the wedge itself holds a positive amount.
        QCOMPARE(losses.tip(0), QStringLiteral("Promotions<br>($121)"));
        QCOMPARE(losses.legendRow(0).valueString, QString());
        QCOMPARE(losses.legendRow(0).valueString1, QStringLiteral("($121)"));

        PieReportModel inventory(PieReportModel::Kind::Inventory);
        // The third field is a percent given with the wedge, and it need not agree with the
        // amounts. Lottery is 9625.12 of 100000, which the label prints as 9.6%, while tip and
        // legend print the given 7.5%.
        inventory.setWedges(
            {W {QStringLiteral("Lottery"), 9625.12, 7.5, {}}, W {QStringLiteral("Other"), 90374.88, 92.5, {}}});
        QCOMPARE(inventory.tip(0), QStringLiteral("Lottery<br>$9,625, 7.5%"));
        QCOMPARE(inventory.wedgeLabel(0), QStringLiteral("9.6%")); // the pie's own share
        QCOMPARE(inventory.legendRow(0).valueString, QStringLiteral("7.5%"));
    }

    // One wedge out at a time, a tenth of the radius; the losses and inventory pies pull none out.
    void explode()
    {
        PieReportModel pie(PieReportModel::Kind::SalesByTag);
        pie.setWedges({W {"a", 1, 0, {}}, W {"b", 2, 0, {}}, W {"c", 3, 0, {}}});
        QSignalSpy touched(&pie, &PieReportModel::touchedChanged);
        pie.touch(1);
        pie.touch(2);
        QCOMPARE(pie.explodedIndex(), 2);
        int out = 0;
        // Each true adds 1, so the sum is the number of wedges pulled out. After touching 1 and
        // then 2 it must be 1, which shows that the first wedge went back in.
        for (const QVariant &s : pie.slices())
            out += s.toMap().value(QStringLiteral("exploded")).toBool();
        QCOMPARE(out, 1);
        QCOMPARE(pie.touchedIndex(), 2);
        QCOMPARE(pie.touchedTip(), pie.tip(2));
        // One signal for each of the two touches. The count is read before dataTipsOff(), so
        // whatever that call emits plays no part.
        QCOMPARE(touched.count(), 2);
        QCOMPARE(PieReportModel::ExplodeFactor, 0.1);
        pie.dataTipsOff();
        QCOMPARE(pie.touchedIndex(), -1);

        PieReportModel losses(PieReportModel::Kind::Losses);
        losses.setWedges({W {"a", 1, 0, {}}, W {"b", 2, 0, {}}});
        // A losses pie still records the touch, so its tip can be shown; only the pulling out is
        // left off.
        losses.touch(0);
        QCOMPARE(losses.explodedIndex(), -1);
        QCOMPARE(losses.touchedIndex(), 0);
    }

    // Against the simulator: two pies, the legend a frame later, tips on until then.
    void profitView()
    {
        lwtest::ReportRig rig;
        StoreProfitByCategoryView v;
        rig.show(&v);
        platform::FrameTicker::instance().step(1);
        // Waits through the event loop without stepping the ticker. That holds the view in the
        // moment after the reply was drawn and before its legend is built, which the next checks
        // look at.
        QVERIFY(QTest::qWaitFor([&] { return v.pendingLoads() == 0; }, 10000));
        // The reply was drawn; its legend comes on the next frame.
        QVERIFY(v.chart()->showAllDataTips());
        QVERIFY(v.legendRows().isEmpty());
        platform::FrameTicker::instance().step(1);
        QVERIFY(!v.chart()->showAllDataTips());
        QVERIFY(!v.chartNegative()->showAllDataTips());
        // Promotions, a loss of 722.04, comes before Car Wash with 1,204.50, so the losses pie is
        // not ordered largest first.
        QCOMPARE(names(*v.chartNegative()), (QStringList {QStringLiteral("Promotions"), QStringLiteral("Car Wash")}));
        QVERIFY(names(*v.chart()).contains(QStringLiteral("Ice")));
        QVERIFY(names(*v.chart()).contains(QStringLiteral("Propane")));
        const QStringList legend = legendTexts(v);
        // The legend lists the profit wedges first and the losses after them, one row each, so the
        // two losses are its last two rows.
        QCOMPARE(legend.size(), v.chart()->count() + 2);
        QCOMPARE(legend.last(), QStringLiteral("Car Wash||($1,205)"));
        QCOMPARE(legend.at(legend.size() - 2), QStringLiteral("Promotions||($722)"));
        QVERIFY(legend.first().startsWith(QStringLiteral("Tobacco|")));
        const int phone = int(names(*v.chart()).indexOf(QStringLiteral("Phone Cards")));
        QVERIFY(v.chart()->share(phone) < 2.5);
        QCOMPARE(v.chart()->wedgeLabel(phone), QString());

        // The stored copy keeps the signs, and drawing it again gives the same pies and legend.
        auto *stored
            = qobject_cast<platform::ListCollection *>(rig.entry(QStringLiteral("storeProfitByCategoryCollection"))
                                                           .value(QStringLiteral("data"))
                                                           .value<QObject *>());
        QVERIFY(stored);
        QStringList profits;
        for (StoreProfitCategoryVO *r : stored->objects<StoreProfitCategoryVO>())
            profits << r->profit();
        // The test deletes the collection it took from the entry. The profit texts were copied out
        // beforehand, and only those copies are used from here on.
        delete stored;
        QVERIFY(profits.contains(QStringLiteral("-722.04")));
        QVERIFY(profits.contains(QStringLiteral("(1,204.50)")));
        // The request is made to fail in each pass, so the new view can draw only from the stored
        // copy. The second pass guards the stored records: if drawing wrote the unsigned amounts
        // back to them, the losses would turn up among the profits the next time.
        for (int pass = 0; pass < 2; ++pass) {
            rig.sim->scriptMethod(
                QStringLiteral("StoreProfitByCategory"), sim::SimReply::error(500, QStringLiteral("down")));
            StoreProfitByCategoryView again;
            rig.show(&again);
            platform::FrameTicker::instance().step(1);
            // Compared after a single step and before settling, so this is the drawing of the
            // stored copy, with the failed reply still to be waited for below.
            QCOMPARE(again.chart()->slices(), v.chart()->slices());
            QCOMPARE(again.chartNegative()->slices(), v.chartNegative()->slices());
            QCOMPARE(legendTexts(again), legend);
            QVERIFY(rig.settle(&again));
        }
    }

    // Two draws in one frame give one legend from the last data.
    void oneLegendPerFrame()
    {
        lwtest::ReportRig rig;
        StoreSalesByTagView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        // Lets the legend of the load itself be built before the spy is attached; otherwise it
        // would be counted with the one under test.
        platform::FrameTicker::instance().step(1);
        QSignalSpy legend(&v, &PieReportView::legendChanged);
        v.setIntervalIndex(1);
        v.setIntervalIndex(3);
        platform::FrameTicker::instance().step(1);
        QCOMPARE(legend.count(), 1);
        QCOMPARE(v.legendRows().size(), v.chart()->count());
        // Interval 3 was set last and is what the chart holds now, so comparing the first row's
        // amount ties the legend to that data.
        QCOMPARE(v.legendRows().first().toMap().value(QStringLiteral("valueString1")).toString(),
            v.chart()->legendRow(0).valueString1);
    }

    // Lottery's legend row must show the percent sent with the record, 7.5%, and not the share
    // worked out from the amounts.
    void inventoryLegendPercent()
    {
        lwtest::ReportRig rig;
        CategoryInventoryLevelView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        platform::FrameTicker::instance().step(1);
        const QStringList legend = legendTexts(v);
        QVERIFY2(legend.contains(QStringLiteral("Lottery|7.5%|$9,625")), qPrintable(legend.join(';')));
        const int lottery = int(names(*v.chart()).indexOf(QStringLiteral("Lottery")));
        // Without a clear gap between the two figures the check above would also pass for a legend
        // that printed the pie's own share.
        QVERIFY(qAbs(v.chart()->share(lottery) - 7.5) > 1);
    }

    // Each interval of 103: its rows largest first; the missing member gives an empty pie and legend.
    void intervals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("member");
        // The rows come from the view's own list, so an interval added there is tested without a
        // change here. The first of each pair is the text key of its name, the second the member
        // of the reply that holds its rows.
        for (int i = 0; i < StoreSalesByTagView::intervals().size(); ++i)
            QTest::newRow(qPrintable(StoreSalesByTagView::intervals().at(i).first))
                << i << StoreSalesByTagView::intervals().at(i).second;
    }
    void intervals()
    {
        QFETCH(int, index);
        QFETCH(QString, member);
        lwtest::ReportRig rig;
        // The location is selected before the view is shown, so the first load is already the one
        // for 103.
        rig.select(QStringLiteral("103"));
        StoreSalesByTagView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        // Opened first so that the check after setIntervalIndex() shows that picking an interval
        // closes it.
        v.setIntervalsCalloutOpen(true);
        v.setIntervalIndex(index);
        QVERIFY(!v.intervalsCalloutOpen());
        platform::FrameTicker::instance().step(1);
        // The expected size is taken from the reply the view holds. A missing member converts to
        // an empty array, so the same comparisons ask for an empty pie and legend.
        const QCborArray rows = v.storeSalesByTags().toMap().value(member).toArray();
        QCOMPARE(v.chart()->count(), int(rows.size()));
        QCOMPARE(v.legendRows().size(), int(rows.size()));
        // Equal neighbours are allowed, and a pie with no wedge or one wedge skips the loop.
        for (int i = 1; i < v.chart()->count(); ++i)
            QVERIFY(v.chart()->wedges().at(i - 1).amount >= v.chart()->wedges().at(i).amount);
        // The size comparison above would also pass if an interval lost its rows in the reply, so
        // emptiness is demanded for mtdLY and ruled out for the others.
        if (member == QLatin1String("mtdLY"))
            QCOMPARE(v.chart()->count(), 0);
        else
            QVERIFY(v.chart()->count() > 0);
        if (member == QLatin1String("ytdLY"))
            QCOMPARE(v.chart()->wedges().first().name, QStringLiteral("Tobacco")); // sent last
        QCOMPARE(v.intervalName(), ReportTexts::text(StoreSalesByTagView::intervals().at(index).first));
    }

    // The view is never shown, so it has no data to draw from: changing the interval must be
    // harmless and leave the pie empty.
    void intervalBeforeReply()
    {
        lwtest::ReportRig rig;
        StoreSalesByTagView v;
        QCOMPARE(v.intervalIndex(), 0); // "mtd" when the view opens
        v.setIntervalIndex(2);
        QCOMPARE(v.chart()->count(), 0);
    }

    // On tablets the sidebar shows after activation, refresh and location change; on phones it keeps its state.
    void tabletSidebar_data()
    {
        QTest::addColumn<QString>("formFactor");
        QTest::newRow("tablet") << "tablet";
        QTest::newRow("phone") << "phone";
    }
    void tabletSidebar()
    {
        QFETCH(QString, formFactor);
        lwtest::ReportRig rig;
        // Set before the view is shown, because the view reports no tablet until it is wired.
        rig.model->formFactor()->setValue(formFactor);
        const bool tablet = formFactor == QLatin1String("tablet");
        StoreSalesByTagView v;
        QVERIFY(v.isTablet() == false); // not wired yet
        rig.show(&v);
        QCOMPARE(v.isTablet(), tablet);
        QCOMPARE(rig.model->sidebarVisible(), tablet);
        QVERIFY(rig.settle(&v));
        // Hidden by hand before each event, so a visible sidebar afterwards comes from that event
        // and not from an earlier one. On a phone the same steps show that nothing brings it back.
        rig.model->setSidebarVisible(false);
        // The sidebar is checked straight after the dispatch, without waiting for the reload, so
        // it has to show before the reply is in.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QCOMPARE(rig.model->sidebarVisible(), tablet);
        rig.model->setSidebarVisible(false);
        rig.choose(QStringLiteral("102"));
        QCOMPARE(rig.model->sidebarVisible(), tablet);
        QVERIFY(rig.settle(&v));
    }

    // A profit reply that maps to no record and is not "[]" empties the pies; it is not stored.
    void profitNoList()
    {
        lwtest::ReportRig rig;
        {
            StoreProfitByCategoryView first;
            rig.show(&first);
            QVERIFY(rig.settle(&first));
        }
        const QVariant stored
            = rig.entry(QStringLiteral("storeProfitByCategoryCollection")).value(QStringLiteral("updateTime"));
        rig.sim->scriptMethod(QStringLiteral("StoreProfitByCategory"), sim::SimReply::raw("{}", "application/json"));
        StoreProfitByCategoryView v;
        rig.show(&v);
        // Read while the stored copy is shown. The equal value after the reply means that "{}" did
        // not count as a refresh, although it emptied the pies.
        const QDateTime shown = v.refreshed();
        QVERIFY(rig.settle(&v));
        platform::FrameTicker::instance().step(1);
        QCOMPARE(v.chart()->count(), 0);
        QCOMPARE(v.chartNegative()->count(), 0);
        QVERIFY(v.legendRows().isEmpty());
        QCOMPARE(v.refreshed(), shown);
        QCOMPARE(
            rig.entry(QStringLiteral("storeProfitByCategoryCollection")).value(QStringLiteral("updateTime")), stored);
    }

    // A sales-by-tags body that is not JSON ends as a fault: nothing stored or drawn, both busy states cleared, no
    // toast.
    void tagsNoJson()
    {
        lwtest::ReportRig rig;
        {
            StoreSalesByTagView first;
            rig.show(&first);
            QVERIFY(rig.settle(&first));
        }
        const QVariant stored = rig.entry(QStringLiteral("storeSalesByTags")).value(QStringLiteral("updateTime"));
        rig.sim->scriptMethod(
            QStringLiteral("itemSalesByTags"), sim::SimReply::raw("Fatal error: <b>oops</b>", "text/html"));
        StoreSalesByTagView v;
        rig.show(&v);
        // These wedges come from the stored copy. There must be some, or the unchanged count after
        // the bad reply would prove nothing.
        const int wedges = v.chart()->count();
        QVERIFY(wedges > 0);
        // Drops what was recorded while the view was being shown, so the list compared below holds
        // just the messages that end the load.
        rig.messages.clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        QVERIFY(rig.settle(&v));
        // Unlike the "{}" profit reply, which empties its pies, a body that cannot be read leaves
        // the drawn wedges alone.
        QCOMPARE(v.chart()->count(), wedges);
        QCOMPARE(rig.entry(QStringLiteral("storeSalesByTags")).value(QStringLiteral("updateTime")), stored);
        QCOMPARE(rig.messages, (QStringList {QStringLiteral("hide"), QStringLiteral("busy:0")}));
        QCOMPARE(rig.dialogs.toasts.size(), 0);
    }

    // Leaving turns the tips off and drops the records of the profit view.
    void leavingPies()
    {
        lwtest::ReportRig rig;
        StoreProfitByCategoryView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        // A touched wedge is needed first, or the index would be -1 without removing() doing
        // anything.
        v.chart()->touch(0);
        v.removing();
        QCOMPARE(v.chart()->touchedIndex(), -1);
        QCOMPARE(v.chart()->count(), 0);
        QVERIFY(!v.storeProfitByCategoryCollection());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header; without it the class would lack its meta-object code and fail to link.
LW_TEST_MAIN(TestPieReports)
#include "tst_piereports.moc"
