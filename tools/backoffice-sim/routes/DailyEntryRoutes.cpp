// The daily entry of the gateway "/rest/i49.php": a day's fuel sales per shift, read and saved,
// and its store sales, from gateway_reports.json and the shift tables of gateway_fuel.json.
#include "DailyEntryBook.h"
#include "LegacyMethods.h"
#include "SimServer.h"

#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace sim {

namespace {

// Answers three gateway methods: reading a day's fuel sales, saving them, and reading its store
// sales. The reads compute their figures from the data files and scale them by the shift's share
// of the day. A save is checked in full and then kept in memory per server, under location, day
// and shift; a later fuel read with the same three lays the saved texts over the computed ones.
// The data files themselves are not changed.
const QStringList Figures = {QStringLiteral("volume"), QStringLiteral("retail"), QStringLiteral("amount"),
    QStringLiteral("ssvolume"), QStringLiteral("ssamount")};

// Decodes percent escapes, so a date sent as 03%2F07%2F2024 arrives with its slashes. A parameter
// that is missing gives an empty text, the same as one sent empty.
QString arg(const SimRequest &r, const char *name)
{
    return r.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// Tells a parameter that was left out from one sent empty, which arg() cannot; the save needs this
// for shiftNumber.
bool hasArg(const SimRequest &r, const char *name)
{
    return r.query.hasQueryItem(QString::fromLatin1(name));
}

// An unknown location gives an empty map, since the conversions fall back to empty values, and the
// callers then simply find no rows or tables.
QCborMap locationData(SimServer &s, const char *file, const QString &locationId)
{
    return s.data(QString::fromLatin1(file)).toMap().value(locationId).toMap();
}

SimReply failure(const QString &message)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("message"), message);
    return SimReply::json(m, 400);
}

// Tries the formats in turn, with the month before the day in the slashed ones: "3/7/2024" is 7
// March. Text that fits none gives an invalid date, whose text form is empty.
QDate readDate(const QString &text)
{
    for (const char *f : {"yyyy-MM-dd", "MM/dd/yyyy", "M/d/yyyy", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

// The day's shifts: the location's table, else "1" and "2".
QStringList shiftsOf(const QCborMap &table, const QString &day)
{
    // An empty list in the table differs from no entry: it means a day without shifts and is
    // returned empty, while a missing entry gets the two default shifts.
    const QCborValue listed = table.value(QStringLiteral("shifts")).toMap().value(day);
    if (!listed.isArray())
        return {QStringLiteral("1"), QStringLiteral("2")};
    QStringList out;
    for (const QCborValue &v : listed.toArray())
        out.append(v.toString());
    return out;
}

// A shift's part of the day: earlier shifts sell more; "0", none or an unlisted one is the whole day.
double shareOf(const QStringList &shifts, const QString &shift)
{
    // An empty shift list also ends here, before the division below could divide by zero.
    const qsizetype i = shifts.indexOf(shift);
    if (i < 0)
        return 1.0;
    // The weights run n, n-1, ... 1 over their sum. Two shifts get 2/3 and 1/3; three get 3/6, 2/6
    // and 1/6, so the shares of a day add up to 1.
    const qsizetype n = shifts.size();
    return double(n - i) / double(n * (n + 1) / 2);
}

// Reading and saving both build their key with this, so a request without a shift and one for "0"
// meet at the same whole-day entry.
QString shiftKey(const QString &shift)
{
    return shift.isEmpty() ? QStringLiteral("0") : shift;
}

// Figures saved during this run, per server: "location|day|shift" → product id → its five texts.
using Saved = QHash<QString, QCborMap>;
QHash<const SimServer *, Saved> &savedFigures()
{
    static QHash<const SimServer *, Saved> saved;
    return saved;
}

// The entry's absence marks the first use, so the clean-up is connected once per server. It drops
// the figures with the server; otherwise a later server at the same address would start with them.
// The pointer serves only as a key and is not followed.
Saved &savedOf(SimServer &s)
{
    if (!savedFigures().contains(&s))
        QObject::connect(&s, &QObject::destroyed, [key = &s] { savedFigures().remove(key); });
    return savedFigures()[&s];
}

// The day asked for, or the latest day of the data when it has none.
QString fuelDay(const QCborArray &rows, const QString &dateArg)
{
    const QString day = readDate(dateArg).toString(QStringLiteral("yyyy-MM-dd"));
    for (const QCborValue &v : rows)
        if (v.toMap().value(QStringLiteral("date")).toString() == day)
            return day;
    // The last row stands for the latest day, so the rows have to be in date order. Without rows,
    // the day asked for is returned, empty if it could not be read.
    return rows.isEmpty() ? day : rows.last().toMap().value(QStringLiteral("date")).toString();
}

QCborArray fuelRows(SimServer &s, const QString &location)
{
    return locationData(s, "gateway_reports", location).value(QStringLiteral("fuelSales")).toArray();
}

// The day's products with the figures of one shift; none on a day without shifts.
QCborArray gasolineOf(SimServer &s, const QString &location, const QString &day, const QString &shift)
{
    const QCborMap table = locationData(s, "gateway_fuel", location).value(QStringLiteral("dailyFuelSales")).toMap();
    const QStringList shifts = shiftsOf(table, day);
    QCborArray gasoline;
    if (shifts.isEmpty())
        return gasoline;
    QStringList nullSsamount;
    for (const QCborValue &v : table.value(QStringLiteral("nullSsamount")).toArray())
        nullSsamount.append(v.toString());
    const double share = shareOf(shifts, shift);
    QHash<QString, double> retail;
    // Prices are matched to the sales rows by product name, not by id. A product without a price
    // gets 0, and so an amount of "0.00".
    for (const QCborValue &g : locationData(s, "gateway_reports", location)
                                   .value(QStringLiteral("competitorsGasPrices"))
                                   .toMap()
                                   .value(QStringLiteral("location"))
                                   .toMap()
                                   .value(QStringLiteral("retails"))
                                   .toArray())
        retail.insert(g.toMap().value(QStringLiteral("name")).toString(),
            g.toMap().value(QStringLiteral("retail")).toString().toDouble());
    // Whole-day and per-shift figures are separate entries: saving shift "1" does not change what
    // a read of the whole day returns.
    const QCborMap saved = savedOf(s).value(location + u'|' + day + u'|' + shiftKey(shift));
    for (const QCborValue &v : fuelRows(s, location)) {
        const QCborMap row = v.toMap();
        if (row.value(QStringLiteral("date")).toString() != day)
            continue;
        const QString id = row.value(QStringLiteral("fuelproductid")).toString();
        const QString name = row.value(QStringLiteral("name")).toString();
        // Rounded to a whole number before the amounts are derived, so they agree with the volume
        // shown. A quantity of 1000 on the first of two shifts gives 667; at 3.499 the amount is
        // 2333.83, the ssvolume 53 and the ssamount 185.45.
        const double volume = qRound(row.value(QStringLiteral("quantity")).toString().toDouble() * share);
        const double price = retail.value(name);
        QCborMap p;
        p.insert(QStringLiteral("fuelproductid"), id);
        p.insert(QStringLiteral("fuelProductName"), name);
        p.insert(QStringLiteral("fuelProductType"),
            name.startsWith(QLatin1String("Diesel")) ? QStringLiteral("Diesel") : QStringLiteral("Gasoline"));
        p.insert(QStringLiteral("volume"), QString::number(volume, 'f', 0));
        p.insert(QStringLiteral("retail"), QString::number(price, 'f', 3));
        p.insert(QStringLiteral("amount"), QString::number(volume * price, 'f', 2));
        p.insert(QStringLiteral("ssvolume"), QString::number(qRound(volume * 0.08), 'f', 0));
        // Products listed under nullSsamount get a null instead of a text, until a saved figure
        // replaces it below.
        p.insert(QStringLiteral("ssamount"),
            nullSsamount.contains(id) ? QCborValue(nullptr)
                                      : QCborValue(QString::number(qRound(volume * 0.08) * price, 'f', 2)));
        p.insert(QStringLiteral("adjustment"), QCborValue(nullptr));
        // Saved texts go in last and exactly as they were sent. Name, type and adjustment still
        // come from the code above.
        const QCborMap kept = saved.value(id).toMap();
        for (const QString &f : Figures)
            if (kept.contains(f))
                p.insert(f, kept.value(f));
        gasoline.append(p);
    }
    return gasoline;
}

SimReply dailyFuelSales(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    // The day may differ from the one asked for, so everything below uses this value and the
    // reply's date tells the caller which day it got.
    const QString day = fuelDay(fuelRows(s, location), arg(r, "date"));
    const QCborMap table = locationData(s, "gateway_fuel", location).value(QStringLiteral("dailyFuelSales")).toMap();
    QCborArray shifts;
    for (const QString &n : shiftsOf(table, day))
        shifts.append(n);
    QCborMap one;
    one.insert(QStringLiteral("gasoline"), gasolineOf(s, location, day, arg(r, "shiftNumber")));
    QCborMap sales;
    sales.insert(QStringLiteral("1"), one);
    QCborMap reply;
    reply.insert(QStringLiteral("date"), day);
    reply.insert(QStringLiteral("shifts"), shifts);
    reply.insert(QStringLiteral("sales"), sales);
    return SimReply::json(reply);
}

// A figure as the back office stores it: empty, or a plain decimal (no grouping, exponent or NaN).
bool plainDecimal(const QCborValue &v)
{
    // Accepts "", "12" and "-0.50"; refuses "1,200", ".5", "5." and "1e3". A JSON number is
    // refused too, as the value must be a text.
    static const QRegularExpression pattern(QStringLiteral("^(-?[0-9]+(\\.[0-9]+)?)?$"));
    return v.isString() && pattern.match(v.toString()).hasMatch();
}

// The save: one member per product of the location's day, each with the five figures in order.
SimReply saveFuelSales(SimServer &s, const SimRequest &r, const QString &)
{
    if (!r.header("Content-Type").startsWith("application/json"))
        return failure(QStringLiteral("Content type must be application/json"));
    const QString location = arg(r, "locationId");
    // Unlike the read, a save does not fall back to the latest day: a date that cannot be read is
    // refused, so figures cannot land on another day.
    const QDate date = readDate(arg(r, "date"));
    if (!date.isValid())
        return failure(QStringLiteral("date must be a date"));
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    const QCborMap table = locationData(s, "gateway_fuel", location).value(QStringLiteral("dailyFuelSales")).toMap();
    const QString shift = arg(r, "shiftNumber");
    // Checked only when the parameter was sent. Whole-day figures are saved by leaving it out; an
    // empty or "0" shift is refused unless the day lists it.
    if (hasArg(r, "shiftNumber") && !shiftsOf(table, day).contains(shift))
        return failure(QStringLiteral("No shift ") + shift + QStringLiteral(" on ") + day);
    QString error;
    const QCborValue body = brenlo::Json::parse(QByteArrayView(r.body), &error);
    if (!error.isEmpty() || !body.isMap())
        return failure(QStringLiteral("Body is no JSON object"));
    const QCborMap top = body.toMap();
    const QCborValue fuelsales = top.value(QStringLiteral("fuelsales"));
    // Exactly one member at both levels, under the same "1" that the read uses in its sales.
    if (top.size() != 1 || !fuelsales.isMap() || fuelsales.toMap().size() != 1
        || !fuelsales.toMap().value(QStringLiteral("1")).isMap())
        return failure(QStringLiteral("Body must be {fuelsales:{\"1\":{...}}}"));
    const QCborMap products = fuelsales.toMap().value(QStringLiteral("1")).toMap();
    QStringList expected;
    for (const QCborValue &v : fuelRows(s, location))
        if (v.toMap().value(QStringLiteral("date")).toString() == day)
            expected.append(v.toMap().value(QStringLiteral("fuelproductid")).toString());
    // Matches the read, which shows no products on a day without shifts; such a day accepts only
    // an empty product map.
    if (shiftsOf(table, day).isEmpty())
        expected.clear();
    QStringList sent;
    for (auto it = products.cbegin(); it != products.cend(); ++it)
        sent.append(it.key().toString());
    // Sorted copies make the order of the products irrelevant, while a missing, extra or repeated
    // id still shows. The message lists the ids in the data's order.
    QStringList sortedSent = sent, sortedExpected = expected;
    sortedSent.sort();
    sortedExpected.sort();
    if (sortedSent != sortedExpected)
        return failure(QStringLiteral("One member per product of the day: ") + expected.join(u','));
    for (auto it = products.cbegin(); it != products.cend(); ++it) {
        const QCborMap figures = it.value().toMap();
        // Compared as a list, so the five names must also come in the order of Figures.
        QStringList names;
        for (auto f = figures.cbegin(); f != figures.cend(); ++f)
            names.append(f.key().toString());
        if (!it.value().isMap() || names != Figures)
            return failure(QStringLiteral("Product ") + it.key().toString()
                + QStringLiteral(" must have volume, retail, amount, ssvolume, ssamount"));
        for (const QString &f : Figures)
            if (!plainDecimal(figures.value(f)))
                return failure(QStringLiteral("Product ") + it.key().toString() + u' ' + f
                    + QStringLiteral(" must be a plain decimal text"));
    }
    // Reached only after every product has passed, so a refused save leaves the earlier figures as
    // they were.
    Saved &saved = savedOf(s);
    // The key looks like "12|2024-03-07|1" and is created on first use. Saving again replaces each
    // product's five figures as a whole.
    QCborMap &kept = saved[location + u'|' + day + u'|' + shiftKey(shift)];
    for (auto it = products.cbegin(); it != products.cend(); ++it)
        kept.insert(it.key(), it.value());
    QCborMap ok;
    ok.insert(QStringLiteral("success"), true);
    return SimReply::json(ok);
}

// Store sales: the day's total split by shift; a "partial" day's reply ends after the store total.
SimReply dailyStoreSales(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    const QCborArray rows
        = locationData(s, "gateway_reports", location).value(QStringLiteral("StoreSalesDetailed")).toArray();
    const QString day = readDate(arg(r, "date")).toString(QStringLiteral("yyyy-MM-dd"));
    // A day that has no row still gets an answer, built on the last row's total. The reply's date
    // stays the one asked for, unlike in the fuel read.
    double total = rows.isEmpty() ? 0 : rows.last().toMap().value(QStringLiteral("totalStore")).toDouble();
    for (const QCborValue &v : rows)
        if (v.toMap().value(QStringLiteral("date")).toString() == day)
            total = v.toMap().value(QStringLiteral("totalStore")).toDouble();
    const QCborMap table = locationData(s, "gateway_fuel", location).value(QStringLiteral("storeSales")).toMap();
    const QStringList shifts = shiftsOf(table, day);
    total *= shareOf(shifts, arg(r, "shiftNumber"));
    auto group = [](double sales, double refunds) {
        QCborMap g;
        g.insert(QStringLiteral("Sales"), QString::number(sales, 'f', 2));
        g.insert(QStringLiteral("Refunds"), QString::number(refunds, 'f', 2));
        g.insert(QStringLiteral("Net Sales"), QString::number(sales - refunds, 'f', 2));
        return g;
    };
    bool partial = false;
    for (const QCborValue &v : table.value(QStringLiteral("partial")).toArray())
        partial = partial || v.toString() == day;
    // A total of 2000 splits into 760 untaxed and 1240 taxed, with taxes of 74.40.
    const double nonTax = total * 0.38, tax = total * 0.62, taxes = tax * 0.06;
    QCborArray shiftList;
    for (const QString &n : shifts)
        shiftList.append(n);
    QCborMap reply;
    reply.insert(QStringLiteral("date"), day);
    reply.insert(QStringLiteral("shifts"), shiftList);
    reply.insert(QStringLiteral("Grocery_Non_Tax"), group(nonTax, nonTax * 0.004));
    QCborMap taxGroup = group(tax, tax * 0.006);
    taxGroup.insert(QStringLiteral("Refunds"), 0); // a number, as some back offices send it
    reply.insert(QStringLiteral("Grocery_Tax"), taxGroup);
    reply.insert(QStringLiteral("Total_Store"), group(total, total * 0.0053));
    if (!partial) {
        reply.insert(QStringLiteral("Taxes"), group(taxes, 0));
        QCborMap totals = group(total + taxes, total * 0.0053);
        // Replaces the text that group() put there. Refunds thus come as a text, a number and a
        // null within one reply, and a reader must cope with all three.
        totals.insert(QStringLiteral("Refunds"), QCborValue(nullptr));
        reply.insert(QStringLiteral("Total_Sales"), totals);
    }
    return SimReply::json(reply);
}

// Runs while the program's globals are initialised, before main(). The GET and POST handlers share
// one method name and are told apart by the verb.
const bool registered = LegacyMethods::add("GET", QStringLiteral("dailyFuelSales"), dailyFuelSales)
    && LegacyMethods::add("POST", QStringLiteral("dailyFuelSales"), saveFuelSales)
    && LegacyMethods::add("GET", QStringLiteral("storeSales"), dailyStoreSales);

} // namespace

// A server without an entry is left without one. Creating it here would make savedOf() believe its
// clean-up is already connected.
void DailyEntryBook::reset(SimServer &server)
{
    // Emptied, not removed: the server's destroyed connection stays the only one.
    if (const auto it = savedFigures().find(&server); it != savedFigures().end())
        it->clear();
}

} // namespace sim
