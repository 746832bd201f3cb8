#pragma once

#include "ReportView.h"
#include "app/charts/DynamicChart.h"
#include "platform/collections/ListCollection.h"

#include <QPointer>

namespace brenlo {
class DateTimeFormatter;
}

namespace ledgerwick {

/**
 * The frame of the time-series report views: the report is the reply's record list, drawn on
 * the app's `DynamicChart` that the look hands over (`chart`). Subclasses build the series.
 */
class ChartReportView : public ReportView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the time-series report views")
    Q_PROPERTY(ledgerwick::DynamicChart *chart READ chart WRITE setChart NOTIFY chartChanged)
    /** The report: the records as kept (null for none). */
    Q_PROPERTY(platform::ListCollection *report READ report NOTIFY reportChanged)
    /** The number of points drawn. */
    Q_PROPERTY(int dataLength READ dataLength NOTIFY dataLengthChanged)
    /** Whether the report holds no record (the look's empty text). */
    Q_PROPERTY(bool empty READ empty NOTIFY reportChanged)
public:
    DynamicChart *chart() const { return m_chart; }
    void setChart(DynamicChart *chart);
    platform::ListCollection *report() const { return m_report; }
    int dataLength() const { return m_dataLength; }
    bool empty() const { return !m_report || m_report->length() == 0; }

    /** The series last handed to the chart, in chart order. */
    QList<DynamicChartSeries *> series() const;

    /** The report's records of one type, in list order. */
    template<class T> QList<T *> records() const { return m_report ? m_report->objects<T>() : QList<T *>(); }

signals:
    void chartChanged();
    void reportChanged();
    void dataLengthChanged();

protected:
    ChartReportView(const QString &viewName, QQuickItem *parent);

    Reader reader() const override;
    bool takeStored(const QVariant &data) override;
    void takeReply(const ReportReply &reply) override;
    void clearReport() override;
    void leaveSteps() override;

    /** Draws the report held; `reply` when it came with a reply, not from the stored copy. */
    virtual void draw(bool reply) = 0;
    /** The view's own part of dropping its data (month points). */
    virtual void dropMonthData() { }

    void setDataLength(int n);
    /** One series of `yField` by "dateTime" over `points`, in the chart's default look. */
    DynamicChartSeries *makeSeries(const QVariant &points, const QString &yField, const QString &name = QString());
    /** Hands the series to the chart, which redraws; old ones made by makeSeries go. */
    void setSeries(const QList<DynamicChartSeries *> &series);
    void dropSeries();

private:
    void setReport(platform::ListCollection *list);

    QPointer<DynamicChart> m_chart;
    QPointer<platform::ListCollection> m_report;
    QList<QPointer<DynamicChartSeries>> m_series;
    QList<QPointer<DynamicChartSeries>> m_made;
    int m_dataLength = 0;
};

} // namespace ledgerwick
