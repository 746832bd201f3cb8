#include "StoreProfitByCategoryView.h"

#include "ReportViewRegistry.h"
#include "app/utils/getRawNumber.h"
#include "app/valueObjects/StoreProfitCategoryVO.h"

#include <cmath>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("StoreProfitByCategoryView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/StoreProfitByCategoryView.qml")));

} // namespace

StoreProfitByCategoryView::StoreProfitByCategoryView(QQuickItem *parent)
    : PieReportView(QStringLiteral("StoreProfitByCategoryView"), parent),
      m_profits(new PieReportModel(PieReportModel::Kind::Profits, this)),
      m_losses(new PieReportModel(PieReportModel::Kind::Losses, this))
{
    Q_UNUSED(registered)
}

int StoreProfitByCategoryView::side(const StoreProfitCategoryVO *record, double *amount)
{
    const double v = getRawNumber(record->profit());
    if (std::isnan(v)) {
        *amount = 0;
        return 0;
    }
    *amount = std::abs(v);
    return v >= 0 ? 1 : -1;
}

void StoreProfitByCategoryView::updateProviders()
{
    QList<PieReportModel::Wedge> profits, losses;
    if (m_report) {
        for (StoreProfitCategoryVO *r : m_report->objects<StoreProfitCategoryVO>()) {
            double amount = 0;
            const int s = side(r, &amount);
            if (s == 0)
                continue;
            PieReportModel::Wedge w {r->itemtagvalue(), amount, 0, QVariant::fromValue<QObject *>(r)};
            (s > 0 ? profits : losses).append(w);
        }
    }
    m_profits->setWedges(profits);
    m_losses->setWedges(losses);
    makeLegend();
}

ReportView::Reader StoreProfitByCategoryView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        return list ? ReportReply::accepted(QVariant::fromValue<QObject *>(list)) : ReportReply::shownOnly(QVariant());
    };
}

void StoreProfitByCategoryView::setReport(platform::ListCollection *list)
{
    if (m_report && m_report != list && m_report->parent() == this)
        m_report->deleteLater();
    m_report = list;
    if (list)
        list->setParent(this);
    emit reportChanged();
    updateProviders();
}

bool StoreProfitByCategoryView::takeStored(const QVariant &data)
{
    auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>());
    if (!list)
        return false;
    setReport(list);
    return true;
}

void StoreProfitByCategoryView::takeReply(const ReportReply &reply)
{
    setReport(qobject_cast<platform::ListCollection *>(reply.data.value<QObject *>()));
}

void StoreProfitByCategoryView::clearReport()
{
    setReport(nullptr);
}

} // namespace ledgerwick
