/*
 * Runs the shift summary card, the full shift list, the confirmation pop-up and the report card in
 * a QML window against a simulated server, and checks both what they show and what they send.
 * Before each test init() puts the server, the stored lists and the window back to a known start
 * with location 101 selected. A test then makes a screen with make(), acts on it, and lets
 * settle() step the frame ticker until a signal spy or a request count shows that the reply is in.
 * The ticker and the server outlive a single test, so cleanup() has to hand them on in order.
 */
#include "QmlTestWindow.h"
#include "TestSupport.h"

#include "app/components/DateTimePickerPopUp.h"
#include "app/components/MultiFieldsItemRenderer.h"
#include "app/components/shiftconfirmation/ShiftConfirmationPopUp.h"
#include "app/components/shiftconfirmation/SpinnerListItemRenderer.h"
#include "app/components/toast/AppDialogs.h"
#include "app/controller/UMController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/shifts/ShiftList.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/views/shifts/ShiftReportCard.h"
#include "app/views/shifts/ShiftReportsListView.h"
#include "app/views/shifts/ShiftsGroup.h"
#include "brenlo/services/impl/Service.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"
#include "routes/ShiftBook.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>

#include <memory>

using namespace ledgerwick;

namespace {

// The location id is appended directly, as in ListPath + "101", so the trailing slash has to stay.
const QString ListPath = QStringLiteral("/app.php/api/cash-register/1.0/shift/list/");
// Followed by the decision and the location id, as in Base + "accept/101".
const QString Base = QStringLiteral("/app.php/api/cash-register/1.0/shift/");

// Keeps the order of the list, so comparing the result checks sorting as well as membership.
QStringList ids(const QList<ShiftVO *> &shifts)
{
    QStringList out;
    for (const ShiftVO *s : shifts)
        out << s->id();
    return out;
}

// For collections whose rows are ShiftVO objects, since the cast result is used directly. The
// order is that of the screen, so a comparison also checks sorting, filtering and any cap on the
// rows.
QStringList rowIds(platform::ListCollection *rows)
{
    QStringList out;
    for (const QVariant &v : rows->toArray())
        out << qobject_cast<ShiftVO *>(v.value<QObject *>())->id();
    return out;
}

// The counterpart of rowIds() for the report card, whose collections hold ShiftReportRow objects
// instead of shifts.
QStringList captions(platform::ListCollection *rows)
{
    QStringList out;
    for (const QVariant &v : rows->toArray())
        out << qobject_cast<ShiftReportRow *>(v.value<QObject *>())->caption;
    return out;
}

/** The items of type T in the item tree under `root` (list rows are no QObject children of their list). */
template<class T> QList<T *> itemsUnder(QQuickItem *root)
{
    QList<T *> out;
    for (QQuickItem *child : root->childItems()) {
        // The search goes on below a child whether or not it matched, so matches nested in other
        // matches are found too. The result is depth first, with a parent ahead of its
        // descendants.
        if (auto *t = qobject_cast<T *>(child))
            out << t;
        out << itemsUnder<T>(child);
    }
    return out;
}

// Gives null when the item at i is no ShiftReportRow.
ShiftReportRow *rowAt(platform::ListCollection *rows, int i)
{
    return qobject_cast<ShiftReportRow *>(rows->getItemAt(i).value<QObject *>());
}

} // namespace

/** The shift list screens, the confirmation pop-up and the shift report card against the simulated back office. */
class TestShiftScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // Replaced for each test. The accessors below reach the model, the service and the bus through
    // it, so they may be called only after init() has made it and before cleanup() resets it.
    std::unique_ptr<lwtest::QmlTestWindow> w;
    // One instance for the whole process, which is why the manual mode set in init() is taken back
    // in cleanup().
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    // Bus messages in order of arrival, written by the subscriptions in init(): "refresh", "show:"
    // followed by the status text, and "hide".
    QStringList messages;

    Model *model() { return w->context().model(); }
    brenlo::Service *service() { return w->context().service(); }
    platform::MessageBus &bus() { return w->context().bus(); }

    // Without tell just the model's selection is set; with it the change is also announced on the
    // bus. Tests use the difference to change the location quietly or to make listeners react.
    void select(const QString &id, bool tell = false)
    {
        auto *loc = new LocationModel(model());
        loc->setId(id);
        model()->setSelectedLocation(loc);
        if (tell)
            bus().dispatch(LocationSelectedMessage(loc));
    }
    // Waits for done while the event loop runs. The ticker is in manual mode, so frames pass only
    // because each check steps it first; a plain qWaitFor() would leave frame-driven work standing
    // still. done can run many times and so must only look, not act. A timeout gives false, which
    // callers have to check.
    bool settle(const std::function<bool()> &done, int ms = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            ms);
    }
    /** Steps until every request of the service has ended. */
    bool idle()
    {
        return settle([&] { return service()->queue().isEmpty(); });
    }
    /** `qml` with %W and %H as the window's width and height (phone, or tablet with LW_TABLET). */
    QByteArray sized(QByteArray qml) const
    {
        // replace() edits in place, which is why qml is taken by value: the caller's text stays as
        // it was.
        return qml.replace("%W", QByteArray::number(w->window().width()))
            .replace("%H", QByteArray::number(w->window().height()));
    }
    // Wires the new object to the window's context unless create() has already done so, so that it
    // is not wired twice. A null from create() is passed on for the test to notice.
    template<class T> T *make(const QByteArray &qml)
    {
        auto *o = w->create<T>(sized(qml));
        if (o && !w->context().isWired(o))
            w->context().wire(o);
        return o;
    }
    // Counts what the server has recorded since init() cleared its requests, so a test sees only
    // its own calls.
    int calls(const QString &path) { return int(sim->server().requestsTo(path).size()); }
    void shot(const char *name)
    {
        // Screenshots for a look at the screens: LW_SHOTS=folder.
        const QString dir = qEnvironmentVariable("LW_SHOTS");
        // An unset variable reads as an empty string, so an ordinary run skips the extra ticks and
        // the wait below.
        if (dir.isEmpty())
            return;
        // Gives the screen two ticks and a short run of the event loop, so that the grab shows the
        // state just reached.
        ticker.step(2);
        QTest::qWait(50);
        w->window().grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
    // Fetches the shifts through ShiftList directly, so a card test gets its records without
    // building a list screen. The wait is for the last callback rather than for the data one. A
    // timeout gives an empty list, from which shiftOf() then returns null.
    QList<ShiftVO *> loadedShifts(const QString &location, QObject *owner)
    {
        QCborValue data;
        bool done = false;
        ShiftList::request(
            service(), location, [&](const QCborValue &v) { data = v; }, {}, [&] { done = true; });
        if (!settle([&] { return done; }))
            return {};
        return ShiftList::map(data, location, owner);
    }

private slots:
    // One server serves all the tests, so init() has to remove what the test before left on it.
    void initTestCase() { sim = std::make_unique<lwtest::SimFixture>(); }
    void init()
    {
        QVERIFY(Localization::apply(QStringLiteral("en_US")));
        // The ticker is cleared before it is switched to manual, so each test starts without the
        // state of the previous one and from then on moves only by its own steps.
        ticker.reset();
        ticker.setManual(true);
        UMController::reset();
        // Scripted replies, recorded requests and the shift book all carry over otherwise: a shift
        // accepted in one test would no longer be pending in the next, and request counts would
        // include foreign calls.
        sim->server().clearScripts();
        sim->server().clearRequests();
        sim::ShiftBook::reset(sim->server());
        // Stored lists do not go away with the window. A list left by an earlier test would be
        // shown without a call, and the tests that wait for a first reply would time out. These
        // are the three locations used here.
        for (const char *id : {"101", "102", "103"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QStringLiteral("shifts"), QLatin1String(id)));
        const QSize size = qEnvironmentVariableIsSet("LW_TABLET") ? QSize(1280, 800) : QSize(540, 960);
        w = std::make_unique<lwtest::QmlTestWindow>(size);
        // The context is new with each window, so the address and the token are set again before
        // any screen can send a request.
        model()->setAccountUrl(sim->baseUrl());
        service()->setAuthType(QStringLiteral("bearer"));
        service()->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        messages.clear();
        // Subscribed before a screen exists, so that the messages of its very first load are in
        // the log; fullList() relies on that when it reads messages.first().
        bus().subscribe<RefreshDataMessage>(
            this, [this](const RefreshDataMessage &) { messages << QStringLiteral("refresh"); });
        bus().subscribe<ShowBusyIndicatorMessage>(
            this, [this](const ShowBusyIndicatorMessage &m) { messages << "show:" + m.status; });
        bus().subscribe<HideBusyIndicatorMessage>(
            this, [this](const HideBusyIndicatorMessage &) { messages << QStringLiteral("hide"); });
        // The default for tests that choose no location of their own.
        select(QStringLiteral("101"));
    }
    void cleanup()
    {
        // bus() and service() go through w, so both calls have to come before w.reset().
        bus().unsubscribeAll(this);
        service()->cancelAll();
        // Runs the event loop once more so that whatever the cancelling leaves pending is handled
        // while the window and its context still exist.
        QTest::qWait(50);
        w.reset();
        // Back to automatic, since the ticker lives on after this test.
        ticker.setManual(false);
        UMController::reset();
    }

    // The expected rows show the card's cap and order: 101 has six pending shifts, yet four ids
    // are listed, newest first. 101051 stands ahead of 101052, so the order does not follow the
    // ids.
    void summaryCard_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("toggle"); // after the reply
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("toggled"); // after a press on the toggle
        QTest::newRow("six pending, three accepted")
            << "101"
            << "Pending" << QStringList {"101062", "101061", "101051", "101052"}
            << QStringList {"101022", "101021", "101012"};
        // Nothing is pending at 102, so the card turns to "Accepted" by itself once the reply is
        // in. A press on the toggle then leads to the empty pending state.
        QTest::newRow("accepted only: the toggle turns")
            << "102"
            << "Accepted" << QStringList {"102062", "102061", "102052", "102051"} << QStringList {};
    }
    void summaryCard()
    {
        QFETCH(QString, location);
        QFETCH(QString, toggle);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, toggled);
        // Selected before the card is made, so that its first request is already for the location
        // under test.
        select(location);
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        QVERIFY(group);
        // Filled once per reply, so its size tells below how many replies the card has handled.
        QSignalSpy replied(group, &ShiftsGroup::replied);
        group->viewActivateHandler();
        QVERIFY(settle([&] { return !replied.isEmpty(); }));
        QCOMPARE(group->toggleLabel(), toggle);
        QCOMPARE(rowIds(group->shifts()), rows);
        shot(location == QLatin1String("101") ? "summary-card" : "summary-card-accepted");
        // Stored newest first, under the location asked for.
        QObject owner;
        const ShiftList::Cached c = ShiftList::read(location, &owner);
        QVERIFY(c.found);
        // Sorting the stored list again must change nothing. That proves the stored order without
        // spelling out the ids.
        QCOMPARE(ids(c.shifts), ids(ShiftList::newestFirst(c.shifts)));
        group->toggle();
        QCOMPARE(rowIds(group->shifts()), toggled);
        // A refresh shows the stored list without a call; a forced one calls again.
        group->viewActivateHandler();
        // The toggle position survives the refresh too: the rows are still those of the toggled
        // state.
        QCOMPARE(rowIds(group->shifts()), toggled);
        // An unwanted call could still be on its way here. Only after the queue has drained does a
        // count of 1 prove that the refresh sent nothing.
        QVERIFY(idle());
        QCOMPARE(calls(ListPath + location), 1);
        group->viewActivateHandler(true);
        QVERIFY(settle([&] { return replied.size() == 2; }));
        QCOMPARE(calls(ListPath + location), 2);
        // Statuses 2 to 4 show in neither state.
        for (ShiftVO *s : group->allShifts())
            if (s->status() != QLatin1String("0") && s->status() != QLatin1String("1")) {
                QVERIFY(!rowIds(group->shifts()).contains(s->id()));
            }
    }

    // An empty list is stored and reads back as found, but unlike a filled one it does not spare
    // the next activation its call: two activations give two requests.
    void emptyReplyIsStoredAndAskedAgain()
    {
        select(QStringLiteral("103"));
        sim->server().script(ListPath + "103", sim::SimReply::envelope(QCborArray()), 2);
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        QSignalSpy replied(group, &ShiftsGroup::replied);
        group->viewActivateHandler();
        QVERIFY(settle([&] { return !replied.isEmpty(); }));
        QCOMPARE(group->shifts()->length(), 0);
        // With nothing pending the card turns to the accepted state, just as it does for location
        // 102.
        QCOMPARE(group->toggleLabel(), QStringLiteral("Accepted"));
        QObject owner;
        QVERIFY(ShiftList::read(QStringLiteral("103"), &owner).found);
        group->viewActivateHandler();
        QVERIFY(settle([&] { return replied.size() == 2; }));
        QCOMPARE(calls(ListPath + "103"), 2);
    }

    void lateReplyForAnotherLocationIsStoredNotShown()
    {
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        QSignalSpy replied(group, &ShiftsGroup::replied);
        // A shift with an id of its own, "7", so the stored list can be told from the server's
        // usual one.
        sim::SimReply slow = sim::SimReply::envelope(QCborArray {
            QCborMap {{QStringLiteral("id"), QStringLiteral("7")}, {QStringLiteral("status"), QStringLiteral("0")},
                {QStringLiteral("dateFrom"), QStringLiteral("2026-12-01 06:00:00")}}});
        // Leaves time to change the location between the arrival of the request and its reply.
        slow.delayMs = 300;
        sim->server().script(ListPath + "101", slow);
        group->viewActivateHandler();
        // The change must wait until the request for 101 is on the server; made earlier, it could
        // alter which location is asked for.
        QVERIFY(settle([&] { return calls(ListPath + "101") == 1; }));
        select(QStringLiteral("102"));
        QVERIFY(settle([&] { return !replied.isEmpty(); }));
        // The signal carries the location the reply belongs to, not the one selected by now.
        QCOMPARE(replied.at(0).at(0).toString(), QStringLiteral("101"));
        QCOMPARE(group->shifts()->length(), 0);
        QObject owner;
        const ShiftList::Cached a = ShiftList::read(QStringLiteral("101"), &owner);
        QCOMPARE(ids(a.shifts), QStringList {"7"});
        // The reply went under the location it was asked for and left no entry under the new one.
        QVERIFY(!ShiftList::read(QStringLiteral("102"), &owner).found);
    }

    void fullList()
    {
        // Making the view with viewData set is enough to start the load and to choose the accepted
        // state; no viewActivateHandler() call follows.
        auto *view
            = make<ShiftReportsListView>("LU.ShiftReportsListView { width: %W; height: %H; viewData: \"Accepted\" }");
        QSignalSpy ended(view, &ShiftReportsListView::loadEnded);
        QVERIFY(settle([&] { return !ended.isEmpty(); }));
        QCOMPARE(view->toggleLabel(), QStringLiteral("Accepted"));
        // Oldest first, the reverse of the summary card's order for the same three shifts.
        QCOMPARE(rowIds(view->shifts()), (QStringList {"101012", "101021", "101022"}));
        // The busy indicator has to frame the load: its text comes first and the hiding last.
        QCOMPARE(messages.first(), QStringLiteral("show:Loading data…"));
        QCOMPARE(messages.last(), QStringLiteral("hide"));
        view->toggle();
        // No cap, reply order (oldest first), the string in the reply skipped.
        QCOMPARE(rowIds(view->shifts()), (QStringList {"101041", "101042", "101051", "101052", "101061", "101062"}));
        shot("full-list");
        const QDateTime first = view->refreshed();
        QVERIFY(first.isValid());

        // The card shows what the list stored, in its order, the first four.
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        // No wait for a reply is needed, as the list has just stored these shifts and the card
        // reads them without a call. The order differs from summaryCard() because this time the
        // list view stored them.
        group->viewActivateHandler();
        QCOMPARE(rowIds(group->shifts()), (QStringList {"101041", "101042", "101051", "101052"}));

        // A refresh without shifts keeps the rows and the stored list; the time moves.
        sim->server().script(ListPath + "101", sim::SimReply::envelope(QCborArray()));
        // The check below asks for a strictly later time, so the clock has to move on even if the
        // reply comes at once.
        QTest::qWait(5);
        bus().dispatch(RefreshDataMessage());
        QVERIFY(settle([&] { return ended.size() == 2; }));
        QCOMPARE(view->shifts()->length(), 6);
        QVERIFY(view->refreshed() > first);
        QObject owner;
        // The store holds shifts of every status: the six pending, the three accepted and five
        // more that neither state shows.
        QCOMPARE(ShiftList::read(QStringLiteral("101"), &owner).shifts.size(), 14);
        QCOMPARE(view->statusText(), QStringLiteral("Shifts"));
        QCOMPARE(view->backButtonTitle(), QStringLiteral("Summary"));
    }

    // The summary card hands the list its state as a translated caption, so the list must
    // recognise "accepted" in each language and not just in English.
    void fullListPushedWithAcceptedInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *l : {"en_US", "es_ES", "fr_FR", "de_DE", "it_IT", "pt_PT", "ru_RU"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void fullListPushedWithAcceptedInEveryLanguage()
    {
        QFETCH(QString, locale);
        // Replaces the en_US set by init(), and does so before the screens are made, so that they
        // take their captions from this language.
        QVERIFY(Localization::apply(locale));
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        QSignalSpy pushed(group, &ShiftsGroup::listRequested);
        // Moves the card from pending to accepted before any shifts are loaded; the caption pushed
        // depends on the toggle alone.
        group->toggle();
        group->openList();
        QCOMPARE(pushed.size(), 1);
        const QString caption = pushed.at(0).at(0).toString();
        QCOMPARE(caption, Localization::text("accepted"));
        // If the lookup merely gave back its key, the comparison above would pass with both sides
        // untranslated. This rules that out.
        QVERIFY(caption != QLatin1String("accepted"));
        auto *view = make<ShiftReportsListView>("LU.ShiftReportsListView { width: %W; height: %H }");
        view->setViewData(caption);
        view->viewActivateHandler();
        QSignalSpy ended(view, &ShiftReportsListView::loadEnded);
        // At least one rather than exactly one, because making the view can start a load as well
        // as activating it.
        QVERIFY(settle([&] { return ended.size() >= 1; }));
        // Had the caption not been recognised, the view would not stand on the accepted state and
        // the rows below would differ.
        QCOMPARE(view->toggleLabel(), caption);
        QCOMPARE(rowIds(view->shifts()), (QStringList {"101012", "101021", "101022"}));
    }

    void rowPressAsksForTheCard()
    {
        auto *group = make<ShiftsGroup>("LU.ShiftsGroup { width: %W }");
        QSignalSpy replied(group, &ShiftsGroup::replied);
        QSignalSpy asked(group, &ShiftsGroup::shiftRequested);
        group->viewActivateHandler();
        QVERIFY(settle([&] { return !replied.isEmpty(); }));
        // The same row is pressed twice on purpose: a second press must ask for the card again and
        // not be swallowed as an unchanged selection.
        group->pressRow(1);
        group->pressRow(1);
        QCOMPARE(asked.size(), 2);
        // Row 1 and index 1 of the unfiltered list are the same shift here, because no shift of
        // another status comes before the first two pending ones.
        QCOMPARE(asked.at(0).at(0).value<ShiftVO *>(), group->allShifts().at(1));
    }

    // The pop-up on its own.
    void popUpStates_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("accept") << "confirm_accept"
                                << "Confirm Shift Accept"
                                << "Accept" << true;
        // Rejecting is the one action that needs a comment, so its button starts disabled.
        QTest::newRow("reject") << "confirm_reject"
                                << "Confirm Shift Reject"
                                << "Reject" << false;
        QTest::newRow("undo") << "confirm_undo"
                              << "Confirm Shift Undo"
                              << "Undo" << true;
    }
    void popUpStates()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, confirm);
        QFETCH(bool, enabled);
        // An item as large as the window for the pop-up to open over.
        auto *owner = w->create<QQuickItem>(sized("Item { width: %W; height: %H }"));
        auto *p = w->create<ShiftConfirmationPopUp>("LU.ShiftConfirmationPopUp {}", owner);
        p->setAction(action);
        p->open(owner, true);
        ticker.step(2);
        QCOMPARE(p->state(), action);
        QCOMPARE(p->title(), title);
        QCOMPARE(p->confirmLabel(), confirm);
        QCOMPARE(p->confirmEnabled(), enabled);
        // mid(8) cuts off the eight characters of "confirm_", so "confirm_accept" is saved as
        // "popup-accept".
        shot(qPrintable(QStringLiteral("popup-") + action.mid(8)));
        if (action == QLatin1String("confirm_accept")) {
            p->pressShiftField();
            QVERIFY(p->spinnerVisible());
            shot("popup-spinner-open");
        }
    }

    void popUpNumbersAndEvents()
    {
        auto *owner = w->create<QQuickItem>(sized("Item { width: %W; height: %H }"));
        auto *p = w->create<ShiftConfirmationPopUp>("LU.ShiftConfirmationPopUp {}", owner);
        QSignalSpy confirmed(p, &ShiftConfirmationPopUp::confirm);
        // Reads the collection anew at each call, so one helper serves before and after the list
        // of numbers changes.
        auto numbers = [&] {
            QStringList out;
            for (const QVariant &v : p->shifNumberCollection()->toArray())
                out << v.toString();
            return out;
        };
        // Opened at Auto: "Auto" and every number; a number chosen while it shows leaves "Auto" there.
        p->setAction(QStringLiteral("confirm_accept"));
        p->open(owner, true);
        QCOMPARE(numbers(), (QStringList {"Auto", "1", "2", "3", "4", "5"}));
        p->pressShiftField();
        // Index 3 is the number "3" only because "Auto" takes index 0; without that entry the same
        // index would give "4".
        p->selectShiftAt(3);
        QCOMPARE(p->selectedShift(), QStringLiteral("3"));
        QCOMPARE(numbers().first(), QStringLiteral("Auto"));
        p->pressConfirm();
        QCOMPARE(confirmed.size(), 1);
        auto event = confirmed.at(0).at(0).value<ShiftConfirmationPopUpEvent>();
        QCOMPARE(event.action, QStringLiteral("confirm_accept"));
        QCOMPARE(event.shift, QStringLiteral("3"));
        // The date field was left alone, so its "Auto" goes out unchanged; leaving it out of the
        // request body is up to the receiver, as cardDecisions() shows.
        QCOMPARE(event.shiftDate, QStringLiteral("Auto"));
        QVERIFY(!event.comment.isValid()); // the reject state was never shown
        QVERIFY(!p->isOpen());
        QVERIFY(!p->spinnerVisible());

        // Preset to a number: "Auto" is not offered.
        p->setSelectedShift(QStringLiteral("1"));
        p->open(owner, true);
        QCOMPARE(numbers(), (QStringList {"1", "2", "3", "4", "5"}));
        p->pressCancel();
        // Still 1: cancelling emits no confirm signal.
        QCOMPARE(confirmed.size(), 1);

        // The comment: needed to reject, kept from one reject to the next, sent with the other actions too.
        p->setAction(QStringLiteral("confirm_reject"));
        p->open(owner, true);
        // Blanks alone do not count as a comment, so the press below sends nothing and the count
        // stays at 1.
        p->setCommentText(QStringLiteral("   "));
        p->pressConfirm();
        QCOMPARE(confirmed.size(), 1);
        p->setCommentText(QStringLiteral("Drawer short"));
        p->pressConfirm();
        // Index 1 is the second confirmation overall, after the accept at the top; the refused
        // press and the cancel left no entry.
        QCOMPARE(confirmed.at(1).at(0).value<ShiftConfirmationPopUpEvent>().comment.toString(),
            QStringLiteral("Drawer short"));
        p->setAction(QStringLiteral("confirm_undo"));
        p->open(owner, true);
        // The text was entered under reject and is still there after the switch to undo, which is
        // why the undo event carries it.
        QCOMPARE(p->commentText(), QStringLiteral("Drawer short"));
        p->pressConfirm();
        QCOMPARE(confirmed.at(2).at(0).value<ShiftConfirmationPopUpEvent>().comment.toString(),
            QStringLiteral("Drawer short"));
    }

    void popUpDates()
    {
        auto *owner = w->create<QQuickItem>(sized("Item { width: %W; height: %H }"));
        auto *p = w->create<ShiftConfirmationPopUp>("LU.ShiftConfirmationPopUp {}", owner);
        ShiftVO shift;
        // The start day is what every date picker below must open on.
        shift.setDateFrom(QStringLiteral("2024-03-05 14:07:00"));
        p->setShift(&shift);
        p->setAction(QStringLiteral("confirm_accept"));
        p->open(owner, true);

        // The dialog service: always preset to the start day, titled, with its three buttons.
        lwtest::RecordingDialogs dialogs;
        // Records what the pop-up asks for and keeps its callback in pendingDate, so the test can
        // answer in place of the user.
        p->setDialogs(&dialogs);
        p->pressDateField();
        QCOMPARE(dialogs.pickedFrom.last().date(), QDate(2024, 3, 5));
        QCOMPARE(dialogs.dateDialogs.last().title, QStringLiteral("Select Date"));
        QCOMPARE(dialogs.dateDialogs.last().today, QStringLiteral("Today"));
        // Calling the callback plays the user's choice. 9 March 2024 then reads 03/09/24: month,
        // day, two-digit year.
        dialogs.pendingDate(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        QCOMPARE(p->selectedDate(), QStringLiteral("03/09/24"));
        p->pressDateField();
        // The preset is still 5 March although 9 March has been chosen, so it comes from the shift
        // and not from the field.
        QCOMPARE(dialogs.pickedFrom.last().date(), QDate(2024, 3, 5));
        dialogs.pendingDate(QDateTime()); // cancelled
        QCOMPARE(p->selectedDate(), QStringLiteral("03/09/24"));

        // The in-app picker: OK sets the date, Cancel after an OK changes nothing.
        p->setDialogs(nullptr);
        // With no dialog service set, the date field opens the pop-up's own picker.
        DateTimePickerPopUp *picker = p->dateTimePicker();
        QVERIFY(picker);
        p->pressDateField();
        QVERIFY(picker->isOpen());
        QCOMPARE(picker->spinnerDate().date(), QDate(2024, 3, 5));
        shot("popup-date-picker");
        // Changes the day alone, from 5 to 7, so month and year stay and the result is 03/07/24.
        picker->setSpinnerField(QStringLiteral("day"), 7);
        picker->ok();
        QCOMPARE(p->selectedDate(), QStringLiteral("03/07/24"));
        p->pressDateField();
        // Moves the spinner to the 20th and then leaves by Cancel, so the date confirmed before
        // must remain.
        picker->setSpinnerField(QStringLiteral("day"), 20);
        picker->cancel();
        QCOMPARE(p->selectedDate(), QStringLiteral("03/07/24"));
    }

    // The card, shown as the shell shows it: the pressed row's record, then visible.
    ShiftReportCard *showCard(ShiftVO *shift)
    {
        // Made hidden because becoming visible is what starts the load, and the record has to be
        // in place by then.
        auto *card = make<ShiftReportCard>("LU.ShiftReportCard { width: %W; height: %H; visible: false }");
        card->setCardData(QVariant::fromValue<QObject *>(shift));
        // Listens before the card is shown, so that no end of a call can be missed.
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        card->setVisible(true);
        // QVERIFY returns without a value and so cannot be used in a function that returns a card.
        // A timeout is only warned about here, and it is left to the checks of the calling test to
        // fail.
        if (!settle([&] { return !ended.isEmpty(); }))
            qWarning("the report did not come");
        return card;
    }
    // Qt Test runs only slots without parameters or a return value, so this helper and showCard()
    // are not taken for tests. Gives null when no shift has the id, which includes an empty list
    // after a failed load.
    ShiftVO *shiftOf(const QList<ShiftVO *> &shifts, const QString &id)
    {
        for (ShiftVO *s : shifts)
            if (s->id() == id)
                return s;
        return nullptr;
    }

    // The columns are the captions of the other sales in order, the number of credit rows and the
    // captions of the summary. Totals that do not apply to a shift are expected to be missing
    // altogether rather than shown as empty rows.
    void cardReports_data()
    {
        QTest::addColumn<QString>("shiftId");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<int>("credit");
        QTest::addColumn<QStringList>("summary");
        QTest::newRow("full") << "101061"
                              << QStringList {"Total Cash In", "Total Coupons", "Total Food Stamps", "Total ATM"} << 4
                              << QStringList {"Net Department Sales", "Lottery Net Sales", "Total Sales",
                                     "Total Other Revenue", "Car Wash"};
        QTest::newRow("no money totals") << "101052" << QStringList {} << 0
                                         << QStringList {"Net Department Sales", "Lottery Net Sales", "Total Sales",
                                                "Total Other Revenue", "Car Wash"};
        QTest::newRow("cash and ATM only") << "101051" << QStringList {"Total Cash In", "Total ATM"} << 0
                                           << QStringList {"Net Department Sales", "Lottery Net Sales", "Total Sales",
                                                  "Total Other Revenue", "Car Wash"};
        // Differs from the full report by one more summary caption, which has to follow the usual
        // five.
        QTest::newRow("custom income captions")
            << "101042" << QStringList {"Total Cash In", "Total Coupons", "Total Food Stamps", "Total ATM"} << 4
            << QStringList {"Net Department Sales", "Lottery Net Sales", "Total Sales", "Total Other Revenue",
                   "Car Wash", "Propane Exchange"};
    }
    void cardReports()
    {
        QFETCH(QString, shiftId);
        QFETCH(QStringList, other);
        QFETCH(int, credit);
        QFETCH(QStringList, summary);
        QObject owner;
        ShiftVO *shift = shiftOf(loadedShifts(QStringLiteral("101"), &owner), shiftId);
        QVERIFY(shift);
        ShiftReportCard *card = showCard(shift);
        QVERIFY(!card->isLoading());
        QCOMPARE(card->shiftNumber(), shift->crShiftNumber());
        // mid(5, 2) takes the month out of the record's date: "2026-12-01 06:00:00" gives "12", so
        // the text shown must begin with "12/".
        QVERIFY(card->startText().startsWith(shift->dateFrom().mid(5, 2) + u'/'));
        QCOMPARE(captions(card->otherSales()), other);
        QCOMPARE(card->creditSales()->length(), credit);
        QCOMPARE(captions(card->summaryRows()), summary);
        QCOMPARE(card->fuelProducts()->length(), 4);
        QVERIFY(card->departments()->length() > 0);
        QVERIFY(card->hasTotalFuel() && card->showFuelInfo());
        if (shiftId == QLatin1String("101061"))
            shot("report-card");
        // However often it is filled again (a location change, hidden or not), each row shows once.
        card->setVisible(false);
        // Hiding the card empties it at once, rows and header alike.
        QCOMPARE(card->summaryRows()->length(), 0);
        QCOMPARE(card->shiftNumber(), QString());
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        // Both changes are announced on the bus, and the hidden card loads again for each one,
        // hence the wait for two ended calls.
        select(QStringLiteral("102"), true);
        select(QStringLiteral("103"), true);
        QVERIFY(settle([&] { return ended.size() == 2; }));
        // Two loads in a row must replace the rows; if they were added, each caption would appear
        // twice here.
        QCOMPARE(captions(card->summaryRows()), summary);
        // Still the shift's own location, not the one selected since.
        for (const sim::SimRequest &r : sim->server().requestsTo(QStringLiteral("/rest/i49.php")))
            QCOMPARE(r.query.queryItemValue(QStringLiteral("locationId")), QStringLiteral("101"));
    }

    void cardFigures()
    {
        QObject owner;
        ShiftVO *shift = shiftOf(loadedShifts(QStringLiteral("101"), &owner), QStringLiteral("101062"));
        // The amount is given as text and the other figures as numbers, so both forms go through
        // the card.
        QCborMap dep {{QStringLiteral("depName"), QStringLiteral("Grocery")}, {QStringLiteral("gpm"), 0.254},
            {QStringLiteral("profit"), 12.5}, {QStringLiteral("amount"), QStringLiteral("1204.1")}};
        QCborMap report {{QStringLiteral("c"), QCborArray {dep}}};
        // Scripted before the card is shown, since showing it sends the request.
        sim->server().scriptMethod(QStringLiteral("shiftReport"), sim::SimReply::json(report));
        ShiftReportCard *card = showCard(shift);
        QCOMPARE(card->departments()->length(), 1);
        ShiftReportRow *row = rowAt(card->departments(), 0);
        QCOMPARE(row->caption, QStringLiteral("Grocery"));
        // The report holds a fraction and the card shows a percentage: 0.254 times 100 is 25.4,
        // which then goes through the percent format.
        QCOMPARE(row->value1, F::getInstance()->percent0()->format(25.4));
        QCOMPARE(row->value3, F::getInstance()->currency2()->format(QStringLiteral("1204.1")));
        // The report has departments alone, so the collections without data stay empty and the
        // fuel total is absent.
        QCOMPARE(card->fuelProducts()->length(), 0);
        QCOMPARE(card->summaryRows()->length(), 0);
        QVERIFY(!card->hasTotalFuel());
        // An empty report: the header alone.
        sim->server().scriptMethod(QStringLiteral("shiftReport"), sim::SimReply::json(QCborMap()));
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        // Asks for the report again while the card stays visible, so nothing clears it in between.
        card->load();
        QVERIFY(settle([&] { return !ended.isEmpty(); }));
        // The number comes from the shift's record and not from the report, so it shows even when
        // the report is empty.
        QCOMPARE(card->shiftNumber(), QStringLiteral("114"));
        QCOMPARE(card->departments()->length(), 1); // the earlier filling stays: nothing replaced it
    }

    // No reply is scripted for these rows, so the answer of the simulated server depends on the
    // shift chosen. An empty toast stands for success. The bodies show that "Auto" is never sent:
    // its field is left out.
    void cardDecisions_data()
    {
        QTest::addColumn<QString>("shiftId");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("auto") << "101062"
                              << "Auto"
                              << "Auto"
                              << R"({"shiftId":101062})"
                              << "";
        // The shift number is chosen as text but posted as the number 2, while the date keeps the
        // form it has in the field.
        QTest::newRow("shift 2 and a date") << "101062"
                                            << "2"
                                            << "12/26/26"
                                            << R"({"shiftId":101062,"shift":2,"shiftDate":"12/26/26"})"
                                            << "";
        QTest::newRow("not accepted") << "101041"
                                      << "Auto"
                                      << "Auto"
                                      << R"({"shiftId":101041})"
                                      << "Shift was not accepted";
        QTest::newRow("no message") << "101051"
                                    << "Auto"
                                    << "Auto"
                                    << R"({"shiftId":101051})"
                                    << "Shift was not accepted";
        QTest::newRow("closed period") << "101042"
                                       << "Auto"
                                       << "Auto"
                                       << R"({"shiftId":101042})"
                                       << "The period of this shift is closed";
    }
    void cardDecisions()
    {
        QFETCH(QString, shiftId);
        QFETCH(QString, shift);
        QFETCH(QString, date);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        QObject owner;
        ShiftVO *record = shiftOf(loadedShifts(QStringLiteral("101"), &owner), shiftId);
        ShiftReportCard *card = showCard(record);
        QVERIFY(card->canAccept() && !card->canUndo());
        // The context hands out the plain interface, and qobject_cast needs a QObject, so
        // dynamic_cast crosses over to that side of the object first.
        auto *dialogs = qobject_cast<AppDialogs *>(dynamic_cast<QObject *>(w->context().get<platform::IDialogs>()));
        QVERIFY(dialogs);
        card->pressAccept();
        ShiftConfirmationPopUp *p = card->popUp();
        QVERIFY(p && p->isOpen());
        QCOMPARE(p->action(), QStringLiteral("confirm_accept"));
        QCOMPARE(p->selectedShift(), QStringLiteral("Auto"));
        // Set only after pressAccept(), which opens the pop-up with its choices at "Auto".
        p->setSelectedShift(shift);
        p->setSelectedDate(date);
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        select(QStringLiteral("102")); // another location selected meanwhile: the shift's own is posted
        p->pressConfirm();
        // Loading begins within the press itself, before the event loop runs.
        QVERIFY(card->isLoading());
        QVERIFY(settle([&] { return !ended.isEmpty(); }));
        QVERIFY(!card->isLoading());
        // The path ends in 101 although 102 is selected by now. A size of 1 also shows that one
        // press posts once.
        const auto sent = sim->server().requestsTo(Base + "accept/101");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent.at(0).body), body);
        if (toast.isEmpty()) {
            // The record passed to the card is itself updated, so whoever holds it sees the new
            // status.
            QCOMPARE(record->status(), QStringLiteral("1"));
            QCOMPARE(messages.count(QStringLiteral("refresh")), 1);
            QVERIFY(card->isVisible() && card->canUndo() && !card->canAccept());
            QVERIFY(!p->isOpen());
        } else {
            // After a refusal the record keeps its status and no refresh goes out, as nothing has
            // changed on the server.
            QCOMPARE(dialogs->toastText(), toast);
            QCOMPARE(dialogs->toastColor(), QColor(0xFF0000));
            QCOMPARE(record->status(), QStringLiteral("0"));
            QCOMPARE(messages.count(QStringLiteral("refresh")), 0);
            // Open again on shift 1 and the start day, so the user can name them.
            QVERIFY(p->isOpen());
            QCOMPARE(p->selectedShift(), QStringLiteral("1"));
            // Builds month, day and two-digit year from the record's date: "2026-12-01 06:00:00"
            // gives 12/01/26.
            QCOMPARE(p->selectedDate(),
                record->dateFrom().mid(5, 2) + u'/' + record->dateFrom().mid(8, 2) + u'/'
                    + record->dateFrom().mid(2, 2));
            if (shiftId == QLatin1String("101041"))
                shot("popup-reopened");
        }
    }

    void rejectClosesAndTheListsReload()
    {
        auto *view
            = make<ShiftReportsListView>("LU.ShiftReportsListView { width: %W; height: %H; viewData: \"Pending\" }");
        QSignalSpy listEnded(view, &ShiftReportsListView::loadEnded);
        QVERIFY(settle([&] { return !listEnded.isEmpty(); }));
        // The list keeps the reply's order, oldest first, so the newest shift is the last one.
        ShiftVO *record = view->allShifts().at(view->allShifts().size() - 1);
        QCOMPARE(record->id(), QStringLiteral("101062"));
        ShiftReportCard *card = showCard(record);
        card->pressReject();
        ShiftConfirmationPopUp *p = card->popUp();
        QVERIFY(!p->confirmEnabled());
        p->setCommentText(QStringLiteral("Drawer short"));
        p->pressConfirm();
        // The test asks for no second load: it follows from the reject itself, through the refresh
        // the list listens for.
        QVERIFY(settle([&] { return listEnded.size() == 2; }));
        // A reject closes the card, whereas an accept in cardDecisions() leaves it open with undo
        // on offer.
        QVERIFY(!card->isVisible());
        QCOMPARE(card->summaryRows()->length(), 0);
        QCOMPARE(QString::fromUtf8(sim->server().requestsTo(Base + "reject/101").at(0).body),
            QStringLiteral(R"({"shiftId":101062,"rejectComment":"Drawer short"})"));
        QVERIFY(!rowIds(view->shifts()).contains(QStringLiteral("101062")));
    }

    void undo()
    {
        QObject owner;
        ShiftVO *record = shiftOf(loadedShifts(QStringLiteral("101"), &owner), QStringLiteral("101022"));
        ShiftReportCard *card = showCard(record);
        QVERIFY(card->canUndo() && !card->canAccept());
        // Without the right (no rights list yet): the request card, and no call.
        QSignalSpy asked(card, &ShiftReportCard::permissionRequested);
        // While no rights are loaded, undo is refused and the card names the missing right, but
        // the fuel rows are still shown.
        card->pressUndo();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toStringList(), QStringList {"Data Entry > Allow users to undo CR shifts"});
        QVERIFY(!card->popUp()->isOpen());
        QVERIFY(card->showFuelInfo());
        // After a failed rights load every right is denied, the fuel rows' too.
        UserProfileController profile(nullptr);
        // The card is never given this controller, yet its answers change with each load below;
        // init() and cleanup() therefore reset UMController between tests.
        UMController rights(service(), &profile);
        QSignalSpy loaded(&rights, &UMController::loaded);
        // Makes the next request fail with status 503; the loaded signal still arrives, so the
        // wait ends.
        sim->server().failNext(1, 503);
        rights.load();
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));
        // A failed load is stricter than none: the fuel rows, shown before it, are now hidden.
        QVERIFY(!card->showFuelInfo());
        // With the demo user's rights.
        profile.currentUser()->setAccount_id(QStringLiteral("1001"));
        rights.load();
        QVERIFY(settle([&] { return loaded.size() == 2; }));
        QCOMPARE(loaded.at(1).at(0).toInt(), 1);
        card->pressUndo();
        // Still the one request from before, so this press went to the pop-up instead.
        QCOMPARE(asked.size(), 1);
        QVERIFY(card->popUp()->isOpen());
        QCOMPARE(card->popUp()->action(), QStringLiteral("confirm_undo"));
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        card->popUp()->pressConfirm();
        QVERIFY(settle([&] { return !ended.isEmpty(); }));
        QCOMPARE(record->status(), QStringLiteral("0"));
        QVERIFY(card->isVisible() && card->canAccept());
        QCOMPARE(sim->server().requestsTo(Base + "undo/101").size(), 1);
    }

    void lateReportActsOnlyOnItsShift()
    {
        QObject owner;
        const QList<ShiftVO *> shifts = loadedShifts(QStringLiteral("101"), &owner);
        // Delays the report so that the record can be exchanged while its request is under way.
        sim->server().setLocationDelay(QStringLiteral("101"), 300);
        auto *card = make<ShiftReportCard>("LU.ShiftReportCard { width: %W; height: %H; visible: false }");
        card->setCardData(QVariant::fromValue<QObject *>(shiftOf(shifts, QStringLiteral("101061"))));
        QSignalSpy ended(card, &ShiftReportCard::callEnded);
        card->setVisible(true);
        // The exchange below must come after the request has reached the server, or the report
        // would not be late.
        QVERIFY(settle([&] { return sim->server().requestsTo(QStringLiteral("/rest/i49.php")).size() == 1; }));
        card->setCardData(QVariant::fromValue<QObject *>(shiftOf(shifts, QStringLiteral("101052"))));
        QVERIFY(settle([&] { return !ended.isEmpty(); }));
        // The reply belongs to 101061 while the card now holds 101052, so neither header nor rows
        // may be filled from it.
        QCOMPARE(card->shiftNumber(), QString());
        QCOMPARE(card->summaryRows()->length(), 0);
    }

    // A manager's walk by taps: the pending list, a shift's report, Accept, the shift among the accepted, Undo.
    void walkAcceptFindAcceptedUndo()
    {
        // Rights come first in this walk, since without them the undo at its end would lead to the
        // request card instead of the pop-up.
        UserProfileController profile(nullptr);
        profile.currentUser()->setAccount_id(QStringLiteral("1001"));
        UMController rights(service(), &profile);
        QSignalSpy loaded(&rights, &UMController::loaded);
        rights.load();
        QVERIFY(settle([&] { return !loaded.isEmpty(); }));

        auto *view
            = make<ShiftReportsListView>("LU.ShiftReportsListView { width: %W; height: %H; viewData: \"Pending\" }");
        // The higher z puts the card over the list, so the taps on its buttons do not land on the
        // rows beneath.
        auto *card = make<ShiftReportCard>("LU.ShiftReportCard { width: %W; height: %H; z: 5; visible: false }");
        QSignalSpy cardEnded(card, &ShiftReportCard::callEnded);
        // What the shell does with a card request.
        bus().subscribe<CardNavigationEvent>(this, [card](const CardNavigationEvent &e) {
            // The record goes in before the card is shown, since showing starts the load.
            // cleanup() drops this subscription before the window, and the card with it, is
            // destroyed.
            if (e.type == CardNavigationEvent::NAVIGATE_SHIFT_REPORT) {
                card->setCardData(e.data);
                card->setVisible(true);
            }
        });
        QSignalSpy listEnded(view, &ShiftReportsListView::loadEnded);
        QVERIFY(settle([&] { return !listEnded.isEmpty(); }));
        // mouseClick() wants a position in the window, so the item's centre is mapped to the scene
        // first.
        auto centreOf = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        // Finds the row by the shift it holds and not by position, as rows move when the list
        // reloads. Gives false when no visible row holds the shift.
        auto tapRow = [&](const QString &id) {
            for (auto *row : itemsUnder<MultiFieldsItemRenderer>(view))
                if (auto *s = qobject_cast<ShiftVO *>(row->rowData().value<QObject *>());
                    s && s->id() == id && row->isVisible()) {
                    QTest::mouseClick(&w->window(), Qt::LeftButton, {}, centreOf(row));
                    return true;
                }
            return false;
        };
        // A tap on the one visible item of that name anywhere in the window (pop-ups sit on its content item).
        auto tap = [&](const QString &name) {
            QList<QQuickItem *> shown;
            for (QQuickItem *item : itemsUnder<QQuickItem>(w->root()))
                if (item->objectName() == name && item->isVisible())
                    shown << item;
            // None or several visible items of the name both count as failure, so a tap never
            // lands on a chance match.
            if (shown.size() != 1)
                return false;
            QTest::mouseClick(&w->window(), Qt::LeftButton, {}, centreOf(shown.first()));
            return true;
        };

        // Two ticks let the list place its rows; the tap needs their final positions. The same
        // goes for the ticks before the later taps.
        ticker.step(2);
        QVERIFY(tapRow(QStringLiteral("101062")));
        QVERIFY(card->isVisible());
        QVERIFY(settle([&] { return !cardEnded.isEmpty(); }));
        QCOMPARE(card->shiftNumber(), QStringLiteral("114"));
        ticker.step(2);
        QVERIFY(tap(QStringLiteral("acceptButton")));
        ShiftConfirmationPopUp *p = card->popUp();
        QVERIFY(p->isOpen());
        ticker.step(2);
        QVERIFY(tap(QStringLiteral("confirmButton")));
        // The card ends four calls in this walk: report, accept, report again, undo. The list ends
        // three loads: the first one and one after each decision.
        QVERIFY(settle([&] { return cardEnded.size() == 2 && listEnded.size() == 2; }));
        QCOMPARE(card->shift()->status(), QStringLiteral("1"));
        QVERIFY(!rowIds(view->shifts()).contains(QStringLiteral("101062")));

        // Closed, the accepted ones toggled on: there it is.
        ticker.advance(1000); // the pop-up fades out
        QVERIFY(tap(QStringLiteral("closeButton")));
        QVERIFY(!card->isVisible());
        QVERIFY(tap(QStringLiteral("toggleButton")));
        // No wait here: the list reloaded after the accept, and the toggle just filters the shifts
        // it already holds.
        QVERIFY(rowIds(view->shifts()).contains(QStringLiteral("101062")));
        ticker.step(2);
        QVERIFY(tapRow(QStringLiteral("101062")));
        QVERIFY(settle([&] { return cardEnded.size() == 3; }));
        ticker.step(2);
        QVERIFY(card->canUndo());
        QVERIFY(tap(QStringLiteral("undoButton")));
        // The pop-up fetched for the accept serves again, this time with the undo action.
        QVERIFY(p->isOpen());
        QCOMPARE(p->action(), QStringLiteral("confirm_undo"));
        ticker.step(2);
        QVERIFY(tap(QStringLiteral("confirmButton")));
        QVERIFY(settle([&] { return cardEnded.size() == 4 && listEnded.size() == 3; }));
        QCOMPARE(card->shift()->status(), QStringLiteral("0"));
        QVERIFY(card->canAccept());
        QVERIFY(!rowIds(view->shifts()).contains(QStringLiteral("101062")));
        // The server's record confirms the walk: exactly two decisions were posted, in this order,
        // and no tap sent one twice.
        const auto posts = sim::ShiftBook::posts(sim->server());
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.at(0).path, QStringLiteral("accept"));
        QCOMPARE(posts.at(1).path, QStringLiteral("undo"));
    }

    // The expected height is a sixteenth of the dpi: 640 gives 40 and 160 gives 10. For 120 the
    // quotient is 7.5 and the expected height is 8, a whole number.
    void spinnerRowHeights_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("height");
        QTest::newRow("640") << 640 << 40.0;
        QTest::newRow("480") << 480 << 30.0;
        QTest::newRow("320") << 320 << 20.0;
        QTest::newRow("240") << 240 << 15.0;
        QTest::newRow("120") << 120 << 8.0;
        QTest::newRow("160") << 160 << 10.0;
    }
    void spinnerRowHeights()
    {
        QFETCH(int, dpi);
        QFETCH(double, height);
        QCOMPARE(SpinnerListItemRenderer::minimumHeightFor(dpi), height);
    }
};

LW_TEST_MAIN(TestShiftScreens)
#include "tst_shiftscreens.moc"
