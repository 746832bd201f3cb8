// The key-figure cards against the simulated back office: cache first, the call, the reply tests,
// faults, no network, a late reply, a 401; rows by rights, taps, and the interval in step.
#include "ReportRig.h"

#include "app/controller/UMController.h"
#include "app/events/TableIntervalChangeMessage.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/FuelKPIVO.h"
#include "app/valueObjects/LocationVO.h"
#include "app/valueObjects/StoreKPIVO.h"
#include "app/views/locations/FuelKPIGroup.h"
#include "app/views/locations/ProfitProjectionGroup.h"
#include "app/views/locations/StoreKPIGroup.h"
#include "app/views/reports/ReportViewRegistry.h"

using namespace ledgerwick;

namespace {

// Cache names whose entries CardRig clears. A card with another cacheName needs it added here, or
// an entry left by one data row would answer the first show of the next and no call would go out.
const QStringList CacheNames {
    QStringLiteral("storeKPI"), QStringLiteral("fuelKPI"), QStringLiteral("profitProjection")};

// Returns the card unwired, so that rowsByRights and taps can set its rights before ctx.wire. A
// kind that matches none of the four names gives a ProfitProjectionGroup, so a misspelt row in a
// data table tests that card without any error.
std::unique_ptr<KPIGroup> makeCard(const QString &kind)
{
    if (kind == QLatin1String("StoreKPIGroup"))
        return std::make_unique<StoreKPIGroup>();
    if (kind == QLatin1String("StoreKPIGroupTablet"))
        return std::make_unique<StoreKPIGroupTablet>();
    if (kind == QLatin1String("FuelKPIGroup"))
        return std::make_unique<FuelKPIGroup>();
    if (kind == QLatin1String("FuelKPIGroupTablet"))
        return std::make_unique<FuelKPIGroupTablet>();
    return std::make_unique<ProfitProjectionGroup>();
}

/** The rig of the report views, with the cards' cache entries cleared and the selected location's record. */
struct CardRig : lwtest::ReportRig
{
    // Clears before selecting, because the encrypted store is shared by the whole application and
    // may still hold entries from a run that ended before the destructor could clear them.
    CardRig()
    {
        clearCards();
        select(QStringLiteral("101"));
    }
    ~CardRig() { clearCards(); }

    // Removes the entry of each cache name for each of the four location ids, 3 x 4 = 12 removals.
    // A test that shows a card for a further id must add that id here, or its entry outlives the
    // test.
    static void clearCards()
    {
        for (const QString &name : CacheNames)
            for (const char *id : {"101", "102", "103", "201"})
                platform::EncryptedStore::app().removeItem(
                    EncryptedLocalStorageHelper::entryKey(name, QString::fromLatin1(id)));
    }

    /** Selects a location with its record, as the locations list does. */
    void select(const QString &id)
    {
        // The base selection comes first, as the record is then set on the location it selected.
        // The record matters to the phone store card, which makes no unforced call without it;
        // phoneStoreNeedsLocationRecord calls the base method directly to get that state.
        ReportRig::select(id);
        auto *vo = new LocationVO(model->selectedLocation());
        vo->setId(id);
        model->selectedLocation()->setLocationVO(vo);
    }

    // Builds and wires a card with the rig's rights left as they are. The caller owns it; the
    // tests declare the rig first, so the card is destroyed before the context it is wired to.
    std::unique_ptr<KPIGroup> card(const QString &kind)
    {
        auto c = makeCard(kind);
        ctx.wire(c.get());
        return c;
    }

    // Waits until the card has no load pending. init() puts the ticker in manual mode, so the wait
    // moves it on by one at each poll while qWaitFor runs the event loop for the replies. Returns
    // false after 10 s, and at once with true when nothing is pending.
    static bool settle(KPIGroup *card)
    {
        return QTest::qWaitFor(
            [card] {
                platform::FrameTicker::instance().step(1);
                return card->pendingLoads() == 0;
            },
            10000);
    }

    // Time stored with a cache entry. Without an entry the key is missing, and the result is an
    // invalid QDateTime, not an error.
    QDateTime entryTime(const QString &cache, const QString &id = QStringLiteral("101")) const
    {
        return entry(cache, id).value(QStringLiteral("updateTime")).toDateTime();
    }
};

QString cacheOf(const KPIGroup *card)
{
    return card->setup().cacheName;
}

/** The first cell of the first row: the phone's interval value, the tablet's on-date cell. */
QString firstCell(const KPIGroup *card)
{
    // value(0) gives an invalid QVariant when rights leave the card without rows, where at(0)
    // would be out of range.
    const QVariant row = card->listDataProvider().value(0);
    return card->tablet() ? card->todayLabelFunction(row) : card->custom1LabelFunc(row);
}

/** The figure of the record shown that tells the locations apart. */
QString shownLocation(const KPIGroup *card)
{
    // An empty result means that no record is shown. The store card gives the location id itself;
    // the fuel and projection cards give today's sales or today's store profit, which work as a
    // mark only while the simulated figures differ between locations. A key missing from the
    // projection record gives "0", which still counts as a record.
    if (auto *s = qobject_cast<const StoreKPICard *>(card))
        return s->storeKPI() ? s->storeKPI()->id() : QString();
    if (auto *f = qobject_cast<const FuelKPICard *>(card))
        return f->fuelKPI() ? QString::number(f->fuelKPI()->sales()->today()) : QString();
    auto *p = qobject_cast<const ProfitProjectionGroup *>(card);
    return p->hasRecord() ? QString::number(p->profitProjection()
                                                .value(QStringLiteral("store"))
                                                .toMap()
                                                .value(QStringLiteral("profit"))
                                                .toMap()
                                                .value(QStringLiteral("today"))
                                                .toDouble())
                          : QString();
}

/** What a card's busy state says in the rig's messages (the status bar) or its indicator. */
QStringList busyTrail(const KPIGroup *card, const QStringList &messages)
{
    // Keeps the messages in order, so "busy:1", "busy:0" reads as one call begun and ended. The
    // messages collect over the rig's life; clear them before the step under test to see that step
    // alone.
    QStringList out;
    for (const QString &m : messages)
        if (m.startsWith(QLatin1String("busy:")))
            out << m;
    Q_UNUSED(card)
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, and each test builds its own CardRig,
// so rows share no cards and no cache entries. The class is defined in a .cpp file with Q_OBJECT,
// hence the .moc include after it.
class TestKPICards : public QObject
{
    Q_OBJECT

private slots:
    // The tests compare with English labels such as "On date" and "YTD", so the language is fixed
    // whatever the machine uses.
    void initTestCase() { Localization::apply(QStringLiteral("en_US")); }
    void init()
    {
        // The controller and the ticker are shared by the whole process, so both go back to their
        // start before each row. In manual mode the ticker moves only through step() and
        // advance(), which lets taps() check a delay to within milliseconds.
        UMController::reset();
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    // Runs after a failed row too, so the ticker does not stay in manual mode.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Shared by the _data slots of cacheFirst and lateReply. Its own name ends in _data, so Qt
    // Test does not run it as a test.
    void cards_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k :
            {"StoreKPIGroup", "StoreKPIGroupTablet", "FuelKPIGroup", "FuelKPIGroupTablet", "ProfitProjectionGroup"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    // No entry: blank rows at once and a call; the reply is shown, cached with the current time.
    // The next show takes the entry at once without a call; `force` calls all the same.
    void cacheFirst_data() { cards_data(); }
    void cacheFirst()
    {
        QFETCH(QString, kind);
        CardRig rig;
        auto card = rig.card(kind);
        // The rows are there as soon as the card is wired; only their cells wait for a record.
        QVERIFY(!card->listDataProvider().isEmpty());
        // Spies from before the first show, so the count below covers the blank show and the reply
        // together.
        QSignalSpy changes(card.get(), &KPIGroup::change);
        const QDateTime before = QDateTime::currentDateTime();
        card->viewActivateHandler();
        QVERIFY(!card->hasRecord());
        // These checks run before the event loop does, so the reply cannot have been handled yet.
        // Only the two tablet kinds show the wait through busy().
        QCOMPARE(firstCell(card.get()), QString());
        QCOMPARE(rig.service->outstandingCalls(card->setup().operation), 1);
        QCOMPARE(card->busy(), kind.endsWith(QLatin1String("Tablet")));
        QVERIFY(rig.settle(card.get()));
        QVERIFY(card->hasRecord());
        QVERIFY(!card->busy());
        QVERIFY(!firstCell(card.get()).isEmpty());
        const QDateTime written = rig.entryTime(cacheOf(card.get()));
        // The stored time may lie up to 1 ms before the moment taken ahead of the call.
        QVERIFY(written >= before.addMSecs(-1));
        // Only the two store kinds have a data time and signal change. For them the blank show
        // adds no signal, so the total is 1, from the reply; the other kinds keep an invalid
        // refreshDate and signal nothing.
        const bool dataTime = kind.startsWith(QLatin1String("Store"));
        QCOMPARE(card->refreshDate(), dataTime ? written : QDateTime());
        QCOMPARE(changes.size(), dataTime ? 1 : 0);

        // An older entry shows at once with its time, and nothing is asked.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        // Writes the same data back with a time one day older. The figures must then match the
        // first card's while the time differs, which shows that the second card took the time from
        // the entry.
        EncryptedLocalStorageHelper::setValueByNameId(cacheOf(card.get()), QStringLiteral("101"),
            rig.entry(cacheOf(card.get())).value(QStringLiteral("data")), old);
        // A new card has no record of its own, so what it shows right after the call to
        // viewActivateHandler can only come from the cache.
        auto second = rig.card(kind);
        second->viewActivateHandler();
        QVERIFY(second->hasRecord());
        QCOMPARE(firstCell(second.get()), firstCell(card.get()));
        QCOMPARE(second->refreshDate(), dataTime ? old : QDateTime());
        // No call is out and the rig's list still holds just the first one, so the show neither
        // started a call nor finished one.
        QCOMPARE(rig.service->outstandingCalls(), 0);
        QCOMPARE(rig.calls().size(), 1);

        // A forced show takes the entry and also calls: the record is there while the call is
        // still out. The reply then replaces the day-old entry, and the number of calls goes from
        // 1 to 2.
        second->viewActivateHandler(true);
        QVERIFY(second->hasRecord());
        QCOMPARE(rig.service->outstandingCalls(card->setup().operation), 1);
        QVERIFY(rig.settle(second.get()));
        QVERIFY(rig.entryTime(cacheOf(card.get())) > old);
        QCOMPARE(second->refreshDate(), dataTime ? rig.entryTime(cacheOf(card.get())) : QDateTime());
        QCOMPARE(rig.calls().size(), 2);
    }

    // A show for a location without an entry blanks the rows but keeps the data time until the reply.
    void noEntryKeepsDataTime_data()
    {
        // Only the store kinds are listed, as the other cards have no data time that could be
        // kept.
        QTest::addColumn<QString>("kind");
        QTest::newRow("phone") << QStringLiteral("StoreKPIGroup");
        QTest::newRow("tablet") << QStringLiteral("StoreKPIGroupTablet");
    }
    void noEntryKeepsDataTime()
    {
        QFETCH(QString, kind);
        CardRig rig;
        auto card = rig.card(kind);
        card->viewActivateHandler();
        QVERIFY(rig.settle(card.get()));
        const QDateTime first = card->refreshDate();
        QVERIFY(first.isValid());
        // Location 103 has no entry, since the rig cleared it. The checks up to settle() see the
        // state between show and reply: blank cells, but still the time of 101.
        rig.select(QStringLiteral("103"));
        card->viewActivateHandler();
        QVERIFY(!card->hasRecord());
        QCOMPARE(firstCell(card.get()), QString());
        QCOMPARE(card->refreshDate(), first);
        QVERIFY(rig.settle(card.get()));
        QCOMPARE(shownLocation(card.get()), QStringLiteral("103"));
        QCOMPARE(card->refreshDate(), rig.entryTime(QStringLiteral("storeKPI"), QStringLiteral("103")));
    }

    // Replies that are not taken leave the record and the entry as they were, and clear the busy state.
    void repliesNotTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        // The store and fuel cards take a list whose first element is an object. The three bodies
        // miss that in turn: no list at all, a list with nothing in it, and a list with elements
        // of the wrong type.
        for (const char *k : {"StoreKPIGroup", "StoreKPIGroupTablet", "FuelKPIGroup", "FuelKPIGroupTablet"}) {
            const QString kind = QString::fromLatin1(k);
            QTest::addRow("%s, a number", k) << kind << QByteArray("42");
            QTest::addRow("%s, empty list", k) << kind << QByteArray("[]");
            QTest::addRow("%s, a list of numbers", k) << kind << QByteArray("[1, 2]");
        }
        // The store and fuel cards also refuse a bare object, even one with fields that look
        // right. The projection card is the reverse: it takes an object and refuses a list, even
        // one holding an object.
        QTest::newRow("StoreKPIGroup, an object")
            << QStringLiteral("StoreKPIGroup") << QByteArray(R"j({"id": "9", "sales": {}})j");
        QTest::newRow("FuelKPIGroup, an object")
            << QStringLiteral("FuelKPIGroup") << QByteArray(R"j({"sales": {"today": 1}})j");
        QTest::newRow("ProfitProjectionGroup, an array")
            << QStringLiteral("ProfitProjectionGroup") << QByteArray("[{}]");
        QTest::newRow("ProfitProjectionGroup, a number") << QStringLiteral("ProfitProjectionGroup") << QByteArray("7");
        QTest::newRow("ProfitProjectionGroup, plain text")
            << QStringLiteral("ProfitProjectionGroup") << QByteArray("\"closed\"");
    }
    void repliesNotTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        CardRig rig;
        auto card = rig.card(kind);
        card->viewActivateHandler();
        QVERIFY(rig.settle(card.get()));
        // The first load gives the card real figures and a real entry, so the later checks can
        // tell "kept" from "never had any".
        const QString shown = firstCell(card.get());
        const QDateTime stored = rig.entryTime(cacheOf(card.get()));
        const QDateTime time = card->refreshDate();
        QVERIFY(!shown.isEmpty());
        // Scripted after the first load, so that load still gets the simulator's own reply. The
        // show below must be forced: the entry just written would otherwise satisfy it without a
        // call, and the bad body would never arrive.
        rig.sim->scriptMethod(card->setup().method, sim::SimReply::raw(body, "application/json"));
        rig.messages.clear();
        card->viewActivateHandler(true);
        QVERIFY(rig.settle(card.get()));
        QVERIFY(card->hasRecord());
        QCOMPARE(firstCell(card.get()), shown);
        QCOMPARE(rig.entryTime(cacheOf(card.get())), stored);
        QCOMPARE(card->refreshDate(), time);
        QVERIFY(!card->busy());
        // Among these kinds only the phone store card reports busy through the messages, once on
        // and once off. The others leave the trail empty, and their end of waiting is checked by
        // busy() above.
        QCOMPARE(busyTrail(card.get(), rig.messages),
            kind == QLatin1String("StoreKPIGroup") ? QStringList({"busy:1", "busy:0"}) : QStringList());
    }

    // A fault and no network keep what the card shows and clear its busy state.
    void faultAndOffline_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offline");
        for (const char *k :
            {"StoreKPIGroup", "StoreKPIGroupTablet", "FuelKPIGroup", "FuelKPIGroupTablet", "ProfitProjectionGroup"}) {
            QTest::addRow("%s, fault", k) << QString::fromLatin1(k) << false;
            QTest::addRow("%s, offline", k) << QString::fromLatin1(k) << true;
        }
    }
    void faultAndOffline()
    {
        QFETCH(QString, kind);
        QFETCH(bool, offline);
        CardRig rig;
        auto card = rig.card(kind);
        card->viewActivateHandler();
        QVERIFY(rig.settle(card.get()));
        const QString shown = firstCell(card.get());
        const QDateTime stored = rig.entryTime(cacheOf(card.get()));
        // Both ways to fail start from a card that already shows figures, and both must leave the
        // cell and the entry time unchanged.
        if (offline)
            platform::DeviceServices::instance().setReachabilityOverride(false);
        else
            rig.sim->scriptMethod(card->setup().method, sim::SimReply::error(500, QStringLiteral("broken")));
        rig.messages.clear();
        card->viewActivateHandler(true);
        QVERIFY(rig.settle(card.get()));
        QCOMPARE(firstCell(card.get()), shown);
        QCOMPARE(rig.entryTime(cacheOf(card.get())), stored);
        QVERIFY(!card->busy());
        // Only the last busy message counts here: however the load failed, the state must end at
        // "busy:0".
        if (kind == QLatin1String("StoreKPIGroup"))
            QCOMPARE(busyTrail(card.get(), rig.messages).last(), QStringLiteral("busy:0"));
        // The user is told exactly once, for a fault as well as for no network.
        QCOMPARE(rig.dialogs.toasts.size(), 1);
    }

    // A reply for a location no longer selected is cached there and not shown.
    void lateReply_data() { cards_data(); }
    void lateReply()
    {
        QFETCH(QString, kind);
        CardRig rig;
        auto card = rig.card(kind);
        // The order of the shows matters: 102 is asked first but answers after a delay, so its
        // reply comes when 101 is selected. The second show is made while the first call is still
        // out.
        rig.select(QStringLiteral("102")); // answers after a delay
        card->viewActivateHandler();
        rig.select(QStringLiteral("101"));
        card->viewActivateHandler();
        // Waits for the entry of 101 and not for settle(), which would wait for both replies. The
        // figure read next is therefore the one shown for 101; after settle() it must be the same.
        QVERIFY(
            QTest::qWaitFor([&] { return !rig.entry(cacheOf(card.get()), QStringLiteral("101")).isEmpty(); }, 10000));
        const QString of101 = shownLocation(card.get());
        QVERIFY(!of101.isEmpty());
        QVERIFY(rig.settle(card.get()));
        QVERIFY(!rig.entry(cacheOf(card.get()), QStringLiteral("102")).isEmpty());
        QCOMPARE(shownLocation(card.get()), of101);
        // Shows that the replies really came in the order the test needs. Had 102 answered first,
        // the checks above would pass without testing a late reply.
        QVERIFY(rig.entryTime(cacheOf(card.get()), QStringLiteral("102"))
            > rig.entryTime(cacheOf(card.get()), QStringLiteral("101")));

        // The entry of 102 has 102's figures, not 101's.
        auto other = rig.card(kind);
        // The new card reads 102 from the cache with no wait. A reply stored under the location
        // selected on arrival, not the one asked for, would fail here or in the entry check above.
        rig.select(QStringLiteral("102"));
        other->viewActivateHandler();
        QVERIFY(other->hasRecord());
        QVERIFY(shownLocation(other.get()) != of101);
    }

    // One 401: the service asks for a new sign-in; the next show brings the figures.
    void unauthorizedOnce()
    {
        CardRig rig;
        int authErrors = 0;
        rig.ctx.bus().subscribe<AuthErrorMessage>(&rig.ctx, [&](const AuthErrorMessage &) { ++authErrors; });
        auto card = rig.card(QStringLiteral("StoreKPIGroup"));
        // Only one call is refused, so the second show can succeed within the same test.
        rig.sim->answer401Next(1);
        card->viewActivateHandler();
        QVERIFY(rig.settle(card.get()));
        QCOMPARE(authErrors, 1);
        QVERIFY(!card->hasRecord());
        QCOMPARE(rig.messages.filter(QStringLiteral("busy:")).last(), QStringLiteral("busy:0"));
        // Needs no force: the refused call left no record and wrote no entry, so a plain show
        // calls again.
        card->viewActivateHandler();
        QVERIFY(rig.settle(card.get()));
        QCOMPARE(shownLocation(card.get()), QStringLiteral("101"));
    }

    // The phone store card calls only while the selected location has its record, unless forced.
    void phoneStoreNeedsLocationRecord()
    {
        CardRig rig;
        // Selects 101 again through the base method, which leaves the location without the record
        // that the rig's own select() adds.
        rig.ReportRig::select(QStringLiteral("101"));
        auto card = rig.card(QStringLiteral("StoreKPIGroup"));
        card->viewActivateHandler();
        QCOMPARE(rig.service->outstandingCalls(), 0);
        // Force gets past the check before the call but not the one on the reply: the call is
        // made, yet the card takes no record and, as the empty map shows, the cache gets no entry.
        card->viewActivateHandler(true);
        QVERIFY(rig.settle(card.get()));
        QVERIFY(!card->hasRecord()); // no record of the location: not taken
        QCOMPARE(rig.entry(QStringLiteral("storeKPI")), QVariantMap());
    }

    // Rows by rights, in table order; the phone store card's year to date has its own rights.
    void rowsByRights_data()
    {
        // "denied" lists the rights refused, and every other right is granted. An empty "interval"
        // sends no message, so the card keeps the interval it starts with.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("denied");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QStringList>("rows");
        const QStringList all;
        QTest::newRow("store, all") << "StoreKPIGroup" << all << "projections"
                                    << QStringList {"sales", "gpm", "profit", "inventory", "inventory_over_short"};
        QTest::newRow("store, no projection report") << "StoreKPIGroup" << QStringList {"ProjectionReport"} << "mtd"
                                                     << QStringList {"inventory", "inventory_over_short"};
        // Year to date brings back sales and gpm without the projection right, but not profit, so
        // each row has its own condition.
        QTest::newRow("store, no projection report, year")
            << "StoreKPIGroup" << QStringList {"ProjectionReport"} << "ytd"
            << QStringList {"sales", "gpm", "inventory", "inventory_over_short"};
        QTest::newRow("store tablet, no projection report") << "StoreKPIGroupTablet" << QStringList {"ProjectionReport"}
                                                            << "" << QStringList {"inventory", "inventory_over_short"};
        QTest::newRow("fuel, all") << "FuelKPIGroup" << all << ""
                                   << QStringList {"volume", "price", "pool_margin", "profit"};
        // Losing this right hides pool_margin only. The profit row stays visible although the same
        // right guards its tap; seeing a row and opening its report are separate checks.
        QTest::newRow("fuel, no fuel sales detailed") << "FuelKPIGroupTablet" << QStringList {"FuelSalesDetailed"} << ""
                                                      << QStringList {"volume", "price", "profit"};
        QTest::newRow("projection, all") << "ProfitProjectionGroup" << all << ""
                                         << QStringList {"store", "fuel", "vip", "allowance", "total_profit"};
        // The vip and allowance rows go together with the fuel row, and the total stays. With the
        // projection right refused as well, the next data row expects no total either.
        QTest::newRow("projection, no fuel in projection")
            << "ProfitProjectionGroup" << QStringList {"DisplayfuelintheStoreProjectionreport"} << ""
            << QStringList {"store", "total_profit"};
        QTest::newRow("projection, neither")
            << "ProfitProjectionGroup" << QStringList {"DisplayfuelintheStoreProjectionreport", "ProjectionReport"}
            << "" << QStringList();
    }
    void rowsByRights()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, denied);
        QFETCH(QString, interval);
        QFETCH(QStringList, rows);
        CardRig rig;
        // Uses makeCard, not rig.card(), because the rights must be in place when wiring builds
        // the rows.
        auto card = makeCard(kind);
        card->setRights([denied](const QString &right) { return !denied.contains(right); });
        rig.ctx.wire(card.get());
        // The message carries the label shown, not the key, so the key is turned into a position
        // first: "ytd" is at index 3, and label 3 is "YTD". The key list must keep the order of
        // custom1Labels().
        if (!interval.isEmpty())
            rig.ctx.bus().dispatch(TableIntervalChangeMessage(
                card->custom1Labels().value(QStringList({"projections", "on_date", "mtd", "ytd"}).indexOf(interval))));
        QStringList keys;
        for (const QVariant &r : card->listDataProvider())
            keys << r.toMap().value(QStringLiteral("key")).toString();
        QCOMPARE(keys, rows);
    }

    // A tap opens the row's report only with its right; the selection clears 0.4 s later.
    void taps_data()
    {
        // An empty "view" marks a row without a report. Its "right" is empty too, so no right is
        // refused in either pass and nothing may open in either.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("view");
        QTest::newRow("store sales") << "StoreKPIGroup"
                                     << "sales"
                                     << "StoreSalesStoreSalesDetailed"
                                     << "StoreSalesDetailsView";
        QTest::newRow("store tablet inventory") << "StoreKPIGroupTablet"
                                                << "inventory"
                                                << "StoreInventoryVolumeandStateCategoryInventoryLevelsreport"
                                                << "CategoryInventoryLevelView";
        QTest::newRow("fuel volume") << "FuelKPIGroup"
                                     << "volume"
                                     << "ProjectReportGraphics"
                                     << "FuelSalesDetailsView";
        QTest::newRow("fuel tablet profit") << "FuelKPIGroupTablet"
                                            << "profit"
                                            << "FuelSalesDetailed"
                                            << "FuelProfitDetailsView";
        QTest::newRow("projection fuel") << "ProfitProjectionGroup"
                                         << "fuel"
                                         << "FuelSalesDetailed"
                                         << "FuelProfitDetailsView";
        QTest::newRow("projection store") << "ProfitProjectionGroup"
                                          << "store"
                                          << "StoreMerchandiseGPMStoreGPMreport"
                                          << "StoreProfitByCategoryView";
        QTest::newRow("projection total") << "ProfitProjectionGroup"
                                          << "total_profit"
                                          << ""
                                          << "";
    }
    void taps()
    {
        QFETCH(QString, kind);
        QFETCH(QString, row);
        QFETCH(QString, right);
        QFETCH(QString, view);
        CardRig rig;
        // Fixture looks stand for the report views.
        const QUrl fixture(QStringLiteral("qrc:/fixture/") + view + QStringLiteral(".qml"));
        // The registry is shared by the process, so the real look is kept here and put back after
        // the loop; later tests would otherwise get the fixture.
        const QUrl real = view.isEmpty() ? QUrl() : ReportViewRegistry::instance().look(view);
        if (!view.isEmpty())
            ReportViewRegistry::instance().add(view, fixture);
        // Refused first, then granted, each time with a new card so that no selection or pending
        // timer carries over.
        for (bool granted : {false, true}) {
            auto card = makeCard(kind);
            card->setRights([&](const QString &r) { return granted || r != right; });
            rig.ctx.wire(card.get());
            QSignalSpy pushed(card.get(), &KPIGroup::pushRequested);
            int index = -1;
            // Looks the row up by key, since rows hidden by rights shift the positions of those
            // after them.
            for (int i = 0; i < card->listDataProvider().size(); ++i)
                if (card->listDataProvider().at(i).toMap().value(QStringLiteral("key")) == row)
                    index = i;
            QVERIFY(index >= 0);
            // The selection is set before the handler runs, as a tapped list would have it;
            // otherwise there would be nothing to clear.
            card->setSelectedIndex(index);
            card->dataList_changeHandler(index);
            const bool opens = granted && !view.isEmpty();
            QCOMPARE(pushed.size(), opens ? 1 : 0);
            if (opens) {
                QCOMPARE(pushed.at(0).at(0).toString(), view);
                QCOMPARE(pushed.at(0).at(1).toUrl(), fixture);
            }
            // Depends on the row having a report, not on the right: a refused tap clears its
            // selection too, while total_profit stays selected.
            const bool clears = !view.isEmpty();
            // Brackets the 400 ms delay: at 399 ms the row is still selected, and at 399 + 20 =
            // 419 ms it must be cleared.
            platform::FrameTicker::instance().advance(399);
            QCOMPARE(card->selectedIndex(), index);
            platform::FrameTicker::instance().advance(20);
            QCOMPARE(card->selectedIndex(), clears ? -1 : index);
        }
        if (!view.isEmpty())
            ReportViewRegistry::instance().add(view, real);
    }

    // The phone cards follow one interval; a name none of them offers changes nothing.
    void intervalInStep()
    {
        CardRig rig;
        auto store = rig.card(QStringLiteral("StoreKPIGroup"));
        // The card is already wired here, so init() has to run again for the new rights to change
        // its rows. Without the projection right only the two inventory rows remain.
        store->setRights([](const QString &r) { return r != QLatin1String("ProjectionReport"); });
        store->init();
        auto fuel = rig.card(QStringLiteral("FuelKPIGroup"));
        auto projection = rig.card(QStringLiteral("ProfitProjectionGroup"));
        auto tablet = rig.card(QStringLiteral("FuelKPIGroupTablet"));
        const QStringList names = store->custom1Labels();
        QCOMPARE(names, (QStringList {"Projection", "On date", "MTD", "YTD"}));
        QCOMPARE(fuel->custom1Label(), names.at(0));
        QCOMPARE(store->listDataProvider().size(), 2);

        // Opening the chooser and closing it with false must leave the interval as it was.
        store->custom1Label_clickHandler();
        QVERIFY(store->calloutOpen());
        store->custom1LabelCallout_closeHandler(false);
        QVERIFY(!store->calloutOpen());
        QCOMPARE(store->custom1Label(), names.at(0));

        store->custom1Label_clickHandler();
        // Closing with true commits the choice: label 3, "YTD", reaches the other phone cards too,
        // though only the store card was used.
        store->custom1LabelCallout_closeHandler(true, names.at(3));
        for (KPIGroup *c : {store.get(), fuel.get(), projection.get()})
            QCOMPARE(c->custom1Label(), names.at(3));
        QCOMPARE(store->listDataProvider().size(), 4); // sales and gpm join in year to date
        QCOMPARE(tablet->custom1Label(), names.at(0)); // the tablet card has no chooser

        // Now the fuel card leads, so the link works from more than one card. The interval becomes
        // "MTD", where the store card loses sales and gpm again and goes from 4 rows back to 2.
        fuel->custom1Label_clickHandler();
        fuel->custom1LabelCallout_closeHandler(true, names.at(2));
        for (KPIGroup *c : {store.get(), fuel.get(), projection.get()})
            QCOMPARE(c->custom1Label(), names.at(2));
        QCOMPARE(store->listDataProvider().size(), 2);

        // Sent straight over the bus, as no chooser offers this name. Every phone card must keep
        // "MTD" and not turn blank.
        rig.ctx.bus().dispatch(TableIntervalChangeMessage(QStringLiteral("Week")));
        for (KPIGroup *c : {store.get(), fuel.get(), projection.get()})
            QCOMPARE(c->custom1Label(), names.at(2));
    }

    // The tablet's line under the label: every store and fuel row, not the VIP and allowance rows.
    void lastYearMessage()
    {
        CardRig rig;
        const QString ly = Localization::text("last_year");
        auto store = rig.card(QStringLiteral("StoreKPIGroupTablet"));
        auto phone = rig.card(QStringLiteral("StoreKPIGroup"));
        auto projection = rig.card(QStringLiteral("ProfitProjectionGroup"));
        const QVariant row = store->listDataProvider().value(0);
        QCOMPARE(store->lastYearMessage(row), ly);
        QCOMPARE(phone->lastYearMessage(row), QString());
        // The projection card has no tablet class of its own; it follows the form factor in the
        // model, even when that changes after wiring.
        FormFactor tabletForm;
        tabletForm.setValue(QString::fromLatin1(FormFactor::TABLET));
        rig.model->setFormFactor(&tabletForm);
        QVERIFY(projection->tablet());
        QStringList lines;
        for (const QVariant &r : projection->listDataProvider())
            lines << projection->lastYearMessage(r);
        // In row order: store, fuel, vip, allowance, total_profit. The total has the line, but no
        // decorator, which fits its having no report to open.
        QCOMPARE(lines, (QStringList {ly, ly, "", "", ly}));
        QVERIFY(!projection->showDecorator(projection->listDataProvider().last()));
        // tabletForm is destroyed before the rig, being declared after it, so the model must let
        // go of the pointer first.
        rig.model->setFormFactor(nullptr);
    }
};

LW_TEST_MAIN(TestKPICards)
#include "tst_kpicards.moc"
