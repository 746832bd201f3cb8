#pragma once

#include "DynamicChartAxis.h"

namespace ledgerwick {

/** The row of date labels under the chart (60 px high): the chart's labels at the x the chart gave them. */
class DynamicChartVerticalAxis : public DynamicChartAxis
{
    Q_OBJECT
    QML_ELEMENT
    /** The labels of the chart's last CHANGE event (`labels`), with its left and right insets. */
    Q_PROPERTY(double leftInset READ leftInset NOTIFY labelsChanged)
    Q_PROPERTY(double rightInset READ rightInset NOTIFY labelsChanged)
public:
    explicit DynamicChartVerticalAxis(QQuickItem *parent = nullptr)
        : DynamicChartAxis(&DynamicChart::CHANGE, &read, parent)
    { }

    double leftInset() const { return startInset(); }
    double rightInset() const { return endInset(); }

private:
    static Reading read(const DynamicChart &chart)
    {
        return {chart.vAxisLabels(), chart.leftInset(), chart.rightInset()};
    }
};

} // namespace ledgerwick
