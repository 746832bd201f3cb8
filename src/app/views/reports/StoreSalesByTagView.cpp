/*
 * Keeps a whole JSON reply with the rows of eight intervals and draws one of them as a pie. Stored
 * data and fresh replies both land in m_report, so a change of interval redraws from it and sends
 * no request. intervalsList_changeHandler() does the drawing: it finds the reply member of the
 * chosen interval, copies its rows to m_current and makes the wedges from them.
 */
#include "StoreSalesByTagView.h"

#include "ReportTexts.h"
#include "ReportViewRegistry.h"
#include "app/model/Model.h"
#include "app/utils/getRawNumber.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QVariantMap>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(
    QStringLiteral("StoreSalesByTagView"), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/StoreSalesByTagView.qml")));

} // namespace

const QList<std::pair<QString, QString>> &StoreSalesByTagView::intervals()
{
    // The position in this table is the index used by intervalsArray() and setIntervalIndex(), so
    // a new order here changes what an index means. Text key and reply member may differ, as
    // last_30_days and last30days do.
    static const QList<std::pair<QString, QString>> table = {
        {QStringLiteral("mtd"), QStringLiteral("mtd")},
        {QStringLiteral("last_30_days"), QStringLiteral("last30days")},
        {QStringLiteral("last_month"), QStringLiteral("lastMonth")},
        {QStringLiteral("ytd"), QStringLiteral("ytd")},
        {QStringLiteral("mtd_last_year"), QStringLiteral("mtdLY")},
        {QStringLiteral("last_30_days_last_year"), QStringLiteral("last30daysLY")},
        {QStringLiteral("last_month_last_year"), QStringLiteral("lastMonthLY")},
        {QStringLiteral("ytd_last_year"), QStringLiteral("ytdLY")},
    };
    return table;
}

StoreSalesByTagView::StoreSalesByTagView(QQuickItem *parent)
    : PieReportView(QStringLiteral("StoreSalesByTagView"), parent),
      m_pie(new PieReportModel(PieReportModel::Kind::SalesByTag, this))
{
    Q_UNUSED(registered)
}

QVariantList StoreSalesByTagView::intervalsArray() const
{
    QVariantList out;
    for (const auto &[key, member] : intervals())
        out.append(QVariantMap {{QStringLiteral("name"), ReportTexts::text(key)}});
    return out;
}

QString StoreSalesByTagView::intervalName() const
{
    return m_intervalIndex >= 0 && m_intervalIndex < intervals().size()
        ? ReportTexts::text(intervals().at(m_intervalIndex).first)
        : QString();
}

void StoreSalesByTagView::setIntervalIndex(int index)
{
    // -1 passes and means no choice; the handler then returns early and the pie keeps its last
    // rows. With eight entries, 8 is the first index refused.
    if (index < -1 || index >= intervals().size())
        return;
    if (index != m_intervalIndex) {
        m_intervalIndex = index;
        emit intervalChanged();
    }
    // Runs for an unchanged index too, so picking the current entry again closes the drop-down.
    intervalsList_changeHandler();
}

void StoreSalesByTagView::setIntervalsCalloutOpen(bool open)
{
    if (open == m_calloutOpen)
        return;
    m_calloutOpen = open;
    emit intervalsCalloutOpenChanged();
}

void StoreSalesByTagView::intervalsList_changeHandler()
{
    if (m_intervalIndex < 0)
        return;
    setIntervalsCalloutOpen(false);
    // The chosen entry's name picks the member: the first key whose text is the same.
    const QString name = intervalsArray().at(m_intervalIndex).toMap().value(QStringLiteral("name")).toString();
    bool found = false;
    for (const auto &[key, member] : intervals()) {
        if (ReportTexts::text(key) != name)
            continue;
        found = true;
        m_current.clear();
        // A member that is missing or no array reads as an empty array, so the pie empties instead
        // of keeping the previous interval's rows.
        for (const QCborValue &row : m_report.toMap().value(member).toArray()) {
            const QCborMap r = row.toMap();
            m_current.append(QVariantMap {{QStringLiteral("category"), r.value(QStringLiteral("category")).toString()},
                {QStringLiteral("total"), r.value(QStringLiteral("total")).toVariant()}});
        }
        break;
    }
    if (found)
        emit currentProviderChanged();
    QList<PieReportModel::Wedge> wedges;
    for (const QVariant &v : std::as_const(m_current)) {
        const QVariantMap r = v.toMap();
        wedges.append(
            {r.value(QStringLiteral("category")).toString(), getRawNumber(r.value(QStringLiteral("total"))), 0, v});
    }
    m_pie->setWedges(wedges); // ordered by total, largest first
    makeLegend();
}

ReportView::Reader StoreSalesByTagView::reader() const
{
    return [](const ResultEvent &event) {
        QString error;
        // Only a parse error makes the reply Failed; which intervals the JSON holds shows when one
        // is drawn.
        const QCborValue json = brenlo::Json::parse(event.text.toUtf8(), &error);
        if (!error.isEmpty()) {
            ReportReply failed;
            failed.kind = ReportReply::Kind::Failed;
            return failed;
        }
        return ReportReply::accepted(QVariant::fromValue(json));
    };
}

bool StoreSalesByTagView::takeStored(const QVariant &data)
{
    // Stored data counts as a report when it is a QCborValue or a bare QCborMap. Another type is
    // turned down before m_report is touched, so the drawn report stays.
    if (data.metaType() != QMetaType::fromType<QCborValue>() && data.metaType() != QMetaType::fromType<QCborMap>())
        return false;
    m_report = data.value<QCborValue>();
    if (data.metaType() == QMetaType::fromType<QCborMap>())
        m_report = data.value<QCborMap>();
    intervalsList_changeHandler();
    return true;
}

void StoreSalesByTagView::takeReply(const ReportReply &reply)
{
    m_report = reply.data.value<QCborValue>();
    intervalsList_changeHandler();
}

void StoreSalesByTagView::clearReport()
{
    // The pie is emptied directly, because the handler returns early at index -1 and would leave
    // the old wedges standing.
    m_report = QCborValue();
    m_current.clear();
    emit currentProviderChanged();
    m_pie->setWedges({});
    makeLegend();
}

void StoreSalesByTagView::beforeLoad()
{
    sendHideBusy();
    sendStatusBarBusy(false);
    if (isTablet() && model() && model()->selectedLocation())
        model()->setSidebarVisible(true);
    // Set before the load, so that the wedges of the report come out largest first.
    m_pie->setSortByAmount(true);
}

} // namespace ledgerwick
