#pragma once

#include "DynamicChartSeries.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/** One series in the chart's legend; a press anywhere on it hides or shows the series. */
class DynamicChartLegendItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DynamicChartSeries *serie READ serie WRITE setSerie NOTIFY serieChanged)
public:
    explicit DynamicChartLegendItem(QQuickItem *parent = nullptr);

    DynamicChartSeries *serie() const { return m_serie; }
    void setSerie(DynamicChartSeries *v);

    /** Turns the series off or on and sends the change event. */
    Q_INVOKABLE void toggle();

signals:
    void serieChanged();
    /** The series was turned off or on. */
    void CHANGE();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<DynamicChartSeries> m_serie;
};

} // namespace ledgerwick
