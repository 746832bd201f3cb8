// The locations card against the simulated back office: its cells and totals for every metric and
// comparison, the metrics by rights, selection on phones and tablets, refresh, the error toast and
// a row that redraws once its figures arrive.
#include "TestSupport.h"

#include "app/controller/UMController.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/LocationsListCells.h"
#include "app/controller/locations/TagsController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/model/TagModel.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "app/views/locations/LocationsListCard.h"
#include "app/views/locations/LocationsListRenderer.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/ticker/FrameTicker.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

using namespace ledgerwick;

namespace {

// Checks the locations card by calling its C++ object directly, with no window, and comparing the
// texts it yields. Each test builds a Rig, which wires service, model, bus and controllers
// together; signIn() loads an account from the simulated back office and makeCard() then attaches
// a card to those controllers. The expected cells and totals rest on the four locations of one
// account, 301 to 304, so a change to its figures touches many rows of the tables below. The frame
// ticker is manual and moves only when settle() or a test steps it.
const QString Lakeside = QStringLiteral("figures@lakeside.test");
// Handed to the card as its clock, so that cells showing today's date read 12/27/2026 on whatever
// day the test runs.
const QDateTime Today(QDate(2026, 12, 27), QTime(9, 30));

// Returns false when the time runs out. Each poll steps the manual ticker once, and the event loop
// runs in between for the replies.
bool settle(const std::function<bool()> &done, int ms = 15000)
{
    return QTest::qWaitFor(
        [&] {
            platform::FrameTicker::instance().step();
            return done();
        },
        ms);
}

QString text(const char *key)
{
    return Localization::text(key);
}

/** The account context of a signed-in user and a card wired to it. */
struct Rig
{
    // Only borrowed: the fixture belongs to the test class and has to outlive every Rig.
    lwtest::SimFixture &sim;
    // The order of these members matters. Each controller takes the address of members declared
    // above it, and destruction runs backwards, so the card goes before the controllers and the
    // controllers before the service.
    brenlo::Service service;
    Model model {nullptr};
    FormFactor form {QString::fromLatin1(FormFactor::PHONE)};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    // The three controllers below need the profile, and the profile needs them. It is therefore
    // made bare and gets its partners through setters in the constructor.
    UserProfileController profile {nullptr};
    UMController rights {&service, &profile};
    LocationsController locations {&model, &service, &profile, &bus};
    TagsController tags {&service, &profile};
    std::unique_ptr<LocationsListCard> card;
    QList<QPointer<LocationModel>> chosen;

    explicit Rig(lwtest::SimFixture &sim, bool tablet = false) : sim(sim)
    {
        // The form factor is set before any card exists, since a card behaves differently on
        // tablets as soon as it is created.
        form.setValue(QString::fromLatin1(tablet ? FormFactor::TABLET : FormFactor::PHONE));
        model.setFormFactor(&form);
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        profile.setService(&service);
        profile.setModel(&model);
        profile.setBus(&bus);
        profile.setDialogs(&dialogs);
        profile.setControllers(&rights, &locations, &tags);
        // Rig is no QObject, so the profile stands as the subscriber. The lambda keeps `this`,
        // which holds because a Rig never moves and its bus dies with it.
        bus.subscribe<LocationSelectedMessage>(
            &profile, [this](const LocationSelectedMessage &m) { chosen.append(m.location); });
    }
    // Runs before any member is destroyed, so no late reply reaches a controller that is already
    // gone.
    ~Rig() { service.cancelAll(); }

    /** Signs in and waits for the list, its figures and the tags. */
    bool signIn(const QString &email, int count)
    {
        // `sim` is a reference here, so the arrow goes through the fixture's own operator, unlike
        // the unique_ptr of the test class.
        service.setAuthorizationToken(sim->issueToken(email));
        profile.signedIn(email, QStringLiteral("email-") + email);
        // Waits for exactly `count` loaded locations and for the tags to answer with something
        // other than -1. A wrong count therefore shows as a timeout, not as a wrong number.
        return settle([&] {
            return locations.locationsLoadedCount() == count
                && profile.initSuccessVoc().value(QStringLiteral("tagsController")).toInt() != -1;
        });
    }
    // Replaces any earlier card. The Rig keeps ownership, so the returned pointer lasts until the
    // next call or the end of the Rig.
    LocationsListCard *makeCard(LocationsListCard::ViewRight viewRight = {})
    {
        card = std::make_unique<LocationsListCard>();
        // Clock and rights go in before the services, so that the card already has them when it
        // first works out its metrics and cells.
        card->setClock([] { return Today; });
        // An empty function leaves the card's own rights check in place.
        if (viewRight)
            card->setViewRights(std::move(viewRight));
        card->setServices(&model, &locations, &tags, &service, &bus, &dialogs);
        // No QML engine creates the card here, so its completion handler is called by hand.
        card->creationCompleteHandler();
        return card.get();
    }
    // Null when no loaded location has the id.
    LocationModel *location(const QString &id) const
    {
        for (LocationModel *m : locations.locations()->objects<LocationModel>())
            if (m->id() == id)
                return m;
        return nullptr;
    }
    TagModel *tag(const QString &name) const
    {
        // Searches depth first: a tag is compared before its sub-tags, and these before its next
        // sibling. It is a std::function because the lambda has to call itself.
        std::function<TagModel *(const QList<TagModel *> &)> find = [&](const QList<TagModel *> &level) -> TagModel * {
            for (TagModel *t : level) {
                if (t->name() == name)
                    return t;
                if (TagModel *sub = find(t->subTags()))
                    return sub;
            }
            return nullptr;
        };
        return find(tags.tags()->objects<TagModel>());
    }
    /** The card's rows as texts: a location's id, a header's name in brackets. */
    QStringList rows() const
    {
        QStringList out;
        for (QObject *r : card->locationsListModel()->rows())
            out << (qobject_cast<LocationModel *>(r) ? qobject_cast<LocationModel *>(r)->id()
                                                     : QLatin1Char('[') + qobject_cast<TagModel *>(r)->name() + ']');
        return out;
    }
    // Takes the keys but passes on the translated texts, because the card is told its choice by
    // the label on show.
    void choose(const char *metric, const char *comparison)
    {
        card->chooseMetric(text(metric));
        card->chooseComparison(text(comparison));
    }
};

} // namespace

// One simulated back office serves all the tests, while every test, and every row of a table,
// signs in again with a Rig of its own.
class TestLocationsListCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;

private slots:
    void initTestCase()
    {
        // Keeps the cache folder apart for each process, since init() and cleanupTestCase() delete
        // it whole.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QLatin1Char('-')
            + QString::number(QCoreApplication::applicationPid()));
        Localization::apply(QStringLiteral("en_US"));
        sim = std::make_unique<lwtest::SimFixture>();
    }
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        // The rights controller has state that outlives its objects, so it is cleared between
        // tests.
        UMController::reset();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
        // Drops scripted replies, so that the error scripted by errorToast() cannot answer another
        // test's sign-in.
        sim->server().clearScripts();
    }
    void cleanup()
    {
        // The test's Rig is already gone here. The pause lets events that are still queued run out
        // before the ticker goes back to running by itself.
        QTest::qWait(50);
        platform::FrameTicker::instance().setManual(false);
    }

    // Every metric under every comparison, over the figures as the back office writes them.
    void cells_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("metricCell");
        QTest::addColumn<QString>("comparisonCell");
        // The first two text columns after the name pick a location and a metric by key, the third
        // a comparison; the last two are the expected cells, metric first.
        auto row = [](const char *name, const char *loc, const char *m, const char *c, const char *v1, const char *v2) {
            QTest::newRow(name) << QString::fromLatin1(loc) << QString::fromLatin1(m) << QString::fromLatin1(c)
                                << QString::fromUtf8(v1) << QString::fromUtf8(v2);
        };
        // The change comes with the figures and is not worked out for the cell: 12,345 against
        // last year's 11,000 would be 12.2%, but the figure says 0, and a change of 0 is left
        // blank.
        row("fuel change 0 is empty", "301", "fuel", "percent_change", "12,345", "");
        // Negative values are written in brackets, without a minus sign.
        row("fuel change", "302", "fuel", "percent_change", "8,000", "(5.9%)");
        row("fuel last year", "301", "fuel", "last_year", "12,345", "11,000");
        // Fuel shows the day of its inventory reading, while profit, three rows down, shows the
        // clock's day.
        row("fuel date is the inventory's", "301", "fuel", "date", "12,345", "12/20/2026");
        row("profit", "301", "profit", "percent_change", "$2,501", "4.2%");
        row("profit negative", "302", "profit", "last_year", "($310)", "$120");
        row("profit date is today", "301", "profit", "date", "$2,501", "12/27/2026");
        row("store", "301", "store", "percent_change", "$10,251", "4.6%");
        // Looks like the negative profit above, but this figure cannot be added up, as the store
        // totals further down show.
        row("store bracketed", "302", "store", "last_year", "($1,200)", "$2,000");
        row("transactions change 0", "302", "transactions", "percent_change", "640", "");
        row("transactions last year", "301", "transactions", "last_year", "1,204", "1,180");
        // The change of a margin is in points, not a ratio: location 301 has 10% against 9%, which
        // gives 1%.
        row("gpm", "303", "gpm", "percent_change", "30%", "(3%)");
        row("gpm last year", "301", "gpm", "last_year", "10%", "9%");
        row("gpm date", "303", "gpm", "date", "30%", "12/27/2026");
        // 90,000 against 100,000 last year is a change of -10%.
        row("inventory change", "302", "inventory_sh", "percent_change", "90,000", "(10%)");
        // With a last year of 0 there is nothing to divide by, so the change is blank; the row
        // below shows that the 0 itself is still displayed.
        row("inventory last year 0: no change", "301", "inventory_sh", "percent_change", "150,000", "");
        row("inventory last year 0 shown", "301", "inventory_sh", "last_year", "150,000", "0");
        // A missing inventory stays blank and takes the change with it, but a last-year value that
        // is there is still shown.
        row("inventory without current", "303", "inventory_sh", "percent_change", "", "");
        row("inventory without current, last year", "303", "inventory_sh", "last_year", "", "5,000");
        row("inventory without last year", "304", "inventory_sh", "last_year", "", "");
        row("inventory date", "302", "inventory_sh", "date", "90,000", "12/20/2026");
        // Sales and fuel differ from inventory here: what is missing is shown as 0.
        row("empty blocks read as zero", "304", "store", "percent_change", "$0", "");
        row("empty fuel reads as zero", "304", "fuel", "last_year", "0", "0");
    }
    void cells()
    {
        QFETCH(QString, location);
        QFETCH(QString, metric);
        QFETCH(QString, comparison);
        QFETCH(QString, metricCell);
        QFETCH(QString, comparisonCell);
        Rig rig(*sim);
        // The account has four locations; fewer would mean that the figures are not all in yet.
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        rig.choose(metric.toLatin1().constData(), comparison.toLatin1().constData());
        LocationModel *row = rig.location(location);
        QVERIFY(row && row->locationVO());
        QCOMPARE(card->custom1LabelFunc(row), metricCell);
        QCOMPARE(card->custom2LabelFunc(row), comparisonCell);
        // A header row, and a label that names no metric, give empty cells.
        QCOMPARE(card->custom1LabelFunc(rig.tags.tags()->objects<TagModel>().value(1)), QString());
        // Asks the cell function directly, because the card would refuse a metric it does not
        // offer.
        QCOMPARE(locationslist::metricCell(row, QStringLiteral("volume")), QString());
    }

    // The totals over the rows shown: grouped, searched, with a location shown twice.
    void totals_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("totals1");
        QTest::addColumn<QString>("totals2");
        // An empty tag means no grouping and an empty search means all rows; the last two texts
        // are the expected totals.
        auto row = [](const char *name, const char *tag, const char *search, const char *m, const char *c,
                       const char *t1, const char *t2) {
            QTest::newRow(name) << QString::fromLatin1(tag) << QString::fromLatin1(search) << QString::fromLatin1(m)
                                << QString::fromLatin1(c) << QString::fromUtf8(t1) << QString::fromUtf8(t2);
        };
        // 10, 20 and 30 under two headers: the headers are no rows of the average.
        row("margin under two headers", "Format", "", "gpm", "percent_change", "20%", "0%");
        // Last year's margins of the three are 9, 18 and 33, and their average is 20. The total's
        // change in the row above is thus 0 and reads "0%", where a cell would be blank.
        row("margin under two headers, last year", "Format", "", "gpm", "last_year", "20%", "20%");
        // 304 has no margin: it counts as the 0 it shows.
        row("margin, one without", "", "", "gpm", "last_year", "15%", "15%");
        // 12,345 + 8,000 + 4,000 this year, and 11,000 + 8,500 + 0 last year.
        row("fuel, grouped", "Format", "", "fuel", "last_year", "24,345", "19,500");
        // Unlike a cell, the total works its change out from the sums: 24,345 against 19,500 is
        // 4,845 more, or 24.8%.
        row("fuel change", "", "", "fuel", "percent_change", "24,345", "24.8%");
        // Location 302 has ($1,200) as its store figure. That one value blanks this year's sum,
        // while last year's column still adds up.
        row("bracketed negative blanks its sum", "", "", "store", "last_year", "", "$11,800");
        row("bracketed negative blanks the change", "", "", "store", "percent_change", "", "");
        // The loss of 310 is subtracted here, so a negative profit does not blank the sum as a
        // bracketed store figure does.
        row("profit", "", "", "profit", "last_year", "$2,990", "$2,520");
        // The search leaves one location, whose last year is 0, so no change can be given.
        row("last-year sum of 0", "", "Marsh", "fuel", "percent_change", "4,000", "");
        row("date: the metric alone", "", "", "transactions", "date", "1,942", "");
        // The sums are 240,000 and 105,000, which is 128.6% more. Locations without a figure add
        // nothing.
        row("inventory", "", "", "inventory_sh", "percent_change", "240,000", "128.6%");
        row("no rows: zero sums", "", "nothing", "fuel", "last_year", "0", "0");
        row("no rows: no change", "", "nothing", "fuel", "percent_change", "0", "");
        // A sum over no rows is 0, but an average over no rows does not exist and stays blank.
        row("no rows: no margin", "", "nothing", "gpm", "percent_change", "", "");
    }
    void totals()
    {
        QFETCH(QString, tag);
        QFETCH(QString, search);
        QFETCH(QString, metric);
        QFETCH(QString, comparison);
        QFETCH(QString, totals1);
        QFETCH(QString, totals2);
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        // Tag and search are set before the metric, so the totals are read over the rows that are
        // left.
        if (!tag.isEmpty())
            card->chooseTag(rig.tag(tag));
        card->setSearchText(search);
        QSignalSpy totalsChanged(card, &LocationsListCard::totalsChanged);
        rig.choose(metric.toLatin1().constData(), comparison.toLatin1().constData());
        QCOMPARE(card->totals1Label(), totals1);
        QCOMPARE(card->totals2Label(), totals2);
        // Location 304 comes under neither header and drops out, which is why the grouped margin
        // is an average of three and not of four.
        if (tag == QLatin1String("Format"))
            QCOMPARE(rig.rows(), (QStringList {"[Marina]", "301", "302", "[Inland]", "303"}));
    }

    // The list model shows a location once, but the totals count every row they are given: a
    // location under two headers counts twice.
    void totalsCountARowShownTwice()
    {
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        QObject *a = rig.location(QStringLiteral("301")), *b = rig.location(QStringLiteral("302")),
                *c = rig.location(QStringLiteral("303"));
        // Built by hand, with location 302 under both headers. The two headers themselves must not
        // count.
        const QList<QObject *> rows {rig.tag(QStringLiteral("East")), a, b, rig.tag(QStringLiteral("West")), b, c};
        // The margins are (10 + 20 + 20 + 30) / 4 = 20 and (9 + 18 + 18 + 33) / 4 = 19.5, so each
        // row shown weighs the same.
        const auto gpm = locationslist::totals(rows, QStringLiteral("gpm"), QStringLiteral("last_year"));
        QCOMPARE(gpm.metric, QStringLiteral("20%"));
        QCOMPARE(gpm.comparison, QStringLiteral("19.5%"));
        // The plain sums plus the second showing of 302: 24,345 + 8,000 and 19,500 + 8,500.
        const auto fuel = locationslist::totals(rows, QStringLiteral("fuel"), QStringLiteral("last_year"));
        QCOMPARE(fuel.metric, QStringLiteral("32,345"));
        QCOMPARE(fuel.comparison, QStringLiteral("28,000"));
    }

    // A refresh's new figures change the totals; choosing "date" afterwards keeps no stale comparison.
    void totalsFollowTheList()
    {
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        rig.choose("fuel", "last_year");
        QCOMPARE(card->totals1Label(), QStringLiteral("24,345"));
        // Leaves only location 301, so the totals equal its cells.
        card->setSearchText(QStringLiteral("Pier"));
        QCOMPARE(card->totals1Label(), QStringLiteral("12,345"));
        QCOMPARE(card->totals2Label(), QStringLiteral("11,000"));
        // The search is still on, so this is the profit of 301 alone.
        rig.choose("profit", "date");
        QCOMPARE(card->totals1Label(), QStringLiteral("$2,501"));
        QCOMPARE(card->totals2Label(), QString());
        // Loading again empties the search but keeps the chosen metric, so the total covers the
        // profit of all locations.
        card->loadData();
        QCOMPARE(card->searchText(), QString());
        QCOMPARE(card->totals1Label(), QStringLiteral("$2,990"));
    }

    // The metrics offered follow the view rights, in table order; with none both buttons go.
    void metricsByRights_data()
    {
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("all") << QStringList {"locations.fuel", "locations.profit", "locations.store",
            "locations.transactions", "locations.gpm", "locations.inventorysh"}
                             << QStringList {"fuel", "profit", "store", "transactions", "gpm", "inventory_sh"};
        // The rights are given in reverse, which shows that their order has no say in the order of
        // the offer.
        QTest::newRow("two, in table order")
            << QStringList {"locations.inventorysh", "locations.store"} << QStringList {"store", "inventory_sh"};
        QTest::newRow("none") << QStringList {} << QStringList {};
    }
    void metricsByRights()
    {
        QFETCH(QStringList, allowed);
        QFETCH(QStringList, offered);
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        // The list is captured by value because the card keeps the function and asks it later.
        LocationsListCard *card = rig.makeCard([allowed](const QString &p) { return allowed.contains(p); });
        QStringList texts;
        for (const QString &k : offered)
            texts << text(k.toLatin1().constData());
        QCOMPARE(card->custom1Labels(), texts);
        QCOMPARE(card->columnButtonsVisible(), !offered.isEmpty());
        // The first metric offered is chosen from the start. With none offered, value(0) gives an
        // empty string, which is also what the label must be.
        QCOMPARE(card->custom1Label(), texts.value(0));
        platform::FrameTicker::instance().advance(500);
        LocationModel *row = rig.location(QStringLiteral("301"));
        if (offered.isEmpty()) {
            QCOMPARE(card->custom1LabelFunc(row), QString());
            QCOMPARE(card->custom2LabelFunc(row), QString());
            QCOMPARE(card->totals1Label(), QString());
        } else {
            QVERIFY(!card->custom1LabelFunc(row).isEmpty());
            // Only the full set starts with fuel, whose total is known to be 24,345. The pair
            // starts with store, and its total is blank because of the bracketed figure.
            if (offered.size() == 6)
                QCOMPARE(card->totals1Label(), QStringLiteral("24,345"));
        }
        // A text that is not offered changes nothing.
        card->chooseMetric(QStringLiteral("Volume"));
        QCOMPARE(card->custom1Label(), texts.value(0));
    }

    // Phones: a choice selects and tells, and no row stays highlighted, so the same row can be
    // chosen again. Tablets: the first location row (after grouping) is taken when none is
    // selected; tapping the highlighted row again does nothing.
    void selection()
    {
        {
            Rig rig(*sim);
            QVERIFY(rig.signIn(Lakeside, 4));
            LocationsListCard *card = rig.makeCard();
            QCOMPARE(card->selectedIndex(), -1);
            // Cleared so that the counts below hold only what the taps cause.
            rig.chosen.clear();
            // Without grouping the rows are 301, 302, 303 and 304, so index 2 is 303.
            card->locationsList_changeHandler(2);
            QCOMPARE(rig.model.selectedLocation(), rig.location(QStringLiteral("303")));
            QCOMPARE(rig.chosen.size(), 1);
            QCOMPARE(card->selectedIndex(), -1);
            // The same row again must send a second message, which works only because no highlight
            // was kept.
            card->locationsList_changeHandler(2);
            QCOMPARE(rig.chosen.size(), 2);
        }
        {
            Rig rig(*sim, true);
            QVERIFY(rig.signIn(Lakeside, 4));
            // Grouping and the empty selection are in place before the card is made, since the
            // card picks its first row while it is being created.
            rig.tags.setSelected(rig.tag(QStringLiteral("Format")));
            rig.model.setSelectedLocation(nullptr);
            rig.chosen.clear();
            LocationsListCard *card = rig.makeCard();
            QCOMPARE(rig.rows().value(0), QStringLiteral("[Marina]"));
            // Row 0 is the header, so the first location sits at index 1.
            QCOMPARE(card->selectedIndex(), 1);
            QCOMPARE(rig.model.selectedLocation(), rig.location(QStringLiteral("301")));
            QCOMPARE(rig.chosen.size(), 1);
            card->locationsList_changeHandler(1);
            QCOMPARE(rig.chosen.size(), 1);
            // A header row is never chosen.
            card->locationsList_changeHandler(0);
            QCOMPARE(rig.chosen.size(), 1);
            // The rows are a header, 301, 302, a header and 303, which puts 303 at index 4.
            card->locationsList_changeHandler(4);
            QCOMPARE(card->selectedIndex(), 4);
            QCOMPARE(rig.model.selectedLocation(), rig.location(QStringLiteral("303")));
            QCOMPARE(rig.chosen.size(), 2);
        }
    }

    // A refresh tap while the request service is busy does nothing; otherwise every row goes
    // dirty and the list loads again.
    void refreshGatedOnTheService()
    {
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        const QString contextPath = QStringLiteral("/app.php/api/users/context");
        // The sign-in has already made requests to this path, so the test compares differences and
        // not totals.
        const int before = int(sim->server().requestsTo(contextPath).size());
        // A request of the test's own keeps the service busy; it uses the list's path so that one
        // counter shows both.
        rig.service.createRequest()->url(QStringLiteral("/app.php/api/users/context"));
        platform::FrameTicker::instance().step();
        QVERIFY(rig.service.inProgress());
        card->refresh();
        // Still READY: the refused refresh did not even mark the rows.
        QCOMPARE(rig.location(QStringLiteral("301"))->status()->status(), int(DataStatus::READY));
        QVERIFY(settle([&] { return !rig.service.inProgress(); }));
        const int afterOwn = int(sim->server().requestsTo(contextPath).size());
        // Only the test's own request arrived, so the refused refresh was not queued for later
        // either.
        QCOMPARE(afterOwn, before + 1);
        card->refresh();
        // The rows go dirty within the call itself, before any reply, so this can be checked
        // without waiting.
        QCOMPARE(rig.location(QStringLiteral("301"))->status()->status(), int(DataStatus::DIRTY));
        QVERIFY(card->busy());
        // 304 is the last of the four, so its turn to ready is taken as the end of the reload.
        QVERIFY(settle([&] { return rig.location(QStringLiteral("304"))->status()->isReady(); }));
        QCOMPARE(int(sim->server().requestsTo(contextPath).size()), afterOwn + 1);
        QVERIFY(!card->busy());
    }

    // The back office's message shows as a long red toast, "No Locations available" as the longer
    // hint; a failure without a message shows nothing.
    void errorToast_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no locations") << "nobody@pinecrest.test"
                                      << QString::fromLatin1(LocationsListCard::NoLocationsHint);
        QTest::newRow("another message") << "quiet@pinecrest.test"
                                         << "Service is under maintenance";
        QTest::newRow("no message") << ""
                                    << "";
    }
    void errorToast()
    {
        QFETCH(QString, email);
        QFETCH(QString, toast);
        Rig rig(*sim);
        // Made before the sign-in, unlike in the other tests, so that the card is already
        // listening when the load fails.
        LocationsListCard *card = rig.makeCard();
        // The warning is expected, and Qt Test fails the test if it does not come. The text has to
        // match to the letter.
        QTest::ignoreMessage(QtWarningMsg, "Could not load locations id-s");
        // An empty address stands for the case without a message: the server is told to fail, and
        // a regular account then signs in.
        if (email.isEmpty()) {
            sim->server().script(
                QStringLiteral("/app.php/api/users/context"), sim::SimReply::error(500, QStringLiteral("down")));
            email = QStringLiteral("figures@lakeside.test");
        }
        rig.service.setAuthorizationToken(sim->server().issueToken(email));
        rig.profile.signedIn(email, QStringLiteral("email-") + email);
        // Here 0 is the awaited outcome, a failed load; the -1 of the other waits means no answer
        // yet.
        QVERIFY(settle(
            [&] { return rig.profile.initSuccessVoc().value(QStringLiteral("locationsController")).toInt() == 0; }));
        QStringList shown;
        // Only long red toasts count, so a toast of another kind cannot pass for the error.
        // as_const keeps the loop from detaching the list.
        for (const auto &t : std::as_const(rig.dialogs.toasts))
            if (t.color == QColor(0xFF, 0, 0) && t.duration == platform::IDialogs::Duration::Long)
                shown << t.text;
        // Without a message the expected toast is empty, and the check then demands that no empty
        // red toast was shown.
        QCOMPARE(shown.contains(toast), !toast.isEmpty());
        // Exactly one: the same failure must not be reported twice.
        if (!toast.isEmpty())
            QCOMPARE(shown.filter(toast).size(), 1);
        Q_UNUSED(card)
    }

    // A row shows its loading text while dirty and redraws its columns when its state turns ready.
    void rowRedrawsWhenReady()
    {
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        rig.choose("fuel", "last_year");
        LocationModel *location = rig.location(QStringLiteral("301"));
        // Declared after the Rig, so the renderer is destroyed before the card and the location it
        // watches.
        LocationsListRenderer row;
        row.setCard(card);
        row.setRowData(QVariant::fromValue<QObject *>(location));
        QCOMPARE(row.label(), QStringLiteral("Lakeside #1 - Pier Ave"));
        QCOMPARE(row.message(), QStringLiteral("Sales: Dec 26 Purch: Dec 24"));
        QCOMPARE(row.fieldTexts(), (QStringList {"12,345", "11,000"}));
        QCOMPARE(row.fieldStyles(), (QStringList {"black", "green"}));
        QVERIFY(!row.loading());

        location->status()->setStatus(DataStatus::DIRTY);
        QVERIFY(row.loading());
        QCOMPARE(row.loadingText(), text("updating"));
        // The figure changes while the row is still dirty. The row must keep the old text until
        // the state turns ready, so no half-loaded figures are seen.
        location->locationVO()->fuel()->setCurrent(QStringLiteral("13,000"));
        QCOMPARE(row.fieldTexts().value(0), QStringLiteral("12,345"));
        QSignalSpy redrawn(&row, &MultiFieldsItemRenderer::textsChanged);
        // The change of state triggers the redraw; the new figure alone did not.
        location->status()->setStatus(DataStatus::READY);
        QVERIFY(!redrawn.isEmpty());
        QCOMPARE(row.fieldTexts().value(0), QStringLiteral("13,000"));
        // A metric choice redraws every row.
        rig.choose("gpm", "percent_change");
        QCOMPARE(row.fieldTexts(), (QStringList {"10%", "1%"}));

        // Only one of the two dates, neither, and a header row.
        row.setRowData(QVariant::fromValue<QObject *>(rig.location(QStringLiteral("303"))));
        // 303 has no sales date, and the message leaves that part out instead of showing an empty
        // label.
        QCOMPARE(row.message(), QStringLiteral("Purch: Dec 23"));
        row.setRowData(QVariant::fromValue<QObject *>(rig.location(QStringLiteral("304"))));
        QCOMPARE(row.message(), text("no_data"));
        // The column colours follow the chosen columns and not the data, so they stay for a
        // location without dates.
        QCOMPARE(row.fieldStyles(), (QStringList {"black", "green"}));
        // The same renderer is reused for a header row, so everything left from the location
        // before has to be emptied.
        row.setRowData(QVariant::fromValue<QObject *>(rig.tag(QStringLiteral("East"))));
        QVERIFY(row.header());
        QCOMPARE(row.label(), QStringLiteral("East"));
        QCOMPARE(row.message(), QString());
        QCOMPARE(row.fieldTexts(), (QStringList {"", ""}));
        QVERIFY(!row.decoratorVisible());
    }

    // The cycle-count mark: a location whose ticket holds entries, answered by the count tickets
    // themselves; the row redraws on its own ticket's changes and when the tickets are read again.
    void cycleCountMark()
    {
        Rig rig(*sim);
        QVERIFY(rig.signIn(Lakeside, 4));
        LocationsListCard *card = rig.makeCard();
        // The count tickets need only the model here; the other partners are null and the callback
        // does nothing.
        InventoryController inventory(&rig.model, nullptr, nullptr, [](int, QObject *, std::function<void()>) {});
        LocationModel *pier = rig.location(QStringLiteral("301"));
        LocationModel *other = rig.location(QStringLiteral("303"));
        LocationsListRenderer row, otherRow;
        row.setCard(card);
        otherRow.setCard(card);
        row.setRowData(QVariant::fromValue<QObject *>(pier));
        otherRow.setRowData(QVariant::fromValue<QObject *>(other));
        QVERIFY(!row.decoratorVisible()); // no counts interface: no mark

        // Attaching the counts does not mark a row by itself: the mark needs a ticket with
        // entries.
        card->setLocationCounts(&inventory);
        QVERIFY(!row.decoratorVisible());
        LocationInventoryModel *ticket = inventory.getLocationInventoryModel(pier->id());
        QVERIFY(!card->showDecorator(pier)); // a ticket only looked up is empty

        BrenloPricebookItemVO item;
        item.setUpc(QStringLiteral("012345678905"));
        item.setName(QStringLiteral("Cola"));
        // Watches the other row, to show that a ticket's change reaches only the row of its own
        // location.
        QSignalSpy otherRedrawn(&otherRow, &MultiFieldsItemRenderer::textsChanged);
        CycleCountItem *entry = ticket->addDataItem(&item, 2);
        QVERIFY(entry);
        QVERIFY(card->showDecorator(pier));
        QVERIFY(row.decoratorVisible());
        QVERIFY(!card->showDecorator(other));
        QVERIFY(!otherRow.decoratorVisible());
        QVERIFY(otherRedrawn.isEmpty()); // another location's ticket leaves the row alone
        // A null row and a header row have no ticket and must answer false.
        QVERIFY(!card->showDecorator(nullptr));
        QVERIFY(!card->showDecorator(rig.tag(QStringLiteral("East"))));

        // Removing the only entry leaves the ticket in place but empty, and that is enough to take
        // the mark away.
        ticket->removeDataItem(entry);
        QVERIFY(!row.decoratorVisible());

        // A sign-in that reads the tickets again (here: none for a new user) clears every mark.
        inventory.getLocationInventoryModel(other->id())->addDataItem(&item, 1);
        QVERIFY(otherRow.decoratorVisible());
        // Another user signs in, so the tickets are read anew and the entry made just above is
        // gone.
        inventory.authStatusChanged(QStringLiteral("ok"), QStringLiteral("email-someone@else.test"));
        QVERIFY(!otherRow.decoratorVisible());
        QVERIFY(!card->showDecorator(other));

        // The card no longer follows counts it was taken off.
        card->setLocationCounts(nullptr);
        // The ticket gets an entry again, but the card has let go of the counts, so the row stays
        // unmarked.
        inventory.getLocationInventoryModel(pier->id())->addDataItem(&item, 1);
        QVERIFY(!row.decoratorVisible());
    }
};

LW_TEST_MAIN(TestLocationsListCard)
#include "tst_locationslistcard.moc"
