/*
 * Draws the daily margin as one series over all records. The reader turns the reply's order round
 * once, before the list is kept, and draw uses the list as it stands.
 */
#include "GPMDetailsView.h"

#include "ReportViewRegistry.h"

#include <algorithm>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(
    QStringLiteral("GPMDetailsView"), QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/GPMDetailsView.qml")));

} // namespace

GPMDetailsView::GPMDetailsView(QQuickItem *parent) : ChartReportView(QStringLiteral("GPMDetailsView"), parent)
{
    Q_UNUSED(registered)
}

ReportView::Reader GPMDetailsView::reader() const
{
    return [](const ResultEvent &event) {
        platform::ListCollection *list = replyList(event);
        if (!list)
            return ReportReply();
        // Stored as drawn, oldest first, so a stored copy is drawn without reversing again.
        QVariantList items = list->source();
        std::reverse(items.begin(), items.end());
        list->setSource(items);
        return ReportReply::accepted(QVariant::fromValue<QObject *>(list));
    };
}

void GPMDetailsView::draw(bool)
{
    // A reply without a usable list still leads here, with no report held.
    if (!report())
        return;
    setDataLength(report()->length());
    if (DynamicChart *c = chart()) {
        // There are no interval modes here, so the window covers every record: 12 records give 0
        // to 12.
        c->setStartIndex(0);
        c->setEndIndex(report()->length());
    }
    setSeries({makeSeries(QVariant::fromValue<QObject *>(report()), QStringLiteral("gpmPercent"))});
}

} // namespace ledgerwick
