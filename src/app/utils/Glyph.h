#pragma once

#include <QString>

namespace ledgerwick {

/**
 * An icon text: one code point and one space. Built from the number so the text never goes
 * through Unicode normalisation (several of the icon code points are canonical decompositions).
 */
inline QString glyph(char16_t codePoint)
{
    const char16_t units[2] = {codePoint, u' '};
    return QString::fromUtf16(units, 2);
}

} // namespace ledgerwick
