#include "Json.h"

#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QDateTime>
#include <QMetaProperty>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cmath>

namespace brenlo {

namespace {

void write(QCborStreamWriter &w, simdjson::dom::element e)
{
    using T = simdjson::dom::element_type;
    switch (e.type()) {
    case T::ARRAY: {
        simdjson::dom::array a = e.get_array().value_unsafe();
        w.startArray(a.size());
        for (simdjson::dom::element c : a)
            write(w, c);
        w.endArray();
        break;
    }
    case T::OBJECT: {
        simdjson::dom::object o = e.get_object().value_unsafe();
        w.startMap(o.size());
        for (auto field : o) {
            const std::string_view k = field.key;
            w.appendTextString(k.data(), qsizetype(k.size()));
            write(w, field.value);
        }
        w.endMap();
        break;
    }
    case T::INT64:
        w.append(qint64(e.get_int64().value_unsafe()));
        break;
    case T::UINT64: {
        const uint64_t u = e.get_uint64().value_unsafe();
        if (u <= uint64_t(std::numeric_limits<qint64>::max()))
            w.append(qint64(u));
        else
            w.append(double(u));
        break;
    }
    case T::DOUBLE:
        w.append(e.get_double().value_unsafe());
        break;
    case T::STRING: {
        const std::string_view s = e.get_string().value_unsafe();
        w.appendTextString(s.data(), qsizetype(s.size()));
        break;
    }
    case T::BOOL:
        w.append(e.get_bool().value_unsafe());
        break;
    case T::NULL_VALUE:
        w.append(nullptr);
        break;
    }
}

nlohmann::ordered_json toNlohmann(const QCborValue &v)
{
    switch (v.type()) {
    case QCborValue::Integer:
        return v.toInteger();
    case QCborValue::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return nullptr;
        return d;
    }
    case QCborValue::String:
        return v.toString().toStdString();
    case QCborValue::True:
        return true;
    case QCborValue::False:
        return false;
    case QCborValue::ByteArray:
        return v.toByteArray().toBase64().toStdString();
    case QCborValue::DateTime:
        return v.toDateTime().toString(Qt::ISODateWithMs).toStdString();
    case QCborValue::Url:
        return v.toUrl().toString().toStdString();
    case QCborValue::Array: {
        auto out = nlohmann::ordered_json::array();
        for (const QCborValue &e : v.toArray())
            out.push_back(toNlohmann(e));
        return out;
    }
    case QCborValue::Map: {
        auto out = nlohmann::ordered_json::object();
        const QCborMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            out[it.key().toString().toStdString()] = toNlohmann(it.value());
        return out;
    }
    case QCborValue::Tag:
        return toNlohmann(v.taggedValue());
    default:
        return nullptr;
    }
}

} // namespace

namespace {

QCborValue parseDocument(const char *data, qsizetype size, bool padded, QString *error)
{
    // One parser per thread keeps its buffers between calls; an unpadded text goes to its buffer.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    const auto err = parser.parse(data, size_t(size), !padded).get(root);
    if (err) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(err));
        return QCborValue(QCborSimpleType::Undefined);
    }
    // Streamed to CBOR bytes and read back: building a QCborMap key by key is quadratic.
    QByteArray bytes;
    bytes.reserve(size);
    {
        QCborStreamWriter w(&bytes);
        write(w, root);
    }
    if (error)
        error->clear();
    return QCborValue::fromCbor(bytes);
}

/** Allocated bytes after the text's end (data_ptr() is not const, but reading it changes nothing). */
qsizetype spareAtEnd(const QByteArray &text)
{
    return const_cast<QByteArray &>(text).data_ptr().freeSpaceAtEnd();
}

} // namespace

QCborValue Json::parse(QByteArrayView text, QString *error)
{
    return parseDocument(text.data(), text.size(), false, error);
}

QCborValue Json::parse(const QByteArray &text, QString *error)
{
    static_assert(Padding >= qsizetype(simdjson::SIMDJSON_PADDING));
    return parseDocument(text.constData(), text.size(), spareAtEnd(text) >= Padding, error);
}

QByteArray Json::stringify(const QCborValue &value, int indent)
{
    const std::string s = toNlohmann(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QByteArray Json::stringify(const QCborValue &value, bool pretty)
{
    const std::string s = toNlohmann(value).dump(pretty ? 2 : -1, ' ', false,
                                                 nlohmann::ordered_json::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QByteArray Json::stringify(const QVariant &value, bool pretty)
{
    return stringify(fromVariant(value), pretty);
}

QCborValue Json::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QCborValue(QCborValue::Null);
    switch (value.metaType().id()) {
    case QMetaType::QCborValue:
        return value.value<QCborValue>();
    case QMetaType::QCborMap:
        return value.value<QCborMap>();
    case QMetaType::QCborArray:
        return value.value<QCborArray>();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QCborArray a;
        for (const QVariant &e : value.toList())
            a.append(fromVariant(e));
        return a;
    }
    case QMetaType::QVariantMap: {
        QCborMap m;
        const QVariantMap src = value.toMap();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            m.insert(it.key(), fromVariant(it.value()));
        return m;
    }
    case QMetaType::QVariantHash: {
        QCborMap m;
        const QVariantHash src = value.toHash();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            m.insert(it.key(), fromVariant(it.value()));
        return m;
    }
    default:
        break;
    }
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *o = value.value<QObject *>();
        if (!o)
            return QCborValue(QCborValue::Null);
        if (auto *list = qobject_cast<const platform::ListCollection *>(o))
            return fromVariant(list->source());
        // A record writes its own fields, in declaration order.
        QCborMap m;
        const QMetaObject *mo = o->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (p.isStored())
                m.insert(QString::fromLatin1(p.name()), fromVariant(p.read(o)));
        }
        return m;
    }
    return QCborValue::fromVariant(value);
}

} // namespace brenlo
