#pragma once

#include "DynamicChartAxis.h"

namespace ledgerwick {

/** The column of value labels beside the chart (80 px wide): the chart's labels at the y of its grid lines. */
class DynamicChartHorisontalAxis : public DynamicChartAxis
{
    Q_OBJECT
    QML_ELEMENT
    /** The labels of the chart's last COMPLETE event (`labels`), with its top and bottom insets. */
    Q_PROPERTY(double topInset READ topInset NOTIFY labelsChanged)
    Q_PROPERTY(double bottomInset READ bottomInset NOTIFY labelsChanged)
public:
    explicit DynamicChartHorisontalAxis(QQuickItem *parent = nullptr)
        : DynamicChartAxis(&DynamicChart::COMPLETE, &read, parent)
    { }

    double topInset() const { return startInset(); }
    double bottomInset() const { return endInset(); }

private:
    static Reading read(const DynamicChart &chart)
    {
        return {chart.hAxisLabels(), chart.topInset(), chart.bottomInset()};
    }
};

} // namespace ledgerwick
