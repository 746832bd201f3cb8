// The inventory service on the EDI host: SOAP 1.1 at "/soap/InventoryService.php", answering the
// pending invoices of a station, the lines of one, the duplicate check, the invoice upload and
// the count upload of the caller's own stations, from inventory_soap.json. Replies use the
// namespace the request declared.
// Beside it the invoice pages: the vendor item numbers form, an invoice's other charges and the
// report form that receives or deletes a pending invoice (invoice_forms.json). Every path wants a
// live token.
#include "LegacyMethods.h"
#include "SimServer.h"

#include "brenlo/tools/CoreTools.h"

#include <QCborArray>
#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace sim {

namespace {

const QString Path = QStringLiteral("/soap/InventoryService.php");
// Elements are recognised by this namespace and not by prefix, so a client may choose its own
// prefix for the envelope.
const QString SoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

/** The operation element of a request body and its children's texts by local name. */
struct SoapCall
{
    // Stays empty until the operation element is met; readCall() uses that as its parsing state.
    QString operation;
    // Namespace of the operation element, reused for the reply's own elements.
    QString ns;
    // Keys are case-sensitive, and a repeated name keeps its last text.
    QHash<QString, QString> args;
    bool ok = false;
};

// Reads the body in one pass with three stages: skip to the envelope's Body, take the first
// element inside it as the operation, then take the start elements that follow as arguments.
// Header elements before Body are thus ignored.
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
            // Copied before reading on, because r.name() is a view that follows the reader's
            // current token.
            const QString name = r.name().toString();
            // Consumes everything up to the argument's end tag, so elements nested in it add to
            // its text and do not become arguments of their own.
            call.args.insert(name, r.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // Broken XML after a readable operation still makes the call invalid.
    call.ok = !r.hasError() && !call.operation.isEmpty();
    return call;
}

// Numbers need their own branches because QCborValue::toString() gives an empty string for
// anything but text. Null and boolean values therefore come out empty.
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
    // Member names become element names, so the data must use names valid in XML. Members listed
    // in skip are left out.
    w.writeStartElement(name);
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        if (!skip.contains(it.key().toString()))
            w.writeTextElement(it.key().toString(), text(it.value()));
    w.writeEndElement();
}

// Builds the envelope around what content writes. The callback runs inside the open response
// element, so it must close every element it opens, or the end tags below would close the wrong
// ones.
QByteArray envelope(const SoapCall &call, const std::function<void(QXmlStreamWriter &)> &content)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Namespaces written before the first start element are declared on that element, the
    // Envelope, so both prefixes hold for the whole document.
    w.writeNamespace(SoapNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(call.ns, QStringLiteral("ns1"));
    w.writeStartElement(SoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapNs, QStringLiteral("Body"));
    // The response is named after the operation: getInvoice is answered by getInvoiceResponse in
    // the caller's namespace.
    w.writeStartElement(call.ns, call.operation + QStringLiteral("Response"));
    content(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// SOAP 1.1 over HTTP carries a fault with status 500, so clients meet both an error status and a
// readable reason.
SimReply fault(const QString &code, const QString &message)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(SoapNs, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(SoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapNs, QStringLiteral("Body"));
    w.writeStartElement(SoapNs, QStringLiteral("Fault"));
    // The code is a qualified name given as text; its prefix must be the one declared above.
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:") + code);
    w.writeTextElement(QStringLiteral("faultstring"), message);
    // Also closes the three elements still open.
    w.writeEndDocument();
    return SimReply::raw(out, "text/xml; charset=utf-8", 500);
}

// A user whose rights deny the receiving form ("968", a component right by its page path) may
// neither upload invoices nor receive or delete them.
const QString ReceivingPage = QStringLiteral("/htdocs/reports/Store/InvoiceForm/index.php");

// The first component with the receiving page's path decides. A user without such a component, or
// without any rights in the data, is not denied.
bool receivingDenied(SimServer &s, const QString &email)
{
    const QCborArray components = s.data(QStringLiteral("users"))
                                      .toMap()
                                      .value(email)
                                      .toMap()
                                      .value(QStringLiteral("rights"))
                                      .toMap()
                                      .value(QStringLiteral("components"))
                                      .toArray();
    for (const QCborValue &c : components) {
        const QCborMap m = c.toMap();
        if (m.value(QStringLiteral("path")).toString() != ReceivingPage)
            continue;
        // The data may state a denial as false, as 0 or as the text "false"; any other value, a
        // missing one included, allows.
        const QCborValue allowed = m.value(QStringLiteral("allowed"));
        return allowed.isFalse() || (allowed.isInteger() && allowed.toInteger() == 0)
            || allowed.toString() == QLatin1String("false");
    }
    return false;
}

// A SOAP fault whose status is changed from 500 to 403. The invoice upload and the invoice report
// form both answer with it.
SimReply refused()
{
    SimReply r = fault(QStringLiteral("Client"), QStringLiteral("Inventory.Receiving is not allowed for this user."));
    r.status = 403;
    return r;
}

// Wraps the two result elements in the envelope. messages is written as text, so an XML document
// passed in it is escaped and the client has to parse it a second time.
SimReply reply(const SoapCall &call, const QString &messages, const QString &result)
{
    return SimReply::raw(envelope(call,
                             [&](QXmlStreamWriter &w) {
                                 // Tests for null and not for empty: QString() leaves the element
                                 // out, while an empty but non-null text would still write it.
                                 if (!messages.isNull())
                                     w.writeTextElement(call.ns, QStringLiteral("Messages"), messages);
                                 w.writeTextElement(call.ns, QStringLiteral("Result"), result);
                             }),
        "text/xml; charset=utf-8");
}

// This run's changes to the pending invoices: uploads (kept pending with their lines) and the
// invoices the report form received or deleted.
QString invoiceKey(const QString &station, const QString &id, const QString &vendor)
{
    // Joins the three parts that identify an invoice, for example "12|A1|7". The station must stay
    // first, because pendingOf() selects a station's uploads by that prefix.
    return station + u'|' + id + u'|' + vendor;
}

// Uploads are kept in a dynamic property of the server, so they belong to that server and end with
// it. An unset property gives an empty map. The trip through QVariantMap sorts members by name, so
// an uploaded invoice is written out in alphabetical member order.
QCborMap uploadedOf(SimServer &s)
{
    return QCborValue::fromVariant(s.property("lwPendingUploads")).toMap();
}

// Merges the loaded invoices with this run's uploads. Loaded ones come first, an upload with the
// same key takes the loaded one's place, and the remaining uploads follow. Received or deleted
// invoices are left out. The other handlers look invoices up through this list, so they agree on
// what is pending.
QCborArray pendingOf(SimServer &s, const QString &station)
{
    const QStringList received = s.property("lwReceivedInvoices").toStringList();
    const QCborMap uploaded = uploadedOf(s);
    QCborArray out;
    QStringList seen;
    const auto take = [&](const QCborMap &m) {
        // Both parts are read as text; an id stored as a number in the data would give an empty
        // part.
        const QString key = invoiceKey(
            station, m.value(QStringLiteral("id")).toString(), m.value(QStringLiteral("vendor_id")).toString());
        if (received.contains(key) || seen.contains(key))
            return;
        seen.append(key);
        out.append(uploaded.contains(key) ? uploaded.value(key).toMap() : m);
    };
    for (const QCborValue &v : s.data(QStringLiteral("inventory_soap")).toMap().value(station).toArray())
        take(v.toMap());
    // The separator belongs to the prefix: without it station 1 would also take the uploads of
    // station 12.
    for (auto it = uploaded.cbegin(); it != uploaded.cend(); ++it)
        if (it.key().toString().startsWith(station + u'|'))
            take(it.value().toMap());
    return out;
}

// Returns the first match, or an empty map, which callers test with isEmpty(). An empty vendor
// matches any vendor. A null date skips the date test, while any other date must equal the first
// ten characters of the stored one, its yyyy-MM-dd part.
QCborMap findInvoice(
    SimServer &s, const QString &station, const QString &id, const QString &vendor, const QString &date = QString())
{
    for (const QCborValue &v : pendingOf(s, station)) {
        const QCborMap m = v.toMap();
        if (m.value(QStringLiteral("id")).toString() == id
            && (vendor.isEmpty() || m.value(QStringLiteral("vendor_id")).toString() == vendor)
            && (date.isNull() || m.value(QStringLiteral("date")).toString().left(10) == date))
            return m;
    }
    return {};
}

// Writes no XML declaration, since the result is embedded as text in another document.
QString document(const std::function<void(QXmlStreamWriter &)> &content)
{
    QString out;
    QXmlStreamWriter w(&out);
    content(w);
    return out;
}

// Result carries the number of invoices. The lines are left out of each record, because a client
// asks for them one invoice at a time with getInvoice.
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

SimReply invoiceLines(SimServer &s, const SoapCall &call)
{
    // This operation spells its arguments with a small first letter, unlike the other invoice
    // calls; the lookup is case-sensitive.
    const QCborMap invoice = findInvoice(s, call.args.value(QStringLiteral("stationId")).trimmed(),
        call.args.value(QStringLiteral("invoiceNumber")).trimmed(),
        call.args.value(QStringLiteral("vendorId")).trimmed());
    // An unknown invoice is no fault: the item list stays empty and Result says "false".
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
    const QString date = call.args.value(QStringLiteral("InvoiceDate")).trimmed();
    const bool exists = !findInvoice(s, station, number, vendor, date).isEmpty();
    // The null first text leaves Messages out, so the answer is Result alone.
    return reply(call, QString(), exists ? QStringLiteral("true") : QStringLiteral("false"));
}

/** The children's texts of each element of that name, by child name. */
QList<QHash<QString, QString>> records(const QString &xml, const QString &name, bool *ok)
{
    QList<QHash<QString, QString>> out;
    QXmlStreamReader r(xml);
    QString root;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (root.isEmpty())
            root = r.name().toString();
        if (r.name() != name)
            continue;
        QHash<QString, QString> fields;
        // Walks the direct children and ends at the record's own end tag, which leaves the outer
        // loop at the next record.
        while (r.readNextStartElement()) {
            const QString field = r.name().toString();
            // Without a flag for child elements, a nested element raises a reader error, and that
            // turns ok false at the end.
            fields.insert(field, r.readElementText());
        }
        out.append(fields);
    }
    *ok = !r.hasError() && root == QLatin1String("Invoice");
    return out;
}

bool plainDecimal(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return re.match(text).hasMatch();
}

// The invoice document: a header with number, vendor, "M/d/yy h:mm:ss AM" date and the caller's
// station, then lines of plain decimals.
SimReply uploadInvoice(SimServer &s, const SoapCall &call)
{
    const QString file = call.args.value(QStringLiteral("File"));
    bool ok = false;
    const auto headers = records(file, QStringLiteral("InvoiceHeader"), &ok);
    // Overwrites ok from the first pass, which loses nothing: both passes read the same text to
    // its end.
    const auto lines = records(file, QStringLiteral("InvoiceItems"), &ok);
    // value(0) gives an empty hash when there is no header, so the reads below work before the
    // count is checked.
    const QHash<QString, QString> h = headers.value(0);
    const QString station = h.value(QStringLiteral("stationid"));
    const QString id = h.value(QStringLiteral("invoicenum"));
    const QString vendor = h.value(QStringLiteral("vendorid"));
    // Qt reads a two-digit year as 19yy, so the century is added: "3/5/24 1:00:00 PM" parses as
    // 1924 and becomes 2024. An unreadable date stays invalid.
    const QDateTime date = QLocale(QLocale::English, QLocale::UnitedStates)
                               .toDateTime(h.value(QStringLiteral("date")), QStringLiteral("M/d/yy h:mm:ss AP"))
                               .addYears(100);
    const QStringList headerFields {QStringLiteral("invoicenum"), QStringLiteral("vendorid"), QStringLiteral("date"),
        QStringLiteral("stationid"), QStringLiteral("mop"), QStringLiteral("checknum")};
    bool valid = ok && headers.size() == 1 && !id.isEmpty() && !vendor.isEmpty() && date.isValid()
        && s.data(QStringLiteral("inventory_soap")).toMap().contains(station);
    // These fields only have to be present; mop and checknum may be blank.
    for (const QString &f : headerFields)
        valid = valid && h.contains(f);
    QCborArray items;
    double amount = 0;
    // Lines are converted even when one is bad; the check after the loop discards them all, so
    // nothing is stored from a faulty document.
    for (const auto &line : lines) {
        for (const char *f : {"cost", "qty", "uic"})
            valid = valid && plainDecimal(line.value(QLatin1String(f)));
        QCborMap item;
        item.insert(QStringLiteral("upc"), line.value(QStringLiteral("upc")));
        item.insert(QStringLiteral("vin"), line.value(QStringLiteral("vin")));
        item.insert(QStringLiteral("cost"), line.value(QStringLiteral("cost")).toDouble());
        item.insert(QStringLiteral("caseQuantity"), line.value(QStringLiteral("qty")).toDouble());
        item.insert(QStringLiteral("unitInCase"), line.value(QStringLiteral("uic")).toDouble());
        // Cost is per unit, so cost 1.25, 2 cases and 12 units in a case add 30.
        amount += line.value(QStringLiteral("cost")).toDouble() * line.value(QStringLiteral("qty")).toDouble()
            * line.value(QStringLiteral("uic")).toDouble();
        items.append(item);
    }
    if (!valid)
        return fault(QStringLiteral("Client"), QStringLiteral("The invoice document cannot be read."));
    // An invoice that is already pending keeps its header members, and only its lines are replaced
    // below. A new one gets its header from the document.
    QCborMap invoice = findInvoice(s, station, id, vendor);
    if (invoice.isEmpty()) {
        invoice.insert(QStringLiteral("id"), id);
        // Rounds to cents: 30.004 becomes 30.
        invoice.insert(QStringLiteral("amount"), std::round(amount * 100) / 100);
        invoice.insert(QStringLiteral("date"), date.toString(QStringLiteral("yyyy-MM-dd")));
        invoice.insert(QStringLiteral("type"), QStringLiteral("MANUAL"));
        invoice.insert(QStringLiteral("vendor_id"), vendor);
    }
    invoice.insert(QStringLiteral("items"), items);
    QCborMap uploaded = uploadedOf(s);
    // Inserting under the same key replaces an earlier upload of the invoice, while the document
    // list below grows with each accepted upload.
    uploaded.insert(invoiceKey(station, id, vendor), invoice);
    s.setProperty("lwPendingUploads", uploaded.toVariantMap());
    QStringList docs = s.property("lwUploadedInvoices").toStringList();
    docs.append(file);
    s.setProperty("lwUploadedInvoices", docs);
    return reply(call, QStringLiteral("Invoice %1 received.").arg(id), QStringLiteral("true"));
}

// A count of the caller's own station: rows numbered from 0, price-book UPCs, quantities of 0 or
// more and times to the second; anything else is a fault. Accepted documents are kept per station.
SimReply uploadCount(SimServer &s, const SimRequest &request, const SoapCall &call)
{
    // The caller leads to an account, and the station must belong to that account before the
    // document is looked at.
    const QString email = legacyCaller(s, request);
    if (email.isEmpty())
        return fault(QStringLiteral("Client"), QStringLiteral("Not signed in."));
    const QString account = accountOfEmail(s, email);
    const QString station = call.args.value(QStringLiteral("StationId")).trimmed();
    if (!locationOfAccount(s, station, account))
        return fault(QStringLiteral("Client"), QStringLiteral("No such station: ") + station);
    // The UPCs of the account's own price book; a row with any other is refused.
    QSet<QString> known;
    for (const QCborValue &v :
        s.data(QStringLiteral("pricebook")).toMap().value(QStringLiteral("items")).toMap().value(account).toArray())
        known.insert(v.toMap().value(QStringLiteral("upc")).toString());
    const QString file = call.args.value(QStringLiteral("File"));
    QXmlStreamReader r(file);
    // Number of rows finished so far, and thereby the RowID the next row must carry.
    int items = 0;
    QString root, problem;
    QHash<QString, QString> row;
    const QRegularExpression quantity(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    // Tests one finished row and records only the first rule it breaks. RowID is compared as text,
    // so "01" does not pass for 1.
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
    // Stops at the first bad row, so the client hears of the earliest problem.
    while (!r.atEnd() && problem.isEmpty()) {
        r.readNext();
        if (r.isStartElement()) {
            // The first start element is the root, Items begins a fresh row, and every other
            // element is a field of the current row.
            if (root.isEmpty())
                root = r.name().toString();
            else if (r.name() == QLatin1String("Items"))
                row.clear();
            else
                row.insert(r.name().toString(), r.readElementText());
        } else if (r.isEndElement() && r.name() == QLatin1String("Items")) {
            // Must run before the increment, since the row's RowID is compared with the count of
            // rows before it.
            checkRow();
            ++items;
        }
    }
    // Tested before the row problem, so a wrong root element is reported as an unreadable document
    // even if a row also failed.
    if (r.hasError() || root != QLatin1String("MobileInventory"))
        return fault(QStringLiteral("Client"), QStringLiteral("The count document cannot be read."));
    if (!problem.isEmpty())
        return fault(QStringLiteral("Client"), problem);
    // Each accepted document is stored twice: in one list in order of arrival, and in the list of
    // its station.
    QStringList counts = s.property("lwUploadedCounts").toStringList();
    counts.append(file);
    s.setProperty("lwUploadedCounts", counts);
    QVariantMap byStation = s.property("lwCountsByStation").toMap();
    byStation[station] = byStation.value(station).toStringList() << file;
    s.setProperty("lwCountsByStation", byStation);
    return reply(
        call, QStringLiteral("%1 items counted at station %2.").arg(items).arg(station), QStringLiteral("true"));
}

// Checks the sign-in before parsing, so a caller without a live token gets 401 and not a SOAP
// fault. It then dispatches on the operation's local name; its namespace is not compared but only
// echoed.
SimReply inventoryService(SimServer &s, const SimRequest &r)
{
    if (legacyCaller(s, r).isEmpty())
        return SimReply::error(401, QStringLiteral("Sign in first."));
    const SoapCall call = readCall(r.body);
    if (!call.ok)
        return fault(QStringLiteral("Client"), QStringLiteral("The request is no SOAP envelope."));
    if (call.operation == QLatin1String("getPendingInvoicesByStationId"))
        return pendingInvoices(s, call);
    if (call.operation == QLatin1String("getInvoice"))
        return invoiceLines(s, call);
    if (call.operation == QLatin1String("ExistsPendingInvoice"))
        return existsInvoice(s, call);
    // Of the operations here only the invoice upload depends on the receiving right; a denied user
    // can still list invoices and read their lines.
    if (call.operation == QLatin1String("UploadInvoiceExt"))
        return receivingDenied(s, s.authorizedEmail(r)) ? refused() : uploadInvoice(s, call);
    if (call.operation == QLatin1String("UploadInvResultExt"))
        return uploadCount(s, r, call);
    return fault(QStringLiteral("Client"), QStringLiteral("Unknown operation ") + call.operation);
}

// The vendor item numbers form: exactly the app's multipart layout, with the boundary its header names.
SimReply vendorVins(SimServer &s, const SimRequest &r)
{
    if (legacyCaller(s, r).isEmpty())
        return SimReply::error(401, QStringLiteral("Sign in first."));
    const QByteArray type = r.header("Content-Type");
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!type.startsWith(prefix))
        return SimReply::error(400, QStringLiteral("A multipart form is expected."));
    // Everything after the prefix counts as the boundary, so quotes or a further parameter in the
    // header would make the parts differ from it.
    const QByteArray boundary = type.mid(prefix.size());
    // One part: its boundary line, a single Content-Disposition header, a blank line and a value
    // without line breaks. The anchor ties each match to the start of the remaining text.
    static const QRegularExpression part(QStringLiteral("^--([a-y]{32})\r\nContent-Disposition: form-data; "
                                                        "name=\"(\\w+)\"\r\n\r\n([^\r\n]*)\r\n"));
    QString rest = QString::fromUtf8(r.body);
    QList<QPair<QString, QString>> fields;
    // Cuts one part off the front per round, so whatever does not fit the layout stays in rest and
    // is refused below.
    for (QRegularExpressionMatch m = part.match(rest); m.hasMatch(); m = part.match(rest)) {
        if (m.captured(1).toLatin1() != boundary)
            return SimReply::error(400, QStringLiteral("The parts do not use the header's boundary."));
        fields.append({m.captured(2), m.captured(3)});
        rest = rest.mid(m.capturedLength());
    }
    const QStringList names {
        QStringLiteral("action"), QStringLiteral("stationid"), QStringLiteral("vendorid"), QStringLiteral("sDate")};
    QStringList got;
    for (const auto &f : fields)
        got.append(f.first);
    // What remains must be exactly the closing delimiter, without a line break after it. The names
    // are compared before any field is indexed, which guarantees that all four exist.
    if (rest != QStringLiteral("--") + QString::fromLatin1(boundary) + QStringLiteral("--") || got != names
        || fields[0].second != QLatin1String("setvendor")
        || !s.data(QStringLiteral("inventory_soap")).toMap().contains(fields[1].second)
        || !QDate::fromString(fields[3].second, QStringLiteral("yyyy-MM-dd")).isValid())
        return SimReply::error(400, QStringLiteral("The form is not the vendor form."));
    // A vendor without rows gives an empty list, not an error.
    const QCborArray rows = s.data(QStringLiteral("invoice_forms"))
                                .toMap()
                                .value(QStringLiteral("vins"))
                                .toMap()
                                .value(fields[2].second)
                                .toArray();
    QCborMap out;
    out.insert(QStringLiteral("data"), rows);
    return SimReply::json(out);
}

// The other charges of one invoice: {success, data: [{amount}]}.
SimReply otherCharges(SimServer &s, const SimRequest &r)
{
    if (legacyCaller(s, r).isEmpty())
        return SimReply::error(401, QStringLiteral("Sign in first."));
    const QString tail = r.path.mid(QStringLiteral("/app.php/purchases/store_invoice/").size());
    QStringList parts;
    // Splits before decoding, so a segment holding %2F stays one part.
    for (const QString &p : tail.split(u'/'))
        parts.append(QUrl::fromPercentEncoding(p.toUtf8()));
    // The parts are station, vendor, date and invoice number, in that order. Their count is tested
    // first, which keeps the indexes within range.
    if (parts.size() != 4 || findInvoice(s, parts[0], parts[3], parts[1], parts[2]).isEmpty())
        return SimReply::error(404, QStringLiteral("No such invoice."));
    return SimReply::envelope(s.data(QStringLiteral("invoice_forms"))
                                  .toMap()
                                  .value(QStringLiteral("charges"))
                                  .toMap()
                                  .value(parts[3])
                                  .toArray());
}

// The invoice report form: "Save" receives the invoice, "Delete" removes it; both leave the list.
SimReply invoiceReport(SimServer &s, const SimRequest &r)
{
    if (legacyCaller(s, r).isEmpty())
        return SimReply::error(401, QStringLiteral("Sign in first."));
    // The same right as for the upload is needed for both Save and Delete.
    if (receivingDenied(s, s.authorizedEmail(r)))
        return refused();
    const QUrlQuery form = r.form();
    static const QStringList fields {QStringLiteral("Action"), QStringLiteral("printAsIsHtml"),
        QStringLiteral("RequirePage"), QStringLiteral("MethodOfPayment"), QStringLiteral("Credit"),
        QStringLiteral("Shift"), QStringLiteral("SuitablePaidoutId"), QStringLiteral("oShift"),
        QStringLiteral("qualityratingvalue"), QStringLiteral("invoices"), QStringLiteral("oRDetailsCategory"),
        QStringLiteral("oNewInvoiceDate"), QStringLiteral("oNewInvoiceTime"), QStringLiteral("oInputQuery"),
        QStringLiteral("oInputTab"), QStringLiteral("oSelectedTabSubtotalByTags"), QStringLiteral("oSelectSortOrder")};
    // Only the presence of the fields is checked; of their values, Action alone is read.
    for (const QString &f : fields)
        if (!form.hasQueryItem(f))
            return SimReply::error(400, QStringLiteral("Missing field ") + f);
    for (const char *k : {"Station", "date_form", "InvoiceId", "VendorName", "vendorid"})
        if (!r.query.hasQueryItem(QLatin1String(k)))
            return SimReply::error(400, QStringLiteral("Missing query key ") + QLatin1String(k));
    const auto q = [&](const char *k) { return r.query.queryItemValue(QLatin1String(k), QUrl::FullyDecoded); };
    const QString action = form.queryItemValue(QStringLiteral("Action"));
    // The query writes the date as 03/05/2024, while invoices are compared by 2024-03-05, hence
    // the conversion in the lookup below.
    const QDate date = QDate::fromString(q("date_form"), QStringLiteral("MM/dd/yyyy"));
    const QString station = q("Station"), id = q("InvoiceId"), vendor = q("vendorid");
    if ((action != QLatin1String("Save") && action != QLatin1String("Delete")) || !date.isValid()
        || findInvoice(s, station, id, vendor, date.toString(QStringLiteral("yyyy-MM-dd"))).isEmpty())
        return SimReply::error(400, QStringLiteral("No such pending invoice."));
    // Listing the key here is what takes the invoice off the pending list, for Save and Delete
    // alike. Sending the form a second time therefore finds no invoice and gets 400.
    QStringList received = s.property("lwReceivedInvoices").toStringList();
    received.append(invoiceKey(station, id, vendor));
    s.setProperty("lwReceivedInvoices", received);
    QStringList log = s.property("lwInvoiceDecisions").toStringList();
    // Keeps which action was taken, for example "Save 12|A1|7", since the list above does not tell
    // the two apart.
    log.append(action + u' ' + invoiceKey(station, id, vendor));
    s.setProperty("lwInvoiceDecisions", log);
    // The invoice number comes from the query, so it is escaped before it goes into the page.
    return SimReply::raw(QByteArray("<html><body><p>Invoice ") + id.toHtmlEscaped().toUtf8()
            + (action == QLatin1String("Save") ? " received" : " deleted") + ".</p></body></html>",
        "text/html; charset=utf-8");
}

void install(SimServer &server)
{
    server.addRoute("POST", Path, inventoryService);
    server.addRoute("POST", QStringLiteral("/reports/Store/InvoiceForm/ajax.actions.php"), vendorVins);
    // otherCharges() cuts this same prefix off the path; change both together.
    server.addRoute("GET", QStringLiteral("/app.php/purchases/store_invoice/*"), otherCharges);
    server.addRoute("POST", QStringLiteral("/reports/Store/Invoice/InvoiceEDIReport.php"), invoiceReport);
}

// Stands after Path and the other constants of this file, which are initialised in order of
// definition and so exist by the time install() can run.
const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
