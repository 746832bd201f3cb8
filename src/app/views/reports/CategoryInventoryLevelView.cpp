#include "CategoryInventoryLevelView.h"

#include "ReportViewRegistry.h"
#include "app/valueObjects/CategoryInventoryLevelItemVO.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("CategoryInventoryLevelView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/CategoryInventoryLevelView.qml")));

} // namespace

CategoryInventoryLevelView::CategoryInventoryLevelView(QQuickItem *parent)
    : PieReportView(QStringLiteral("CategoryInventoryLevelView"), parent),
      m_pie(new PieReportModel(PieReportModel::Kind::Inventory, this))
{
    Q_UNUSED(registered)
}

ReportView::Reader CategoryInventoryLevelView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        return list ? ReportReply::accepted(QVariant::fromValue<QObject *>(list)) : ReportReply::shownOnly(QVariant());
    };
}

void CategoryInventoryLevelView::setReport(platform::ListCollection *list)
{
    if (m_report && m_report != list && m_report->parent() == this)
        m_report->deleteLater();
    m_report = list;
    if (list)
        list->setParent(this);
    emit reportChanged();
    QList<PieReportModel::Wedge> wedges;
    if (list)
        for (CategoryInventoryLevelItemVO *r : list->objects<CategoryInventoryLevelItemVO>())
            wedges.append({r->name(), r->value(), r->percent(), QVariant::fromValue<QObject *>(r)});
    m_pie->setWedges(wedges);
    makeLegend();
}

bool CategoryInventoryLevelView::takeStored(const QVariant &data)
{
    auto *list = qobject_cast<platform::ListCollection *>(data.value<QObject *>());
    if (!list)
        return false;
    setReport(list);
    return true;
}

void CategoryInventoryLevelView::takeReply(const ReportReply &reply)
{
    setReport(qobject_cast<platform::ListCollection *>(reply.data.value<QObject *>()));
}

void CategoryInventoryLevelView::clearReport()
{
    setReport(nullptr);
}

} // namespace ledgerwick
