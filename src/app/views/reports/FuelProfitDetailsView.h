#pragma once

#include "FuelChartReportView.h"

namespace ledgerwick {

class FuelKPIDetailsVO;

/** The fuel profit per day or per month; it shares the stored copy of the pool margin view. */
class FuelProfitDetailsView : public FuelChartReportView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DynamicChartSeries *perDaySeries READ perDaySeries CONSTANT)
    Q_PROPERTY(ledgerwick::DynamicChartSeries *perMonthSeries READ perMonthSeries CONSTANT)
public:
    explicit FuelProfitDetailsView(QQuickItem *parent = nullptr);

    DynamicChartSeries *perDaySeries() const { return m_perDay; }
    DynamicChartSeries *perMonthSeries() const { return m_perMonth; }
    /** The month points of the last drawing by month. */
    QList<FuelKPIDetailsVO *> monthPoints() const;

    /** Draws for the chosen mode, closes the picker and redraws the chart. */
    Q_INVOKABLE void intervalsList_changeHandler();

protected:
    void drawForMode() override { intervalsList_changeHandler(); }
    void dropMonthData() override;

private:
    DynamicChartSeries *m_perDay;
    DynamicChartSeries *m_perMonth;
    QList<QPointer<FuelKPIDetailsVO>> m_monthPoints;
};

} // namespace ledgerwick
