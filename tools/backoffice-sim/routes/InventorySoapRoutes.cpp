// The inventory service on the EDI host: SOAP 1.1 at "/soap/InventoryService.php", answering the
// pending invoices of a station, the lines of one, the duplicate check, the invoice upload and
// the count upload of the caller's own stations, from inventory_soap.json. Replies use the
// namespace the request declared.
#include "LegacyMethods.h"
#include "SimServer.h"

#include "brenlo/tools/CoreTools.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace sim {

namespace {

const QString Path = QStringLiteral("/soap/InventoryService.php");
const QString SoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

/** The operation element of a request body and its children's texts by local name. */
struct SoapCall
{
    QString operation;
    QString ns;
    QHash<QString, QString> args;
    bool ok = false;
};

SoapCall readCall(const QByteArray &body)
{
    SoapCall call;
    QXmlStreamReader r(body);
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.namespaceUri() == SoapNs && r.name() == QLatin1String("Body")) {
            inBody = true;
        } else if (inBody && call.operation.isEmpty()) {
            call.operation = r.name().toString();
            call.ns = r.namespaceUri().toString();
        } else if (!call.operation.isEmpty()) {
            const QString name = r.name().toString();
            call.args.insert(name, r.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    call.ok = !r.hasError() && !call.operation.isEmpty();
    return call;
}

QString text(const QCborValue &v)
{
    if (v.isDouble())
        return brenlo::numberToText(v.toDouble());
    if (v.isInteger())
        return QString::number(v.toInteger());
    return v.toString();
}

// A record as child elements named after its members, in member order.
void writeRecord(QXmlStreamWriter &w, const QString &name, const QCborMap &record, const QStringList &skip = {})
{
    w.writeStartElement(name);
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        if (!skip.contains(it.key().toString()))
            w.writeTextElement(it.key().toString(), text(it.value()));
    w.writeEndElement();
}

QByteArray envelope(const SoapCall &call, const std::function<void(QXmlStreamWriter &)> &content)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(SoapNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(call.ns, QStringLiteral("ns1"));
    w.writeStartElement(SoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapNs, QStringLiteral("Body"));
    w.writeStartElement(call.ns, call.operation + QStringLiteral("Response"));
    content(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

SimReply fault(const QString &code, const QString &message)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(SoapNs, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(SoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapNs, QStringLiteral("Body"));
    w.writeStartElement(SoapNs, QStringLiteral("Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:") + code);
    w.writeTextElement(QStringLiteral("faultstring"), message);
    w.writeEndDocument();
    return SimReply::raw(out, "text/xml; charset=utf-8", 500);
}

SimReply reply(const SoapCall &call, const QString &messages, const QString &result)
{
    return SimReply::raw(envelope(call,
                             [&](QXmlStreamWriter &w) {
                                 if (!messages.isNull())
                                     w.writeTextElement(call.ns, QStringLiteral("Messages"), messages);
                                 w.writeTextElement(call.ns, QStringLiteral("Result"), result);
                             }),
        "text/xml; charset=utf-8");
}

QCborArray pendingOf(SimServer &s, const QString &station)
{
    const QStringList received = s.property("lwReceivedInvoices").toStringList();
    QCborArray out;
    for (const QCborValue &v : s.data(QStringLiteral("inventory_soap")).toMap().value(station).toArray())
        if (!received.contains(station + '|' + v.toMap().value(QStringLiteral("id")).toString()))
            out.append(v);
    return out;
}

QString document(const std::function<void(QXmlStreamWriter &)> &content)
{
    QString out;
    QXmlStreamWriter w(&out);
    content(w);
    return out;
}

SimReply pendingInvoices(SimServer &s, const SoapCall &call)
{
    const QCborArray pending = pendingOf(s, call.args.value(QStringLiteral("StationId")).trimmed());
    return reply(call, document([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("invoices"));
        for (const QCborValue &v : pending)
            writeRecord(w, QStringLiteral("invoice"), v.toMap(), {QStringLiteral("items")});
        w.writeEndElement();
    }),
        QString::number(pending.size()));
}

QCborMap findInvoice(SimServer &s, const QString &station, const QString &id, const QString &vendor)
{
    for (const QCborValue &v : pendingOf(s, station)) {
        const QCborMap m = v.toMap();
        if (m.value(QStringLiteral("id")).toString() == id
            && (vendor.isEmpty() || m.value(QStringLiteral("vendor_id")).toString() == vendor))
            return m;
    }
    return {};
}

SimReply invoiceLines(SimServer &s, const SoapCall &call)
{
    const QCborMap invoice = findInvoice(s, call.args.value(QStringLiteral("stationId")).trimmed(),
        call.args.value(QStringLiteral("invoiceNumber")).trimmed(),
        call.args.value(QStringLiteral("vendorId")).trimmed());
    const QCborArray lines = invoice.value(QStringLiteral("items")).toArray();
    return reply(call, document([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("root"));
        w.writeStartElement(QStringLiteral("items"));
        for (const QCborValue &v : lines)
            writeRecord(w, QStringLiteral("item"), v.toMap());
        w.writeEndElement();
        w.writeEndElement();
    }),
        invoice.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
}

SimReply existsInvoice(SimServer &s, const SoapCall &call)
{
    const QString station = call.args.value(QStringLiteral("StationId")).trimmed();
    const QString number = call.args.value(QStringLiteral("InvoiceNumber")).trimmed();
    const QString vendor = call.args.value(QStringLiteral("VendorId")).trimmed();
    bool exists = !findInvoice(s, station, number, vendor).isEmpty();
    for (const QString &key : s.property("lwReceivedInvoices").toStringList())
        exists = exists || key == station + '|' + number;
    return reply(call, QString(), exists ? QStringLiteral("true") : QStringLiteral("false"));
}

// The invoice document travels as text; it must be a well-formed Invoice with its header.
SimReply uploadInvoice(SimServer &s, const SoapCall &call)
{
    const QString file = call.args.value(QStringLiteral("File"));
    QXmlStreamReader r(file);
    QString root, station, id;
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (root.isEmpty())
                root = r.name().toString();
            current = r.name().toString();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            if (current == QLatin1String("id") && id.isEmpty())
                id = r.text().toString();
            if ((current == QLatin1String("station_id") || current == QLatin1String("StationId")) && station.isEmpty())
                station = r.text().toString();
        }
    }
    if (r.hasError() || root != QLatin1String("Invoice"))
        return fault(QStringLiteral("Client"), QStringLiteral("The invoice document cannot be read."));
    QStringList received = s.property("lwReceivedInvoices").toStringList();
    received.append(station + '|' + id);
    s.setProperty("lwReceivedInvoices", received);
    QStringList docs = s.property("lwUploadedInvoices").toStringList();
    docs.append(file);
    s.setProperty("lwUploadedInvoices", docs);
    return reply(call, QStringLiteral("Invoice %1 received.").arg(id), QStringLiteral("true"));
}

// A count of the caller's own station: rows numbered from 0, price-book UPCs, quantities of 0 or
// more and times to the second; anything else is a fault. Accepted documents are kept per station.
SimReply uploadCount(SimServer &s, const SimRequest &request, const SoapCall &call)
{
    const QString email = legacyCaller(s, request);
    if (email.isEmpty())
        return fault(QStringLiteral("Client"), QStringLiteral("Not signed in."));
    const QString account = accountOfEmail(s, email);
    const QString station = call.args.value(QStringLiteral("StationId")).trimmed();
    if (!locationOfAccount(s, station, account))
        return fault(QStringLiteral("Client"), QStringLiteral("No such station: ") + station);
    QSet<QString> known;
    for (const QCborValue &v :
        s.data(QStringLiteral("pricebook")).toMap().value(QStringLiteral("items")).toMap().value(account).toArray())
        known.insert(v.toMap().value(QStringLiteral("upc")).toString());
    const QString file = call.args.value(QStringLiteral("File"));
    QXmlStreamReader r(file);
    int items = 0;
    QString root, problem;
    QHash<QString, QString> row;
    const QRegularExpression quantity(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    auto checkRow = [&] {
        if (row.value(QStringLiteral("RowID")) != QString::number(items))
            problem = QStringLiteral("RowID %1 out of order").arg(row.value(QStringLiteral("RowID")));
        else if (!known.contains(row.value(QStringLiteral("UPC"))))
            problem = QStringLiteral("Unknown UPC ") + row.value(QStringLiteral("UPC"));
        else if (!quantity.match(row.value(QStringLiteral("QTY"))).hasMatch())
            problem = QStringLiteral("Bad QTY ") + row.value(QStringLiteral("QTY"));
        else if (!QDateTime::fromString(row.value(QStringLiteral("Time")), QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                      .isValid())
            problem = QStringLiteral("Bad Time ") + row.value(QStringLiteral("Time"));
    };
    while (!r.atEnd() && problem.isEmpty()) {
        r.readNext();
        if (r.isStartElement()) {
            if (root.isEmpty())
                root = r.name().toString();
            else if (r.name() == QLatin1String("Items"))
                row.clear();
            else
                row.insert(r.name().toString(), r.readElementText());
        } else if (r.isEndElement() && r.name() == QLatin1String("Items")) {
            checkRow();
            ++items;
        }
    }
    if (r.hasError() || root != QLatin1String("MobileInventory"))
        return fault(QStringLiteral("Client"), QStringLiteral("The count document cannot be read."));
    if (!problem.isEmpty())
        return fault(QStringLiteral("Client"), problem);
    QStringList counts = s.property("lwUploadedCounts").toStringList();
    counts.append(file);
    s.setProperty("lwUploadedCounts", counts);
    QVariantMap byStation = s.property("lwCountsByStation").toMap();
    byStation[station] = byStation.value(station).toStringList() << file;
    s.setProperty("lwCountsByStation", byStation);
    return reply(
        call, QStringLiteral("%1 items counted at station %2.").arg(items).arg(station), QStringLiteral("true"));
}

SimReply inventoryService(SimServer &s, const SimRequest &r)
{
    const SoapCall call = readCall(r.body);
    if (!call.ok)
        return fault(QStringLiteral("Client"), QStringLiteral("The request is no SOAP envelope."));
    if (call.operation == QLatin1String("getPendingInvoicesByStationId"))
        return pendingInvoices(s, call);
    if (call.operation == QLatin1String("getInvoice"))
        return invoiceLines(s, call);
    if (call.operation == QLatin1String("ExistsPendingInvoice"))
        return existsInvoice(s, call);
    if (call.operation == QLatin1String("UploadInvoiceExt"))
        return uploadInvoice(s, call);
    if (call.operation == QLatin1String("UploadInvResultExt"))
        return uploadCount(s, r, call);
    return fault(QStringLiteral("Client"), QStringLiteral("Unknown operation ") + call.operation);
}

void install(SimServer &server)
{
    server.addRoute("POST", Path, inventoryService);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
