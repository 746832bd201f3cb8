// The price-book item search against the simulated back office and its outside UPC database:
// the page requests, proposals and outside lookups per search text, strict records, failing
// pages, selection picks and the way back from the item card.
#include "TestSupport.h"

#include "app/components/InfiniteListProvider.h"
#include "app/controller/UMController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/Model.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "app/views/pricebook/PriceBookItemsListView/SmartPricebookController.h"
#include "app/views/pricebook/PricebookItemsList.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QSignalSpy>

using namespace ledgerwick;

namespace {

const QString Demo = QStringLiteral("demo@ledgerwick.test");
// Used both to count the page requests and to script replies to them, so the two stay on the same
// path.
const QString Items = QStringLiteral("/app.php/api/brenlo/items");

// The list and the services it needs in a context of their own, without a window. Each test builds
// a new one on the shared server, calls the browser or the list, waits in settle(), and then
// compares the rows and the requests the server saw.
struct Rig
{
    lwtest::SimFixture &sim;
    platform::Context ctx;
    brenlo::Service *service;
    Model *model;
    PricebookBrowseController *browser;
    PricebookItemsList *list;
    QStringList cards;
    lwtest::RecordingDialogs dialogs;

    explicit Rig(lwtest::SimFixture &sim, const QString &location = QStringLiteral("101")) : sim(sim)
    {
        service = ctx.add(new brenlo::Service(&ctx));
        model = ctx.add(new Model(&ctx));
        browser = ctx.add(new PricebookBrowseController(&ctx));
        service->setEndpoint(sim.baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        service->setAuthorizationToken(sim->issueToken(Demo));
        // An empty location leaves the model with no selected location at all, which is a
        // different case from a location with an empty id.
        if (!location.isEmpty()) {
            auto *loc = new LocationModel(&ctx);
            loc->setId(location);
            model->setSelectedLocation(loc);
        }
        list = new PricebookItemsList;
        // The list is not added to the context like the objects above, so it gets the context as
        // its parent and is deleted with it.
        list->setParent(&ctx);
        QObject::connect(list, &PricebookItemsList::cardNavigation, &ctx,
            [this](const QString &type, const QVariant &) { cards.append(type); });
        // The outside database is played by the same simulated server under /upc, so one request
        // log holds both kinds of traffic and lookups() can tell them apart by path.
        list->setServices(model, service, browser, &ctx.bus(), sim.baseUrl() + QStringLiteral("/upc"));
        list->setDialogs(&dialogs);
    }
    // Steps the manual ticker until nothing is under way, and returns false after 15 seconds. Page
    // loading and lookups are both watched because one leads to the other: an empty page for an
    // unknown code starts a lookup, so looking at the page alone would stop too early.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return !list->refreshing() && !list->infiniteListProvider()->loading()
                    && !list->smartPricebookController()->isLoading()
                    && !service->inProgress(PricebookItemsList::Group);
            },
            15000);
    }
    QList<sim::SimRequest> pages() const { return sim->requestsTo(Items); }
    QList<sim::SimRequest> lookups() const
    {
        QList<sim::SimRequest> out;
        // The code asked for is the end of the path, so lookups are found by their prefix, unlike
        // pages, which have one fixed path.
        for (const sim::SimRequest &r : sim->requests())
            if (r.path.startsWith(QLatin1String("/upc/api/v1/upc/")))
                out.append(r);
        return out;
    }
    /** Each row as "name|second line|picture". */
    QStringList rows() const
    {
        QStringList out;
        InfiniteListProvider *p = list->infiniteListProvider();
        for (int i = 0; i < p->length(); ++i) {
            const QVariant row = p->getItemAt(i);
            // Proposals pass this cast as well, and the tests expect them as ordinary rows with
            // "(Add New)" in the second part. A row that is empty or of another type shows as "?"
            // and so fails the comparison. For the picture only its presence is noted, not its
            // address.
            auto *item = qobject_cast<BrenloPricebookItemVO *>(row.value<QObject *>());
            out.append(item ? item->name() + u'|' + PricebookItemsList::extraText(row) + u'|'
                        + (item->img().isEmpty() ? QString() : QStringLiteral("img"))
                            : QStringLiteral("?"));
        }
        return out;
    }
};

QString param(const sim::SimRequest &r, const char *name)
{
    // Decoded fully, so that a search text with spaces compares equal to what was typed. A missing
    // parameter also gives an empty string, so its absence has to be tested with hasQueryItem().
    return r.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

} // namespace

class TestPricebookItemsList : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        // The server is shared, so a scripted reply left over from one test would answer the next
        // one's first page, and old requests would spoil the counts.
        sim->server().clearScripts();
        sim->server().clearRequests();
        UMController::reset();
    }

    void search_data()
    {
        // The columns are the text searched, whether it is a selection with a context, the rows
        // expected, the number of outside lookups and whether the list has ended.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("lookups");
        QTest::addColumn<bool>("fullyLoaded");

        // A record was found, so there is neither a lookup nor a proposal. The list is not ended,
        // because a page with rows in it may have another behind it.
        QTest::newRow("known code") << "049000050103" << false << QStringList {"Cola Classic 12oz Can|049000050103|img"}
                                    << 0 << false;
        // The page is empty, so one lookup is sent. Its two matches come first as proposals with
        // the searched code, and a last row with the code and no name lets the user add the item
        // by hand.
        QTest::newRow("unknown 12 digits, browsing: the outside matches, then the code")
            << "036000291452" << false
            << QStringList {"Facial Tissue Soft Pack 2-Ply 160 Sheets|(Add New) 036000291452|img",
                   "Facial Tissue Travel Pack|(Add New) 036000291452|img", "|(Add New) 036000291452|"}
            << 1 << true;
        // The same code as above, but new items may not be added here, so there is no reason to
        // ask outside and the list stays empty.
        QTest::newRow("unknown 12 digits with a context: nothing")
            << "036000291452" << true << QStringList {} << 0 << true;
        // The first 11 digits, 59012341234, are kept. Those in odd places add up to 17, times 3 is
        // 51, plus 17 for the even places is 68, so the check digit that reaches 70 is 2.
        QTest::newRow("13 digits: no lookup, 11 digits and a new check digit")
            << "5901234123457" << false << QStringList {"|(Add New) 590123412342|"} << 0 << true;
        // 12345670 becomes the 11 digits 00012345670. The odd places give 12 times 3, or 36, the
        // even places 16, together 52, so the check digit is 8.
        QTest::newRow("8 digits: three zeros in front")
            << "12345670" << false << QStringList {"|(Add New) 000123456708|"} << 0 << true;
        // Text that is not a code becomes the name of the proposal, and the code after "(Add New)"
        // stays empty. No lookup is sent.
        QTest::newRow("a name of 25 characters") << "Imported Sparkling Waters" << false
                                                 << QStringList {"Imported Sparkling Waters|(Add New) |"} << 0 << true;
        QTest::newRow("a match without pictures")
            << "012345678905" << false
            << QStringList {"Sample Widget|(Add New) 012345678905|", "|(Add New) 012345678905|"} << 1 << true;
        QTest::newRow("no matched items: the code alone")
            << "085000012345" << false << QStringList {"|(Add New) 085000012345|"} << 1 << true;
        // Matches are taken in order up to the first one without a title. The one before it is
        // kept, and the row with the code alone still follows.
        QTest::newRow("a match without a title ends the matches")
            << "070000000010" << false
            << QStringList {"Trail Mix 6oz|(Add New) 070000000010|img", "|(Add New) 070000000010|"} << 1 << true;
        // A failed lookup gives the same kind of row as a lookup that matched nothing, so the user
        // can still add the code.
        QTest::newRow("unknown to the database (404): the code alone")
            << "099999999990" << false << QStringList {"|(Add New) 099999999990|"} << 1 << true;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(bool, withContext);
        QFETCH(QStringList, rows);
        QFETCH(int, lookups);
        QFETCH(bool, fullyLoaded);
        Rig rig(*sim);
        // The context is what makes the difference: with it the list does not allow new items,
        // which the check of allowAddNewItems() below confirms.
        if (withContext)
            rig.browser->provideSelection(text, QStringLiteral("invoice"));
        else
            rig.browser->browse(text);
        // Without this wait the rows would be compared before the page, and the lookup that may
        // follow it, had been answered.
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows(), rows);
        QCOMPARE(rig.lookups().size(), lookups);
        QCOMPARE(rig.list->infiniteListProvider()->fullyLoaded(), fullyLoaded);
        QCOMPARE(rig.list->allowAddNewItems(), !withContext);
        // If no page was requested, value(0) gives an empty request, and the comparisons below
        // fail in the ordinary way.
        const sim::SimRequest page = rig.pages().value(0);
        QCOMPARE(param(page, "page"), QStringLiteral("1"));
        QCOMPARE(param(page, "limit"), QStringLiteral("15"));
        QCOMPARE(param(page, "stations[]"), QStringLiteral("101"));
        // The text goes to the back office as it was typed. The 13-digit code is sent whole and is
        // shortened only for the proposal.
        QCOMPARE(param(page, "search"), text);
        QVERIFY(!page.bearer().isEmpty());
        // The outside database never sees the back office's token or any cookie.
        for (const sim::SimRequest &r : rig.lookups()) {
            QVERIFY(!r.hasHeader("Authorization"));
            QVERIFY(!r.hasHeader("Cookie"));
        }
    }

    void pagesAndTheWholeList()
    {
        Rig rig(*sim);
        rig.browser->browse(QStringLiteral("Cola"));
        QVERIFY(rig.settle());
        // 41 records match, so the pages of 15 bring the list to 15, 30 and then 41, the third
        // page holding 11.
        QCOMPARE(rig.rows().size(), 15);
        rig.list->infiniteListProvider()->loadNextPage();
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows().size(), 30);
        QCOMPARE(param(rig.pages().at(1), "page"), QStringLiteral("2"));
        rig.list->infiniteListProvider()->loadNextPage();
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows().size(), 41);
        // A short page does not end the list; the empty one after it does.
        QVERIFY(!rig.list->infiniteListProvider()->fullyLoaded());
        rig.list->infiniteListProvider()->loadNextPage();
        QVERIFY(rig.settle());
        QVERIFY(rig.list->infiniteListProvider()->fullyLoaded());
        // The empty fourth page ends the list without adding a row, and no proposal is added after
        // records that were found.
        QCOMPARE(rig.rows().size(), 41);

        // The whole list: no search parameter, and the nameless record is not shown.
        sim->server().clearRequests();
        // The log was cleared just before, so the first request in it belongs to this search.
        rig.list->searchCommitted(QString());
        QVERIFY(rig.settle());
        QVERIFY(!rig.pages().at(0).query.hasQueryItem(QStringLiteral("search")));
        // A search made in the list is written back to the browser, so its data no longer says
        // "Cola".
        QCOMPARE(rig.browser->getData().toString(), QString());
        QVERIFY(rig.list->infiniteListProvider()->length() == 15);
    }

    void strictRecords_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("rows");
        // A record that fits: every value is a text, the price too, and the code has 11 digits.
        // The row shows it with its check digit, 049000050103.
        const QString a = R"({"name":"A","upc":"04900005010","gtintype":"0","price":"1.5"})";
        // Two equal records give two rows; duplicates are not merged.
        QTest::newRow("all fit") << "[" + a + "," + a + "]" << QStringList {"A|049000050103|", "A|049000050103|"};
        // Reading stops at the record that does not fit. The good one before it is shown, and the
        // good one after it is dropped along with it.
        QTest::newRow("an unknown member ends the page")
            << "[" + a + R"(,{"name":"B","colour":"red"},)" + a + "]" << QStringList {"A|049000050103|"};
        // The price here is the number 1.5, where the fitting record has the text "1.5". It is not
        // converted.
        QTest::newRow("a number for a text ends the page")
            << "[" + a + R"(,{"name":"B","price":1.5})" + "]" << QStringList {"A|049000050103|"};
        // A null is accepted for a text member. Without a code there is nothing to add a check
        // digit to, so the second part of the row is empty.
        QTest::newRow("null fits") << R"([{"name":"N","upc":null,"gtintype":"0"}])" << QStringList {"N||"};
        QTest::newRow("no list") << R"({"name":"A"})" << QStringList {};
    }
    void strictRecords()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, rows);
        Rig rig(*sim);
        const QCborValue data = brenlo::Json::parse(page.toUtf8());
        // Scripted before browse(), which is what sends the request. The empty search text brings
        // no proposal, so the rows come from the scripted records alone.
        sim->server().script(Items, sim::SimReply::envelope(data));
        rig.browser->browse(QString());
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows(), rows);
    }

    void failingPages()
    {
        Rig rig(*sim);
        // A first page failing keeps what was shown and proposes the text.
        sim->server().script(Items, sim::SimReply::error(500, QStringLiteral("down")));
        rig.browser->browse(QStringLiteral("Pretzels"));
        QVERIFY(rig.settle());
        // The failed page is treated like an empty one for the proposal: the text is not a code,
        // so it becomes the name.
        QCOMPARE(rig.rows(), QStringList {"Pretzels|(Add New) |"});
        // The proposal may stand for an item that exists: the user is told, in red.
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(
            rig.dialogs.toasts.first().text, QStringLiteral("Could not search the price book. The item may exist."));
        QCOMPARE(rig.dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        QCOMPARE(rig.dialogs.toasts.first().color, QColor(0xFF0000));

        // A second page failing ends the list until the next search.
        rig.list->searchCommitted(QStringLiteral("Cola"));
        // The scripted error was used up by the first request, so this search is answered from the
        // server's own data again.
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows().size(), 15);
        sim->server().script(Items, sim::SimReply::error(500, QStringLiteral("down")));
        rig.list->infiniteListProvider()->loadNextPage();
        QVERIFY(rig.settle());
        // The rows of the first page stay when the second one fails.
        QCOMPARE(rig.rows().size(), 15);
        QVERIFY(rig.list->infiniteListProvider()->fullyLoaded());
        QCOMPARE(rig.dialogs.toasts.size(), 1); // a later page failing proposes nothing: no toast
    }

    void selection()
    {
        Rig rig(*sim);
        // Exactly one item: picked without a press, and the list cleared.
        QSharedPointer<brenlo::AsyncValue> picked = rig.browser->provideSelection(QStringLiteral("049000050103"));
        // The pick is made when the page with the single record arrives, so the browser goes idle
        // during this wait and no row is pressed.
        QVERIFY(rig.settle());
        QCOMPARE(rig.browser->getStatus(), PricebookBrowseController::IDLE);
        QCOMPARE(rig.list->infiniteListProvider()->length(), 0);
        QVERIFY(picked);

        // Two or more: the user picks one.
        picked = rig.browser->provideSelection(QStringLiteral("Cola"));
        QVERIFY(rig.settle());
        QCOMPARE(rig.rows().size(), 15);
        QCOMPARE(rig.browser->getStatus(), PricebookBrowseController::PROVIDING_SELECTION);
        // Rows are counted from 0, so this is the third one. The press answers the open request
        // and the browser goes idle.
        rig.list->rowPressed(2);
        QCOMPARE(rig.browser->getStatus(), PricebookBrowseController::IDLE);

        // The same request again shows the same rows without asking.
        sim->server().clearRequests();
        rig.browser->provideSelection(QStringLiteral("Cola"));
        QVERIFY(rig.settle());
        // The rows of the finished selection were kept, and a request with the same text uses them
        // instead of loading the page again.
        QCOMPARE(rig.pages().size(), 0);
        QCOMPARE(rig.rows().size(), 15);
    }

    void backFromTheItemCard()
    {
        Rig rig(*sim);
        rig.browser->browse(QStringLiteral("Cola"));
        QVERIFY(rig.settle());
        // While browsing, a press does not end anything: the item itself becomes the browser's
        // data, which is what opens the item card.
        rig.list->rowPressed(0);
        QVERIFY(qobject_cast<BrenloPricebookItemVO *>(rig.browser->getData().value<QObject *>()));
        sim->server().clearRequests();
        rig.browser->restorePreviousState();
        QVERIFY(rig.settle());
        // Going back restores the text "Cola" as the data. The list still holds the rows for it,
        // so no page is requested.
        QCOMPARE(rig.pages().size(), 0);
        QCOMPARE(rig.rows().size(), 15);
    }

    void noLocationSendsNothing()
    {
        Rig rig(*sim, QString());
        rig.browser->browse(QStringLiteral("Cola"));
        QVERIFY(rig.settle());
        QCOMPARE(rig.pages().size(), 0);
        // Not even the text is proposed. Without a location there was no search, unlike a page
        // that failed, after which the text is offered as a new item.
        QCOMPARE(rig.rows(), QStringList {});
    }

    void lookupReplies()
    {
        // The lookup controller is used by itself here, without a rig, so the events counted come
        // from these calls alone.
        SmartPricebookController c;
        QSignalSpy results(&c, &SmartPricebookController::smartPricebookEvent);
        // An empty code and a missing address answer at once with nothing.
        c.load(QString());
        // Counted with no wait and no step of the ticker: the answer is sent from inside load().
        QCOMPARE(results.size(), 1);
        QVERIFY(results.at(0).at(0).value<SmartPricebookEvent>().data.isNull());
        c.setAddress(sim->baseUrl() + QStringLiteral("/upc"));
        // A cancelled lookup reports nothing.
        c.load(QStringLiteral("036000291452"));
        // The lookup is cancelled before its reply can arrive. The step that follows would let a
        // late report through, and the count has to stay at 1.
        c.reset();
        QVERIFY(!c.isLoading());
        platform::FrameTicker::instance().step();
        QCOMPARE(results.size(), 1);
        // A failure reports no data.
        c.load(QStringLiteral("099999999990"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return results.size() == 2;
            },
            15000));
        // A failed lookup and an empty code look the same to the receiver, an event whose data is
        // null, and a lookup that fails still reports exactly once.
        QVERIFY(results.at(1).at(0).value<SmartPricebookEvent>().data.isNull());
    }
};

// As the class uses Q_OBJECT in a source file, its moc code is included after it.
LW_TEST_MAIN(TestPricebookItemsList)
#include "tst_pricebookitemslist.moc"
