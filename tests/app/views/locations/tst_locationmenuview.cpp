// The location summary: its stack by rights and form factor (fixture cards stand for the cards of
// other screen areas), the delayed additions, the forced refresh after 12 whole hours, the record
// reply, the refresh message, the note's gate and the data time of the store card.
#include "ReportRig.h"

#include "app/controller/UMController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/locations/LocationMenuView.h"
#include "app/views/locations/StoreKPIGroup.h"
#include "brenlo/json/Json.h"
#include "platform/settings/Settings.h"

#include <memory>

using namespace ledgerwick;

/** A summary card that records how it is refreshed; the store slot's fixture also has a data time. */
class FixtureGroup : public QQuickItem, public ISummaryGroup
{
    Q_OBJECT
    Q_PROPERTY(QDateTime refreshDate READ time NOTIFY change)
    Q_PROPERTY(QDateTime refreshed READ time NOTIFY change)
public:
    // The log belongs to the rig and is shared by all its cards, so it records the order across
    // cards. It must outlive them.
    FixtureGroup(QString name, QStringList *log) : m_name(std::move(name)), m_log(log) { }
    void viewActivateHandler(bool force) override
    {
        // One entry per refresh, for example "StoreKPIGroup:force" or "LocationInfoGroup:show".
        m_log->append(m_name + (force ? QStringLiteral(":force") : QStringLiteral(":show")));
    }
    QDateTime time() const { return m_time; }
    // Stands in for figures that arrive. change is the notify signal of both date properties, so
    // the summary hears of the new time whichever of the two names it reads.
    void showFigures(const QDateTime &time)
    {
        m_time = time;
        emit change();
    }

signals:
    void change();
    // Sent by a test in the place of the note's dismissal.
    void closed();

private:
    QString m_name;
    QStringList *m_log;
    QDateTime m_time;
};

namespace {

const QStringList Later {QStringLiteral("FuelInventoryGroup"), QStringLiteral("DataEntryGroup"),
    QString::fromLatin1(LocationMenuView::NoteCard)};

// Adds the summary view to the report rig, with a clock, a factory and gates under the test's
// control. Cards only write to the log, so tests can compare which were refreshed, in what order
// and how.
struct SummaryRig : lwtest::ReportRig
{
    QStringList log;
    // The view reads this through the clock set in make(), so a test changes the age of the
    // figures by moving it or the cards' time.
    QDateTime now = QDateTime(QDate(2026, 12, 27), QTime(10, 0));
    std::unique_ptr<LocationMenuView> view;
    QQuickItem content;

    QStringList added;

    SummaryRig()
    {
        // Cards of screens not built yet get a registration of their own (the factory makes fixtures anyway).
        for (const QString &name : Later)
            if (!SummaryGroupRegistry::instance().contains(name)) {
                // The factories set in these tests ignore the URL, so it only has to fill the
                // registration.
                SummaryGroupRegistry::instance().add(name, QUrl(QStringLiteral("test:") + name));
                // Only names registered here are remembered, so the destructor leaves the real
                // registrations in place.
                added << name;
            }
        withRecord(QStringLiteral("101"));
    }
    ~SummaryRig()
    {
        // content is declared after view and would be destroyed first. Resetting the view here
        // makes it go while its content item and the log are still there.
        view.reset();
        for (const QString &name : std::as_const(added))
            SummaryGroupRegistry::instance().remove(name);
    }
    // select() alone gives a location without a record, for which nothing is built. This attaches
    // one that carries an id and no other field.
    void withRecord(const QString &id)
    {
        select(id);
        auto *vo = new LocationVO(model->selectedLocation());
        vo->setId(id);
        model->selectedLocation()->setLocationVO(vo);
    }
    LocationMenuView *make(bool tablet, LocationMenuView::Gates gates)
    {
        view = std::make_unique<LocationMenuView>();
        // The form factor is set in the model and in the view, so cards that ask the model agree
        // with the stack the view builds.
        if (model->formFactor())
            model->formFactor()->setValue(QString::fromLatin1(tablet ? FormFactor::TABLET : FormFactor::PHONE));
        view->setServices(model, service, &ctx.bus());
        view->setTablet(tablet);
        view->setGates(std::move(gates));
        view->setClock([this] { return now; });
        view->setFactory([this](const QString &name, const QUrl &) { return new FixtureGroup(name, &log); });
        view->setContent(&content);
        // The rig keeps ownership; the next make() or the rig's end deletes the view.
        return view.get();
    }
    static LocationMenuView::Gates all(bool note = true)
    {
        // The first two gates answer for a right by its name, the third for the note. Here every
        // right is granted and the note follows the argument.
        return {[](const QString &) { return true; }, [](const QString &) { return true; }, [note] { return note; }};
    }
    // Null when the card is not in the stack or is a real card instead of a fixture.
    FixtureGroup *fixture(const QString &name) const { return qobject_cast<FixtureGroup *>(view->card(name)); }
    /** Lets the delayed additions and the first refresh run. */
    static void pass(int ms = 400) { platform::FrameTicker::instance().advance(ms); }
    /** The record calls the back office received, once every call made has ended. */
    int recordCalls()
    {
        (void)QTest::qWaitFor(
            [this] {
                // The ticker is in manual mode, so the poll has to move it. A wait that runs out
                // is not reported here; it shows as a wrong count in the caller.
                platform::FrameTicker::instance().step(1);
                return service->outstandingCalls() == 0;
            },
            10000);
        int n = 0;
        // Counts all record calls since the rig was made, not since the last question, so tests
        // compare with an earlier count.
        for (const QString &c : calls())
            if (c.startsWith(QLatin1String("locationKpi/")))
                ++n;
        return n;
    }
};

} // namespace

class TestLocationMenuView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Localization::apply(QStringLiteral("en_US")); }
    void init()
    {
        UMController::reset();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        // noteGate() stores this flag, and it outlives the rig; left in place it would hide the
        // note in later rows.
        platform::EncryptedStore::app().removeItem(QString::fromLatin1(LocationMenuView::NoteFlag));
    }
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Which cards join, at once and 0.4 s later, by form factor and rights; documents and data
    // entry are view rights, the key figures permissions.
    void stack_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QStringList>("denied");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QStringList>("atOnce");
        QTest::addColumn<QStringList>("later");
        // Every card a phone can have, in stack order: the note, seven cards that need a right,
        // and the info card. The other rows are this list with cards left out or exchanged.
        const QStringList phoneAll {"PermissionsManagementNoteCard", "StoreKPIGroup", "FuelKPIGroup",
            "ProfitProjectionGroup", "ShiftsGroup", "FuelInventoryGroup", "DocumentsGroup", "DataEntryGroup",
            "LocationInfoGroup"};
        QTest::newRow("phone, every right")
            << false << QStringList {} << true << QStringList {"PermissionsManagementNoteCard", "StoreKPIGroup"}
            << phoneAll;
        // The note gate is open here too, yet the tablet shows no note. It also builds nothing at
        // once: all eight cards come with the delay, store and fuel in their tablet variants.
        QTest::newRow("tablet, every right")
            << true << QStringList {} << true << QStringList {}
            << QStringList {"StoreKPIGroupTablet", "FuelKPIGroupTablet", "ProfitProjectionGroup", "ShiftsGroup",
                   "FuelInventoryGroup", "DocumentsGroup", "DataEntryGroup", "LocationInfoGroup"};
        // Of the nine cards the note and three denied ones, fuel figures, fuel inventory and
        // documents, are gone, which leaves five.
        QTest::newRow("phone, note dismissed, no fuel, no documents")
            << false
            << QStringList {"FuelcolumnsatKeyPerformanceIndicatorsondashboard", "Fuelinventoryform",
                   "location.documents"}
            << false << QStringList {"StoreKPIGroup"}
            << QStringList {
                   "StoreKPIGroup", "ProfitProjectionGroup", "ShiftsGroup", "DataEntryGroup", "LocationInfoGroup"};
        // Denies all seven rights in use, which shows that the info card depends on none of them.
        QTest::newRow("no right at all: the info card alone")
            << false
            << QStringList {"KeyPerformanceIndicatorswebpartonhomepage",
                   "FuelcolumnsatKeyPerformanceIndicatorsondashboard", "location.profit", "ShiftReport",
                   "Fuelinventoryform", "location.documents", "location.dataentry"}
            << false << QStringList {} << QStringList {"LocationInfoGroup"};
    }
    void stack()
    {
        QFETCH(bool, tablet);
        QFETCH(QStringList, denied);
        QFETCH(bool, note);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, later);
        SummaryRig rig;
        auto allow = [denied](const QString &r) { return !denied.contains(r); };
        // One predicate serves both rights gates, so the denied column can list permissions and
        // view rights together.
        LocationMenuView *view = rig.make(tablet, {allow, allow, [note] { return note; }});
        view->viewActivateHandler();
        QVERIFY(view->built());
        QCOMPARE(view->stackNames(), atOnce);
        QCOMPARE(rig.content.childItems().size(), atOnce.size());
        QCOMPARE(rig.model->sidebarVisible(), tablet);
        // Stops 1 ms short of the delay and then adds the last one, so the cards have to join at
        // 400 ms and not a moment earlier.
        SummaryRig::pass(399);
        QCOMPARE(view->stackNames(), atOnce);
        SummaryRig::pass(1);
        QCOMPARE(view->stackNames(), later);
        // Names and items are compared in number, so each card in the stack must also have become
        // a child of the content item.
        QCOMPARE(rig.content.childItems().size(), later.size());
        // The first refresh is forced (no data time yet), in stack order, documents, data entry
        // and the note untouched, the info card never forced.
        QStringList refreshed;
        // Builds the expected log from the stack, for example "FuelKPIGroup:force" but
        // "LocationInfoGroup:show". Since the log is compared as a whole, it also shows that no
        // card was refreshed before the delay ended.
        for (const QString &name : later)
            if (name != QLatin1String("DocumentsGroup") && name != QLatin1String("DataEntryGroup")
                && name != QLatin1String("PermissionsManagementNoteCard"))
                refreshed << name + (name == QLatin1String("LocationInfoGroup") ? ":show" : ":force");
        QCOMPARE(rig.log, refreshed);
        QCOMPARE(rig.recordCalls(), 1);

        // Later activations refresh the same stack and never add a card.
        rig.log.clear();
        view->viewActivateHandler();
        // Lets another 400 ms pass, so a delayed addition wrongly scheduled a second time would
        // show up.
        SummaryRig::pass();
        QCOMPARE(view->stackNames(), later);
        QCOMPARE(rig.log.size(), refreshed.size());
    }

    // A second activation within 0.4 s builds nothing: it refreshes what is in the stack (the
    // phone's store card), and the first refresh follows as scheduled.
    void secondActivationWithinTheDelay()
    {
        SummaryRig rig;
        LocationMenuView *view = rig.make(false, SummaryRig::all(false));
        view->viewActivateHandler();
        SummaryRig::pass(200);
        // The message reaches the view over the bus and acts as a second activation, 200 ms after
        // the first.
        rig.ctx.bus().dispatch(LocationSelectedMessage(rig.model->selectedLocation()));
        QCOMPARE(view->stackNames(), (QStringList {"StoreKPIGroup"}));
        // Forced because the fixture has no data time yet.
        QCOMPARE(rig.log, (QStringList {"StoreKPIGroup:force"}));
        // 200 + 200 = 400 ms since the first activation. The stack is complete now, so the second
        // activation did not restart the delay.
        SummaryRig::pass(200);
        QCOMPARE(view->stackNames().size(), 8);
        // One refresh from the second activation and one from the scheduled first refresh. The
        // info card joined only with the delay, so it has just the latter.
        QCOMPARE(rig.log.count(QStringLiteral("StoreKPIGroup:force")), 2);
        QCOMPARE(rig.log.filter(QStringLiteral("LocationInfoGroup")).size(), 1);
        QCOMPARE(rig.recordCalls(), 2);
    }

    // Without a record of the selected location nothing is built and no sidebar shows.
    void noRecordNoStack()
    {
        SummaryRig rig;
        // Replaces the location made by the rig, which has a record, with one of the same id that
        // has none.
        rig.select(QStringLiteral("101"));
        // Built for the tablet, where the sidebar would show if the stack were built.
        LocationMenuView *view = rig.make(true, SummaryRig::all());
        view->viewActivateHandler();
        SummaryRig::pass();
        QVERIFY(!view->built());
        QVERIFY(!rig.model->sidebarVisible());
        rig.withRecord(QStringLiteral("101"));
        view->viewActivateHandler();
        // The failed attempt leaves nothing behind: once the record is there, the next activation
        // builds the stack.
        QVERIFY(view->built());
    }

    // Data older than 12 whole hours forces the reload; 12 h 59 min does not.
    void staleAfterTwelveWholeHours_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("forced");
        // 779 minutes are 12 whole hours, and 12 is not more than 12, so the cards keep their
        // data. 780 minutes are 13 whole hours and force the reload.
        QTest::newRow("12 h 59 min") << 12 * 60 + 59 << false;
        QTest::newRow("13 h") << 13 * 60 << true;
    }
    void staleAfterTwelveWholeHours()
    {
        QFETCH(int, minutes);
        QFETCH(bool, forced);
        SummaryRig rig;
        LocationMenuView *view = rig.make(false, SummaryRig::all(false));
        QSignalSpy changes(view, &LocationMenuView::propertyChange);
        view->viewActivateHandler();
        SummaryRig::pass();
        // Counted back from the rig's clock, 10:00 on the 27th: 12 h 59 min gives 21:01 on the
        // 26th, 13 h gives 21:00.
        const QDateTime figures = rig.now.addSecs(-60 * minutes);
        rig.fixture(QStringLiteral("StoreKPIGroup"))->showFigures(figures);
        QCOMPARE(view->refreshed(), figures);
        // The store card's new time must reach the summary as exactly one change, named
        // "refreshed".
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("refreshed"));
        // Taken after the first, always forced refresh has ended, so the counts below hold only
        // what the next steps add.
        const int records = rig.recordCalls();
        rig.log.clear();
        view->viewActivateHandler();
        const QString mode = forced ? QStringLiteral(":force") : QStringLiteral(":show");
        QCOMPARE(rig.log,
            (QStringList {"StoreKPIGroup" + mode, "FuelKPIGroup" + mode, "ProfitProjectionGroup" + mode,
                "ShiftsGroup" + mode, "FuelInventoryGroup" + mode, "LocationInfoGroup:show"}));
        // Only a forced refresh asks for the location's record again.
        QCOMPARE(rig.recordCalls(), records + (forced ? 1 : 0));

        // The refresh message forces whatever the data time.
        rig.log.clear();
        // The figures are one minute old now, so age can't be what forces the refresh; it has to
        // be the message.
        rig.now = figures.addSecs(60);
        rig.ctx.bus().dispatch(RefreshDataMessage());
        // The five cards with figures; the info card is shown again without force here too.
        QCOMPARE(rig.log.filter(QStringLiteral(":force")).size(), 5);
        // The message adds one record call in both rows, on top of the one that stale data had
        // already caused.
        QCOMPARE(rig.recordCalls(), records + (forced ? 2 : 1));
    }

    // The record reply replaces the selected location's record only when it is that location's.
    void recordReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("taken");
        // An empty reply column leaves the simulator's own answer for location 101 in place.
        QTest::newRow("the selected location's") << "" << true;
        QTest::newRow("another location's") << R"([{"id": "102", "description": "Maple Ridge #2 - Route 9"}])" << false;
        // The last two rows have no usable record: a list without entries, and an object with the
        // right id that is not in a list.
        QTest::newRow("empty list") << "[]" << false;
        QTest::newRow("no list") << R"({"id": "101"})" << false;
    }
    void recordReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, taken);
        SummaryRig rig;
        if (!reply.isEmpty())
            rig.sim->scriptMethod(
                QStringLiteral("locationKpi"), sim::SimReply::json(brenlo::Json::parse(reply.toUtf8())));
        LocationMenuView *view = rig.make(false, SummaryRig::all(false));
        // Kept only to compare pointers: a taken reply puts a new record object in place of this
        // one.
        LocationVO *before = rig.model->selectedLocation()->locationVO();
        QSignalSpy took(view, &LocationMenuView::locationRecordTaken);
        view->viewActivateHandler();
        SummaryRig::pass();
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step(1);
                // Both conditions are needed: before the call is made nothing is outstanding
                // either.
                return rig.recordCalls() == 1 && rig.service->outstandingCalls() == 0;
            },
            10000));
        // Gives the view two more ticks to act on the reply, so a record wrongly taken would be
        // seen as well.
        platform::FrameTicker::instance().step(2);
        QCOMPARE(took.size(), taken ? 1 : 0);
        LocationVO *after = rig.model->selectedLocation()->locationVO();
        QCOMPARE(after != before, taken);
        QCOMPARE(after->id(), QStringLiteral("101"));
        // The rig's record has no description, so this text can only come from the reply.
        if (taken)
            QCOMPARE(after->description(), QStringLiteral("Maple Ridge #1 - Main St"));
    }

    // The note shows on phones only, unless the flag is stored or the user is the demo account's;
    // its dismissal takes it off the stack.
    void noteGate_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("shown");
        QTest::newRow("phone") << false << false << "1002" << true;
        // The account id equals the demo id stored in the settings below, 1001, and that alone
        // hides the note.
        QTest::newRow("demo account") << false << false << "1001" << false;
        QTest::newRow("flag stored") << false << true << "1002" << false;
        QTest::newRow("tablet") << true << false << "1002" << false;
    }
    void noteGate()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, flag);
        QFETCH(QString, account);
        QFETCH(bool, shown);
        SummaryRig rig;
        UserProfileController profile(nullptr);
        profile.currentUser()->setAccount_id(account);
        platform::Settings settings;
        settings.setValue(QString::fromLatin1(platform::Settings::DemoAccountId), QStringLiteral("1001"));
        // Profile and settings have to be in the context before the view is wired, because the
        // real note gate needs them.
        rig.ctx.add(&profile);
        rig.ctx.add(&settings);
        if (flag)
            EncryptedLocalStorageHelper::setValue(QString::fromLatin1(LocationMenuView::NoteFlag), true);
        LocationMenuView *view = rig.make(tablet, SummaryRig::all());
        rig.ctx.wire(view);
        // Wiring gives the real note gate; the rights stay the fixture's.
        view->viewActivateHandler();
        // value(0) gives an empty string for an empty stack, as on the tablet before the delay, so
        // no size check is needed.
        const bool first = view->stackNames().value(0) == QLatin1String(LocationMenuView::NoteCard);
        QCOMPARE(first, shown);
        if (!shown)
            return;
        emit rig.fixture(QString::fromLatin1(LocationMenuView::NoteCard))->closed();
        QVERIFY(!view->stackNames().contains(QString::fromLatin1(LocationMenuView::NoteCard)));
        // The delayed additions run after the dismissal; they must not bring the note back.
        SummaryRig::pass();
        QVERIFY(!view->stackNames().contains(QString::fromLatin1(LocationMenuView::NoteCard)));
        rig.ctx.unwire(view);
    }

    // The summary's data time is the store card's: its cache at once, then the reply's time.
    void dataTimeFromTheStoreCard_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void dataTimeFromTheStoreCard()
    {
        QFETCH(bool, tablet);
        SummaryRig rig;
        // The entries of both locations are removed, so 101 has to get its figures from the back
        // office and 102 has only what this test stores.
        for (const char *id : {"101", "102"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QStringLiteral("storeKPI"), QString::fromLatin1(id)));
        LocationMenuView *view = rig.make(tablet, SummaryRig::all(false));
        QPointer<KPIGroup> store;
        // Set after make() and before the activation, so it replaces the rig's factory in time.
        // The store slot gets the real card for the form factor; the other slots keep fixtures.
        view->setFactory([&](const QString &name, const QUrl &) -> QQuickItem * {
            if (!name.startsWith(QLatin1String("StoreKPIGroup")))
                return new FixtureGroup(name, &rig.log);
            KPIGroup *card = tablet ? static_cast<KPIGroup *>(new StoreKPIGroupTablet) : new StoreKPIGroup;
            // Set before the card is wired and used, so no right stands in the way of its load.
            card->setRights([](const QString &) { return true; });
            rig.ctx.wire(card);
            store = card;
            return card;
        });
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        view->viewActivateHandler();
        SummaryRig::pass();
        QVERIFY(store);
        QVERIFY(QTest::qWaitFor(
            [&] {
                platform::FrameTicker::instance().step(1);
                // Waits for the reply and for a time set by it; the summary can only show a valid
                // time once the card has one.
                return store->pendingLoads() == 0 && store->refreshDate().isValid();
            },
            10000));
        QCOMPARE(view->refreshed(), store->refreshDate());
        // The other location's figures were cached a day ago.
        const QVariant figures = rig.entry(QStringLiteral("storeKPI")).value(QStringLiteral("data"));
        // The figures of 101 are stored again under 102 with yesterday's time, so the card finds a
        // cache it can read and that differs from 101 in its date.
        EncryptedLocalStorageHelper::setValueByNameId(QStringLiteral("storeKPI"), QStringLiteral("102"), figures, old);
        rig.withRecord(QStringLiteral("102"));
        // The card's times come from the real clock, unlike the rig's fixed one. With the current
        // time the summary's figures, still those just loaded for 101, count as fresh.
        rig.now = QDateTime::currentDateTime();
        rig.ctx.bus().dispatch(LocationSelectedMessage(rig.model->selectedLocation()));
        // Fresh figures: not forced, so the cached time of the new location shows.
        QCOMPARE(view->refreshed(), old);
        // Removes the entry made above, so yesterday's figures don't reach the next row.
        platform::EncryptedStore::app().removeItem(
            EncryptedLocalStorageHelper::entryKey(QStringLiteral("storeKPI"), QStringLiteral("102")));
    }
};

LW_TEST_MAIN(TestLocationMenuView)
#include "tst_locationmenuview.moc"
