#pragma once

#include <QByteArray>
#include <QString>

namespace ledgerwick {

/** Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks). */
class Base64
{
public:
    static QString encode(const QByteArray &bytes);
    /**
     * Never fails: decoding stops silently at the first character outside the alphabet (or a "="
     * in the first half of a group), keeping the bytes decoded before it; missing padding is fine.
     */
    static QByteArray decode(const QString &text);
};

} // namespace ledgerwick
