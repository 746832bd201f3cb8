#pragma once

#include <QCborMap>
#include <QString>
#include <QStringList>

namespace ledgerwick {

class StoreKPIVO;
class FuelKPIVO;

/**
 * The texts of the key-figure cards' cells, worked out from a record alone: the store and fuel
 * cards' records and the profit projection's decoded reply. Intervals and rows go by their
 * "Localisation" keys ("projections", "on_date", "mtd", "ytd"; "sales", "pool_margin", ...). A
 * missing record or block gives blank cells, so no earlier location's texts stay on screen.
 */
namespace kpi {

/** The four interval keys in the order the chooser offers them. */
const QStringList &intervalKeys();
/** The grey second line of a tablet cell, as the back office's renderer takes it. */
QString fontString();
/** value + fontString + lastYear + "</font>". */
QString twoLines(const QString &value, const QString &lastYear);

/** A text read as a plain decimal number: null or empty is 0, anything else not plain is NaN. */
double plainNumber(const QString &text);
/** profit / sales of two plain-number texts, times 100; NaN when sales reads as 0. */
double grossMargin(const QString &profit, const QString &sales);

// Store card. Rows: "sales", "gpm", "profit", "inventory", "inventory_over_short".
QString storePhone(const StoreKPIVO *record, const QString &row, const QString &interval, bool lastYear);
QString storeTablet(const StoreKPIVO *record, const QString &row, const QString &interval);

// Fuel card. Rows: "volume", "price", "pool_margin", "profit".
QString fuelPhone(const FuelKPIVO *record, const QString &row, const QString &interval, bool lastYear);
QString fuelTablet(const FuelKPIVO *record, const QString &row, const QString &interval);

// Profit projection. Rows: "store", "fuel", "vip", "allowance", "total_profit"; the record is the
// decoded reply object (empty when none is shown).
/** A member as the currency formatter reads it: numbers stay, texts by the raw-number rule, null and absent are 0. */
double projectionFigure(const QCborValue &value);
/** A member by the plain conversion of sums: absent or a text that is no plain number is NaN. */
double projectionSummand(const QCborValue &value);
QString projectionPhone(const QCborMap &record, const QString &row, const QString &interval, bool lastYear);
QString projectionTablet(const QCborMap &record, const QString &row, const QString &interval);

} // namespace kpi
} // namespace ledgerwick
