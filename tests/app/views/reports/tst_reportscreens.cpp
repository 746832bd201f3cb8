// The five report screens with their looks, at phone and tablet size, against the simulated back
// office: they load without a QML warning, draw their rows, pies and legends, and a tap on a wedge
// shows its tip. With LW_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "QmlTestWindow.h"
#include "ReportRig.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/views/reports/FuelChartReportView.h"
#include "app/views/reports/FuelSalesDetailsView.h"
#include "app/views/reports/PieReportView.h"
#include "app/views/reports/PriceHistoryReportView.h"
#include "app/views/reports/PriceReportView.h"
#include "app/views/reports/ReportViewRegistry.h"
#include "app/views/reports/StoreSalesByTagView.h"
#include "app/views/reports/VIPReportView.h"
#include "platform/collections/ListCollection.h"

#include <QDir>
#include <QQmlComponent>

#include <cmath>

using namespace ledgerwick;

namespace {

// Does nothing unless the variable is set, so ordinary runs write no files. The folder is created
// on demand, and a name such as "VIPReportView-phone" becomes "VIPReportView-phone.png" in it.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// The handler that was active before ours. collect() passes each message on to it, and
// cleanupTestCase() puts it back.
QtMessageHandler s_previous = nullptr;
// The warnings of the current test. It is at file level because a Qt message handler is a plain
// function and has no object to keep state in.
QStringList s_warnings;
// Stands in front of the normal handler and notes the QML warnings. The message still goes on, so
// the test log stays complete.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings that name a qrc address or QML count against a screen. Other warnings are
    // logged but do not fail the test.
    if (type == QtWarningMsg && (message.contains(QLatin1String("qrc:")) || message.contains(QLatin1String("QML"))))
        s_warnings.append(message);
    s_previous(type, context, message);
}

/** The first report row under `item` (rows sit in their list's content item). */
MultiFieldsItemRenderer *firstRow(QQuickItem *item)
{
    // The item itself is tried first, then its children depth first. Null means no row has been
    // made yet, which the caller uses to go on waiting.
    if (auto *row = qobject_cast<MultiFieldsItemRenderer *>(item))
        return row;
    for (QQuickItem *child : item->childItems())
        if (MultiFieldsItemRenderer *row = firstRow(child))
            return row;
    return nullptr;
}

/** An item under `item` by name, also one a Repeater made. */
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Walks the visual tree through childItems(), because findChild() follows QObject parents and
    // the two trees need not agree for items made by a Repeater.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The right edge in scene coordinates, so that items under different parents can be compared
// directly.
double sceneRight(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width(), 0)).x();
}

} // namespace

class TestReportScreens : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for the whole class and before the first screen is created, so warnings
    // raised while a component loads are caught as well.
    void initTestCase() { s_previous = qInstallMessageHandler(collect); }
    void cleanupTestCase() { qInstallMessageHandler(s_previous); }
    // Starts each row with an empty warning list. The ticker runs by itself here, as these tests
    // wait on the event loop instead of stepping frames.
    void init()
    {
        s_warnings.clear();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(false);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("formFactor");
        // Twelve views in two sizes make 24 rows. The names are those under which the registry
        // keeps the looks.
        for (const char *v : {"VIPReportView", "InventoryAdjustmentHistoryView", "StoreProfitByCategoryView",
                 "CategoryInventoryLevelView", "StoreSalesByTagView", "StoreSalesDetailsView", "GPMDetailsView",
                 "PoolMarginDetailsView", "FuelSalesDetailsView", "FuelProfitDetailsView", "PriceReportView",
                 "PriceHistoryReportView"})
            for (const char *f : {"phone", "tablet"})
                QTest::addRow("%s %s", v, f) << QString::fromLatin1(v) << QString::fromLatin1(f);
    }
    void screens()
    {
        QFETCH(QString, view);
        QFETCH(QString, formFactor);
        lwtest::ReportRig rig;
        // Set before the component is created, so the look is built for this form factor from the
        // start and does not have to switch.
        rig.model->formFactor()->setValue(formFactor);
        const bool tablet = formFactor == QLatin1String("tablet");
        lwtest::QmlTestWindow win(tablet ? QSize(1024, 720) : QSize(400, 720));
        QQmlComponent c(&win.engine(), ReportViewRegistry::instance().look(view));
        // The cast gives null both when creation fails and when the root is not a ReportView. The
        // component's error string is printed in either case.
        auto *item = qobject_cast<ReportView *>(c.create());
        QVERIFY2(item, qPrintable(c.errorString()));
        // The parent item puts the screen into the window but does not own it, so the item is
        // deleted by hand at the end.
        item->setParentItem(win.root());
        item->setSize(win.window().size());
        // The rig's back office instead of the window's bare context.
        item->setServices(rig.model, rig.service, &rig.ctx.bus());
        // Starts the load, so it comes after setServices(): the request has to go to the rig's
        // back office.
        item->viewActivateHandler();
        // Both conditions are needed. No pending load alone would also be true after a failed one,
        // and a valid time says that a report was really taken.
        QVERIFY(QTest::qWaitFor([&] { return item->pendingLoads() == 0 && item->refreshed().isValid(); }, 10000));
        // The casts ask for base classes as well as single views, so a screen runs each block that
        // fits it and skips the others.
        if (auto *pies = qobject_cast<PieReportView *>(item))
            QVERIFY(QTest::qWaitFor([&] { return !pies->legendRows().isEmpty(); }, 5000));
        if (auto *vip = qobject_cast<VIPReportView *>(item))
            QCOMPARE(vip->rows()->length(), 4);
        // The series are waited for separately, as the chart may be filled later than the report
        // is taken.
        if (auto *charts = qobject_cast<ChartReportView *>(item)) {
            QVERIFY(QTest::qWaitFor([&] { return !charts->series().isEmpty(); }, 5000));
            QVERIFY(charts->chart());
        }
        // A short pause before the picture, so that it shows the drawn screen and not a
        // half-finished frame.
        QTest::qWait(200);
        save(win.window(), view + '-' + formFactor);
        if (auto *tags = qobject_cast<StoreSalesByTagView *>(item)) {
            // A tap on the largest wedge, which starts at twelve o'clock.
            auto *chart = item->findChild<QQuickItem *>(QStringLiteral("chart"));
            QVERIFY(chart);
            // A share in percent. Its wedge spans share / 100 * 2 pi, so half of that is the
            // middle: a share of 40 spans 144 degrees and is tapped at 72.
            const double share = tags->chart()->share(0);
            const double angle = share / 100 * M_PI; // the middle of the first wedge
            // Well inside the pie and away from the centre, where wedges meet. A chart of 200 by
            // 300 gives 200 * 0.85 / 2 * 0.6 = 51 pixels.
            const double r = std::min(chart->width(), chart->height()) * 0.85 / 2 * 0.6;
            const QPointF centre = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2));
            // The angle runs clockwise from twelve o'clock, so sine gives x and cosine gives y.
            // The cosine is subtracted because y grows downwards in the scene.
            const QPoint at(int(centre.x() + r * std::sin(angle)), int(centre.y() - r * std::cos(angle)));
            QTest::mouseClick(&win.window(), Qt::LeftButton, {}, at);
            QVERIFY(QTest::qWaitFor([&] { return tags->chart()->touchedIndex() == 0; }, 3000));
            // The tapped wedge must also be the one pulled out, so the two indices have to agree.
            QCOMPARE(tags->chart()->explodedIndex(), 0);
            QTest::qWait(200);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-tip"));
            // The interval list opened and a pick.
            tags->setIntervalsCalloutOpen(true);
            QTest::qWait(100);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-intervals"));
            tags->setIntervalIndex(3);
        }
        if (auto *fuel = qobject_cast<FuelChartReportView *>(item)) {
            // The interval picker opened from its button, and a pick by month.
            auto *button = item->findChild<QQuickItem *>(QStringLiteral("intervalsButton"));
            QVERIFY(button);
            QTest::mouseClick(&win.window(), Qt::LeftButton, {},
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
            QVERIFY(QTest::qWaitFor([&] { return fuel->intervalsCalloutOpen(); }, 2000));
            QTest::qWait(200);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-intervals"));
            fuel->setIntervalIndex(4);
            QTest::qWait(300);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-month"));
            // A range and not one figure, because the number of months depends on which fuel
            // screen is running.
            QVERIFY(fuel->dataLength() >= 1 && fuel->dataLength() <= 4); // 101 reports at most four months
        }
        if (auto *prices = qobject_cast<PriceReportView *>(item)) {
            QCOMPARE(prices->competitors().size(), 3);
            // The grade picker opened from its button.
            auto *button = item->findChild<QQuickItem *>(QStringLiteral("itemLabel"));
            QVERIFY(button);
            QTest::mouseClick(&win.window(), Qt::LeftButton, {},
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
            QTest::qWait(200);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-grades"));
        }
        if (auto *history = qobject_cast<PriceHistoryReportView *>(item)) {
            QVERIFY(QTest::qWaitFor([&] { return history->chartSeries().size() == 4; }, 3000));
            // Switches from the list to the chart. The chart item has to be visible and hold all
            // four series before its tip can be tried.
            history->toggleDisplay();
            auto *chart = item->findChild<QQuickItem *>(QStringLiteral("chart"));
            QVERIFY(chart);
            // The count is read by property name because the test only knows the chart as a plain
            // QQuickItem.
            QVERIFY(QTest::qWaitFor([&] { return chart->isVisible() && chart->property("count").toInt() == 4; }, 3000));
            QTest::qWait(300);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-chart"));
            // A tap on a line shows its tip; leaving the screen takes it away.
            const QVariantList points = history->chartSeries().last().toMap().value(QStringLiteral("points")).toList();
            // The second point of the last series, whose x and y give the place for the tip.
            const QPointF at(points.at(1).toMap().value(QStringLiteral("x")).toDouble(),
                points.at(1).toMap().value(QStringLiteral("y")).toDouble());
            // The function is called by name through the meta object, not by a click on the thin
            // line. Functions written in QML take their arguments as QVariant, hence the wrapping
            // of both.
            QVERIFY(QMetaObject::invokeMethod(
                chart, "showTip", Q_ARG(QVariant, QStringLiteral("Diesel")), Q_ARG(QVariant, at)));
            auto *tip = chart->findChild<QQuickItem *>(QStringLiteral("dataTip"));
            QVERIFY(tip && tip->isVisible());
            // The tip must carry the price of that point, formatted as money with three decimals.
            QVERIFY(tip->property("_displayText").toString().contains(QLatin1String("$4.249")));
            QTest::qWait(100);
            save(win.window(), view + '-' + formFactor + QStringLiteral("-tip"));
            // The tip has to vanish at deactivated() already, while the item still exists and can
            // be asked.
            item->deactivated();
            QVERIFY(!tip->isVisible());
        }
        // The price history screen gets this call a second time after the block above, so leaving
        // twice must do no harm there.
        item->deactivated();
        item->removing();
        // Deleted before the warnings are checked, so bindings that complain while the screen is
        // torn down fail the test too.
        delete item;
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    }

    // The list reports' captions: the label caption starts where the row labels start, and each
    // value caption ends where its figures end, at phone and tablet size.
    void listCaptionsOverTheirFigures_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("formFactor");
        QTest::addColumn<QString>("labelCaption");
        // Must have as many names as the row has value fields. The test compares the two counts
        // before it pairs them by index.
        QTest::addColumn<QStringList>("valueCaptions"); // one per value column, left to right
        for (const char *f : {"phone", "tablet"}) {
            QTest::addRow("VIP %s", f) << "VIPReportView" << f << "loadsLabel"
                                       << QStringList {"header1", "header2", "header3"};
            // The adjustments report has two captions over its first value column, label1t and
            // label1b. Each gets its own row, since a row can name only one caption per column.
            QTest::addRow("adjustments %s", f)
                << "InventoryAdjustmentHistoryView" << f << "labelDate" << QStringList {"label1t", "label2"};
            QTest::addRow("adjustments, lower caption %s", f)
                << "InventoryAdjustmentHistoryView" << f << "labelDate" << QStringList {"label1b", "label2"};
        }
    }
    void listCaptionsOverTheirFigures()
    {
        QFETCH(QString, view);
        QFETCH(QString, formFactor);
        QFETCH(QString, labelCaption);
        QFETCH(QStringList, valueCaptions);
        lwtest::ReportRig rig;
        rig.model->formFactor()->setValue(formFactor);
        lwtest::QmlTestWindow win(formFactor == QLatin1String("tablet") ? QSize(1024, 720) : QSize(400, 720));
        QQmlComponent c(&win.engine(), ReportViewRegistry::instance().look(view));
        auto *item = qobject_cast<ReportView *>(c.create());
        QVERIFY2(item, qPrintable(c.errorString()));
        item->setParentItem(win.root());
        item->setSize(win.window().size());
        item->setServices(rig.model, rig.service, &rig.ctx.bus());
        item->viewActivateHandler();
        QVERIFY(QTest::qWaitFor([&] { return item->pendingLoads() == 0 && item->refreshed().isValid(); }, 10000));
        MultiFieldsItemRenderer *row = nullptr;
        // The lambda also stores the row it finds. A width above zero means the list has laid it
        // out. Before that its positions would be meaningless.
        QVERIFY(QTest::qWaitFor([&] { return (row = firstRow(item)) && row->width() > 0; }, 3000));
        QTest::qWait(50);
        QQuickItem *caption = findItem(item, labelCaption);
        QVERIFY(caption);
        // Compares left edges in scene coordinates: the caption against the row's left edge plus
        // its inset, which is where the row label begins.
        QCOMPARE(caption->mapToScene(QPointF()).x(), row->mapToScene(QPointF(row->paddingLeftInset(), 0)).x());
        // The left edge of each value field inside the row. All fields share one width, so the
        // right edge is x plus fieldWidth().
        const QVariantList xs = row->fieldXs();
        QCOMPARE(xs.size(), valueCaptions.size());
        for (int i = 0; i < valueCaptions.size(); ++i) {
            QQuickItem *head = findItem(item, valueCaptions.at(i));
            QVERIFY2(head, qPrintable(valueCaptions.at(i)));
            // With a row at scene x 0, a field at 250 and a width of 70 the figures end at 320. A
            // caption ending at 319.6 passes, one ending at 319.5 does not.
            const double figuresRight = row->mapToScene(QPointF(xs.at(i).toDouble() + row->fieldWidth(), 0)).x();
            // Half a pixel leaves room for rounding in the layout but not for a visible shift. On
            // failure the message gives both positions.
            QVERIFY2(std::abs(sceneRight(head) - figuresRight) < 0.5,
                qPrintable(QStringLiteral("%1 ends at %2, its figures at %3")
                               .arg(valueCaptions.at(i))
                               .arg(sceneRight(head))
                               .arg(figuresRight)));
        }
        item->removing();
        delete item;
    }

    // As a user would: the sales-by-tags report on a phone, another interval picked by taps, two
    // wedges tapped, another location chosen and a refresh.
    void walkThrough()
    {
        lwtest::ReportRig rig;
        lwtest::QmlTestWindow win(QSize(400, 720));
        QQmlComponent c(&win.engine(), ReportViewRegistry::instance().look(QStringLiteral("StoreSalesByTagView")));
        auto *view = qobject_cast<StoreSalesByTagView *>(c.create());
        QVERIFY2(view, qPrintable(c.errorString()));
        view->setParentItem(win.root());
        view->setSize(win.window().size());
        view->setServices(rig.model, rig.service, &rig.ctx.bus());
        view->activated();
        // The legend is waited for as well, because the wedges and shares read below belong to a
        // finished chart.
        QVERIFY(QTest::qWaitFor([&] { return view->pendingLoads() == 0 && !view->legendRows().isEmpty(); }, 10000));
        // The first wedge before any pick. The name is only checked at the end, to show that the
        // report started with a real tag.
        const QString mtdFirst = view->chart()->wedges().first().name;

        // The middle of an item in window coordinates, which is what mouseClick() expects.
        auto centreOf = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        // In this look the object called intervalsCallout is the button that opens the list. The
        // list itself is intervalsList.
        auto *button = view->findChild<QQuickItem *>(QStringLiteral("intervalsCallout"));
        QVERIFY(button);
        QTest::mouseClick(&win.window(), Qt::LeftButton, {}, centreOf(button));
        QVERIFY(QTest::qWaitFor([&] { return view->intervalsCalloutOpen(); }, 2000));
        auto *list = view->findChild<QQuickItem *>(QStringLiteral("intervalsList"));
        QVERIFY(list && list->isVisible());
        // The fourth entry, "ytd".
        const QPoint ytd = list->mapToScene(QPointF(list->width() / 2, list->height() * 3.5 / 8)).toPoint();
        QTest::mouseClick(&win.window(), Qt::LeftButton, {}, ytd);
        // A pick must both change the interval and close the list, or the next tap on the chart
        // would land on the list.
        QVERIFY(QTest::qWaitFor([&] { return view->intervalIndex() == 3 && !view->intervalsCalloutOpen(); }, 2000));
        // Waits until the legend has caught up with the new interval, with one legend row per
        // wedge.
        QVERIFY(QTest::qWaitFor([&] { return view->legendRows().size() == view->chart()->count(); }, 2000));

        auto *chart = view->findChild<QQuickItem *>(QStringLiteral("chart"));
        const QPointF centre = chart->mapToScene(QPointF(chart->width() / 2, chart->height() / 2));
        const double r = std::min(chart->width(), chart->height()) * 0.85 / 2 * 0.6;
        // Taps the middle of the wedge that runs from one cumulative share to the other, in
        // percent. From 40 to 60 the middle is 50 percent, half a turn, straight below the centre.
        auto tapShare = [&](double from, double to) {
            const double angle = (from + to) / 2 / 100 * 2 * M_PI;
            QTest::mouseClick(&win.window(), Qt::LeftButton, {},
                QPoint(int(centre.x() + r * std::sin(angle)), int(centre.y() - r * std::cos(angle))));
        };
        // Read after the pick, since another interval has other wedges and other shares.
        const double s0 = view->chart()->share(0), s1 = view->chart()->share(1);
        // The second wedge begins where the first ends. Tapping it and then the first shows that
        // the pulled-out wedge moves with the taps.
        tapShare(s0, s0 + s1);
        QVERIFY(QTest::qWaitFor([&] { return view->chart()->explodedIndex() == 1; }, 2000));
        tapShare(0, s0);
        QVERIFY(QTest::qWaitFor([&] { return view->chart()->explodedIndex() == 0; }, 2000));
        save(win.window(), QStringLiteral("walkthrough-ytd-tapped"));

        rig.choose(QStringLiteral("102"));
        // The location is part of the condition because the old report stays up under its own
        // location until 102's reply has been drawn.
        QVERIFY(QTest::qWaitFor(
            [&] { return view->pendingLoads() == 0 && view->reportLocation() == QLatin1String("102"); }, 10000));
        QCOMPARE(view->intervalIndex(), 3); // the chosen interval stays
        // The same message the refresh button's users rely on, here sent with the new location
        // still chosen. The chart must come out of it with wedges.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(QTest::qWaitFor([&] { return view->pendingLoads() == 0; }, 10000));
        QVERIFY(!view->chart()->wedges().isEmpty());
        QVERIFY(!mtdFirst.isEmpty());
        view->removing();
        delete view;
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    }

    // As a new user would: the fuel sales by month through the picker, another grade in the price
    // report, its history button, and the history's switch and grade picker, all by taps.
    void walkThroughFuelAndPrices()
    {
        lwtest::ReportRig rig;
        lwtest::QmlTestWindow win(QSize(400, 720));
        // Clicks an item at a fraction of its width and height, by default in the middle.
        auto tap = [&](QQuickItem *item, double fx = 0.5, double fy = 0.5) {
            QVERIFY(item);
            QTest::mouseClick(&win.window(), Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint());
        };
        // Row i of the open callout.
        auto tapRow = [&](QObject *view, const char *calloutName, int i) {
            // The callout is looked up as a plain QObject and its state read by property name, so
            // it need not be a visual item.
            auto *callout = view->findChild<QObject *>(QString::fromLatin1(calloutName));
            QVERIFY(callout);
            QVERIFY(QTest::qWaitFor([&] { return callout->property("shown").toBool(); }, 2000));
            QTest::qWait(100); // placed and faded in
            QQuickItem *rows = nullptr;
            // The rows are looked up anew on each try, since they may not exist or have no height
            // until the callout is open.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    rows = view->findChild<QQuickItem *>(QStringLiteral("calloutRows"));
                    return rows && rows->isVisible() && rows->height() > 0;
                },
                2000));
            // The rows share the height evenly: four rows in 176 are 44 each, and row 3 is tapped
            // at 44 * 3.5 = 154.
            const double rowHeight = rows->property("height").toDouble() / rows->property("count").toDouble();
            QTest::mouseClick(&win.window(), Qt::LeftButton, {},
                rows->mapToScene(QPointF(rows->width() / 2, rowHeight * (i + 0.5))).toPoint());
        };
        // Creates a screen on the rig's services and starts its load. The component ends with this
        // call, the item lives on and has to be deleted by the caller.
        auto make = [&](const char *name) {
            QQmlComponent c(&win.engine(), ReportViewRegistry::instance().look(QString::fromLatin1(name)));
            auto *item = qobject_cast<ReportView *>(c.create());
            if (!item)
                qWarning() << c.errorString();
            item->setParentItem(win.root());
            item->setSize(win.window().size());
            item->setServices(rig.model, rig.service, &rig.ctx.bus());
            item->viewActivateHandler();
            return item;
        };

        auto *sales = qobject_cast<FuelSalesDetailsView *>(make("FuelSalesDetailsView"));
        QVERIFY(sales);
        // The series are part of the wait, so the interval button is tapped only when the chart
        // has something to regroup.
        QVERIFY(QTest::qWaitFor([&] { return sales->pendingLoads() == 0 && sales->series().size() == 4; }, 10000));
        tap(sales->findChild<QQuickItem *>(QStringLiteral("intervalsButton")));
        QVERIFY(QTest::qWaitFor([&] { return sales->intervalsCalloutOpen(); }, 2000));
        // Rows count from 0, so this is the fifth entry, the same index that the check below
        // expects.
        tapRow(sales, "intervalsList", 4);
        QVERIFY(QTest::qWaitFor([&] { return sales->intervalIndex() == 4 && !sales->intervalsCalloutOpen(); }, 2000));
        // Regrouping by month changes the points along the axis, not the number of series.
        QCOMPARE(sales->series().size(), 4);
        QCOMPARE(sales->dataLength(), 4); // September to December
        QTest::qWait(200);
        save(win.window(), QStringLiteral("walkthrough-fuel-by-month"));
        sales->removing();
        delete sales;

        auto *prices = qobject_cast<PriceReportView *>(make("PriceReportView"));
        QVERIFY(prices);
        QVERIFY(QTest::qWaitFor([&] { return prices->pendingLoads() == 0 && prices->items().size() == 4; }, 10000));
        tap(prices->findChild<QQuickItem *>(QStringLiteral("itemLabel")));
        tapRow(prices, "itemsCallout", 3);
        // The fourth row in this report is Diesel. The price below must follow the pick without
        // another load.
        QVERIFY(QTest::qWaitFor([&] { return prices->currentProduct() == QLatin1String("Diesel"); }, 2000));
        QCOMPARE(prices->retailLabel(), QStringLiteral("$4.219"));
        QCOMPARE(prices->costUpdateDateLabel(), QString()); // this retail has no date
        auto *callout = prices->findChild<QObject *>(QStringLiteral("itemsCallout"));
        // The next tap has to wait until the callout is gone, or it would hit the callout instead
        // of the history button.
        QVERIFY(QTest::qWaitFor([&] { return !callout->property("shown").toBool(); }, 2000));
        QSignalSpy pushes(prices, &PriceReportView::pushRequested);
        tap(prices->findChild<QQuickItem *>(QStringLiteral("historyButton")));
        // The button may be disabled, depending on whether the view can go forward. Then the tap
        // must ask for nothing, otherwise for exactly one push.
        QCOMPARE(pushes.size(), prices->forwardEnabled() ? 1 : 0);
        QTest::qWait(200);
        save(win.window(), QStringLiteral("walkthrough-price-diesel"));
        prices->deactivated();
        delete prices;

        auto *history = qobject_cast<PriceHistoryReportView *>(make("PriceHistoryReportView"));
        QVERIFY(history);
        QVERIFY(
            QTest::qWaitFor([&] { return history->pendingLoads() == 0 && history->chartSeries().size() == 4; }, 10000));
        // findChild() matches object names letter for letter, so this spelling has to be the same
        // as in the look.
        auto *switchButton = history->findChild<QQuickItem *>(QStringLiteral("swithButton"));
        // One tap shows the chart and a second brings the list back, so the grade is picked while
        // the list is showing.
        tap(switchButton);
        QVERIFY(QTest::qWaitFor([&] { return history->chartShown(); }, 2000));
        tap(switchButton);
        QVERIFY(QTest::qWaitFor([&] { return !history->chartShown(); }, 2000));
        tap(history->findChild<QQuickItem *>(QStringLiteral("itemLabel")));
        // The same row index as in the price report but another grade: this picker has its own
        // order, with Regular 87 in the fourth place.
        tapRow(history, "itemsCallout", 3);
        QVERIFY(QTest::qWaitFor([&] { return history->currentProduct() == QLatin1String("Regular 87"); }, 2000));
        // The picked grade must bring its own list of four prices, not just a new caption.
        QCOMPARE(history->priceHistoryList()->length(), 4);
        history->deactivated();
        delete history;
        // Checked after all three screens are deleted, so it covers their creation, use and
        // teardown together.
        QVERIFY2(s_warnings.isEmpty(), qPrintable(s_warnings.join('\n')));
    }
};

LW_TEST_MAIN(TestReportScreens)
#include "tst_reportscreens.moc"
