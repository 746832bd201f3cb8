#pragma once

#include <QString>

namespace ledgerwick {

/** The charts' "Localisation" texts; the English ones while no translation is loaded. */
class ChartTexts
{
public:
    static QString text(const char *key);
};

} // namespace ledgerwick
