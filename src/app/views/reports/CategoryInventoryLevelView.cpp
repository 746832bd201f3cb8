/*
 * Feeds one inventory pie from the category records of the held report and has the legend built
 * after it. A static registration ties the view name to its QML page when the program loads.
 */
#include "CategoryInventoryLevelView.h"

#include "ReportViewRegistry.h"
#include "app/valueObjects/CategoryInventoryLevelItemVO.h"

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("CategoryInventoryLevelView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/CategoryInventoryLevelView.qml")));

} // namespace

CategoryInventoryLevelView::CategoryInventoryLevelView(QQuickItem *parent)
    : ListPieReportView(QStringLiteral("CategoryInventoryLevelView"), parent),
      m_pie(new PieReportModel(PieReportModel::Kind::Inventory, this))
{
    Q_UNUSED(registered)
}

void CategoryInventoryLevelView::showReport()
{
    // Starts empty and is handed over even when no report is held, so the pie then gets an empty
    // list instead of being skipped.
    QList<PieReportModel::Wedge> wedges;
    if (platform::ListCollection *list = report())
        for (CategoryInventoryLevelItemVO *r : list->objects<CategoryInventoryLevelItemVO>())
            wedges.append({r->name(), r->value(), r->percent(), QVariant::fromValue<QObject *>(r)});
    m_pie->setWedges(wedges);
    makeLegend();
}

} // namespace ledgerwick
