#pragma once

#include "FuelChartReportView.h"

namespace ledgerwick {

/** The fuel sold per day or per month: one series per fuel product in the product's colour, with a legend. */
class FuelSalesDetailsView : public FuelChartReportView
{
    Q_OBJECT
    QML_ELEMENT
    /** The fuel product ids of the report, in the order first met. */
    Q_PROPERTY(QStringList productList READ productList NOTIFY productListChanged)
public:
    explicit FuelSalesDetailsView(QQuickItem *parent = nullptr);

    QStringList productList() const { return m_products; }

    /** Builds the series of the chosen mode from the report and hands them to the chart. */
    Q_INVOKABLE void makeChart();

signals:
    void productListChanged();

protected:
    void drawForMode() override { makeChart(); }
    void dropMonthData() override;

private:
    QStringList m_products;
    /** Parent of the month points of the last drawing. */
    QPointer<QObject> m_monthPoints;
};

} // namespace ledgerwick
