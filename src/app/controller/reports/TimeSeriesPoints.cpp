/*
 * Turns dated fuel records into chart points by day and by month. fuelProducts() groups the
 * records by product, lets alignDays() fill the days a product lacks and, on request, adds up each
 * product's days by month; profitMonths() does the monthly part for profits alone. Both take their
 * month list from monthStarts() and their totals from monthSums(), whose results match by
 * position. The records passed in stay in use as day points and may have their value changed,
 * while filled-in days and month points are new objects given the caller's parent.
 */
#include "TimeSeriesPoints.h"

#include "app/valueObjects/FuelKPIDetailsVO.h"
#include "app/valueObjects/FuelSalesVO.h"

#include <QHash>

#include <cmath>

namespace ledgerwick::timeseries {

namespace {

// A month as one number, for hashing and comparing without building dates.
int monthKey(const QDateTime &d)
{
    const QDate day = d.date();
    // Neighbouring months get neighbouring numbers, also across a year's end: December 2023 is
    // 2023 * 12 + 11 = 24287 and January 2024 is 24288.
    return day.year() * 12 + day.month() - 1;
}

// The chart places points by their position, so every product gets a point on each day of the
// report, in the order the days are first met: a day a product lacks gets a point of 0 (not drawn).
void alignDays(QList<FuelProduct> &products, const QList<QDateTime> &dates, QObject *parent)
{
    QList<QDate> days;
    QHash<QDate, bool> seen;
    for (const QDateTime &d : dates) {
        const QDate day = d.date();
        if (!seen.contains(day)) {
            seen.insert(day, true);
            days.append(day);
        }
    }
    for (FuelProduct &p : products) {
        QHash<QDate, QList<FuelSalesVO *>> byDay;
        // A day can hold several records of one product, so each day keeps a list and none of them
        // is lost when the series is rebuilt.
        for (FuelSalesVO *r : std::as_const(p.days))
            byDay[r->dateTime().date()].append(r);
        // The dates passed in cover the records of all products, so a product's days are a subset
        // of them, and equal counts mean that none is missing.
        if (byDay.size() == days.size())
            continue; // already on every day
        QList<FuelSalesVO *> aligned;
        for (const QDate &day : std::as_const(days)) {
            const auto it = byDay.constFind(day);
            if (it != byDay.cend()) {
                aligned.append(*it);
                continue;
            }
            auto *gap = new FuelSalesVO(parent);
            gap->setFuelproductid(p.id);
            gap->setName(p.name);
            gap->setDateTime(QDateTime(day, QTime(0, 0), Qt::LocalTime));
            // The gap keeps a true 0, not the 0.0001 of drawnValue(): that is what keeps it off
            // the chart, and it adds nothing to a month's sum.
            gap->setValue(0);
            aligned.append(gap);
        }
        p.days = aligned;
    }
}

} // namespace

double drawnValue(double value)
{
    return value == 0 ? 0.0001 : value;
}

QDateTime monthStart(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const QDate d = date.date();
    return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0), Qt::LocalTime);
}

QList<QDateTime> monthStarts(const QList<QDateTime> &dates)
{
    QList<QDateTime> out;
    QHash<int, bool> seen;
    for (const QDateTime &d : dates) {
        if (!d.isValid())
            continue;
        // Year and month together form the key, so March of two years gives two entries. Dates of
        // 5 March, 2 February and 9 March give 1 March, then 1 February.
        const int key = monthKey(d);
        if (seen.contains(key))
            continue;
        seen.insert(key, true);
        out.append(monthStart(d));
    }
    return out;
}

QList<double> monthSums(const QList<QDateTime> &dates, const QList<double> &values, const QList<QDateTime> &months)
{
    QHash<int, qsizetype> slot;
    // Maps each month to its position in the result. The months should be distinct: if one came
    // twice, the later position would take the whole sum and the earlier would stay 0.
    for (qsizetype i = 0; i < months.size(); ++i)
        slot.insert(monthKey(months[i]), i);
    QList<double> sums(months.size(), 0.0);
    // Dates and values are paired by position; whatever the longer list has beyond the shorter is
    // ignored.
    const qsizetype n = std::min(dates.size(), values.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (!dates[i].isValid() || std::isnan(values[i]))
            continue;
        const auto it = slot.constFind(monthKey(dates[i]));
        // Values dated outside the given months are dropped. With January and February given, 2 on
        // 5 January, 3 on 20 January and 4 on 1 February give the sums 5 and 4.
        if (it != slot.cend())
            sums[*it] += values[i];
    }
    return sums;
}

QList<FuelProduct> fuelProducts(
    const QList<FuelSalesVO *> &records, bool byMonth, QObject *monthParent, QList<QDateTime> *months)
{
    QList<FuelProduct> products;
    QHash<QString, qsizetype> index;
    QList<QDateTime> dates;
    dates.reserve(records.size());
    for (FuelSalesVO *r : records) {
        if (!r)
            continue;
        auto it = index.constFind(r->fuelproductid());
        if (it == index.cend()) {
            // The size is read before the append, so it is the index the new product is about to
            // get.
            it = index.insert(r->fuelproductid(), products.size());
            products.append(FuelProduct {r->fuelproductid(), r->name(), {}, {}});
        }
        // This changes the caller's record, and the month sums below read the changed value: a
        // product with 30 recorded days of 0 gets a month of about 0.003, not 0.
        if (r->value() == 0)
            r->setValue(drawnValue(0));
        products[*it].days.append(r);
        dates.append(r->dateTime());
    }
    const QList<QDateTime> starts = monthStarts(dates);
    if (months)
        *months = starts;
    alignDays(products, dates, monthParent);
    if (!byMonth)
        return products;
    for (FuelProduct &p : products) {
        QList<QDateTime> d;
        QList<double> v;
        d.reserve(p.days.size());
        v.reserve(p.days.size());
        for (FuelSalesVO *r : std::as_const(p.days)) {
            d.append(r->dateTime());
            v.append(r->value());
        }
        const QList<double> sums = monthSums(d, v, starts);
        // Every product gets a point for each month of the whole report, even one without sales
        // there, so the month points of all products line up by position.
        for (qsizetype m = 0; m < starts.size(); ++m) {
            auto *point = new FuelSalesVO(monthParent);
            point->setFuelproductid(p.id);
            point->setName(p.name);
            point->setDateTime(starts[m]);
            point->setValue(sums[m]);
            p.months.append(point);
        }
    }
    return products;
}

QList<FuelKPIDetailsVO *> profitMonths(
    const QList<FuelKPIDetailsVO *> &records, QObject *parent, QList<QDateTime> *months)
{
    QList<QDateTime> d;
    QList<double> v;
    for (FuelKPIDetailsVO *r : records) {
        if (!r)
            continue;
        d.append(r->dateTime());
        v.append(r->profit());
    }
    // A record with an invalid date gives no month here and is skipped by monthSums() too. Unlike
    // in fuelProducts(), zeros are left as they are, so a month can sum to exactly 0.
    const QList<QDateTime> starts = monthStarts(d);
    if (months)
        *months = starts;
    const QList<double> sums = monthSums(d, v, starts);
    QList<FuelKPIDetailsVO *> out;
    for (qsizetype m = 0; m < starts.size(); ++m) {
        auto *point = new FuelKPIDetailsVO(parent);
        point->setDateTime(starts[m]);
        point->setProfit(sums[m]);
        out.append(point);
    }
    return out;
}

} // namespace ledgerwick::timeseries
