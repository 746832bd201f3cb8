/*
 * Turns the replies of the orders list and of a single fuel order into texts, widths and colours a
 * screen can show, without keeping any state between calls. Each reply is parsed once into CBOR
 * values; two helpers then read a field either as text or as a number, so a figure may arrive as a
 * JSON number or as numeric text. The list goes through the sort first, because the choice of the
 * row to scroll to takes the first match and counts on ascending dates. Missing branches of a
 * reply read as empty maps and lists, so only a body that cannot be used ends in no result.
 */
#include "GasolineOrders.h"

#include "app/utils/F.h"
#include "app/utils/GetProductColor.h"
#include "app/utils/UnitRawNumberFormatter.h"
#include "brenlo/json/Json.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ledgerwick::gasolineorders {

namespace {

// Null, booleans, maps and missing members become an empty text. Doubles take the shortest form
// that reads back to the same value, so 2.5 stays "2.5".
QString text(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QString();
}

QString number0(double v)
{
    return F::getInstance()->number0()->format(v);
}

} // namespace

// No value and zero stay distinct: 0 or "0" gives 0, while null or a text such as "n/a" gives
// none. Callers choose what none means for them.
std::optional<double> figure(const QCborValue &value)
{
    if (value.isInteger())
        return double(value.toInteger());
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional<double>(value.toDouble()) : std::nullopt;
    if (value.isString()) {
        bool ok = false;
        // The C locale keeps the decimal point a dot whatever the device's language is. The finite
        // check below is still needed, since "inf" and "nan" read as numbers too.
        const double d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (ok && std::isfinite(d))
            return d;
    }
    return std::nullopt;
}

std::optional<QCborArray> readOrders(const QByteArray &body, const QString &locationId)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body, &error);
    if (!error.isEmpty() || !reply.isMap())
        return std::nullopt;
    // A missing level reads as an empty map, so the chain needs no checks of its own; the array
    // test after it catches every such case. An empty list is still a result, not none.
    const QCborValue list = reply.toMap().value(QStringLiteral("orders")).toMap().value(locationId);
    if (!list.isArray())
        return std::nullopt;
    QList<QCborValue> orders;
    for (const QCborValue &o : list.toArray())
        if (o.isMap())
            orders.append(o);
    // Compares texts, not times: the order is chronological as long as the dates share one
    // zero-padded, year-first layout, as in "2024/02/09" before "2024/02/10".
    std::stable_sort(orders.begin(), orders.end(), [](const QCborValue &a, const QCborValue &b) {
        return text(a.toMap().value(QStringLiteral("orderdate"))) < text(b.toMap().value(QStringLiteral("orderdate")));
    });
    QCborArray out;
    for (const QCborValue &o : orders)
        out.append(o);
    return out;
}

QDateTime readDateTime(const QString &value)
{
    // One separator halves the formats to try: "2024-03-05 14:30" is read as "2024/03/05 14:30" by
    // the second one. A format must fit the whole text, and a date alone means midnight.
    const QString t = QString(value).replace(u'-', u'/').trimmed();
    for (const char *f :
        {"yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd HH:mm", "yyyy/MM/dd", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

int scrollTarget(const QCborArray &orders, const QDateTime &now)
{
    // Orders without a readable date are passed over. A date alone counts as midnight, so at 10:00
    // an order dated just today is already past.
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const QDateTime d = readDateTime(text(orders.at(i).toMap().value(QStringLiteral("orderdate"))));
        if (d.isValid() && d >= now)
            return int(i);
    }
    return int(orders.size()) - 1;
}

QList<GasolineOrderBar> bars(const QCborArray &items, double rowWidth)
{
    // Sums the same products that get a bar below, so the shares add up to one and the division
    // there never meets a zero total.
    double total = 0;
    for (const QCborValue &p : items)
        if (const std::optional<double> v = figure(p.toMap().value(QStringLiteral("projectedvolume"))); v && *v > 0)
            total += *v;
    QList<GasolineOrderBar> out;
    for (const QCborValue &p : items) {
        const std::optional<double> v = figure(p.toMap().value(QStringLiteral("projectedvolume")));
        if (!v || *v <= 0)
            continue;
        GasolineOrderBar bar;
        bar.type = text(p.toMap().value(QStringLiteral("type")));
        bar.volume = number0(*v);
        bar.color = QColor::fromRgb(GetProductColor::GetProductColorByName(bar.type));
        // 40 units of the row stay free and each bar gives up 1 more. In a row 340 wide, volumes
        // 1000 and 3000 get 300 * 1000 / 4000 - 1 = 74 and 224.
        bar.width = (rowWidth - 40) * *v / total - 1;
        out.append(bar);
    }
    return out;
}

QStringList productCaptions(const QCborArray &orders)
{
    QStringList out;
    if (orders.isEmpty())
        return out;
    // Captions and the volumes of tabletVolumes meet by position alone, so the columns fit only
    // orders that list their products in the same sequence as the first.
    for (const QCborValue &p : orders.first().toMap().value(QStringLiteral("GasOrdersItems")).toArray())
        out.append(text(p.toMap().value(QStringLiteral("type"))));
    return out;
}

QStringList tabletVolumes(const QCborMap &order)
{
    QStringList out;
    for (const QCborValue &p : order.value(QStringLiteral("GasOrdersItems")).toArray()) {
        const std::optional<double> v = figure(p.toMap().value(QStringLiteral("projectedvolume")));
        // An unreadable volume keeps its place as an empty text; leaving it out would shift later
        // volumes under the wrong caption.
        out.append(v ? number0(*v) : QString());
    }
    return out;
}

std::optional<FuelOrderReply> readFuelOrder(const QByteArray &body, const QDate &today)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body, &error);
    if (!error.isEmpty() || !reply.isMap())
        return std::nullopt;
    const QCborMap options = reply.toMap().value(QStringLiteral("options")).toMap();
    const QCborValue orderValue = reply.toMap().value(QStringLiteral("order"));
    FuelOrderReply out;
    const QString day = today.toString(QStringLiteral("yyyy/MM/dd"));
    const QLocale posix = QLocale::c();
    if (options.value(QStringLiteral("shifts")).isArray()) {
        QList<FuelOrderShift> shifts;
        for (const QCborValue &v : options.value(QStringLiteral("shifts")).toArray()) {
            const QCborMap s = v.toMap();
            // The shift holds only a time of day, so today's date is put before it to suit
            // readDateTime; the label then uses the time alone. Shift 1 from 06:00:00 to 14:00:00
            // reads "1 (6:00 AM - 2:00 PM)".
            const QDateTime start = readDateTime(day + u' ' + text(s.value(QStringLiteral("starttime"))));
            const QDateTime end = readDateTime(day + u' ' + text(s.value(QStringLiteral("endtime"))));
            FuelOrderShift shift;
            shift.shiftnumber = text(s.value(QStringLiteral("shiftnumber")));
            shift.label = shift.shiftnumber + QStringLiteral(" (")
                + posix.toString(start.time(), QStringLiteral("h:mm AP")) + QStringLiteral(" - ")
                + posix.toString(end.time(), QStringLiteral("h:mm AP")) + u')';
            shifts.append(shift);
        }
        out.shifts = shifts;
    }
    const QCborMap order = orderValue.toMap();
    const bool hasOrder = orderValue.isMap();
    const bool hasProducts = hasOrder && order.value(QStringLiteral("products")).isArray();
    // Without an order there is no status to show.
    out.status = hasOrder ? text(order.value(QStringLiteral("status"))) : QString();
    const QCborArray products = order.value(QStringLiteral("products")).toArray();
    const QCborArray fuels = options.value(QStringLiteral("fuels")).toArray();
    double total = 0;
    // Counts every product of the order, also one that matches no fuel option and so gets no line.
    for (const QCborValue &p : products)
        total += figure(p.toMap().value(QStringLiteral("orderedquantity"))).value_or(0);
    for (const QCborValue &f : fuels) {
        FuelOrderLine line;
        line.fuel = f.toMap();
        line.caption = text(line.fuel.value(QStringLiteral("name")));
        const std::optional<double> id = figure(line.fuel.value(QStringLiteral("id")));
        for (const QCborValue &p : products) {
            const QCborValue pid = p.toMap().value(QStringLiteral("veskproductid"));
            const std::optional<double> n = figure(pid);
            // Ids are compared as numbers when both read as such, so 7 matches "7"; texts are
            // compared only when the fuel's id is not numeric. The loop runs on, so the last match
            // wins.
            if ((id && n && *id == *n) || (!id && text(pid) == text(line.fuel.value(QStringLiteral("id")))))
                line.orderedFuel = p.toMap();
        }
        line.prompt = line.orderedFuel
            ? number0(figure(line.orderedFuel->value(QStringLiteral("orderedquantity"))).value_or(0))
            : QStringLiteral("0");
        out.lines.append(line);
    }
    if (hasProducts && !fuels.isEmpty()) {
        const QDate scheduled = readDateTime(text(order.value(QStringLiteral("scheduleDate")))).date();
        if (scheduled.isValid())
            out.scheduleDate = scheduled;
        // A null number leaves the member unset, whereas a missing one is undefined rather than
        // null and sets an empty text.
        if (!order.value(QStringLiteral("number")).isNull())
            out.number = text(order.value(QStringLiteral("number")));
    }
    // Without fuel options the total is blank; with options but no product list it is "0".
    out.total = fuels.isEmpty() ? QString() : hasProducts ? number0(total) : QStringLiteral("0");
    return out;
}

} // namespace ledgerwick::gasolineorders
