/*
 * Turns service replies into invoice and line models, and an invoice into the document for upload.
 * A reply is parsed twice: serviceElementText takes the Messages text out of the SOAP envelope,
 * and memberTree parses that text as a document of its own. The readers then pick members by name
 * and let readRecords build the models. Absent or empty values become null texts or NaN, but a
 * value of the wrong shape fails the whole reading.
 */
#include "InvoiceXml.h"

#include "InvoiceItemModel.h"
#include "InvoiceMath.h"
#include "InvoiceModel.h"
#include "app/soap/SoapDocTemplates.h"
#include "app/utils/DateUtils.h"
#include "app/utils/XMLUtil.h"
#include "app/valueObjects/InvoiceItemVO.h"
#include "app/valueObjects/InvoiceVO.h"
#include "brenlo/tools/CoreTools.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>
#include <QXmlStreamReader>

namespace ledgerwick::invoicexml {

namespace {

// Expects the reader on a start tag and leaves it on the matching end tag: each child consumes its
// own end tag in the recursive call, so the first end tag seen in this loop is this element's.
QCborValue readElement(QXmlStreamReader &r)
{
    QCborMap members;
    for (const QXmlStreamAttribute &a : r.attributes())
        members.insert(a.name().toString(), a.value().toString());
    QString text;
    // An element with attributes is a map even without children, and its own text is then dropped.
    bool hasChildren = !members.isEmpty();
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement())
            break;
        if (r.isCharacters()) {
            text += r.text();
        } else if (r.isStartElement()) {
            hasChildren = true;
            const QString name = r.name().toString();
            const QCborValue child = readElement(r);
            // The first child of a name is stored alone, the second makes it [A, B], the third [A,
            // B, C]. An element itself never reads as an array, so an array here can only come
            // from repetition. An empty child is null rather than undefined, so it counts as
            // existing too.
            const QCborValue existing = members.value(name);
            if (existing.isUndefined()) {
                members.insert(name, child);
            } else if (existing.isArray()) {
                QCborArray list = existing.toArray();
                list.append(child);
                members.insert(name, list);
            } else {
                members.insert(name, QCborArray {existing, child});
            }
        }
    }
    if (hasChildren)
        return members;
    if (!text.isEmpty())
        return text;
    return QCborValue(QCborValue::Null);
}

// An absent member is none, one is a list of one.
QCborArray asList(const QCborValue &v)
{
    if (v.isUndefined())
        return {};
    if (v.isArray())
        return v.toArray();
    return QCborArray {v};
}

// Clears *ok for a map or an array and otherwise leaves it alone, so one flag can collect the
// failures of several fields.
QString textOf(const QCborValue &v, bool *ok)
{
    if (v.isUndefined() || v.isNull())
        return QString();
    if (!v.isString())
        *ok = false;
    return v.toString();
}

// Text that is no number gives NaN without failing the record; only a value with members or
// repetitions clears *ok. The C locale keeps "2.50" at 2.5 whatever the user's language.
double numberOf(const QCborValue &v, bool *ok)
{
    const QString t = textOf(v, ok).trimmed();
    if (t.isEmpty())
        return qQNaN();
    bool read = false;
    const double n = QLocale::c().toDouble(t, &read);
    return read ? n : qQNaN();
}

QCborValue messagesTree(const QString &reply)
{
    // Undefined results are harmless to the readers: toMap() of one is an empty map, so the next
    // lookup is undefined as well and their map test fails.
    const QString messages = serviceElementText(reply, QStringLiteral("Messages"));
    if (messages.isNull())
        return QCborValue();
    return memberTree(messages);
}

// Each member of `members` mapped by `fill` onto a new T; one that is no record or fails to map
// fails the whole reading, and nothing is kept.
template<typename T, typename Fill>
bool readRecords(const QCborValue &members, QList<T *> *out, QObject *parent, Fill fill)
{
    QList<T *> read;
    bool ok = true;
    for (const QCborValue &v : asList(members)) {
        if (!v.isMap()) {
            ok = false;
            break;
        }
        auto *record = new T(parent);
        // Listed before it is filled, so that a record failing halfway is deleted with the others.
        read.append(record);
        fill(v.toMap(), record, &ok);
        if (!ok)
            break;
    }
    if (!ok) {
        qDeleteAll(read);
        return false;
    }
    *out = read;
    return true;
}

QString number(double n)
{
    return brenlo::numberToText(n);
}

// Only the value is escaped; the name goes out as it is and has to be a valid element name.
void child(QString &out, const QString &name, const QString &value)
{
    out += u'<' + name + u'>' + XMLUtil::xmlEscape(value) + QStringLiteral("</") + name + u'>';
}

} // namespace

QString serviceElementText(const QString &reply, const QString &name)
{
    const QString ns = SoapDocTemplates::serviceNamespace();
    QXmlStreamReader r(reply);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == name && r.namespaceUri() == ns) {
            // An element found empty gives an empty text, not null, so callers can tell it from a
            // missing one. Reading stops at its end tag, so errors further on in the reply go
            // unnoticed.
            const QString text = r.readElementText(QXmlStreamReader::IncludeChildElements);
            return r.hasError() ? QString() : (text.isNull() ? QStringLiteral("") : text);
        }
    }
    return QString();
}

QCborValue memberTree(const QString &xml)
{
    QXmlStreamReader r(xml);
    QCborMap doc;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString name = r.name().toString();
            doc.insert(name, readElement(r));
        }
    }
    // An error anywhere in the text discards what was read up to then.
    if (r.hasError() || doc.isEmpty())
        return QCborValue();
    return doc;
}

bool readPendingInvoices(const QString &reply, QList<InvoiceModel *> *out, QObject *parent)
{
    const QCborValue invoices = messagesTree(reply).toMap().value(QStringLiteral("invoices"));
    // An invoices element with invoice children passes, and so does one with only attributes,
    // which gives an empty list. One without any members reads as null or text and fails.
    if (invoices.isUndefined() || invoices.isNull() || !invoices.isMap())
        return false;
    return readRecords<InvoiceModel>(invoices.toMap().value(QStringLiteral("invoice")), out, parent,
        [](const QCborMap &m, InvoiceModel *model, bool *ok) {
            QDateTime date;
            const QCborValue dateText = m.value(QStringLiteral("date"));
            // A missing date leaves the invoice with an invalid one; a date that is present but
            // unreadable fails the reading.
            if (!dateText.isUndefined() && !dateText.isNull()) {
                date = DateUtils::string2Date(textOf(dateText, ok));
                if (!date.isValid())
                    *ok = false;
            }
            InvoiceVO *vo = model->invoiceVO();
            vo->setId(textOf(m.value(QStringLiteral("id")), ok));
            vo->setAmount(numberOf(m.value(QStringLiteral("amount")), ok));
            vo->setDate(date);
            vo->setType(textOf(m.value(QStringLiteral("type")), ok));
            vo->setVendor_id(textOf(m.value(QStringLiteral("vendor_id")), ok));
        });
}

bool readInvoiceLines(const QString &reply, QList<InvoiceItemModel *> *out, QObject *parent)
{
    // This document has a root element named root around the items, whereas the pending invoices
    // are themselves the root element.
    const QCborValue items
        = messagesTree(reply).toMap().value(QStringLiteral("root")).toMap().value(QStringLiteral("items"));
    if (!items.isMap())
        return false;
    return readRecords<InvoiceItemModel>(items.toMap().value(QStringLiteral("item")), out, parent,
        [](const QCborMap &m, InvoiceItemModel *line, bool *ok) {
            InvoiceItemVO *vo = line->itemVO();
            vo->setUpc(textOf(m.value(QStringLiteral("upc")), ok));
            vo->setName(textOf(m.value(QStringLiteral("name")), ok));
            vo->setSize(textOf(m.value(QStringLiteral("size")), ok));
            vo->setRetail(numberOf(m.value(QStringLiteral("retail")), ok));
            vo->setVin(textOf(m.value(QStringLiteral("vin")), ok));
            // A missing or unreadable cost becomes 0 here, because roundCents turns NaN into 0;
            // the other numbers stay NaN.
            vo->setCost(invoicemath::roundCents(numberOf(m.value(QStringLiteral("cost")), ok)));
            vo->setCaseQuantity(numberOf(m.value(QStringLiteral("caseQuantity")), ok));
            vo->setUnitInCase(numberOf(m.value(QStringLiteral("unitInCase")), ok));
        });
}

QString payloadDate(const QDateTime &date)
{
    return DateUtils::formatDate(date, QStringLiteral("M/d/yy h:mm:ss a"), QStringLiteral("en_US"));
}

QString invoicePayload(const InvoiceModel *invoice, const QString &stationId)
{
    // The header and every line need their records, which are used untested; saveInvoice checks
    // this, and that the numbers are finite, before calling.
    const InvoiceVO *vo = invoice->invoiceVO();
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><Invoice><InvoiceHeader>");
    child(out, QStringLiteral("invoicenum"), vo->id());
    child(out, QStringLiteral("vendorid"), vo->vendor_id());
    child(out, QStringLiteral("date"), payloadDate(vo->date()));
    child(out, QStringLiteral("stationid"), stationId);
    child(out, QStringLiteral("mop"), invoice->mop());
    child(out, QStringLiteral("checknum"), invoice->checkNumber());
    out += QStringLiteral("</InvoiceHeader>");
    for (const InvoiceItemModel *line : invoice->lines()) {
        const InvoiceItemVO *item = line->itemVO();
        out += QStringLiteral("<InvoiceItems>");
        child(out, QStringLiteral("upc"), item->upc());
        child(out, QStringLiteral("vin"), item->vin());
        child(out, QStringLiteral("cost"), number(item->cost()));
        child(out, QStringLiteral("qty"), number(item->caseQuantity()));
        child(out, QStringLiteral("uic"), number(item->unitInCase()));
        out += QStringLiteral("</InvoiceItems>");
    }
    out += QStringLiteral("</Invoice>");
    return out;
}

} // namespace ledgerwick::invoicexml
