// The POS journal against the simulated back office: the page requests, events of one second
// across pages, a repeated page, the end of paging and a reload, folded filter changes, faults,
// rights, the product, the location, row presses and the badges of reused rows.
#include "TestSupport.h"

#include "app/components/InfiniteListProvider.h"
#include "app/components/LoadingVO.h"
#include "app/controller/UMController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/views/krv/KRVJournalFilterModel.h"
#include "app/views/krv/POSJournalEventsListRenderer.h"
#include "app/views/krv/POSJournalView.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/impl/Service.h"
#include "platform/context/Context.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/JournalRoutes.h"

#include <QCborArray>
#include <QCborMap>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// The account the Rig signs in with; withoutTheRight() replaces its token with another account's.
const QString Demo = QStringLiteral("demo@ledgerwick.test");
const QString Journal = QStringLiteral("/app.php/pjrarchive/reports/journal");
// Both the back office and the filter's clock are set to this day, which makes the default period
// 14 to 21 December and keeps the expected counts fixed.
const QDate Day(2026, 12, 21);

/** The view's surroundings: the request service, the model, the account context and the bus. */
struct Rig
{
    lwtest::SimFixture &sim;
    // Parent of the service, the model, the controller, the locations and the views made below, so
    // they all go when the Rig goes.
    platform::Context ctx;
    brenlo::Service *service;
    Model *model;
    UserProfileController *profile;
    // What came through the view's own signal, in order; onBus holds the types of the same
    // requests as seen on the bus.
    QList<POSJournalView::CardRequest> cards;
    QStringList onBus;

    // Everything the view reads is set here, before a view exists. A test that needs another
    // location, product list or right changes it between this and show().
    explicit Rig(lwtest::SimFixture &sim) : sim(sim)
    {
        service = ctx.add(new brenlo::Service(&ctx));
        // The same object is also found under its interface, so whoever asks the context for an
        // IService shares this endpoint and token.
        ctx.alias<brenlo::IService>(service);
        model = ctx.add(new Model(&ctx));
        profile = ctx.add(new UserProfileController(&ctx));
        service->setEndpoint(sim.baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        service->setAuthorizationToken(sim->issueToken(Demo));
        select(QStringLiteral("101"));
    }
    // Changes the model without sending a LocationSelectedMessage; endThenReload() dispatches that
    // itself.
    void select(const QString &id)
    {
        auto *loc = new LocationModel(&ctx);
        loc->setId(id);
        model->setSelectedLocation(loc);
    }
    // The signal and the bus are connected before the view is wired, so that a card requested
    // during wiring, as in withoutTheRight(), is recorded too.
    POSJournalView *make()
    {
        auto *view = new POSJournalView;
        view->setParent(&ctx);
        QObject::connect(
            view, &POSJournalView::cardNavigation, &ctx, [this](const QString &type, const QVariant &data) {
                cards.append({type, data});
            });
        ctx.bus().subscribe<CardNavigationEvent>(view, [this](const CardNavigationEvent &e) { onBus.append(e.type); });
        return view;
    }
    // Wiring starts the first load, so scripted replies, rights and products must be set before
    // this call.
    POSJournalView *show()
    {
        POSJournalView *view = make();
        ctx.wire(view);
        return view;
    }
    /** Steps frames until no page request runs. */
    static bool settle(POSJournalView *view)
    {
        // Gives false after 15 seconds. The step comes before the flags are read: a reload still
        // waiting for its frame then starts and is waited for, where otherwise the view would look
        // idle.
        return QTest::qWaitFor(
            [view] {
                platform::FrameTicker::instance().step();
                return !view->refreshing() && !view->infiniteListProvider()->loading();
            },
            15000);
    }
    // The requests since the log was last cleared, oldest first, as a list of its own that later
    // requests do not change.
    QList<sim::SimRequest> pages() const { return sim->requestsTo(Journal); }
    /** Loads every page to the end. */
    static bool scrollToEnd(POSJournalView *view)
    {
        // 320 events at no more than 50 new ones a page need at least seven pages; the bound of 40
        // only stops paging that would not end.
        for (int i = 0; i < 40 && !view->infiniteListProvider()->fullyLoaded(); ++i) {
            view->infiniteListProvider()->loadNextPage();
            if (!settle(view))
                return false;
        }
        // Reaching the bound is not success: the provider itself has to say that it is at the end.
        return view->infiniteListProvider()->fullyLoaded();
    }
};

// Read this after settle(), since a loading row is part of the list while a page is under way.
QStringList ids(POSJournalView *view)
{
    QStringList out;
    InfiniteListProvider *p = view->infiniteListProvider();
    for (int i = 0; i < p->length(); ++i)
        out.append(POSJournalView::field(p->getItemAt(i), QStringLiteral("id")));
    return out;
}

// A missing parameter and an empty one both give an empty string; hasQueryItem() tells them apart.
// Full decoding lets JSON values be compared as plain text.
QString param(const sim::SimRequest &r, const char *name)
{
    return r.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

/** Whether the ids are unique and the date-times never go back. */
bool ordered(POSJournalView *view)
{
    InfiniteListProvider *p = view->infiniteListProvider();
    QSet<QString> seen;
    QString last;
    for (int i = 0; i < p->length(); ++i) {
        const QString id = POSJournalView::field(p->getItemAt(i), QStringLiteral("id"));
        const QString at = POSJournalView::field(p->getItemAt(i), QStringLiteral("datetime"));
        // Equal times pass, because several events may share a second. Comparing as text follows
        // the order of time as long as the parts are zero-padded and run from year to second.
        if (id.isEmpty() || seen.contains(id) || at < last)
            return false;
        seen.insert(id);
        last = at;
    }
    return true;
}

} // namespace

// The simulator is made once for all tests. Ticker, clock and rights are static or shared as well,
// so init() puts each of them back before every test.
class TestPOSJournalView : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        platform::FrameTicker::instance().reset();
        // In manual mode no frame passes unless a test steps it, which lets a test look at the
        // state between a change and the reload it causes.
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim::JournalRoutes::setDay(sim->server(), Day);
        KRVJournalFilterModel::setClock([] { return QDateTime(Day, QTime(18, 0)); });
        // Rights loaded by an earlier test would otherwise decide whether the view may ask for its
        // page.
        UMController::reset();
    }
    void cleanup() { KRVJournalFilterModel::setClock(nullptr); }

    // Checks the whole query of page 1, then what must differ in page 2.
    void pagesOneAndTwo()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        QCOMPARE(view->infiniteListProvider()->length(), 50);
        QCOMPARE(rig.pages().size(), 1);
        const sim::SimRequest first = rig.pages().at(0);
        QCOMPARE(param(first, "page"), QStringLiteral("1"));
        QCOMPARE(param(first, "limit"), QStringLiteral("50"));
        // start is page times limit, not the offset of the first row: 1 x 50 here and 2 x 50 = 100
        // for page 2.
        QCOMPARE(param(first, "start"), QStringLiteral("50"));
        QCOMPARE(param(first, "lastParam"), QString());
        // The parameter is sent even when there is no last row yet; the comparison above would
        // also pass if it were left out.
        QVERIFY(first.query.hasQueryItem(QStringLiteral("lastParam")));
        // The location id is text in the model but goes out as a bare number in an array.
        QCOMPARE(param(first, "stations"), QStringLiteral("[101]"));
        QCOMPARE(param(first, "sort"), QStringLiteral(R"([{"property":"start","direction":"ASC"}])"));
        QCOMPARE(param(first, "filter"), view->filterModel()->toRequestString());
        QVERIFY(first.bearer().size() > 0);

        // Item 49 is the 50th row. It is read before the next page loads, while it is still the
        // last one held.
        const QString row50
            = POSJournalView::field(view->infiniteListProvider()->getItemAt(49), QStringLiteral("datetime"));
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        const sim::SimRequest second = rig.pages().at(1);
        QCOMPARE(param(second, "page"), QStringLiteral("2"));
        QCOMPARE(param(second, "start"), QStringLiteral("100"));
        // Page 2 starts from the time of the last held row and includes that second, so rows
        // already held come back: 50 + 50 - 3 = 97.
        QCOMPARE(param(second, "lastParam"), row50);
        // Rows 48 to 52 share one second: the three held ones came again and were dropped.
        QCOMPARE(view->infiniteListProvider()->length(), 97);
        QVERIFY(ordered(view));
    }

    // The count and the order check belong together: 320 rows with unique ids leave no room for a
    // lost or a doubled event.
    void toTheEndNoneLostNoneTwice()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        QVERIFY(Rig::scrollToEnd(view));
        // Every event of the eight days, once each.
        QCOMPARE(view->infiniteListProvider()->length(), 320);
        QVERIFY(ordered(view));
        QVERIFY(!view->emptyMessageVisible());
        QVERIFY(!view->notLoaded());
        const QList<sim::SimRequest> pages = rig.pages();
        // The time asked from must differ from one request to the next; asking from the same one
        // again would bring the same page.
        for (qsizetype i = 1; i < pages.size(); ++i)
            QVERIFY(param(pages.at(i), "lastParam") != param(pages.at(i - 1), "lastParam"));
        // The end stays the end.
        const qsizetype asked = pages.size();
        // Once fully loaded, a further call must not reach the back office, so the number of
        // requests stays as it was.
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        QCOMPARE(rig.pages().size(), asked);
    }

    // Tries a second that holds more events than a page, where a time alone cannot tell the back
    // office how far the view has got.
    void sixtyInOneSecond()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        // The day before the default period: 10 events, 60 at noon, 10 more.
        const QDate day = Day.addDays(-8);
        // The month is counted from zero, so December goes in as 11; eight days before 21 December
        // is the 13th.
        view->filterModel()->updateDateFrom(day.year(), day.month() - 1, day.day());
        view->filterModel()->updateDateTo(day.year(), day.month() - 1, day.day());
        // The date changes have not been sent yet, as they wait for the next frame. Clearing here
        // leaves only the requests for the new period in the log.
        rig.sim->clearRequests();
        QVERIFY(Rig::settle(view));
        QVERIFY(Rig::scrollToEnd(view));
        QVERIFY(ordered(view));
        // The back office pages by second: no more than 50 of one second can be reached.
        QCOMPARE(view->infiniteListProvider()->length(), 60);
        // Page 1 holds the 10 early events and 40 of noon. Page 2 asks from noon and gets 50 of
        // noon, 40 of them already held, so 10 are new: 60 rows. The last row is still at noon and
        // a third request would only repeat the second, so there are two.
        const QList<sim::SimRequest> pages = rig.pages();
        QCOMPARE(pages.size(), 2);
        QVERIFY(param(pages.at(1), "lastParam").endsWith(QStringLiteral(" 12:00:00")));
    }

    // A page that brings nothing new must end the paging; otherwise each scroll to the end would
    // fetch the same rows again.
    void repeatedPageEndsThePaging()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        const QStringList before = ids(view);
        // Has the back office answer the next page request with the page it sent last.
        sim::JournalRoutes::repeatLastPage(sim->server());
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        // The rows must be the same ones in the same order, not just as many.
        QCOMPARE(ids(view), before);
        QVERIFY(view->infiniteListProvider()->fullyLoaded());
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        // Page 1 and the repeated page; the call after the end added none.
        QCOMPARE(rig.pages().size(), 2);
    }

    void endThenReload_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pull to refresh") << "refresh";
        QTest::newRow("refresh message") << "message";
        QTest::newRow("location chosen") << "location";
    }
    // Takes the list to its end first, since the question is whether each kind of reload lets it
    // page again.
    void endThenReload()
    {
        QFETCH(QString, how);
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        sim::JournalRoutes::repeatLastPage(sim->server());
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        QVERIFY(view->infiniteListProvider()->fullyLoaded());
        rig.sim->clearRequests();
        if (how == QLatin1String("refresh"))
            view->loadData();
        else if (how == QLatin1String("message"))
            rig.ctx.bus().dispatch(RefreshDataMessage());
        else {
            rig.select(QStringLiteral("102"));
            rig.ctx.bus().dispatch(LocationSelectedMessage(rig.model->selectedLocation()));
        }
        // Checked before any frame is stepped: the reload takes back the end mark at once, not
        // when the reply arrives.
        QVERIFY(!view->infiniteListProvider()->fullyLoaded());
        QVERIFY(Rig::settle(view));
        // Page 2 must go out again, which it would not if the end mark had survived the reload.
        view->infiniteListProvider()->loadNextPage();
        QVERIFY(Rig::settle(view));
        const QList<sim::SimRequest> pages = rig.pages();
        QCOMPARE(pages.size(), 2);
        // The reload starts with no last time; one kept from the old list would skip its first
        // rows.
        QCOMPARE(param(pages.at(0), "lastParam"), QString());
        QCOMPARE(param(pages.at(1), "page"), QStringLiteral("2"));
        // The station is read from the model at the time of the reload, so the new location is
        // asked for.
        QCOMPARE(param(pages.at(0), "stations"),
            how == QLatin1String("location") ? QStringLiteral("[102]") : QStringLiteral("[101]"));
    }

    void changesOfOneFrameFold()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        rig.sim->clearRequests();
        // Other tasks may be waiting already, so the count is compared with this one and not with
        // zero.
        const int tasks = platform::FrameTicker::instance().pendingCount();
        view->filterModel()->setTodayPeriod(); // two changes
        view->filterModel()->setRefund(true);
        // Three changes have been made by now, yet only one reload waits for the frame.
        QCOMPARE(platform::FrameTicker::instance().pendingCount(), tasks + 1);
        QVERIFY(Rig::settle(view));
        QCOMPARE(rig.pages().size(), 1);
        // The filter is written into the request when it is sent, so it holds the last state and
        // not that of the first change.
        QCOMPARE(param(rig.pages().at(0), "filter"), view->filterModel()->toRequestString());
        QVERIFY(param(rig.pages().at(0), "filter").contains(QStringLiteral(R"({"property":"refund","value":1})")));
        for (int i = 0; i < view->infiniteListProvider()->length(); ++i)
            QCOMPARE(POSJournalView::field(view->infiniteListProvider()->getItemAt(i), QStringLiteral("event")),
                QStringLiteral("Refund"));
    }

    // A failed request shows the not-loaded message. A reply with status 200 but no usable row
    // counts as empty, whatever its shape.
    void faultAgainstEmpty_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("notLoaded");
        QTest::addColumn<bool>("empty");
        QTest::newRow("500") << 500 << QByteArray(R"({"success":false,"message":"down"})") << true << false;
        QTest::newRow("403") << 403 << QByteArray("{}") << true << false;
        QTest::newRow("not an array") << 200 << QByteArray(R"({"success":true,"data":{"id":"x"}})") << false << true;
        QTest::newRow("no rows") << 200 << QByteArray(R"({"success":true,"data":[]})") << false << true;
        // None of the three can be shown: the first has no id, the second an empty one, and 7 is
        // not an object. The list is then empty, not faulty.
        QTest::newRow("rows without id") << 200
                                         << QByteArray(R"({"success":true,"data":[{"event":"Sale"},{"id":""},7]})")
                                         << false << true;
    }
    void faultAgainstEmpty()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, notLoaded);
        QFETCH(bool, empty);
        Rig rig(*sim);
        if (notLoaded) // the request log writes every fault
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("pjrarchive/reports/journal")));
        // The script covers one request; the reload further down gets the real 50 rows.
        sim->server().script(Journal, sim::SimReply::raw(body, "application/json", status));
        POSJournalView *view = rig.show();
        // The request is still under way, and an empty list must not be reported as empty before
        // the answer is in.
        QVERIFY(!view->emptyMessageVisible());
        QVERIFY(Rig::settle(view));
        QCOMPARE(view->infiniteListProvider()->length(), 0);
        // A fault ends the paging too, so scrolling does not send the failed request again; only a
        // reload does.
        QVERIFY(view->infiniteListProvider()->fullyLoaded());
        QCOMPARE(view->notLoaded(), notLoaded);
        QCOMPARE(view->emptyMessageVisible(), empty);
        // A pull down tries again.
        view->loadData();
        // The message goes as soon as the reload starts, before its outcome is known.
        QVERIFY(!view->notLoaded());
        QVERIFY(Rig::settle(view));
        QCOMPARE(view->infiniteListProvider()->length(), 50);
        QVERIFY(!view->notLoaded() && !view->emptyMessageVisible());
    }

    // A station id must be a whole number. "10a" and "101.5" must not be cut down to 10 or 101,
    // which would ask for another location.
    void noLocationNoRequest_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("none") << QString();
        QTest::newRow("not a number") << "10a";
        QTest::newRow("a fraction") << "101.5";
    }
    void noLocationNoRequest()
    {
        QFETCH(QString, location);
        Rig rig(*sim);
        // Only the row named "none" has a null string; it stands for no location at all, not for
        // one with an empty id.
        if (location.isNull())
            rig.model->setSelectedLocation(nullptr);
        else
            rig.select(location);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        // Three more frames, so that a request put off to a later frame would show up in the
        // count.
        platform::FrameTicker::instance().step(3);
        QCOMPARE(rig.pages().size(), 0);
        QCOMPARE(view->infiniteListProvider()->length(), 0);
    }

    // Loads the rights of an account that lacks this one, then shows the view in a real window,
    // because the presses must go through Qt's own mouse delivery.
    void withoutTheRight()
    {
        Rig rig(*sim);
        UMController rights(rig.service, rig.profile);
        // Replaces the demo token before the rights are loaded, as they are fetched for the
        // account that the token belongs to.
        rig.service->setAuthorizationToken(sim->server().issueToken(QStringLiteral("clerk@mapleridge.test")));
        rig.profile->currentUser()->setAccount_id(QStringLiteral("1001"));
        // Set up before load(), so the signal cannot be missed.
        QSignalSpy loaded(&rights, &UMController::loaded);
        rights.load();
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step();
                return !loaded.isEmpty();
            },
            15000));
        QCOMPARE(loaded.at(0).at(0).toInt(), 1);

        QQuickWindow window;
        window.resize(400, 600);
        // Made only once the rights have arrived, since the view looks at them while it is wired.
        POSJournalView *view = rig.show();
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(400, 600));
        // Covers only the top left 200 x 200 and accepts the left button. A press at (50, 50)
        // meets this child first, one at (300, 400) only the view, and both must lead to the
        // permission request.
        auto *child = new QQuickItem(view);
        child->setSize(QSizeF(200, 200));
        child->setAcceptedMouseButtons(Qt::LeftButton);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        platform::FrameTicker::instance().step(3);
        QCOMPARE(rig.pages().size(), 0);
        // Wiring alone asks once for the permission and sends no page request.
        QCOMPARE(rig.cards.size(), 1);
        QCOMPARE(rig.cards.at(0).type, QStringLiteral("permission_request"));
        QCOMPARE(rig.cards.at(0).data.toStringList(),
            QStringList {QStringLiteral("Krevlin > Related Components > Video Journal report")});
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50)); // on the child
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 400)); // on the view
        // One from wiring and one for each press. The presses ask again even though the request
        // has been made before.
        QCOMPARE(rig.cards.size(), 3);
        QCOMPARE(rig.cards.at(2).type, QStringLiteral("permission_request"));
        // Each request goes out twice, by signal and on the bus.
        QCOMPARE(rig.onBus, QStringList(3, QStringLiteral("permission_request")));
        // A filter change reloads without asking again.
        view->filterModel()->setNoSale(true);
        // The change of filter sends one page request and, unlike wiring, does not look at the
        // right.
        QVERIFY(Rig::settle(view));
        QCOMPARE(rig.pages().size(), 1);
        // The rights are cleared while the local controller they were loaded by still exists.
        UMController::reset();
    }

    // An unknown product list counts as available, so the journal is not hidden before the profile
    // arrives; an empty list is known and counts as off. Between {1, 11} and {1, 10} it is the 11
    // that decides.
    void productOff_data()
    {
        QTest::addColumn<QVariant>("products");
        QTest::addColumn<bool>("available");
        QTest::newRow("not known yet") << QVariant() << true;
        QTest::newRow("enabled") << QVariant(QVariantList {1, 11}) << true;
        QTest::newRow("other products") << QVariant(QVariantList {1, 10}) << false;
        QTest::newRow("none") << QVariant(QVariantList {}) << false;
    }
    void productOff()
    {
        QFETCH(QVariant, products);
        QFETCH(bool, available);
        Rig rig(*sim);
        rig.profile->setEnabledProducts(products);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        QCOMPARE(view->promoVisible(), !available);
        // With the product off the view does not even ask for page 1.
        QCOMPARE(rig.pages().size(), available ? 1 : 0);
        // The list has no rows while the promotion panel shows, but that must not bring up the
        // empty message as well.
        QVERIFY(!view->emptyMessageVisible());
        QVERIFY(rig.cards.isEmpty());
    }

    // Calls rowSelected() directly, so this covers what the view does with an index and not the
    // mouse.
    void rowPresses()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        InfiniteListProvider *p = view->infiniteListProvider();
        view->rowSelected(3);
        QCOMPARE(rig.cards.size(), 1);
        QCOMPARE(rig.cards.at(0).type, QStringLiteral("krv_pos_journal_event"));
        QCOMPARE(POSJournalView::rowMap(rig.cards.at(0).data), POSJournalView::rowMap(p->getItemAt(3)));
        // The same index again must give a second request: the user may close the card and open it
        // once more.
        view->rowSelected(3);
        QCOMPARE(rig.cards.size(), 2);
        p->loadNextPage(); // the loading row is last while the page loads
        QVERIFY(POSJournalView::isLoadingRow(p->getItemAt(p->length() - 1)));
        // The loading row has no event behind it, so pressing it must not ask for a card.
        view->rowSelected(p->length() - 1);
        QCOMPARE(rig.cards.size(), 2);
        // Lets the page finish before the Rig and its context go.
        QVERIFY(Rig::settle(view));
    }

    void deactivationClears()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        view->infiniteListProvider()->loadNextPage();
        // One frame starts the request without waiting for its reply, so the deactivation meets a
        // page under way.
        platform::FrameTicker::instance().step(); // page 2 under way
        view->deactivated();
        QCOMPARE(view->infiniteListProvider()->length(), 0);
        // Rows and request must both go: a late reply would otherwise fill the cleared list.
        QVERIFY(!rig.service->inProgress(POSJournalView::Group));
        rig.ctx.unwire(view);
        // The filter model outlives the unwiring, but its changes must not load anything until the
        // view is wired again.
        view->filterModel()->setRefund(true);
        platform::FrameTicker::instance().step(3);
        QCOMPARE(view->infiniteListProvider()->length(), 0);
        rig.sim->clearRequests();
        rig.ctx.wire(view);
        QVERIFY(Rig::settle(view));
        QVERIFY(view->infiniteListProvider()->length() > 0);
        // (The cancelled page 2 may still reach the back office after the count was cleared.)
        QCOMPARE(param(rig.pages().last(), "page"), QStringLiteral("1"));
        // The refund filter set while the view was unwired is used by the new load.
        QCOMPARE(param(rig.pages().last(), "filter"), view->filterModel()->toRequestString());

        // The navigator covers the view and shows it again.
        const qsizetype asked = rig.pages().size();
        view->viewActivated(); // the first showing: the wiring has loaded already
        QVERIFY(Rig::settle(view));
        QCOMPARE(rig.pages().size(), asked);
        // Covering the view clears its rows just as deactivated() does, and showing it again costs
        // one new request.
        view->viewDeactivated();
        QCOMPARE(view->infiniteListProvider()->length(), 0);
        view->viewActivated();
        QVERIFY(Rig::settle(view));
        QVERIFY(view->infiniteListProvider()->length() > 0);
        QCOMPARE(rig.pages().size(), asked + 1);
    }

    // Sends all loaded rows through one renderer, as a list does when it reuses its items, so a
    // badge left from the row before would show here.
    void orderLinesAndBadges()
    {
        Rig rig(*sim);
        POSJournalView *view = rig.show();
        QVERIFY(Rig::settle(view));
        QVERIFY(Rig::scrollToEnd(view));
        InfiniteListProvider *p = view->infiniteListProvider();
        POSJournalEventsListRenderer renderer;
        int ordersSeen = 0;
        QSet<QString> badges;
        for (int i = 0; i < p->length(); ++i) {
            const QVariant row = p->getItemAt(i);
            renderer.setRowData(row);
            const bool order = POSJournalView::rowMap(row).value(QStringLiteral("bWarning")).isTrue();
            // A bool adds 0 or 1.
            ordersSeen += order;
            QCOMPARE(renderer.bWarning(), order);
            for (const QString &b : renderer.shownBadges())
                badges.insert(b);
            // Only the start is compared, since a row with a total has it after the event, as in
            // "Sale: 9.10".
            QVERIFY(renderer.evtText().startsWith(POSJournalView::field(row, QStringLiteral("event"))));
        }
        QCOMPARE(ordersSeen, 2); // "BL ORDER #1234" and "Online bl Order 77"
        // Seven different badges over the whole journal; bWarning counts as a badge too.
        QCOMPARE(badges.size(), 7);
    }

    // Each case gives the row drawn first, the row that replaces it, and the badges and text that
    // must remain. The first row has badges that the second lacks, so anything not redrawn shows
    // up.
    void reusedRendererRedrawsEveryBadge_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("evt");
        // The empty total also drops the colon: the text is "No Sale", not "No Sale: ".
        QTest::newRow("all cleared") << QByteArray(
            R"({"id":"1","event":"Sale","total":"5.00","warning":[{"A":1,"V":1}],"bWarning":true})")
                                     << QByteArray(R"({"id":"2","event":"No Sale","total":"","warning":[]})")
                                     << QStringList {} << "No Sale";
        // Letters count wherever they stand: N is alone in its object, D and C share one, and all
        // three are shown. The R of the first row has to go.
        QTest::newRow("others shown")
            << QByteArray(R"({"id":"1","event":"Sale","warning":[{"R":1}]})")
            << QByteArray(R"({"id":"3","event":"Sale","total":"9.10","warning":[{"N":1},{"D":1,"C":1}]})")
            << QStringList {"nWarning", "dWarning", "cWarning"} << "Sale: 9.10";
        // Reading stops at the entry that is not an object. R stands before it and is shown; A
        // stands after it and is not.
        QTest::newRow("broken warning keeps what came before")
            << QByteArray(R"({"id":"1","event":"Sale","bWarning":true})")
            << QByteArray(R"({"id":"4","event":"Refund","total":"-2.00","warning":[{"R":1},"x",{"A":1}]})")
            << QStringList {"rWarning"} << "Refund: -2.00";
        QTest::newRow("a null row clears")
            << QByteArray(R"({"id":"1","event":"Sale","warning":[{"A":1}],"bWarning":true})") << QByteArray("null")
            << QStringList {} << "";
    }
    void reusedRendererRedrawsEveryBadge()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QStringList, shown);
        QFETCH(QString, evt);
        POSJournalEventsListRenderer renderer;
        // takeRow() only checks here that the first row is acceptable; the renderer gets the
        // parsed map itself. A row it refused would draw no badge and fail the next check.
        renderer.setRowData(POSJournalView::takeRow(brenlo::Json::parse(first)).isValid()
                ? QVariant::fromValue(brenlo::Json::parse(first).toMap())
                : QVariant());
        // Something must be showing first, or the cleared badges below would prove nothing.
        QVERIFY(!renderer.shownBadges().isEmpty());
        const QCborValue next = brenlo::Json::parse(second);
        renderer.setRowData(next.isMap() ? QVariant::fromValue(next.toMap()) : QVariant());
        QCOMPARE(renderer.shownBadges(), shown);
        QCOMPARE(renderer.evtText(), evt);
        // The spy starts after the second row is drawn, so it sees only the third call. That one
        // passes a new but equal map, which must count as no change.
        QSignalSpy changed(&renderer, &POSJournalEventsListRenderer::rowChanged);
        renderer.setRowData(next.isMap() ? QVariant::fromValue(next.toMap()) : QVariant());
        QCOMPARE(changed.count(), 0);
    }
};

LW_TEST_MAIN(TestPOSJournalView)
#include "tst_posjournalview.moc"
