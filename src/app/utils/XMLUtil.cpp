/*
 * Trims a text and escapes it in a single pass, so the "&" of an inserted entity is not escaped
 * again.
 */
#include "XMLUtil.h"

namespace ledgerwick {

QString XMLUtil::xmlEscape(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString out;
    // An eighth extra leaves room for a few entities; beyond that the string grows.
    out.reserve(trimmed.size() + trimmed.size() / 8);
    for (const QChar c : trimmed) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace ledgerwick
