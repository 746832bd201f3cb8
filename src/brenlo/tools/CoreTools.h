#pragma once

#include "platform/ticker/FrameTicker.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace brenlo {

/** True for null, the empty text, and anything with a length of exactly the number 0. */
bool isEmpty(const QVariant &value);
inline bool notEmpty(const QVariant &value)
{
    return !isEmpty(value);
}

/** Strips leading and trailing line feeds, carriage returns, blanks and tabs, nothing else. */
QString trim(const QString &text);

/** False for null, false, 0, NaN and the empty text; true for everything else. */
bool truthy(const QVariant &value);

/** True when every value is truthy (and for none). Named so because `and` is a C++ keyword. */
bool and_(std::initializer_list<QVariant> values);
bool and_(const QVariantList &values);

/** Raised by the loosely typed form of later() on arguments it cannot take. */
class ArgumentError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

using LaterHandle = platform::FrameTicker::Handle;

/** Calls fn once after the default animation duration. */
LaterHandle later(std::function<void()> fn);
/** Calls fn once after `delay` seconds, or after `delay` frames when `frames` is set. */
LaterHandle later(double delay, std::function<void()> fn, bool frames = false);
/**
 * The loosely typed form: [fn], [delay, fn] or [delay, fn, frames], where fn is a
 * std::function<void()> or a QJSValue. Throws ArgumentError "Unsupported arguments: " or
 * "Incompatible arguments.".
 */
LaterHandle laterArgs(const QVariantList &args);
/** Stops a call scheduled by later(). */
void cancelLater(LaterHandle handle);

/** "0" before numbers under 10. */
QString leadingZero(double n);

/** One new record of `type` per element of `source` (array elements, or a map's member values). */
QList<QObject *> extractArray(const QVariant &source, const QMetaObject *type, bool flag = true);

template<class T> QList<T *> extractArray(const QVariant &source, bool flag = true)
{
    QList<T *> out;
    for (QObject *o : extractArray(source, &T::staticMetaObject, flag))
        out.append(static_cast<T *>(o));
    return out;
}

/** JavaScript's text of a number: Json::numberLiteral, with "NaN", "Infinity" and "-Infinity". */
QString numberToText(double n);

} // namespace brenlo

Q_DECLARE_METATYPE(std::function<void()>)
