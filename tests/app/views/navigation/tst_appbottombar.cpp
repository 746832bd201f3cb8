// The bottom bar: the document pick list, the vertical swipe against the status bar, denied
// buttons, and when the promotion strip shows.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/ListCallout.h"
#include "app/controller/permissions/IPermissionModel.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/utils/DeviceUtil.h"
#include "app/utils/Localization.h"
#include "app/views/navigation/AppBottomBar.h"
#include "brenlo/components/core/Density.h"
#include "platform/ticker/FrameTicker.h"

using namespace ledgerwick;

namespace {

// The search runs over QObject children at any depth and matches on objectName. It returns null
// when nothing matches, and most tests here use the result straight away, so renaming a part in
// the QML crashes or fails them.
QQuickItem *part(QQuickItem *root, const char *name)
{
    return root->findChild<QQuickItem *>(QString::fromLatin1(name));
}

} // namespace

// Each test builds a fresh bar through makeBar, drives it by button name, press or swipe, and
// counts the itemSelected signals it sends. The window is built once and shared, and with it the
// DeviceUtil and the UserProfileController in its context, so whatever a test changes there has to
// be put back before the next row runs.
class TestAppBottomBar : public QObject
{
    Q_OBJECT
    lwtest::QmlTestWindow *window = nullptr;

    AppBottomBar *makeBar(bool allowed = true)
    {
        auto *bar = window->create<AppBottomBar>("LU.AppBottomBar { width: 400 }");
        // The stub ignores the permission model and gives the same answer to every question, so
        // the guarded buttons depend on `allowed` alone.
        if (bar)
            bar->setRights([allowed](const IPermissionModel &) { return allowed; });
        return bar;
    }

private slots:
    void initTestCase()
    {
        // Manual mode is set before the window exists, so nothing built in it starts on real time.
        platform::FrameTicker::instance().setManual(true);
        window = new lwtest::QmlTestWindow(QSize(400, 700));
    }
    void cleanupTestCase() { delete window; }
    void cleanup()
    {
        platform::FrameTicker::instance().reset();
        // The status bar height belongs to the shared context and outlives the bar; without this
        // the 40 set by a swipe row would still hold in later tests.
        window->context().get<DeviceUtil>()->setStatusBarHeight(0);
    }

    void pickList_data()
    {
        QTest::addColumn<QString>("row");
        // An empty option means that the choice must send nothing.
        QTest::addColumn<QString>("option");
        QTest::newRow("merchandise") << Localization::text("merchandise_invoices")
                                     << "docs_and_files_merchandise_invoice";
        QTest::newRow("fuel") << Localization::text("fuel_invoices") << "docs_and_files_fuel";
        QTest::newRow("expense") << Localization::text("expense_invoices") << "docs_and_files_expense";
        QTest::newRow("lottery") << Localization::text("lottery_invoices") << "docs_and_files_lottery";
        QTest::newRow("another text") << "Receipts"
                                      << "";
    }
    void pickList()
    {
        QFETCH(QString, row);
        QFETCH(QString, option);
        std::unique_ptr<AppBottomBar> bar(makeBar());
        QSignalSpy sent(bar.get(), &AppBottomBar::itemSelected);
        ListCallout *callout = bar->docsAndFilesCallout();
        QVERIFY(callout);
        QQuickItem *docs = part(bar.get(), "docsAndFilesLabel");
        // The label is passed as the anchor, and the callout must report that same item as its
        // owner.
        bar->pressButton(QStringLiteral("docs"), docs);
        QVERIFY(callout->isOpen());
        QCOMPARE(callout->owner(), docs);
        // The list must show the bar's own array in the same order, because the row index looked
        // up in that array is pressed in the list further down.
        QCOMPARE(callout->dataProvider().toStringList(), bar->docsAndFilesCalloutArrayCollection());
        QCOMPARE(sent.count(), 0); // the button itself sends nothing

        // "Receipts" is not in the array, so indexOf gives -1 and the callout is closed by hand
        // with that text. This covers a close that carries a row for which the bar has no option.
        const int index = int(bar->docsAndFilesCalloutArrayCollection().indexOf(row));
        if (index >= 0)
            callout->list()->pressRow(index); // the user's choice closes it with the row
        else
            callout->close(true, row);
        QVERIFY(!callout->isOpen());
        // Exactly one signal is expected for a known row, so a choice reported both by the list
        // and by the closing callout would fail here.
        QCOMPARE(sent.count(), option.isEmpty() ? 0 : 1);
        if (!option.isEmpty())
            QCOMPARE(sent.at(0).at(0).toString(), option);
        // The selection is cleared after each choice, so the same row counts as a new choice the
        // next time the list opens.
        QCOMPARE(callout->list()->selectedIndex(), -1);
    }

    void aPressOutsideSendsNothing()
    {
        std::unique_ptr<AppBottomBar> bar(makeBar());
        QSignalSpy sent(bar.get(), &AppBottomBar::itemSelected);
        ListCallout *callout = bar->docsAndFilesCallout();
        bar->pressButton(QStringLiteral("docs"));
        // A real choice comes first, so that an outside press on the second opening would be
        // caught if it sent the earlier row again.
        callout->list()->pressRow(1);
        QVERIFY(!callout->isOpen());
        sent.clear();
        bar->pressButton(QStringLiteral("docs"));
        QVERIFY(callout->isOpen());
        callout->pressOutside();
        QVERIFY(!callout->isOpen());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(callout->list()->selectedIndex(), -1);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        // The name given to pressButton and the objectName of the button item are separate
        // strings; cycle_count, for example, is drawn by cycleCountButton.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("option");
        QTest::newRow("locations") << "locations"
                                   << "locationsButton"
                                   << "locations_list";
        QTest::newRow("scan") << "scan"
                              << "scanButton"
                              << "start_software_barcode_scan";
        QTest::newRow("inventory count") << "cycle_count"
                                         << "cycleCountButton"
                                         << "cycle_count";
        QTest::newRow("shelf tags") << "shelf_tags"
                                    << "shelfTagsButton"
                                    << "shelf_tags";
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, part);
        QFETCH(QString, option);
        for (const bool allowed : {true, false}) {
            std::unique_ptr<AppBottomBar> bar(makeBar(allowed));
            QSignalSpy sent(bar.get(), &AppBottomBar::itemSelected);
            // The fetched variable `part` hides the helper function of the same name, hence the
            // leading `::`.
            auto *look = qobject_cast<BottomBarButton *>(::part(bar.get(), part.toLatin1().constData()));
            QVERIFY(look);
            // The locations list needs no right.
            const bool open = allowed || button == QLatin1String("locations");
            QCOMPARE(look->disabled(), !open);
            // The option is asked for twice, once through the button item and once through the bar
            // by name. An open button therefore sends 2 signals, and a denied one must be stopped
            // on both ways and send 0.
            look->press();
            bar->pressButton(button);
            QCOMPARE(sent.count(), open ? 2 : 0);
            if (open)
                QCOMPARE(sent.at(0).at(0).toString(), option);
        }
    }

    void deniedDocumentsOpenNoPickList()
    {
        std::unique_ptr<AppBottomBar> bar(makeBar(false));
        QVERIFY(qobject_cast<BottomBarButton *>(part(bar.get(), "docsAndFilesLabel"))->disabled());
        // The bar is asked by name, past the disabled button, so the refusal has to come from the
        // bar itself.
        bar->pressButton(QStringLiteral("docs"));
        QVERIFY(!bar->docsAndFilesCallout()->isOpen());
    }

    void swipe_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<double>("fromBottom"); // authored pixels above the bar's bottom edge
        QTest::addColumn<bool>("scans");
        QTest::newRow("0: above the bar") << 0.0 << 200.0 << true;
        QTest::newRow("0: near the top") << 0.0 << 89.0 << true;
        QTest::newRow("0: at the bottom") << 0.0 << 1.0 << true;
        // The rows at 41 and 39 stand one pixel to either side of a 40 pixel status bar: a swipe
        // starting 41 above the bottom edge scans, one starting 39 above it does not. With a
        // height of 0 even a start at 1 scans.
        QTest::newRow("40: above the strip") << 40.0 << 41.0 << true;
        QTest::newRow("40: inside the strip") << 40.0 << 39.0 << false;
        QTest::newRow("40: at the bottom") << 40.0 << 1.0 << false;
    }
    void swipe()
    {
        QFETCH(double, statusBar);
        QFETCH(double, fromBottom);
        QFETCH(bool, scans);
        window->context().get<DeviceUtil>()->setStatusBarHeight(statusBar);
        // Denied rights leave the swipe as it is: it still scans.
        std::unique_ptr<AppBottomBar> bar(makeBar(false));
        QSignalSpy sent(bar.get(), &AppBottomBar::itemSelected);
        const double dp = brenlo::Density::instance()->scale();
        // swipe takes a y in the bar's own scaled coordinates, measured from its top. At a scale
        // of 2, for example, 41 authored pixels become a start at height - 82.
        bar->swipe(bar->height() - fromBottom * dp);
        QCOMPARE(sent.count(), scans ? 1 : 0);
        if (scans)
            QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("start_software_barcode_scan"));
    }

    void promotionStrip_data()
    {
        QTest::addColumn<QVariant>("products");
        QTest::addColumn<bool>("strip");
        // An invalid variant and an empty list are opposite cases: while the products are not
        // loaded the strip stays hidden, but a loaded list with nothing in it shows it.
        QTest::newRow("not loaded") << QVariant() << false;
        QTest::newRow("back office") << QVariant(QVariantList {1, 11}) << false;
        QTest::newRow("loss prevention only") << QVariant(QVariantList {11}) << true;
        QTest::newRow("none") << QVariant(QVariantList {}) << true;
    }
    void promotionStrip()
    {
        QFETCH(QVariant, products);
        QFETCH(bool, strip);
        auto *profile = window->context().get<UserProfileController>();
        // The products are set before the bar is created, so this part checks the state the bar
        // starts with.
        profile->setEnabledProducts(products);
        std::unique_ptr<AppBottomBar> bar(makeBar());
        QCOMPARE(bar->promoVisible(), strip);
        QCOMPARE(part(bar.get(), "promoGroup")->isVisible(), strip);
        // Unloading the products under a living bar must hide the strip at once. It also leaves
        // the shared profile unloaded for the next test.
        profile->setEnabledProducts(QVariant());
        QVERIFY(!part(bar.get(), "promoGroup")->isVisible());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// it.
LW_TEST_MAIN(TestAppBottomBar)
#include "tst_appbottombar.moc"
