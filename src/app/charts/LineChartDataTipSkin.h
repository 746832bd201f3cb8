#pragma once

#include "ChartDataTipSkin.h"

namespace ledgerwick {

/** The data tip of a line chart: the same tip for a line series. */
class LineChartDataTipSkin : public ChartDataTipSkin
{
    Q_OBJECT
    QML_ELEMENT
public:
    using ChartDataTipSkin::ChartDataTipSkin;

protected:
    bool serves(QObject *element) const override;
};

} // namespace ledgerwick
