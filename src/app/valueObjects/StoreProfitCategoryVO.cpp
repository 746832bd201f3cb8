/*
 * Joins a category's tag value and its formatted profit into one label.
 */
#include "StoreProfitCategoryVO.h"

namespace ledgerwick {

QString StoreProfitCategoryVO::labelField() const
{
    return itemtagvalue() + u' ' + records::formatFigure("currency0", profit());
}

} // namespace ledgerwick
