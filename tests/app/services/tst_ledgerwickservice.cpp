// The legacy back-office service against the simulated back office.
#include "PlainHttpServer.h"
#include "TestSupport.h"

#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/services/ledgerwickservice/CallResponder.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/valueObjects/LocationVO.h"
#include "brenlo/json/Json.h"
#include "platform/context/MessageBus.h"
#include "platform/device/DeviceServices.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>

using namespace ledgerwick;

using Call = std::function<AsyncToken *(Ledgerwickservice &)>;
// QTest keeps the cells of a data table as QVariants, so a std::function used as a column type has
// to be a declared metatype. The macro specialises a Qt template and must therefore stand outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(Call)

namespace {

const QString Gateway = QStringLiteral("/rest/i49.php");

/** One service against one simulator, signed in as the demo account. */
struct Rig
{
    // Members are destroyed in reverse order, so the service goes before the dialogs, the bus and
    // the model it holds pointers to. Keep the service below those three.
    lwtest::SimFixture sim;
    Model model {nullptr};
    platform::MessageBus bus;
    lwtest::RecordingDialogs dialogs;
    Ledgerwickservice service {&model, &bus, &dialogs};
    QString token;
    int hides = 0;
    int authErrors = 0;

    Rig()
    {
        model.setAccountUrl(sim.baseUrl());
        // The token has to come from this simulator, which checks it: a call without one ends in a
        // 401, as the authorization test shows.
        token = sim->issueToken(sim->demoEmail());
        storeToken(token, QStringLiteral("bearer"));
        setNetwork(true);
        // Both handlers capture this, so a Rig has to stay where it was built. The two counters
        // let a test tell an asked-for sign-in from a mere end of the busy indicator.
        bus.subscribe<HideBusyIndicatorMessage>(&model, [this](const HideBusyIndicatorMessage &) { ++hides; });
        bus.subscribe<AuthErrorMessage>(&model, [this](const AuthErrorMessage &) { ++authErrors; });
    }

    // The reachability override sits in a singleton and would otherwise carry over into the next
    // test.
    ~Rig() { platform::DeviceServices::instance().resetOverrides(); }

    static void setNetwork(bool reachable) { platform::DeviceServices::instance().setReachabilityOverride(reachable); }

    // An invalid QVariant removes the key, while an empty string is still a valid QVariant and
    // would be stored. Tests pass QVariant() to get "no token" or "no type".
    static void storeToken(const QVariant &token, const QVariant &type)
    {
        // Both keys are written or removed on each call, so nothing of an earlier token or type
        // remains beside the new one.
        for (const auto &[key, value] :
            {std::pair {Ledgerwickservice::AccessTokenKey, token}, std::pair {Ledgerwickservice::AuthTypeKey, type}}) {
            if (value.isValid())
                EncryptedLocalStorageHelper::setValue(QString::fromLatin1(key), value);
            else
                platform::EncryptedStore::app().removeItem(QString::fromLatin1(key));
        }
    }
};

/** Waits for the outcome of one call. */
struct Outcome
{
    // The spies have to be connected before the event loop runs again. Building the Outcome
    // directly from the service call is early enough, because the service reports even a refused
    // call after the call has returned.
    explicit Outcome(AsyncToken *token) : results(token, &AsyncToken::result), faults(token, &AsyncToken::fault) { }
    bool wait()
    {
        // Returns true as soon as either signal has come, so the caller still has to check which
        // one it was. After 10 seconds without a signal it returns false.
        return QTest::qWaitFor([this] { return results.count() + faults.count() > 0; }, 10000);
    }
    // Takes the first recorded signal, so this and fault() may be used only when their spy has an
    // entry; first() on an empty list is undefined.
    ResultEvent result() const { return results.first().first().value<ResultEvent>(); }
    FaultEvent fault() const { return faults.first().first().value<FaultEvent>(); }
    QSignalSpy results;
    QSignalSpy faults;
};

/** A one-operation service that sends its call, with a header for one origin, where it is told. */
class Probe : public HTTPMultiService
{
public:
    Probe()
    {
        std::vector<std::unique_ptr<HTTPOperation>> ops;
        ops.push_back(std::make_unique<HTTPOperation>(
            QStringLiteral("probe"), QStringList {}, HTTPOperation::ResultFormat::Text));
        // The list takes over the operation through unique_ptr; the probe keeps no pointer of its
        // own and names the operation again when it sends.
        setOperationList(std::move(ops));
    }
    AsyncToken *call() { return send(QStringLiteral("probe"), {}); }
    // Set both before call(): prepareCall() copies them into the operation for the call being
    // sent.
    QString address, origin;

protected:
    // The header is always set here; whether it goes out is decided by comparing the origin with
    // the address. That leaves the comparison as the one thing headerOnlyToItsOrigin varies.
    bool prepareCall(HTTPOperation &operation, QStringList &) override
    {
        operation.setUrl(address);
        operation.setHeaders({{"Authorization", "Bearer t0k"}});
        operation.setAuthorizationOrigin(origin);
        return true;
    }
};

} // namespace

// Runs the service against a simulated back office over real sockets and checks three sides of
// each call: the request that arrived, the result or fault the caller gets, and the side effects,
// which are toasts, hide messages and sign-in messages. Nearly every test builds its own Rig,
// makes a call, and waits on an Outcome. Answers come through the real event loop, while time-outs
// and toast windows run on the manual ticker, so a test moves those itself with advance().
// Functions ending in _data fill the table for the test of the same name.
class TestLedgerwickservice : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QTest calls init() before each data row too, so every row starts from a reset ticker. In
        // manual mode a slow machine cannot close a toast window or time a call out in the middle
        // of a test.
        platform::FrameTicker::instance().reset();
        platform::FrameTicker::instance().setManual(true);
    }
    // QTest calls this after a failed test as well, so the singleton ticker does not stay in
    // manual mode.
    void cleanup() { platform::FrameTicker::instance().setManual(false); }

    // Checks the operation table against the meta-object. The signature is built from the number
    // of argument names: two names for getStoreKPI give "getStoreKPI(QString,QString)". An
    // operation whose method is missing, is not invokable, or takes a different number of strings
    // therefore fails by name.
    void table()
    {
        Rig rig;
        const QStringList names = Ledgerwickservice::operationNames();
        // The count and the two end names pin the table's size and order, so adding, removing or
        // moving an entry at either end means changing these lines.
        QCOMPARE(names.size(), 37);
        QCOMPARE(names.first(), QStringLiteral("getLocations"));
        QCOMPARE(names.last(), QStringLiteral("deleteDocflowDocumentPage"));
        for (const QString &n : names) {
            HTTPOperation *op = rig.service.getOperation(n);
            QVERIFY2(op, qPrintable(n));
            QCOMPARE(op->method(), QByteArray("GET"));
            // Every operation has its public method.
            QVERIFY2(rig.service.metaObject()->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(
                         n + '(' + QStringList(op->argumentNames().size(), QStringLiteral("QString")).join(',') + ')')))
                    >= 0,
                qPrintable(n));
        }
    }

    // Every operation of the table against the simulated back office, with the callers' values.
    void everyOperationAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("arguments");
        const QString loc = QStringLiteral("101");
        // The first cell is the row name and also the method to invoke. The number of arguments
        // matters, because the method is looked up by its exact signature: an optional-looking
        // last value, as in getNextLoad, still has to be given as "".
        const QList<QPair<const char *, QStringList>> rows = {
            {"getLocations", {"locations"}},
            {"getLocation", {"locationKpi", loc}},
            {"getLocationIds", {"locationIds"}},
            {"getTagsTree", {"customTags", "1"}},
            {"getStoreKPI", {"StoreKpi", loc}},
            {"getFuelKPI", {"FuelKpi", loc}},
            {"getShifts", {"shifts", loc}},
            {"getGPM", {"gpm", loc}},
            {"getFuelInventory", {"fuelInventory", loc}},
            {"getNextLoad", {"nextLoad", loc, ""}},
            {"getFuelSales", {"fuelSales", loc}},
            {"getStoreProfitByCategory", {"StoreProfitByCategory", loc}},
            {"getStoreSalesDetails", {"StoreSalesDetailed", loc}},
            {"getPoolMargin", {"poolMargin", loc}},
            {"getCategoryInventoryLevel", {"categoryInventoryLevel", loc}},
            {"getShiftReport", {"shiftReport", loc, "101061"}},
            {"acceptShift", {"shiftAccept", loc, "101061"}},
            {"getInventoryAdjustmentHistory", {"inventoryAdjustmentHistory", loc}},
            {"getStoreSalesByTags", {"itemSalesByTags", loc}},
            {"getPriceReport", {"competitorsGasPrices", loc}},
            {"getProfitProjection", {"profitProjection", loc}},
            {"getVIPReport", {"vipReport", loc}},
            {"getGasolinePriceHistory", {"gasolinePricesHistory", loc}},
            {"getDailyFuelInventory", {"dailyFuelInventory", loc}},
            {"getGasolineOrders", {"gasolineOrders", loc}},
            {"getBOLsList", {"bols", loc}},
            {"getFuelInvoicesList", {"gasolineInvoices", loc}},
            {"getCreditCardsList", {"creditCards", loc}},
            {"dailyFuelSales", {"dailyFuelSales", loc, "2026-12-24", ""}},
            {"dailyStoreSales", {"storeSales", loc, "2026-12-24", ""}},
            {"getFuelOrder", {"fuelOrder", loc, "101043"}},
            {"getDocflowInvoicesList", {"2026-12-24", loc, "invoice"}},
            {"getDocflowDocumentsMonth", {"2026-10-27", "2026-12-27", loc, "invoice"}},
            {"getDocflowDocumentById", {"9004"}},
            {"getDocflowDocumentVendors", {"1", loc}},
            {"getDocflowDocumentExpencesCategories", {}},
        };
        for (const auto &[name, args] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << args;
    }

    void everyOperationAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, arguments);
        Rig rig;
        const QByteArray signature = QMetaObject::normalizedSignature(
            qPrintable(operation + '(' + QStringList(arguments.size(), QStringLiteral("QString")).join(',') + ')'));
        // For an unknown signature indexOfMethod() gives -1 and method(-1) an invalid QMetaMethod,
        // which the next line reports with the signature that was tried.
        const QMetaMethod method = rig.service.metaObject()->method(rig.service.metaObject()->indexOfMethod(signature));
        QVERIFY2(method.isValid(), signature.constData());
        AsyncToken *token = nullptr;
        // Fills the argument slots past the end of the list with an empty QGenericArgument, which
        // invoke() takes as not given. Four slots are passed, so a row can have at most four
        // arguments. Q_ARG keeps just a pointer to its string, hence the reference to the list and
        // not to a copy.
        auto a = [&](int i) { return i < arguments.size() ? Q_ARG(QString, arguments[i]) : QGenericArgument(); };
        // The connection has to be direct: a queued invocation cannot hand back the returned
        // token.
        QVERIFY(method.invoke(
            &rig.service, Qt::DirectConnection, Q_RETURN_ARG(ledgerwick::AsyncToken *, token), a(0), a(1), a(2), a(3)));
        QVERIFY(token);
        Outcome o(token);
        QVERIFY(o.wait());
        // The fault text is read only if there is a fault, since fault() must not be called on an
        // empty spy.
        QVERIFY2(o.faults.isEmpty(), o.faults.isEmpty() ? "" : qPrintable(o.fault().text));
        QString error;
        const QCborValue json = brenlo::Json::parse(o.result().text.toUtf8(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(json.isArray() || json.isMap());
        // An empty array or object would parse just as well, so it is refused here; otherwise a
        // row could pass without any data. The first 200 characters of the answer are enough to
        // see what came.
        QVERIFY2(json.isArray() ? !json.toArray().isEmpty() : !json.toMap().isEmpty(),
            qPrintable(o.result().text.left(200)));
        // Typed entries give their records.
        const HTTPOperation *op = rig.service.getOperation(
            operation == QLatin1String("getDocflowDocumentById") ? QStringLiteral("getDocflowDocument") : operation);
        // Checked by what the table entry promises: a List needs at least one item, and the first
        // item must be of the named class if the entry names one. An Object needs a QObject in the
        // result. Entries of other formats have passed with the JSON checks above.
        if (op->resultFormat() == HTTPOperation::ResultFormat::List) {
            const platform::ListCollection *list = o.result().list();
            QVERIFY(list && list->length() > 0);
            if (!op->resultElementType().isEmpty())
                QCOMPARE(list->getItemAt(0).value<QObject *>()->metaObject()->className(),
                    op->resultElementType().toLatin1());
        } else if (op->resultFormat() == HTTPOperation::ResultFormat::Object) {
            QVERIFY(o.result().result.value<QObject *>());
        }
    }

    // Covers the list results with records and with plain values. The order of the records is part
    // of the check: 101 comes first and 103 last.
    void typedList()
    {
        Rig rig;
        Outcome one(rig.service.getLocation(QStringLiteral("locationKpi"), QStringLiteral("102")));
        QVERIFY(one.wait());
        QCOMPARE(one.faults.count(), 0);
        auto *vo = one.result().first<LocationVO>();
        QVERIFY(vo);
        QCOMPARE(vo->id(), QStringLiteral("102"));
        QCOMPARE(vo->description(), QStringLiteral("Maple Ridge #2 - Route 9"));
        // The event carries the raw answer next to the decoded records, and decoding leaves that
        // text as it was received.
        QVERIFY(one.result().text.startsWith('['));

        Outcome all(rig.service.getLocations(QStringLiteral("locations")));
        QVERIFY(all.wait());
        const QList<LocationVO *> records = all.result().list()->objects<LocationVO>();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0]->id(), QStringLiteral("101"));
        QCOMPARE(records[2]->id(), QStringLiteral("103"));

        Outcome ids(rig.service.getLocationIds(QStringLiteral("locationIds")));
        QVERIFY(ids.wait());
        // A list of plain values holds strings in place of records, so it is compared as a
        // QVariantList.
        QCOMPARE(ids.result().list()->toArray(),
            (QVariantList {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
    }

    void oneRecord()
    {
        Rig rig;
        Outcome report(
            rig.service.getShiftReport(QStringLiteral("shiftReport"), QStringLiteral("101"), QStringLiteral("101061")));
        QVERIFY(report.wait());
        // The record comes as a QObject inside the result variant, not as a list. Reading it
        // through property() checks the names the meta-object offers as well as the values.
        QObject *vo = report.result().result.value<QObject *>();
        QVERIFY(vo);
        QCOMPARE(vo->metaObject()->className(), "ledgerwick::ShiftReportVO");
        QObject *b = vo->property("b").value<QObject *>();
        QVERIFY(b && b->property("salesSummary").value<QObject *>());
        const QVariantList departments = vo->property("c").toList();
        QCOMPARE(departments.size(), 7);
        QCOMPARE(departments.first().value<QObject *>()->property("depName").toString(), QStringLiteral("Tobacco"));

        Outcome load(rig.service.getNextLoad(QStringLiteral("nextLoad"), QStringLiteral("101"), QString()));
        QVERIFY(load.wait());
        QObject *order = load.result().result.value<QObject *>();
        QVERIFY(order);
        QCOMPARE(order->metaObject()->className(), "ledgerwick::OrderVO");
        QCOMPARE(order->property("orderId").toString(), QStringLiteral("101042"));
        // A nested list is a ListCollection stored in an object property, so it takes two steps:
        // out of the variant as QObject, then a cast that gives null if the property holds
        // something else.
        auto *products = qobject_cast<platform::ListCollection *>(order->property("products").value<QObject *>());
        QVERIFY(products);
        QCOMPARE(products->length(), 4);

        // A list entry answered with an object keyed "0", "1": one record per member, in order.
        rig.sim->script(
            Gateway, sim::SimReply::raw(R"({"0":{"id":"7","description":"A"},"1":{"id":"8"}})", "application/json"));
        Outcome keyed(rig.service.getLocation(QStringLiteral("locationKpi"), QStringLiteral("101")));
        QVERIFY(keyed.wait());
        const QList<LocationVO *> locations = keyed.result().list()->objects<LocationVO>();
        QCOMPARE(locations.size(), 2);
        QCOMPARE(locations[1]->id(), QStringLiteral("8"));
    }

    void textAndKeyed()
    {
        Rig rig;
        Outcome text(rig.service.getProfitProjection(QStringLiteral("profitProjection"), QStringLiteral("101")));
        QVERIFY(text.wait());
        const ResultEvent r = text.result();
        // A text entry hands the answer through undecoded, so result and text are the same string
        // and the caller parses it.
        QCOMPARE(r.result.toString(), r.text);
        QVERIFY(brenlo::Json::parse(r.text.toUtf8()).toMap().contains(QStringLiteral("profitProjection")));

        Outcome keyed(rig.service.getDocflowInvoicesList(
            QStringLiteral("2026-12-24"), QStringLiteral("101"), QStringLiteral("invoice")));
        QVERIFY(keyed.wait());
        // For this entry the result variant holds a QCborValue, the parsed answer itself, and the
        // caller looks up its own keys.
        const QCborValue v = keyed.result().result.value<QCborValue>();
        QVERIFY(v.toMap().value(QStringLiteral("data")).isArray());
    }

    void notJson()
    {
        Rig rig;
        rig.sim->script(Gateway, sim::SimReply::raw("<html>maintenance</html>", "text/html"));
        Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        // A body that cannot be parsed is a fault that keeps the body as its text. It is quiet: no
        // toast and no hide message, unlike the request faults in faultToastWindow.
        QCOMPARE(o.fault().faultCode, QStringLiteral("Client.CouldNotDecode"));
        QCOMPARE(o.fault().text, QStringLiteral("<html>maintenance</html>"));
        QCOMPARE(rig.dialogs.toasts.size(), 0);
        QCOMPARE(rig.hides, 0);
    }

    // Each row pairs a call with the decoded path and the exact query bytes. The comparison is on
    // the raw query, so the order of the parameters and the form of the escapes count, not just
    // the values.
    void query_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");

        const QString loc = QStringLiteral("101");
        QTest::newRow("store kpi") << Call([loc](Ledgerwickservice &s) { return s.getStoreKPI("StoreKpi", loc); })
                                   << Gateway << QByteArray("method=StoreKpi&locationId=101");
        // The blank has to go as %20 and the ampersand as %26. A bare "&" would end the value
        // after "1 " and start a new parameter.
        QTest::newRow("tags, blank and ampersand")
            << Call([](Ledgerwickservice &s) { return s.getTagsTree("customTags", "1 & 2"); }) << Gateway
            << QByteArray("method=customTags&vector=1%20%26%202");
        // The two daily reports fill an empty shift differently: fuel sales send shiftNumber=0 and
        // store sales send shiftNumber=1. A given shift goes out as it is, as the "2" and "0" rows
        // show.
        QTest::newRow("fuel sales, empty shift")
            << Call([loc](Ledgerwickservice &s) { return s.dailyFuelSales("dailyFuelSales", loc, "2026-12-24", ""); })
            << Gateway << QByteArray("method=dailyFuelSales&locationId=101&date=2026-12-24&shiftNumber=0");
        QTest::newRow("store sales, empty shift")
            << Call([loc](Ledgerwickservice &s) { return s.dailyStoreSales("storeSales", loc, "2026-12-24", ""); })
            << Gateway << QByteArray("method=storeSales&locationId=101&date=2026-12-24&shiftNumber=1");
        QTest::newRow("store sales, shift 2")
            << Call([loc](Ledgerwickservice &s) { return s.dailyStoreSales("storeSales", loc, "12/24/2026", "2"); })
            << Gateway << QByteArray("method=storeSales&locationId=101&date=12%2F24%2F2026&shiftNumber=2");
        QTest::newRow("fuel sales, shift 0 stays")
            << Call([loc](Ledgerwickservice &s) { return s.dailyFuelSales("dailyFuelSales", loc, "2026-12-24", "0"); })
            << Gateway << QByteArray("method=dailyFuelSales&locationId=101&date=2026-12-24&shiftNumber=0");
        // An empty order id is sent as -1 and not as an empty parameter.
        QTest::newRow("fuel order, empty id")
            << Call([loc](Ledgerwickservice &s) { return s.getFuelOrder("fuelOrder", loc, ""); }) << Gateway
            << QByteArray("method=fuelOrder&locationId=101&orderId=-1");
        QTest::newRow("shift report") << Call([loc](Ledgerwickservice &s) {
            return s.getShiftReport("shiftReport", loc, "101061");
        }) << Gateway << QByteArray("method=shiftReport&locationId=101&shiftId=101061");
        QTest::newRow("docflow day") << Call([loc](Ledgerwickservice &s) {
            return s.getDocflowInvoicesList("2026-12-24", loc, "merchandise");
        }) << QStringLiteral("/app.php/docflow/documents")
                                     << QByteArray("date=2026-12-24&station_id=101&document_type=merchandise");
        QTest::newRow("docflow month") << Call([loc](Ledgerwickservice &s) {
            return s.getDocflowDocumentsMonth("2026-10-27", "2026-12-27", loc, "fuel");
        }) << QStringLiteral("/app.php/docflow/documents/month")
                                       << QByteArray(
                                              "start=2026-10-27&end=2026-12-27&station_id=101&document_type=fuel");
        // This entry has a fixed parameter in its address, and the call's own arguments are
        // appended behind it with "&". The next row has no arguments and sends the fixed part
        // alone.
        QTest::newRow("vendors after scanner=true")
            << Call([loc](Ledgerwickservice &s) { return s.getDocflowDocumentVendors("1", loc); })
            << QStringLiteral("/app.php/docflow/vendors") << QByteArray("scanner=true&document_type=1&station_id=101");
        QTest::newRow("expense categories")
            << Call([](Ledgerwickservice &s) { return s.getDocflowDocumentExpencesCategories(); })
            << QStringLiteral("/app.php/docflow/expenses_categories") << QByteArray("scanner=true");
        QTest::newRow("document by id") << Call([](Ledgerwickservice &s) { return s.getDocflowDocumentById("42"); })
                                        << QStringLiteral("/app.php/docflow/documents/42") << QByteArray();
        // If the "?" went out bare, the path would end at 7/8 and x=1 would become the query. The
        // row expects the whole id in the path and an empty query.
        QTest::newRow("document id is one segment")
            << Call([](Ledgerwickservice &s) { return s.getDocflowDocumentById("7/8?x=1"); })
            << QStringLiteral("/app.php/docflow/documents/7/8?x=1") << QByteArray();
    }

    void query()
    {
        QFETCH(Call, call);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        Rig rig;
        Outcome o(call(rig.service));
        // Only that the call ended is checked, not how. The row is about the request, so one the
        // back office answers with an error would do as well.
        QVERIFY(o.wait());
        // Exactly one request also rules out a retry or a second call made in passing.
        QCOMPARE(rig.sim->requests().size(), 1);
        const sim::SimRequest r = rig.sim->requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        // The simulator gives the decoded path: a "?" of an id that shows up there went as %3F.
        QCOMPARE(r.path, path);
        QCOMPARE(r.rawQuery, query);
    }

    void valuesArriveUnchanged()
    {
        Rig rig;
        Outcome o(rig.service.getTagsTree(QStringLiteral("customTags"), QStringLiteral("a b&c=d+é")));
        QVERIFY(o.wait());
        // The value mixes characters that have a meaning in a query with one outside ASCII.
        // QUrlQuery does not turn "+" into a blank, so a blank sent as "+" would come back as "+"
        // and fail here.
        QCOMPARE(rig.sim->requests().first().query.queryItemValue(QStringLiteral("vector"), QUrl::FullyDecoded),
            QStringLiteral("a b&c=d+é"));
    }

    // The %1 in the expected header stands for the token, which exists only once the Rig is built.
    // The exact type "bearer" gives the Bearer form; another spelling, another type or none at all
    // gives the OAuth form.
    void authorization_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("bearer") << QVariant(QStringLiteral("bearer")) << true << QByteArray("Bearer %1");
        QTest::newRow("no type") << QVariant() << true << QByteArray("OAuth access_token=\"%1\"");
        QTest::newRow("Bearer, case counts")
            << QVariant(QStringLiteral("Bearer")) << true << QByteArray("OAuth access_token=\"%1\"");
        QTest::newRow("oauth") << QVariant(QStringLiteral("oauth_access_token")) << true
                               << QByteArray("OAuth access_token=\"%1\"");
        QTest::newRow("no token") << QVariant(QStringLiteral("bearer")) << false << QByteArray();
    }

    void authorization()
    {
        QFETCH(QVariant, type);
        QFETCH(bool, withToken);
        QFETCH(QByteArray, expected);
        Rig rig;
        // This has to come after the Rig, whose constructor has just stored a bearer token.
        Rig::storeToken(withToken ? QVariant(rig.token) : QVariant(), type);
        Outcome o(rig.service.getFuelKPI(QStringLiteral("FuelKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        const sim::SimRequest r = rig.sim->requests().first();
        if (expected.isEmpty()) {
            // Without a token the call still goes out, with no Authorization header, and it is the
            // back office that answers 401.
            QVERIFY(!r.hasHeader("Authorization"));
            QCOMPARE(o.fault().statusCode, 401);
        } else {
            QCOMPARE(r.header("Authorization"), QString::fromLatin1(expected).arg(rig.token).toLatin1());
            // The simulator takes both forms.
            QCOMPARE(o.faults.count(), 0);
        }
    }

    void readsStoreOnEveryCall()
    {
        Rig rig;
        Outcome first(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(first.wait());
        const QString fresh = rig.sim->issueToken(rig.sim->demoEmail());
        Rig::storeToken(fresh, QStringLiteral("bearer"));
        // The other name leads to the same simulator, so the second call still arrives there. What
        // shows the new account URL was read is the Host header, checked together with the fresh
        // token below.
        const QString otherHost = rig.sim.baseUrl().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        rig.model.setAccountUrl(otherHost);
        Outcome second(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(second.wait());
        QCOMPARE(rig.sim->requests().size(), 2);
        QCOMPARE(rig.sim->requests().last().header("Authorization"), ("Bearer " + fresh).toLatin1());
        QCOMPARE(rig.sim->requests().last().header("Host"), QUrl(otherHost).authority().toLatin1());
    }

    void unauthorized()
    {
        Rig rig;
        rig.sim->answer401Next(1);
        Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        QCOMPARE(o.fault().statusCode, 401);
        QCOMPARE(rig.authErrors, 1);
        // This 401 comes as a request fault, so it shows a toast as well as asking for the
        // sign-in.
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        // A later call goes out once; the failed one was never sent again.
        Outcome next(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(next.wait());
        QCOMPARE(next.faults.count(), 0);
        QCOMPARE(rig.sim->requestsTo(Gateway).size(), 2);
        QCOMPARE(rig.authErrors, 1);

        // Inside the open window a 401 toasts no more but is reported every time, also undecodable.
        rig.sim->script(Gateway, sim::SimReply::raw("not json", "text/plain", 401));
        Outcome again(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(again.wait());
        QCOMPARE(rig.authErrors, 2);
        QCOMPARE(rig.dialogs.toasts.size(), 1);
    }

    // A 401 whose body is no JSON: the sign-in is asked for, and nothing else happens.
    void unauthorizedTextBody()
    {
        Rig rig;
        rig.sim->script(Gateway, sim::SimReply::raw("Unauthorized", "text/plain", 401));
        Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        // The unreadable body decides the fault code and keeps the toast away, while the status
        // stays in the fault and still triggers the sign-in message.
        QCOMPARE(o.fault().faultCode, QStringLiteral("Client.CouldNotDecode"));
        QCOMPARE(o.fault().statusCode, 401);
        QCOMPARE(o.fault().text, QStringLiteral("Unauthorized"));
        QCOMPARE(rig.authErrors, 1);
        QCOMPARE(rig.dialogs.toasts.size(), 0);
        QCOMPARE(rig.hides, 0);
    }

    // A redirect, here to a second back office on another port, is a fault; nothing follows it there.
    void redirectIsAFault_data()
    {
        // The format of the entry and the body decide the fault code. A text entry is not parsed,
        // so the redirect itself is the fault. A JSON entry is parsed first: a page fails to
        // decode, while "[]" decodes and leaves the redirect as the fault.
        QTest::addColumn<bool>("textEntry");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("faultCode");
        QTest::newRow("text entry") << true << QByteArray() << QStringLiteral("Server.Error.Request");
        QTest::newRow("JSON entry, page body") << false << QByteArray() << QStringLiteral("Client.CouldNotDecode");
        QTest::newRow("JSON entry, JSON body") << false << QByteArray("[]") << QStringLiteral("Server.Error.Request");
    }
    void redirectIsAFault()
    {
        QFETCH(bool, textEntry);
        QFETCH(QByteArray, body);
        QFETCH(QString, faultCode);
        Rig rig;
        // A running target makes the check meaningful: had the redirect been followed, the request
        // would show up in the second simulator.
        lwtest::SimFixture second;
        sim::SimReply moved
            = sim::SimReply::redirect((second.baseUrl() + Gateway + QStringLiteral("?method=StoreKpi")).toUtf8());
        // An empty cell keeps the body that redirect() made, so QByteArray() in the table does not
        // mean an empty body.
        if (!body.isEmpty())
            moved.body = body;
        rig.sim->script(Gateway, moved);
        Outcome o(textEntry ? rig.service.getProfitProjection(QStringLiteral("profitProjection"), QStringLiteral("101"))
                            : rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        QCOMPARE(o.results.count(), 0);
        QCOMPARE(o.fault().faultCode, faultCode);
        QCOMPARE(o.fault().statusCode, 302);
        QCOMPARE(rig.sim->requestsTo(Gateway).size(), 1);
        QCOMPARE(second->requests().size(), 0);
        // The same split as for other faults: a decoding fault shows no toast, a request fault
        // shows one.
        QCOMPARE(rig.dialogs.toasts.size(), faultCode == QLatin1String("Client.CouldNotDecode") ? 0 : 1);
    }

    void cookiesAreNotKept()
    {
        Rig rig;
        sim::SimReply planted = sim::SimReply::json(QCborArray());
        // Path=/ makes the cookie match the address of the second call, so its absence there is
        // not due to the path. Both calls go through the same service, where a kept cookie would
        // be sent along.
        planted.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=gateway-cookie; Path=/")));
        rig.sim->script(Gateway, planted);
        for (int i = 0; i < 2; ++i) {
            Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
            QVERIFY(o.wait());
            QCOMPARE(o.faults.count(), 0);
        }
        QCOMPARE(rig.sim->requestsTo(Gateway).size(), 2);
        QVERIFY(!rig.sim->requestsTo(Gateway).last().hasHeader("Cookie"));
    }

    // The stored token never goes in the clear: an http: account URL gets no call while it is there.
    void tokenNeverInTheClear_data()
    {
        QTest::addColumn<bool>("withToken");
        QTest::newRow("token stored: no call, a refused one's fault") << true;
        QTest::newRow("no token: the call goes out") << false;
    }
    void tokenNeverInTheClear()
    {
        QFETCH(bool, withToken);
        Rig rig;
        lwtest::PlainHttpServer plain;
        // The Rig's own simulator stays up but is no longer the account URL. The last check of the
        // test makes sure that a refused call was not sent there instead.
        rig.model.setAccountUrl(plain.baseUrl());
        if (!withToken)
            Rig::storeToken(QVariant(), QVariant());
        // A text entry is used so that the outcome does not depend on the plain server answering
        // with JSON.
        AsyncToken *token = rig.service.getProfitProjection(QStringLiteral("profitProjection"), QStringLiteral("101"));
        QVERIFY(token);
        Outcome o(token);
        QCOMPARE(o.faults.count() + o.results.count(), 0); // never inside the call
        QVERIFY(o.wait());
        if (withToken) {
            // The refusal looks to the caller like a call that could not be sent: the same fault
            // code as with a closed port, status 0, one toast and one hide message. The call must
            // also leave the list of outstanding ones.
            QCOMPARE(o.fault().faultCode, QStringLiteral("Client.Error.MessageSend"));
            QCOMPARE(o.fault().statusCode, 0);
            QCOMPARE(plain.requests().size(), 0);
            QCOMPARE(rig.dialogs.toasts.size(), 1);
            QCOMPARE(rig.hides, 1);
            QCOMPARE(rig.service.outstandingCalls(), 0);
        } else {
            QCOMPARE(o.faults.count(), 0);
            QCOMPARE(plain.requests().size(), 1);
            QVERIFY(!plain.requests().first().hasHeader("Authorization"));
        }
        QCOMPARE(rig.sim->requests().size(), 0);
    }

    // The header goes to the origin it belongs to and nowhere else.
    void headerOnlyToItsOrigin_data()
    {
        QTest::addColumn<QString>("origin"); // %1: the simulator's port
        QTest::addColumn<bool>("carried");
        // Scheme, host and port are compared and the path is not: the origin has /base while the
        // call goes to /echo/probe. Each of the next three rows changes one of those parts, and an
        // empty origin withholds the header too.
        QTest::newRow("the account URL") << "https://127.0.0.1:%1/base" << true;
        QTest::newRow("another port") << "https://127.0.0.1:1" << false;
        QTest::newRow("another host") << "https://localhost:%1" << false;
        QTest::newRow("another scheme") << "http://127.0.0.1:%1" << false;
        QTest::newRow("none") << "" << false;
    }
    void headerOnlyToItsOrigin()
    {
        QFETCH(QString, origin);
        QFETCH(bool, carried);
        lwtest::SimFixture sim;
        Probe probe;
        // QString::arg() warns when there is no placeholder to fill, so it is called only for the
        // rows that have one.
        probe.origin = origin.contains(QLatin1String("%1")) ? origin.arg(sim->port()) : origin;
        probe.address = sim.baseUrl() + QStringLiteral("/echo/probe");
        Outcome o(probe.call());
        QVERIFY(o.wait());
        // A header that does not belong is left out, but the call itself goes through.
        QCOMPARE(o.faults.count(), 0);
        QCOMPARE(sim->requests().size(), 1);
        QCOMPARE(sim->requests().first().hasHeader("Authorization"), carried);
    }

    void timeOut()
    {
        Rig rig;
        auto &ticker = platform::FrameTicker::instance();
        rig.sim->script(Gateway, [] {
            sim::SimReply slow = sim::SimReply::json(QCborArray());
            // Ten minutes is far beyond the 10 seconds the test waits, so the real answer cannot
            // come first.
            slow.delayMs = 600000;
            return slow;
        }());
        Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        // The request has to be at the simulator before the clock moves, so that the time-out hits
        // a call in flight.
        QTRY_COMPARE(rig.sim->requests().size(), 1);
        // The two steps bracket the limit: no fault after 119 s, a fault after 120.1 s. The fault
        // is counted right after advance(), without a turn of the event loop, so it is raised
        // inside that call.
        ticker.advance(119000);
        QCOMPARE(o.faults.count(), 0);
        ticker.advance(1100);
        QCOMPARE(o.faults.count(), 1);
        QCOMPARE(o.fault().faultCode, QStringLiteral("Client.Error.RequestTimeout"));
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.hides, 1);
        QCOMPARE(rig.service.outstandingCalls(), 0);
    }

    void faultToastWindow()
    {
        Rig rig;
        auto &ticker = platform::FrameTicker::instance();
        // The network still counts as reachable, so the calls are attempted and fail at the closed
        // port. This is the fault path, not the no-network one.
        rig.sim->stopListening();
        // QCOMPARE returns void from the function it stands in and cannot be used in a lambda that
        // returns a string. A call that does not end in exactly one fault gives an empty string,
        // which then fails the comparison outside.
        auto fault = [&] {
            Outcome o(rig.service.getFuelKPI(QStringLiteral("FuelKpi"), QStringLiteral("101")));
            if (!o.wait() || o.faults.count() != 1)
                return QString();
            return o.fault().faultCode;
        };
        QCOMPARE(fault(), QStringLiteral("Client.Error.MessageSend"));
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.dialogs.toasts.first().text, QStringLiteral("Error loading data. Please try again."));
        QCOMPARE(rig.dialogs.toasts.first().duration, platform::IDialogs::Duration::Long);
        QCOMPARE(rig.hides, 1);
        // Inside the window the caller still gets the fault, but neither a toast nor a hide
        // message follows.
        ticker.advance(2000);
        QCOMPARE(fault(), QStringLiteral("Client.Error.MessageSend"));
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.hides, 1);
        ticker.advance(2100); // the window closes 4 s after the first toast
        // The clock stands at 4.1 s. The second fault at 2 s did not extend the window, or it
        // would still be open here.
        QVERIFY(!rig.service.errorAlertVisible());
        QCOMPARE(fault(), QStringLiteral("Client.Error.MessageSend"));
        QCOMPARE(rig.dialogs.toasts.size(), 2);
        QCOMPARE(rig.hides, 2);
        QCOMPARE(rig.authErrors, 0);
    }

    void noNetwork_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("text");
        QTest::addColumn<platform::IDialogs::Duration>("duration");
        QTest::newRow("android") << false << QStringLiteral("The application cannot detect an internet connection.")
                                 << platform::IDialogs::Duration::Long;
        QTest::newRow("ios") << true << QStringLiteral("Please check your internet connection.")
                             << platform::IDialogs::Duration::Short;
    }

    void noNetwork()
    {
        QFETCH(bool, ios);
        QFETCH(QString, text);
        QFETCH(platform::IDialogs::Duration, duration);
        Rig rig;
        auto &ticker = platform::FrameTicker::instance();
        // The system text picks the wording and, for the no-network toast, also the duration.
        platform::DeviceServices::instance().setSystemText(
            ios ? QStringLiteral("iPhone OS 16.1 iPhone10,3") : QStringLiteral("Android 13"));
        Rig::setNetwork(false);
        // Without a network the service returns a null token and makes no call, so callers have to
        // expect null. An Outcome must not be built from it.
        QVERIFY(!rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.dialogs.toasts.first().text, text);
        QCOMPARE(rig.dialogs.toasts.first().duration, duration);
        // The first blocked call sends two hide messages. The second, within the open window,
        // shows no toast and sends one, which makes 3.
        QCOMPARE(rig.hides, 2);
        ticker.advance(1000);
        QVERIFY(!rig.service.getDocflowDocumentById(QStringLiteral("42")));
        QCOMPARE(rig.dialogs.toasts.size(), 1);
        QCOMPARE(rig.hides, 3);

        // A fault toast is not held back by the open no-network window.
        Rig::setNetwork(true);
        // The network is back but the port is closed, so the call gets a token and fails. Its
        // toast comes although the no-network toast is only a second old: the two kinds are held
        // back separately.
        rig.sim->stopListening();
        Outcome o(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(o.wait());
        QCOMPARE(rig.dialogs.toasts.size(), 2);
        QCOMPARE(rig.dialogs.toasts.last().text,
            ios ? QStringLiteral("Error loading data.") : QStringLiteral("Error loading data. Please try again."));
        QCOMPARE(rig.dialogs.toasts.last().duration, platform::IDialogs::Duration::Long);
        Rig::setNetwork(false);
        ticker.advance(3100); // 4.1 s after the first toast
        // Both flags are down although the fault toast came at 1 s and is only 3.1 s old: the end
        // of the first window also ends the one opened inside it.
        QVERIFY(!rig.service.networkAlertVisible());
        QVERIFY(!rig.service.errorAlertVisible());
        QVERIFY(!rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QCOMPARE(rig.dialogs.toasts.size(), 3);
        // Nothing arrived in the whole test: three calls were blocked before sending, and the
        // fault came after the simulator had stopped listening.
        QCOMPARE(rig.sim->requests().size(), 0);
    }

    void cancelAll()
    {
        Rig rig;
        rig.service.cancelAll(); // nothing outstanding
        sim::SimReply slow = sim::SimReply::json(QCborArray());
        // Three answers are held for 200 ms and a fourth for 400 ms. The fourth belongs to the
        // call made after cancelling, so once it is in, the cancelled ones would have been heard
        // too.
        slow.delayMs = 200;
        rig.sim->script(Gateway, slow, 3);
        slow.delayMs = 400;
        rig.sim->script(Gateway, slow, 1);
        // QPointer turns null when its token is deleted, which lets the test see that cancelled
        // tokens are freed without owning them.
        QList<QPointer<AsyncToken>> tokens;
        int heard = 0;
        CallResponder responders[3];
        for (int i = 0; i < 3; ++i) {
            tokens.append(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
            responders[i].setResultHandler([&](const ResultEvent &) { ++heard; });
            responders[i].setFaultHandler([&](const FaultEvent &) { ++heard; });
            responders[i].setToken(tokens.last());
        }
        // Cancelling is meant to hit calls in flight, so all three have to have reached the
        // simulator first.
        QTRY_COMPARE(rig.sim->requests().size(), 3);
        QCOMPARE(rig.service.outstandingCalls(), 3);
        rig.service.cancelAll();
        // The count drops to zero inside cancelAll(), while the tokens themselves may go a little
        // later in the event loop, hence the QTRY_VERIFY further down.
        QCOMPARE(rig.service.outstandingCalls(), 0);
        // A later call answered after the cancelled ones would have been.
        Outcome later(rig.service.getStoreKPI(QStringLiteral("StoreKpi"), QStringLiteral("101")));
        QVERIFY(later.wait());
        QCOMPARE(heard, 0);
        QTRY_VERIFY(std::all_of(tokens.cbegin(), tokens.cend(), [](const auto &t) { return t.isNull(); }));
        // Cancelling is silent: the responders hear neither a result nor a fault, and there is no
        // toast and no hide message.
        QCOMPARE(rig.dialogs.toasts.size(), 0);
        QCOMPARE(rig.hides, 0);
    }

    void responderFollowsLatestToken()
    {
        Rig rig;
        CallResponder responder;
        QSignalSpy results(&responder, &CallResponder::result);
        // Reads the record out of the event stored in the spy, so it can be asked again after the
        // token is gone.
        auto idOf = [&](int i) {
            auto *vo = results.at(i).first().value<ResultEvent>().first<LocationVO>();
            return vo ? vo->id() : QString();
        };
        // A refresh before the first answer: only the latest call reaches the screen.
        responder.setToken(rig.service.getLocation(QStringLiteral("locationKpi"), QStringLiteral("101")));
        responder.setToken(rig.service.getLocation(QStringLiteral("locationKpi"), QStringLiteral("103")));
        // Waiting for no outstanding calls, and not just for the first result, gives the answer
        // for 101 its chance to come through wrongly before the count is checked.
        QVERIFY(QTest::qWaitFor([&] { return rig.service.outstandingCalls() == 0 && results.count() > 0; }, 10000));
        QCOMPARE(results.count(), 1);
        QCOMPARE(idOf(0), QStringLiteral("103"));

        // The answer may be in before the screen attaches its responder on a later frame.
        QPointer<AsyncToken> token = rig.service.getLocation(QStringLiteral("locationKpi"), QStringLiteral("102"));
        // Nobody is connected to the token yet, so the answer arrives unheard. The token has to
        // stay alive and keep its outcome until the responder is attached.
        QVERIFY(QTest::qWaitFor([&] { return rig.service.outstandingCalls() == 0; }, 10000));
        responder.setToken(token);
        // The kept result is delivered on a later turn of the event loop, so a caller can finish
        // setting up after setToken().
        QCOMPARE(results.count(), 1); // never inside setToken
        QVERIFY(results.wait(10000));
        QCOMPARE(idOf(1), QStringLiteral("102"));
        // The records outlive the token while the responder holds its latest result.
        QTRY_VERIFY(token.isNull());
        QCOMPARE(idOf(1), QStringLiteral("102"));
    }
};

// The class is declared in a source file with Q_OBJECT, so its moc output has to be included
// below, after the full declaration; without it the meta-object is missing at link time.
LW_TEST_MAIN(TestLedgerwickservice)
#include "tst_ledgerwickservice.moc"
