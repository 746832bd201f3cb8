// The shell's routing over the navigator and main-layer models: menu options allowed and denied,
// card requests, the document rule, back key, back button and edge swipes, barcodes, pictures.
// Fixture cards and views stand in for those of later subsystems; they record what reaches them.
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/Card.h"
#include "app/controller/permissions/IPermissionModel.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/ImageEvent.h"
#include "app/events/Messages.h"
#include "app/events/NavigationEvent.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/navigation/CardOperations.h"
#include "app/navigation/MainLayer.h"
#include "app/navigation/NavigationRouter.h"
#include "app/navigation/ShellServices.h"
#include "app/navigation/ViewNavigator.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "platform/ticker/FrameTicker.h"

#include <QKeyEvent>
#include <QRegularExpression>

using namespace ledgerwick;

namespace {

// The cards are created by QML and the browser by the rig, so they share one global record. It
// outlives a test and is emptied by each new Rig.
QStringList g_calls; // "member.operation(argument)", in order

/** Every card operation the routing may call, recorded under the card's member name. */
class FixtureCard : public Card,
                    public IBarcodeCard,
                    public IInitCard,
                    public IRecordCard,
                    public IFilterCard,
                    public IInvoiceCard,
                    public IInvoiceItemCard,
                    public IPermissionRequestCard,
                    public IDataCard,
                    public IPopulateCard
{
    Q_OBJECT
public:
    // Swipeable by default, so a test that wants a card which back and swipes cannot close has to
    // switch this off.
    explicit FixtureCard(QQuickItem *parent = nullptr) : Card(parent) { setSwipeable(true); }
    // Set by the Rig after creation; without it the recorded calls could not be told apart by
    // card.
    QString member;
    // The barcode, init and data calls are only recorded and do not show the card. If a card is
    // visible after one of them, the routing has shown it.
    void handleBarcodeScanned(const QString &code) override { log("handleBarcodeScanned", code); }
    void init() override { log("init", QString()); }
    void init(const QVariant &record) override { log("init", record.toString()); }
    void open(QObject *model) override
    {
        // A null model is neither recorded nor shown, which the row "filters of null" depends on.
        if (!model)
            return;
        log("open", model->objectName());
        setVisible(true);
    }
    void showInvoice(QObject *invoice) override
    {
        // A null invoice is a valid argument and means a new one.
        log("showInvoice", invoice ? invoice->objectName() : QStringLiteral("new"));
        setVisible(true);
    }
    void editItem(QObject *item, QObject *invoice) override
    {
        // Both objects are read without a check, so the routing has to turn down a request that
        // lacks one of them before it gets here.
        log("editItem", item->objectName() + '/' + invoice->objectName());
        setVisible(true);
    }
    void showRequest(const QStringList &texts) override
    {
        log("showRequest", texts.join('|'));
        setVisible(true);
    }
    void setCardData(const QVariant &data) override { log("data", data.toString()); }
    void populate() override { log("populate", QString()); }

private:
    void log(const char *op, const QString &arg) const
    {
        // For example "docflowDocumentCard.data(doc1)", the notation used in the calls columns of
        // the tables.
        g_calls.append(QStringLiteral("%1.%2(%3)").arg(member, QLatin1String(op), arg));
    }
};

/** A navigator view that keeps the data it was pushed with. */
class FixtureView : public QQuickItem, public INavigatorView
{
    Q_OBJECT
public:
    void setViewData(const QVariant &data) override { viewData = data; }
    QVariant viewData;
};

// Takes the place of the price book and records what it is asked for. A menu choice passes no data
// and reads "browser.browse()", a scan passes the code.
class FixtureBrowser : public QObject, public IPricebookBrowser
{
    Q_OBJECT
public:
    void browse(const QVariant &data) override
    {
        g_calls.append(QStringLiteral("browser.browse(%1)").arg(data.toString()));
    }
    QString getStatus() const override { return QStringLiteral("idle"); }
signals:
    void change();
};

// visibleCards() reports in this order, so the expected lists in the tables have to name the cards
// in the same order.
const QStringList AllCards = {"locationsListCard", "shiftReportCard", "docflowDocumentCard", "editInvoiceCard",
    "editInvoiceItemCard", "cycleCountCard", "printShelfTagsCard", "krvLiveCard", "brenloCard", "krvJournalEventCard",
    "krvJournalFilterCard", "pricebookItemCard", "imageViewerCard", "permissionRequestCard"};

/** The navigator, the main layer with a fixture card for every member, and the router over them. */
struct Rig
{
    lwtest::QmlTestWindow window {QSize(640, 960)};
    Model model {nullptr};
    ViewNavigator navigator;
    MainLayer layer;
    platform::MessageBus bus;
    FixtureBrowser browser;
    // Declared after the navigator, layer, model, bus and browser it points to, so it is destroyed
    // before them.
    NavigationRouter router {&navigator, &layer, &model, &bus};
    // Class names, without namespace, of the rights to refuse. Empty means that everything is
    // allowed.
    QStringList denied;
    QStringList screens, events, busMessages;
    // The router asks for this through a callback at the time it acts, so a test can turn the
    // phone into a tablet halfway through.
    bool tablet = false;
    bool menuButtonVisible = true;
    int menuOpened = 0;
    QHash<QString, FixtureCard *> cards;

    // With fewer members a test gets a layer in which cards are missing. The constructor connects
    // everything the router asks for to fields of the rig, so a test controls it by setting a
    // field and reads the outcome from another.
    explicit Rig(const QStringList &members = AllCards)
    {
        qmlRegisterType<FixtureCard>("Fixture", 1, 0, "FixtureCard");
        layer.setHost(window.root());
        for (const QString &m : members) {
            // Created hidden, so a card seen later was shown by the test or by the routing.
            auto *c = window.create<FixtureCard>("import Fixture\nFixtureCard { visible: false }");
            c->member = m;
            cards.insert(m, c);
            layer.setCard(m, c);
        }
        // The name and address of the view are ignored, so the views need not be registered and
        // each push gets the same kind of item.
        navigator.setFactory([this](const QString &, const QUrl &) {
            auto *v = new FixtureView;
            v->setParentItem(window.root());
            return v;
        });
        // Reduces the class name of the right to its last part and looks it up in the denied list:
        // "ledgerwick::PriceBookmanager" becomes "PriceBookmanager".
        router.setRights([this](const IPermissionModel &p) {
            return !denied.contains(QString::fromLatin1(p.metaObject()->className()).section(QStringLiteral("::"), -1));
        });
        // The first callback keeps the names of visited screens, the second the events as one text
        // joined with slashes, such as "PRICEBOOK/BARCODE_SCANNED/" followed by the label.
        router.setAnalytics({[this](const QString &s) { screens.append(s); },
            [this](const QString &c, const QString &a, const QVariant &l) {
                events.append(c + '/' + a + '/' + l.toString());
            }});
        router.setChrome({[this] { return menuButtonVisible; }, [this] { ++menuOpened; }, [this] { return tablet; },
            [] { return 1.0; }});
        router.setPricebookBrowser(&browser);
        // From here on events sent over the bus reach the router; the tests use the bus just as
        // the application's own senders would.
        router.subscribe();
        bus.subscribe<SignOutMessage>(&navigator, [this](const SignOutMessage &) { busMessages.append("SignOut"); });
        // Records card requests that pass over the bus, the router's own included. That is how a
        // table can tell that a denied option asked for permission.
        bus.subscribe<CardNavigationEvent>(&navigator, [this](const CardNavigationEvent &e) {
            busMessages.append(e.type + ':' + e.data.toStringList().join('|'));
        });
        g_calls.clear();
    }

    /** Views pushed without slides; the last one with a slide still running when `sliding`. */
    void views(const QStringList &names, bool sliding = false)
    {
        for (int i = 0; i < names.size(); ++i) {
            const bool last = i == names.size() - 1;
            // A slide stays unfinished because the ticker is manual and the tests do not advance
            // it before they act. A failed check in this helper marks the test as failed but
            // returns only from the helper.
            QVERIFY(navigator.pushView(
                names.at(i), QVariant(), last && sliding ? ViewNavigator::Slide : ViewNavigator::Immediate));
        }
    }
    // Shows cards directly, past the router, so nothing is recorded. The members must be among
    // those the rig was built with.
    void show(const QStringList &members)
    {
        for (const QString &m : members)
            cards.value(m)->setVisible(true);
    }
    QStringList visibleCards() const
    {
        QStringList out;
        for (const QString &m : AllCards)
            if (cards.contains(m) && cards.value(m)->isVisible())
                out.append(m);
        return out;
    }
};

} // namespace

// Each test builds its own Rig, brings views and cards into a starting state, triggers one thing
// and compares what is left: the view stack, the visible cards and the recorded calls, screens and
// messages.
class TestNavigationRouter : public QObject
{
    Q_OBJECT
private slots:
    // Slides and closing animations then stand still until a test advances them, which makes the
    // moments in between testable.
    void initTestCase() { platform::FrameTicker::instance().setManual(true); }
    void cleanup() { platform::FrameTicker::instance().reset(); }

    // Each row gives the state before and after one menu choice. The last three columns hold the
    // calls on cards and browser, the screens reported to analytics and the messages on the bus;
    // an empty list there means that nothing at all may be recorded.
    void menuOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("deny");
        QTest::addColumn<QStringList>("viewsBefore");
        QTest::addColumn<QStringList>("visibleBefore");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QStringList>("viewsAfter");
        QTest::addColumn<QStringList>("visibleAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QStringList>("bus");
        const QStringList summary {"LocationMenuView"};
        const QStringList none;
        // The values streamed into a row must match the types and order of the columns, so the
        // parameters follow that order and the literals become QString here.
        auto add = [](const char *name, const char *option, QStringList deny, QStringList before, QStringList visible,
                       bool tablet, QStringList after, QStringList visibleAfter, QStringList calls, QStringList screens,
                       QStringList bus) {
            QTest::newRow(name) << QString::fromLatin1(option) << deny << before << visible << tablet << after
                                << visibleAfter << calls << screens << bus;
        };
        add("sign out", "sign_out", none, summary, none, false, summary, none, none, none, {"SignOut"});
        // The two options show the same card on a phone, but only "locations" reports a screen. On
        // a tablet "locations_list" shows nothing.
        add("locations phone", "locations", none, summary, none, false, summary, {"locationsListCard"}, none,
            {"locations"}, none);
        add("locations_list phone", "locations_list", none, summary, none, false, summary, {"locationsListCard"}, none,
            none, none);
        add("locations_list tablet", "locations_list", none, summary, none, true, summary, none, none, none, none);
        // The summary is pushed again on top of the report; the router does not go back to the one
        // at the bottom. If the summary is already in front, nothing happens.
        add("summary pushed", "location_summary", none, {"LocationMenuView", "VIPReportView"}, none, false,
            {"LocationMenuView", "VIPReportView", "LocationMenuView"}, none, none, none, none);
        add("summary active", "location_summary", none, summary, none, false, summary, none, none, none, none);
        add("pricebook", "pricebook", none, summary, none, false, summary, none, {"browser.browse()"}, {"pricebook"},
            none);
        add("pricebook denied", "pricebook", {"PriceBookmanager"}, summary, none, false, summary, none, none, none,
            none);
        add("cycle count", "cycle_count", none, summary, none, false, summary, {"cycleCountCard"}, none,
            {"cycle_count"}, none);
        // Choosing a card that is already visible changes nothing and reports no screen. Shelf
        // tags differ: the row further down expects the screen to be reported again.
        add("cycle count visible", "cycle_count", none, summary, {"cycleCountCard"}, false, summary, {"cycleCountCard"},
            none, none, none);
        add("cycle count denied", "cycle_count", {"Cyclecounttickets"}, summary, none, false, summary, none, none, none,
            none);
        add("live cameras", "krv_live", none, summary, none, false, summary, {"krvLiveCard"}, {"krvLiveCard.init()"},
            {"krv_live"}, none);
        add("live cameras visible", "krv_live", none, summary, {"krvLiveCard"}, false, summary, {"krvLiveCard"}, none,
            none, none);
        add("live cameras denied", "krv_live", {"VideoJournalreport"}, summary, none, false, summary, none, none, none,
            none);
        // Shown although the video right is denied: that right governs the live cameras and the
        // journal, not this card.
        add("ordering devices", "brenlo", {"VideoJournalreport"}, summary, none, false, summary, {"brenloCard"},
            {"brenloCard.init()"}, {"brenlo"}, none);
        // The journal is a view and not a card, so the stack grows and no screen is reported. With
        // the journal in front a second choice adds nothing.
        add("journal", "krv_pos_journal", none, summary, none, false, {"LocationMenuView", "POSJournalView"}, none,
            none, none, none);
        add("journal active", "krv_pos_journal", none, {"LocationMenuView", "POSJournalView"}, none, false,
            {"LocationMenuView", "POSJournalView"}, none, none, none, none);
        add("journal denied", "krv_pos_journal", {"VideoJournalreport"}, summary, none, false, summary, none, none,
            none, none);
        add("shelf tags visible", "shelf_tags", none, summary, {"printShelfTagsCard"}, false, summary,
            {"printShelfTagsCard"}, none, {"shelf_tags"}, none);
        add("shelf tags denied", "shelf_tags", {"ShelfTags"}, summary, none, false, summary, none, none, none, none);
        // Pushed a second time although it is already in front, unlike the journal and the
        // summary.
        add("receive purchases", "receive_purchases", none, {"LocationMenuView", "ReceivePurschasesView"}, none, false,
            {"LocationMenuView", "ReceivePurschasesView", "ReceivePurschasesView"}, none, none, none, none);
        // Taken from the application's own description of the right, so the expected text follows
        // the catalogue and is not repeated here.
        const QString crumb = ExtendedDescriptionProviderText();
        // The other denied options in this table simply do nothing. This one sends a permission
        // request over the bus, which comes back to the router and opens the permission card with
        // the description of the missing right.
        add("receive purchases denied", "receive_purchases",
            {"StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport"}, summary, none, false, summary,
            {"permissionRequestCard"}, {"permissionRequestCard.showRequest(" + crumb + ")"}, none,
            {"permission_request:" + crumb});
        add("documents pushed", "docs_and_files_expense", none, summary, none, false,
            {"LocationMenuView", "DocflowListView"}, none, none, none, none);
        add("documents denied", "docs_and_files_fuel", {"DocsScanner"}, summary, none, false, summary, none, none, none,
            none);
        // These names lead nowhere in the router, "x" being one that does not exist. They must
        // leave views, cards and records untouched.
        for (const char *id : {"calendar", "home", "add_location", "profile", "history", "favorites", "about", "x"})
            add(id, id, none, summary, none, false, summary, none, none, none, none);
    }
    void menuOptions()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, deny);
        QFETCH(QStringList, viewsBefore);
        QFETCH(QStringList, visibleBefore);
        QFETCH(bool, tablet);
        Rig rig;
        rig.denied = deny;
        rig.tablet = tablet;
        rig.views(viewsBefore);
        rig.show(visibleBefore);
        // Whatever the preparation recorded is dropped, so the calls column covers the menu choice
        // alone.
        g_calls.clear();
        rig.router.menuDrawer_itemSelectedHandler(option);
        QTEST(rig.navigator.viewNames(), "viewsAfter");
        QTEST(rig.visibleCards(), "visibleAfter");
        QTEST(g_calls, "calls");
        QTEST(rig.screens, "screens");
        QTEST(rig.busMessages, "bus");
    }

    // On a tablet the locations are a sidebar switched through the model, not a card opened over
    // the view, but the screen is reported as on a phone.
    void locationsOnTabletShowTheSidebar()
    {
        Rig rig;
        rig.tablet = true;
        rig.router.menuDrawer_itemSelectedHandler(NavigationEvent::LOCATIONS_OPTION);
        QVERIFY(rig.model.sidebarVisible());
        QCOMPARE(rig.screens, QStringList {"locations"});
        // A location chosen there keeps it; on phones the overlay hides.
        rig.cards.value("locationsListCard")->setVisible(true);
        // The location itself plays no part here, so null is enough; what counts is that a choice
        // was made.
        rig.bus.dispatch(LocationSelectedMessage(nullptr));
        QVERIFY(rig.cards.value("locationsListCard")->isVisible());
        rig.tablet = false;
        rig.bus.dispatch(LocationSelectedMessage(nullptr));
        // No frame was advanced in between, so the card is hidden at once and does not wait for a
        // closing animation.
        QVERIFY(!rig.cards.value("locationsListCard")->isVisible());
    }

    // Each document kind uses the same view, so the view name cannot tell them apart; the
    // localised title passed as view data does. The columns hold the keys of these titles.
    void documentRule_data()
    {
        QTest::addColumn<QString>("shownTitleKey"); // "" when no document list is active
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("viewsAfter");
        QTest::addColumn<QString>("titleKeyAfter");
        QTest::newRow("other view pushes")
            << ""
            << "docs_and_files_lottery" << QStringList {"LocationMenuView", "DocflowListView"} << "lottery_invoices";
        QTest::newRow("same kind stays") << "expense_invoices"
                                         << "docs_and_files_expense"
                                         << QStringList {"LocationMenuView", "DocflowListView"} << "expense_invoices";
        // The stack keeps its two entries: the list of the other kind takes the place of the shown
        // one and is not put on top of it.
        QTest::newRow("other kind replaces")
            << "expense_invoices"
            << "docs_and_files_fuel" << QStringList {"LocationMenuView", "DocflowListView"} << "fuel_invoices";
        QTest::newRow("merchandise") << "fuel_invoices"
                                     << "docs_and_files_merchandise_invoice"
                                     << QStringList {"LocationMenuView", "DocflowListView"} << "merchandise_invoices";
    }
    void documentRule()
    {
        QFETCH(QString, shownTitleKey);
        QFETCH(QString, option);
        Rig rig;
        rig.views({"LocationMenuView"});
        // A replaced view may be deleted. The guarded pointer then becomes null and can still be
        // compared, where a plain one would be dangling.
        QPointer<QQuickItem> before;
        if (!shownTitleKey.isEmpty()) {
            QVERIFY(rig.navigator.pushView(
                "DocflowListView", Localization::text(shownTitleKey.toLatin1().constData()), ViewNavigator::Immediate));
            before = rig.navigator.activeView();
        }
        rig.router.menuDrawer_itemSelectedHandler(option);
        QTEST(rig.navigator.viewNames(), "viewsAfter");
        QFETCH(QString, titleKeyAfter);
        const QString title = Localization::text(titleKeyAfter.toLatin1().constData());
        QCOMPARE(rig.navigator.activeViewData().toString(), title);
        // The navigator's own note of the data and what the view was actually given have to agree.
        QCOMPARE(static_cast<FixtureView *>(rig.navigator.activeView())->viewData.toString(), title);
        // The view object may stay the same only if the kind did. With expense to expense both
        // sides are true; with no list shown before, the pointer is null, the keys differ and both
        // sides are false.
        QCOMPARE(rig.navigator.activeView() == before.data(), shownTitleKey == titleKeyAfter);
        QCOMPARE(NavigationRouter::documentTypeOfTitle(title).isEmpty(), false);
    }

    // Each row sends one card request with its data. Requests with unusable data expect empty
    // lists throughout: no card, no call, no screen.
    void cardRequests_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QStringList>("visibleBefore");
        QTest::addColumn<QStringList>("visibleAfter");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("screens");
        // The rows store plain pointers to these objects and are read after this function has
        // returned, so the objects have to be static.
        static QObject invoice, item, filter;
        invoice.setObjectName("inv7");
        item.setObjectName("line2");
        filter.setObjectName("filters");
        const QStringList none;
        QTest::newRow("document") << "docflow_document" << QVariant("doc1") << none
                                  << QStringList {"docflowDocumentCard"}
                                  << QStringList {"docflowDocumentCard.data(doc1)"} << QStringList {"docflow_document"};
        // A visible document card takes the new document. The journal event card further down does
        // the opposite: if it is visible it keeps its event and the request is dropped.
        QTest::newRow("document replaces")
            << "docflow_document" << QVariant("doc2") << QStringList {"docflowDocumentCard"}
            << QStringList {"docflowDocumentCard"} << QStringList {"docflowDocumentCard.data(doc2)"}
            << QStringList {"docflow_document"};
        QTest::newRow("shift") << "shift_report_document" << QVariant("shift9") << none
                               << QStringList {"shiftReportCard"} << QStringList {"shiftReportCard.data(shift9)"}
                               << QStringList {"shift_report_document"};
        QTest::newRow("invoice") << "invoice_document" << QVariant::fromValue<QObject *>(&invoice) << none
                                 << QStringList {"editInvoiceCard"} << QStringList {"editInvoiceCard.showInvoice(inv7)"}
                                 << none;
        // No data means a new invoice, whereas the text in the next row is data of the wrong kind
        // and is refused.
        QTest::newRow("new invoice") << "invoice_document" << QVariant() << none << QStringList {"editInvoiceCard"}
                                     << QStringList {"editInvoiceCard.showInvoice(new)"} << none;
        QTest::newRow("invoice of a text") << "invoice_document" << QVariant("inv7") << none << none << none << none;
        // The line opens above its invoice, and the invoice card stays visible below it. Both
        // objects are needed; the next row leaves out the invoice and nothing opens.
        QTest::newRow("invoice line") << "invoice_item_document"
                                      << QVariant(QVariantMap {{"item", QVariant::fromValue<QObject *>(&item)},
                                             {"invoice", QVariant::fromValue<QObject *>(&invoice)}})
                                      << QStringList {"editInvoiceCard"}
                                      << QStringList {"editInvoiceCard", "editInvoiceItemCard"}
                                      << QStringList {"editInvoiceItemCard.editItem(line2/inv7)"} << none;
        QTest::newRow("invoice line without invoice")
            << "invoice_item_document" << QVariant(QVariantMap {{"item", QVariant::fromValue<QObject *>(&item)}})
            << none << none << none << none;
        QTest::newRow("journal event") << "krv_pos_journal_event" << QVariant("ev1") << none
                                       << QStringList {"krvJournalEventCard"}
                                       << QStringList {"krvJournalEventCard.init(ev1)"}
                                       << QStringList {"krv_pos_journal_event"};
        QTest::newRow("journal event kept")
            << "krv_pos_journal_event" << QVariant("ev2") << QStringList {"krvJournalEventCard"}
            << QStringList {"krvJournalEventCard"} << none << none;
        QTest::newRow("permission") << "permission_request" << QVariant(QStringList {"A > B"}) << none
                                    << QStringList {"permissionRequestCard"}
                                    << QStringList {"permissionRequestCard.showRequest(A > B)"} << none;
        QTest::newRow("filters") << "krv_pos_journal_filters_request" << QVariant::fromValue<QObject *>(&filter) << none
                                 << QStringList {"krvJournalFilterCard"}
                                 << QStringList {"krvJournalFilterCard.open(filters)"} << none;
        // The null reaches no visible card and leaves no call, in contrast to the invoice, where
        // null stands for a new one.
        QTest::newRow("filters of null") << "krv_pos_journal_filters_request" << QVariant() << none << none << none
                                         << none;
        QTest::newRow("unknown") << "calendar" << QVariant("x") << none << none << none << none;
    }
    void cardRequests()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, data);
        QFETCH(QStringList, visibleBefore);
        Rig rig;
        rig.views({"LocationMenuView"});
        rig.show(visibleBefore);
        // Sent over the bus and not by a direct call, so the router's subscription is covered as
        // well.
        rig.bus.dispatch(CardNavigationEvent(type, data));
        QTEST(rig.visibleCards(), "visibleAfter");
        QTEST(g_calls, "calls");
        QTEST(rig.screens, "screens");
    }

    // A missing card must not stop the routing. The requests for the shift report and the cycle
    // count fall away without a screen being reported, since nothing was shown, and the scan goes
    // on to the price book because no card can take it.
    void unregisteredCardDoesNothing()
    {
        Rig rig(QStringList {}); // no card at all, and none registered under these names
        rig.views({"LocationMenuView"});
        rig.bus.dispatch(CardNavigationEvent(CardNavigationEvent::NAVIGATE_SHIFT_REPORT, "s"));
        rig.router.menuDrawer_itemSelectedHandler(NavigationEvent::CYCLE_COUNT);
        rig.router.onBarcodeScanned("123");
        QVERIFY(rig.layer.members().isEmpty());
        QVERIFY(rig.screens.isEmpty());
        QCOMPARE(g_calls, QStringList {"browser.browse(123)"});
    }

    // The front column chooses what lies before the views: nothing, a shift report card that can
    // or cannot be closed, or the locations card as a sidebar. The remaining columns say whether
    // the view stack shrank, whether that card closes, how often the menu opened and whether the
    // sidebar is shown.
    void backAndSwipes_data()
    {
        QTest::addColumn<QString>("action"); // key, button, left, right, middle
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QStringList>("views");
        QTest::addColumn<bool>("sliding");
        QTest::addColumn<QString>("front"); // "", "swipeable", "fixed", "sidebar"
        QTest::addColumn<bool>("menuHidden");
        QTest::addColumn<QStringList>("viewsAfter");
        QTest::addColumn<bool>("cardCloses");
        QTest::addColumn<int>("menuOpened");
        QTest::addColumn<bool>("sidebar");
        const QStringList login {"LoginView"}, summary {"LocationMenuView"};
        const QStringList report {"LocationMenuView", "VIPReportView"};
        auto add = [](const char *name, const char *action, bool tablet, QStringList views, bool sliding,
                       const char *front, bool menuHidden, QStringList after, bool closes, int menu, bool sidebar) {
            QTest::newRow(name) << QString::fromLatin1(action) << tablet << views << sliding
                                << QString::fromLatin1(front) << menuHidden << after << closes << menu << sidebar;
        };
        // With a single view there is nothing to go back to, so the stack stays. The key still
        // counts as handled, as the test body checks.
        add("key on login", "key", false, login, false, "", false, login, false, 0, false);
        add("key on summary", "key", false, summary, false, "", false, summary, false, 0, false);
        add("key on report pops", "key", false, report, false, "", false, summary, false, 0, false);
        // While a slide is running the key does not pop a second view.
        add("key during slide", "key", false, report, true, "", false, report, false, 0, false);
        add("key closes card", "key", false, report, false, "swipeable", false, report, true, 0, false);
        // A card that cannot be closed holds the key back: neither the card nor the report behind
        // it goes.
        add("key on fixed card", "key", false, report, false, "fixed", false, report, false, 0, false);
        add("key on tablet card", "key", true, report, false, "swipeable", false, report, true, 0, false);
        add("key closes sidebar", "key", true, report, false, "sidebar", false, report, true, 0, false);
        add("button phone pops", "button", false, report, false, "", false, summary, false, 0, false);
        add("button phone card", "button", false, report, false, "swipeable", false, report, true, 0, false);
        // On a tablet the button acts on the views and ignores the card in front. It pops even
        // during a slide and leaves the sidebar shown, also when only one view is left, as in the
        // next row.
        add("button tablet pops", "button", true, report, true, "swipeable", false, summary, false, 0, true);
        add("button tablet one view", "button", true, summary, false, "", false, summary, false, 0, true);
        // A swipe from the left edge opens the menu only if no card lies in front, the menu button
        // is visible and the user is past the login; the next four rows take away one condition
        // each.
        add("left opens menu", "left", false, summary, false, "", false, summary, false, 1, false);
        add("left on login", "left", false, login, false, "", false, login, false, 0, false);
        add("left with card", "left", false, summary, false, "swipeable", false, summary, false, 0, false);
        add("left menu hidden", "left", false, summary, false, "", true, summary, false, 0, false);
        add("left over sidebar", "left", true, summary, false, "sidebar", false, summary, false, 0, false);
        // A swipe from the right edge acts like the back key: the card first, then the view, and
        // nothing while a slide is running.
        add("right pops", "right", false, report, false, "", false, summary, false, 0, false);
        add("right closes card", "right", false, report, false, "swipeable", false, report, true, 0, false);
        add("right during slide", "right", false, report, true, "", false, report, false, 0, false);
        add("middle", "middle", false, report, false, "swipeable", false, report, false, 0, false);
    }
    void backAndSwipes()
    {
        QFETCH(QString, action);
        QFETCH(bool, tablet);
        QFETCH(QStringList, views);
        QFETCH(bool, sliding);
        QFETCH(QString, front);
        QFETCH(bool, menuHidden);
        Rig rig;
        rig.tablet = tablet;
        rig.menuButtonVisible = !menuHidden;
        rig.views(views, sliding);
        FixtureCard *card = nullptr;
        if (front == "sidebar") {
            card = rig.cards.value("locationsListCard");
        } else if (!front.isEmpty()) {
            card = rig.cards.value("shiftReportCard");
            card->setSwipeable(front == "swipeable");
            rig.cards.value("locationsListCard")->setVisible(true); // a card below it is never the one closed
        }
        if (card)
            card->setVisible(true);
        // Two cards may be visible now, and the upper one must be found. Without a card both sides
        // are null.
        QCOMPARE(rig.layer.foregroundElement(), card);
        const double width = rig.window.root()->width();
        if (action == "key") {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
            // True is expected in each key row, even where nothing closes or pops, so the key is
            // not passed on. Any other key must be left alone.
            QVERIFY(rig.router.onAndroidBackButtonPress(&back));
            QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QVERIFY(!rig.router.onAndroidBackButtonPress(&other));
        } else if (action == "button") {
            rig.router.backButton_clickHandler();
        } else {
            // The position is 59 from an edge or exactly in the middle. With a width of 640 that
            // is 59, 581 or 320.
            rig.router.swipeHandler(action == "left" ? 59 : action == "right" ? width - 59 : width / 2, width);
        }
        QTEST(rig.navigator.viewNames(), "viewsAfter");
        QFETCH(bool, cardCloses);
        if (card) {
            QCOMPARE(card->closing(), cardCloses); // with its animation, not at once
            QVERIFY(card->isVisible());
            // Time stands still until this call, so the card above is still visible while already
            // closing. After it the animation has run out, and a card that was not closing is
            // still there.
            platform::FrameTicker::instance().advance(400);
            QCOMPARE(card->isVisible(), !cardCloses);
        }
        // The locations card lies below and was visible all along. A back action that closed more
        // than the front card would show here.
        if (front == "swipeable" || front == "fixed")
            QVERIFY(rig.cards.value("locationsListCard")->isVisible());
        QTEST(rig.menuOpened, "menuOpened");
        QTEST(rig.model.sidebarVisible(), "sidebar");
    }

    // A scan goes to a card that can take it or else to the price book, and is reported to
    // analytics once in either case. The calls column shows the code as it arrives after
    // normalising.
    void barcodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<bool>("pricebookRight");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("events");
        const QStringList none;
        // Thirteen digits with a leading zero lose that zero and arrive as twelve. The twelve
        // digits of the next row keep theirs.
        QTest::newRow("0 + 12 digits") << "0123456789012" << QStringList {"cycleCountCard"} << true
                                       << QStringList {"cycleCountCard.handleBarcodeScanned(123456789012)"} << 1;
        QTest::newRow("12 with 0") << "012345678901" << QStringList {"printShelfTagsCard"} << true
                                   << QStringList {"printShelfTagsCard.handleBarcodeScanned(012345678901)"} << 1;
        // Only one zero is dropped: fourteen digits become thirteen, and the second zero stays.
        QTest::newRow("14 with 00") << "00123456789012" << QStringList {"editInvoiceCard"} << true
                                    << QStringList {"editInvoiceCard.handleBarcodeScanned(0123456789012)"} << 1;
        QTest::newRow("empty") << "" << QStringList {"cycleCountCard"} << true << none << 0;
        // Three cards that take codes are visible, and the shelf tags were shown first. The cycle
        // count gets the code, so the router's own order decides and the others receive nothing.
        QTest::newRow("first visible takes it")
            << "42" << QStringList {"printShelfTagsCard", "cycleCountCard", "krvJournalFilterCard"} << true
            << QStringList {"cycleCountCard.handleBarcodeScanned(42)"} << 1;
        // The permission card lies above the filter card but is not one that takes codes, so being
        // in front does not matter.
        QTest::newRow("filter card") << "42" << QStringList {"krvJournalFilterCard", "permissionRequestCard"} << true
                                     << QStringList {"krvJournalFilterCard.handleBarcodeScanned(42)"} << 1;
        // Each fixture card could handle a code, the shift report included; the router does not
        // offer it one and opens the price book. The zero of a short code is kept.
        QTest::newRow("price book") << "042" << QStringList {"shiftReportCard"} << true
                                    << QStringList {"browser.browse(042)"} << 1;
        // Without the right the price book stays closed, but the scan is still reported.
        QTest::newRow("no right: only analytics") << "0123456789012" << none << false << none << 1;
        QTest::newRow("not digits: routed, label without it")
            << "A-12 x" << none << true << QStringList {"browser.browse(A-12 x)"} << 1;
    }
    void barcodes()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, visible);
        QFETCH(bool, pricebookRight);
        Rig rig;
        if (!pricebookRight)
            rig.denied = QStringList {"PriceBookmanager"};
        rig.views({"LocationMenuView"});
        rig.show(visible);
        rig.router.onBarcodeScanned(code);
        QTEST(g_calls, "calls");
        QFETCH(int, events);
        QCOMPARE(rig.events.size(), events);
        if (events) {
            // The label must carry the normalised code exactly when the scan consists of digits.
            // For "0123456789012" that is "barcode:123456789012"; for "A-12 x" not even the word
            // "barcode:" may appear.
            const bool digits = QRegularExpression(QStringLiteral("^[0-9]+$")).match(code).hasMatch();
            QVERIFY2(rig.events.first().startsWith("PRICEBOOK/BARCODE_SCANNED/")
                    && rig.events.first().contains("barcode:" + NavigationRouter::normaliseBarcode(code)) == digits
                    && rig.events.first().contains("barcode:") == digits,
                qPrintable(rig.events.first()));
        }
    }

    void scanRequestsAndPictures()
    {
        // The scan panel is not among AllCards, so it is named here. visibleCards() would not list
        // it.
        Rig rig({"imageViewerCard", "scanBarcodePanel"});
        rig.views({"LocationMenuView"});
        // The end of a scan must not open the panel; only the request to start one does.
        rig.bus.dispatch(ScanBarcodeEvent(ScanBarcodeEvent::COMPLETE, "1"));
        QVERIFY(!rig.cards.value("scanBarcodePanel")->isVisible());
        rig.bus.dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
        QVERIFY(rig.cards.value("scanBarcodePanel")->isVisible());
        // The panel stands above the layer: it is no foreground element.
        QCOMPARE(rig.layer.foregroundElement(), nullptr);
        // Hidden again, so the next check proves that the menu option opens the panel by itself.
        rig.cards.value("scanBarcodePanel")->setVisible(false);
        rig.router.menuDrawer_itemSelectedHandler(NavigationEvent::START_SOFTWARE_BARCODE_SCAN);
        QVERIFY(rig.cards.value("scanBarcodePanel")->isVisible());

        // A request without a picture and a deletion both pass the viewer by. The call list at the
        // end confirms it, as it holds nothing from either.
        rig.bus.dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, true));
        QVERIFY(!rig.cards.value("imageViewerCard")->isVisible());
        rig.bus.dispatch(ImageEvent(ImageEvent::DELETE_IMAGE_FROM_LIST, true, "pic"));
        QVERIFY(!rig.cards.value("imageViewerCard")->isVisible());
        rig.bus.dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, true, "pic"));
        QVERIFY(rig.cards.value("imageViewerCard")->isVisible());
        // The order matters: the card is given its picture before it is told to fill itself.
        QCOMPARE(g_calls, (QStringList {"imageViewerCard.data(pic)", "imageViewerCard.populate()"}));
    }

private:
    // Only declared here, because its definition needs the permission headers that are included
    // after the class.
    static QString ExtendedDescriptionProviderText();
};

#include "app/controller/permissions/vesk/PermissionCatalogue.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"

QString TestNavigationRouter::ExtendedDescriptionProviderText()
{
    const StoreMerchandiseDeliveriesandInvoicesPendingInvoicesreport right;
    // The description comes back as a text of its own, so the right can be a local object that
    // ends with this function.
    return ExtendedDescriptionProvider::describe(&right);
}

LW_TEST_MAIN(TestNavigationRouter)
#include "tst_navigationrouter.moc"
