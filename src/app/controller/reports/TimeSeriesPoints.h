#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class QObject;

namespace ledgerwick {

class FuelKPIDetailsVO;
class FuelSalesVO;

/**
 * The points of the time-series reports, worked out without a chart: drawn values, month starts,
 * month sums, the fuel products' series and the fuel profit's month points.
 */
namespace timeseries {

/** The value a chart point gets: 0 becomes 0.0001, since the chart leaves zero points out. */
double drawnValue(double value);

/** The first day of the date's month at 00:00 local time; invalid for an invalid date. */
QDateTime monthStart(const QDateTime &date);

/** The month starts of the dates, each once, in the order first met; invalid dates give none. */
QList<QDateTime> monthStarts(const QList<QDateTime> &dates);

/**
 * Per month start, in the order given, the sum of the values dated in that calendar month; a month
 * without values gives 0. Values that are no number and dates that do not read count nowhere.
 */
QList<double> monthSums(const QList<QDateTime> &dates, const QList<double> &values, const QList<QDateTime> &months);

/** One fuel product of a fuel sales report: its day points and, by month, its month points. */
struct FuelProduct
{
    QString id;
    /** The name of the product's first record. */
    QString name;
    QList<FuelSalesVO *> days;
    QList<FuelSalesVO *> months;
};

/**
 * The products of a fuel sales report in the order first met, each with its records as day
 * points (a 0 is set to 0.0001 on the record). Every product gets a point on each day of the
 * report, days in the order first met: a day it lacks gets a new point of 0 (parented to
 * `monthParent`), which the chart leaves out. With `byMonth`, each product also gets one new
 * record per month start of the report (parented to `monthParent`) holding its month's sum.
 * `months` receives the report's month starts in the order first met.
 */
QList<FuelProduct> fuelProducts(
    const QList<FuelSalesVO *> &records, bool byMonth, QObject *monthParent, QList<QDateTime> *months = nullptr);

/**
 * The fuel profit by month: one new record per month start of the records, in the order first
 * met, with `dateTime` the month start and `profit` the sum of its month's profits.
 */
QList<FuelKPIDetailsVO *> profitMonths(
    const QList<FuelKPIDetailsVO *> &records, QObject *parent, QList<QDateTime> *months = nullptr);

} // namespace timeseries
} // namespace ledgerwick
