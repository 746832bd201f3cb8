/*
 * Registers the view with its QML look and draws the pool margin as a single series. A fresh reply
 * is sorted by date into a copy, while the list in report() keeps its order. Any other draw hands
 * the list object itself to the series.
 */
#include "PoolMarginDetailsView.h"

#include "ReportViewRegistry.h"
#include "app/valueObjects/FuelKPIDetailsVO.h"

#include <algorithm>

namespace ledgerwick {

namespace {

const bool registered = ReportViewRegistry::instance().add(QStringLiteral("PoolMarginDetailsView"),
    QUrl(QStringLiteral("qrc:/qt/qml/Ledgerwick/Ui/PoolMarginDetailsView.qml")));

// A record of another type gives an invalid date, which byDate() then sorts to the front.
QDateTime dateOf(const QVariant &v)
{
    auto *r = qobject_cast<FuelKPIDetailsVO *>(v.value<QObject *>());
    return r ? r->dateTime() : QDateTime();
}

} // namespace

PoolMarginDetailsView::PoolMarginDetailsView(QQuickItem *parent)
    : ChartReportView(QStringLiteral("PoolMarginDetailsView"), parent)
{
    Q_UNUSED(registered)
}

QVariantList PoolMarginDetailsView::byDate(const QVariantList &records)
{
    QVariantList sorted = records;
    // Dates that do not read go first, as the smallest.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant &a, const QVariant &b) {
        const QDateTime da = dateOf(a), db = dateOf(b);
        // Two unreadable dates count as equal and keep their order, which also keeps this a strict
        // weak ordering, as std::stable_sort requires.
        if (!da.isValid() || !db.isValid())
            return !da.isValid() && db.isValid();
        return da < db;
    });
    return sorted;
}

void PoolMarginDetailsView::draw(bool reply)
{
    if (!report())
        return;
    setDataLength(report()->length());
    const QVariant points = reply ? QVariant(byDate(report()->source())) : QVariant::fromValue<QObject *>(report());
    setSeries({makeSeries(points, QStringLiteral("poolMargin"))});
}

} // namespace ledgerwick
