#pragma once

#include <QString>

namespace ledgerwick {

/** Escaping of text placed as character data inside XML messages. */
class XMLUtil
{
public:
    /**
     * The text as the content of an XML text node: "&", "<" and ">" become entity references,
     * quotes stay, and white space at both ends is dropped.
     */
    static QString xmlEscape(const QString &text);
};

} // namespace ledgerwick
