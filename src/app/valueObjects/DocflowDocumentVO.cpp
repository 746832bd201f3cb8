/*
 * Fills a document record from a CBOR reply, either a new record or one that already holds data.
 * Scalar fields are merged: each key is looked up, blank values are skipped, and the rest are
 * converted to text, date or number and handed to the setter. The image and message lists are
 * replaced on every update instead. Pages can later be dropped one by one from the stored image
 * list.
 */
#include "DocflowDocumentVO.h"

#include "brenlo/tools/DateParser.h"

#include <QCborArray>
#include <QLocale>

#include <cmath>

namespace ledgerwick {

namespace {

// A value the back office sends for "no value": missing, null, "", 0, NaN or false.
bool isBlank(const QCborValue &v)
{
    switch (v.type()) {
    case QCborValue::Undefined:
    case QCborValue::Null:
    case QCborValue::False:
    case QCborValue::Invalid:
        return true;
    case QCborValue::String:
        // Only the empty text is blank: "0" or a single space counts as a value.
        return v.toString().isEmpty();
    case QCborValue::Integer:
        return v.toInteger() == 0;
    case QCborValue::Double: {
        const double d = v.toDouble();
        return d == 0 || std::isnan(d);
    }
    // True, arrays and maps count as present, even when they are empty.
    default:
        return false;
    }
}

QString asText(const QCborValue &v)
{
    switch (v.type()) {
    case QCborValue::String:
        return v.toString();
    case QCborValue::Integer:
        return QString::number(v.toInteger());
    case QCborValue::Double:
        // Shortest form that reads back as the same double: 12.5 gives "12.5" and 7.0 gives "7",
        // so a whole number sent as a double still makes a plain id.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QCborValue::True:
        return QStringLiteral("true");
    default:
        return QString();
    }
}

// Numbers pass through, true counts as 1 and text is parsed after trimming, so " 12.50 " gives
// 12.5. Whatever cannot be read gives NaN rather than 0, which keeps it apart from a real zero.
double asNumber(const QCborValue &v)
{
    if (v.isInteger() || v.isDouble())
        return v.toDouble();
    if (v.isTrue())
        return 1;
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : qQNaN();
    }
    return qQNaN();
}

// A fresh list of the reply's elements, in order; empty when the reply has none.
QCborValue freshList(const QCborValue &v)
{
    if (v.isArray())
        return v.toArray();
    QCborArray out;
    if (v.isMap())
        for (auto it = v.toMap().cbegin(); it != v.toMap().cend(); ++it)
            out.append(it.value());
    return out;
}

} // namespace

QDateTime DocflowDocumentVO::readDate(const QCborValue &value)
{
    QString t = value.isString() ? value.toString() : asText(value);
    // Turns "2024-03-05" into "2024/03/05" before parsing. Unlike records::parseDate, there is no
    // second attempt for two-digit years.
    t.replace(u'-', u'/');
    return brenlo::DateParser::parse(t.trimmed());
}

DocflowDocumentVO *DocflowDocumentVO::parseDocument(const QCborValue &reply, QObject *parent)
{
    // The new record belongs to the given parent; with a null parent the caller has to delete it.
    return updateDocument(new DocflowDocumentVO(parent), reply);
}

DocflowDocumentVO *DocflowDocumentVO::updateDocument(DocflowDocumentVO *record, const QCborValue &reply)
{
    if (!record)
        return nullptr;
    // A reply that is no map gives an empty one, so the scalar fields stay as they are and both
    // lists become empty.
    const QCborMap map = reply.toMap();
    auto take = [&](const char *key, auto &&apply) {
        // A missing key yields Undefined, which isBlank treats like null, so the setter is not
        // called and the old value stays.
        const QCborValue v = map.value(QLatin1String(key));
        if (!isBlank(v))
            apply(v);
    };
// The first macro argument is both the reply key and the lambda's field, the second the setter's
// suffix: LW_TEXT(id, Id) reads "id" and calls setId.
#define LW_TEXT(name, Name) take(#name, [&](const QCborValue &v) { record->set##Name(asText(v)); })
#define LW_DATE(name, Name) take(#name, [&](const QCborValue &v) { record->set##Name(readDate(v)); })
    LW_TEXT(id, Id);
    LW_TEXT(station_id, Station_id);
    LW_DATE(date_scan, Date_scan);
    LW_DATE(date_document, Date_document);
    LW_TEXT(document_id, Document_id);
    LW_TEXT(shift_number, Shift_number);
    LW_DATE(date_open, Date_open);
    LW_TEXT(opened_by, Opened_by);
    LW_DATE(date_completion, Date_completion);
    LW_TEXT(completed_by, Completed_by);
    LW_TEXT(vendor_id, Vendor_id);
    LW_TEXT(doc_type, Doc_type);
    LW_TEXT(current_status, Current_status);
    LW_TEXT(related_entity_id, Related_entity_id);
    LW_TEXT(payment_type, Payment_type);
    LW_TEXT(payment_type_name, Payment_type_name);
    take("total_cost", [&](const QCborValue &v) { record->setTotal_cost(asNumber(v)); });
    LW_TEXT(check_number, Check_number);
    LW_TEXT(scanned_by_user_id, Scanned_by_user_id);
    LW_TEXT(expenses_category_id, Expenses_category_id);
    LW_TEXT(folder_id, Folder_id);
    LW_TEXT(source_type, Source_type);
    LW_DATE(date_deletion, Date_deletion);
    LW_TEXT(old_id, Old_id);
    LW_TEXT(vendor_name, Vendor_name);
    LW_TEXT(station_name, Station_name);
    LW_TEXT(opener_name, Opener_name);
    LW_TEXT(completer_name, Completer_name);
    LW_TEXT(scanner_name, Scanner_name);
#undef LW_TEXT
#undef LW_DATE
    // Any value that is not blank raises the flag; its type and content play no part.
    take("new_comment", [&](const QCborValue &) { record->setNew_comment(true); });
    take("has_comment", [&](const QCborValue &) { record->setHas_comment(true); });
    // Set outside take(), so a reply without the key empties the list instead of keeping the old
    // one.
    record->setImages(freshList(map.value(QLatin1String("images"))));
    record->setMessages(freshList(map.value(QLatin1String("messages"))));
    return record;
}

void DocflowDocumentVO::removeImageAt(int index)
{
    // Edits a local copy and stores it through setImages. With three pages, indexes 0 to 2 are
    // valid; others leave the record untouched.
    QCborArray pages = m_images.toArray();
    if (index < 0 || index >= pages.size())
        return;
    pages.removeAt(index);
    setImages(pages);
}

} // namespace ledgerwick
