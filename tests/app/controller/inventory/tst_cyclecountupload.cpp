// The upload of a count ticket against the simulated inventory service: the envelope, what a
// success removes, replies that keep the ticket, and the rows fixed while it runs.
#include "TestSupport.h"

#include "app/controller/inventory/CycleCountUpload.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/model/ServiceConfig.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "brenlo/services/impl/Service.h"
#include "platform/ticker/FrameTicker.h"

#include <QSignalSpy>

#include <memory>

using namespace ledgerwick;

namespace {

// The simulator is addressed by the same path the upload posts to, both for scripting a reply and
// for counting requests.
const QString Path = QString::fromLatin1(CycleCountUpload::Path);
// In text order this UPC comes after ColaZero. The golden envelope still expects it first, so the
// rows there follow the newest entry and not the UPC.
const QString ColaCan = QStringLiteral("04900005010");
const QString ColaZero = QStringLiteral("01200000100");

// The upload keeps to the service and config above it, so these are declared first and destroyed
// after it. The items object is the parent that owns the pricebook records made by add().
struct Rig
{
    lwtest::SimFixture sim;
    brenlo::Service service;
    ServiceConfig config;
    CycleCountUpload upload {&service, &config};
    LocationInventoryModel model {QStringLiteral("101")};
    QObject items;

    // Points both the service and the inventory address at the simulator and signs in with a token
    // it issued. The SOAP namespace is set on SoapDocTemplates itself and not on an object, so it
    // outlives the rig and has to be set again by each test that depends on it.
    Rig()
    {
        service.setEndpoint(sim.baseUrl());
        service.setAuthType(QStringLiteral("bearer"));
        service.setAuthorizationToken(sim->issueToken(sim->demoEmail()));
        config.setEdi_api_url(sim.baseUrl());
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim.baseUrl()));
    }
    // Adds one entry under a fixed counting time, so that the Time element of the document can be
    // predicted. Entries added without a time are all at 09:00:00 on the 27th.
    CycleCountItem *add(
        const QString &upc, double count, const QDateTime &at = QDateTime(QDate(2026, 12, 27), QTime(9, 0)))
    {
        auto *vo = new BrenloPricebookItemVO(&items);
        vo->setUpc(upc);
        vo->setName(QStringLiteral("Item ") + upc);
        CycleCountItem *e = model.addDataItem(vo, count);
        e->setDatetimeCounted(at);
        return e;
    }
    // Waits for the upload to end and gives false after 10 seconds. The ticker is in manual mode,
    // so each poll has to step a frame itself, or work queued for a frame would never run while
    // waiting.
    bool settle()
    {
        return QTest::qWaitFor(
            [this] {
                platform::FrameTicker::instance().step();
                return !upload.isBusy();
            },
            10000);
    }
};

// Builds the row exactly as the document must spell it. The three texts go in through one arg()
// call, so a percent sign inside one of them could not be taken for a marker.
QString expectedRow(int row, const QString &upc, const QString &qty, const QString &time)
{
    return QStringLiteral("<Items><RowID>%1</RowID><UPC>%2</UPC><QTY>%3</QTY><Time>%4</Time></Items>")
        .arg(row)
        .arg(upc, qty, time);
}

} // namespace

class TestCycleCountUpload : public QObject
{
    Q_OBJECT

    platform::FrameTicker &ticker = platform::FrameTicker::instance();

private slots:
    // The ticker is one shared instance. It is emptied and set to manual before each test, so
    // frames left over from the previous one cannot run in this one; cleanup() hands it back to
    // automatic.
    void init()
    {
        ticker.reset();
        ticker.setManual(true);
    }
    void cleanup() { ticker.setManual(false); }

    // A 2, A 3, B 4, A 5: two rows, A with 10 at the time of its newest entry, then B with 4. The
    // totals are the entries' own sums even in the frame of the last change.
    void goldenEnvelope()
    {
        // No frame is stepped between the additions and payload(), so the sum 2 + 3 + 5 = 10
        // cannot come from totals that wait for the next frame.
        Rig rig;
        rig.add(ColaCan, 2);
        rig.add(ColaCan, 3);
        rig.add(ColaZero, 4, QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7)));
        rig.add(ColaCan, 5, QDateTime(QDate(2026, 12, 27), QTime(10, 15, 30)));
        const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><MobileInventory>")
            + expectedRow(0, ColaCan, QStringLiteral("10"), QStringLiteral("2026-12-27T10:15:30"))
            + expectedRow(1, ColaZero, QStringLiteral("4"), QStringLiteral("2026-12-27T09:05:07"))
            + QStringLiteral("</MobileInventory>");
        QCOMPARE(CycleCountUpload::payload(rig.model.cycleCountItems()), doc);
        // The station id holds a "<" to show that it is escaped. The ticket document is escaped as
        // well, so it travels as plain text inside File and not as child elements.
        const QString envelope = CycleCountUpload::envelope(QStringLiteral("1<1"), doc);
        QVERIFY(envelope.contains(QStringLiteral("<inv:StationId>1&lt;1</inv:StationId>")));
        QVERIFY(envelope.contains(
            QStringLiteral("<inv:File>&lt;?xml version=\"1.0\" encoding=\"utf-8\"?&gt;&lt;MobileInventory&gt;")));
        QVERIFY(envelope.contains(QStringLiteral("<inv:SetupMode>0</inv:SetupMode>")));
        // No entries still give a complete document with an empty root, which emptyTicket()
        // expects the service to receive.
        QCOMPARE(CycleCountUpload::payload({}),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><MobileInventory></MobileInventory>"));
    }

    // A success removes exactly what the upload carried: an entry scanned meanwhile stays. A second
    // press while it runs sends nothing.
    void successRemovesTheCarriedEntries()
    {
        Rig rig;
        CycleCountItem *a = rig.add(ColaCan, 2);
        CycleCountItem *b = rig.add(ColaZero, 4);
        QSignalSpy finished(&rig.upload, &CycleCountUpload::finished);
        QVERIFY(rig.upload.upload(&rig.model));
        QVERIFY(rig.upload.isBusy());
        // The refused second call returns false and, as the request count below shows, sends
        // nothing.
        QVERIFY(!rig.upload.upload(&rig.model));
        // The entries are locked as soon as upload() returns, before any reply has been handled.
        QVERIFY(rig.model.isLocked(a) && rig.model.isLocked(b));
        // The late entry has the same UPC as one being uploaded. Removal therefore has to go by
        // the entry itself: going by UPC would lose this count.
        CycleCountItem *late = rig.add(ColaCan, 1);
        QVERIFY(!rig.model.isLocked(late));
        QVERIFY(rig.settle());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(rig.model.cycleCountItems(), QList<CycleCountItem *>({late}));
        QVERIFY(!rig.model.isLocked(late));
        QCOMPARE(rig.sim.server().requestsTo(Path).size(), 1);
        // Reads back what the simulator stored for the station, one text per accepted ticket.
        const QStringList kept
            = rig.sim->property("lwCountsByStation").toMap().value(QStringLiteral("101")).toStringList();
        QCOMPARE(kept.size(), 1);
        // ColaZero was added after ColaCan, so it is the newer one and takes row 0.
        QVERIFY(kept.first().contains(
            expectedRow(0, ColaZero, QStringLiteral("4"), QStringLiteral("2026-12-27T09:00:00"))));
    }

    void emptyTicket()
    {
        Rig rig;
        // An empty ticket is not refused on this side: it is sent, and the service keeps a
        // document without items.
        QVERIFY(rig.upload.upload(&rig.model));
        QVERIFY(rig.settle());
        const QStringList kept
            = rig.sim->property("lwCountsByStation").toMap().value(QStringLiteral("101")).toStringList();
        QCOMPARE(kept, QStringList({CycleCountUpload::payload({})}));
    }

    // Replies that do not take the ticket keep it whole and unlocked, ready for another upload.
    void refusedRepliesKeepTheTicket_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray fault
            = "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<e:Body><e:Fault><faultcode>e:Server</faultcode><faultstring>down</faultstring>"
              "</e:Fault></e:Body></e:Envelope>";
        // The same fault comes with both statuses, since a status of 200 alone must not count as
        // success.
        QTest::newRow("a fault with 200") << fault << 200;
        QTest::newRow("a fault with 500") << fault << 500;
        // Two markers are filled at different times: %R in the rows below, %NS% in the test
        // itself, because the namespace is known only once a rig has been built.
        const QByteArray response
            = "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:n=\"%NS%\"><S:Body><n:UploadInvResultExtResponse>%R</n:UploadInvResultExtResponse>"
              "</S:Body></S:Envelope>";
        QTest::newRow("Result false") << QByteArray(response).replace("%R", "<n:Result>false</n:Result>") << 200;
        QTest::newRow("a server error") << QByteArray("busy") << 503;
        // A 200 that does not say the ticket was taken.
        QTest::newRow("an HTML page") << QByteArray("<!DOCTYPE html><html><body><p>Saved<br></body></html>") << 200;
        QTest::newRow("an empty reply") << QByteArray() << 200;
        QTest::newRow("no Result") << QByteArray(response).replace("%R", "<n:Messages>ok</n:Messages>") << 200;
        // The Result says true and sits in the right place, but its namespace is not the
        // service's, so it must not empty the ticket.
        QTest::newRow("a Result of another namespace")
            << QByteArray(response).replace("%R", "<x:Result xmlns:x=\"urn:x\">true</x:Result>") << 200;
    }
    void refusedRepliesKeepTheTicket()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // The rig has to come before the replacement below, as its constructor sets the namespace
        // that is put into the body.
        Rig rig;
        body.replace("%NS%", SoapDocTemplates::serviceNamespace().toUtf8());
        CycleCountItem *a = rig.add(ColaCan, 2);
        // The scripted reply is meant for the first upload. The second one further down has to
        // reach the simulator's own answer, or the ticket would not empty.
        rig.sim.server().script(Path, sim::SimReply::raw(body, "text/xml", status));
        QSignalSpy finished(&rig.upload, &CycleCountUpload::finished);
        QVERIFY(rig.upload.upload(&rig.model));
        QVERIFY(rig.settle());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(rig.model.cycleCountItems(), QList<CycleCountItem *>({a}));
        QVERIFY(!rig.model.isLocked(a));
        // The same ticket goes up again, which needs both the busy state and the locks of the
        // failed attempt to be gone.
        QVERIFY(rig.upload.upload(&rig.model));
        QVERIFY(rig.settle());
        QCOMPARE(rig.model.rowCount(), 0);
    }

    // Only the service's own Result takes the ticket, and only when it is not "false": a "false"
    // outside it, or a Fault element of another namespace, is no refusal; a Result of another
    // namespace, none at all, an empty one or a reply that is no XML document is no acceptance.
    void acceptedReadsByNamespace_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("true") << QByteArray("<a xmlns:n=\"%NS%\"><n:Result>true</n:Result></a>") << true;
        QTest::newRow("false in messages")
            << QByteArray("<a xmlns:n=\"%NS%\"><n:Messages>false</n:Messages><n:Result>1</n:Result></a>") << true;
        QTest::newRow("Fault of another namespace")
            << QByteArray("<a xmlns:x=\"urn:x\" xmlns:n=\"%NS%\"><x:Fault/><n:Result>true</n:Result></a>") << true;
        // Blanks around the word and its case must not hide a refusal.
        QTest::newRow("Result False") << QByteArray("<a xmlns:n=\"%NS%\"><n:Result> False </n:Result></a>") << false;
        QTest::newRow("the service's namespace as the default")
            << QByteArray("<a xmlns=\"%NS%\"><Result>true</Result></a>") << true;
        QTest::newRow("a false Result of another namespace") << QByteArray(
            "<a xmlns:x=\"urn:x\" xmlns:n=\"%NS%\"><x:Result>false</x:Result><n:Result>true</n:Result></a>")
                                                             << true;
        QTest::newRow("only a Result of another namespace")
            << QByteArray("<a xmlns:x=\"urn:x\"><x:Result>true</x:Result></a>") << false;
        QTest::newRow("a Result without namespace") << QByteArray("<a><Result>true</Result></a>") << false;
        QTest::newRow("no Result") << QByteArray("<a xmlns:n=\"%NS%\"><n:Messages>ok</n:Messages></a>") << false;
        QTest::newRow("an empty Result") << QByteArray("<a xmlns:n=\"%NS%\"><n:Result/></a>") << false;
        // The Result was already read as true when the text breaks off. The reply has to be parsed
        // to its end before it is accepted.
        QTest::newRow("cut off after the Result")
            << QByteArray("<a xmlns:n=\"%NS%\"><n:Result>true</n:Result><n:Mess") << false;
        QTest::newRow("an HTML page") << QByteArray("<html><body><p>Result: true<br></body></html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void acceptedReadsByNamespace()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        // This test builds no rig, so it sets a namespace of its own and clears it at the end to
        // leave nothing behind for other tests.
        SoapDocTemplates::setServiceNamespace(QStringLiteral("http://edi.test/InventoryService/"));
        QCOMPARE(CycleCountUpload::accepted(reply.replace("%NS%", "http://edi.test/InventoryService/")), accepted);
        SoapDocTemplates::setServiceNamespace(QString());
    }
};

LW_TEST_MAIN(TestCycleCountUpload)
#include "tst_cyclecountupload.moc"
