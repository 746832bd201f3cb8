// The filled inventory bodies against the simulated inventory service.
#include "TestSupport.h"

#include "app/soap/SoapDocTemplates.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace ledgerwick;

namespace {

// Sends the bodies filled by SoapDocTemplates to a simulated inventory service and checks both its
// answers and what it stored. Requests go through post(), which hands back the HTTP status and
// body as an Answer; status 0 means no HTTP response came. serviceElement() takes one element out
// of the reply envelope, and texts() then reads the XML document that element carries as text. The
// service namespace set at the start of receivingRoundTrip must match on both sides, since
// serviceElement() compares against it.
struct Answer
{
    int status = 0;
    QString body;
};

/** Posts with the given bearer token; an empty one sends none. */
Answer post(lwtest::SimFixture &sim, const QString &envelope, const QByteArray &contentType, const QString &token)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(sim.baseUrl() + "/soap/InventoryService.php"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = nam.post(request, envelope.toUtf8());
    // The reply can only finish while events are processed, which qWaitFor does for up to 10
    // seconds. A timeout returns status 0, so the caller's comparison fails instead of the test
    // hanging.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return {};
    Answer a {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QString::fromUtf8(reply->readAll())};
    reply->deleteLater();
    return a;
}

/** Posts as the demo user, or with no token at all. */
Answer post(
    lwtest::SimFixture &sim, const QString &envelope, const QByteArray &contentType = "text/xml", bool signedIn = true)
{
    // The type of the fourth argument picks the overload: a bool lands here, a QString is used as
    // the token itself. A string literal would convert to bool, so tokens must be passed as
    // QString.
    return post(sim, envelope, contentType, signedIn ? sim->issueToken(sim->demoEmail()) : QString());
}

// The text of an element of the service's namespace, at any depth.
QString serviceElement(const QString &xml, const QString &name)
{
    // Returns the first match with its escaping undone, so a document sent as text can be parsed
    // again. A missing element, or XML that breaks before it, gives an empty string.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name
            && r.namespaceUri() == SoapDocTemplates::serviceNamespace())
            return r.readElementText();
    return {};
}

// Namespaces are ignored and matches keep document order, so the lists for id, vendor_id and date
// line up by index when each invoice holds one of each.
QStringList texts(const QString &xml, const QString &name)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name)
            out.append(r.readElementText());
    return out;
}

} // namespace

class TestInventorySoap : public QObject
{
    Q_OBJECT

private slots:
    void receivingRoundTrip()
    {
        lwtest::SimFixture sim;
        SoapDocTemplates::setServiceNamespace(SoapDocTemplates::defaultNamespace(sim.baseUrl()));

        const Answer pending = post(sim,
            SoapDocTemplates::fill(SoapDocTemplates::getPendingInvoicesByStationIdTemplateTxt(),
                {{QStringLiteral("StationId"), QStringLiteral("101")}}));
        QCOMPARE(pending.status, 200);
        const QString invoices = serviceElement(pending.body, QStringLiteral("Messages"));
        const QStringList ids = texts(invoices, QStringLiteral("id"));
        QCOMPARE(ids.size(), 4);
        const QStringList vendors = texts(invoices, QStringLiteral("vendor_id"));
        const QStringList dates = texts(invoices, QStringLiteral("date"));

        const Answer lines = post(sim,
            SoapDocTemplates::fill(SoapDocTemplates::getInvoiceTemplateTxt(),
                {{QStringLiteral("StationId"), QStringLiteral("101")}, {QStringLiteral("InvoiceId"), ids.first()},
                    {QStringLiteral("InvoiceDate"), dates.first()}, {QStringLiteral("VendorId"), vendors.first()}}));
        const QString items = serviceElement(lines.body, QStringLiteral("Messages"));
        QVERIFY(items.startsWith(QLatin1String("<root><items><item>")));
        QCOMPARE(texts(items, QStringLiteral("upc")).size(), 4);

        // A failed request gives an empty string, which equals neither "true" nor "false", so it
        // cannot pass for an answer.
        auto exists = [&](const QString &number) {
            return serviceElement(
                post(sim,
                    SoapDocTemplates::fill(SoapDocTemplates::existsPendingInvoiceTemplateTxt(),
                        {{QStringLiteral("StationId"), QStringLiteral("101")},
                            {QStringLiteral("InvoiceDate"), dates.first()}, {QStringLiteral("InvoiceNumber"), number},
                            {QStringLiteral("VendorId"), QStringLiteral("501")}}))
                    .body,
                QStringLiteral("Result"));
        };
        QCOMPARE(exists(ids.first()), QStringLiteral("true"));
        // Asked before the upload, so that the "true" at the end shows the effect of the upload.
        QCOMPARE(exists(QStringLiteral("A&B <new>")), QStringLiteral("false"));

        // An invoice whose number holds "&" and "<" travels escaped inside File and is received.
        const QString invoice = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><Invoice><InvoiceHeader>"
            "<invoicenum>A&amp;B &lt;new&gt;</invoicenum><vendorid>501</vendorid>"
            "<date>12/25/26 9:30:00 AM</date><stationid>101</stationid><mop></mop><checknum></checknum>"
            "</InvoiceHeader><InvoiceItems><upc>4011</upc><vin></vin><cost>0.5</cost><qty>2</qty>"
            "<uic>6</uic></InvoiceItems></Invoice>");
        // The document is escaped once more on its way into File: its "A&amp;B" travels as
        // "A&amp;amp;B". Reading the envelope gives back "A&amp;B", and parsing the invoice itself
        // gives the number "A&B <new>".
        const Answer upload = post(sim,
            SoapDocTemplates::fill(
                SoapDocTemplates::uploadInvoiceExtTemplateTxt(), {{QStringLiteral("InvoiceData"), invoice}}));
        QCOMPARE(upload.status, 200);
        QVERIFY(QRegularExpression(QStringLiteral("Upload.*Response")).match(upload.body).hasMatch());
        QCOMPARE(sim->property("lwUploadedInvoices").toStringList(), QStringList {invoice});
        QCOMPARE(exists(QStringLiteral("A&B <new>")), QStringLiteral("true"));
    }

    void countUpload()
    {
        lwtest::SimFixture sim;
        const QString token = sim->issueToken(sim->demoEmail());
        const QString item = SoapDocTemplates::MobileInventoryItemTemplateTxt();
        // Rows are filled one at a time and joined, because the outer template takes them as ready
        // markup. The finished document is escaped as a whole only when envelope() puts it into
        // File.
        const QString items = SoapDocTemplates::fill(item,
                                  {{QStringLiteral("RowID"), QStringLiteral("0")},
                                      {QStringLiteral("UPC"), QStringLiteral("01200000100")},
                                      {QStringLiteral("QTY"), QStringLiteral("6")},
                                      {QStringLiteral("Time"), QStringLiteral("2026-12-27T09:00:00")}})
            + SoapDocTemplates::fill(item,
                {{QStringLiteral("RowID"), QStringLiteral("1")}, {QStringLiteral("UPC"), QStringLiteral("04900005010")},
                    {QStringLiteral("QTY"), QStringLiteral("2.5")},
                    {QStringLiteral("Time"), QStringLiteral("2026-12-27T09:01:00")}});
        const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
            + SoapDocTemplates::fill(
                SoapDocTemplates::MobileInventoryTemplateTxt(), {{QStringLiteral("MobileInventory"), items}});
        auto envelope = [](const QString &station, const QString &file) {
            return SoapDocTemplates::fill(SoapDocTemplates::UploadInvResultExtTemplateTxt(),
                {{QStringLiteral("StationId"), station}, {QStringLiteral("File"), file}});
        };
        const Answer a = post(sim, envelope(QStringLiteral("101"), doc), "application/xml", token);
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.contains(QLatin1String("UploadInvResultExtResponse")));
        QCOMPARE(sim->property("lwUploadedCounts").toStringList(), QStringList {doc});
        QCOMPARE(
            sim->property("lwCountsByStation").toMap().value(QStringLiteral("101")).toStringList(), QStringList {doc});

        // Refused: no token (401, so the app signs in again), another account's station, and rows that
        // break the document's rules (faults).
        QCOMPARE(post(sim, envelope(QStringLiteral("101"), doc), "application/xml", false).status, 401);
        // The token is the one accepted above, so only the station differs: the refusal is a 500
        // and not the 401 of a missing sign-in.
        QCOMPARE(post(sim, envelope(QStringLiteral("999999"), doc), "application/xml", token).status, 500);
        // Each pair breaks one thing in a document that was just accepted: a gap in the row
        // numbers (0, 2), another barcode, a negative quantity, and a time with a space for the
        // "T". The search text must occur in the document, or the unchanged upload would be
        // accepted and the test would fail.
        const QList<QPair<QString, QString>> broken {
            {QStringLiteral("<RowID>1</RowID>"), QStringLiteral("<RowID>2</RowID>")},
            {QStringLiteral("01200000100"), QStringLiteral("99999999999")},
            {QStringLiteral(">6<"), QStringLiteral(">-6<")},
            {QStringLiteral("2026-12-27T09:01:00"), QStringLiteral("2026-12-27 09:01:00")}};
        for (const auto &[from, to] : broken) {
            // replace() edits in place, so it works on a copy and the next pair starts from the
            // good document.
            const Answer refused
                = post(sim, envelope(QStringLiteral("101"), QString(doc).replace(from, to)), "application/xml", token);
            QCOMPARE(refused.status, 500);
            QVERIFY(refused.body.contains(QLatin1String("faultstring")));
        }
        // Still the one upload from above: a refused count leaves nothing behind.
        QCOMPARE(sim->property("lwUploadedCounts").toStringList().size(), 1);

        // A body that is no envelope is a SOAP fault; a call without a live token is refused.
        QCOMPARE(post(sim, QStringLiteral("<nope"), "text/xml", false).status, 401);
        // The same broken text got 401 without a token and gets 500 with one, so the token is
        // checked before the body.
        const Answer bad = post(sim, QStringLiteral("<nope"));
        QCOMPARE(bad.status, 500);
        QVERIFY(bad.body.contains(QLatin1String("faultstring")));
    }
};

LW_TEST_MAIN(TestInventorySoap)
#include "tst_inventorysoap.moc"
