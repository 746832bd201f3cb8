/*
 * Applies JavaScript-like rules for emptiness, truth and number text to loosely typed values, and
 * builds delayed calls and record lists on them. Values may arrive as plain QVariant types, as
 * CBOR or as script values, so most functions first look at the held type. The later() forms all
 * end in the shared FrameTicker, whose handle cancelLater() takes back. laterArgs() sorts out
 * untyped arguments before it joins them.
 */
#include "CoreTools.h"

#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/resources/AnimationConfig.h"
#include "platform/collections/ListCollection.h"

#include <QCborArray>
#include <QCborMap>
#include <QJSValue>

#include <cmath>

namespace brenlo {

namespace {

bool isNumberZero(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble() == 0.0;
    default:
        return false;
    }
}

bool isNullish(const QVariant &v)
{
    if (!v.isValid() || v.metaType().id() == QMetaType::Nullptr)
        return true;
    // A QVariant holding a null object pointer is still valid, so the pointer itself has to be
    // looked at.
    if (v.metaType().flags() & QMetaType::PointerToQObject)
        return v.value<QObject *>() == nullptr;
    // CBOR null and undefined also sit inside a valid QVariant and must be unwrapped to be seen.
    if (v.metaType().id() == QMetaType::QCborValue) {
        const auto c = v.value<QCborValue>();
        return c.isNull() || c.isUndefined();
    }
    return false;
}

} // namespace

bool isEmpty(const QVariant &value)
{
    if (isNullish(value))
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QVariantList:
        return value.toList().isEmpty();
    case QMetaType::QStringList:
        return value.toStringList().isEmpty();
    // A map is judged by its "length" member, not by its size: {} has no such member and is not
    // empty, while {"length": 0, "a": 1} is.
    case QMetaType::QVariantMap: {
        const QVariantMap m = value.toMap();
        const auto it = m.constFind(QStringLiteral("length"));
        return it != m.cend() && isNumberZero(*it);
    }
    case QMetaType::QCborArray:
        return value.value<QCborArray>().isEmpty();
    case QMetaType::QCborMap: {
        const QCborMap m = value.value<QCborMap>();
        // A missing key gives an undefined value, which is neither integer nor double, so a map
        // without "length" is not empty.
        const QCborValue len = m.value(QStringLiteral("length"));
        return (len.isInteger() || len.isDouble()) && len.toDouble() == 0.0;
    }
    case QMetaType::QCborValue: {
        const QCborValue c = value.value<QCborValue>();
        if (c.isString())
            return c.toString().isEmpty();
        if (c.isArray())
            return c.toArray().isEmpty();
        // Goes through isEmpty() once more so that a wrapped map follows the same "length" rule as
        // a bare one.
        if (c.isMap())
            return isEmpty(QVariant::fromValue(c.toMap()));
        return false;
    }
    default:
        break;
    }
    // For a variant without an object the pointer is null and the cast stays null, so 0 and false
    // end up as not empty.
    if (auto *list = qobject_cast<platform::ListCollection *>(value.value<QObject *>()))
        return list->length() == 0;
    return false;
}

QString trim(const QString &text)
{
    auto strip = [](QChar c) { return c == u'\n' || c == u'\r' || c == u' ' || c == u'\t'; };
    qsizetype b = 0, e = text.size();
    while (b < e && strip(text.at(b)))
        ++b;
    // Stops at b, so a text of blanks alone ends with b equal to e and gives an empty text. For
    // two blanks, "a b" and a line feed, b is 2 and e is 5, which leaves "a b".
    while (e > b && strip(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

bool truthy(const QVariant &value)
{
    if (isNullish(value))
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // NaN compares unequal to 0, so it needs its own test to count as false.
        return d != 0.0 && !std::isnan(d);
    }
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QCborValue: {
        const QCborValue c = value.value<QCborValue>();
        if (c.isBool())
            return c.toBool();
        if (c.isInteger() || c.isDouble())
            return c.toDouble() != 0.0 && !std::isnan(c.toDouble());
        if (c.isString())
            return !c.toString().isEmpty();
        return true;
    }
    // Lists, maps and objects that are not null are true even when they hold nothing.
    default:
        return true;
    }
}

bool and_(std::initializer_list<QVariant> values)
{
    for (const QVariant &v : values)
        if (!truthy(v))
            return false;
    return true;
}

bool and_(const QVariantList &values)
{
    for (const QVariant &v : values)
        if (!truthy(v))
            return false;
    return true;
}

LaterHandle later(std::function<void()> fn)
{
    return later(AnimationConfig::DEFAULT_DURATION, std::move(fn), false);
}

LaterHandle later(double delay, std::function<void()> fn, bool frames)
{
    auto &ticker = platform::FrameTicker::instance();
    // Frames are whole and not negative: 2.5 rounds to 3 and -4 becomes 0. Seconds are passed on
    // as they are.
    if (frames)
        return ticker.callAfterFrames(int(std::max(0.0, std::round(delay))), std::move(fn));
    return ticker.callAfterSeconds(delay, std::move(fn));
}

namespace {

// Accepts a std::function or a callable script value. For anything else ok turns false and the
// result is an empty function, which would throw if called, so callers must look at ok first.
std::function<void()> asFunction(const QVariant &v, bool *ok)
{
    *ok = true;
    if (v.metaType() == QMetaType::fromType<std::function<void()>>())
        return v.value<std::function<void()>>();
    if (v.metaType() == QMetaType::fromType<QJSValue>()) {
        QJSValue js = v.value<QJSValue>();
        if (js.isCallable())
            return [js]() mutable { js.call(); };
    }
    *ok = false;
    return {};
}

bool asNumber(const QVariant &v, double *out)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = v.value<QJSValue>();
        *out = js.toNumber();
        // Script conversion gives NaN for undefined or for text that is no number, and that is
        // refused; a script null converts to 0 and passes.
        return !std::isnan(*out);
    }
    if (v.metaType().id() == QMetaType::Bool) {
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    bool ok = false;
    *out = v.toDouble(&ok);
    return ok && !std::isnan(*out);
}

} // namespace

LaterHandle laterArgs(const QVariantList &args)
{
    if (args.isEmpty() || args.size() > 3)
        throw ArgumentError("Incompatible arguments.");
    bool ok = false;
    if (args.size() == 1) {
        // One argument is taken as the function without a check.
        auto fn = asFunction(args.at(0), &ok);
        // A value that is not callable schedules a function that does nothing, so the caller still
        // gets a handle.
        return later(ok ? fn : [] {});
    }
    double delay = 0;
    auto fn = asFunction(args.at(1), &ok);
    if (!asNumber(args.at(0), &delay) || !ok)
        throw ArgumentError("Unsupported arguments: ");
    // truthy() has no case for QJSValue and would take even a script's false for true, so such a
    // value is converted to a plain QVariant first. With [5, fn, false] the call therefore waits 5
    // seconds, not 5 frames.
    const bool frames = args.size() == 3
        && truthy(args.at(2).metaType() == QMetaType::fromType<QJSValue>() ? args.at(2).value<QJSValue>().toVariant()
                                                                           : args.at(2));
    return later(delay, std::move(fn), frames);
}

void cancelLater(LaterHandle handle)
{
    platform::FrameTicker::instance().cancel(handle);
}

QString numberToText(double n)
{
    // NaN and the infinities have no JSON literal, so they are answered before the JSON writer is
    // used.
    if (std::isnan(n))
        return QStringLiteral("NaN");
    if (std::isinf(n))
        return n > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[Json::NumberLiteralRoom];
    // The writer's return value serves as the text's length, so the buffer needs no terminating
    // zero.
    return QString::fromLatin1(buf, Json::writeNumberLiteral(n, buf));
}

QString leadingZero(double n)
{
    // Only the comparison with 10 decides: 7 gives "07", 9.5 gives "09.5" and 10 stays "10".
    return n < 10 ? QStringLiteral("0") + numberToText(n) : numberToText(n);
}

QList<QObject *> extractArray(const QVariant &source, const QMetaObject *type, bool flag)
{
    // Every source is first brought to one QCborValue, so that a single pair of loops serves all
    // types. A source that is neither array nor map leaves the list empty.
    QList<QObject *> out;
    QCborValue src;
    if (source.metaType().id() == QMetaType::QCborValue)
        src = source.value<QCborValue>();
    else if (source.metaType().id() == QMetaType::QCborArray)
        src = source.value<QCborArray>();
    else if (source.metaType().id() == QMetaType::QCborMap)
        src = source.value<QCborMap>();
    else
        src = Json::fromVariant(source);
    if (src.isArray()) {
        for (const QCborValue &e : src.toArray())
            out.append(ObjectMapper::map(e, type, flag));
    } else if (src.isMap()) {
        // Kept in a local because both iterators must come from the same map object.
        const QCborMap m = src.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            out.append(ObjectMapper::map(it.value(), type, flag));
    }
    return out;
}

} // namespace brenlo
