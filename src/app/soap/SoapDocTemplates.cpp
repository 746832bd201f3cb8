/*
 * Builds the XML texts sent to the inventory service and fills in their placeholders. The template
 * methods wrap an operation in a SOAP envelope and insert the current service namespace, which is
 * held in one process-wide string. fill() then replaces the remaining double-brace names with the
 * caller's values. The namespace therefore has to be set before a template is fetched, and the
 * template fetched before it is filled.
 */
#include "SoapDocTemplates.h"

#include "app/utils/XMLUtil.h"

namespace ledgerwick {

namespace {

const QString BuiltInNamespace = QStringLiteral("https://edi.ledgerwick.invalid/InventoryService/");

QString &ns()
{
    // Handed out by reference, so the setter's assignment is what later templates read.
    static QString uri = BuiltInNamespace;
    return uri;
}

const QString SoapEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The envelope of the `m:` operations: no header, the encoding and the schema namespaces.
QString mEnvelope(const QString &body)
{
    // The two-argument form of arg() substitutes both markers in one pass, so a percent sign
    // followed by a digit inside the body is left alone.
    return QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"%1\""
                          " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\""
                          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                          " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                          "<SOAP-ENV:Body>%2</SOAP-ENV:Body></SOAP-ENV:Envelope>")
        .arg(SoapEnvelope, body);
}

QString mOperation(const QString &name, const QString &content)
{
    return QStringLiteral("<m:%1 xmlns:m=\"%2\">%3</m:%1>").arg(name, ns(), content);
}

} // namespace

QString SoapDocTemplates::serviceNamespace()
{
    return ns();
}

void SoapDocTemplates::setServiceNamespace(const QString &uri)
{
    // A template text fetched earlier keeps the namespace it was built with.
    ns() = uri.isEmpty() ? BuiltInNamespace : uri;
}

QString SoapDocTemplates::defaultNamespace(const QString &ediHost)
{
    QString host = ediHost;
    // Trailing slashes go first so that the joined path has exactly one: "host//" becomes
    // "host/InventoryService/".
    while (host.endsWith('/'))
        host.chop(1);
    return host + QStringLiteral("/InventoryService/");
}

QString SoapDocTemplates::UploadInvResultExtTemplateTxt()
{
    return QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"%1\" xmlns:inv=\"%2\"><soapenv:Header/><soapenv:Body>"
                          "<inv:UploadInvResultExt><inv:StationId>{{StationId}}</inv:StationId><!--Optional:-->"
                          "<inv:File>{{File}}</inv:File><inv:SetupMode>0</inv:SetupMode></inv:UploadInvResultExt>"
                          "</soapenv:Body></soapenv:Envelope>")
        .arg(SoapEnvelope, ns());
}

QString SoapDocTemplates::getPendingInvoicesByStationIdTemplateTxt()
{
    return mEnvelope(mOperation(
        QStringLiteral("getPendingInvoicesByStationId"), QStringLiteral("<m:StationId>{{StationId}}</m:StationId>")));
}

QString SoapDocTemplates::getInvoiceTemplateTxt()
{
    // Element names and placeholder names differ here: the value for invoiceNumber is looked up as
    // InvoiceId, whereas the ExistsPendingInvoice template looks it up as InvoiceNumber. A value
    // passed under the wrong name leaves the element empty without an error.
    return mEnvelope(mOperation(QStringLiteral("getInvoice"),
        QStringLiteral("<m:stationId>{{StationId}}</m:stationId>"
                       "<m:invoiceNumber>{{InvoiceId}}</m:invoiceNumber>"
                       "<m:invoiceDate>{{InvoiceDate}}</m:invoiceDate>"
                       "<m:vendorId>{{VendorId}}</m:vendorId>")));
}

QString SoapDocTemplates::uploadInvoiceExtTemplateTxt()
{
    return mEnvelope(mOperation(QStringLiteral("UploadInvoiceExt"),
        QStringLiteral("<m:File>{{InvoiceData}}</m:File><m:CheckIn>0</m:CheckIn>")));
}

QString SoapDocTemplates::existsPendingInvoiceTemplateTxt()
{
    // An XML declaration is valid only at the very start of a document, so it goes before the
    // envelope.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        + mEnvelope(mOperation(QStringLiteral("ExistsPendingInvoice"),
            QStringLiteral("<m:StationId>{{StationId}}</m:StationId>"
                           "<m:InvoiceDate>{{InvoiceDate}}</m:InvoiceDate>"
                           "<m:InvoiceNumber>{{InvoiceNumber}}</m:InvoiceNumber>"
                           "<m:VendorId>{{VendorId}}</m:VendorId>")));
}

QString SoapDocTemplates::MobileInventoryTemplateTxt()
{
    // The value goes in unescaped, so it has to be well-formed markup, such as Items elements that
    // have already been through fill().
    return QStringLiteral("<MobileInventory>{{MobileInventory}}</MobileInventory>");
}

QString SoapDocTemplates::MobileInventoryItemTemplateTxt()
{
    return QStringLiteral(
        "<Items><RowID>{{RowID}}</RowID><UPC>{{UPC}}</UPC><QTY>{{QTY}}</QTY><Time>{{Time}}</Time></Items>");
}

QString SoapDocTemplates::fill(const QString &templateText, const Values &values)
{
    QString out;
    out.reserve(templateText.size() * 2);
    qsizetype at = 0;
    while (at < templateText.size()) {
        const qsizetype open = templateText.indexOf(QLatin1String("{{"), at);
        // For "<a>{{X}}</a>" open is 3 and close is 6, the name is the one character at 5, and the
        // scan resumes at 8.
        const qsizetype close = open < 0 ? -1 : templateText.indexOf(QLatin1String("}}"), open + 2);
        if (close < 0) {
            // With no complete placeholder left, the rest is copied as it stands, including an
            // unclosed "{{".
            out += QStringView(templateText).mid(at);
            break;
        }
        out += QStringView(templateText).mid(at, open - at);
        const QString name = templateText.mid(open + 2, close - open - 2);
        QString value;
        // Names match exactly, including case and spaces, and the first pair wins when a name
        // occurs twice.
        for (const auto &v : values)
            if (v.first == name) {
                value = v.second;
                break;
            }
        out += name == QLatin1String("MobileInventory") ? value : XMLUtil::xmlEscape(value);
        at = close + 2;
    }
    return out;
}

} // namespace ledgerwick
