// The journal screen and its filter card on screen against the simulated back office, at phone
// and tablet size: rows, the empty and the not-loaded messages, the promotion panel, the card
// with a picker; and a walk a new user would take (Refunds, to the end, an employee and a scan).
// With LW_SCREENSHOT_DIR set, each screen is also written there as a PNG.
#include "TestSupport.h"

#include "QmlTestWindow.h"
#include "app/components/DateTimePickerPopUp.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/SearchableListCallout.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/FormFactor.h"
#include "app/model/Model.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/krv/KRVJournalFilterCard.h"
#include "app/views/krv/KRVJournalFilterModel.h"
#include "app/views/krv/POSJournalView.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/JournalRoutes.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QRegularExpression>

using namespace ledgerwick;

namespace {

// Replies are scripted for this path and the request log is searched by it, so both uses must
// share the same text.
const QString Journal = QStringLiteral("/app.php/pjrarchive/reports/journal");
// A fixed today: init() gives it to the back office and to the filter's clock alike, so the
// default period and the row counts do not depend on the date of the run.
const QDate Day(2026, 12, 21);

// Without LW_SCREENSHOT_DIR this returns before any grab, so a test must not count on it to draw a
// frame.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// Searches depth first through the visual children, because the rows a list makes need not be its
// QObject children. The first match wins, even where each row repeats the name.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *f = find(child, name))
            return f;
    return nullptr;
}

// A null item fails the test but returns from this helper alone; the caller runs on to its next
// statement.
void tap(lwtest::QmlTestWindow &w, QQuickItem *item)
{
    QVERIFY(item);
    w.window().grabWindow(); // positioners lay out at the polish before a frame
    // A wide item is pressed near its left edge, a narrow one in its middle: 400 wide gives x 40,
    // 50 wide gives x 25. mouseClick takes window coordinates, hence the mapping to the scene.
    const QPointF p = item->mapToScene(QPointF(std::min(item->width() / 2, 40.0), item->height() / 2));
    QTest::mouseClick(&w.window(), Qt::LeftButton, {}, p.toPoint());
}

/** The employees of location 101 as the controller offers them. */
class Employees : public QObject
{
    Q_OBJECT
    Q_PROPERTY(platform::ListCollection *employees READ employees NOTIFY employeesChanged)
public:
    // The station id is compared as text, so the number 101 and the string "101" both match.
    explicit Employees(const QCborArray &all)
    {
        for (const QCborValue &e : all)
            if (e.toMap().value(QStringLiteral("stationid")).toVariant().toString() == QLatin1String("101"))
                m_rows->addItem(QVariant::fromValue(e.toMap()));
    }
    platform::ListCollection *employees() const { return m_rows; }
signals:
    void employeesChanged();

private:
    platform::ListCollection *m_rows = new platform::ListCollection(this);
};

/** A journal screen in a window of its own, on the simulator. */
struct Screen
{
    lwtest::SimFixture &sim;
    lwtest::QmlTestWindow w;
    // Null until show() has made it. settle() reads through it, so show() comes first.
    POSJournalView *view = nullptr;
    // In the order the view sent them, from the moment show() connects; a request sent while the
    // view was being made is not in here.
    QList<POSJournalView::CardRequest> cards;

    Screen(lwtest::SimFixture &sim, bool tablet) : sim(sim), w(tablet ? QSize(1024, 720) : QSize(400, 720))
    {
        ApplicationContext &ctx = w.context();
        // Form factor, session and location must be in place before show(), because the view asks
        // for page 1 as it is made.
        ctx.model()->formFactor()->setValue(tablet ? QStringLiteral("tablet") : QStringLiteral("phone"));
        ctx.service()->setEndpoint(sim.baseUrl());
        ctx.service()->setAuthType(QStringLiteral("bearer"));
        ctx.service()->setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        auto *location = new LocationModel(&ctx);
        location->setId(QStringLiteral("101"));
        ctx.model()->setSelectedLocation(location);
    }
    bool show()
    {
        view = w.create<POSJournalView>("LU.POSJournalView {}");
        if (!view)
            return false;
        view->setSize(w.window().size());
        QObject::connect(
            view, &POSJournalView::cardNavigation, view, [this](const QString &type, const QVariant &data) {
                cards.append({type, data});
            });
        // Made in the window, the view has wired itself and asked for page 1.
        return w.context().isWired(view) && settle();
    }
    // False when loading still goes on after 15 seconds.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                // The ticker is manual, so work put off to a frame runs only when stepped.
                // Stepping before the flags are read lets a waiting reload start; otherwise the
                // view would pass as idle with its request still to come.
                platform::FrameTicker::instance().step();
                return !view->refreshing() && !view->infiniteListProvider()->loading();
            },
            15000);
    }
};

} // namespace

// One back office serves the whole run, so init() has to undo what an earlier test scripted or
// logged there.
class TestPOSJournalScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase()
    {
        sim = std::make_unique<lwtest::SimFixture>();
        // The expected filter text has month-first dates and 12-hour times.
        Localization::apply(QStringLiteral("en_US"));
    }
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim::JournalRoutes::setDay(sim->server(), Day);
        // The clock is static and would outlast the test, so cleanup() takes it away again.
        KRVJournalFilterModel::setClock([] { return QDateTime(Day, QTime(18, 0)); });
    }
    void cleanup() { KRVJournalFilterModel::setClock(nullptr); }

    // Four kinds at two sizes give eight rows, with names such as "promo tablet".
    void screens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("tablet");
        for (const char *k : {"journal", "empty", "not-loaded", "promo"})
            for (bool t : {false, true})
                QTest::addRow("%s %s", k, t ? "tablet" : "phone") << QString::fromLatin1(k) << t;
    }
    void screens()
    {
        QFETCH(QString, kind);
        QFETCH(bool, tablet);
        Screen s(*sim, tablet);
        // Replies are scripted before show(), which sends the first request.
        if (kind == QLatin1String("empty"))
            sim->server().script(Journal, sim::SimReply::raw(R"({"success":true,"data":[]})", "application/json"));
        if (kind == QLatin1String("not-loaded")) {
            // The failed request is logged as critical. ignoreMessage also fails the test if the
            // message does not come, so the logging is checked as well.
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("pjrarchive/reports/journal")));
            sim->server().script(Journal, sim::SimReply::error(500, QStringLiteral("down")));
        }
        // With these products the promotion panel takes the place of the list and no rows are
        // loaded, hence the 0 expected below.
        if (kind == QLatin1String("promo"))
            s.w.context().get<UserProfileController>()->setEnabledProducts(QVariantList {1, 10});
        QVERIFY(s.show());
        s.w.window().grabWindow(); // the list makes its rows at the frame
        QQuickItem *root = s.view;
        // isVisible() takes the parents into account. All four items are checked for each kind, so
        // a message left showing beside another fails too; the list stays visible along with the
        // empty and the not-loaded message.
        QCOMPARE(find(root, QStringLiteral("emptyMessage"))->isVisible(), kind == QLatin1String("empty"));
        QCOMPARE(find(root, QStringLiteral("notLoadedMessage"))->isVisible(), kind == QLatin1String("not-loaded"));
        QCOMPARE(find(root, QStringLiteral("krvPromoGroup"))->isVisible(), kind == QLatin1String("promo"));
        QCOMPARE(find(root, QStringLiteral("dataList"))->isVisible(), kind != QLatin1String("promo"));
        QCOMPARE(s.view->infiniteListProvider()->length(), kind == QLatin1String("journal") ? 50 : 0);
        if (kind == QLatin1String("journal")) {
            // The rows drew their event, employee and time.
            QQuickItem *evt = find(root, QStringLiteral("evtLabel"));
            QVERIFY(evt && !evt->property("text").toString().isEmpty());
            QVERIFY(!find(root, QStringLiteral("employeeLabel"))->property("text").toString().isEmpty());
            // The clock stands at 12/21 and the period starts seven days earlier: eight days,
            // counting both ends.
            QVERIFY(find(root, QStringLiteral("readableFilterString"))
                        ->property("text")
                        .toString()
                        .startsWith(QStringLiteral("12/14/2026 - 12/21/2026; 12:00 AM - 11:59 PM;")));
        }
        QTest::qWait(100);
        save(s.w.window(),
            QStringLiteral("pos-journal-") + kind + (tablet ? QStringLiteral("-tablet") : QStringLiteral("-phone")));
    }

    void cardWithAPicker_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void cardWithAPicker()
    {
        QFETCH(bool, tablet);
        Screen s(*sim, tablet);
        QVERIFY(s.show());
        // At tablet size 12 + 1000 leaves another 12 free at the right of the 1024 wide window.
        auto *card
            = s.w.create<KRVJournalFilterCard>(tablet ? "LU.KRVJournalFilterCard { width: 1000; height: 720; x: 12 }"
                                                      : "LU.KRVJournalFilterCard { width: 400; height: 720 }");
        QVERIFY(card);
        tap(s.w, find(s.view, QStringLiteral("filterButton")));
        QCOMPARE(s.cards.size(), 1);
        QCOMPARE(s.cards.at(0).type, QStringLiteral("krv_pos_journal_filters_request"));
        // The test does the navigator's part and hands the object that came with the request to
        // the card, which then works on filterModelCopy().
        card->open(s.cards.at(0).data.value<QObject *>());
        QVERIFY(card->isVisible());
        save(s.w.window(), QStringLiteral("journal-filter-card-") + (tablet ? "tablet" : "phone"));
        tap(s.w, find(card, QStringLiteral("timeFromInput")));
        auto *picker = card->findChild<DateTimePickerPopUp *>(QStringLiteral("dateTimePicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->isOpen());
        // Waiting for isOpen() runs the event loop but not the manual ticker, so the frames after
        // opening are stepped by hand.
        platform::FrameTicker::instance().step(30);
        // The picker starts from the date in the card's copy, and its spinner from the same value.
        QCOMPARE(picker->selectedDate(), card->filterModelCopy()->getDateFrom());
        QCOMPARE(picker->spinnerDate(), picker->selectedDate());
        save(s.w.window(), QStringLiteral("journal-filter-card-time-picker-") + (tablet ? "tablet" : "phone"));
        picker->cancel();
        platform::FrameTicker::instance().step(30);
    }

    void tappingRowsOpensTheEventCard()
    {
        Screen s(*sim, false);
        QVERIFY(s.show());
        // Needed before find(): without a frame the list has no rows to look in.
        s.w.window().grabWindow();
        QQuickItem *list = find(s.view, QStringLiteral("dataList"));
        // This must be the label of the first row, since the id in the request is compared with
        // item 0.
        QQuickItem *row = find(list, QStringLiteral("evtLabel"));
        QVERIFY(row);
        tap(s.w, row);
        QCOMPARE(s.cards.size(), 1);
        QCOMPARE(s.cards.at(0).type, QStringLiteral("krv_pos_journal_event"));
        QCOMPARE(POSJournalView::field(s.cards.at(0).data, QStringLiteral("id")),
            POSJournalView::field(s.view->infiniteListProvider()->getItemAt(0), QStringLiteral("id")));
        // The selection is dropped after a press; if it stayed, a second press on the row would
        // leave the index unchanged.
        QCOMPARE(list->property("selectedIndex").toInt(), -1);
        tap(s.w, row); // the same row again, as after the event card closed
        QCOMPARE(s.cards.size(), 2);
    }

    void aNewUsersWalk()
    {
        Screen s(*sim, false);
        QVERIFY(s.show());
        InfiniteListProvider *rows = s.view->infiniteListProvider();
        // Refunds.
        tap(s.w, find(s.view, QStringLiteral("refundsCheckBox")));
        QVERIFY(s.view->filterModel()->refund());
        // The tap changes the filter at once, but the reload waits for a frame, which settle()
        // steps.
        QVERIFY(s.settle());
        // Without this the loop below would pass on an empty list.
        QVERIFY(rows->length() > 0);
        for (int i = 0; i < rows->length(); ++i)
            QCOMPARE(POSJournalView::field(rows->getItemAt(i), QStringLiteral("event")), QStringLiteral("Refund"));
        // Back to every event, and scrolled to the end.
        tap(s.w, find(s.view, QStringLiteral("allEventsCheckBox")));
        QVERIFY(s.settle());
        // A page adds at most 50 rows, so 320 rows take at least seven pages; 20 is a bound that
        // ends the loop if paging does not.
        for (int page = 0; page < 20 && !rows->fullyLoaded(); ++page) {
            QQuickItem *list = find(s.view, QStringLiteral("dataList"));
            // Called by name because find() gives a plain QQuickItem; invokeMethod returns false
            // if the list has no such method.
            QVERIFY(QMetaObject::invokeMethod(list, "overscroll"));
            QVERIFY(s.settle());
        }
        QCOMPARE(rows->length(), 320);
        save(s.w.window(), QStringLiteral("pos-journal-walk-end-phone"));

        // The filter card: an employee and a scanned code through the price book.
        auto *card = s.w.create<KRVJournalFilterCard>("LU.KRVJournalFilterCard { width: 400; height: 720 }");
        QVERIFY(card);
        // The employees come from the simulator's own journal data, so the id the card sends is
        // one the back office knows.
        Employees employees(
            sim->server().data(QStringLiteral("journal")).toMap().value(QStringLiteral("employees")).toArray());
        auto *browser = s.w.context().get<PricebookBrowseController>();
        QVERIFY(browser);
        card->setServices(browser, nullptr, &employees, &s.w.context().bus());
        tap(s.w, find(s.view, QStringLiteral("readableFilterString")));
        // A tap on the filter summary asks for the same card as the filter button.
        QCOMPARE(s.cards.last().type, QStringLiteral("krv_pos_journal_filters_request"));
        card->open(s.cards.last().data.value<QObject *>());
        auto *callout = card->findChild<SearchableListCallout *>(QStringLiteral("employeesCallout"));
        QVERIFY(callout);
        // Searched from the card, because the journal rows have an employeeLabel too.
        tap(s.w, find(card, QStringLiteral("employeeLabel")));
        QTRY_VERIFY(callout->isOpen());
        // The search ignores case, and with one row left index 0 can only be the employee looked
        // for.
        callout->setSearchText(QStringLiteral("alice"));
        QCOMPARE(callout->rows()->rowCount(), 1);
        callout->list()->setSelectedIndex(0);
        callout->close(true);
        platform::FrameTicker::instance().step(40);
        QCOMPARE(card->employeeText(), QStringLiteral("Alice Moreno"));
        // The scan has 11 digits and the item 12: 28400090858 against 028400090858. The copy ends
        // up with the item's code, not the scanned one.
        card->handleBarcodeScanned(QStringLiteral("28400090858"));
        QVERIFY(browser->getStatus() != QLatin1String("idle"));
        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("028400090858"));
        // The test sets the result itself instead of waiting for the lookup that the scan started.
        browser->setSelectionResult(QVariant::fromValue<QObject *>(&item));
        QCOMPARE(card->filterModelCopy()->posCode(), QStringLiteral("028400090858"));
        save(s.w.window(), QStringLiteral("journal-filter-card-walk-phone"));
        // Only what Apply causes is counted from here: employee and code must go out together in
        // one request.
        sim->server().clearRequests();
        tap(s.w, find(card, QStringLiteral("applyFilterButton")));
        QVERIFY(s.settle());
        const QList<sim::SimRequest> asked = sim->server().requestsTo(Journal);
        QCOMPARE(asked.size(), 1);
        // Fully decoded, so the JSON can be compared as plain text with its quotes and braces.
        const QString filter = asked.at(0).query.queryItemValue(QStringLiteral("filter"), QUrl::FullyDecoded);
        QVERIFY(filter.contains(QStringLiteral(R"({"property":"sale_poscode","value":"028400090858"})")));
        // The employee goes by id in an array, while the code above goes as text, which keeps its
        // leading zero.
        QVERIFY(filter.contains(QStringLiteral(R"({"property":"employees","value":[7]})")));
        for (int i = 0; i < rows->length(); ++i)
            QCOMPARE(
                POSJournalView::field(rows->getItemAt(i), QStringLiteral("employee")), QStringLiteral("Alice Moreno"));
        QTest::qWait(100);
        platform::FrameTicker::instance().step(40);
        save(s.w.window(), QStringLiteral("pos-journal-walk-filtered-phone"));
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source file.
LW_TEST_MAIN(TestPOSJournalScreens)
#include "tst_posjournalscreens.moc"
