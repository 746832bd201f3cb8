#pragma once

#include "DynamicChart.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/** The column of value labels beside the chart (80 px wide): the chart's labels at the y of its grid lines. */
class DynamicChartHorisontalAxis : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DynamicChart *chart READ chart WRITE setChart NOTIFY chartChanged)
    /** The labels of the chart's last COMPLETE event. */
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    /** The chart's top and bottom insets, taken with the labels. */
    Q_PROPERTY(double topInset READ topInset NOTIFY labelsChanged)
    Q_PROPERTY(double bottomInset READ bottomInset NOTIFY labelsChanged)
public:
    explicit DynamicChartHorisontalAxis(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    DynamicChart *chart() const { return m_chart; }
    void setChart(DynamicChart *chart);
    QVariantList labels() const { return m_labels; }
    double topInset() const { return m_topInset; }
    double bottomInset() const { return m_bottomInset; }

signals:
    void chartChanged();
    void labelsChanged();

private:
    void takeLabels();

    QPointer<DynamicChart> m_chart;
    QVariantList m_labels;
    double m_topInset = 0;
    double m_bottomInset = 0;
};

} // namespace ledgerwick
