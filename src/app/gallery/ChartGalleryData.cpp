/*
 * Turns one location's sections of a bundled JSON report into variant lists for charts. The three
 * section readers look up the location, take one array from it and convert its rows, while shifted
 * works on points already made. An unknown location or a missing section gives an empty list,
 * because a CBOR value of another type converts to an empty map or array.
 */
#include "ChartGalleryData.h"

#include "app/utils/GetProductColor.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFile>

namespace ledgerwick {

namespace {

QCborMap location(const QString &id)
{
    // Parsed on the first call and kept for the life of the process; a failed open is kept too, as
    // an empty map, and is not tried again.
    static const QCborMap reports = [] {
        QFile f(QStringLiteral(":/gallery/gateway_reports.json"));
        if (!f.open(QIODevice::ReadOnly))
            return QCborMap();
        return brenlo::Json::parse(f.readAll()).toMap();
    }();
    return reports.value(id).toMap();
}

double number(const QCborValue &v)
{
    // Text may carry thousands separators: "1,234.50" becomes 1234.5. Text that is no number gives
    // 0.
    return v.isString() ? v.toString().remove(QLatin1Char(',')).toDouble() : v.toDouble();
}

QVariantMap point(const QCborValue &date, double value)
{
    const QDate d = QDate::fromString(date.toString(), Qt::ISODate);
    return {{QStringLiteral("dateTime"), d.startOfDay()}, {QStringLiteral("value"), value}};
}

} // namespace

QVariantList ChartGalleryData::storeSales(const QString &id) const
{
    QVariantList list;
    for (const QCborValue &v : location(id).value(QStringLiteral("StoreSalesDetailed")).toArray())
        list.append(
            point(v.toMap().value(QStringLiteral("date")), number(v.toMap().value(QStringLiteral("totalStore")))));
    return list;
}

QVariantList ChartGalleryData::fuelSales(const QString &id) const
{
    // The hash has no order of its own, so this list records first appearances: rows A, B, A give
    // A with two points, then B with one.
    QStringList names;
    QHash<QString, QVariantList> points;
    for (const QCborValue &v : location(id).value(QStringLiteral("fuelSales")).toArray()) {
        const QCborMap row = v.toMap();
        const QString name = row.value(QStringLiteral("name")).toString();
        if (!names.contains(name))
            names.append(name);
        points[name].append(point(row.value(QStringLiteral("date")), number(row.value(QStringLiteral("quantity")))));
    }
    QVariantList list;
    for (const QString &name : names)
        list.append(QVariantMap {{QStringLiteral("name"), name},
            {QStringLiteral("color"), QColor::fromRgb(GetProductColor::GetProductColorByName(name))},
            {QStringLiteral("points"), points.value(name)}});
    return list;
}

QVariantList ChartGalleryData::profitByCategory(const QString &id) const
{
    QVariantList list;
    for (const QCborValue &v : location(id).value(QStringLiteral("StoreProfitByCategory")).toArray())
        list.append(QVariantMap {{QStringLiteral("label"), v.toMap().value(QStringLiteral("itemtagvalue")).toString()},
            {QStringLiteral("value"), number(v.toMap().value(QStringLiteral("profit")))}});
    return list;
}

QVariantList ChartGalleryData::shifted(const QVariantList &points, double by) const
{
    QVariantList list;
    for (const QVariant &p : points) {
        QVariantMap m = p.toMap();
        // A value of 100 less 150 becomes -50; the point's other entries are kept.
        m[QStringLiteral("value")] = m.value(QStringLiteral("value")).toDouble() - by;
        list.append(m);
    }
    return list;
}

} // namespace ledgerwick
