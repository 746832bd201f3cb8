// The three key-figure cards with their looks at phone and tablet size against the simulated back
// office: a location with its figures, one with negative figures, and the interval chooser open.
// LW_SHOTS=folder keeps each screen as a PNG.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/ListCallout.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "app/controller/UMController.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/locations/KPIGroup.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>

#include <memory>

using namespace ledgerwick;

namespace {

// The text carries no imports, so whatever builds the page has to supply them, the LU prefix
// included. %1 becomes true or false before parsing, so each Loader picks its component once; the
// profit card is one type for both forms.
const char *const Page = R"j(
Rectangle {
    property bool tablet: %1
    color: "#f2f2f2"
    Column {
        x: 12; y: 12
        width: parent.width - 24
        spacing: 12
        Loader { width: parent.width; sourceComponent: tablet ? storeTablet : storePhone }
        Loader { width: parent.width; sourceComponent: tablet ? fuelTablet : fuelPhone }
        LU.ProfitProjectionGroup { width: parent.width }
    }
    Component { id: storePhone; LU.StoreKPIGroup {} }
    Component { id: storeTablet; LU.StoreKPIGroupTablet {} }
    Component { id: fuelPhone; LU.FuelKPIGroup {} }
    Component { id: fuelTablet; LU.FuelKPIGroupTablet {} }
}
)j";

const QStringList CacheNames {
    QStringLiteral("storeKPI"), QStringLiteral("fuelKPI"), QStringLiteral("profitProjection")};

// Removes nine entries, three names for three locations, such as storeKPI of 101. It runs before
// and after each row, so a card can't take its figures from an earlier row's cache.
void clearEntries()
{
    for (const QString &name : CacheNames)
        for (const char *id : {"101", "102", "103"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(name, QString::fromLatin1(id)));
}

/** The items under `root` of type T, through the item tree (a Repeater's rows are no QObject children). */
template<class T> QList<T *> itemsOf(QQuickItem *root)
{
    // Depth first, a parent before its children. The root itself is not tested, and the search
    // goes on below a match, so nested matches are listed too.
    QList<T *> out;
    for (QQuickItem *child : root->childItems()) {
        if (auto *t = qobject_cast<T *>(child))
            out << t;
        out << itemsOf<T>(child);
    }
    return out;
}

/** The texts of the page that are cut off with an ellipsis. */
QStringList truncatedTexts(QQuickItem *page)
{
    QStringList out;
    // With QQuickItem as T every item below the page matches. The text class is private to Qt
    // Quick, so it is known by its class name and read through properties; items hidden by
    // themselves or by a parent don't count.
    for (QQuickItem *item : itemsOf<QQuickItem>(page))
        if (item->inherits("QQuickText") && item->isVisible() && item->property("truncated").toBool())
            out << item->property("text").toString();
    return out;
}

} // namespace

class TestKPIScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    platform::FrameTicker &ticker = platform::FrameTicker::instance();

private slots:
    // One back office serves all data rows; the state that must not carry over is reset in init()
    // and cleanup().
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        UMController::reset();
        ticker.reset();
        // The ticker is shared by the whole process. In manual mode the test moves its time with
        // step() and advance(), which is why the waits below step it themselves.
        ticker.setManual(true);
        platform::DeviceServices::instance().setReachabilityOverride(true);
        clearEntries();
    }
    void cleanup()
    {
        // Qt Test runs cleanup() after a failed row too, so neither the cache entries nor the
        // overrides reach the next row.
        clearEntries();
        ticker.setManual(false);
        platform::DeviceServices::instance().resetOverrides();
    }

    void screens_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("location");
        QTest::newRow("phone, figures") << false << "101";
        QTest::newRow("phone, negative figures") << false << "103";
        QTest::newRow("tablet, figures") << true << "101";
        QTest::newRow("tablet, negative figures") << true << "103";
    }
    // Each card draws a row per row of its own with every cell in full; on the phone the chooser
    // opens over the cards and its choice moves all three.
    void screens()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, location);
        // Width decides what gets cut off: after the page's margins the cards have 540 - 24 = 516
        // px on the phone and 1280 - 24 = 1256 px on the tablet.
        lwtest::QmlTestWindow w(tablet ? QSize(1280, 1000) : QSize(540, 1500));
        // init() had no engine yet, so the language is applied again, this time with the engine of
        // this window.
        Localization::apply(QStringLiteral("en_US"), &w.engine());
        ApplicationContext &ctx = w.context();
        Model *model = ctx.model();
        model->setAccountUrl(sim->baseUrl());
        // Token and type must be stored before the cards are activated, since activation starts
        // their loads. The simulator issues the token itself, so it is one it knows.
        EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey),
            sim->server().issueToken(sim->server().demoEmail()));
        EncryptedLocalStorageHelper::setValue(
            QString::fromLatin1(Ledgerwickservice::AuthTypeKey), QStringLiteral("bearer"));
        // The form is given twice, here in the model and as the page's tablet property. Both must
        // agree, or the page would load cards of the other form.
        model->formFactor()->setValue(tablet ? QStringLiteral("tablet") : QStringLiteral("phone"));
        auto *loc = new LocationModel(model);
        loc->setId(location);
        auto *vo = new LocationVO(loc);
        vo->setId(location);
        loc->setLocationVO(vo);
        model->setSelectedLocation(loc);

        auto *page = w.create<QQuickItem>(QByteArray(Page).replace("%1", tablet ? "true" : "false"));
        QVERIFY(page);
        // The page's root sets no size of its own and the column takes its width from it, so
        // without this the cards would have no room.
        page->setSize(w.window().size());
        // The search is by the common C++ base, so it finds the phone and the tablet variants
        // alike: store, fuel and profit.
        const QList<KPIGroup *> cards = itemsOf<KPIGroup>(page);
        QCOMPARE(cards.size(), 3);
        for (KPIGroup *card : cards) {
            ctx.wire(card);
            QCOMPARE(card->tablet(), tablet);
            card->viewActivateHandler();
        }
        // Waits at most 10 s for all three cards. qWaitFor() runs the event loop between polls, so
        // replies can arrive, while each poll moves the manual ticker on.
        QVERIFY(QTest::qWaitFor(
            [&] {
                ticker.step();
                return std::all_of(cards.begin(), cards.end(), [](KPIGroup *c) { return c->pendingLoads() == 0; });
            },
            10000));
        // A frame has to pass before heights and cut-off texts are read, as the rows of the loaded
        // figures are laid out by then.
        QVERIFY(w.waitForFrame());
        for (KPIGroup *card : cards) {
            QVERIFY2(card->hasRecord(), card->metaObject()->className());
            // Titles and row names are texts of the bundle, never its keys.
            QVERIFY(!card->titleText().isEmpty());
            QVERIFY2(!card->titleText().contains(QLatin1Char('_')), qPrintable(card->titleText()));
            for (const QVariant &r : card->listDataProvider()) {
                const QVariantMap row = r.toMap();
                QVERIFY2(row.value(QStringLiteral("name")) != row.value(QStringLiteral("key")),
                    qPrintable(row.value(QStringLiteral("key")).toString()));
            }
            const auto rows = itemsOf<MultiFieldsItemRenderer>(card);
            QCOMPARE(rows.size(), card->listDataProvider().size());
            for (MultiFieldsItemRenderer *row : rows) {
                // Four columns on the tablet, two on the phone. The check after it maps the row's
                // bottom edge into the card, with half a pixel of tolerance for fractional
                // layouts.
                QVERIFY2(row->columnCount() == (tablet ? 4 : 2), card->metaObject()->className());
                // Rows lie within their card.
                QVERIFY(row->mapToItem(card, QPointF(0, row->height())).y() <= card->height() + 0.5);
            }
        }
        QCOMPARE(truncatedTexts(page), QStringList());
        const QString form = tablet ? QStringLiteral("tablet") : QStringLiteral("phone");
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        // Half a second of ticker time lets running animations move on before the picture. The
        // folder must exist already: save() does not create it, and its failure counts as a test
        // failure.
        auto shot = [&](const QString &name) {
            ticker.advance(500);
            QVERIFY(w.waitForFrame());
            if (!dir.isEmpty())
                QVERIFY(w.window().grabWindow().save(QDir(dir).filePath(name + ".png")));
        };
        shot(QStringLiteral("kpi-%1-%2").arg(form, location));
        // The chooser part below is for the phone only; a tablet row ends here.
        if (tablet)
            return;

        KPIGroup *store = nullptr;
        // Exactly one of the three class names contains "Store", so the loop can't pick a wrong
        // card.
        for (KPIGroup *card : cards)
            if (QByteArray(card->metaObject()->className()).contains("Store"))
                store = card;
        QVERIFY(store);
        store->custom1Label_clickHandler();
        QVERIFY(store->calloutOpen());
        // The callout is searched below the store card, so it has to be part of that card's item
        // tree while open.
        const auto callouts = itemsOf<ListCallout>(store);
        QCOMPARE(callouts.size(), 1);
        ListCallout *callout = callouts.first();
        QVERIFY(callout->isOpen());
        QCOMPARE(callout->property("selectedItem").toString(), store->custom1Label());
        shot(QStringLiteral("kpi-phone-%1-intervals").arg(location));
        // Closes with a choice, the last interval of the list. It is made on the store card alone,
        // yet the loop below expects its label on all three cards.
        callout->close(true, store->custom1Labels().constLast());
        QVERIFY(!store->calloutOpen());
        for (KPIGroup *card : cards)
            QCOMPARE(card->custom1Label(), store->custom1Labels().constLast());
        // Another interval can bring longer labels and figures, so the cut-off check is repeated
        // once a new frame is drawn.
        QVERIFY(w.waitForFrame());
        QCOMPARE(truncatedTexts(page), QStringList());
        shot(QStringLiteral("kpi-phone-%1-%2").arg(location, store->intervalKey()));
    }
};

LW_TEST_MAIN(TestKPIScreens)
#include "tst_kpiscreens.moc"
