#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace ledgerwick {

class LocationModel;

/**
 * The texts of the locations card, over its rows alone (a `LocationModel`, or a `TagModel` header):
 * the metric and comparison cells, the totals, the dates line and the loading text. Metrics and
 * comparisons are named by key ("fuel" ... "inventory_sh"; "percent_change", "last_year", "date").
 */
namespace locationslist {

/** The six metrics in the order offered, and the view right of each. */
const QStringList &metricKeys();
QString metricRight(const QString &metric);
/** The metrics whose right `viewRight` allows, in order. */
QStringList allowedMetrics(const std::function<bool(const QString &path)> &viewRight);
const QStringList &comparisonKeys();
/** The key among `keys` whose bundle text is `label`; empty when none is. */
QString keyOfLabel(const QString &label, const QStringList &keys);

/** The metric column of a row; empty for a header, a location without its record or an unknown metric. */
QString metricCell(const QObject *row, const QString &metric);
/** The comparison column; `today` is the date shown under "date" for metrics without a date of their own. */
QString comparisonCell(const QObject *row, const QString &metric, const QString &comparison, const QDateTime &today);

struct Totals
{
    QString metric;
    QString comparison;
};
/**
 * The totals row over the rows shown. Sums skip header rows and rows without a record; the margin
 * averages divide by the location rows shown (a location shown twice counts twice). Under "date"
 * the metric total stands alone. A change over a last-year sum of 0 is blank.
 */
Totals totals(const QList<QObject *> &rows, const QString &metric, const QString &comparison);

/**
 * A figure text as a plain decimal once `strip` is removed; NaN for anything else (a bracketed
 * negative, a stray sign), 0 for the empty text.
 */
double plainNumber(const QString &text, const QString &strip);

/** The label of a row: the location's description, a header's tag name. */
QString label(const QObject *row);
/** The dates line of a location row ("Sales: Dec 26 Purch: Dec 25"), "no data" without dates, "" for a header. */
QString message(const QObject *row);
/** "Updating…" while the row's figures are dirty, else "Loading…". */
QString loadingText(const QObject *row);

} // namespace locationslist
} // namespace ledgerwick
