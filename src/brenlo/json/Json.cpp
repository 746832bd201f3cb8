/*
 * Converts between JSON text, ordered CBOR values and QVariants. Reading goes through a simdjson
 * parser kept per thread; build() then copies the tree into Qt values, either directly or by way
 * of CBOR bytes for long objects and repeated keys. Writing walks a QCborValue recursively in
 * writeValue(), and QVariants are first turned into one by fromVariant(). The simdjson elements
 * point into the parser's buffers, so they must be used up before the same thread parses again.
 */
#include "Json.h"

#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QMetaProperty>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace brenlo {

namespace {

/**
 * The CBOR encoding of a parsed document, written straight into `out` (no stream writer and its
 * device between): QCborValue::fromCbor is the one linear-time way to fill ordered maps. Bytes go
 * through a raw cursor into room reserved ahead; finish() cuts `out` to what was written.
 */
class CborOut
{
public:
    CborOut(QByteArray &out, qsizetype expected) : m_out(out)
    {
        // The size is a first guess with a floor of 64 bytes. Until finish() runs, the tail of the
        // buffer holds unwritten bytes.
        m_out.resize(std::max<qsizetype>(expected, 64));
        m_at = m_out.data();
        m_end = m_at + m_out.size();
    }
    void finish() { m_out.truncate(m_at - m_out.constData()); }

    void value(simdjson::dom::element e)
    {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
        case T::ARRAY: {
            const simdjson::dom::array a = e.get_array().value_unsafe();
            // CBOR puts the element count before the elements, so no end marker is written.
            head(Array, a.size());
            for (simdjson::dom::element c : a)
                value(c);
            break;
        }
        case T::OBJECT: {
            const simdjson::dom::object o = e.get_object().value_unsafe();
            head(Map, o.size());
            // Members go out in document order and repeated keys are kept.
            for (auto field : o) {
                text(field.key);
                value(field.value);
            }
            break;
        }
        case T::INT64: {
            const int64_t i = e.get_int64().value_unsafe();
            // CBOR stores a negative i as -1 - i, so -5 is written as 4. Adding 1 before negating
            // keeps the smallest int64 from overflowing.
            if (i >= 0)
                head(Unsigned, uint64_t(i));
            else
                head(Negative, uint64_t(-(i + 1)));
            break;
        }
        case T::UINT64: {
            const uint64_t u = e.get_uint64().value_unsafe();
            // QCborValue integers are signed 64-bit, so a larger number becomes a double and may
            // lose low digits. build() must apply the same limit.
            if (u <= uint64_t(std::numeric_limits<qint64>::max()))
                head(Unsigned, u);
            else
                real(double(u));
            break;
        }
        case T::DOUBLE:
            real(e.get_double().value_unsafe());
            break;
        case T::STRING:
            text(e.get_string().value_unsafe());
            break;
        case T::BOOL:
            room(1);
            *m_at++ = char(e.get_bool().value_unsafe() ? 0xf5 : 0xf4);
            break;
        case T::NULL_VALUE:
            room(1);
            *m_at++ = char(0xf6);
            break;
        }
    }

private:
    // CBOR's major types, which fill the top three bits of an item's first byte.
    enum Major : uint8_t { Unsigned = 0, Negative = 1, Text = 3, Array = 4, Map = 5 };

    /** Makes room for `n` more bytes, growing the buffer by half again at least. */
    void room(size_t n)
    {
        if (size_t(m_end - m_at) >= n) [[likely]]
            return;
        // The resize may move the buffer, so the position is kept as an offset and both pointers
        // are set again. With 64 bytes full and 9 needed, the new size is max(73, 96) = 96.
        const qsizetype used = m_at - m_out.constData();
        m_out.resize(std::max<qsizetype>(used + qsizetype(n), m_out.size() + m_out.size() / 2));
        m_at = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }
    /** A major type with its argument in the shortest form. */
    void head(Major major, uint64_t n)
    {
        // The longest head is one type byte and eight argument bytes.
        room(9);
        const char m = char(major << 5);
        if (n < 24) {
            *m_at++ = char(m | char(n));
            return;
        }
        // Arguments up to 23 sit in the first byte; 24 to 27 there announce 1, 2, 4 or 8 more
        // bytes, highest first. A text of 300 bytes gives 0x79 0x01 0x2c.
        const int bytes = n <= 0xff ? 1 : n <= 0xffff ? 2 : n <= 0xffffffffu ? 4 : 8;
        *m_at++ = char(m | (bytes == 1 ? 24 : bytes == 2 ? 25 : bytes == 4 ? 26 : 27));
        for (int i = 0; i < bytes; ++i)
            *m_at++ = char(n >> (8 * (bytes - 1 - i)));
    }
    void text(std::string_view s)
    {
        head(Text, s.size());
        // head() reserved room for itself alone, so the body needs its own check before the copy.
        room(s.size());
        std::memcpy(m_at, s.data(), s.size());
        m_at += s.size();
    }
    void real(double d)
    {
        // The bit pattern is copied unchanged and written highest byte first, so the double comes
        // back exactly.
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        room(9);
        *m_at++ = char(0xfb);
        for (int i = 0; i < 8; ++i)
            *m_at++ = char(bits >> (8 * (7 - i)));
    }

    QByteArray &m_out;
    // The next byte to write; it stays between the start of m_out and m_end.
    char *m_at = nullptr;
    char *m_end = nullptr;
};

void writeString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (uchar(c) < 0x20) {
                out += "\\u00";
                out += hex[uchar(c) >> 4];
                out += hex[uchar(c) & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

/** Writes `v`; `indent` < 0 writes one line. */
void writeValue(QByteArray &out, const QCborValue &v, int indent, int level)
{
    const auto newline = [&](int depth) {
        out += '\n';
        out.append(qsizetype(indent) * depth, ' ');
    };
    switch (v.type()) {
    case QCborValue::Integer:
        out += QByteArray::number(v.toInteger());
        return;
    case QCborValue::Double: {
        char buf[Json::NumberLiteralRoom];
        out.append(buf, Json::writeNumberLiteral(v.toDouble(), buf));
        return;
    }
    case QCborValue::String:
        writeString(out, v.toString());
        return;
    case QCborValue::True:
        out += "true";
        return;
    case QCborValue::False:
        out += "false";
        return;
    // JSON has no binary type, so bytes become a Base64 string.
    case QCborValue::ByteArray:
        out += '"' + v.toByteArray().toBase64() + '"';
        return;
    case QCborValue::DateTime:
        writeString(out, v.toDateTime().toString(Qt::ISODateWithMs));
        return;
    case QCborValue::Url:
        writeString(out, v.toUrl().toString());
        return;
    case QCborValue::Array: {
        const QCborArray a = v.toArray();
        // Empty containers stay on one line even when indenting.
        if (a.isEmpty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const QCborValue &e : a) {
            if (!first)
                out += ',';
            first = false;
            // An indent of 0 still breaks lines, with no leading spaces. With 2, the items of a
            // top-level array start at two spaces and its closing bracket at none.
            if (indent >= 0)
                newline(level + 1);
            writeValue(out, e, indent, level + 1);
        }
        if (indent >= 0)
            newline(level);
        out += ']';
        return;
    }
    case QCborValue::Map: {
        const QCborMap m = v.toMap();
        if (m.isEmpty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            if (!first)
                out += ',';
            first = false;
            if (indent >= 0)
                newline(level + 1);
            writeString(out, it.key().toString());
            out += indent >= 0 ? ": " : ":";
            writeValue(out, it.value(), indent, level + 1);
        }
        if (indent >= 0)
            newline(level);
        out += '}';
        return;
    }
    // The tag number is dropped and the tagged content written in its place.
    case QCborValue::Tag:
        writeValue(out, v.taggedValue(), indent, level);
        return;
    // Null, undefined and the types without a case above come out as null.
    default:
        out += "null";
        return;
    }
}

} // namespace

namespace {

/**
 * Objects of up to this many members are filled member by member: `QCborMap::insert` searches the
 * keys before it appends, so longer objects go through CBOR bytes and `fromCbor`, which is linear.
 */
constexpr size_t DirectMembers = 24;

// ASCII bytes mean the same in Latin-1 and UTF-8, so such text can skip UTF-8 decoding. Empty text
// counts as ASCII.
bool isAscii(std::string_view s)
{
    for (const char c : s)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

/** `e` encoded to CBOR and read back in one pass. */
QCborValue throughCbor(simdjson::dom::element e, qsizetype expected)
{
    QByteArray bytes;
    CborOut out(bytes, expected);
    out.value(e);
    out.finish();
    return QCborValue::fromCbor(bytes);
}

/**
 * The ordered value of `e`, built straight from the document: for small replies (the envelope,
 * short records) this saves the CBOR round trip, whose reader costs more per element than an
 * append. Values are the same as the CBOR path gives, member for member.
 */
QCborValue build(simdjson::dom::element e)
{
    using T = simdjson::dom::element_type;
    switch (e.type()) {
    case T::ARRAY: {
        const simdjson::dom::array a = e.get_array().value_unsafe();
        QCborArray out;
        for (simdjson::dom::element c : a)
            out.append(build(c));
        return QCborValue(std::move(out));
    }
    case T::OBJECT: {
        const simdjson::dom::object o = e.get_object().value_unsafe();
        // The whole subtree takes the CBOR path from 25 members on. The 32 bytes per member are a
        // starting size, 800 for 25 members, and the buffer grows if they fall short.
        if (o.size() > DirectMembers)
            return throughCbor(e, qsizetype(o.size()) * 32);
        QCborMap out;
        for (auto field : o) {
            // An insert that leaves the size unchanged hit an existing key. For {"a":1,"a":2} the
            // second insert does so; the partial map is then dropped and the object encoded
            // afresh.
            const qsizetype before = out.size();
            const std::string_view k = field.key;
            if (isAscii(k))
                out.insert(QLatin1StringView(k.data(), qsizetype(k.size())), build(field.value));
            else
                out.insert(QString::fromUtf8(k.data(), qsizetype(k.size())), build(field.value));
            // A repeated member replaced the first: CBOR keeps both, in the order sent.
            if (out.size() == before)
                return throughCbor(e, qsizetype(o.size()) * 32);
        }
        return QCborValue(std::move(out));
    }
    case T::INT64:
        return QCborValue(qint64(e.get_int64().value_unsafe()));
    case T::UINT64: {
        const uint64_t u = e.get_uint64().value_unsafe();
        if (u <= uint64_t(std::numeric_limits<qint64>::max()))
            return QCborValue(qint64(u));
        return QCborValue(double(u));
    }
    case T::DOUBLE:
        return QCborValue(e.get_double().value_unsafe());
    case T::STRING: {
        const std::string_view t = e.get_string().value_unsafe();
        // Both forms copy the characters, so the value does not depend on the parser's buffers.
        if (isAscii(t))
            return QCborValue(QLatin1StringView(t.data(), qsizetype(t.size())));
        return QCborValue(QString::fromUtf8(t.data(), qsizetype(t.size())));
    }
    case T::BOOL:
        return QCborValue(e.get_bool().value_unsafe());
    case T::NULL_VALUE:
        break;
    }
    return QCborValue(QCborValue::Null);
}

/**
 * The document's root, valid until the next parse on this thread. One parser per thread keeps its
 * buffers between calls; an unpadded text goes to its buffer.
 */
bool parseRoot(const char *data, qsizetype size, bool padded, simdjson::dom::element &root, QString *error)
{
    thread_local simdjson::dom::parser parser;
    // simdjson reads a little past the end of the text. Without enough spare bytes there, the
    // third argument makes it copy the text into a padded buffer of its own.
    const auto err = parser.parse(data, size_t(size), !padded).get(root);
    if (err) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(err));
        return false;
    }
    if (error)
        error->clear();
    return true;
}

// Returns undefined on failure, which callers can tell from a document that is just null.
QCborValue parseDocument(const char *data, qsizetype size, bool padded, QString *error)
{
    simdjson::dom::element root;
    if (!parseRoot(data, size, padded, root, error))
        return QCborValue(QCborSimpleType::Undefined);
    return build(root);
}

/** Allocated bytes after the text's end (data_ptr() is not const, but reading it changes nothing). */
qsizetype spareAtEnd(const QByteArray &text)
{
    return const_cast<QByteArray &>(text).data_ptr().freeSpaceAtEnd();
}

bool parseRoot(const QByteArray &text, simdjson::dom::element &root)
{
    // The reason for a failure is not passed on from here.
    return parseRoot(text.constData(), text.size(), spareAtEnd(text) >= Json::Padding, root, nullptr);
}

/** The first member named `key`, as the ordered map's value(key) finds it. */
std::optional<simdjson::dom::element> firstMember(simdjson::dom::object o, std::string_view key)
{
    // A linear scan that stops at the first match: for {"a":1,"a":2} and "a" it gives 1.
    for (auto field : o)
        if (field.key == key)
            return field.value;
    return std::nullopt;
}

} // namespace

QCborValue Json::parse(QByteArrayView text, QString *error)
{
    // A view tells nothing about the memory behind its end, so the text is treated as unpadded.
    return parseDocument(text.data(), text.size(), false, error);
}

QCborValue Json::parse(const QByteArray &text, QString *error)
{
    // Padding must cover what simdjson may read past the end, or the spare-bytes test would accept
    // too little.
    static_assert(Padding >= qsizetype(simdjson::SIMDJSON_PADDING));
    return parseDocument(text.constData(), text.size(), spareAtEnd(text) >= Padding, error);
}

// Builds just the two members it needs. Text that does not parse leaves `valid` unset; a root such
// as [1] sets `valid` but not `object`; an absent member keeps the default of its field.
Json::Envelope Json::envelope(const QByteArray &text)
{
    Envelope out;
    simdjson::dom::element root;
    if (!parseRoot(text, root))
        return out;
    out.valid = true;
    if (root.type() != simdjson::dom::element_type::OBJECT)
        return out;
    out.object = true;
    const simdjson::dom::object o = root.get_object().value_unsafe();
    if (const auto success = firstMember(o, "success"))
        out.success = build(*success);
    if (const auto error = firstMember(o, "error"))
        out.error = build(*error);
    return out;
}

// Undefined stands for a parse failure, a root that is not an object, or an absent member; a
// member that is null gives null. The key's bytes are compared with UTF-8, so it must be ASCII.
QCborValue Json::member(const QByteArray &text, QLatin1StringView key)
{
    simdjson::dom::element root;
    if (!parseRoot(text, root) || root.type() != simdjson::dom::element_type::OBJECT)
        return QCborValue(QCborSimpleType::Undefined);
    const auto m = firstMember(root.get_object().value_unsafe(), std::string_view(key.data(), size_t(key.size())));
    return m ? build(*m) : QCborValue(QCborSimpleType::Undefined);
}

QByteArray Json::stringify(const QCborValue &value, int indent)
{
    return indented(value, indent);
}

QByteArray Json::stringify(const QCborValue &value, bool pretty)
{
    // -1 selects the one-line form.
    return indented(value, pretty ? 2 : -1);
}

QByteArray Json::indented(const QCborValue &value, int indent)
{
    QByteArray out;
    writeValue(out, value, indent, 0);
    return out;
}

// Booleans, null and containers give a null string, not their JSON text.
QString Json::scalarText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::fromLatin1(numberLiteral(v.toDouble()));
    return {};
}

QByteArray Json::numberLiteral(double n)
{
    char buf[NumberLiteralRoom];
    return QByteArray(buf, writeNumberLiteral(n, buf));
}

// Writes no terminator and returns the length; `buf` must have room for NumberLiteralRoom
// characters.
qsizetype Json::writeNumberLiteral(double n, char *buf)
{
    // JSON has no literal for infinities or NaN.
    if (!std::isfinite(n)) {
        std::memcpy(buf, "null", 4);
        return 4;
    }
    if (n == 0) {
        buf[0] = '0'; // also -0
        return 1;
    }
    // The shortest digits that read back as n, then placed as the number's own literal.
    char sci[32];
    // 1234.5 comes out as 1.2345e+03. The loop below collects the digits 12345, so k is 5, the
    // exponent 3 and `point` 4.
    const char *const sciEnd = std::to_chars(sci, sci + sizeof sci, n, std::chars_format::scientific).ptr;
    const char *p = sci;
    char *out = buf;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    char digits[24];
    int k = 0;
    for (; p < sciEnd && *p != 'e'; ++p)
        if (*p != '.')
            digits[k++] = *p;
    int exponent = 0;
    ++p; // past 'e'
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
    if (p < sciEnd && *p == '+')
        ++p;
    std::from_chars(p, sciEnd, exponent);
    const int point = exponent + 1; // digits before the decimal point
    const auto put = [&out](const char *from, int count) {
        std::memcpy(out, from, size_t(count));
        out += count;
    };
    // Whole numbers are filled up with zeros: 1500 has digits 15 and point 4, so two zeros follow.
    // The limit of 21 writes 1e20 in full and leaves 1e21 to the exponent form.
    if (k <= point && point <= 21) {
        put(digits, k);
        std::memset(out, '0', size_t(point - k));
        out += point - k;
    } else if (0 < point && point <= 21) {
        // The point falls inside the digits: 12.5 has digits 125 and point 2.
        put(digits, point);
        *out++ = '.';
        put(digits + point, k - point);
    } else if (-6 < point && point <= 0) {
        *out++ = '0';
        *out++ = '.';
        // Zeros between the point and the first digit: 0.05 has point -1 and so gets one. 0.000001
        // has point -5 and is still written this way; 1e-7 has -6 and is not.
        std::memset(out, '0', size_t(-point));
        out += -point;
        put(digits, k);
    } else {
        *out++ = digits[0];
        // A single digit gets no decimal point: 1e+21, but 1.5e-7.
        if (k > 1) {
            *out++ = '.';
            put(digits + 1, k - 1);
        }
        *out++ = 'e';
        *out++ = point - 1 < 0 ? '-' : '+';
        // point - 1 is the exponent again; its sign is already written, so the absolute value
        // follows.
        out = std::to_chars(out, buf + NumberLiteralRoom, std::abs(point - 1)).ptr;
    }
    return out - buf;
}

QByteArray Json::stringify(const QVariant &value, bool pretty)
{
    return stringify(fromVariant(value), pretty);
}

QCborValue Json::fromVariant(const QVariant &value)
{
    // Handles invalid and null variants first, so the cases below have a value to convert.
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
    // QVariantMap iterates in key order, so members come out sorted by key rather than in the
    // order they were inserted.
    case QMetaType::QVariantMap: {
        QCborMap m;
        const QVariantMap src = value.toMap();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            m.insert(it.key(), fromVariant(it.value()));
        return m;
    }
    // A hash has no defined order, so the order of the members may differ between runs.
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
        // A collection is written as its source, not as a record of its properties.
        if (auto *list = qobject_cast<const platform::ListCollection *>(o))
            return fromVariant(list->source());
        // A record writes its own fields, in declaration order.
        QCborMap m;
        const QMetaObject *mo = o->metaObject();
        // Starting after QObject's own properties leaves out objectName; inherited properties come
        // before those of the derived class.
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            // Properties declared STORED false are left out.
            if (p.isStored())
                m.insert(QString::fromLatin1(p.name()), fromVariant(p.read(o)));
        }
        return m;
    }
    // The remaining types, such as numbers, booleans and strings, follow Qt's own conversion.
    return QCborValue::fromVariant(value);
}

} // namespace brenlo
