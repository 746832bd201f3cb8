/*
 * Turns store, fuel and profit-projection records into the formatted texts of single cells,
 * addressed by a row key and an interval key. The public functions translate the interval key, let
 * storePair, fuelPair or projectionCell pick this year's and last year's figure, and format them
 * as the row requires. Phone cells show one of the two figures and tablet cells join both through
 * twoLines; a tablet flag handed down the helpers selects the differences in source and in missing
 * last-year figures. A blank cell is not the same as an uncomputable figure: NaN still goes
 * through the formatter.
 */
#include "KPICells.h"

#include "app/utils/F.h"
#include "app/utils/getRawNumber.h"
#include "app/valueObjects/FuelKPIVO.h"
#include "app/valueObjects/StoreKPIVO.h"

#include <QCborValue>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace ledgerwick::kpi {

namespace {

// Stands for a figure that cannot be worked out. It travels inside a valid pair to the formatter,
// so it does not blank the cell.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// None stands for a key outside the four; storePair, fuelPair and projectionCell answer it with
// nothing, so the cell is blank.
enum class Interval { OnDate, Mtd, Ytd, Projection, None };

Interval intervalOf(const QString &key)
{
    if (key == QLatin1String("on_date"))
        return Interval::OnDate;
    if (key == QLatin1String("mtd"))
        return Interval::Mtd;
    if (key == QLatin1String("ytd"))
        return Interval::Ytd;
    if (key == QLatin1String("projections"))
        return Interval::Projection;
    return Interval::None;
}

F &f()
{
    return *F::getInstance();
}
QString number0(const QVariant &v)
{
    return f().number0()->format(v);
}
QString number0BlankZero(const QVariant &v)
{
    return f().number0BlankZero()->format(v);
}
QString number3TrZeros(const QVariant &v)
{
    return f().number3TrZeros()->format(v);
}
QString currency0(const QVariant &v)
{
    return f().currency0()->format(v);
}
QString currency3(const QVariant &v)
{
    return f().currency3()->format(v);
}
QString percent0(const QVariant &v)
{
    return f().percent0()->format(v);
}
QString percent1(const QVariant &v)
{
    return f().percent1()->format(v);
}

/** A figure pair of one interval: this year's and last year's, as the formatter takes them. */
struct Pair
{
    QVariant value, lastYear;
    // False means there is no cell, which the callers turn into an empty text. With true, even
    // null or NaN figures are formatted.
    bool ok = false;
};

Pair pair(QVariant value, QVariant lastYear)
{
    return {std::move(value), std::move(lastYear), true};
}

/** The figures of the first three intervals; the projection is each row's own. */
template<typename Figures, typename ProjectionPair>
Pair byInterval(const Figures *v, Interval in, ProjectionPair projection)
{
    // This test lets the projection callbacks take the figures by reference: a missing block ends
    // as a blank pair before one of them runs.
    if (!v)
        return {};
    switch (in) {
    case Interval::OnDate:
        return pair(v->today(), v->lastYear());
    case Interval::Mtd:
        return pair(v->mtd(), v->mtdLY());
    case Interval::Ytd:
        return pair(v->ytd(), v->ytdLY());
    case Interval::Projection:
        return projection(*v);
    case Interval::None:
        return {};
    }
    return {};
}

// For rows without a projection: the pair stays not ok, so that cell is blank.
const auto noProjection = [](const auto &) { return Pair {}; };

// An unknown row gives a blank pair. The tablet flag matters to the sales and margin rows alone.
Pair storePair(const StoreKPIVO *r, const QString &row, Interval in, bool tablet)
{
    if (row == QLatin1String("sales"))
        return byInterval(r->sales(), in, [tablet](const auto &s) {
            return pair(
                s.projection(), !tablet && s.projectionLY().isNull() ? QVariant(NaN) : QVariant(s.projectionLY()));
        });
    if (row == QLatin1String("gpm")) {
        const Gpm *g = r->gpm();
        if (!g)
            return {};
        // Serves month and year to date: a null last-year text becomes NaN on phones and stays as
        // it is on tablets. The day's figure is passed on unchanged.
        auto ly = [tablet](const QString &t) { return !tablet && t.isNull() ? QVariant(NaN) : QVariant(t); };
        // Last year's projected margin is worked out from profit and sales for both layouts. With
        // either block missing it is NaN, so the cell is still formatted.
        const double lyMargin
            = r->profit() && r->sales() ? grossMargin(r->profit()->projectionLY(), r->sales()->projectionLY()) : NaN;
        switch (in) {
        case Interval::OnDate:
            return pair(g->today(), g->lastYear());
        case Interval::Mtd:
            return pair(g->mtd(), ly(g->mtdLY()));
        case Interval::Ytd:
            return pair(g->ytd(), ly(g->ytdLY()));
        case Interval::Projection:
            // The tablet takes this year's projected margin from the margin block; the phone
            // divides projected profit by projected sales, so "30" and "120" give 25.
            if (tablet)
                return pair(g->projection(), lyMargin);
            return pair(
                r->profit() && r->sales() ? grossMargin(r->profit()->projection(), r->sales()->projection()) : NaN,
                lyMargin);
        case Interval::None:
            return {};
        }
    }
    if (row == QLatin1String("profit"))
        return byInterval(r->profit(), in, [](const auto &p) { return pair(p.projection(), p.projectionLY()); });
    if (row == QLatin1String("inventory")) {
        const Inventory *i = r->inventory();
        if (!i || in == Interval::None)
            return {};
        // The interval makes no difference to this row: the four keys show the same pair, the
        // projection included.
        return pair(i->today(), i->lastYear());
    }
    if (row == QLatin1String("inventory_over_short"))
        return byInterval(r->inventorySh(), in, noProjection);
    return {};
}

// The margin is the one row whose format depends on the layout. Rows not named here, such as
// profit and inventory, fall through to currency0.
QString storeFormat(const QString &row, const QVariant &v, bool tablet)
{
    if (row == QLatin1String("sales"))
        return number0(v);
    if (row == QLatin1String("gpm"))
        return tablet ? percent0(v) : percent1(v);
    if (row == QLatin1String("inventory_over_short"))
        return number0BlankZero(v);
    return currency0(v);
}

// Covers null objects and an empty text alike, because the callers dereference the price they
// asked about without a further check.
bool hasRetail(const FuelRetail *fr, bool current)
{
    if (!fr)
        return false;
    if (current)
        return fr->current() && !fr->current()->retail().isEmpty();
    return fr->LY() && !fr->LY()->retail().isEmpty();
}

// A NaN divisor is not equal to 0, so it passes through the division and gives NaN as well.
double quotient(double a, double b)
{
    // A projected volume of 0 gives no margin, whatever the profit.
    return b == 0 ? NaN : a / b;
}

Pair fuelPair(const FuelKPIVO *r, const QString &row, Interval in, bool tablet)
{
    if (row == QLatin1String("volume"))
        return byInterval(r->sales(), in, [](const auto &s) { return pair(s.projections(), s.projectionsLY()); });
    // The projection is projected profit over projected volume, e.g. 300 over 6000 gives 0.05. The
    // poolMargin block must still be there, although the callback does not read it, or the cell is
    // blank.
    if (row == QLatin1String("pool_margin"))
        return byInterval(r->poolMargin(), in, [r, tablet](const auto &) {
            if (!r->profit() || !r->sales())
                return Pair {};
            const double now = quotient(r->profit()->projections(), r->sales()->projections());
            const double volumeLY = r->sales()->projectionsLY(), profitLY = r->profit()->projectionsLY();
            double ly = quotient(profitLY, volumeLY);
            // The tablet takes last year's margin as 0 when the volume is NaN or 0 or the profit
            // is NaN; the phone hands the NaN on.
            if (tablet && (std::isnan(volumeLY) || volumeLY == 0 || std::isnan(profitLY)))
                ly = 0.0 / 1.0;
            return pair(now, ly);
        });
    if (row == QLatin1String("profit"))
        return byInterval(r->profit(), in, [](const auto &p) { return pair(p.projections(), p.projectionsLY()); });
    return {};
}

QString fuelFormat(const QString &row, const QVariant &v)
{
    if (row == QLatin1String("volume"))
        return number0(v);
    if (row == QLatin1String("pool_margin"))
        return number3TrZeros(v);
    return currency0(v);
}

// A null inner reads the field straight from the outer block. A missing block answers Undefined
// just like a missing field, which sums read as NaN and currency texts as a null string.
QCborValue member(const QCborMap &record, const char *block, const char *inner, const QString &field)
{
    const QCborValue b = record.value(QLatin1String(block));
    if (!b.isMap())
        return QCborValue(QCborValue::Undefined);
    if (!inner)
        return b.toMap().value(field);
    const QCborValue i = b.toMap().value(QLatin1String(inner));
    return i.isMap() ? i.toMap().value(field) : QCborValue(QCborValue::Undefined);
}

// Tests that the blocks are maps, not which fields they hold, so a block that lacks the field
// still gives a formatted cell.
bool hasBlock(const QCborMap &record, const char *block, const char *inner)
{
    const QCborValue b = record.value(QLatin1String(block));
    return b.isMap() && (!inner || b.toMap().value(QLatin1String(inner)).isMap());
}

// Null and absent members both become a null string here; projectionSummand does tell them apart.
QVariant asFigure(const QCborValue &v)
{
    if (v.isDouble() || v.isInteger())
        return v.toDouble();
    if (v.isString())
        return v.toString();
    return QString();
}

/** The field names of an interval in the store's and the fuel's profit blocks. */
struct Fields
{
    QString store, storeLY, fuel, fuelLY;
};

Fields fieldsOf(Interval in, bool tablet)
{
    switch (in) {
    case Interval::OnDate:
        return {"today", "lastYear", "today", "lastYear"};
    case Interval::Mtd:
        return {"mtd", "mtdLY", "mtd", "mtdLY"};
    case Interval::Ytd:
        return {"ytd", "ytdLY", "ytd", "ytdLY"};
    case Interval::Projection:
        // On phones this year's projection comes from the profitProjection block, so these names
        // stay null and projectionCell does not look them up.
        return tablet ? Fields {"projection", "projectionLY", "projected", "projectedLY"}
                      : Fields {QString(), "projectionLY", QString(), "projectedLY"};
    case Interval::None:
        break;
    }
    return {};
}

/** One projection cell: this year's and last year's figure, either absent (blank). */
struct ProjectionCell
{
    // Finished texts. Absent differs from empty so that projectionTablet can drop the whole cell,
    // markup included, when neither is there.
    std::optional<QString> value, lastYear;
};

// Store and fuel rows need their own profit block, and the phone's projection needs
// profitProjection too; if one is missing, both texts stay absent.
ProjectionCell projectionCell(const QCborMap &r, const QString &row, Interval in, bool tablet)
{
    if (in == Interval::None || r.isEmpty())
        return {};
    const Fields fl = fieldsOf(in, tablet);
    auto store = [&](const QString &field) { return member(r, "store", "profit", field); };
    auto fuel = [&](const QString &field) { return member(r, "fuel", "profit", field); };
    auto pp = [&](const char *field) { return member(r, "profitProjection", nullptr, QLatin1String(field)); };
    auto money = [](const QCborValue &v) { return currency0(asFigure(v)); };
    // Adds by the strict conversion: 100 and null make 100, but 100 and an absent member make NaN,
    // so a partial sum does not pass for a total.
    auto sum = [](const QCborValue &a, const QCborValue &b) {
        return currency0(projectionSummand(a) + projectionSummand(b));
    };
    ProjectionCell c;
    const bool projection = in == Interval::Projection;
    if (row == QLatin1String("store")) {
        if (!hasBlock(r, "store", "profit") || (projection && !tablet && !hasBlock(r, "profitProjection", nullptr)))
            return {};
        c.value = money(projection && !tablet ? pp("TotalStore") : store(fl.store));
        c.lastYear = money(store(fl.storeLY));
    } else if (row == QLatin1String("fuel")) {
        if (!hasBlock(r, "fuel", "profit") || (projection && !tablet && !hasBlock(r, "profitProjection", nullptr)))
            return {};
        c.value = money(projection && !tablet ? pp("TotalGasoline") : fuel(fl.fuel));
        c.lastYear = money(fuel(fl.fuelLY));
    } else if (row == QLatin1String("vip") || row == QLatin1String("allowance")) {
        // These two rows have a figure for the projection alone and none for last year.
        if (projection && hasBlock(r, "profitProjection", nullptr))
            c.value = money(pp(row == QLatin1String("vip") ? "VIP" : "Allowance"));
    } else if (row == QLatin1String("total_profit")) {
        // Both blocks are required even for the projection, because last year's total is summed
        // from them.
        if (!hasBlock(r, "store", "profit") || !hasBlock(r, "fuel", "profit"))
            return {};
        if (projection) {
            // Without profitProjection just this year's text stays absent; last year's sum below
            // is still given.
            if (hasBlock(r, "profitProjection", nullptr))
                c.value = money(pp("TotalProfit"));
        } else {
            c.value = sum(store(fl.store), fuel(fl.fuel));
        }
        c.lastYear = sum(store(fl.storeLY), fuel(fl.fuelLY));
    }
    return c;
}

} // namespace

const QStringList &intervalKeys()
{
    static const QStringList keys {
        QStringLiteral("projections"), QStringLiteral("on_date"), QStringLiteral("mtd"), QStringLiteral("ytd")};
    return keys;
}

QString fontString()
{
    return QStringLiteral("\n<font color=\"#BBBBBB\" size=\"26\">");
}

QString twoLines(const QString &value, const QString &lastYear)
{
    return value + fontString() + lastYear + QStringLiteral("</font>");
}

double plainNumber(const QString &text)
{
    // Needs digits on at least one side of the point: "-12.5", ".5" and "7." pass, while "1,200",
    // "1e3" and blanks alone give NaN.
    static const QRegularExpression plain(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (text.isEmpty())
        return 0;
    return plain.match(text).hasMatch() ? text.trimmed().toDouble() : NaN;
}

double grossMargin(const QString &profit, const QString &sales)
{
    // An empty sales text reads as 0 and so gives NaN; an unreadable one passes the test but makes
    // the quotient NaN too. "25" and "200" give 12.5.
    const double s = plainNumber(sales);
    if (s == 0)
        return NaN;
    return plainNumber(profit) / s * 100;
}

QString storePhone(const StoreKPIVO *record, const QString &row, const QString &interval, bool lastYear)
{
    if (!record)
        return {};
    const Pair p = storePair(record, row, intervalOf(interval), false);
    if (!p.ok)
        return {};
    return storeFormat(row, lastYear ? p.lastYear : p.value, false);
}

QString storeTablet(const StoreKPIVO *record, const QString &row, const QString &interval)
{
    if (!record)
        return {};
    const Pair p = storePair(record, row, intervalOf(interval), true);
    // Leaves before twoLines, so a blank cell carries no markup either.
    if (!p.ok)
        return {};
    return twoLines(storeFormat(row, p.value, true), storeFormat(row, p.lastYear, true));
}

QString fuelPhone(const FuelKPIVO *record, const QString &row, const QString &interval, bool lastYear)
{
    if (!record)
        return {};
    // The phone shows the price whatever the interval key, and each year needs just its own retail
    // price.
    if (row == QLatin1String("price")) {
        const FuelRetail *fr = record->fuelRetail();
        if (!hasRetail(fr, !lastYear))
            return {};
        return currency3(lastYear ? fr->LY()->retail() : fr->current()->retail());
    }
    const Pair p = fuelPair(record, row, intervalOf(interval), false);
    if (!p.ok)
        return {};
    return fuelFormat(row, lastYear ? p.lastYear : p.value);
}

QString fuelTablet(const FuelKPIVO *record, const QString &row, const QString &interval)
{
    if (!record)
        return {};
    if (row == QLatin1String("price")) {
        const FuelRetail *fr = record->fuelRetail();
        // On tablets the price appears for on_date alone and needs this year's price. A missing
        // last year still gets its line, formatted from a null text.
        if (intervalOf(interval) != Interval::OnDate || !hasRetail(fr, true))
            return {};
        return twoLines(currency3(fr->current()->retail()), currency3(fr->LY() ? fr->LY()->retail() : QString()));
    }
    const Pair p = fuelPair(record, row, intervalOf(interval), true);
    if (!p.ok)
        return {};
    return twoLines(fuelFormat(row, p.value), fuelFormat(row, p.lastYear));
}

double projectionFigure(const QCborValue &value)
{
    return getRawNumber(asFigure(value));
}

// A text goes through plainNumber, so an empty one counts as 0 like null, while booleans and
// containers give NaN.
double projectionSummand(const QCborValue &value)
{
    if (value.isDouble() || value.isInteger())
        return value.toDouble();
    if (value.isNull())
        return 0;
    if (value.isString())
        return plainNumber(value.toString());
    return NaN;
}

QString projectionPhone(const QCborMap &record, const QString &row, const QString &interval, bool lastYear)
{
    const ProjectionCell c = projectionCell(record, row, intervalOf(interval), false);
    if (row == QLatin1String("vip") || row == QLatin1String("allowance"))
        return lastYear ? QString() : c.value.value_or(QString());
    return (lastYear ? c.lastYear : c.value).value_or(QString());
}

QString projectionTablet(const QCborMap &record, const QString &row, const QString &interval)
{
    const ProjectionCell c = projectionCell(record, row, intervalOf(interval), true);
    // These rows have a single figure, so it goes out without the second line's markup.
    if (row == QLatin1String("vip") || row == QLatin1String("allowance"))
        return c.value.value_or(QString());
    // With one of the two present the markup stays and the other line is empty, as in a
    // total_profit projection without profitProjection.
    if (!c.value && !c.lastYear)
        return {};
    return twoLines(c.value.value_or(QString()), c.lastYear.value_or(QString()));
}

} // namespace ledgerwick::kpi
