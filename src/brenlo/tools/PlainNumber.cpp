/*
 * Reads values from C++, CBOR and script code as numbers or as text. numericValue() accepts only
 * values stored as numbers. valueText() tries it first and then goes through the other types.
 * plainNumber() tries it too, and parses the result of valueText() for the types that can carry
 * text.
 */
#include "PlainNumber.h"

#include "CoreTools.h"

#include <QCborValue>
#include <QJSValue>
#include <QLocale>

#include <cmath>
#include <limits>

namespace brenlo {

// *out is written only when the result is true, so callers set their own start value. Text such as
// "12" is not a number here.
bool numericValue(const QVariant &value, double *out)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        *out = value.toDouble();
        return true;
    case QMetaType::QCborValue: {
        const QCborValue c = value.value<QCborValue>();
        if (c.isInteger() || c.isDouble()) {
            *out = c.toDouble();
            return true;
        }
        return false;
    }
    // Booleans end up here too, although QVariant could convert them to 0 or 1.
    default:
        break;
    }
    // QJSValue has no built-in type id that could stand as a case label, so it is compared by meta
    // type after the switch.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        if (js.isNumber()) {
            *out = js.toNumber();
            return true;
        }
    }
    return false;
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr)
        return QStringLiteral("null");
    double n = 0;
    // Goes before the switch so that C++, CBOR and script numbers are all written by
    // numberToText().
    if (numericValue(value, &n))
        return numberToText(n);
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QCborValue: {
        const QCborValue c = value.value<QCborValue>();
        if (c.isString())
            return c.toString();
        if (c.isBool())
            return c.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        if (c.isNull())
            return QStringLiteral("null");
        if (c.isUndefined())
            return QStringLiteral("undefined");
        return c.toVariant().toString();
    }
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toString();
    // The flag covers pointers to QObject subclasses as well, which have meta types of their own.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return value.value<QObject *>() ? QStringLiteral("[object Object]") : QStringLiteral("null");
    return value.toString();
}

double plainNumber(const QVariant &value)
{
    double n = 0;
    if (numericValue(value, &n))
        return n;
    // Other types stop here, so a date or a Boolean is not parsed by way of its text.
    if (value.metaType().id() != QMetaType::QString && value.metaType().id() != QMetaType::QCborValue
        && value.metaType() != QMetaType::fromType<QJSValue>())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    // The C locale keeps "." as the decimal point whatever the system language. " 12.5 " gives
    // 12.5; an empty text, or the "null" that valueText() writes for a CBOR null, fails to parse
    // and gives NaN.
    const double d = QLocale::c().toDouble(valueText(value).trimmed(), &ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

} // namespace brenlo
