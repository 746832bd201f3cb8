#pragma once

#include "ChartHitData.h"

#include <QPointer>
#include <QQuickItem>

namespace ledgerwick {

/**
 * The data tip of a pie chart: shows the hit's text as rich text and keeps itself inside the
 * chart's right edge. Its look (ChartDataTipSkin.qml) draws the background and the text.
 */
class ChartDataTipSkin : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /** The hit record ("data" is taken by every Qt Quick item). */
    Q_PROPERTY(ledgerwick::ChartHitData *hitData READ hitData WRITE setHitData NOTIFY hitDataChanged)
    Q_PROPERTY(QString _displayText READ displayText NOTIFY displayTextChanged)
    /** The chart that owns the element hit. */
    Q_PROPERTY(QQuickItem *chartReference READ chartReference NOTIFY chartReferenceChanged)
public:
    explicit ChartDataTipSkin(QQuickItem *parent = nullptr);

    ChartHitData *hitData() const { return m_hitData; }
    void setHitData(ChartHitData *hit);
    QString displayText() const { return m_displayText; }
    QQuickItem *chartReference() const { return m_chart; }

    /**
     * Where a tip at `tipX` goes: when its right edge passes the chart's width less 5 and the
     * chart's right inset is below 50, flush with the chart's right edge less 5 (never below 0).
     * A chart without a right inset (NaN) leaves the tip where it is.
     */
    static double keptInsideX(
        double tipX, double tipWidth, double chartAppX, double chartWidth, double chartRightInset);
    /** The sum of the x positions of the item and its parents below the window's content item. */
    static double applicationX(const QQuickItem *item);
    /** The chart's right layout inset: its `rightInset` property, NaN when it has none. */
    static double rightInset(QQuickItem *item);

signals:
    void hitDataChanged();
    void displayTextChanged();
    void chartReferenceChanged();

protected:
    /** Whether the element hit is of the kind this tip serves. */
    virtual bool serves(QObject *element) const;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void refresh();

    QPointer<ChartHitData> m_hitData;
    QString m_displayText;
    QPointer<QQuickItem> m_chart;
};

} // namespace ledgerwick
