// The report view frame against the simulated back office, over the twelve views: the five of
// this folder as they are, the seven others through a fixture view that takes any readable reply.
#include "ReportRig.h"

#include "app/controller/UMController.h"
#include "app/valueObjects/CategoryInventoryLevelItemVO.h"
#include "app/views/reports/CategoryInventoryLevelView.h"
#include "app/views/reports/InventoryAdjustmentHistoryView.h"
#include "app/views/reports/ReportViewRegistry.h"
#include "app/views/reports/StoreProfitByCategoryView.h"
#include "app/views/reports/StoreSalesByTagView.h"
#include "app/views/reports/VIPReportView.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"

using namespace ledgerwick;

namespace {

/** A later report view: any list or JSON reply is its report. */
class FixtureView : public ReportView
{
public:
    // The name has to be one that ReportViewTraits knows, since the tests read load moment, method
    // and cache name from the traits found under it.
    explicit FixtureView(const QString &name) : ReportView(name, nullptr) { }
    // The last report taken, either a list as a QObject pointer or a parsed JSON value. An invalid
    // variant means no report, which is what isEmptyReport() tests.
    QVariant shown;
    // Counts stored copies and replies together, so a test can tell one draw from two.
    // clearReport() leaves it alone.
    int draws = 0;

protected:
    Reader reader() const override
    {
        // A list reply is tried first. Text is parsed as JSON only when replyList() finds no list,
        // and text that does not parse gives a default ReportReply instead of an accepted one.
        return [](const ResultEvent &e) {
            if (platform::ListCollection *l = replyList(e))
                return ReportReply::accepted(QVariant::fromValue<QObject *>(l));
            QString error;
            const QCborValue v = brenlo::Json::parse(e.text.toUtf8(), &error);
            // The error string decides, not the value, so JSON that parses to an empty or null
            // value still counts as a report.
            return error.isEmpty() ? ReportReply::accepted(QVariant::fromValue(v)) : ReportReply();
        };
    }
    // Takes whatever is stored and returns true each time, so this view does not refuse a stored
    // copy.
    bool takeStored(const QVariant &data) override
    {
        // A list gets the view as its parent and is destroyed with it. For a JSON value the cast
        // gives null and there is nothing to adopt.
        if (QObject *o = data.value<QObject *>())
            o->setParent(this);
        shown = data;
        ++draws;
        return true;
    }
    // The same adoption and drawing as takeStored(), for data that reader() has already turned
    // into a list or a JSON value.
    void takeReply(const ReportReply &reply) override
    {
        if (QObject *o = reply.data.value<QObject *>())
            o->setParent(this);
        shown = reply.data;
        ++draws;
    }
    void clearReport() override { shown = QVariant(); }
};

// Gives the real class for the five names below and the fixture for the rest. A further view class
// needs a branch here and one in isEmptyReport(), or the table-driven tests keep running it
// through the fixture.
std::unique_ptr<ReportView> makeView(const QString &name)
{
    if (name == QLatin1String("VIPReportView"))
        return std::make_unique<VIPReportView>();
    if (name == QLatin1String("InventoryAdjustmentHistoryView"))
        return std::make_unique<InventoryAdjustmentHistoryView>();
    if (name == QLatin1String("StoreProfitByCategoryView"))
        return std::make_unique<StoreProfitByCategoryView>();
    if (name == QLatin1String("CategoryInventoryLevelView"))
        return std::make_unique<CategoryInventoryLevelView>();
    if (name == QLatin1String("StoreSalesByTagView"))
        return std::make_unique<StoreSalesByTagView>();
    return std::make_unique<FixtureView>(name);
}

// Asks each class in its own terms whether a report is drawn: the fixture by its variant, the list
// views by their rows, the pie views by their wedges.
bool isEmptyReport(ReportView *v)
{
    // FixtureView has no Q_OBJECT macro, so qobject_cast cannot be used on it as on the others.
    if (auto *f = dynamic_cast<FixtureView *>(v))
        return !f->shown.isValid();
    if (auto *vip = qobject_cast<VIPReportView *>(v))
        return vip->rows()->length() == 0;
    if (auto *h = qobject_cast<InventoryAdjustmentHistoryView *>(v))
        return h->rows()->length() == 0;
    // This view draws into two charts, and wedges in either of them count as a report.
    if (auto *p = qobject_cast<StoreProfitByCategoryView *>(v))
        return p->chart()->count() == 0 && p->chartNegative()->count() == 0;
    if (auto *c = qobject_cast<CategoryInventoryLevelView *>(v))
        return c->chart()->count() == 0;
    if (auto *t = qobject_cast<StoreSalesByTagView *>(v))
        return t->chart()->count() == 0;
    // A class without a branch above counts as holding a report, so a check that expects an empty
    // view fails for it.
    return false;
}

// The busy messages a view sends itself, without the sales-by-tags view's clearing at each load.
QStringList ownMessages(const QString &view, QStringList messages)
{
    // Only a leading pair is cut, and only once: "hide, busy:0, show" becomes "show", while the
    // "hide, busy:0" that ends a load stays in the list. The list is passed by value, so the rig's
    // own messages are untouched.
    if (view == QLatin1String("StoreSalesByTagView") && messages.size() >= 2
        && messages.mid(0, 2) == QStringList {QStringLiteral("hide"), QStringLiteral("busy:0")})
        messages.remove(0, 2);
    return messages;
}

} // namespace

class TestReportFrame : public QObject
{
    Q_OBJECT

private slots:
    // With the ticker in manual mode frames advance through step(), which lets a test look at the
    // state before and after a single frame.
    void init()
    {
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    // The ticker is one instance for the whole process, so manual mode is switched off again after
    // each test.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // One row per entry of the traits table, so a view added there is run through each test that
    // forwards to this method. The forwarding methods exist because Qt Test looks for data under
    // the test's own name plus "_data".
    void views_data()
    {
        QTest::addColumn<QString>("view");
        for (const ReportViewTraits &s : ReportViewTraits::all())
            QTest::newRow(qPrintable(s.name)) << s.name;
    }

    // Nothing stored: the busy bar, the request at once or a frame later, the reply stored and drawn.
    void nothingStored_data() { views_data(); }
    void nothingStored()
    {
        QFETCH(QString, view);
        lwtest::ReportRig rig;
        auto v = makeView(view);
        const ReportViewTraits &traits = v->traits();
        QCOMPARE(traits.name, view);
        // The view is wired without being activated here, so that the two load moments can be told
        // apart: some views load on wiring, the others only on activated().
        rig.ctx.wire(v.get());
        if (traits.load == ReportViewTraits::Load::OnActivation) {
            QCOMPARE(rig.service->outstandingCalls(), 0); // wiring alone does not load
            v->activated();
        }
        // With nothing stored only the busy bar is asked for. The "busy:1" that goes with a stored
        // copy must not appear.
        QCOMPARE(ownMessages(view, rig.messages), QStringList {QStringLiteral("show")});
        QCOMPARE(rig.busyOwners.last().data(), v.get());
        // For a NextFrame view the count goes from 0 to 1 over the step. For the others it is 1
        // before and must still be 1 after, so the step may not send a second request.
        const bool nextFrame = traits.request == ReportViewTraits::Request::NextFrame;
        QCOMPARE(rig.service->outstandingCalls(traits.operation), nextFrame ? 0 : 1);
        platform::FrameTicker::instance().step(1);
        QCOMPARE(rig.service->outstandingCalls(traits.operation), 1);
        QVERIFY(rig.settle(v.get()));
        // Exactly one call in the whole run, written as method and location, for example
        // "categoryInventoryLevel/101".
        QCOMPARE(rig.calls(), QStringList {traits.method + QStringLiteral("/101")});
        const QVariantMap entry = rig.entry(traits.cacheName);
        QVERIFY2(!entry.isEmpty(), "the reply is stored");
        QVERIFY(v->refreshed().isValid());
        // The time on the view is the time of the entry, not a second reading of the clock, so the
        // two have to be equal.
        QCOMPARE(v->refreshed(), entry.value(QStringLiteral("updateTime")).toDateTime());
        QVERIFY(!isEmptyReport(v.get()));
        QCOMPARE(v->reportLocation(), QStringLiteral("101"));
        // The first message, "show", was checked above. The reply must add these two, in this
        // order, and nothing else.
        QCOMPARE(
            ownMessages(view, rig.messages).mid(1), (QStringList {QStringLiteral("hide"), QStringLiteral("busy:0")}));
        QCOMPARE(v->statusText().isEmpty(), false);
        QCOMPARE(v->hideListButton(), false);
    }

    // A stored copy: shown at once with its time, the refresh button hidden until the reply, which replaces both.
    void storedCopy_data() { views_data(); }
    void storedCopy()
    {
        QFETCH(QString, view);
        lwtest::ReportRig rig;
        {
            // This view only fills the local storage and is gone at the end of the block. What it
            // stored outlives it and is found by the second view.
            auto first = makeView(view);
            rig.show(first.get());
            QVERIFY(rig.settle(first.get()));
        }
        const QString cache = ReportViewTraits::find(view)->cacheName;
        // Two days lie far outside the clock's resolution, so the strict "newer than" check after
        // the reply cannot fail because both times fall in the same millisecond.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QVariantMap entry = rig.entry(cache);
        // Writes the same data back under the same location with the old time, so the copy differs
        // from a fresh reply only in its age.
        EncryptedLocalStorageHelper::setValueByNameId(
            cache, QStringLiteral("101"), entry.value(QStringLiteral("data")), old);
        // Drops the first view's messages, so the lists compared below start with the second view.
        rig.messages.clear();

        auto v = makeView(view);
        rig.show(v.get());
        QCOMPARE(v->refreshed(), old);
        QVERIFY(!isEmptyReport(v.get()));
        // Checked before settle(), while the reply is still out: the copy is already drawn, and no
        // "show" was sent because there is a report to look at.
        QCOMPARE(ownMessages(view, rig.messages), QStringList {QStringLiteral("busy:1")});
        QVERIFY(rig.settle(v.get()));
        QVERIFY(v->refreshed() > old);
        QCOMPARE(rig.entry(cache).value(QStringLiteral("updateTime")).toDateTime(), v->refreshed());
        // The end of the load sends "hide" here too, although the busy bar was not shown for this
        // view.
        QCOMPARE(ownMessages(view, rig.messages),
            (QStringList {QStringLiteral("busy:1"), QStringLiteral("hide"), QStringLiteral("busy:0")}));
    }

    // A fault keeps the copy, its time and the entry, and clears both busy states.
    void fault_data() { views_data(); }
    void fault()
    {
        QFETCH(QString, view);
        lwtest::ReportRig rig;
        // The traits are looked up by name because they are needed before the tested view exists.
        // They give the method to break and the entry to watch.
        const ReportViewTraits &traits = *ReportViewTraits::find(view);
        {
            auto first = makeView(view);
            rig.show(first.get());
            QVERIFY(rig.settle(first.get()));
        }
        const QDateTime stored = rig.entry(traits.cacheName).value(QStringLiteral("updateTime")).toDateTime();
        // Scripted after the first load, so that load succeeds and leaves a copy. Only the second
        // view's request meets the error.
        rig.sim->scriptMethod(traits.method, sim::SimReply::error(500, QStringLiteral("broken")));
        rig.messages.clear();
        auto v = makeView(view);
        rig.show(v.get());
        QVERIFY(rig.settle(v.get()));
        // The first view's time, unchanged: a failed refresh may not make an old report look new.
        QCOMPARE(v->refreshed(), stored);
        QVERIFY(!isEmptyReport(v.get()));
        QCOMPARE(rig.entry(traits.cacheName).value(QStringLiteral("updateTime")).toDateTime(), stored);
        // Only the start and the last two messages are fixed, so the view or the service may send
        // others between them.
        const QStringList m = ownMessages(view, rig.messages);
        QCOMPARE(m.first(), QStringLiteral("busy:1"));
        QCOMPARE(m.mid(m.size() - 2), (QStringList {QStringLiteral("hide"), QStringLiteral("busy:0")}));
        QCOMPARE(rig.dialogs.toasts.size(), 1); // the service's fault toast
    }

    // Offline: no call; the copy stays and the refresh button stays hidden.
    void offline()
    {
        lwtest::ReportRig rig;
        {
            VIPReportView first;
            rig.show(&first);
            QVERIFY(rig.settle(&first));
        }
        // Forgets the first view's request, so the empty call list below speaks only for the time
        // offline.
        rig.sim->clearRequests();
        // Goes offline only now, because the first view needed the service to leave a copy behind.
        platform::DeviceServices::instance().setReachabilityOverride(false);
        rig.messages.clear();
        VIPReportView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        QCOMPARE(rig.calls(), QStringList());
        // The four rows can only come from the stored copy, since no call was made.
        QCOMPARE(v.rows()->length(), 4);
        QVERIFY(v.refreshed().isValid());
        // The service closes the busy bar; the refresh button stays hidden.
        QCOMPARE(rig.messages.first(), QStringLiteral("busy:1"));
        QVERIFY(rig.messages.contains(QStringLiteral("hide")));
        QVERIFY(!rig.messages.contains(QStringLiteral("busy:0")));
        QCOMPARE(rig.dialogs.toasts.size(), 1);

        // Offline with another location chosen and nothing stored for it: the old report goes.
        rig.choose(QStringLiteral("102"));
        QVERIFY(rig.settle(&v));
        // The rows and the time go together, while the location still moves on to 102.
        QCOMPARE(v.rows()->length(), 0);
        QVERIFY(!v.refreshed().isValid());
        QCOMPARE(v.reportLocation(), QStringLiteral("102"));
    }

    // Another location: its copy at once, or the old report under the busy bar; a fault then empties.
    void locationChange_data()
    {
        QTest::addColumn<bool>("storedForB");
        QTest::newRow("nothing stored for B") << false;
        QTest::newRow("a copy stored for B") << true;
    }
    void locationChange()
    {
        QFETCH(bool, storedForB);
        lwtest::ReportRig rig;
        if (storedForB) {
            // A copy for B is made the ordinary way, by showing a view while 102 is selected. The
            // selection goes back to 101 before the tested view is created.
            rig.select(QStringLiteral("102"));
            StoreProfitByCategoryView first;
            rig.show(&first);
            QVERIFY(rig.settle(&first));
            rig.select(QStringLiteral("101"));
        }
        StoreProfitByCategoryView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        // Kept to prove later that A's pie is still the one drawn while B's request is under way.
        const int wedgesOfA = v.chart()->count();
        QCOMPARE(v.reportLocation(), QStringLiteral("101"));
        // Scripted after A has loaded, so it is B's request that fails in both rows of the test.
        rig.sim->scriptMethod(
            QStringLiteral("StoreProfitByCategory"), sim::SimReply::error(500, QStringLiteral("broken")));
        rig.messages.clear();
        rig.choose(QStringLiteral("102"));
        if (storedForB) {
            // With a copy the view belongs to B at once, before any reply. Without one it stays on
            // A until the request has ended.
            QCOMPARE(v.reportLocation(), QStringLiteral("102"));
            QCOMPARE(rig.messages.first(), QStringLiteral("busy:1"));
        } else {
            QCOMPARE(v.reportLocation(), QStringLiteral("101")); // the old report under the busy bar
            QCOMPARE(v.chart()->count(), wedgesOfA);
            QCOMPARE(rig.messages.first(), QStringLiteral("show"));
        }
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.reportLocation(), QStringLiteral("102"));
        // After the fault B's copy remains if there was one. Otherwise A's report is taken away,
        // as its figures would now stand under 102.
        if (storedForB) {
            QVERIFY(v.chart()->count() > 0);
            QVERIFY(v.refreshed().isValid());
        } else {
            QCOMPARE(v.chart()->count(), 0);
            QCOMPARE(v.chartNegative()->count(), 0);
            QVERIFY(!v.refreshed().isValid());
            // A failed request must not leave an entry behind, or the next visit would take it for
            // a stored copy.
            QVERIFY(rig.entry(QStringLiteral("storeProfitByCategoryCollection"), QStringLiteral("102")).isEmpty());
        }
    }

    // A delayed, B chosen: A's reply is stored under A and not drawn.
    void lateReplyForAnotherLocation()
    {
        lwtest::ReportRig rig;
        // Holds A's reply back long enough for B to be chosen while A's request is still out.
        rig.sim->setLocationDelay(QStringLiteral("101"), 400);
        CategoryInventoryLevelView v;
        rig.show(&v);
        platform::FrameTicker::instance().step(1); // A's request goes out
        rig.choose(QStringLiteral("103"));
        QVERIFY(rig.settle(&v));
        QCOMPARE(v.reportLocation(), QStringLiteral("103"));
        // The reply is filed under the location it was asked for, not the one selected when it
        // arrives, so the next visit to 101 finds a copy.
        QVERIFY(!rig.entry(QStringLiteral("categoryInventoryLevel"), QStringLiteral("101")).isEmpty());
        const auto *first
            = qobject_cast<CategoryInventoryLevelItemVO *>(v.categoryInventoryLevel()->getItemAt(0).value<QObject *>());
        QVERIFY(first);
        QCOMPARE(first->value(), 16350.13); // 103's figure, not 101's
        // Sorted because only the set of calls matters here, one for each location, not the order
        // in which they are listed.
        QStringList calls = rig.calls();
        calls.sort();
        QCOMPARE(calls,
            (QStringList {QStringLiteral("categoryInventoryLevel/101"), QStringLiteral("categoryInventoryLevel/103")}));
    }

    // Refresh: the stored copy is drawn again and a request goes out.
    void refresh()
    {
        lwtest::ReportRig rig;
        InventoryAdjustmentHistoryView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        const QDateTime first = v.refreshed();
        rig.messages.clear();
        rig.ctx.bus().dispatch(RefreshDataMessage());
        // The redrawn copy keeps its own time until the new reply comes, just as when the view
        // first opens on a copy.
        QCOMPARE(v.refreshed(), first);
        QCOMPARE(rig.messages, QStringList {QStringLiteral("busy:1")});
        QVERIFY(rig.settle(&v));
        // One call from showing the view and one from the refresh message.
        QCOMPARE(rig.calls().size(), 2);
        // Not a strict comparison: both replies may be stored within the same millisecond.
        QVERIFY(v.refreshed() >= first);
    }

    // A reply that comes after the view left is still stored, and nothing is sent for the view.
    void replyAfterPop()
    {
        lwtest::ReportRig rig;
        rig.sim->setLocationDelay(QStringLiteral("101"), 300);
        auto v = std::make_unique<StoreSalesByTagView>();
        rig.show(v.get());
        platform::FrameTicker::instance().step(1);
        // Makes sure the request is really out before the view goes. Otherwise the test would pass
        // without a late reply.
        QCOMPARE(rig.service->outstandingCalls(QStringLiteral("getStoreSalesByTags")), 1);
        v->removing();
        v.reset();
        // Cleared after the view is gone, so what leaving itself sends does not count, only what
        // the late reply might send.
        rig.messages.clear();
        // There is no view left to settle on, so the stored entry itself is polled for up to ten
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return !rig.entry(QStringLiteral("storeSalesByTags")).isEmpty(); }, 10000));
        QVERIFY(rig.messages.isEmpty());
    }

    // The pool margin and fuel profit views share one entry.
    void sharedPoolMarginEntry()
    {
        lwtest::ReportRig rig;
        {
            FixtureView pool(QStringLiteral("PoolMarginDetailsView"));
            rig.show(&pool);
            QVERIFY(rig.settle(&pool));
        }
        const QDateTime stored
            = rig.entry(QStringLiteral("fuelKpiDetailsCollection")).value(QStringLiteral("updateTime")).toDateTime();
        FixtureView profit(QStringLiteral("FuelProfitDetailsView"));
        rig.ctx.wire(&profit); // loaded when wired
        // The single draw is the stored copy the other view left, taken during wiring before any
        // reply of its own.
        QCOMPARE(profit.draws, 1);
        QCOMPARE(profit.refreshed(), stored);
        // What one view stored must come back as a list the other can use, not merely as an entry
        // with a time.
        auto *list = qobject_cast<platform::ListCollection *>(profit.shown.value<QObject *>());
        QVERIFY(list && list->length() > 0);
    }

    // Leaving: the steps of the view's row, at its moment.
    void leaving_data() { views_data(); }
    void leaving()
    {
        QFETCH(QString, view);
        lwtest::ReportRig rig;
        auto v = makeView(view);
        rig.show(v.get());
        QVERIFY(rig.settle(v.get()));
        const ReportViewTraits &traits = v->traits();
        rig.messages.clear();
        QSignalSpy left(v.get(), &ReportView::leftScreen);
        // The moment that is not the view's does nothing.
        if (traits.leaveOn == ReportViewTraits::LeaveOn::Removal)
            v->deactivated();
        else
            v->removing();
        // The other moment was called first and must not count as leaving. The messages are
        // compared only at the end, so they would also show anything sent here by mistake.
        QCOMPARE(left.count(), 0);
        if (traits.leaveOn == ReportViewTraits::LeaveOn::Removal)
            v->removing();
        else
            v->deactivated();
        QCOMPARE(left.count(), 1);
        // Built from the row's flags in the order the steps run: both flags give "hide, busy:0",
        // none gives an empty list.
        QStringList expected;
        if (traits.leaves(ReportViewTraits::HideBusy))
            expected << QStringLiteral("hide");
        if (traits.leaves(ReportViewTraits::StatusBarNotBusy))
            expected << QStringLiteral("busy:0");
        QCOMPARE(rig.messages, expected);
        // Checked both ways: a row with DropData must end empty, and a row without it must keep
        // its report.
        QCOMPARE(isEmptyReport(v.get()), traits.leaves(ReportViewTraits::DropData));
        // A refresh after leaving loads nothing.
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QCOMPARE(rig.service->outstandingCalls(), 0);
    }

    // The rows and buttons open their view only with the right.
    void entries_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("allowed");
        // Two rows per entry, one with the right granted and one denied, so a new entry is covered
        // without touching the test.
        for (const ReportViewRegistry::Entry &e : ReportViewRegistry::entries()) {
            QTest::addRow("%s %s granted", qPrintable(e.where), qPrintable(e.row)) << e.where << e.row << true;
            QTest::addRow("%s %s denied", qPrintable(e.where), qPrintable(e.row)) << e.where << e.row << false;
        }
    }
    void entries()
    {
        QFETCH(QString, where);
        QFETCH(QString, row);
        QFETCH(bool, allowed);
        auto &registry = ReportViewRegistry::instance();
        // Views without a registered look get a placeholder address, since open() hands one to the
        // push callback. Names already registered keep theirs, and nothing here loads the address.
        for (const ReportViewTraits &s : ReportViewTraits::all())
            if (!registry.contains(s.name))
                registry.add(s.name, QUrl(QStringLiteral("qrc:/fixture/") + s.name + QStringLiteral(".qml")));
        const ReportViewRegistry::Entry *entry = ReportViewRegistry::findEntry(where, row);
        QVERIFY(entry);
        QVERIFY(ReportViewTraits::find(entry->view));
        QStringList asked, pushed;
        // Both callbacks only record: the first which right was asked for and answers with the
        // row's value, the second which view would be pushed.
        const bool opened = registry.open(
            *entry,
            [&](const QString &right) {
                asked << right;
                return allowed;
            },
            [&](const QString &name, const QUrl &) { pushed << name; });
        QCOMPARE(opened, allowed);
        // The right is asked for exactly once, in the granted and the denied case alike.
        QCOMPARE(asked, QStringList {entry->right});
        QCOMPARE(pushed, allowed ? QStringList {entry->view} : QStringList());
    }

    // Every right of the entries is a catalogue right; before any rights load components are granted.
    void entryRightsAreKnown()
    {
        // Puts the controller back to the state before any rights were loaded, whatever earlier
        // tests did to it.
        UMController::reset();
        for (const ReportViewRegistry::Entry &e : ReportViewRegistry::entries())
            QVERIFY2(ReportViewRegistry::granted(e.right), qPrintable(e.right));
        // Being generous before the load ends at the catalogue: a name it does not hold is refused
        // even then, so a misspelt right in an entry would fail the loop above.
        QVERIFY(!ReportViewRegistry::granted(QStringLiteral("NoSuchRight")));
    }

    void registeredLooks()
    {
        // The address follows from the class name alone, so renaming a view, its QML file or the
        // module breaks this check.
        for (const char *name : {"VIPReportView", "InventoryAdjustmentHistoryView", "StoreProfitByCategoryView",
                 "CategoryInventoryLevelView", "StoreSalesByTagView"}) {
            const QUrl look = ReportViewRegistry::instance().look(QString::fromLatin1(name));
            QCOMPARE(look,
                QUrl(
                    QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/") + QString::fromLatin1(name) + QStringLiteral(".qml")));
        }
    }

    // Without a location the handler does nothing.
    void noLocation()
    {
        lwtest::ReportRig rig;
        // Cleared before the view is shown, so loading meets a null location from the start. Not
        // even a busy message may go out, as no reply would come to take it back.
        rig.model->setSelectedLocation(nullptr);
        VIPReportView v;
        rig.show(&v);
        QVERIFY(rig.settle(&v));
        QVERIFY(rig.messages.isEmpty());
        QCOMPARE(rig.service->outstandingCalls(), 0);
    }
};

LW_TEST_MAIN(TestReportFrame)
#include "tst_reportframe.moc"
