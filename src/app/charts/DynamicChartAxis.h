#pragma once

#include "DynamicChart.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/** An axis beside the chart: the labels and the two insets the chart gives with one of its events. */
class DynamicChartAxis : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ledgerwick::DynamicChart *chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
public:
    DynamicChart *chart() const { return m_chart; }
    void setChart(DynamicChart *chart);
    QVariantList labels() const { return m_labels; }

signals:
    void chartChanged();
    void labelsChanged();

protected:
    /** What an axis takes from the chart: its labels and the insets at either end of them. */
    struct Reading
    {
        QVariantList labels;
        double startInset = 0;
        double endInset = 0;
    };
    using Event = void (DynamicChart::*)();
    using Reader = Reading (*)(const DynamicChart &chart);

    DynamicChartAxis(Event event, Reader reader, QQuickItem *parent)
        : QQuickItem(parent), m_event(event), m_reader(reader)
    { }

    double startInset() const { return m_startInset; }
    double endInset() const { return m_endInset; }

private:
    void takeLabels();

    Event m_event;
    Reader m_reader;
    QPointer<DynamicChart> m_chart;
    QVariantList m_labels;
    double m_startInset = 0;
    double m_endInset = 0;
};

} // namespace ledgerwick
