#pragma once

#include <QString>

namespace ledgerwick {

/** Chart colours of fuel products: fixed ones by exact name, a computed one for any other name. */
class GetProductColor
{
public:
    /** 0xRRGGBB for the known products; a computed value otherwise, of which the low 24 bits show. */
    static uint GetProductColorByName(const QString &name);
};

} // namespace ledgerwick
