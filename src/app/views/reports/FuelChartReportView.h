#pragma once

#include "ChartReportView.h"
#include "app/charts/DynamicChartDrawMode.h"

#include "brenlo/tools/DateTimeFormatter.h"

namespace ledgerwick {

/**
 * A time-series report that the user draws by day or by month: five interval modes in a picker
 * (the first chosen when the view is made), and the date formatters of days (`df`) and months
 * (`monthDf`).
 */
class FuelChartReportView : public ChartReportView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the fuel chart views")
    /** The five modes, in picker order. */
    Q_PROPERTY(QVariantList intervals READ intervals CONSTANT)
    /** The chosen mode's place in the picker; setting it draws for that mode and closes the picker. */
    Q_PROPERTY(int intervalIndex READ intervalIndex WRITE setIntervalIndex NOTIFY intervalChanged)
    Q_PROPERTY(ledgerwick::DynamicChartDrawMode *selectedMode READ selectedMode NOTIFY intervalChanged)
    Q_PROPERTY(bool intervalsCalloutOpen READ intervalsCalloutOpen WRITE setIntervalsCalloutOpen NOTIFY
            intervalsCalloutOpenChanged)
    Q_PROPERTY(brenlo::DateTimeFormatter *df READ df CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *monthDf READ monthDf CONSTANT)
    /** The month starts found in the report, in the order first met. */
    Q_PROPERTY(QVariantList monthList READ monthList NOTIFY monthListChanged)
public:
    QVariantList intervals() const;
    QList<DynamicChartDrawMode *> modes() const { return m_modes; }
    int intervalIndex() const { return m_intervalIndex; }
    void setIntervalIndex(int index);
    DynamicChartDrawMode *selectedMode() const;
    bool intervalsCalloutOpen() const { return m_calloutOpen; }
    void setIntervalsCalloutOpen(bool open);
    brenlo::DateTimeFormatter *df() const { return m_df; }
    brenlo::DateTimeFormatter *monthDf() const { return m_monthDf; }
    QVariantList monthList() const;
    QList<QDateTime> months() const { return m_months; }

    /** Whether a mode groups the points by month. */
    static bool byMonth(const DynamicChartDrawMode *mode);

signals:
    void intervalChanged();
    void intervalsCalloutOpenChanged();
    void monthListChanged();

protected:
    FuelChartReportView(const QString &viewName, QQuickItem *parent);

    /** Draws for the chosen mode (a pick in the picker, a new report). */
    virtual void drawForMode() = 0;
    void draw(bool reply) override;

    /** Gives the chosen mode its window over `length` points and hands it to the chart. */
    void applyMode(int length);
    void setMonths(const QList<QDateTime> &months);
    void setFormatter(brenlo::DateTimeFormatter *f);

private:
    QList<DynamicChartDrawMode *> m_modes;
    QList<int> m_spans;
    int m_intervalIndex = 0;
    bool m_calloutOpen = false;
    brenlo::DateTimeFormatter *m_df;
    brenlo::DateTimeFormatter *m_monthDf;
    QList<QDateTime> m_months;
};

} // namespace ledgerwick
