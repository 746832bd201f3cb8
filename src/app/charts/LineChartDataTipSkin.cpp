/*
 * Matches QXYSeries and its subclasses by class name.
 */
#include "LineChartDataTipSkin.h"

namespace ledgerwick {

bool LineChartDataTipSkin::serves(QObject *element) const
{
    return element->inherits("QXYSeries");
}

} // namespace ledgerwick
