#pragma once

#include <QString>
#include <QVariant>

namespace ledgerwick::pos {

/** How a card reached the payment terminal, by the terminal's entry-mode code. */
class POSLinkPLEntryMode
{
public:
    /**
     * "MANUAL", "SWIPE", "CONTACTLESS" or "SCANNER" for the codes 0 to 3, given as text or as a
     * whole number; the empty text for any other code and for none.
     */
    static QString getPLEntryModeByCode(const QVariant &code);
};

} // namespace ledgerwick::pos
