// The daily fuel inventory (tank readings and their save) and the recent fuel loads of the gateway
// "/rest/i49.php", from gateway_fuel.json and gateway_fuelloads.json.
#include "LegacyMethods.h"
#include "SimServer.h"

#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <cmath>

namespace sim {

namespace {

// Gives the query value percent-decoded, and an empty string when the name is absent, so each
// caller meets a missing parameter as empty text.
QString arg(const SimRequest &r, const char *name)
{
    return r.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// The data file is a map keyed by location id. An unknown location gives an undefined value, and
// toMap() on that is an empty map, so callers chain further lookups without a check.
QCborValue locationData(SimServer &s, const char *file, const QString &locationId)
{
    return s.data(QString::fromLatin1(file)).toMap().value(locationId);
}

// The refusal of the save: status 400 with a success flag and the reason. saveInventory() returns
// it at the first rule a body breaks, before anything is stored.
SimReply failure(const QString &message)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("message"), message);
    return SimReply::json(m, 400);
}

// Volumes saved during this run, per server and location: tank number → volume.
using Saved = QHash<QString, QCborMap>;
// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised. All servers of the process share it, hence the key by server.
QHash<const SimServer *, Saved> &savedVolumes()
{
    static QHash<const SimServer *, Saved> saved;
    return saved;
}

// Gives the server's own entry, created empty on first use. The first call also ties the entry to
// the server's lifetime, so a later server that gets the same address starts without old volumes.
// The lambda uses the pointer only as a key and does not dereference it.
Saved &savedOf(SimServer &s)
{
    if (!savedVolumes().contains(&s))
        QObject::connect(&s, &QObject::destroyed, [key = &s] { savedVolumes().remove(key); });
    // operator[] inserts the missing entry. That makes contains() true on the next call and keeps
    // it to one destroyed connection per server.
    return savedVolumes()[&s];
}

// Collects the numbers of all products' tanks as text, because the save names its tanks by JSON
// member keys, which are text. A tank number 3 and a text "3" both give "3".
QStringList tankNumbers(const QCborArray &products)
{
    QStringList out;
    for (const QCborValue &p : products) {
        const QCborMap tanks = p.toMap().value(QStringLiteral("tanks")).toMap();
        for (auto it = tanks.cbegin(); it != tanks.cend(); ++it) {
            const QCborValue n = it.value().toMap().value(QStringLiteral("tanknumber"));
            out.append(n.isString() ? n.toString() : QString::number(n.toInteger()));
        }
    }
    return out;
}

// Lays the volumes saved in this run over the loaded readings. The changes are made on copies, so
// the loaded data stays as it was and another server still sees the original volumes.
SimReply dailyInventory(SimServer &s, const SimRequest &r, const QString &)
{
    const QString location = arg(r, "locationId");
    QCborArray products = locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("products")).toArray();
    const QCborMap saved = savedOf(s).value(location);
    if (!saved.isEmpty()) {
        for (qsizetype i = 0; i < products.size(); ++i) {
            QCborMap product = products.at(i).toMap();
            QCborMap tanks = product.value(QStringLiteral("tanks")).toMap();
            for (auto it = tanks.begin(); it != tanks.end(); ++it) {
                QCborMap tank = it.value().toMap();
                const QCborValue n = tank.value(QStringLiteral("tanknumber"));
                // The same conversion as in tankNumbers(), whose result the saved keys were
                // checked against; the two must stay alike or saved volumes would no longer be
                // found.
                const QString key = n.isString() ? n.toString() : QString::number(n.toInteger());
                if (!saved.contains(key))
                    continue;
                QCborMap chart = tank.value(QStringLiteral("chart_data")).toMap();
                const QCborValue v = saved.value(key);
                // Volumes go out as text: a saved null becomes an empty string, a number its
                // literal.
                chart.insert(QStringLiteral("volume"),
                    v.isNull() ? QString() : QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble())));
                tank.insert(QStringLiteral("chart_data"), chart);
                // Each level was copied out as a value, so each must be written back: chart into
                // tank, tank into tanks, tanks into product, product into products. Leaving out
                // one step loses the change.
                it.value() = tank;
            }
            product.insert(QStringLiteral("tanks"), tanks);
            products[i] = product;
        }
    }
    QCborMap reply;
    reply.insert(QStringLiteral("products"), products);
    return SimReply::json(reply);
}

// A missing member is undefined, not null, and fails here, as does a number sent as text such as
// "12".
bool numberOrNull(const QCborValue &v)
{
    return v.isNull() || v.isInteger() || v.isDouble();
}

// Reads a number or a text holding one, so " 12.5 " gives 12.5. Anything else gives NaN, which is
// unequal to every number and to itself, so an unreadable cell cannot match a reading.
double asNumber(const QCborValue &v)
{
    if (v.isInteger() || v.isDouble())
        return v.toDouble();
    bool ok = false;
    const double n = v.toString().trimmed().toDouble(&ok);
    return ok ? n : std::nan("");
}

// A calibration row of the tank for that volume whose empty values are exactly the nulls of the
// reading and whose other values are its numbers.
bool rowWithEmpties(
    const QCborArray &products, const QString &tankNumber, const QCborValue &volume, const QCborMap &reading)
{
    // Pairs each reading member with its calibration column; only the first pair differs in name.
    const QList<QPair<QString, QString>> fields {{QStringLiteral("integer"), QStringLiteral("inches")},
        {QStringLiteral("numerator"), QStringLiteral("numerator")},
        {QStringLiteral("denumerator"), QStringLiteral("denumerator")}};
    for (const QCborValue &p : products) {
        const QCborMap tanks = p.toMap().value(QStringLiteral("tanks")).toMap();
        for (auto it = tanks.cbegin(); it != tanks.cend(); ++it) {
            const QCborMap tank = it.value().toMap();
            const QCborValue n = tank.value(QStringLiteral("tanknumber"));
            if ((n.isString() ? n.toString() : QString::number(n.toInteger())) != tankNumber)
                continue;
            for (const QCborValue &rv : tank.value(QStringLiteral("volumes")).toArray()) {
                const QCborMap row = rv.toMap();
                // Without a volume there is no row to look up. Otherwise gallons must be exactly
                // equal, so 500 finds a row with "500" but not one with "500.5".
                if (volume.isNull() || asNumber(row.value(QStringLiteral("gallons"))) != asNumber(volume))
                    continue;
                bool same = true;
                for (const auto &[field, column] : fields) {
                    const QCborValue cell = row.value(column);
                    const bool empty = cell.isString() && cell.toString().trimmed().isEmpty();
                    // For the reading 12, null, null a row with inches "12" and two blank columns
                    // matches. A row with numerator "0" does not, since 0 is a value and not an
                    // empty cell.
                    same = same
                        && (reading.value(field).isNull() ? empty
                                                          : !empty && asNumber(cell) == asNumber(reading.value(field)));
                }
                if (same)
                    return true;
            }
        }
    }
    return false;
}

// The save: both objects hold one member per tank of the location and nothing else.
SimReply saveInventory(SimServer &s, const SimRequest &r, const QString &)
{
    if (!r.header("Content-Type").startsWith("application/json"))
        return failure(QStringLiteral("Content type must be application/json"));
    QString error;
    const QCborValue body = brenlo::Json::parse(QByteArrayView(r.body), &error);
    if (!error.isEmpty())
        return failure(QStringLiteral("Body is no JSON"));
    if (!body.isMap())
        return failure(QStringLiteral("Body is no object"));
    const QCborMap m = body.toMap();
    QStringList keys;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        keys.append(it.key().toString());
    // The list comparison is ordered, so an extra, missing or moved member is refused.
    if (keys
        != QStringList {QStringLiteral("field_tank_sr"), QStringLiteral("field_inches"), QStringLiteral("field_water")})
        return failure(QStringLiteral("Members must be field_tank_sr, field_inches, field_water"));
    const QString location = arg(r, "locationId");
    const QCborArray products
        = locationData(s, "gateway_fuel", location).toMap().value(QStringLiteral("products")).toArray();
    QStringList tanks = tankNumbers(products);
    // Both sides are sorted as text, so the order of tanks in the body does not matter.
    tanks.sort();
    const auto sortedKeys = [](const QCborMap &o) {
        QStringList k;
        for (auto it = o.cbegin(); it != o.cend(); ++it)
            k.append(it.key().toString());
        k.sort();
        return k;
    };
    const QCborValue sr = m.value(QStringLiteral("field_tank_sr"));
    const QCborValue inches = m.value(QStringLiteral("field_inches"));
    if (!sr.isMap() || !inches.isMap() || sortedKeys(sr.toMap()) != tanks || sortedKeys(inches.toMap()) != tanks)
        return failure(QStringLiteral("One member per tank of the location"));
    const QCborMap volumes = sr.toMap();
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        if (!numberOrNull(it.value()))
            return failure(QStringLiteral("Volumes must be numbers or null"));
    const QCborMap readings = inches.toMap();
    for (auto it = readings.cbegin(); it != readings.cend(); ++it) {
        const QCborValue reading = it.value();
        const QCborMap f = reading.toMap();
        const QStringList names {QStringLiteral("integer"), QStringLiteral("numerator"), QStringLiteral("denumerator")};
        // sortedKeys() returns the names alphabetically, which is denumerator, integer, numerator;
        // hence the indexes 2, 0, 1.
        if (!reading.isMap() || sortedKeys(f) != QStringList {names[2], names[0], names[1]})
            return failure(QStringLiteral("Stick readings must be integer, numerator, denumerator"));
        int nulls = 0;
        for (const QString &n : names) {
            if (!numberOrNull(f.value(n)))
                return failure(QStringLiteral("Stick readings must be numbers or null"));
            // Zero or three nulls pass at once; one or two need a calibration row for the volume
            // of the same tank, which exists because both objects were checked for the same keys.
            nulls += f.value(n).isNull() ? 1 : 0;
        }
        // A null among numbers stands only for a value its calibration row leaves empty.
        if (nulls != 0 && nulls != 3 && !rowWithEmpties(products, it.key().toString(), volumes.value(it.key()), f))
            return failure(QStringLiteral("Stick readings are three numbers or three nulls"));
    }
    const QCborValue water = m.value(QStringLiteral("field_water"));
    const QCborMap waterRow = water.toMap().value(QStringLiteral("1")).toMap();
    // Size three plus three nulls under known names leaves no room for another member; a missing
    // one is undefined and fails isNull().
    if (!water.isMap() || water.toMap().size() != 1 || waterRow.size() != 3
        || !waterRow.value(QStringLiteral("integer")).isNull() || !waterRow.value(QStringLiteral("numerator")).isNull()
        || !waterRow.value(QStringLiteral("denumerator")).isNull())
        return failure(QStringLiteral("field_water must be as given"));
    // Reached only after every check, so a refused body changes nothing. Only volumes are kept;
    // the stick readings are checked and then dropped.
    QCborMap &kept = savedOf(s)[location];
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        kept.insert(it.key(), it.value());
    QCborMap ok;
    ok.insert(QStringLiteral("success"), true);
    return SimReply::json(ok);
}

// Writes the result only on success. "0" is accepted, while "-1", "abc" and an empty text are not.
bool wholeCount(const QString &text, int *out)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        return false;
    *out = n;
    return true;
}

// Cuts orders and invoices to the counts asked for, taking them from the front: orderscount=2 with
// five orders gives the first two. An unknown location gives an empty list and an empty object.
SimReply recentLoads(SimServer &s, const SimRequest &r, const QString &)
{
    int orders = 0;
    int invoices = 0;
    if (!wholeCount(arg(r, "orderscount"), &orders) || !wholeCount(arg(r, "invoicecount"), &invoices))
        return SimReply::error(400, QStringLiteral("orderscount and invoicecount must be whole numbers"));
    const QCborMap data = locationData(s, "gateway_fuelloads", arg(r, "locationId")).toMap();
    QCborArray outOrders;
    for (const QCborValue &o : data.value(QStringLiteral("orders")).toArray())
        if (outOrders.size() < orders)
            outOrders.append(o);
    QCborMap outInvoices;
    const QCborMap all = data.value(QStringLiteral("invoices")).toMap();
    for (auto it = all.cbegin(); it != all.cend() && outInvoices.size() < invoices; ++it)
        outInvoices.insert(it.key(), it.value());
    QCborMap reply;
    reply.insert(QStringLiteral("orders"), outOrders);
    reply.insert(QStringLiteral("invoices"), outInvoices);
    return SimReply::json(reply);
}

// Runs during static initialisation. The && chain registers from left to right and stops at the
// first add() that returns false. Reading and saving share one method name and differ by verb.
const bool registered = LegacyMethods::add("GET", QStringLiteral("dailyFuelInventory"), dailyInventory)
    && LegacyMethods::add("POST", QStringLiteral("dailyFuelInventory"), saveInventory)
    && LegacyMethods::add("GET", QStringLiteral("GasolineOrdersRecent"), recentLoads);

} // namespace

} // namespace sim
