// The fuel documents lists against the simulated back office: the cached copy first, a load only
// without one or on refresh, replies sorted and stored under the location asked for (also late or
// after the screen has gone), unreadable replies and faults, the rows, and the summary panel's
// entries by the user's rights.
#include "QmlTestWindow.h"
#include "ReportRig.h"

#include "app/navigation/CardRegistry.h"
#include "app/views/fueldocs/BOLRenderer.h"
#include "app/views/fueldocs/BOLsListView.h"
#include "app/views/fueldocs/CreditCardsListItemRenderer.h"
#include "app/views/fueldocs/CreditCardsListView.h"
#include "app/views/fueldocs/DocumentsGroup.h"
#include "app/views/fueldocs/FuelInvoiceListItemRenderer.h"
#include "app/views/fueldocs/FuelInvoicesListView.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// Pictures are opt-in: with LW_SCREENSHOT_DIR unset or empty it returns before the window is
// grabbed, so an ordinary run writes nothing.
void save(QQuickWindow &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LW_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // QImage::save does not create missing folders, so the path is made first; mkpath also accepts
    // a folder that exists already.
    QDir().mkpath(dir);
    window.grabWindow().save(dir + '/' + name + QStringLiteral(".png"));
}

// Removes twelve entries, three lists for each of four locations, under the keys that entryKey
// builds. The store is shared by the whole process, so a copy left by one test would be shown by
// the next one instead of the load it expects. A test that uses another list or location has to
// add it here.
void clearCaches()
{
    for (const char *name : {"bolsList", "fuelInvoicesList", "creditCardsList"})
        for (const char *id : {"101", "102", "103", "201"})
            platform::EncryptedStore::app().removeItem(
                EncryptedLocalStorageHelper::entryKey(QString::fromLatin1(name), QString::fromLatin1(id)));
}

struct Rig : lwtest::ReportRig
{
    // Cleared at both ends: on entry against copies left by a run that broke off, on exit so that
    // nothing passes to the next test.
    Rig() { clearCaches(); }
    ~Rig() { clearCaches(); }
    // The view gets plain pointers to the rig's model, service and bus. In the tests the rig is
    // declared first, so a view held in a later local is destroyed before what it points to.
    template<class V> std::unique_ptr<V> view()
    {
        auto v = std::make_unique<V>();
        v->setServices(model, service, &ctx.bus());
        return v;
    }
    // Returns at once when the view has no load running, so it must be called after the step that
    // starts one. Gives up after ten seconds and then returns false.
    bool settle(FuelDocumentsListView *v)
    {
        return QTest::qWaitFor([&] { return v->pendingLoads() == 0; }, 10000);
    }
    // One field of each row, in display order. A record without the key gives an empty string, so
    // the result keeps the length of the list and the order can be compared directly.
    QStringList keys(FuelDocumentsListView *v, const char *key)
    {
        QStringList out;
        for (const QVariant &r : v->rows()->toArray())
            out << r.value<QCborValue>().toMap().value(QLatin1String(key)).toString();
        return out;
    }
};

QCborMap record(const char *json)
{
    return brenlo::Json::parse(QByteArray(json)).toMap();
}

} // namespace

class TestFuelLists : public QObject
{
    Q_OBJECT

private slots:
    void readReply_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("dates"); // empty with `read` false: not taken
        // Tells an empty list from a reply that was not taken. Neither has dates, but a
        // creditcards root with an empty array must give a value that holds no records, while a
        // wrong root must give no value.
        QTest::addColumn<bool>("read");
        // Invoices arrive as an object keyed by id, so the values have to be taken out and put in
        // date order: the 20th, 17th and 23rd in the body become 17th, 20th, 23rd.
        QTest::newRow("invoices in any order")
            << "FuelInvoicesListView"
            << R"({"invoices":{"b":{"date":"2026-12-20"},"a":{"date":"2026-12-17"},"c":{"date":"2026-12-23"}}})"
            << QStringList {"2026-12-17", "2026-12-20", "2026-12-23"} << true;
        QTest::newRow("invoices not an object") << "FuelInvoicesListView"
                                                << R"({"invoices":[]})" << QStringList() << false;
        // Numbers 1 and 2 share the 23rd with the 11th between them. Sorting moves the 11th to the
        // front and must leave 1 before 2.
        QTest::newRow("bols out of order, ties kept")
            << "BOLsListView"
            << R"({"bols":[{"boldate":"2026-12-23","number":"1"},{"boldate":"2026-12-11"},{"boldate":"2026-12-23","number":"2"}]})"
            << QStringList {"2026-12-11", "2026-12-23", "2026-12-23"} << true;
        QTest::newRow("bols not an array") << "BOLsListView"
                                           << R"({"bols":{"x":1}})" << QStringList() << false;
        // The text is valid JSON, but its list stands under "cards" where the kind looks for
        // "creditcards", so it must be refused and not read as an empty list.
        QTest::newRow("no root") << "CreditCardsListView"
                                 << R"({"cards":[]})" << QStringList() << false;
        QTest::newRow("not JSON") << "CreditCardsListView"
                                  << "<html>" << QStringList() << false;
        QTest::newRow("empty list") << "CreditCardsListView"
                                    << R"({"creditcards":[]})" << QStringList() << true;
    }
    void readReply()
    {
        QFETCH(QString, view);
        QFETCH(QString, body);
        QFETCH(QStringList, dates);
        QFETCH(bool, read);
        const FuelDocumentsKind *kind = FuelDocumentsKind::find(view);
        QVERIFY(kind);
        // The reader is static and takes the kind and the raw text, so it is tested here without a
        // rig, a view or a request.
        const std::optional<QCborArray> records = FuelDocumentsListView::readReply(*kind, body);
        QCOMPARE(records.has_value(), read);
        QStringList got;
        // For a refused reply value_or supplies an empty array, so the loop runs zero times and
        // the comparison with the empty date list still holds.
        for (const QCborValue &v : records.value_or(QCborArray()))
            got << v.toMap().value(kind->sortKey).toString();
        QCOMPARE(got, dates);
        // The test for read comes before the optional is dereferenced, because the row whose root
        // is not an array has no value. Index 1 is the first of the two tied records, after the
        // 11th.
        if (view == QLatin1String("BOLsListView") && read)
            QCOMPARE(records->at(1).toMap().value(QStringLiteral("number")).toString(), QStringLiteral("1")); // stable
    }

    // Nothing cached: a load, sorted rows, stored with their time; the next screen shows the copy.
    void cacheThenRefresh()
    {
        Rig rig;
        auto v = rig.view<BOLsListView>();
        v->viewActivateHandler();
        QVERIFY(rig.settle(v.get()));
        QCOMPARE(rig.calls(), QStringList({"bols/101"}));
        QCOMPARE(rig.keys(v.get(), "boldate"),
            QStringList({"2026-12-11", "2026-12-14", "2026-12-17", "2026-12-20", "2026-12-23", "2026-12-25"}));
        QCOMPARE(rig.messages, QStringList({"show+fog", "hide"})); // a status text ("loading_data"), no fog
        const QVariantMap stored = rig.entry(QStringLiteral("bolsList"));
        // The view and the store carry the same time, which is what lets a later screen tell the
        // age of the copy it shows.
        QCOMPARE(stored.value(QStringLiteral("updateTime")).toDateTime(), v->refreshed());
        QCOMPARE(stored.value(QStringLiteral("data")).value<QCborValue>().toArray().size(), 6);

        auto again = rig.view<BOLsListView>();
        again->viewActivateHandler();
        // Still the one call made by the first view: the second screen found the copy and sent
        // nothing. Its time below is that of the copy, not of its own opening.
        QCOMPARE(rig.calls().size(), 1);
        QCOMPARE(rig.keys(again.get(), "boldate"), rig.keys(v.get(), "boldate"));
        QCOMPARE(again->refreshed(), v->refreshed());

        // Lets the clock move past the first load, so that a refreshed time can be strictly later
        // than the old one.
        QTest::qWait(5);
        rig.ctx.bus().dispatch(RefreshDataMessage());
        QVERIFY(rig.settle(again.get()));
        // One call from the first load plus one from each of the two live views makes three.
        QCOMPARE(rig.calls().size(), 3); // both screens are wired and refresh
        // The two replies can come in either order, so the check accepts a time later than the
        // first view's or the time now in the store.
        QVERIFY(again->refreshed() > v->refreshed()
            || again->refreshed()
                == rig.entry(QStringLiteral("bolsList")).value(QStringLiteral("updateTime")).toDateTime());
    }

    // A reply for a location left meanwhile is stored there and not shown; also after the screen went.
    void lateReply()
    {
        Rig rig;
        auto v = rig.view<FuelInvoicesListView>();
        // Holds the reply for 101 back for 400 ms, so the change to 103 below happens while it is
        // still on its way.
        rig.sim->setLocationDelay(QStringLiteral("101"), 400);
        v->viewActivated();
        rig.choose(QStringLiteral("103"));
        // Waits until no load is pending, the delayed one for 101 included. The rows are still
        // those of 103 afterwards.
        QVERIFY(rig.settle(v.get()));
        QCOMPARE(rig.keys(v.get(), "number"), QStringList({"INV-103040", "INV-103041"}));
        // Three records against the two rows on screen show that the late reply went to the store
        // without replacing the list.
        QCOMPARE(rig.entry(QStringLiteral("fuelInvoicesList"))
                     .value(QStringLiteral("data"))
                     .value<QCborValue>()
                     .toArray()
                     .size(),
            3);

        // Here the view is destroyed while its request is still out, so storing the reply cannot
        // depend on the view. With no view left to ask for pending loads, the store itself is
        // polled.
        rig.sim->setLocationDelay(QStringLiteral("102"), 300);
        rig.choose(QStringLiteral("102"));
        v.reset();
        QVERIFY(QTest::qWaitFor(
            [&] { return !rig.entry(QStringLiteral("fuelInvoicesList"), QStringLiteral("102")).isEmpty(); }, 5000));
    }

    // A reply that cannot be read, or a fault, keeps list, time and cache; offline asks nothing.
    void failures()
    {
        Rig rig;
        auto v = rig.view<BOLsListView>();
        // Valid JSON with the right root, but an object where an array belongs, so the failure
        // arises in reading the reply and not in the transfer.
        QCborMap notArray;
        notArray.insert(QStringLiteral("bols"), QCborMap());
        rig.sim->scriptMethod(QStringLiteral("bols"), sim::SimReply::json(notArray));
        v->loadData();
        QVERIFY(rig.settle(v.get()));
        QCOMPARE(v->rows()->length(), 0);
        // The time stays invalid and no entry is written, so nothing suggests that a list was ever
        // fetched and the next opening has no false copy to show.
        QVERIFY(!v->refreshed().isValid());
        QVERIFY(rig.entry(QStringLiteral("bolsList")).isEmpty());
        QCOMPARE(rig.messages.last(), QStringLiteral("hide"));

        platform::DeviceServices::instance().setReachabilityOverride(false);
        auto offline = rig.view<CreditCardsListView>();
        offline->viewActivateHandler();
        // Checked without waiting: an offline view must not even count a load as started.
        QCOMPARE(offline->pendingLoads(), 0);
        QCOMPARE(offline->rows()->length(), 0);
        QVERIFY(!offline->refreshed().isValid());
        QCOMPARE(rig.messages.last(), QStringLiteral("hide"));
        // Counted over the whole test: one toast, and one call, the one for the bills of lading.
        // The offline view therefore added no request.
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.calls().size(), 1);
    }

    // Rows set every label from the record they hold.
    void rows()
    {
        // One renderer takes several records in turn, as a list does when it reuses rows. Each
        // setRowData must therefore also blank the labels whose field is missing in the new
        // record.
        BOLRenderer bol;
        bol.setRowData(QVariant::fromValue(QCborValue(record(
            R"({"boldate":"2019-05-20","number":"B7","order_number":"7","invoice_number":"INV-7","city":"Erie","state":"PA","order_status":"projected"})"))));
        QCOMPARE(bol.text(QStringLiteral("invoiceNumberLabel")), QStringLiteral("INV-7"));
        QCOMPARE(bol.text(QStringLiteral("bolNumberLabel")), QStringLiteral("BOL #B7"));
        QCOMPARE(bol.text(QStringLiteral("cityLabel")), QStringLiteral("Erie, PA"));
        QCOMPARE(bol.text(QStringLiteral("statusIcon")), QStringLiteral("projectedIcon"));
        // The expected text is formatted with the default locale as well, so the month name agrees
        // on machines set to another language.
        QCOMPARE(bol.text(QStringLiteral("dateLabel")),
            QLocale().toString(QDate(2019, 5, 20), QStringLiteral("MMM d, yyyy")));
        bol.setRowData(
            QVariant::fromValue(QCborValue(record(R"({"boldate":"2019-05-21","order_status":"in transit"})"))));
        // Without blanking, "INV-7" and the projected icon of the record before would still stand
        // here. The status "in transit" has no icon of its own.
        QCOMPARE(bol.text(QStringLiteral("invoiceNumberLabel")), QString());
        QCOMPARE(bol.text(QStringLiteral("statusIcon")), QString());
        bol.setRowData(QVariant::fromValue(QCborValue(record(R"({"order_status":"hard"})"))));
        QCOMPARE(bol.text(QStringLiteral("statusIcon")), QStringLiteral("hardIcon"));

        FuelInvoiceListItemRenderer inv;
        inv.setRowData(QVariant::fromValue(QCborValue(record(
            R"({"date":"2026-12-20","duedate":"2026-12-30","number":"9","amount":"29500.00","balance_due":"29500.00","volume":"10000"})"))));
        QVERIFY(!inv.text(QStringLiteral("balanceDueLabel")).isEmpty());
        QCOMPARE(inv.text(QStringLiteral("invoiceNumberLabel")), QStringLiteral("Inv #9"));
        QVERIFY(inv.text(QStringLiteral("dateLabel")).contains(QStringLiteral(" Due: ")));
        // A balance of "0.00" and a missing balance both leave the label blank; the earlier record
        // with 29500.00 still due had filled it.
        inv.setRowData(QVariant::fromValue(QCborValue(record(R"({"amount":"1.00","balance_due":"0.00"})"))));
        QCOMPARE(inv.text(QStringLiteral("balanceDueLabel")), QString());
        inv.setRowData(QVariant::fromValue(QCborValue(record(R"({"amount":"1.00"})"))));
        QCOMPARE(inv.text(QStringLiteral("balanceDueLabel")), QString());
        QCOMPARE(inv.text(QStringLiteral("volumeLabel")), QString());

        CreditCardsListItemRenderer card;
        // The \n is a JSON escape inside a raw string, so the parsed value holds two lines and the
        // label takes the first. State names are matched whatever their case.
        card.setRowData(QVariant::fromValue(
            QCborValue(record(R"({"billtodetails":"Keystone\nPO Box 4410","state":"pennsylvania"})"))));
        QCOMPARE(card.text(QStringLiteral("billToLabel")), QStringLiteral("Keystone"));
        QCOMPARE(card.text(QStringLiteral("stateLabel")), QStringLiteral("PA"));
        card.setRowData(
            QVariant::fromValue(QCborValue(record(R"({"billtodetails":"One line","state":"PENNSYLVANIA"})"))));
        QCOMPARE(card.text(QStringLiteral("billToLabel")), QStringLiteral("One line"));
        QCOMPARE(card.text(QStringLiteral("stateLabel")), QStringLiteral("PA"));
        // A name that is not a US state gives an empty label, not the full name and not the "PA"
        // of the row before.
        card.setRowData(QVariant::fromValue(QCborValue(record(R"({"state":"Ontario"})"))));
        QCOMPARE(card.text(QStringLiteral("stateLabel")), QString());
        QCOMPARE(card.text(QStringLiteral("billToLabel")), QString());
    }

    void panelEntries_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QStringList>("views");
        QTest::newRow("none of the lists") << QStringList {"location.documents"} << QStringList();
        QTest::newRow("bills of lading only")
            << QStringList {"location.documents", "location.documents.bolslist"} << QStringList {"BOLsListView"};
        // The rights are granted in another order than the views are expected in: the panel's
        // order is its own and does not follow the rights.
        QTest::newRow("all three") << QStringList {"location.documents", "location.documents.creditcardstatementslist",
            "location.documents.bolslist", "location.documents.fuelinvoiceslist"}
                                   << QStringList {"FuelInvoicesListView", "BOLsListView", "CreditCardsListView"};
    }
    void panelEntries()
    {
        QFETCH(QStringList, granted);
        QFETCH(QStringList, views);
        DocumentsGroup group;
        // The shipped switches grant none of the lists.
        QVERIFY(group.documentsListCollection().isEmpty());
        group.initDataProvider([granted](const QString &path) { return granted.contains(path); });
        QStringList got;
        for (const QVariant &e : group.documentsListCollection())
            got << e.toMap().value(QStringLiteral("view")).toString();
        QCOMPARE(got, views);
        QSignalSpy pushed(&group, &DocumentsGroup::viewRequested);
        for (int i = 0; i < views.size(); ++i) {
            group.documentsList_changeHandler(i);
            group.documentsList_changeHandler(i); // a second tap pushes again
            // The selection falls back to -1 after each tap. Otherwise a second tap on the same
            // entry would be no change of index. Three entries tapped twice give six requests.
            QCOMPARE(group.selectedIndex(), -1);
        }
        QCOMPARE(pushed.count(), views.size() * 2);
        group.initDataProvider({});
        QVERIFY(group.documentsListCollection().isEmpty());
    }

    void screens_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *v : {"FuelInvoicesListView", "BOLsListView", "CreditCardsListView"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void screens()
    {
        QFETCH(QString, view);
        Rig rig;
        lwtest::QmlTestWindow win(QSize(400, 720));
        // The screen is created from its QML through the registry, unlike in the tests above, so
        // mistakes in the markup show up here too.
        QQmlComponent c(&win.engine(), ViewRegistry::instance().find(view));
        // The cast gives null when creation failed and also when the root is of another type; the
        // component's error text is printed in both cases.
        auto *item = qobject_cast<FuelDocumentsListView *>(c.create());
        QVERIFY2(item, qPrintable(c.errorString()));
        item->setParentItem(win.root());
        item->setSize(win.window().size());
        item->setServices(rig.model, rig.service, &rig.ctx.bus());
        item->viewActivateHandler();
        QVERIFY(rig.settle(item));
        QVERIFY(item->rows()->length() > 0);
        QTest::qWait(150);
        save(win.window(), view);
        // The caller owns what create() returns, and setParentItem gives only a visual parent.
        // Deleting here takes the item away before the window and the rig it uses.
        delete item;
    }
};

LW_TEST_MAIN(TestFuelLists)
#include "tst_fuellists.moc"
