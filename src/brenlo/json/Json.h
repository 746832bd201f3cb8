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
    /** The parsed value; an invalid text gives an undefined value and sets `error`. */
    static QCborValue parse(QByteArrayView text, QString *error = nullptr);
    /** Compact one-line JSON; NaN and infinities become null, bytes base64, dates ISO text. */
    static QByteArray stringify(const QCborValue &value, bool pretty = false);
    /** A loosely typed value (maps, lists, records) as JSON. */
    static QByteArray stringify(const QVariant &value, bool pretty = false);
    /** A loosely typed value as an ordered CBOR value (QVariantMap keys in their sorted order). */
    static QCborValue fromVariant(const QVariant &value);
};

} // namespace brenlo
