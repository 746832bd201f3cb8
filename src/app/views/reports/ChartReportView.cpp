/*
 * Holds a time-series report as one record list and draws it on a chart that may arrive before or
 * after the data. Stored copies and replies both pass through setReport and then the subclass's
 * draw, which sets the data length and hands its series to setSeries. The held list becomes a
 * child of the view, and chart, list and series sit in guarded pointers that turn null when their
 * object is destroyed.
 */
#include "ChartReportView.h"

namespace ledgerwick {

ChartReportView::ChartReportView(const QString &viewName, QQuickItem *parent) : ReportView(viewName, parent)
{ }

void ChartReportView::setChart(DynamicChart *chart)
{
    if (m_chart == chart)
        return;
    m_chart = chart;
    emit chartChanged();
    // A chart that comes after the report (the look is made after the stored copy) draws it.
    if (m_chart && m_report)
        draw(false);
}

QList<DynamicChartSeries *> ChartReportView::series() const
{
    QList<DynamicChartSeries *> out;
    for (const auto &s : m_series)
        if (s)
            out.append(s);
    return out;
}

ReportView::Reader ChartReportView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        return list ? ReportReply::accepted(QVariant::fromValue<QObject *>(list)) : ReportReply();
    };
}

bool ChartReportView::takeStored(const QVariant &data)
{
    auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>());
    if (!list)
        return false;
    setReport(list);
    draw(false);
    return true;
}

// Unlike takeStored, this draws even when the data is no list, so each subclass's draw has to cope
// with a null report.
void ChartReportView::takeReply(const ReportReply &reply)
{
    setReport(qobject_cast<platform::ListCollection *>(reply.data.value<QObject *>()));
    draw(true);
}

void ChartReportView::clearReport()
{
    setReport(nullptr);
    dropMonthData();
    dropSeries();
    setDataLength(0);
}

void ChartReportView::leaveSteps()
{
    if (traits().leaves(ReportViewTraits::DropSeries))
        dropSeries();
    if (traits().leaves(ReportViewTraits::DropMonthData))
        dropMonthData();
}

void ChartReportView::setDataLength(int n)
{
    if (m_dataLength == n)
        return;
    m_dataLength = n;
    emit dataLengthChanged();
}

DynamicChartSeries *ChartReportView::makeSeries(const QVariant &points, const QString &yField, const QString &name)
{
    auto *s = new DynamicChartSeries(this);
    s->setXField(QStringLiteral("dateTime"));
    s->setYField(yField);
    s->setDisplayName(name);
    // The single series' blue of the app's charts.
    s->setStrokeColor(QColor(0x2E7CB8));
    s->setFillColor(QColor(0x4A9AD8));
    s->setDataProvider(points);
    m_made.append(s);
    return s;
}

// Series from makeSeries wait in m_made until this call settles which ones stay. With A drawn and
// B just made, m_made is {A, B}; passing {B} gives the chart B, schedules A for deletion and
// leaves {B}. Series created elsewhere are not in m_made and are never deleted here.
void ChartReportView::setSeries(const QList<DynamicChartSeries *> &series)
{
    m_series.clear();
    for (DynamicChartSeries *s : series)
        m_series.append(s);
    if (m_chart) {
        QVariantList list;
        for (DynamicChartSeries *s : series)
            list.append(QVariant::fromValue<QObject *>(s));
        m_chart->setSeries(list);
    }
    QList<QPointer<DynamicChartSeries>> kept;
    for (const auto &s : std::as_const(m_made)) {
        if (s && series.contains(s.data()))
            kept.append(s);
        else if (s)
            s->deleteLater();
    }
    m_made = kept;
}

void ChartReportView::dropSeries()
{
    // The chart lets go of the series before they are scheduled for deletion.
    if (m_chart)
        m_chart->setSeries(QVariant());
    for (const auto &s : std::as_const(m_made))
        if (s)
            s->deleteLater();
    m_made.clear();
    m_series.clear();
}

void ChartReportView::setReport(platform::ListCollection *list)
{
    // The old list goes only if it is still a child of this view and is not the one being set
    // again; without the second test, setting the same list twice would delete it.
    if (m_report && m_report != list && m_report->parent() == this)
        m_report->deleteLater();
    m_report = list;
    if (list)
        list->setParent(this);
    emit reportChanged();
}

} // namespace ledgerwick
