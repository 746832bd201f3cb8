/*
 * Holds the one list a pie report is drawn from. A stored copy, a reply and a clear all end in
 * setReport(), which replaces the held list, becomes its parent and then has the subclass redraw.
 */
#include "ListPieReportView.h"

namespace ledgerwick {

ReportView::Reader ListPieReportView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        return list ? ReportReply::accepted(QVariant::fromValue<QObject *>(list)) : ReportReply::shownOnly(QVariant());
    };
}

void ListPieReportView::setReport(platform::ListCollection *list)
{
    // Setting the same list again must not delete it, and a list that has since been given another
    // parent is left to that parent.
    if (m_report && m_report != list && m_report->parent() == this)
        m_report->deleteLater();
    m_report = list;
    if (list)
        list->setParent(this);
    emit reportChanged();
    showReport();
}

bool ListPieReportView::takeStored(const QVariant &data)
{
    auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>());
    if (!list)
        return false;
    setReport(list);
    return true;
}

void ListPieReportView::takeReply(const ReportReply &reply)
{
    setReport(qobject_cast<platform::ListCollection *>(reply.data.value<QObject *>()));
}

void ListPieReportView::clearReport()
{
    setReport(nullptr);
}

} // namespace ledgerwick
