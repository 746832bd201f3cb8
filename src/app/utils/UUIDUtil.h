#pragma once

#include <QString>

namespace ledgerwick {

/**
 * Random identifiers of 36 characters shaped like RFC 4122 ones (32 upper-case hex digits and four
 * dashes) but without version or variant bits; used as draft ids.
 */
class UUIDUtil
{
public:
    static QString generate();
};

} // namespace ledgerwick
