#pragma once

#include "DynamicChart.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/** The row of date labels under the chart (60 px high): the chart's labels at the x the chart gave them. */
class DynamicChartVerticalAxis : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DynamicChart *chart READ chart WRITE setChart NOTIFY chartChanged)
    /** The labels of the chart's last CHANGE event. */
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    /** The chart's left and right insets, taken with the labels. */
    Q_PROPERTY(double leftInset READ leftInset NOTIFY labelsChanged)
    Q_PROPERTY(double rightInset READ rightInset NOTIFY labelsChanged)
public:
    explicit DynamicChartVerticalAxis(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    DynamicChart *chart() const { return m_chart; }
    void setChart(DynamicChart *chart);
    QVariantList labels() const { return m_labels; }
    double leftInset() const { return m_leftInset; }
    double rightInset() const { return m_rightInset; }

signals:
    void chartChanged();
    void labelsChanged();

private:
    void takeLabels();

    QPointer<DynamicChart> m_chart;
    QVariantList m_labels;
    double m_leftInset = 0;
    double m_rightInset = 0;
};

} // namespace ledgerwick
