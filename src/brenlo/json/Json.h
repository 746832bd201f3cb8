#pragma once

#include <QByteArray>
#include <QCborValue>
#include <QString>
#include <QVariant>

namespace brenlo {

/**
 * The one JSON reader and writer: text to an ordered QCborValue (member and array order kept,
 * integers stay integers) and back. Never QJsonDocument, which sorts members.
 */
class Json
{
public:
    /** Spare bytes after a text's end that let the reader work on the text in place (no copy). */
    static constexpr qsizetype Padding = 64;

    /** The parsed value; an invalid text gives an undefined value and sets `error`. */
    static QCborValue parse(QByteArrayView text, QString *error = nullptr);
    /** The same; a text with `Padding` bytes of spare capacity is read where it is. */
    static QCborValue parse(const QByteArray &text, QString *error = nullptr);
    template<qsizetype N> static QCborValue parse(const char (&text)[N], QString *error = nullptr)
    {
        return parse(QByteArrayView(text, N - 1), error);
    }
    static QCborValue parse(const char *text, QString *error = nullptr) { return parse(QByteArrayView(text), error); }
    /** What a reply's root object says of itself, read without building the rest of its value. */
    struct Envelope
    {
        bool valid = false; // the text is JSON
        bool object = false; // its root is an object
        QCborValue success = QCborValue(QCborSimpleType::Undefined); // the first "success" member
        QCborValue error = QCborValue(QCborSimpleType::Undefined); // the first "error" member
    };
    static Envelope envelope(const QByteArray &text);
    /**
     * The value of the first member `key` of the text's root object, the same as
     * `parse(text).toMap().value(key)`; undefined when there is none or the text is no JSON object.
     */
    static QCborValue member(const QByteArray &text, QLatin1StringView key);
    /** Compact one-line JSON; NaN and infinities become null, bytes base64, dates ISO text. */
    static QByteArray stringify(const QCborValue &value, bool pretty = false);
    /** JSON indented by `indent` blanks per level (compact when negative). */
    static QByteArray stringify(const QCborValue &value, int indent);
    /** The same JSON on several lines, `indent` blanks per level. */
    static QByteArray indented(const QCborValue &value, int indent);
    /**
     * A number as the app writes it for the back office, in JSON, queries and forms alike: its
     * shortest literal that reads back as the same number, in plain decimals from 1e-6 to below
     * 1e21 (101.0 → "101", 0.1 → "0.1", 1e20 → "100000000000000000000") and with an exponent
     * outside that ("1e+21", "1e-7"). NaN and infinities have no literal: "null".
     */
    static QByteArray numberLiteral(double n);
    /** A text, or a number as numberLiteral writes it; anything else is empty. */
    static QString scalarText(const QCborValue &v);
    /** Room enough for any number literal. */
    static constexpr int NumberLiteralRoom = 32;
    /** numberLiteral written into `buf` (NumberLiteralRoom bytes), with no allocation; returns its length. */
    static qsizetype writeNumberLiteral(double n, char *buf);
    /** A loosely typed value (maps, lists, records) as JSON. */
    static QByteArray stringify(const QVariant &value, bool pretty = false);
    /** A loosely typed value as an ordered CBOR value (QVariantMap keys in their sorted order). */
    static QCborValue fromVariant(const QVariant &value);
};

} // namespace brenlo
