#include "LineChartDataTipSkin.h"

#include <QtCharts/QXYSeries>

namespace ledgerwick {

bool LineChartDataTipSkin::serves(QObject *element) const
{
    return qobject_cast<QXYSeries *>(element) != nullptr;
}

} // namespace ledgerwick
