/*
 * Collects the legend rows of all pies into one list, a frame after the request. Requests made
 * while a build is pending join it, because makeLegend() remembers the ticker task. Building the
 * legend also ends the phase in which every tip shows.
 */
#include "PieReportView.h"

#include "platform/collections/ListCollection.h"
#include "platform/ticker/FrameTicker.h"

#include <QVariantMap>

namespace ledgerwick {

void PieReportView::makeLegend()
{
    auto &ticker = platform::FrameTicker::instance();
    if (m_legendTask && ticker.isPending(m_legendTask))
        return; // the pending build reads the latest data
    m_legendTask = ticker.callAfterFrames(
        1,
        [this] {
            // Reset before the build, so that a makeLegend() called from a legendChanged handler
            // queues a new build.
            m_legendTask = 0;
            buildLegend();
        },
        this);
}

void PieReportView::buildLegend()
{
    QVariantList rows;
    const QList<PieReportModel *> all = pies();
    for (int p = 0; p < all.size(); ++p) {
        PieReportModel *pie = all.at(p);
        for (const PieReportModel::LegendRow &r : pie->legendRows()) {
            // `pie` and `wedge` together address the wedge behind a row: the second pie's first
            // wedge is pie 1, wedge 0.
            rows.append(QVariantMap {
                {QStringLiteral("color"), r.color},
                {QStringLiteral("labelString"), r.labelString},
                {QStringLiteral("valueString"), r.valueString},
                {QStringLiteral("valueString1"), r.valueString1},
                {QStringLiteral("chartItem"), pie->wedges().at(r.wedge).item},
                {QStringLiteral("pie"), p},
                {QStringLiteral("wedge"), r.wedge},
            });
        }
        pie->setShowAllDataTips(false);
    }
    m_legend = rows;
    emit legendChanged();
}

void PieReportView::leaveSteps()
{
    for (PieReportModel *pie : pies())
        pie->dataTipsOff();
}

} // namespace ledgerwick
