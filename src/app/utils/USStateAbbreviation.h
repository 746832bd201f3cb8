#pragma once

#include <QString>

namespace ledgerwick {

/** Postal codes of the 50 states and the District of Columbia by their English names. */
class USStateAbbreviation
{
public:
    /** The code of a state name in any letter case, compared whole; the empty text otherwise. */
    static QString getStateToAbbreviationName(const QString &name);
};

} // namespace ledgerwick
