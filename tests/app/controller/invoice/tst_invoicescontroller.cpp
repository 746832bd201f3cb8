// The invoices controller against the simulated EDI host: the pending list, an invoice's lines
// with the vendor's item numbers and other charges, the duplicate check, the upload, accept and
// reject, and the reload after a change of location.
#include "TestSupport.h"

#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/invoice/InvoiceItemModel.h"
#include "app/controller/invoice/InvoiceModel.h"
#include "app/controller/invoice/InvoiceXml.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/pictures/UploadPostHelper.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceItemVinVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/impl/Service.h"
#include "platform/collections/ListCollection.h"
#include "platform/device/DeviceServices.h"
#include "platform/ticker/FrameTicker.h"

#include <QPointer>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace ledgerwick;

namespace {

// Paths on the simulated host, used both to script a reply and to pick out the requests sent
// there. The list, the lines, the duplicate check and the upload share the first, so tests that
// count its requests clear the log beforehand.
const QString Soap = QStringLiteral("/soap/InventoryService.php");
const QString Vins = QStringLiteral("/reports/Store/InvoiceForm/ajax.actions.php");
const QString Report = QStringLiteral("/reports/Store/Invoice/InvoiceEDIReport.php");

// A reply of the service as the EDI host writes it, in the service's namespace.
sim::SimReply soapReply(
    const QString &operation, const QString &messages, const QString &result = "true", bool withResult = true)
{
    QString body;
    // A null string leaves the element out, while an empty one would still write it. The inner XML
    // is escaped because it travels as text: "<invoices/>" is sent as "&lt;invoices/&gt;" and has
    // to be parsed a second time by the receiver.
    if (!messages.isNull())
        body += "<ns1:Messages>" + messages.toHtmlEscaped() + "</ns1:Messages>";
    if (withResult)
        body += "<ns1:Result>" + result + "</ns1:Result>";
    // The operation is used as the element name unchanged, so callers pass the full name of the
    // response, such as "ExistsPendingInvoiceResponse".
    const QString text = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                         "\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\""
        + SoapDocTemplates::serviceNamespace() + "\"><SOAP-ENV:Body><ns1:" + operation + ">" + body
        + "</ns1:" + operation + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return sim::SimReply::raw(text.toUtf8(), "text/xml; charset=utf-8");
}

// A fault in a well-formed envelope, sent with status 500, as opposed to SimReply::error(), which
// gives a plain error status.
sim::SimReply soapFault()
{
    return sim::SimReply::raw("<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                              "\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
                              "<faultcode>SOAP-ENV:Server</faultcode><faultstring>down</faultstring>"
                              "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
        "text/xml", 500);
}

// How an operation ended. Done is set by a result and by a fault alike, so a test looks at done
// first and at fault after it. The value is the result or what the fault carried, and may be
// invalid.
struct Outcome
{
    bool done = false;
    bool fault = false;
    QVariant value;
};

// Records how the token ends. The caller gets the token only after the operation was started, and
// some tests read done right after this call, so a token that has already ended must still call
// handlers added late.
Outcome *watch(brenlo::OperationToken *token, QObject *owner)
{
    auto *o = new Outcome;
    // The outcome lives as long as the owner, so the returned pointer is not to be deleted. The
    // handlers keep the bare pointer, which means the owner has to outlive the operation.
    QObject::connect(owner, &QObject::destroyed, [o] { delete o; });
    token->onResult([o](const QVariant &v) {
        o->done = true;
        o->value = v;
    });
    token->onFault([o](const QVariant &v) {
        o->done = true;
        o->fault = true;
        o->value = v;
    });
    return o;
}

} // namespace

// Lets a scripted reply travel in a QVariant column, where an invalid variant means that the host
// answers from its own data.
Q_DECLARE_METATYPE(sim::SimReply)

class TestInvoicesController : public QObject
{
    Q_OBJECT

    std::unique_ptr<lwtest::SimFixture> sim;
    // One ticker for the whole process, so init() resets it and takes it over, and cleanup() gives
    // it back.
    platform::FrameTicker &ticker = platform::FrameTicker::instance();
    std::unique_ptr<brenlo::Service> service;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<Model> model;
    std::unique_ptr<LocationModel> location;
    std::unique_ptr<InvoicesController> controller;

    // Steps one frame before each look at the condition and lets events run in between, for ten
    // seconds at most. In manual mode work put off to the next frame runs only through here or a
    // direct step(). False means the time ran out, so callers wrap it in QVERIFY.
    bool waitFor(const std::function<bool()> &done)
    {
        return QTest::qWaitFor(
            [&] {
                ticker.step();
                return done();
            },
            10000);
    }

    // Starting a load clears the refresh time at once, so the time of an earlier load cannot end
    // this wait too soon. A failed load sets the time as well: true means the load ended, not that
    // it brought invoices.
    bool loadList()
    {
        controller->loadPendingInvoices();
        return waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); });
    }

    // Finds a listed invoice by its number, or gives nullptr. The record belongs to the controller
    // and may be freed after the next reload, so a test that needs it longer calls hold().
    InvoiceModel *pending(const QString &id)
    {
        for (InvoiceModel *m : controller->pendingList())
            if (m->invoiceVO()->id() == id)
                return m;
        return nullptr;
    }

    // An invoice of the selected location as the card would hold it.
    std::unique_ptr<InvoiceModel> invoice(const QString &id, const QString &vendor, const QDateTime &date)
    {
        // Made without a parent, this record belongs to the test, and no reload of the controller
        // touches it.
        auto m = std::make_unique<InvoiceModel>();
        m->invoiceVO()->setId(id);
        m->invoiceVO()->setVendor_id(vendor);
        m->invoiceVO()->setDate(date);
        return m;
    }

    // Appends a line through a copy of the list, which setLines() then takes as a whole. The
    // numbers come as cost, cases, units per case. The line belongs to the invoice, and the
    // pointer is returned so that a test can change it further.
    InvoiceItemModel *addLine(InvoiceModel *m, const QString &upc, double cost, double qty, double uic)
    {
        auto *l = new InvoiceItemModel(m);
        l->itemVO()->setUpc(upc);
        l->itemVO()->setCost(cost);
        l->itemVO()->setCaseQuantity(qty);
        l->itemVO()->setUnitInCase(uic);
        QList<InvoiceItemModel *> lines = m->lines();
        lines.append(l);
        m->setLines(lines);
        return l;
    }

private slots:
    // One host serves all tests. The namespace follows from its address and has to be set before a
    // reply is built, since soapReply() reads it.
    void initTestCase()
    {
        sim = std::make_unique<lwtest::SimFixture>();
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim->baseUrl()));
    }
    // Builds a fresh controller for each test and each data row. The host lives on: its request
    // log and scripts are cleared here, but its properties and its delay are not, so a test that
    // changes those puts them back itself.
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
        sim->server().clearRequests();
        sim->server().clearScripts();
        service = std::make_unique<brenlo::Service>();
        service->setEndpoint(sim->baseUrl());
        service->setAuthType(QStringLiteral("bearer"));
        service->setAuthorizationToken(sim->server().issueToken(sim->server().demoEmail()));
        config = std::make_unique<ServiceConfig>();
        config->setEdi_api_url(sim->baseUrl() + "/");
        model = std::make_unique<Model>(nullptr);
        location = std::make_unique<LocationModel>();
        location->setId(QStringLiteral("103"));
        // The last argument is the vendors controller. Without one, the report form is sent with
        // an empty vendor name, as acceptReject() checks.
        controller = std::make_unique<InvoicesController>(service.get(), config.get(), model.get(), nullptr, nullptr);
        // Selecting a location asks for a load on the next frame. It is waited for here and its
        // request dropped below, since otherwise it would count among the requests of the test.
        model->setSelectedLocation(location.get());
        // The reload the first location asks for.
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        sim->server().clearRequests();
    }
    // The controller goes first because it works with a bare pointer to the service.
    void cleanup()
    {
        controller.reset();
        service.reset();
        ticker.setManual(false);
    }
    void cleanupTestCase() { SoapDocTemplates::setServiceNamespace(QString()); }

    // The count tells "none" from "unknown": 0 when the reply says there are no invoices, NaN when
    // the list could not be read. The list itself is empty in both cases, so only the count shows
    // the difference.
    void pendingLists_data()
    {
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<double>("count");
        const QString op = QStringLiteral("getPendingInvoicesByStationIdResponse");
        QTest::newRow("the location's invoices, in reply order")
            << QVariant() << QStringList {"EDI-10301", "A&B <10302>", "PDA-10303", "CM-10304", "RTN-10305"}
            << QStringList {"EDI", "MANUAL", "PDA", "CM", "RTN"} << 5.0;
        // With a single child the parsed reply may hold a plain object where otherwise there is a
        // list. The invoice also has no type, which reads as an empty text.
        QTest::newRow("a single invoice is a list of one") << QVariant::fromValue(soapReply(op,
            "<invoices><invoice><id>X1</id><amount>5.5</amount><date>2026-12-20</date>"
            "<vendor_id>501</vendor_id></invoice></invoices>"))
                                                           << QStringList {"X1"} << QStringList {""} << 1.0;
        // The count attribute is the only difference from the next row, and it is enough to turn
        // an unknown number into 0.
        QTest::newRow("invoices holding none")
            << QVariant::fromValue(soapReply(op, "<invoices count=\"0\"/>")) << QStringList() << QStringList() << 0.0;
        QTest::newRow("invoices without any content")
            << QVariant::fromValue(soapReply(op, "<invoices/>")) << QStringList() << QStringList() << qQNaN();
        // The first invoice is good but is dropped along with the second: a list is taken whole or
        // not at all.
        QTest::newRow("one bad date empties the list") << QVariant::fromValue(soapReply(op,
            "<invoices><invoice><id>X1</id><date>2026-12-20</date></invoice>"
            "<invoice><id>X2</id><date>yesterday</date></invoice></invoices>"))
                                                       << QStringList() << QStringList() << qQNaN();
        QTest::newRow("no Messages") << QVariant::fromValue(soapReply(op, QString())) << QStringList() << QStringList()
                                     << qQNaN();
        QTest::newRow("a server error") << QVariant::fromValue(sim::SimReply::error(500, "down")) << QStringList()
                                        << QStringList() << qQNaN();
        QTest::newRow("a SOAP fault") << QVariant::fromValue(soapFault()) << QStringList() << QStringList() << qQNaN();
    }
    void pendingLists()
    {
        QFETCH(QVariant, script);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, types);
        QFETCH(double, count);
        // A script answers one request only; the next one to the same path gets the host's own
        // data again.
        if (script.isValid())
            sim->server().script(Soap, script.value<sim::SimReply>());
        // The warning is expected as well as silenced: the row fails if it does not appear.
        if (QLatin1String(QTest::currentDataTag()).contains(QLatin1String("bad date")))
            QTest::ignoreMessage(QtWarningMsg, "Could not convert: yesterday to Date.");
        // Two changes are expected for a load, one when the time is cleared at the start and one
        // when it is set at the end, whether the load worked or not.
        QSignalSpy times(controller.get(), &InvoicesController::refreshTimesChange);
        controller->loadPendingInvoices();
        // Under way: the list is empty and there is no refresh time.
        QCOMPARE(controller->pendingInvoices()->length(), 0);
        QVERIFY(!controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid());
        QVERIFY(service->inProgress(InvoicesController::LOAD_PENDING_INVOICES));
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        QCOMPARE(times.size(), 2);
        QVERIFY(!service->inProgress(InvoicesController::LOAD_PENDING_INVOICES));
        QStringList gotIds, gotTypes;
        for (InvoiceModel *m : controller->pendingList()) {
            gotIds.append(m->invoiceVO()->id());
            gotTypes.append(m->invoiceVO()->type());
            // A listed invoice has its header only. Its lines and charges come later through
            // loadInvoiceDetails().
            QVERIFY(m->invoiceVO()->date().isValid());
            QVERIFY(m->mop().isNull());
            QCOMPARE(m->lines().size(), 0);
        }
        QCOMPARE(gotIds, ids);
        QCOMPARE(gotTypes, types);
        if (std::isnan(count))
            QVERIFY(std::isnan(controller->numPendingInvoices()));
        else
            QCOMPARE(controller->numPendingInvoices(), count);
        // A failed load is not tried again: exactly one request in every row.
        const QList<sim::SimRequest> sent = sim->server().requestsTo(Soap);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].body.contains("<m:StationId>103</m:StationId>"));
        QVERIFY(sent[0].bearer().size() > 0);
    }

    // The number holds "&" and "<", so finding it by plain text shows that both layers of escaping
    // in the reply were undone.
    void pendingValues()
    {
        QVERIFY(loadList());
        InvoiceModel *m = pending("A&B <10302>");
        QVERIFY(m);
        QCOMPARE(m->invoiceVO()->amount(), 38.4);
        QCOMPARE(m->invoiceVO()->vendor_id(), QStringLiteral("504"));
        QCOMPARE(m->invoiceVO()->date().date(), QDate(2026, 12, 24));
        QCOMPARE(m->checkNumber(), QStringLiteral(""));
    }

    // Each reload replaces the invoice records; the replaced ones are freed once nothing holds
    // them, so refreshes do not pile them up. A held one lives on until its holder holds another,
    // none, or is destroyed; an invoice made elsewhere is never freed here.
    void replacedListsAreFreed()
    {
        // Invoices of the current list and replaced ones still held are both direct children of
        // the controller, so this counts the records that are alive.
        const auto records = [&] { return controller->findChildren<InvoiceModel *>(Qt::FindDirectChildrenOnly); };
        // Replaced records are freed through the event loop. This runs the pending deletions now,
        // so that the counts below do not depend on timing.
        const auto flush = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
        QVERIFY(loadList());
        QPointer<InvoiceModel> first = pending("EDI-10301");
        QPointer<InvoiceModel> second = pending("A&B <10302>");
        QPointer<InvoiceModel> third = pending("PDA-10303");
        auto destroyed = std::make_unique<QObject>();
        QObject other, another;
        InvoiceModel own;
        // Three holders for three ways of letting go: the first is destroyed, the second is given
        // none, and the third is given another invoice.
        controller->hold(destroyed.get(), first);
        controller->hold(&other, second);
        controller->hold(&another, third);
        controller->hold(&another, &own); // lets the third go
        // Five lists of five were loaded by now, counting the one from init(), which makes 25
        // records. The current five and the two still held may remain.
        for (int i = 0; i < 3; ++i)
            QVERIFY(loadList());
        flush();
        QCOMPARE(records().size(), 5 + 2);
        QVERIFY(first && second && !third);
        QVERIFY(!controller->pendingList().contains(first.data()));
        QCOMPARE(first->invoiceVO()->id(), QStringLiteral("EDI-10301"));

        // The second invoice goes because its holder now holds none, the first because its holder
        // is destroyed. Neither is listed any more, so both are freed.
        controller->hold(&other, nullptr);
        destroyed.reset();
        flush();
        QVERIFY(!first && !second);
        QCOMPARE(records().size(), 5);

        // Let go while still listed, it stays with the list.
        QPointer<InvoiceModel> listed = controller->pendingList().first();
        controller->hold(&other, listed);
        controller->hold(&other, nullptr);
        flush();
        QVERIFY(listed);
        QCOMPARE(records(), controller->pendingList());
        // Held and replaced the whole time, this invoice is still readable because it is not a
        // child of the controller.
        QCOMPARE(own.invoiceVO()->id(), QString());
    }

    // A new load cancels the one under way; its completion runs first, so only the new one counts.
    void newLoadCancelsTheOld()
    {
        // The delay keeps the first request under way while the second load starts.
        sim->server().setDelay(300);
        controller->loadPendingInvoices();
        // Lets the first request leave, so that a running call is cancelled and not just a planned
        // one.
        ticker.step();
        controller->loadPendingInvoices();
        // Had the cancelled load completed after the new one began, it would have left a refresh
        // time here, and the list would look loaded.
        QVERIFY(!controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid());
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        // The host is shared, and init() does not take the delay back.
        sim->server().setDelay(0);
        QCOMPARE(controller->numPendingInvoices(), 5.0);
    }

    // The first two lists have one entry per line: its cost in cents and its number of vendor
    // offers. Charges of NaN mean they were not loaded, while 0 means the invoice has none or an
    // empty one.
    void lines_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<double>>("costs");
        QTest::addColumn<QList<int>>("vins");
        QTest::addColumn<double>("otherCharges");
        QTest::addColumn<int>("vinCalls");
        QTest::newRow("costs to cents, a missing one 0, two offers, two charges")
            << "EDI-10301" << QList<double> {3.14, 0.13, -0.12, 0} << QList<int> {2, 1, 0, 0} << 19.75 << 1;
        QTest::newRow("one line, an empty charge")
            << "A&B <10302>" << QList<double> {1.6} << QList<int> {1} << 0.0 << 1;
        // With no lines there is no need for offers, so the vendor is not asked and the charges
        // stay unknown.
        QTest::newRow("items without content: nothing more is loaded")
            << "PDA-10303" << QList<double>() << QList<int>() << qQNaN() << 0;
        QTest::newRow("a credit line, no charges") << "CM-10304" << QList<double> {7.2} << QList<int> {1} << 0.0 << 1;
    }
    void lines()
    {
        QFETCH(QString, id);
        QFETCH(QList<double>, costs);
        QFETCH(QList<int>, vins);
        QFETCH(double, otherCharges);
        QFETCH(int, vinCalls);
        QVERIFY(loadList());
        InvoiceModel *m = pending(id);
        QVERIFY(m);
        sim->server().clearRequests();
        controller->loadInvoiceDetails(m);
        // Charges that stay NaN cannot be waited for. The end of the line load is used instead,
        // and three more frames give any unwanted further call the time to leave.
        if (std::isnan(otherCharges)) {
            QVERIFY(waitFor([&] {
                return !sim->server().requestsTo(Soap).isEmpty()
                    && !service->inProgress(InvoicesController::LOAD_PENDING_INVOICE_DETAILS);
            }));
            ticker.step(3);
        } else {
            // Known charges mark the end of the whole load: the lines and their offers are checked
            // right after, with no further wait.
            QVERIFY(waitFor([&] { return !std::isnan(m->otherCharges()); }));
        }
        QList<double> gotCosts;
        QList<int> gotVins;
        for (InvoiceItemModel *l : m->lines()) {
            gotCosts.append(l->itemVO()->cost());
            gotVins.append(int(l->vins().size()));
        }
        QCOMPARE(gotCosts, costs);
        QCOMPARE(gotVins, vins);
        if (std::isnan(otherCharges))
            QVERIFY(std::isnan(m->otherCharges()));
        else
            QCOMPARE(m->otherCharges(), otherCharges);
        QCOMPARE(sim->server().requestsTo(Vins).size(), vinCalls);
        // The number is escaped in the request, so "A&B <10302>" goes out as "A&amp;B
        // &lt;10302&gt;".
        const QByteArray body = sim->server().requestsTo(Soap).first().body;
        QVERIFY(body.contains("<m:invoiceNumber>" + id.toHtmlEscaped().toUtf8() + "</m:invoiceNumber>"));
        QVERIFY(body.contains("<m:invoiceDate>" + m->invoiceVO()->date().toString("yyyy-MM-dd").toUtf8()));

        // Charges already known are not asked again.
        if (!std::isnan(otherCharges)) {
            sim->server().clearRequests();
            // A second load empties the lines at once and fills them again. The offers are back on
            // the first line too, although its vendor already has an entry in the index.
            controller->loadInvoiceDetails(m);
            QCOMPARE(m->lines().size(), 0);
            QVERIFY(waitFor([&] { return m->lines().size() == costs.size(); }));
            // Room for a request for the charges to leave, so that its absence below means
            // something.
            ticker.step(3);
            QCOMPARE(m->lines().first()->vins().size(), vins.first());
            for (const sim::SimRequest &r : sim->server().requests())
                QVERIFY2(!r.path.startsWith("/app.php/purchases/store_invoice/"), qPrintable(r.path));
        }
    }

    // Follows a vendor's entry in the index of offers. It is made when the vendor is asked for,
    // stays when the answer comes even without rows, and is removed when the load fails or is
    // cancelled. An existing entry stops a further request.
    void vinCalls()
    {
        // No vendor: a fault at once, nothing sent.
        Outcome *none = watch(controller->loadVinCosts(QString()), controller.get());
        // Read without a wait: the fault has to be there as soon as the call returns.
        QVERIFY(none->done && none->fault);

        // A second ask while the first is under way succeeds at once, with no offers yet.
        Outcome *first = watch(controller->loadVinCosts("501"), controller.get());
        // Success here means only that the vendor has been asked, not that offers are there, as
        // the empty list below shows.
        Outcome *second = watch(controller->loadVinCosts("501"), controller.get());
        QVERIFY(!first->done);
        QVERIFY(second->done && !second->fault);
        QVERIFY(controller->vinsFor("501", "018200007866").isEmpty());
        QVERIFY(waitFor([&] { return first->done; }));
        QVERIFY(!first->fault);
        // Offers are found by vendor and UPC and keep the order of the reply. They are objects
        // carried in variants, hence the casts.
        const QVariantList offers = controller->vinsFor("501", "018200007866");
        QCOMPARE(offers.size(), 2);
        QCOMPARE(qobject_cast<InvoiceItemVinVO *>(offers[1].value<QObject *>())->vin(), QStringLiteral("V007866-C"));
        QCOMPARE(qobject_cast<InvoiceItemVinVO *>(offers[1].value<QObject *>())->cost(), 10.1);

        // The exact form: four parts with the run's boundary, named in the header.
        const QList<sim::SimRequest> sent = sim->server().requestsTo(Vins);
        // Two asks, one request: the second was answered from the entry.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("Content-Type"), UploadPostHelper::contentType().toLatin1());
        QCOMPARE(sent[0].body,
            UploadPostHelper::getPostDataFields({{"action", "setvendor"}, {"stationid", "103"}, {"vendorid", "501"},
                {"sDate", QDate::currentDate().toString("yyyy-MM-dd")}}));

        // A vendor without offers: answered with no rows, a fault, and the entry stays.
        Outcome *empty = watch(controller->loadVinCosts("502"), controller.get());
        QVERIFY(waitFor([&] { return empty->done; }));
        QVERIFY(empty->fault);
        QVERIFY(controller->hasVinEntry("502"));
        QVERIFY(watch(controller->loadVinCosts("502"), controller.get())->done);
        QCOMPARE(sim->server().requestsTo(Vins).size(), 2);

        // A failed load leaves no entry: the next ask goes out again and is answered.
        sim->server().script(Vins, sim::SimReply::error(500, "down"));
        Outcome *failed = watch(controller->loadVinCosts("503"), controller.get());
        QVERIFY(waitFor([&] { return failed->done; }));
        QVERIFY(failed->fault);
        QVERIFY(!controller->hasVinEntry("503"));
        Outcome *again = watch(controller->loadVinCosts("503"), controller.get());
        // Still open right after the call, so it really went out. With an entry left over it would
        // have ended at once, like the second ask for 501.
        QVERIFY(!again->done);
        QVERIFY(waitFor([&] { return again->done; }));
        QVERIFY(!again->fault);
        QCOMPARE(controller->vinsFor("503", "028200003843").size(), 1);

        // A cancelled load (a new line load) too.
        Outcome *cancelled = watch(controller->loadVinCosts("504"), controller.get());
        // The offers are loaded under the same operation as the lines, so cancelling that one ends
        // this call too. The fault arrives within cancel(), without a frame in between.
        service->cancel(InvoicesController::LOAD_PENDING_INVOICE_DETAILS);
        QVERIFY(cancelled->done && cancelled->fault);
        QVERIFY(!controller->hasVinEntry("504"));

        // The line's offers come from the index by vendor and UPC.
        InvoiceItemModel line;
        line.itemVO()->setUpc("018200007866");
        controller->setInvoiceItemVins(&line, "501");
        QCOMPARE(line.vins().size(), 2);
        // No vendor leaves the line's offers as they are, whereas a vendor known to have none, as
        // in the next call, clears them.
        controller->setInvoiceItemVins(&line, QString());
        QCOMPARE(line.vins().size(), 2);
        controller->setInvoiceItemVins(&line, "502");
        QCOMPARE(line.vins().size(), 0);
    }

    // A vendor's load still under way when the location changes belongs to the old location: its
    // answer or failure leaves the new location's entry for that vendor as the new load makes it.
    void vinsOfTheLocationBefore_data()
    {
        QTest::addColumn<bool>("beforeFails");
        QTest::newRow("answered") << false;
        QTest::newRow("failed") << true;
    }
    // Puts two loads for one vendor under way at once, the old one from location 103 and the new
    // one from 101. If the old one's end were matched by vendor alone, its failure would remove
    // the new entry and its answer could change the offers in it.
    void vinsOfTheLocationBefore()
    {
        QFETCH(bool, beforeFails);
        // Used up by the first request, which is the old location's, so the new load gets the
        // host's own answer.
        if (beforeFails)
            sim->server().script(Vins, sim::SimReply::error(500, "down"));
        Outcome *before = watch(controller->loadVinCosts("501"), controller.get());
        ticker.step(); // it leaves
        LocationModel other;
        other.setId("101");
        model->setSelectedLocation(&other);
        ticker.step(); // the index is cleared
        QVERIFY(!controller->hasVinEntry("501"));
        // The cleared index no longer knows the vendor, so this is a real second request and not
        // an answer from the old entry.
        Outcome *now = watch(controller->loadVinCosts("501"), controller.get());
        QVERIFY(waitFor([&] { return before->done && now->done && !service->inProgress(); }));
        QVERIFY(!now->fault);
        QVERIFY(controller->hasVinEntry("501"));
        QCOMPARE(controller->vinsFor("501", "018200007866").size(), 2);
        // The model was given a pointer to a local location, so the lasting one is put back before
        // the local goes away.
        model->setSelectedLocation(location.get());
        QVERIFY(waitFor([&] { return !service->inProgress(); }));
    }

    // Three outcomes are told apart by text: "true" and "false" are answers, and "fault" means no
    // answer was had. A caller can therefore not take a failed check for "not there yet".
    void exists_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<QString>("expected");
        const QString op = QStringLiteral("ExistsPendingInvoiceResponse");
        QTest::newRow("pending") << "EDI-10301" << QDate(2026, 12, 25) << QVariant() << "true";
        // The same number on another date is not a duplicate.
        QTest::newRow("another date") << "EDI-10301" << QDate(2026, 12, 26) << QVariant() << "false";
        QTest::newRow("\"&\" and \"<\" in the number") << "A&B <10302>" << QDate(2026, 12, 24) << QVariant() << "true";
        QTest::newRow("unknown") << "NEW-1" << QDate(2026, 12, 25) << QVariant() << "false";
        QTest::newRow("a server error") << "EDI-10301" << QDate(2026, 12, 25)
                                        << QVariant::fromValue(sim::SimReply::error(500, "down")) << "fault";
        QTest::newRow("a fault") << "EDI-10301" << QDate(2026, 12, 25) << QVariant::fromValue(soapFault()) << "fault";
        QTest::newRow("no Result") << "EDI-10301" << QDate(2026, 12, 25)
                                   << QVariant::fromValue(soapReply(op, QString(), QString(), false)) << "fault";
        // Only the words themselves count. A "1" is not read as true, it is a fault.
        QTest::newRow("a Result of neither")
            << "EDI-10301" << QDate(2026, 12, 25) << QVariant::fromValue(soapReply(op, QString(), "1")) << "fault";
        QTest::newRow("an empty reply") << "EDI-10301" << QDate(2026, 12, 25)
                                        << QVariant::fromValue(sim::SimReply::raw("", "text/xml")) << "fault";
    }
    void exists()
    {
        QFETCH(QString, id);
        QFETCH(QDate, date);
        QFETCH(QVariant, script);
        QFETCH(QString, expected);
        if (script.isValid())
            sim->server().script(Soap, script.value<sim::SimReply>());
        // The invoice with "&" is listed under vendor 504, so the check asks with that vendor too.
        auto m = invoice(id, id.startsWith("A&B") ? "504" : "501", QDateTime(date, QTime(10, 0)));
        Outcome *o = watch(controller->checkInvoiceForExisting(m.get()), controller.get());
        // The invoice's text is part of the operation name, so calls for different invoices run
        // under different names.
        QVERIFY(service->inProgress(InvoicesController::SAVE_INVOICE + m->toString()));
        QVERIFY(waitFor([&] { return o->done; }));
        if (expected == "fault") {
            QVERIFY(o->fault);
            // These faults carry no text, unlike the one for an incomplete form.
            QVERIFY(!o->value.isValid());
        } else {
            QVERIFY(!o->fault);
            QCOMPARE(o->value.toBool(), expected == "true");
        }
    }

    // Fixes the uploaded text to the letter. Unset payment values and item numbers are written as
    // empty elements, the cost of 0.125 is sent unrounded, a credit shows only in its negative
    // quantity, and the time has no leading zero on the hour: 15:04:05 becomes 3:04:05 PM.
    void payload()
    {
        auto m = invoice("N&<1>", "504", QDateTime(QDate(2026, 12, 27), QTime(15, 4, 5)));
        addLine(m.get(), "070847811169", 1.6, 2, 12)->itemVO()->setVin("D&<1169>");
        addLine(m.get(), "028200003843", 0.125, -2, 4);
        QCOMPARE(invoicexml::invoicePayload(m.get(), "103"),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><Invoice><InvoiceHeader>"
                           "<invoicenum>N&amp;&lt;1&gt;</invoicenum><vendorid>504</vendorid>"
                           "<date>12/27/26 3:04:05 PM</date><stationid>103</stationid><mop></mop><checknum></checknum>"
                           "</InvoiceHeader><InvoiceItems><upc>070847811169</upc><vin>D&amp;&lt;1169&gt;</vin>"
                           "<cost>1.6</cost><qty>2</qty><uic>12</uic></InvoiceItems><InvoiceItems>"
                           "<upc>028200003843</upc><vin></vin><cost>0.125</cost><qty>-2</qty><uic>4</uic>"
                           "</InvoiceItems></Invoice>"));
        // Midnight is the edge of the 12-hour clock: 00:07 has to be written as 12:07 AM, and a
        // single-digit day and month stay without a zero.
        m->invoiceVO()->setDate(QDateTime(QDate(2026, 1, 2), QTime(0, 7, 0)));
        QVERIFY(invoicexml::invoicePayload(m.get(), "103").contains("<date>1/2/26 12:07:00 AM</date>"));
    }

    void uploads_data()
    {
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("received") << QVariant() << "true";
        // The Result says true, but under the name of another operation, so it counts as false. It
        // is still an answer and not a fault.
        QTest::newRow("a response of another name")
            << QVariant::fromValue(soapReply("ExistsPendingInvoiceResponse", QString(), "true")) << "false";
        QTest::newRow("a SOAP fault") << QVariant::fromValue(soapFault()) << "fault";
        QTest::newRow("an empty reply") << QVariant::fromValue(sim::SimReply::raw("", "text/xml")) << "fault";
    }
    void uploads()
    {
        QFETCH(QVariant, script);
        QFETCH(QString, expected);
        if (script.isValid())
            sim->server().script(Soap, script.value<sim::SimReply>());
        auto m = invoice("N&<1>", "504", QDateTime(QDate(2026, 12, 27), QTime(15, 4, 5)));
        m->setMop("Cash");
        m->setCheckNumber("77");
        addLine(m.get(), "070847811169", 1.6, 2, 12);
        addLine(m.get(), "028200003843", 7.2, -1, 4); // a credit line
        Outcome *o = watch(controller->saveInvoice(m.get()), controller.get());
        QVERIFY(waitFor([&] { return o->done; }));
        // The reload may start a frame after the outcome. Stepping before the wait for an idle
        // service makes sure that it is counted, and in the fault rows that an unwanted one would
        // be.
        ticker.step();
        QVERIFY(waitFor([&] { return !service->inProgress(); }));
        const QList<sim::SimRequest> sent = sim->server().requestsTo(Soap);
        // The payload is escaped once as text and once more by the envelope.
        QVERIFY(sent[0].body.contains("&lt;invoicenum&gt;N&amp;amp;&amp;lt;1&amp;gt;&lt;/invoicenum&gt;"));
        if (expected == "fault") {
            QVERIFY(o->fault);
            QVERIFY(!o->value.isValid());
            QCOMPARE(sent.size(), 1); // no reload
            return;
        }
        QVERIFY(!o->fault);
        QCOMPARE(o->value.toBool(), expected == "true");
        // The list is loaded again even when the answer was false, since only a fault skips it.
        QCOMPARE(sent.size(), 2); // the list reloaded
        if (expected != "true")
            return;
        // The host keeps the text it took out of the envelope. It equals the payload built here,
        // so both layers of escaping came off again and the payment values arrived.
        QCOMPARE(sim->server().property("lwUploadedInvoices").toStringList().last(),
            invoicexml::invoicePayload(m.get(), "103"));
        InvoiceModel *listed = pending("N&<1>");
        QVERIFY(listed);
        QCOMPARE(listed->invoiceVO()->type(), QStringLiteral("MANUAL"));
        controller->loadInvoiceDetails(listed);
        QVERIFY(waitFor([&] { return listed->lines().size() == 2; }));
        // The credit line is still negative after the way to the host and back.
        QCOMPARE(listed->lines()[1]->itemVO()->caseQuantity(), -1.0);
        // The host would go on listing the uploaded invoice, and tests that count five at this
        // location would find six.
        sim->server().setProperty("lwPendingUploads", QVariant());
    }

    void incomplete_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *f : {"vendor", "number", "date", "lines", "cost", "caseQuantity", "unitInCase"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    // Starts each row from a complete invoice and spoils one value, so that only the named field
    // can cause the refusal.
    void incomplete()
    {
        QFETCH(QString, field);
        auto m = invoice("N-2", "501", QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        // Null only in the row without lines, and the branches below that use it belong to other
        // rows.
        InvoiceItemModel *l = field == "lines" ? nullptr : addLine(m.get(), "4011", 0.5, 1, 6);
        if (field == "vendor")
            m->invoiceVO()->setVendor_id("");
        if (field == "number")
            m->invoiceVO()->setId(QString());
        if (field == "date")
            m->invoiceVO()->setDate(QDateTime());
        if (field == "cost")
            l->itemVO()->setCost(qQNaN());
        // Infinity instead of NaN: a check for NaN alone would let this row through.
        if (field == "caseQuantity")
            l->itemVO()->setCaseQuantity(qInf());
        if (field == "unitInCase")
            l->itemVO()->setUnitInCase(qQNaN());
        Outcome *o = watch(controller->saveInvoice(m.get()), controller.get());
        QVERIFY(o->done && o->fault);
        QCOMPARE(o->value.toString(), QStringLiteral("Form is uncompleted"));
        // No invoice at all has its own text, which keeps it apart from an incomplete one.
        Outcome *unknown = watch(controller->saveInvoice(nullptr), controller.get());
        QCOMPARE(unknown->value.toString(), QStringLiteral("Unknown error"));
        // The refusal has to come before anything is sent, so some frames pass before the log is
        // checked.
        ticker.step(3);
        QVERIFY(sim->server().requests().isEmpty());
    }

    void acceptReject_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("fault");
        QTest::newRow("accept") << true << "EDI-10301" << false;
        QTest::newRow("reject, \"&\" and \"<\" in the number") << false << "A&B <10302>" << false;
        QTest::newRow("an invoice the back office does not know") << true << "GONE-1" << true;
    }
    void acceptReject()
    {
        QFETCH(bool, accept);
        QFETCH(QString, id);
        QFETCH(bool, fault);
        QVERIFY(loadList());
        InvoiceModel *m = pending(id);
        // Held as a card holds what it shows: the reload after the decision replaces the list.
        controller->hold(this, m);
        std::unique_ptr<InvoiceModel> gone;
        if (!m) {
            // An invoice that is not in the list is made by hand, with seconds in its time so that
            // the time field of the form is checked in full.
            gone = invoice(id, "501", QDateTime(QDate(2026, 12, 25), QTime(8, 15, 30)));
            m = gone.get();
        }
        sim->server().clearRequests();
        Outcome *o = watch(accept ? controller->acceptInvoice(m) : controller->rejectInvoice(m), controller.get());
        QVERIFY(waitFor([&] { return o->done; }));
        QCOMPARE(o->fault, fault);
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        // The decision itself goes to the report page, so the one request here is the reload. It
        // also follows a fault, where the list may no longer match the host.
        QCOMPARE(sim->server().requestsTo(Soap).size(), 1); // reloaded either way
        const sim::SimRequest r = sim->server().requestsTo(Report).first();
        QCOMPARE(r.query.queryItemValue("Station"), QStringLiteral("103"));
        QCOMPARE(r.query.queryItemValue("InvoiceId", QUrl::FullyDecoded), id);
        // Checked on the raw query, because an unencoded "&" would split the number. "A&B <10302>"
        // has to be sent as "A%26B%20%3C10302%3E".
        QVERIFY(r.rawQuery.contains("InvoiceId=" + QUrl::toPercentEncoding(id)));
        QCOMPARE(r.query.queryItemValue("VendorName"), QString(""));
        const QUrlQuery form = r.form();
        // The count catches fields lost from the form or added to it that the checks below do not
        // name.
        QCOMPARE(form.queryItems().size(), 17);
        QCOMPARE(form.queryItemValue("Action"), accept ? QStringLiteral("Save") : QStringLiteral("Delete"));
        QCOMPARE(form.queryItemValue("Shift"), QStringLiteral("1"));
        QCOMPARE(form.queryItemValue("oRDetailsCategory"), QStringLiteral("100"));
        QCOMPARE(
            form.queryItemValue("oNewInvoiceDate", QUrl::FullyDecoded), m->invoiceVO()->date().toString("MM/dd/yyyy"));
        QCOMPARE(
            form.queryItemValue("oNewInvoiceTime", QUrl::FullyDecoded), m->invoiceVO()->date().toString("HH:mm:ss"));
        if (!fault) {
            // Five were listed, so one decided invoice leaves four.
            QVERIFY(!pending(id)); // received or deleted, it left the list
            QCOMPARE(controller->numPendingInvoices(), 4.0);
            // The host remembers decided invoices between rows, and the next test expects all five
            // again.
            sim->server().setProperty("lwReceivedInvoices", QVariant());
        }
        QVERIFY(watch(controller->acceptInvoice(nullptr), controller.get())->fault);
    }

    // The report form's query carries the vendor's name and the invoice number URL-encoded: a name
    // with spaces on a listed invoice, and "&", "/" and spaces in both on one entered here first.
    void reportFormVendorName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name with spaces") << "EDI-10101"
                                            << "501"
                                            << "Keystone Beverage";
        QTest::newRow("\"&\", \"/\" and spaces") << "N 1/2 & 3"
                                                 << "504"
                                                 << "Penn Dairy & Bakery";
    }
    void reportFormVendorName()
    {
        QFETCH(QString, id);
        QFETCH(QString, vendor);
        QFETCH(QString, name);
        // This and the account URL are changed for the vendors controller's requests. The override
        // reaches the whole process, so it is taken back at the end of the test.
        platform::DeviceServices::instance().setReachabilityOverride(true);
        model->setAccountUrl(sim->baseUrl());
        AuthController auth(nullptr, model.get(), config.get());
        auto *token = new AuthToken(auth.authData());
        token->setAccess_token(sim->server().issueToken(sim->server().demoEmail()));
        auth.authData()->setToken(token);
        VendorsController vendors(model.get(), &auth);
        vendors.setNetwork(service->network());
        // A second controller, this time with vendors, so that the form can carry a name. The one
        // from init() shares the service and model and reacts to the location as well, which is
        // why the waits here look at the whole service.
        InvoicesController named(service.get(), config.get(), model.get(), nullptr, &vendors);
        LocationModel other;
        other.setId("101");
        model->setSelectedLocation(&other);
        // The vendor names must be in before the invoice is rejected, since the form takes the
        // name from them.
        QVERIFY(waitFor([&] {
            return named.getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                && vendors.requestsInFlight() == 0 && !service->inProgress();
        }));
        QCOMPARE(vendors.getMerchandiseVendorName(vendor), name);

        // Looks in the list of the second controller, because pending() searches the one from
        // init().
        auto find = [&](const QString &number) -> InvoiceModel * {
            for (InvoiceModel *m : named.pendingList())
                if (m->invoiceVO()->id() == number)
                    return m;
            return nullptr;
        };
        // Only the row with "&" and "/" gets here. Its invoice is uploaded first and is then
        // rejected as the record that comes back in the list, not as the one entered.
        if (!find(id)) {
            auto entered = invoice(id, vendor, QDateTime(QDate(2026, 12, 26), QTime(7, 45, 0)));
            addLine(entered.get(), "070847811169", 1.6, 2, 12);
            Outcome *saved = watch(named.saveInvoice(entered.get()), &named);
            QVERIFY(waitFor([&] { return saved->done; }));
            QVERIFY(!saved->fault && saved->value.toBool());
            QVERIFY(waitFor([&] { return find(id) && !service->inProgress(); }));
        }
        // Drops the upload and the reloads from the log, so that it holds only what the rejection
        // causes.
        sim->server().clearRequests();
        Outcome *o = watch(named.rejectInvoice(find(id)), &named);
        QVERIFY(waitFor([&] { return o->done; }));
        QVERIFY(!o->fault);
        const sim::SimRequest r = sim->server().requestsTo(Report).first();
        QCOMPARE(r.query.queryItemValue("VendorName", QUrl::FullyDecoded), name);
        QCOMPARE(r.query.queryItemValue("InvoiceId", QUrl::FullyDecoded), id);
        // The closing "&" shows that the encoded name ends where the next field begins. "Penn
        // Dairy & Bakery" has to read "Penn%20Dairy%20%26%20Bakery", with spaces as "%20" and not
        // as "+".
        QVERIFY(r.rawQuery.contains("VendorName=" + QUrl::toPercentEncoding(name) + '&'));
        QVERIFY(r.rawQuery.contains("InvoiceId=" + QUrl::toPercentEncoding(id) + '&'));
        QVERIFY(waitFor([&] { return !service->inProgress() && !find(id); })); // deleted, it left the list

        sim->server().setProperty("lwReceivedInvoices", QVariant());
        sim->server().setProperty("lwPendingUploads", QVariant());
        // The local location is destroyed before the controllers made above it, so the model must
        // point elsewhere by then.
        model->setSelectedLocation(location.get());
        model->setAccountUrl(QString());
        QVERIFY(waitFor([&] { return !service->inProgress(); }));
        platform::DeviceServices::instance().resetOverrides();
    }

    void acceptOnAnErrorStatus()
    {
        QVERIFY(loadList());
        sim->server().script(Report, sim::SimReply::error(500, "down"));
        // Handed over straight from the list: nothing reads the record after the reload, so it
        // need not be held.
        Outcome *o = watch(controller->rejectInvoice(pending("CM-10304")), controller.get());
        QVERIFY(waitFor([&] { return o->done; }));
        QVERIFY(o->fault);
        QVERIFY(waitFor(
            [&] { return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid(); }));
        // The decision failed at the host, so the reload brings the invoice back and the user can
        // try again.
        QVERIFY(pending("CM-10304"));
    }

    // Location changes within one frame give one reload on the next frame, and clear the offers.
    void reloadOnLocationChange()
    {
        Outcome *o = watch(controller->loadVinCosts("501"), controller.get());
        QVERIFY(waitFor([&] { return o->done; }));
        QVERIFY(controller->hasVinEntry("501"));
        sim->server().clearRequests();
        LocationModel other;
        other.setId("101");
        // Away, back and away again: the last location counts, and the steps between must not
        // cause requests of their own.
        model->setSelectedLocation(&other);
        model->setSelectedLocation(location.get());
        model->setSelectedLocation(&other);
        // Nothing leaves before a frame has passed, which is what lets the three changes become
        // one load.
        QVERIFY(sim->server().requests().isEmpty());
        // The wait steps a frame before its first look. That starts the load and clears the
        // refresh time left from init(), which would otherwise end the wait at once.
        QVERIFY(waitFor([&] {
            return controller->getOperationLastRefresh(InvoicesController::LOAD_PENDING_INVOICES).isValid()
                && !service->inProgress();
        }));
        QCOMPARE(sim->server().requestsTo(Soap).size(), 1);
        QVERIFY(!controller->hasVinEntry("501"));
        // Four invoices, the first of them EDI-10101, belong to location 101, so the one load was
        // made for the location selected last.
        QCOMPARE(controller->numPendingInvoices(), 4.0);
        QCOMPARE(controller->pendingList().first()->invoiceVO()->id(), QStringLiteral("EDI-10101"));
        model->setSelectedLocation(location.get());
    }
};

LW_TEST_MAIN(TestInvoicesController)
#include "tst_invoicescontroller.moc"
