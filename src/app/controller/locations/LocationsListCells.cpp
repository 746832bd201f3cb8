/*
 * Turns one row, passed as a plain QObject, or a list of rows into display text and keeps no state
 * between calls. The row's record is found through recordOf, a figure is picked by metric key, and
 * one of the shared formatters of F makes the text. A row without a record gives blank cells and
 * adds nothing to the sums. The metric keys are compared as strings in metricCell, comparisonCell
 * and totals, so a metric added to metricKeys needs a branch in all three. Sums and the inventory
 * change go through plainNumber, since those figures arrive as text.
 */
#include "LocationsListCells.h"

#include "app/model/LocationModel.h"
#include "app/model/TagModel.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/Current.h"
#include "app/valueObjects/Fuel.h"
#include "app/valueObjects/Gpm.h"
#include "app/valueObjects/Inventory.h"
#include "app/valueObjects/LocationVO.h"
#include "app/valueObjects/Ly.h"
#include "app/valueObjects/Profit.h"
#include "app/valueObjects/Store.h"
#include "app/valueObjects/Transactions.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ledgerwick::locationslist {

namespace {

// Stands for a figure that can't be read and for an average over no rows. Arithmetic keeps it, so
// one unreadable figure makes the whole sum NaN instead of quietly dropping out of it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Null has two meanings here: the row is no location, or it is a location whose record is not set.
// A caller that must tell them apart, as message does, casts the row again.
const LocationVO *recordOf(const QObject *row)
{
    auto *location = qobject_cast<const LocationModel *>(row);
    return location ? location->locationVO() : nullptr;
}

QString number0(const QVariant &v)
{
    return F::getInstance()->number0()->format(v);
}
QString currency0(const QVariant &v)
{
    return F::getInstance()->currency0()->format(v);
}
QString percent1(const QVariant &v)
{
    return F::getInstance()->percent1()->format(v);
}
QString date(const QVariant &v)
{
    return F::getInstance()->date()->format(v);
}
QString dateText(const QString &text)
{
    // The back office writes dates with "-"; the formatter reads "/".
    return date(QString(text).replace(u'-', u'/'));
}

// A change of exactly 0 is left blank. Callers pass 0 when the record lacks the figure, so
// "unchanged" and "unknown" look the same in the cell.
QString changeCell(double change)
{
    return change == 0 ? QString() : percent1(change);
}

// Both the inventory and its current part may be null; either case gives the same empty text as a
// blank figure, so callers test only isEmpty.
QString lastInventory(const Inventory *inventory)
{
    return inventory && inventory->current() ? inventory->current()->lastInventory() : QString();
}
QString lastYearInventory(const Inventory *inventory)
{
    return inventory && inventory->ly() ? inventory->ly()->lastInventory() : QString();
}

// The parameter is a copy on purpose, because remove edits the string in place.
QString withoutCommas(QString text)
{
    return text.remove(u',');
}

} // namespace

// Besides giving the order, this list is the test for a known metric: metricRight, comparisonCell
// and totals reject a key that is not in it.
const QStringList &metricKeys()
{
    static const QStringList keys {QStringLiteral("fuel"), QStringLiteral("profit"), QStringLiteral("store"),
        QStringLiteral("transactions"), QStringLiteral("gpm"), QStringLiteral("inventory_sh")};
    return keys;
}

// The right is the key after "locations.", so "fuel" gives "locations.fuel"; inventory_sh needs
// its own case because its right is spelled without the underscore. An unknown metric gives an
// empty path.
QString metricRight(const QString &metric)
{
    if (metric == QLatin1String("inventory_sh"))
        return QStringLiteral("locations.inventorysh");
    return metricKeys().contains(metric) ? QStringLiteral("locations.") + metric : QString();
}

// An empty viewRight allows no metric at all; the test before the call matters because calling an
// empty std::function throws.
QStringList allowedMetrics(const std::function<bool(const QString &path)> &viewRight)
{
    QStringList out;
    for (const QString &key : metricKeys())
        if (viewRight && viewRight(metricRight(key)))
            out.append(key);
    return out;
}

const QStringList &comparisonKeys()
{
    static const QStringList keys {
        QStringLiteral("percent_change"), QStringLiteral("last_year"), QStringLiteral("date")};
    return keys;
}

// Works backwards from the text shown to the key, so the label must be in the language
// Localization uses at the time of the call. If two keys share a text, the earlier one wins.
QString keyOfLabel(const QString &label, const QStringList &keys)
{
    if (label.isEmpty())
        return {};
    for (const QString &key : keys)
        if (Localization::text(key.toLatin1().constData()) == label)
            return key;
    return {};
}

QString metricCell(const QObject *row, const QString &metric)
{
    const LocationVO *vo = recordOf(row);
    if (!vo)
        return {};
    // When the record lacks a part, the formatter still runs, on an empty text or on 0.0 for
    // profit, whose figure is a number and not a text. What a missing figure looks like is
    // therefore up to the formatter, except for inventory_sh, which is blanked here.
    if (metric == QLatin1String("fuel"))
        return vo->fuel() ? number0(vo->fuel()->current()) : number0(QString());
    if (metric == QLatin1String("profit"))
        return currency0(vo->profit() ? vo->profit()->current() : 0.0);
    if (metric == QLatin1String("store"))
        return currency0(vo->store() ? vo->store()->current() : QString());
    if (metric == QLatin1String("transactions"))
        return number0(vo->transactions() ? vo->transactions()->current() : QString());
    if (metric == QLatin1String("gpm"))
        return percent1(vo->gpm() ? vo->gpm()->current() : QString());
    if (metric == QLatin1String("inventory_sh")) {
        const QString value = lastInventory(vo->inventory());
        return value.isEmpty() ? QString() : number0(value);
    }
    return {};
}

QString comparisonCell(const QObject *row, const QString &metric, const QString &comparison, const QDateTime &today)
{
    const LocationVO *vo = recordOf(row);
    // Unknown metrics must be turned away here, because the code after the last metric test treats
    // whatever is left as inventory_sh.
    if (!vo || !metricKeys().contains(metric))
        return {};
    const Inventory *inventory = vo->inventory();
    // Fuel and shop inventory are measured at an inventory, so they show the date of the last one;
    // the other metrics show the caller's date.
    if (comparison == QLatin1String("date")) {
        if (metric == QLatin1String("fuel") || metric == QLatin1String("inventory_sh"))
            return inventory ? dateText(inventory->dateLastInventory()) : QString();
        return date(today);
    }
    const bool change = comparison == QLatin1String("percent_change");
    // Past this test the comparison is one of two, so in the branches below a false change means
    // last_year.
    if (!change && comparison != QLatin1String("last_year"))
        return {};
    if (metric == QLatin1String("fuel")) {
        const Fuel *f = vo->fuel();
        return change ? changeCell(f ? f->change() : 0) : number0(f ? f->ly() : QString());
    }
    if (metric == QLatin1String("profit")) {
        const Profit *p = vo->profit();
        return change ? changeCell(p ? p->change() : 0) : currency0(p ? p->ly() : 0.0);
    }
    if (metric == QLatin1String("store")) {
        const Store *s = vo->store();
        return change ? changeCell(s ? s->change() : 0) : currency0(s ? s->ly() : QString());
    }
    if (metric == QLatin1String("transactions")) {
        const Transactions *t = vo->transactions();
        return change ? changeCell(t ? t->change() : 0) : number0(t ? t->ly() : QString());
    }
    if (metric == QLatin1String("gpm")) {
        const Gpm *g = vo->gpm();
        return change ? changeCell(g ? g->change() : 0) : percent1(g ? g->ly() : QString());
    }
    // inventory_sh
    const QString current = withoutCommas(lastInventory(inventory));
    const QString lastYear = withoutCommas(lastYearInventory(inventory));
    if (!change)
        return lastYear.isEmpty() ? QString() : number0(lastYear);
    // A percentage needs both figures, and a last-year figure of "0" would make the division below
    // meaningless, so the cell stays blank.
    if (current.isEmpty() || lastYear.isEmpty() || lastYear == QLatin1String("0"))
        return {};
    // Nothing is left to strip, as the commas went above. For "1,200" against "1,000" the result
    // is (1200 - 1000) / 1000 * 100 = 20, so percent1 receives percent and not a fraction.
    const double c = plainNumber(current, {});
    const double l = plainNumber(lastYear, {});
    return percent1((c - l) / l * 100);
}

double plainNumber(const QString &text, const QString &strip)
{
    QString t = text;
    // Strip is a set of characters, not a substring: with ",$" the text "$1,234" becomes "1234"
    // wherever the signs stand.
    for (const QChar c : strip)
        t.remove(c);
    t = t.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!plain.match(t).hasMatch())
        return NaN;
    return t.toDouble();
}

Totals totals(const QList<QObject *> &rows, const QString &metric, const QString &comparison)
{
    if (!metricKeys().contains(metric) || !comparisonKeys().contains(comparison))
        return {};
    double current = 0, lastYear = 0;
    int locationRows = 0;
    // Takes the sum by reference, so an unreadable text turns that sum into NaN for the remaining
    // rows as well.
    auto add = [](double &sum, const QString &text, const QString &strip) {
        if (!text.isEmpty())
            sum += plainNumber(text, strip);
    };
    for (const QObject *row : rows) {
        // Counted before the record is looked up, so a location without a record still widens the
        // divisor of the margin averages. One row at "30%" and one without a record average 15.
        if (qobject_cast<const LocationModel *>(row))
            ++locationRows;
        const LocationVO *vo = recordOf(row);
        if (!vo)
            continue;
        if (metric == QLatin1String("fuel") && vo->fuel()) {
            add(current, vo->fuel()->current(), QStringLiteral(","));
            add(lastYear, vo->fuel()->ly(), QStringLiteral(","));
        } else if (metric == QLatin1String("profit") && vo->profit()) {
            current += vo->profit()->current();
            lastYear += vo->profit()->ly();
        } else if (metric == QLatin1String("store") && vo->store()) {
            add(current, vo->store()->current(), QStringLiteral(",$"));
            add(lastYear, vo->store()->ly(), QStringLiteral(",$"));
        } else if (metric == QLatin1String("transactions") && vo->transactions()) {
            add(current, vo->transactions()->current(), QStringLiteral(","));
            add(lastYear, vo->transactions()->ly(), QStringLiteral(","));
        } else if (metric == QLatin1String("gpm") && vo->gpm()) {
            // Last year's margin is taken only along with a current one, so a row that has just
            // the old figure does not raise the last-year side alone.
            if (!vo->gpm()->current().isEmpty()) {
                add(current, vo->gpm()->current(), QStringLiteral("%"));
                add(lastYear, vo->gpm()->ly(), QStringLiteral("%"));
            }
        } else if (metric == QLatin1String("inventory_sh")) {
            add(current, lastInventory(vo->inventory()), QStringLiteral(","));
            add(lastYear, lastYearInventory(vo->inventory()), QStringLiteral(","));
        }
    }

    const bool money = metric == QLatin1String("profit") || metric == QLatin1String("store");
    // Totals use the same formatter as the cells of their metric, so a column and its total read
    // alike.
    auto figure = [&](double v) {
        return metric == QLatin1String("gpm") ? percent1(v) : money ? currency0(v) : number0(v);
    };
    if (metric == QLatin1String("gpm")) {
        // Averages over the location rows shown; headers are no locations.
        current = locationRows > 0 ? current / locationRows : NaN;
        lastYear = locationRows > 0 ? lastYear / locationRows : NaN;
    }
    Totals out;
    out.metric = figure(current);
    if (comparison == QLatin1String("last_year")) {
        out.comparison = figure(lastYear);
    } else if (comparison == QLatin1String("percent_change")) {
        // Margins are already percentages, so their change is a plain difference: 32 against 30
        // gives 2. The other metrics give a relative change: 1,100 against 1,000 gives 10.
        if (metric == QLatin1String("gpm"))
            out.comparison = percent1(current - lastYear); // percentage points
        else if (lastYear != 0)
            out.comparison = percent1((current - lastYear) / lastYear * 100);
    }
    return out;
}

QString label(const QObject *row)
{
    if (const LocationVO *vo = recordOf(row))
        return vo->description();
    if (auto *tag = qobject_cast<const TagModel *>(row))
        return tag->name();
    return {};
}

QString message(const QObject *row)
{
    const LocationVO *vo = recordOf(row);
    // A location still waiting for its record says "no data", while a header row stays empty.
    if (!vo)
        return qobject_cast<const LocationModel *>(row) ? Localization::text("no_data") : QString();
    QStringList parts;
    // Works on a copy with "-" turned into "/", the same conversion dateText makes for the date
    // formatter.
    auto monthDay
        = [](const QString &text) { return F::getInstance()->monthDay()->format(QString(text).replace(u'-', u'/')); };
    if (!vo->salesDate().isEmpty())
        parts.append(Localization::text("sales") + QStringLiteral(": ") + monthDay(vo->salesDate()));
    if (!vo->purchDate().isEmpty())
        parts.append(Localization::text("purch") + QStringLiteral(": ") + monthDay(vo->purchDate()));
    return parts.isEmpty() ? Localization::text("no_data") : parts.join(u' ');
}

QString loadingText(const QObject *row)
{
    // The cast gives null for a header or a null row, and both fall through to the plain loading
    // text.
    auto *location = qobject_cast<const LocationModel *>(row);
    return location && location->status()->isDirty() ? Localization::text("updating") : Localization::text("loading");
}

} // namespace ledgerwick::locationslist
