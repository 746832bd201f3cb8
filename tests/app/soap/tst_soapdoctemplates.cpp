// The inventory service's bodies: filled once, each value escaped once, well-formed.
#include "TestSupport.h"

#include "app/soap/SoapDocTemplates.h"

#include <QXmlStreamReader>

using namespace ledgerwick;
using Values = SoapDocTemplates::Values;

namespace {

// Pins the exact text that SoapDocTemplates::fill produces for the inventory service, then reads
// it back with an XML parser. The golden rows compare whole strings, so a change of prefix,
// element order or whitespace in a template shows up here. The other tests check that a value, or
// a whole document carried as text, comes out of the envelope as it went in. The namespace is
// shared static state, set once before the tests, and the expected strings are built from this
// same constant.
const QString Ns = QStringLiteral("https://edi.test/InventoryService/");
// Opens the envelope as far as the Body, and EnvEnd closes it. The count upload and the two count
// fragments do not use the pair: the first has its own prefixes, the others have no envelope.
const QString Env = QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                   "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><SOAP-ENV:Body>");
const QString EnvEnd = QStringLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>");

QString item(const QString &row, const QString &upc, const QString &qty, const QString &time)
{
    return SoapDocTemplates::fill(SoapDocTemplates::MobileInventoryItemTemplateTxt(),
        {{QStringLiteral("RowID"), row}, {QStringLiteral("UPC"), upc}, {QStringLiteral("QTY"), qty},
            {QStringLiteral("Time"), time}});
}

// The count document as the cycle count builds it.
QString countDocument()
{
    // Values are escaped when a row is filled, and the joined rows then go in as markup. The
    // result is a complete document with its own XML declaration, so it can only travel inside an
    // envelope as escaped text.
    const QString items = item(QStringLiteral("1"), QStringLiteral("012345678905"), QStringLiteral("3"),
                              QStringLiteral("2026-12-27 10:15:00"))
        + item(
            QStringLiteral("2"), QStringLiteral("4011"), QStringLiteral("12.5"), QStringLiteral("2026-12-27 10:16:30"));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
        + SoapDocTemplates::fill(
            SoapDocTemplates::MobileInventoryTemplateTxt(), {{QStringLiteral("MobileInventory"), items}});
}

// The text of the first element of that local name, and whether the whole text is well-formed.
QString elementText(const QString &xml, const QString &name, bool *wellFormed = nullptr)
{
    // Reading goes on to the end after the element is found, since an error further down must
    // still clear wellFormed. An absent element and an empty one give strings that compare equal.
    // An element with child elements counts as an error, because readElementText() accepts only
    // text here.
    QXmlStreamReader r(xml);
    QString found;
    bool seen = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!seen && r.isStartElement() && r.name() == name) {
            found = r.readElementText();
            seen = true;
        }
    }
    if (wellFormed)
        *wellFormed = !r.hasError();
    return found;
}

} // namespace

class TestSoapDocTemplates : public QObject
{
    Q_OBJECT

private slots:
    // Runs before golden_data(), which matters because the rows there take their template text
    // while the table is being built.
    void initTestCase() { SoapDocTemplates::setServiceNamespace(Ns); }

    void golden_data()
    {
        // Names and types here must agree with the QFETCH lines in golden(), which look the
        // columns up by name.
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");

        // "+" binds tighter than "<<", so the whole sum from Env to EnvEnd is one cell, the
        // expected text.
        QTest::newRow("pending invoices") << SoapDocTemplates::getPendingInvoicesByStationIdTemplateTxt()
                                          << Values {{QStringLiteral("StationId"), QStringLiteral("15")}}
                                          << Env + "<m:getPendingInvoicesByStationId xmlns:m=\"" + Ns
                + "\"><m:StationId>15</m:StationId>"
                  "</m:getPendingInvoicesByStationId>"
                + EnvEnd;
        // Keys name placeholders and not elements: InvoiceId fills invoiceNumber. In element text
        // "&", "<" and ">" are escaped, while both kinds of quotes stay as they are.
        QTest::newRow("invoice, escaped id and quotes")
            << SoapDocTemplates::getInvoiceTemplateTxt()
            << Values {{QStringLiteral("StationId"), QStringLiteral("101")},
                   {QStringLiteral("InvoiceId"), QStringLiteral("A&B<7>")},
                   {QStringLiteral("InvoiceDate"), QStringLiteral("2026-12-24")},
                   {QStringLiteral("VendorId"), QStringLiteral("\"V\" 'x'")}}
            << Env + "<m:getInvoice xmlns:m=\"" + Ns
                + "\"><m:stationId>101</m:stationId>"
                  "<m:invoiceNumber>A&amp;B&lt;7&gt;</m:invoiceNumber><m:invoiceDate>2026-12-24</m:invoiceDate>"
                  "<m:vendorId>\"V\" 'x'</m:vendorId></m:getInvoice>"
                + EnvEnd;
        // This body starts with an XML declaration and the other enveloped ones do not, so fill()
        // must leave the start of a template alone.
        QTest::newRow("exists, with declaration")
            << SoapDocTemplates::existsPendingInvoiceTemplateTxt()
            << Values {{QStringLiteral("StationId"), QStringLiteral("101")},
                   {QStringLiteral("InvoiceDate"), QStringLiteral("2026-12-24")},
                   {QStringLiteral("InvoiceNumber"), QStringLiteral("INV&<1")},
                   {QStringLiteral("VendorId"), QStringLiteral("501")}}
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Env + "<m:ExistsPendingInvoice xmlns:m=\"" + Ns
                + "\">"
                  "<m:StationId>101</m:StationId><m:InvoiceDate>2026-12-24</m:InvoiceDate>"
                  "<m:InvoiceNumber>INV&amp;&lt;1</m:InvoiceNumber><m:VendorId>501</m:VendorId></"
                  "m:ExistsPendingInvoice>"
                + EnvEnd;
        // The invoice is a string to the service, so its tags are escaped too. CheckIn is fixed in
        // the template and takes no value.
        QTest::newRow("invoice upload, document as text")
            << SoapDocTemplates::uploadInvoiceExtTemplateTxt()
            << Values {{QStringLiteral("InvoiceData"), QStringLiteral("<Invoice number=\"7\">A&B</Invoice>")}}
            << Env + "<m:UploadInvoiceExt xmlns:m=\"" + Ns
                + "\"><m:File>&lt;Invoice number=\"7\"&gt;A&amp;B&lt;/Invoice&gt;</m:File>"
                  "<m:CheckIn>0</m:CheckIn></m:UploadInvoiceExt>"
                + EnvEnd;
        // The XML comment before File and the fixed SetupMode belong to the expected text, so
        // removing either from the template fails this row.
        QTest::newRow("count upload")
            << SoapDocTemplates::UploadInvResultExtTemplateTxt()
            << Values {{QStringLiteral("StationId"), QStringLiteral("101")},
                   {QStringLiteral("File"), QStringLiteral("<a>&</a>")}}
            << "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:inv=\"" + Ns
                + "\">"
                  "<soapenv:Header/><soapenv:Body><inv:UploadInvResultExt><inv:StationId>101</"
                  "inv:StationId><!--Optional:-->"
                  "<inv:File>&lt;a&gt;&amp;&lt;/a&gt;</inv:File><inv:SetupMode>0</inv:SetupMode></"
                  "inv:UploadInvResultExt>"
                  "</soapenv:Body></soapenv:Envelope>";
        QTest::newRow("count item")
            << SoapDocTemplates::MobileInventoryItemTemplateTxt()
            << Values {{QStringLiteral("RowID"), QStringLiteral("1")}, {QStringLiteral("UPC"), QStringLiteral("<012>")},
                   {QStringLiteral("QTY"), QStringLiteral("3")}, {QStringLiteral("Time"), QStringLiteral("10:15")}}
            << QStringLiteral("<Items><RowID>1</RowID><UPC>&lt;012&gt;</UPC><QTY>3</QTY><Time>10:15</Time></Items>");
        // The exception to escaping: this value goes in as it is. Callers must pass finished
        // markup whose own values are already escaped, as the filled item rows are.
        QTest::newRow("count document takes markup")
            << SoapDocTemplates::MobileInventoryTemplateTxt()
            << Values {{QStringLiteral("MobileInventory"), QStringLiteral("<Items/>")}}
            << QStringLiteral("<MobileInventory><Items/></MobileInventory>");
        // The value holds its own placeholder and the "$&" and "$1" of regular expression
        // replacements. Only the "&" may change, so fill() must neither scan inserted text again
        // nor treat it as a replacement pattern.
        QTest::newRow("no second expansion")
            << SoapDocTemplates::getPendingInvoicesByStationIdTemplateTxt()
            << Values {{QStringLiteral("StationId"), QStringLiteral("$& {{StationId}} $1")}}
            << Env + "<m:getPendingInvoicesByStationId xmlns:m=\"" + Ns
                + "\"><m:StationId>$&amp; {{StationId}} $1</m:StationId>"
                  "</m:getPendingInvoicesByStationId>"
                + EnvEnd;
    }

    void golden()
    {
        QFETCH(QString, templateText);
        QFETCH(Values, values);
        QFETCH(QString, expected);
        const QString filled = SoapDocTemplates::fill(templateText, values);
        QCOMPARE(filled, expected);
        // Several templates are written over more than one source line here, but the filled body
        // has to stay on one.
        QVERIFY(!filled.contains('\n'));
        bool wellFormed = false;
        // No element is called "none", so the returned text is of no interest; the call is made
        // for its check of the whole document.
        elementText(filled, QStringLiteral("none"), &wellFormed);
        QVERIFY(wellFormed);
    }

    void valuesSurviveTheTrip()
    {
        const QString id = QStringLiteral("7 & <8> \"9\"");
        // InvoiceDate and VendorId are left out on purpose, for the checks on unfilled
        // placeholders below.
        const QString filled = SoapDocTemplates::fill(SoapDocTemplates::getInvoiceTemplateTxt(),
            {{QStringLiteral("InvoiceId"), id}, {QStringLiteral("StationId"), QStringLiteral("15")}});
        bool ok = false;
        // The id is sent as 7 &amp; &lt;8&gt; "9" and the parser turns it back. Escaping twice
        // would leave "&amp;" in the text read here.
        QCOMPARE(elementText(filled, QStringLiteral("invoiceNumber"), &ok), id);
        QVERIFY(ok);
        // Placeholders without a value go empty rather than to the service.
        QCOMPARE(elementText(filled, QStringLiteral("vendorId")), QString());
        QVERIFY(!filled.contains(QLatin1String("{{")));
    }

    void countTravelsAsText()
    {
        const QString doc = countDocument();
        const QString filled = SoapDocTemplates::fill(SoapDocTemplates::UploadInvResultExtTemplateTxt(),
            {{QStringLiteral("StationId"), QStringLiteral("101")}, {QStringLiteral("File"), doc}});
        QVERIFY(filled.indexOf(QLatin1String("<soapenv:Header/>"))
            < filled.indexOf(QLatin1String("<!--Optional:--><inv:File>")));
        bool ok = false;
        // The parser takes off one layer of escaping, so the text must equal the document exactly,
        // declaration included. Unescaped, that second declaration in the middle of the envelope
        // would make it malformed.
        const QString file = elementText(filled, QStringLiteral("File"), &ok);
        QVERIFY(ok);
        QCOMPARE(file, doc);
        QVERIFY(file.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?><MobileInventory><Items>")));
        QXmlStreamReader r(file);
        QStringList rows;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("RowID"))
                rows.append(r.readElementText());
        }
        // atEnd() is also true after an error, so the loop alone does not prove that the document
        // was read to its end.
        QVERIFY(!r.hasError());
        QCOMPARE(rows, (QStringList {QStringLiteral("1"), QStringLiteral("2")}));
    }

    void defaultNamespace()
    {
        // The base address already ends in a slash and the result must not double it. The
        // inventory tests pass a base without one.
        QCOMPARE(SoapDocTemplates::defaultNamespace(QStringLiteral("https://edi.example/")),
            QStringLiteral("https://edi.example/InventoryService/"));
    }
};

LW_TEST_MAIN(TestSoapDocTemplates)
#include "tst_soapdoctemplates.moc"
