/*
 * Fills QObject records from JSON by matching member names to writable properties, reading either
 * a QCborValue tree or text parsed by simdjson. planFor works out a property table once per record
 * type and thread, and CborNode and DomNode give both sources one shape, so fill, setField, record
 * and listOf hold a single set of conversion rules. Control recurses: fill finds the field,
 * setField converts the member, and a nested object goes back through record to fill. mapStrict
 * checks the whole tree before it builds anything. Elements parsed from text live in a per-thread
 * parser and must be used before that thread parses again.
 */
#include "ObjectMapper.h"

#include "Json.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"
#include "platform/storage/RecordTypes.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QMetaProperty>

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace brenlo {

// Dropped members are told at debug level, off unless asked for: big replies carry many.
Q_LOGGING_CATEGORY(lcObjectMapper, "bl.ObjectMapper", QtInfoMsg)

namespace {

// ---- What a field takes, worked out once per record type ----

enum class Kind { Text, Real, Int32, Bool, Any, Cbor, Record, List, Collection, Other };

// One writable property as the plan keeps it. A null type on a list or collection means no known
// element type, and its elements are then kept as plain values; a null writer means the field is
// set through the property system.
struct Field
{
    QMetaProperty prop;
    int index = -1; // the property's index in its record's meta-object
    Kind kind = Kind::Other;
    const QMetaObject *type = nullptr; // record fields: the record; lists: the element type
    ObjectMapper::FieldWriter writer = nullptr; // sets the field of a record nobody watches yet
    int local = -1; // the field's index among its class's own properties
};

// Field pointers in order point into fields, so fields must not change once the plan is in use.
struct Plan
{
    QHash<QByteArray, Field> fields;
    /**
     * The members of the object filled last, in their order, with the field each names (null for
     * none): the elements of one reply share their keys and order, so a key is mostly matched by
     * comparing it with the one at its position instead of hashing it.
     */
    mutable std::vector<std::pair<QByteArray, const Field *>> order;
    const QMetaObject *type = nullptr;
};

// A function-local static exists from its first use, so writers can be registered during static
// initialisation of other units. The table has no lock of its own.
QHash<const QMetaObject *, ObjectMapper::FieldWriter> &fieldWriters()
{
    static QHash<const QMetaObject *, ObjectMapper::FieldWriter> writers;
    return writers;
}

// Asks the record registry first, then Qt's type system under the pointer name, so "Item" is
// looked up as "Item*". Null when neither knows the name.
const QMetaObject *metaByName(const QString &name)
{
    if (const QMetaObject *mo = platform::RecordTypes::metaObject(name))
        return mo;
    const QMetaType t = QMetaType::fromName((name + u'*').toLatin1());
    return t.isValid() ? t.metaObject() : nullptr;
}

// Element types are declared as class info on the record: the key "element:items" with the value
// "Item" makes the elements of the field items Item records. Null, for a missing declaration or an
// unknown name, makes listOf keep plain values; only the unknown name is warned about.
const QMetaObject *elementType(const QMetaObject *mo, const char *field)
{
    const QByteArray key = QByteArray("element:") + field;
    const int i = mo->indexOfClassInfo(key.constData());
    if (i < 0)
        return nullptr;
    const QString name = QString::fromLatin1(mo->classInfo(i).value());
    const QMetaObject *el = metaByName(name);
    if (!el)
        qCWarning(lcObjectMapper) << "unknown element type" << name << "of" << mo->className() << field;
    return el;
}

// Returns the type's plan, building it on the thread's first request. The reference stays good
// while nested types add their own plans: the hash may move its shared pointers, but not the plans
// they point to.
const Plan &planFor(const QMetaObject *mo)
{
    // Records are filled on the thread that owns them; one table per thread needs no lock.
    thread_local QHash<const QMetaObject *, std::shared_ptr<Plan>> plans;
    auto it = plans.constFind(mo);
    if (it != plans.cend())
        return **it;
    auto plan = std::make_shared<Plan>();
    // Starting after QObject's own properties keeps a member called "objectName" from being taken
    // as a field.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // A read-only property gets no entry, so a member of that name counts as unknown: fill
        // drops it and strictObject refuses it.
        if (!p.isWritable())
            continue;
        Field f;
        f.prop = p;
        f.index = p.propertyIndex();
        // An inherited property uses the writer of the class that declares it, with an index
        // counted from that class: property 7 of a class whose properties start at 5 has local
        // index 2. The writer is copied into the plan here, so one registered later does not reach
        // a plan already built.
        if (const QMetaObject *owner = p.enclosingMetaObject()) {
            f.writer = fieldWriters().value(owner);
            f.local = f.index - owner->propertyOffset();
        }
        const QMetaType t = p.metaType();
        switch (t.id()) {
        case QMetaType::QString:
            f.kind = Kind::Text;
            break;
        case QMetaType::Double:
            f.kind = Kind::Real;
            break;
        case QMetaType::Int:
            f.kind = Kind::Int32;
            break;
        case QMetaType::Bool:
            f.kind = Kind::Bool;
            break;
        case QMetaType::QVariant:
            f.kind = Kind::Any;
            break;
        case QMetaType::QCborValue:
            f.kind = Kind::Cbor;
            break;
        case QMetaType::QVariantList:
            f.kind = Kind::List;
            f.type = elementType(mo, p.name());
            break;
        default:
            // Record pointer types have no fixed id to switch on, so they are told by their flag.
            // The collection test has to come first, since a collection is a QObject too and would
            // otherwise be filled like a record.
            if (t.flags() & QMetaType::PointerToQObject) {
                const QMetaObject *pm = t.metaObject();
                if (pm && pm->inherits(&platform::ListCollection::staticMetaObject)) {
                    f.kind = Kind::Collection;
                    f.type = elementType(mo, p.name());
                } else if (pm) {
                    f.kind = Kind::Record;
                    f.type = pm;
                }
            }
            break;
        }
        // A property redeclared in a derived class comes later in the loop and replaces the base
        // entry of the same name.
        plan->fields.insert(QByteArray(p.name()), f);
    }
    plan->type = mo;
    return **plans.insert(mo, plan);
}

// ---- Two sources, one set of rules: a QCborValue tree, or simdjson's DOM ----

enum class J { Null, Bool, Integer, Real, Text, Array, Object, Other };

// Holds a reference, not a copy, so the value must outlive the node.
struct CborNode
{
    const QCborValue &v;

    J kind() const
    {
        switch (v.type()) {
        case QCborValue::Null:
            return J::Null;
        case QCborValue::True:
        case QCborValue::False:
            return J::Bool;
        case QCborValue::Integer:
            return J::Integer;
        case QCborValue::Double:
            return J::Real;
        case QCborValue::String:
            return J::Text;
        case QCborValue::Array:
            return J::Array;
        case QCborValue::Map:
            return J::Object;
        // Undefined values, byte strings, dates and other tagged values end here; setField refuses
        // them for text, number, boolean, record and list fields.
        default:
            return J::Other;
        }
    }
    bool boolean() const { return v.toBool(); }
    qint64 integer() const { return v.toInteger(); }
    double real() const { return v.toDouble(); }
    QString text() const { return v.toString(); }
    double number() const { return ObjectMapper::toNumber(v.toString()); }
    QCborValue cbor() const { return v; }
    template<class F> void elements(F &&f) const
    {
        const QCborArray a = v.toArray();
        for (const QCborValue &e : a)
            f(CborNode {e});
    }
    template<class F> void members(F &&f) const
    {
        const QCborMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            // Keys that are not text cannot name a property and are skipped.
            if (!it.key().isString())
                continue;
            // The named copy keeps the value alive for the whole callback, because CborNode only
            // refers to it.
            const QCborValue value = it.value();
            f(it.key().toString().toUtf8(), CborNode {value});
        }
    }
};

// A light handle into the parser's document, valid until that parser parses again or is destroyed.
// boolean, integer, real, text and number read without checking the type, so callers go by kind()
// first.
struct DomNode
{
    simdjson::dom::element e;

    J kind() const
    {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
        case T::NULL_VALUE:
            return J::Null;
        case T::BOOL:
            return J::Bool;
        case T::INT64:
            return J::Integer;
        case T::UINT64: // beyond qint64: read as a real
        case T::DOUBLE:
            return J::Real;
        case T::STRING:
            return J::Text;
        case T::ARRAY:
            return J::Array;
        case T::OBJECT:
            return J::Object;
        }
        return J::Other;
    }
    bool boolean() const { return e.get_bool().value_unsafe(); }
    qint64 integer() const { return qint64(e.get_int64().value_unsafe()); }
    // kind() reports an unsigned integer beyond qint64 as Real, so it has to be converted here:
    // 9223372036854775808 becomes the double 2^63. Asking simdjson for a double directly would not
    // fit the element's type.
    double real() const
    {
        if (e.type() == simdjson::dom::element_type::UINT64)
            return double(e.get_uint64().value_unsafe());
        if (e.type() == simdjson::dom::element_type::INT64)
            return double(e.get_int64().value_unsafe());
        return e.get_double().value_unsafe();
    }
    QString text() const
    {
        const std::string_view s = e.get_string().value_unsafe();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    double number() const
    {
        const std::string_view s = e.get_string().value_unsafe();
        return ObjectMapper::toNumber(QByteArrayView(s.data(), qsizetype(s.size())));
    }
    // Goes through text: the element is written out compactly and read again by Json::parse, which
    // yields a value independent of the simdjson document. Cbor fields use this for scalars as
    // well.
    QCborValue cbor() const
    {
        // Only any-value fields holding objects or arrays come here: small and rare.
        const std::string s = simdjson::minify(e);
        return Json::parse(QByteArrayView(s.data(), qsizetype(s.size())));
    }
    template<class F> void elements(F &&f) const
    {
        simdjson::dom::array a;
        if (e.get(a))
            return;
        for (simdjson::dom::element c : a)
            f(DomNode {c});
    }
    template<class F> void members(F &&f) const
    {
        simdjson::dom::object o;
        if (e.get(o))
            return;
        // The key points into the document's bytes without a copy; whoever keeps it longer than
        // the callback must copy it.
        for (auto field : o)
            f(QByteArray::fromRawData(field.key.data(), qsizetype(field.key.size())), DomNode {field.value});
    }
};

// Turns scalars into a number: true is 1, null is 0, and text goes through toNumber, so "abc"
// gives NaN with ok still true. Arrays, objects and other kinds clear ok.
template<class N> double realOf(const N &n, bool *ok)
{
    *ok = true;
    switch (n.kind()) {
    case J::Integer:
        return double(n.integer());
    case J::Real:
        return n.real();
    case J::Text:
        return n.number();
    case J::Bool:
        return n.boolean() ? 1 : 0;
    case J::Null:
        return 0;
    default:
        *ok = false;
        return 0;
    }
}

template<class N> QVariant anyOf(const N &n)
{
    switch (n.kind()) {
    case J::Null:
        // Null becomes a valid QVariant holding nullptr, which differs from the invalid QVariant
        // returned for other kinds.
        return QVariant::fromValue(nullptr);
    case J::Bool:
        return n.boolean();
    case J::Integer: {
        const qint64 i = n.integer();
        // Whole numbers within int range are boxed as int, larger ones as qint64: 2147483647 is an
        // int, 2147483648 is not.
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return int(i);
        return i;
    }
    case J::Real:
        return n.real();
    case J::Text:
        return n.text();
    case J::Array:
    case J::Object:
        return QVariant::fromValue(n.cbor()); // containers keep their member order
    default:
        return {};
    }
}

// Declared ahead because record calls fill, and fill comes back to record through setField.
template<class N> void fill(QObject *target, const N &source, bool flag, bool fresh);

// Makes a record owned by parent and fills it. A source that is no object still gives a record,
// with its default values; null means the record could not be created.
template<class N> QObject *record(const N &n, const QMetaObject *type, QObject *parent, bool flag)
{
    QObject *o = ObjectMapper::create(type, parent);
    if (o)
        fill(o, n, flag, true);
    return o;
}

// With an element type, each element becomes a record owned by parent, and one that could not be
// created leaves a null pointer so positions are kept. Without one, elements go through anyOf.
template<class N> QVariantList listOf(const N &n, const QMetaObject *element, QObject *parent, bool flag)
{
    QVariantList out;
    n.elements([&](const auto &e) {
        if (element)
            out.append(QVariant::fromValue(record(e, element, parent, flag)));
        else
            out.append(anyOf(e));
    });
    return out;
}

/**
 * Writes a field with a value of its own type: straight into a record that nobody watches yet
 * (no change signals to raise), else through its setter, without boxing the value into a QVariant.
 */
template<class T> void put(QObject *target, const Field &f, T value, bool fresh)
{
    // A writer that returns false has not taken the field, and the value then goes through the
    // setter.
    if (fresh && f.writer && f.writer(target, f.local, &value))
        return;
    int status = -1;
    int flags = 0;
    // This is the argument layout QMetaObject expects for a property write: the address of the
    // value, an unused QVariant slot, status and flags. The value is read as the property's own
    // type with no conversion, so T must match it exactly.
    void *argv[] = {&value, nullptr, &status, &flags};
    QMetaObject::metacall(target, QMetaObject::WriteProperty, f.index, argv);
}

template<class N> void refuse(bool flag, QObject *target, const Field &f, const N &n)
{
    if (flag)
        qCDebug(lcObjectMapper) << target->metaObject()->className() << "." << f.prop.name()
                                << "keeps its value: the member is of another kind";
}

// Converts a member by the field's kind and writes it. Scalars are converted loosely, so 5 becomes
// "5" in a text field, and null resets the field to an empty text, 0, false, a null pointer or an
// empty list. A container offered to a scalar field, or a scalar to a list or record, is refused
// and the field keeps its value.
template<class N> void setField(QObject *target, const Field &f, const N &n, bool flag, bool fresh)
{
    const J k = n.kind();
    switch (f.kind) {
    case Kind::Text:
        switch (k) {
        case J::Text:
            put(target, f, n.text(), fresh);
            return;
        case J::Integer:
            put(target, f, QString::number(n.integer()), fresh);
            return;
        case J::Real:
            put(target, f, numberToText(n.real()), fresh);
            return;
        case J::Bool:
            put(target, f, n.boolean() ? QStringLiteral("true") : QStringLiteral("false"), fresh);
            return;
        case J::Null:
            put(target, f, QString(), fresh);
            return;
        default:
            return refuse(flag, target, f, n);
        }
    case Kind::Real:
    case Kind::Int32: {
        bool ok = false;
        const double d = realOf(n, &ok);
        if (!ok)
            return refuse(flag, target, f, n);
        if (f.kind == Kind::Real)
            put(target, f, d, fresh);
        else
            put(target, f, int(ObjectMapper::toInt32(d)), fresh);
        return;
    }
    case Kind::Bool:
        switch (k) {
        case J::Bool:
            put(target, f, n.boolean(), fresh);
            return;
        case J::Integer:
        case J::Real: {
            const double d = n.kind() == J::Integer ? double(n.integer()) : n.real();
            // NaN compares unequal to 0, so without the second test it would count as true.
            put(target, f, d != 0 && !std::isnan(d), fresh);
            return;
        }
        case J::Text: {
            // Blank text, "0" and "false" in any case are false and other text is true, so "0.0"
            // and "no" are true.
            const QString s = n.text().trimmed();
            put(target, f, !(s.isEmpty() || s == u"0" || s.compare(u"false", Qt::CaseInsensitive) == 0), fresh);
            return;
        }
        case J::Null:
            put(target, f, false, fresh);
            return;
        default:
            return refuse(flag, target, f, n);
        }
    case Kind::Any:
        put(target, f, anyOf(n), fresh);
        return;
    case Kind::Cbor:
        put(target, f, n.cbor(), fresh);
        return;
    case Kind::Record: {
        if (k == J::Null) {
            put(target, f, static_cast<QObject *>(nullptr), fresh);
            return;
        }
        if (k != J::Object)
            return refuse(flag, target, f, n);
        // An update also builds a new child here instead of filling the present one. If none can
        // be created, the field keeps its value.
        if (QObject *child = record(n, f.type, target, flag))
            put(target, f, child, fresh); // a pointer of the declared type: the child was made as one
        return;
    }
    case Kind::List:
        if (k == J::Null) {
            put(target, f, QVariantList(), fresh);
            return;
        }
        if (k != J::Array)
            return refuse(flag, target, f, n);
        put(target, f, listOf(n, f.type, target, flag), fresh);
        return;
    case Kind::Collection: {
        QObject *list = nullptr;
        if (k == J::Array) {
            // The target owns the collection and the collection owns its elements, so they are
            // destroyed together. The source is set before the collection is put in the field, so
            // a setter receives it already filled.
            auto *c = new platform::ListCollection(target);
            c->setSource(listOf(n, f.type, c, flag));
            list = c;
        } else if (k != J::Null) {
            return refuse(flag, target, f, n);
        }
        put(target, f, list, fresh);
        return;
    }
    case Kind::Other: {
        QVariant value = anyOf(n);
        // The last resort for property types without a kind of their own: Qt's QVariant conversion
        // decides, and a failed one leaves the field as it was.
        if (value.convert(f.prop.metaType()))
            f.prop.write(target, value);
        else
            refuse(flag, target, f, n);
        return;
    }
    }
}

// Writes members in source order, so a repeated key ends with its last accepted value, and fields
// without a member stay untouched. A source that is no object changes nothing.
template<class N> void fill(QObject *target, const N &source, bool flag, bool fresh)
{
    if (source.kind() != J::Object)
        return;
    const Plan &plan = planFor(target->metaObject());
    size_t position = 0;
    source.members([&](const QByteArray &key, const auto &value) {
        const Field *f = nullptr;
        auto &order = plan.order;
        // After an object with keys id, name, the next one with the same keys matches both by
        // comparison. If it has only name, position 0 differs, so the key is hashed and the slot
        // overwritten. A nested record of the same type may rewrite or grow this list midway,
        // which is why slots are reached by index and compared each time.
        if (position < order.size() && order[position].first == key) {
            f = order[position].second;
        } else {
            const auto it = plan.fields.constFind(key);
            f = it == plan.fields.cend() ? nullptr : &*it;
            // The key may be a raw view into the document, so the cache needs its own copy of the
            // bytes.
            const std::pair<QByteArray, const Field *> seen(QByteArray(key.constData(), key.size()), f);
            if (position < order.size())
                order[position] = seen;
            else
                order.push_back(seen);
        }
        ++position;
        if (!f) {
            // The flag decides only about the message; the member is dropped either way.
            if (flag && lcObjectMapper().isDebugEnabled())
                qCDebug(lcObjectMapper) << target->metaObject()->className() << "has no field" << key;
            return;
        }
        setField(target, *f, value, flag, fresh);
    });
}

// ---- Text sources ----

struct Parsed
{
    simdjson::dom::element at;
    bool ok = false;
};

// Parses the text and picks the element at a JSON pointer such as "/data/items"; null or empty
// means the root. On success error is cleared, and on failure it holds simdjson's message. The
// element refers to the parser's memory.
Parsed parseAt(simdjson::dom::parser &parser, QByteArrayView json, const char *pointer, QString *error)
{
    Parsed p;
    simdjson::dom::element root;
    if (auto err = parser.parse(json.data(), size_t(json.size())).get(root)) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(err));
        return p;
    }
    if (pointer && *pointer) {
        if (auto err = root.at_pointer(pointer).get(p.at)) {
            if (error)
                *error = QString::fromUtf8(simdjson::error_message(err));
            return p;
        }
    } else {
        p.at = root;
    }
    if (error)
        error->clear();
    p.ok = true;
    return p;
}

// The parser keeps its buffers between calls, so a second parse on the same thread invalidates
// elements of the first.
simdjson::dom::parser &textParser()
{
    // A parser of its own: Json::parse may run while a document of this one is being read.
    thread_local simdjson::dom::parser parser;
    return parser;
}

} // namespace

// Register a writer before the first record of the type, or of a class derived from it, is
// planned: planFor copies the writer and never looks again.
void ObjectMapper::setFieldWriter(const QMetaObject *type, FieldWriter writer)
{
    fieldWriters().insert(type, writer);
}

// Tries the record registry, then the meta-object, which needs an invokable constructor without
// arguments. The result belongs to parent; without one the caller owns it. A null type gives null
// without a warning.
QObject *ObjectMapper::create(const QMetaObject *type, QObject *parent)
{
    if (!type)
        return nullptr;
    // Caches the class name as a QString, so it is not converted again for every record.
    thread_local QHash<const QMetaObject *, QString> names;
    auto name = names.constFind(type);
    if (name == names.cend())
        name = names.insert(type, QString::fromLatin1(type->className()));
    QObject *o = platform::RecordTypes::create(*name);
    if (!o)
        o = type->newInstance();
    if (!o) {
        qCWarning(lcObjectMapper) << "cannot make a record of type" << type->className();
        return nullptr;
    }
    o->setParent(parent);
    return o;
}

namespace {

/** Whether a member of kind `k` is what field `f` takes as it stands; null is every field's "none". */
bool strictFits(const Field &f, const QCborValue &value, QString *error);

// Checks an object against the type's plan without creating anything and stops at the first
// misfit, whose text goes to error. A key that is not text reads as empty here and is refused,
// whereas fill skips it.
bool strictObject(const QCborValue &source, const QMetaObject *type, QString *error)
{
    if (!source.isMap()) {
        if (error)
            *error = QStringLiteral("%1: not an object").arg(QString::fromLatin1(type->className()));
        return false;
    }
    const Plan &plan = planFor(type);
    const QCborMap map = source.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QByteArray key = it.key().toString().toUtf8();
        const auto f = plan.fields.constFind(key);
        if (f == plan.fields.cend()) {
            if (error)
                *error = QStringLiteral("%1 has no field %2")
                             .arg(QString::fromLatin1(type->className()), QString::fromUtf8(key));
            return false;
        }
        if (!strictFits(*f, it.value(), error))
            return false;
    }
    return true;
}

// Stricter than setField: a text field refuses 5 and a boolean field refuses 1. An Int32 field
// does take 1.5, which is later cut to 1.
bool strictFits(const Field &f, const QCborValue &value, QString *error)
{
    const J k = CborNode {value}.kind();
    bool fits = k == J::Null;
    switch (f.kind) {
    case Kind::Text:
        fits = fits || k == J::Text;
        break;
    case Kind::Real:
    case Kind::Int32:
        fits = fits || k == J::Integer || k == J::Real;
        break;
    case Kind::Bool:
        fits = fits || k == J::Bool;
        break;
    case Kind::Any:
    case Kind::Cbor:
    case Kind::Other:
        fits = true;
        break;
    case Kind::Record:
        if (k == J::Object)
            return strictObject(value, f.type, error);
        break;
    case Kind::List:
    case Kind::Collection:
        if (k == J::Array) {
            if (!f.type)
                return true;
            const QCborArray a = value.toArray();
            // Typed elements must be objects. Null, though accepted for the field itself, is
            // refused as an element.
            for (const QCborValue &e : a)
                if (!strictObject(e, f.type, error))
                    return false;
            return true;
        }
        break;
    }
    if (!fits && error)
        *error = QStringLiteral("%1 takes no value of that kind").arg(QString::fromLatin1(f.prop.name()));
    return fits;
}

} // namespace

// Builds only after the whole tree has passed. Null with error untouched means a null type or a
// record that could not be created.
QObject *ObjectMapper::mapStrict(const QCborValue &source, const QMetaObject *type, QString *error, QObject *parent)
{
    if (!type || !strictObject(source, type, error))
        return nullptr;
    return map(source, type, false, parent);
}

// A source that is no object gives a record with default values; only a failed creation gives
// null.
QObject *ObjectMapper::map(const QCborValue &source, const QMetaObject *type, bool flag, QObject *parent)
{
    QObject *o = create(type, parent);
    if (o)
        fill(o, CborNode {source}, flag, true);
    return o;
}

// Passing fresh as false sends typed writes through the setters, so change signals are raised for
// an object others may be watching.
void ObjectMapper::update(QObject *target, const QCborValue &source, bool flag)
{
    if (!target)
        return;
    fill(target, CborNode {source}, flag, false);
}

// Appends to out without clearing it. True says that the text parsed and the pointer was found,
// even when the element there is a scalar and adds nothing.
bool ObjectMapper::mapArray(QByteArrayView json, const QMetaObject *type, QList<QObject *> &out, QString *error,
    QObject *parent, const char *pointer)
{
    const Parsed p = parseAt(textParser(), json, pointer, error);
    if (!p.ok)
        return false;
    mapElement(p.at, type, out, parent);
    return true;
}

void ObjectMapper::mapElement(
    const simdjson::dom::element &element, const QMetaObject *type, QList<QObject *> &out, QObject *parent)
{
    const DomNode at {element};
    if (at.kind() == J::Array) {
        simdjson::dom::array a;
        // out may already hold records, so room is added to its present size.
        if (!element.get(a))
            out.reserve(out.size() + qsizetype(a.size()));
        at.elements([&](const DomNode &e) {
            if (QObject *o = record(e, type, parent, true))
                out.append(o);
        });
    } else if (at.kind() == J::Object) {
        // An object is read as a keyed list: {"a": {...}, "b": {...}} gives two records in that
        // order and drops the keys.
        at.members([&](const QByteArray &, const DomNode &e) {
            if (QObject *o = record(e, type, parent, true))
                out.append(o);
        });
    }
}

QObject *ObjectMapper::mapElementObject(const simdjson::dom::element &object, const QMetaObject *type, QObject *parent)
{
    return record(DomNode {object}, type, parent, true);
}

QObject *ObjectMapper::mapObject(
    QByteArrayView json, const QMetaObject *type, QString *error, QObject *parent, const char *pointer)
{
    const Parsed p = parseAt(textParser(), json, pointer, error);
    if (!p.ok)
        return nullptr;
    return record(DomNode {p.at}, type, parent, true);
}

// The text is parsed before the target is touched, so invalid JSON or a missing pointer leaves the
// target as it was.
bool ObjectMapper::updateFrom(QObject *target, QByteArrayView json, QString *error, const char *pointer)
{
    const Parsed p = parseAt(textParser(), json, pointer, error);
    if (!p.ok)
        return false;
    if (target)
        fill(target, DomNode {p.at}, true, false);
    return true;
}

namespace {

// Accepts an optional sign, digits with an optional point, and an optional exponent, over the
// whole text. "5.", ".5" and "-1e3" pass; ".", "1e" and "12px" do not.
template<class View> bool isDecimal(View t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype count = digits();
    if (i < n && t[i] == u'.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

} // namespace

// Blank text is 0 and text that is no number is NaN. Hexadecimal takes no sign: "0x1F" is 31,
// "-0x1F" is NaN.
double ObjectMapper::toNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t == u"Infinity" || t == u"+Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == u"-Infinity")
        return -std::numeric_limits<double>::infinity();
    if (isDecimal(t)) {
        bool ok = false;
        const double d = t.toDouble(&ok);
        // Overflow clears ok but returns an infinity, which is kept: "1e999" gives infinity, not
        // NaN.
        return ok || std::isinf(d) ? d : std::nan("");
    }
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
        bool ok = false;
        const qulonglong u = t.mid(2).toULongLong(&ok, 16);
        return ok ? double(u) : std::nan("");
    }
    return std::nan("");
}

double ObjectMapper::toNumber(QByteArrayView utf8)
{
    // Plain ASCII decimals are read from the bytes; anything else (other blanks, hexadecimal,
    // a number out of range) takes the text path, so both give the same number.
    for (const char c : utf8)
        if (uchar(c) >= 0x80)
            return toNumber(QString::fromUtf8(utf8));
    const QByteArrayView t = utf8.trimmed();
    if (t.isEmpty())
        return 0;
    if (!isDecimal(t))
        return toNumber(QString::fromLatin1(t));
    const char *begin = t.data();
    const char *const end = t.data() + t.size();
    // std::from_chars does not accept a leading plus sign.
    if (*begin == '+')
        ++begin;
    double d = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, d);
    // For a number out of range from_chars leaves d at 0, so the text path has to decide the
    // result.
    if (ec != std::errc() || ptr != end)
        return toNumber(QString::fromLatin1(t));
    return d;
}

// Cuts the fraction and wraps modulo 2^32 into the signed range: 4294967297 gives 1, 3000000000
// gives -1294967296 and -2.9 gives -2. NaN and infinities give 0.
qint32 ObjectMapper::toInt32(double d)
{
    if (!std::isfinite(d))
        return 0;
    const double m = std::fmod(std::trunc(d), 4294967296.0);
    // fmod keeps the sign, so a negative rest is lifted by 2^32 first: -1 becomes 4294967295,
    // whose bits read as qint32 are -1 again. Casting a large double straight to an integer would
    // be undefined.
    const auto u = static_cast<uint32_t>(static_cast<int64_t>(m < 0 ? m + 4294967296.0 : m));
    return static_cast<qint32>(u);
}

} // namespace brenlo
