// The price-book browser as a state machine: every operation from a script, what it ends in, how
// many "change"s it fired and how each pending selection settled; listeners that call back from
// inside "change"; the browser as the context's item picker.
#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "brenlo/model/async/impl/AsyncValue.h"

#include <memory>

using namespace ledgerwick;

namespace {

// Holds one browser with a record of what it did, and turns short script words into calls on it.
// The connected lambdas capture this object's address, so it has to stay where it was built.
struct Run
{
    PricebookBrowseController browser;
    QObject itemA, itemB;
    // Keeps every result alive after the browser has dropped it, so a test can still look at one
    // that was left unsettled.
    QList<QSharedPointer<brenlo::AsyncValue>> results;
    QStringList outcomes; // one per provideSelection: "pending", "ready:<value>", "rejected"
    int changes = 0;

    Run()
    {
        // The object names are what describe() prints, so they match the words that value()
        // accepts.
        itemA.setObjectName(QStringLiteral("itemA"));
        itemB.setObjectName(QStringLiteral("itemB"));
        QObject::connect(&browser, &PricebookBrowseController::change, &browser, [this] { ++changes; });
    }
    // Reads a script word as a value. Other than the four named words it expects quoted text and
    // cuts off the quotes: "'0123'" has 6 characters, and mid(1, 4) gives 0123. "''" gives an
    // empty but valid string, unlike "null", which gives an invalid variant.
    QVariant value(const QString &name)
    {
        if (name == QLatin1String("itemA"))
            return QVariant::fromValue<QObject *>(&itemA);
        if (name == QLatin1String("itemB"))
            return QVariant::fromValue<QObject *>(&itemB);
        if (name == QLatin1String("null"))
            return {};
        if (name == QLatin1String("list"))
            return QVariantList {};
        return name.mid(1, name.size() - 2); // "'text'"
    }
    // The way back from value() for items, texts and null. Validity is tested first, since an
    // empty text and no value would otherwise look alike; a text yields no object pointer and
    // falls through to the quotes.
    static QString describe(const QVariant &v)
    {
        if (!v.isValid())
            return QStringLiteral("null");
        if (auto *o = v.value<QObject *>())
            return o->objectName();
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    }
    void select(const QVariant &data, const QVariant &context = {})
    {
        // The handlers keep the position, not a reference into the list, because later selections
        // append to it. The "pending" entry is in place before the call, so the handlers have
        // something to overwrite even if they run at once.
        const int i = int(outcomes.size());
        outcomes.append(QStringLiteral("pending"));
        auto r = browser.provideSelection(data, context);
        r->onReady([this, i](brenlo::IPromise &p) {
             // The reference cast throws if the promise carries no value, so a wrong type cannot
             // pass silently.
             outcomes[i] = QStringLiteral("ready:") + describe(dynamic_cast<brenlo::IAsyncValue &>(p).value());
             // The caller's handler runs before the browser resets.
             outcomes[i] += QLatin1Char('@') + browser.getStatus();
         }).onReject([this, i](brenlo::IPromise &) {
            outcomes[i] = QStringLiteral("rejected@") + browser.getStatus();
        });
        results.append(r);
    }
    /** "browse", "browse <v>", "select <v>", "restore", "reset", "pick <v>". */
    void apply(const QString &op)
    {
        // The verb ends at the first space and the rest is the argument. "browse" alone has an
        // empty argument and calls the overload without a value, while "browse ''" has the
        // argument "''" and passes an empty text.
        const QString verb = op.section(QLatin1Char(' '), 0, 0);
        const QString arg = op.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("browse"))
            arg.isEmpty() ? browser.browse() : browser.browse(value(arg));
        else if (verb == QLatin1String("select"))
            select(value(arg));
        else if (verb == QLatin1String("restore"))
            browser.restorePreviousState();
        else if (verb == QLatin1String("reset"))
            browser.reset();
        else if (verb == QLatin1String("pick"))
            browser.setSelectionResult(value(arg));
        else
            QFAIL(qPrintable(op));
    }
};

} // namespace

class TestPricebookBrowseController : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a script, then the final status, the final data as describe() prints it, one
    // outcome per selection and the total of "change" signals. The number after "@" signs is
    // absent: what follows is the status that the handler saw.
    void transitions_data()
    {
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<int>("changes");
        using L = QStringList;
        QTest::newRow("start") << L {} << "idle"
                               << "null" << L {} << 0;
        // With nothing saved yet a restore does nothing, not even a "change". After a first browse
        // it does fire one, as the rows for restores into idle show.
        QTest::newRow("restore before anything") << L {"restore"} << "idle"
                                                 << "null" << L {} << 0;
        QTest::newRow("browse") << L {"browse"} << "browsing"
                                << "null" << L {} << 1;
        // Empty text is kept as data and differs from browsing without a value, which leaves the
        // data null.
        QTest::newRow("browse empty text") << L {"browse ''"} << "browsing"
                                           << "''" << L {} << 1;
        QTest::newRow("browse a text") << L {"browse '0123'"} << "browsing"
                                       << "'0123'" << L {} << 1;
        QTest::newRow("browse an item") << L {"browse itemA"} << "browsing"
                                        << "itemA" << L {} << 1;
        QTest::newRow("select") << L {"select '0123'"} << "providingSelection"
                                << "'0123'" << L {"pending"} << 1;
        QTest::newRow("select null") << L {"select null"} << "providingSelection"
                                     << "null" << L {"pending"} << 1;
        // The select fires the first "change" and the reset after the pick the second; settling
        // the result adds none.
        QTest::newRow("pick resolves, then idle") << L {"select '0123'", "pick itemA"} << "idle"
                                                  << "null" << L {"ready:itemA@providingSelection"} << 2;
        // Empty text, null and an empty list all mean that nothing was picked: the selection is
        // rejected, and the browser still goes back to idle.
        QTest::newRow("empty pick rejects") << L {"select '0123'", "pick ''"} << "idle"
                                            << "null" << L {"rejected@providingSelection"} << 2;
        QTest::newRow("null pick rejects") << L {"select '0123'", "pick null"} << "idle"
                                           << "null" << L {"rejected@providingSelection"} << 2;
        QTest::newRow("empty list pick rejects") << L {"select '0123'", "pick list"} << "idle"
                                                 << "null" << L {"rejected@providingSelection"} << 2;
        // A pick counts only while a selection is being provided. Here the browser has moved on to
        // an item, so the selection stays pending and only the select and the browse are counted.
        QTest::newRow("pick while browsing is ignored")
            << L {"select '0123'", "browse itemA", "pick itemB"} << "browsing"
            << "itemA" << L {"pending"} << 2;
        QTest::newRow("pick while idle is ignored") << L {"pick itemA"} << "idle"
                                                    << "null" << L {} << 0;
        // The restore re-enters the selection with its old result, which the pick can then settle.
        // The four changes are select, browse, restore and the final reset.
        QTest::newRow("item card's way back keeps the selection")
            << L {"select '0123'", "browse itemA", "restore", "pick itemB"} << "idle"
            << "null" << L {"ready:itemB@providingSelection"} << 4;
        QTest::newRow("back from the item card: the list again")
            << L {"select '0123'", "browse itemA", "restore"} << "providingSelection"
            << "'0123'" << L {"pending"} << 3;
        // A restore saves the state it leaves, so the second one swaps back: the first goes from
        // itemA to '0123', the second from '0123' to itemA.
        QTest::newRow("two restores return to before the first")
            << L {"select '0123'", "browse itemA", "restore", "restore"} << "browsing"
            << "itemA" << L {"pending"} << 4;
        QTest::newRow("item card from idle goes back to idle") << L {"browse itemA", "restore"} << "idle"
                                                               << "null" << L {} << 2;
        // Restoring idle saves nothing, so later restores do not swap back to itemA as in the row
        // above. Each still fires: 1 browse + 3 restores = 4.
        QTest::newRow("restores into idle keep resetting")
            << L {"browse itemA", "restore", "restore", "restore"} << "idle"
            << "null" << L {} << 4;
        // A reset neither resolves nor rejects. The caller's handlers stay silent, and the later
        // pick finds the browser idle and is ignored.
        QTest::newRow("reset drops the selection unsettled") << L {"select '0123'", "reset", "pick itemA"} << "idle"
                                                             << "null" << L {"pending"} << 2;
        // Only the newest result can be settled; the first caller hears nothing. The changes are
        // two selects and one reset.
        QTest::newRow("a new selection leaves the first unsettled")
            << L {"select 'a'", "select 'b'", "pick itemA"} << "idle"
            << "null" << L {"pending", "ready:itemA@providingSelection"} << 3;
        // The second request's result stays current when its restore re-enters the first's text.
        QTest::newRow("restore to an earlier selection keeps the current result")
            << L {"select 'a'", "select 'b'", "restore", "pick itemA"} << "idle"
            << "null" << L {"pending", "ready:itemA@providingSelection"} << 4;
        // Browsing keeps the abandoned selection's result unsettled, and the reset that follows
        // does not reject it either.
        QTest::newRow("browse elsewhere abandons") << L {"select 'a'", "browse", "reset"} << "idle"
                                                   << "null" << L {"pending"} << 3;
        // A reset saves no level: the restore goes to where the selection began.
        QTest::newRow("restore after reset") << L {"select 'a'", "reset", "restore"} << "idle"
                                             << "null" << L {"pending"} << 3;
    }
    void transitions()
    {
        QFETCH(QStringList, ops);
        QFETCH(QString, status);
        QFETCH(QString, data);
        QFETCH(QStringList, outcomes);
        QFETCH(int, changes);
        Run run;
        for (const QString &op : ops)
            run.apply(op);
        QCOMPARE(run.browser.getStatus(), status);
        QCOMPARE(Run::describe(run.browser.getData()), data);
        QCOMPARE(run.outcomes, outcomes);
        QCOMPARE(run.changes, changes);
        // Context belongs to a selection alone, so every row that ends in another status must have
        // none.
        if (status != QLatin1String("providingSelection"))
            QVERIFY(!run.browser.getContext().isValid());
    }

    // The caller's context rides with the selection; browsing clears it; a restore brings it back.
    void contextFollowsTheSelection()
    {
        Run run;
        const QVariantMap vendor {
            {QStringLiteral("property"), QStringLiteral("vendor_id")}, {QStringLiteral("value"), 7}};
        // A map with two entries shows that the context comes back whole, not just that something
        // is set.
        run.select(QStringLiteral("0123"), vendor);
        QCOMPARE(run.browser.getContext().toMap(), vendor);
        run.browser.browse(run.value(QStringLiteral("itemA")));
        QVERIFY(!run.browser.getContext().isValid());
        // The context was saved together with the selection's status and data, so the restore
        // needs nothing from the caller.
        run.browser.restorePreviousState();
        QCOMPARE(run.browser.getContext().toMap(), vendor);
        run.browser.reset();
        QVERIFY(!run.browser.getContext().isValid());
    }

    // A listener that resets from inside "change" (the card's rights check): the selection's result is
    // made after that nested reset, so it is never settled and the browser stays idle.
    void reentrantResets_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("select") << "select '0123'";
        QTest::newRow("browse an item") << "browse itemA";
        QTest::newRow("browse") << "browse";
    }
    void reentrantResets()
    {
        QFETCH(QString, op);
        Run run;
        QStringList seen;
        // The nested reset fires "change" again while the first signal is still being delivered.
        // For a select the list therefore becomes providingSelection, idle: two entries, the last
        // one idle.
        QObject::connect(&run.browser, &PricebookBrowseController::change, &run.browser, [&] {
            seen.append(run.browser.getStatus());
            // Without this check the listener would answer the idle notification with a further
            // reset.
            if (run.browser.getStatus() != PricebookBrowseController::IDLE)
                run.browser.reset();
        });
        run.apply(op);
        QCOMPARE(run.browser.getStatus(), PricebookBrowseController::IDLE);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), PricebookBrowseController::IDLE);
        if (op.startsWith(QLatin1String("select"))) {
            QCOMPARE(run.browser.selectionResult(), run.results.at(0)); // made after the reset
            // The result is the current one, yet the pick is ignored because the status is idle;
            // the outcome therefore stays pending.
            run.browser.setSelectionResult(run.value(QStringLiteral("itemA")));
            QCOMPARE(run.outcomes, QStringList {QStringLiteral("pending")});
            // Left unsettled is not the same as disposed: the caller still holds a usable result.
            QVERIFY(!run.results.at(0)->isDisposed());
        }
    }

    // Screens find the browser as the context's item picker.
    void theContextsItemPicker()
    {
        ApplicationContext context(nullptr);
        auto *browser = context.get<PricebookBrowseController>();
        QVERIFY(browser);
        IItemPicker *picker = context.get<IItemPicker>();
        // The interface may sit at another address than the object itself. The cast adjusts the
        // pointer, so equality proves that both lookups give the same browser.
        QCOMPARE(picker, static_cast<IItemPicker *>(browser));
        QObject item;
        QVariant picked;
        // The returned pointer is dropped at the end of this statement; the browser's own hold on
        // the result keeps the handler alive until the pick.
        picker->provideSelection(QStringLiteral("036000291452"), QVariant())->onReady([&](brenlo::IPromise &p) {
            picked = dynamic_cast<brenlo::IAsyncValue &>(p).value();
        });
        QCOMPARE(browser->getStatus(), PricebookBrowseController::PROVIDING_SELECTION);
        // Everything happens inside this call: the handler has stored the item and the browser is
        // idle again when it returns, with no event loop needed.
        browser->setSelectionResult(QVariant::fromValue<QObject *>(&item));
        QCOMPARE(picked.value<QObject *>(), &item);
        QCOMPARE(browser->getStatus(), PricebookBrowseController::IDLE);
    }
};

LW_TEST_MAIN(TestPricebookBrowseController)
#include "tst_pricebookbrowsecontroller.moc"
