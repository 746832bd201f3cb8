/*
 * Sorts category profit records into two pies by the sign of the profit. updateProviders() walks
 * the report, lets side() place each record, then replaces the wedges of both pies before it
 * rebuilds the legend.
 */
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
    : ListPieReportView(QStringLiteral("StoreProfitByCategoryView"), parent),
      m_profits(new PieReportModel(PieReportModel::Kind::Profits, this)),
      m_losses(new PieReportModel(PieReportModel::Kind::Losses, this))
{
    Q_UNUSED(registered)
}

int StoreProfitByCategoryView::side(const StoreProfitCategoryVO *record, double *amount)
{
    const double v = getRawNumber(record->profit());
    // NaN compares false with any number, so without this test an unreadable profit would land
    // among the losses.
    if (std::isnan(v)) {
        *amount = 0;
        return 0;
    }
    *amount = std::abs(v);
    // The sign is kept only here, since the wedge has the magnitude: -120.5 gives amount 120.5 and
    // -1.
    return v >= 0 ? 1 : -1;
}

void StoreProfitByCategoryView::updateProviders()
{
    // Without a report both lists stay empty and still replace the old wedges.
    QList<PieReportModel::Wedge> profits, losses;
    if (platform::ListCollection *list = report()) {
        for (StoreProfitCategoryVO *r : list->objects<StoreProfitCategoryVO>()) {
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

} // namespace ledgerwick
