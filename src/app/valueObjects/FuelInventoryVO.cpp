#include "FuelInventoryVO.h"

namespace ledgerwick {

// Worked out afresh on every read; an empty or unreadable source gives the empty text.

QString FuelInventoryVO::inventoryDateString() const
{
    return records::formatDate(records::parseDate(inventoryDate()), QStringLiteral("MM/dd/yy hh:mm a"));
}

QString FuelInventoryVO::inventoryRunOutDateString() const
{
    return records::formatDate(records::parseDate(lastInventoryRunOut()), QStringLiteral("MM/dd/yy hh:mm a"));
}

QString FuelInventoryVO::nextLoadDateString() const
{
    // The reading's date, not nextDelivery: that is what the panel shows as the next load.
    return records::formatDate(records::parseDate(inventoryDate()), QStringLiteral("MM/dd/yy"));
}

} // namespace ledgerwick
