/*
 * Gives the volume as display text, formatted anew on each call.
 */
#include "Products.h"

namespace ledgerwick {

QString Products::volumeString() const
{
    return records::formatFigure("number0BlankZero", volume());
}

} // namespace ledgerwick
