#include "ObjectMapper.h"

#include "platform/collections/ListCollection.h"
#include "platform/storage/RecordTypes.h"
#include "brenlo/tools/CoreTools.h"

#include <QCborArray>
#include <QCborMap>
#include <QMetaProperty>

#include <cmath>

namespace brenlo {

Q_LOGGING_CATEGORY(lcObjectMapper, "bl.ObjectMapper")

namespace {

qint32 toInt32(double d)
{
    if (!std::isfinite(d))
        return 0;
    const double t = std::trunc(d);
    const double m = std::fmod(t, 4294967296.0);
    auto u = static_cast<uint32_t>(static_cast<int64_t>(m < 0 ? m + 4294967296.0 : m));
    return static_cast<qint32>(u);
}

double toReal(const QCborValue &v)
{
    switch (v.type()) {
    case QCborValue::Integer:
        return double(v.toInteger());
    case QCborValue::Double:
        return v.toDouble();
    case QCborValue::True:
        return 1;
    case QCborValue::False:
    case QCborValue::Null:
        return 0;
    case QCborValue::String: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d : std::nan("");
    }
    default:
        return std::nan("");
    }
}

QVariant anyValue(const QCborValue &v)
{
    if (v.isArray() || v.isMap())
        return QVariant::fromValue(v); // containers keep their member order
    if (v.isNull())
        return QVariant::fromValue(nullptr);
    return v.toVariant();
}

QString elementType(const QMetaObject *mo, const char *field)
{
    const QByteArray key = QByteArray("element:") + field;
    const int i = mo->indexOfClassInfo(key.constData());
    return i < 0 ? QString() : QString::fromLatin1(mo->classInfo(i).value());
}

const QMetaObject *metaByName(const QString &name)
{
    if (QObject *probe = platform::RecordTypes::create(name)) {
        const QMetaObject *mo = probe->metaObject();
        delete probe;
        return mo;
    }
    const QMetaType t = QMetaType::fromName((name + '*').toLatin1());
    return t.isValid() ? t.metaObject() : nullptr;
}

void setField(QObject *target, const QMetaProperty &p, const QCborValue &v, bool flag)
{
    const QMetaType t = p.metaType();
    switch (t.id()) {
    case QMetaType::QString:
        if (v.isString())
            p.write(target, v.toString());
        else if (v.isInteger())
            p.write(target, QString::number(v.toInteger()));
        else if (v.isDouble())
            p.write(target, numberToText(v.toDouble()));
        else if (v.isBool())
            p.write(target, v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (v.isNull())
            p.write(target, QString());
        return;
    case QMetaType::Double:
        if (v.isArray() || v.isMap())
            return;
        p.write(target, toReal(v));
        return;
    case QMetaType::Int:
        if (v.isArray() || v.isMap())
            return;
        p.write(target, toInt32(toReal(v)));
        return;
    case QMetaType::Bool:
        if (v.isArray() || v.isMap())
            return;
        p.write(target, v.isString() ? !v.toString().isEmpty() : toReal(v) != 0 && !std::isnan(toReal(v)));
        return;
    case QMetaType::QVariant:
        p.write(target, anyValue(v));
        return;
    case QMetaType::QCborValue:
        p.write(target, QVariant::fromValue(v));
        return;
    case QMetaType::QVariantList: {
        if (!v.isArray())
            return;
        const QString el = elementType(target->metaObject(), p.name());
        const QMetaObject *mo = el.isEmpty() ? nullptr : metaByName(el);
        QVariantList out;
        for (const QCborValue &e : v.toArray())
            out.append(mo && e.isMap() ? QVariant::fromValue(ObjectMapper::map(e, mo, flag, target)) : anyValue(e));
        p.write(target, out);
        return;
    }
    default:
        break;
    }
    if (t.flags() & QMetaType::PointerToQObject) {
        const QMetaObject *mo = t.metaObject();
        if (mo && mo->inherits(&platform::ListCollection::staticMetaObject)) {
            if (!v.isArray())
                return;
            const QString el = elementType(target->metaObject(), p.name());
            const QMetaObject *elMo = el.isEmpty() ? nullptr : metaByName(el);
            auto *list = new platform::ListCollection(target);
            QVariantList items;
            for (const QCborValue &e : v.toArray())
                items.append(elMo && e.isMap() ? QVariant::fromValue(ObjectMapper::map(e, elMo, flag, list)) : anyValue(e));
            list->setSource(items);
            QObject *o = list;
            p.write(target, QVariant(t, &o));
            return;
        }
        if (v.isNull()) {
            QObject *none = nullptr;
            p.write(target, QVariant(t, &none));
            return;
        }
        if (!v.isMap() || !mo)
            return;
        QObject *child = ObjectMapper::map(v, mo, flag, target);
        if (child)
            p.write(target, QVariant(t, &child));
        return;
    }
    QVariant value = anyValue(v);
    if (value.convert(t))
        p.write(target, value);
}

} // namespace

QObject *ObjectMapper::create(const QMetaObject *type, QObject *parent)
{
    if (!type)
        return nullptr;
    QObject *o = platform::RecordTypes::create(QString::fromLatin1(type->className()));
    if (!o)
        o = type->newInstance();
    if (!o) {
        qCWarning(lcObjectMapper) << "cannot make a record of type" << type->className();
        return nullptr;
    }
    o->setParent(parent);
    return o;
}

QObject *ObjectMapper::map(const QCborValue &source, const QMetaObject *type, bool flag, QObject *parent)
{
    QObject *o = create(type, parent);
    if (o)
        update(o, source, flag);
    return o;
}

void ObjectMapper::update(QObject *target, const QCborValue &source, bool flag)
{
    if (!target || !source.isMap())
        return;
    const QMetaObject *mo = target->metaObject();
    const QCborMap m = source.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        if (!it.key().isString())
            continue;
        const int idx = mo->indexOfProperty(it.key().toString().toLatin1().constData());
        if (idx < QObject::staticMetaObject.propertyCount())
            continue; // no such field (or QObject's own objectName)
        const QMetaProperty p = mo->property(idx);
        if (p.isWritable())
            setField(target, p, it.value(), flag);
    }
}

} // namespace brenlo
