/*
 * Turns QVariant values, and the objects they hold, into CBOR bytes and back. encode() picks the
 * form by type and writes a record as its class name and stored properties; decode() creates
 * records through RecordTypes and has assignField() set their properties by name. Objects read
 * inside another object get it as parent, and those without a parent go into the Made list, from
 * which fromBytes() frees what nobody ends up holding. Both directions have to agree on the tags
 * that mark what CBOR cannot express itself.
 */
#include "ObjectSerializer.h"

#include "RecordTypes.h"
#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>

#include <memory>
#include <stdexcept>

namespace platform {

Q_LOGGING_CATEGORY(lcSerializer, "platform.ObjectSerializer")

namespace {

// Tags of the kinds CBOR has no native form for.
constexpr auto TagRecord = QCborTag(27); // [type name, {field: value}]
// These numbers are part of the stored data. If one changed, values written with the old number
// would fall through to the raw CBOR case at the end of decode().
constexpr auto TagList = QCborTag(55801); // bindable list: [values]
constexpr auto TagRawCbor = QCborTag(55802); // a CBOR value kept as such
constexpr auto TagUndefined = QCborTag(55803); // an absent (invalid) value inside a container
constexpr auto TagStringMap = QCborTag(55804); // keyed record kept as QVariantHash

struct DecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

QCborValue encode(const QVariant &v);

// Starts after QObject's own properties, so objectName is left out. Read-only properties are
// skipped because assignField() could not set them again, and so are those declared as not stored.
QCborMap encodeFields(const QObject *o)
{
    QCborMap fields;
    const QMetaObject *mo = o->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isStored() || !p.isWritable())
            continue;
        fields.insert(QString::fromLatin1(p.name()), encode(p.read(o)));
    }
    return fields;
}

QCborValue encode(const QVariant &v)
{
    // Kept apart from null: on reading, an absent value leaves a property at its default, while
    // null sets an object pointer to null.
    if (!v.isValid())
        return QCborValue(TagUndefined, QCborValue());
    switch (v.metaType().id()) {
    case QMetaType::Nullptr:
        return QCborValue(QCborValue::Null);
    case QMetaType::Bool:
        return QCborValue(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        // The width is not stored. decode() returns 5 as int and 3000000000 as qint64, and
        // assignField() converts either to the property's type.
        return QCborValue(v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QCborValue(qint64(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return QCborValue(v.toDouble());
    case QMetaType::QString:
        return QCborValue(v.toString());
    case QMetaType::QByteArray:
        return QCborValue(v.toByteArray());
    case QMetaType::QDateTime:
        return QCborValue(v.toDateTime());
    case QMetaType::QDate:
        return QCborValue(v.toDate().startOfDay());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QCborArray a;
        for (const QVariant &e : v.toList())
            a.append(encode(e));
        return a;
    }
    case QMetaType::QVariantMap: {
        QCborMap m;
        const QVariantMap src = v.toMap();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            m.insert(it.key(), encode(it.value()));
        return m;
    }
    case QMetaType::QVariantHash: {
        QCborMap m;
        const QVariantHash src = v.toHash();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            m.insert(it.key(), encode(it.value()));
        // A QVariantMap is written as a plain CBOR map, so without the tag a hash would come back
        // as a map.
        return QCborValue(TagStringMap, m);
    }
    case QMetaType::QCborValue:
        // Without the tag, decode() would turn the content into Qt values instead of handing back
        // the CBOR value.
        return QCborValue(TagRawCbor, v.value<QCborValue>());
    case QMetaType::QCborMap:
        return QCborValue(TagRawCbor, v.value<QCborMap>());
    case QMetaType::QCborArray:
        return QCborValue(TagRawCbor, v.value<QCborArray>());
    default:
        break;
    }
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *o = v.value<QObject *>();
        if (!o)
            return QCborValue(QCborValue::Null);
        // Tested before the record case, because a ListCollection is a QObject too and would
        // otherwise be written by its properties.
        if (auto *list = qobject_cast<const ListCollection *>(o)) {
            QCborArray a;
            for (const QVariant &e : list->source())
                a.append(encode(e));
            return QCborValue(TagList, a);
        }
        return QCborValue(TagRecord, QCborArray {QString::fromLatin1(o->metaObject()->className()), encodeFields(o)});
    }
    if (v.canConvert<QVariantList>() && v.metaType().id() != QMetaType::QString) {
        QCborArray a;
        for (const QVariant &e : v.value<QVariantList>())
            a.append(encode(e));
        return a;
    }
    qCWarning(lcSerializer) << "storing a value of unsupported kind" << v.metaType().name() << "as null";
    return QCborValue(QCborValue::Null);
}

/** Records and lists made without a parent during one read; freed when the read fails. */
using Made = QList<QPointer<QObject>>;

QVariant decode(const QCborValue &c, QObject *parent, Made &made, int depth);

/** A new object without a parent is remembered, so a later failure frees it. */
void adopt(QObject *o, QObject *parent, Made &made)
{
    o->setParent(parent);
    if (!parent)
        made.append(o);
}

// Lenient where decode() is strict: a field that is unknown, absent or of a type that does not fit
// leaves the property as it was when the object was created, and the read goes on.
void assignField(QObject *o, const QString &name, const QVariant &value)
{
    const QMetaObject *mo = o->metaObject();
    const int idx = mo->indexOfProperty(name.toLatin1().constData());
    if (idx < 0)
        return; // a field that no longer exists
    QMetaProperty p = mo->property(idx);
    QVariant v = value;
    if (!v.isValid())
        return;
    if (p.metaType().flags() & QMetaType::PointerToQObject) {
        QObject *child = v.value<QObject *>();
        const QMetaObject *want = p.metaType().metaObject();
        if (child && want && !child->metaObject()->inherits(want)) {
            qCWarning(lcSerializer) << "field" << name << "holds a record of another type; left at its default";
            // The child was decoded with o as its parent, so it would otherwise stay allocated,
            // unused, as long as o lives.
            delete child;
            return;
        }
        // The decoded variant carries a general object or list pointer, so a new one is built with
        // the property's own pointer type.
        p.write(o, QVariant(p.metaType(), &child));
        return;
    }
    if (p.metaType().id() == QMetaType::QVariant) {
        p.write(o, v);
        return;
    }
    if (!v.convert(p.metaType())) {
        qCWarning(lcSerializer) << "field" << name << "cannot take the stored value; left at its default";
        return;
    }
    p.write(o, v);
}

// Far below the parser's own limit, so whatever is read can be written and read again (writing adds
// at most a tag level or two).
constexpr int MaxDepth = 512;

QVariant decode(const QCborValue &c, QObject *parent, Made &made, int depth)
{
    // depth is passed by value, so it counts nesting and not the number of values. The outermost
    // value is level 1: 512 arrays inside one another pass, and a 513th throws.
    if (++depth > MaxDepth)
        throw DecodeError("values nested too deep");
    switch (c.type()) {
    case QCborValue::Null:
        return QVariant::fromValue(nullptr);
    case QCborValue::Undefined:
        return {};
    case QCborValue::False:
    case QCborValue::True:
        return c.toBool();
    case QCborValue::Integer: {
        const qint64 i = c.toInteger();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return int(i);
        return i;
    }
    case QCborValue::Double:
        return c.toDouble();
    case QCborValue::String:
        return c.toString();
    case QCborValue::ByteArray:
        return c.toByteArray();
    case QCborValue::DateTime:
        return c.toDateTime();
    case QCborValue::Array: {
        QVariantList l;
        const QCborArray a = c.toArray();
        l.reserve(a.size());
        // The parent is handed on unchanged: a plain list is no QObject, so records in it belong
        // to the nearest object around it, or to none.
        for (const QCborValue &e : a)
            l.append(decode(e, parent, made, depth));
        return l;
    }
    case QCborValue::Map: {
        QVariantMap m;
        const QCborMap src = c.toMap();
        for (auto it = src.cbegin(); it != src.cend(); ++it) {
            if (!it.key().isString())
                throw DecodeError("a keyed record with a key that is no text");
            m.insert(it.key().toString(), decode(it.value(), parent, made, depth));
        }
        return m;
    }
    case QCborValue::Tag:
        break;
    default:
        throw DecodeError("an unknown kind of value");
    }
    const QCborTag tag = c.tag();
    const QCborValue inner = c.taggedValue();
    if (tag == TagUndefined)
        return {};
    if (tag == TagRawCbor)
        return QVariant::fromValue(inner);
    if (tag == TagStringMap) {
        QVariantHash h;
        const QCborMap src = inner.toMap();
        for (auto it = src.cbegin(); it != src.cend(); ++it)
            h.insert(it.key().toString(), decode(it.value(), parent, made, depth));
        return h;
    }
    if (tag == TagList) {
        if (!inner.isArray())
            throw DecodeError("a list that holds no array");
        auto *list = new ListCollection;
        // Done before the elements are read: if one of them throws, the list is already in made or
        // under a parent, and is freed with its children.
        adopt(list, parent, made);
        QVariantList items;
        for (const QCborValue &e : inner.toArray())
            items.append(decode(e, list, made, depth));
        list->setSource(items);
        return QVariant::fromValue(list);
    }
    if (tag == TagRecord) {
        const QCborArray a = inner.toArray();
        if (a.size() != 2 || !a.at(0).isString() || !a.at(1).isMap())
            throw DecodeError("a damaged record");
        const QString type = a.at(0).toString();
        QObject *o = RecordTypes::create(type);
        // Unlike an unknown field, an unknown type fails the whole read.
        if (!o)
            throw DecodeError(("a record of the unknown type " + type).toStdString());
        adopt(o, parent, made);
        const QCborMap fields = a.at(1).toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            assignField(o, it.key().toString(), decode(it.value(), o, made, depth));
        // Looked up by name, so a type without the method is passed over. It runs once the fields
        // are set, and inner records are decoded first, so their hooks come before the outer
        // one's.
        const int hook = o->metaObject()->indexOfMethod(QByteArray(ObjectSerializer::AfterReadHook) + "()");
        if (hook >= 0)
            o->metaObject()->method(hook).invoke(o, Qt::DirectConnection);
        return QVariant::fromValue(o);
    }
    // A standard tag Qt does not map (e.g. a big number): keep it as raw CBOR.
    return QVariant::fromValue(c);
}

/** The records without a parent that the value holds, through its lists and keyed records. */
void reachable(const QVariant &v, QSet<QObject *> &out)
{
    // Does not look into an object's fields: what was read there has a parent and is not in made.
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        if (QObject *o = v.value<QObject *>())
            out.insert(o);
    } else if (v.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant &e : v.toList())
            reachable(e, out);
    } else if (v.metaType().id() == QMetaType::QVariantMap) {
        for (const QVariant &e : v.toMap())
            reachable(e, out);
    } else if (v.metaType().id() == QMetaType::QVariantHash) {
        for (const QVariant &e : v.toHash())
            reachable(e, out);
    }
}

} // namespace

QByteArray ObjectSerializer::toBytes(const QVariant &value)
{
    return encode(value).toCbor();
}

QVariant ObjectSerializer::fromBytes(const QByteArray &bytes, bool *ok)
{
    // Cleared first, so that each failing return leaves it false. It alone tells a failure from a
    // stored absent value, as both give an invalid variant.
    if (ok)
        *ok = false;
    QCborParserError err;
    const QCborValue c = QCborValue::fromCbor(bytes, &err);
    if (err.error != QCborError::NoError) {
        qCWarning(lcSerializer) << "damaged bytes:" << err.errorString();
        return {};
    }
    // fromCbor() stops after one value: the bytes 01 02 give offset 1 against a size of 2.
    if (err.offset != bytes.size()) {
        qCWarning(lcSerializer) << "damaged bytes: trailing data";
        return {};
    }
    // The pointers turn null when their object is deleted along with another, so the loops below
    // do not delete it twice.
    Made made;
    try {
        QVariant v = decode(c, nullptr, made, 0);
        // A record that a repeated key replaced belongs to nobody: free it.
        QSet<QObject *> kept;
        reachable(v, kept);
        // Freed only if no parent has taken the object, for instance in its hook, and the result
        // does not hold it. Objects left without a parent pass to the caller.
        for (const QPointer<QObject> &o : std::as_const(made))
            if (o && !o->parent() && !kept.contains(o.data()))
                delete o.data();
        if (ok)
            *ok = true;
        return v;
    } catch (const DecodeError &e) {
        // Records handed out before the failure belong to nobody yet: free them with their children.
        for (const QPointer<QObject> &o : std::as_const(made))
            delete o.data();
        qCWarning(lcSerializer) << "cannot read the stored value:" << e.what();
        return {};
    }
}

} // namespace platform
