// The ordering product: the location's device licences and its order lookup on the account URL,
// and the ordering cloud's device status and current orders under "/ordering", from ordering.json.
// Orders are dated from the journal event they belong to, so a lookup from that event finds them.
#include "JournalRoutes.h"
#include "LegacyMethods.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QRegularExpression>

namespace sim {

namespace {

// Also supplies the time-only format: eventTime() takes mid(11), which skips the eleven characters
// of "yyyy-MM-dd " and leaves "HH:mm:ss". Changing the date part's width would break the parsing
// of journal times.
const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QCborMap ordering(SimServer &s)
{
    return s.data(QStringLiteral("ordering")).toMap();
}

// Puts ids and numbers into one comparable form, so an order_number stored as 1042 matches a
// filter that sends "1042". Any other type, including a missing key, becomes an empty string,
// which orders() treats as not given.
QString text(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble()));
    return {};
}

SimReply badRequest(const QString &message)
{
    QCborMap e;
    e.insert(QStringLiteral("success"), false);
    e.insert(QStringLiteral("message"), message);
    return SimReply::json(e, 400);
}

/** The caller's account, or empty when the token is not live. */
QString callerAccount(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    return email.isEmpty() ? QString() : accountOfEmail(s, email);
}

// Answers for all requested stations or none: the first one that is foreign to the account or
// marked as failing ends the request, and rows already gathered are dropped. A station asked for
// twice has its rows appended twice.
SimReply licenses(SimServer &s, const SimRequest &r)
{
    const QString account = callerAccount(s, r);
    if (account.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QStringList stations = r.query.allQueryItemValues(QStringLiteral("stations[]"), QUrl::FullyDecoded);
    if (stations.isEmpty())
        return SimReply::error(403, QStringLiteral("No location"));
    const QCborMap data = ordering(s);
    QCborArray out;
    for (const QString &id : stations) {
        if (!locationOfAccount(s, id, account))
            return SimReply::error(403, QStringLiteral("No such location: ") + id);
        // Ids listed under failing_licenses simulate an outage. The ownership check comes first,
        // so a station of another account still gets 403, not 500.
        for (const QCborValue &f : data.value(QStringLiteral("failing_licenses")).toArray())
            if (f.toString() == id)
                return SimReply::error(500, QStringLiteral("Licence service failed"));
        for (const QCborValue &row : data.value(QStringLiteral("licenses")).toMap().value(id).toArray())
            out.append(row);
    }
    return SimReply::envelope(out);
}

/** "/ordering/api/maintenance/locations/<id>/devices/status" and "/ordering/locations/<id>/orders/current". */
SimReply cloud(SimServer &s, const SimRequest &r)
{
    const QString account = callerAccount(s, r);
    if (account.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // Both patterns are anchored and the id may not contain a slash, so
    // "/ordering/locations/12/orders/current" captures "12", while a longer path matches neither.
    static const QRegularExpression status(
        QStringLiteral("^/ordering/api/maintenance/locations/([^/]+)/devices/status$"));
    static const QRegularExpression current(QStringLiteral("^/ordering/locations/([^/]+)/orders/current$"));
    const QRegularExpressionMatch ms = status.match(r.path);
    const QRegularExpressionMatch mc = current.match(r.path);
    // The route is a wildcard, so any other GET path under "/ordering/" also lands here.
    if (!ms.hasMatch() && !mc.hasMatch())
        return SimReply::error(404, QStringLiteral("Not found: ") + r.path);
    const QString id = ms.hasMatch() ? ms.captured(1) : mc.captured(1);
    if (!locationOfAccount(s, id, account))
        return SimReply::error(403, QStringLiteral("No such location: ") + id);
    const QString member = ms.hasMatch() ? QStringLiteral("status") : QStringLiteral("current_orders");
    // A location without an entry yields an undefined value rather than an error, and the reply is
    // then an empty array.
    const QCborValue rows = ordering(s).value(member).toMap().value(id);
    return SimReply::json(rows.isArray() ? rows : QCborArray());
}

/** When the journal event `id` happened on this simulator's day, or an invalid date-time. */
QDateTime eventTime(SimServer &s, const QString &id)
{
    for (const QCborValue &e : s.data(QStringLiteral("journal")).toMap().value(QStringLiteral("events")).toArray()) {
        const QCborMap event = e.toMap();
        if (event.value(QStringLiteral("id")).toString() != id)
            continue;
        // Event days count backwards from the simulator's day: 0 is that day, 2 is two days
        // earlier.
        const QDate date = JournalRoutes::day(s).addDays(-event.value(QStringLiteral("day")).toInteger());
        return QDateTime(date, QTime::fromString(event.value(QStringLiteral("time")).toString(), DateFormat.mid(11)));
    }
    return {};
}

SimReply orders(SimServer &s, const SimRequest &r)
{
    const QString account = callerAccount(s, r);
    if (account.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // The filter is a JSON array of objects with property, value and, for date, operator. If a
    // property occurs twice, the last one wins.
    const QCborValue filter
        = brenlo::Json::parse(r.query.queryItemValue(QStringLiteral("filter"), QUrl::FullyDecoded).toUtf8());
    if (!filter.isArray())
        return badRequest(QStringLiteral("filter is not an array"));
    QString location, number;
    QDateTime after;
    for (const QCborValue &e : filter.toArray()) {
        const QCborMap m = e.toMap();
        const QString p = m.value(QStringLiteral("property")).toString();
        const QCborValue v = m.value(QStringLiteral("value"));
        if (p == QLatin1String("location_id")) {
            location = text(v);
        } else if (p == QLatin1String("order_number")) {
            number = text(v);
        } else if (p == QLatin1String("date")) {
            if (m.value(QStringLiteral("operator")).toString() != QLatin1String("gt"))
                return badRequest(QStringLiteral("date takes the operator gt"));
            after = QDateTime::fromString(v.toString(), DateFormat);
            if (!after.isValid())
                return badRequest(QStringLiteral("bad date: ") + v.toString());
        } else {
            return badRequest(QStringLiteral("unknown filter: ") + p);
        }
    }
    // Location is checked before the other two, so a filter lacking all three gets 403, not 400.
    if (location.isEmpty() || !locationOfAccount(s, location, account))
        return SimReply::error(403, QStringLiteral("No such location: ") + location);
    if (number.isEmpty() || !after.isValid())
        return badRequest(QStringLiteral("order_number and date are required"));
    bool ok = false;
    int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    // A missing, non-numeric, zero or negative limit falls back to 5.
    if (!ok || limit <= 0)
        limit = 5;
    QCborArray out;
    // Matches are taken in the order ordering.json lists them, not by date, so the limit keeps the
    // first ones listed.
    for (const QCborValue &v : ordering(s).value(QStringLiteral("orders")).toArray()) {
        QCborMap o = v.toMap();
        if (text(o.value(QStringLiteral("location_id"))) != location
            || text(o.value(QStringLiteral("order_number"))) != number)
            continue;
        // An event at 10:00:00 with minutes 15 dates the order 10:15:00. For an unknown event the
        // date-time stays invalid through addSecs(), and the check below skips the order.
        const QDateTime at = eventTime(s, o.value(QStringLiteral("event")).toString())
                                 .addSecs(o.value(QStringLiteral("minutes")).toInteger() * 60);
        // Strictly later, as the operator gt demands: an order dated exactly at the given second
        // is left out.
        if (!at.isValid() || at <= after)
            continue;
        // The two fields only serve to compute the date, so the reply carries that instead. The
        // edits touch the local copy, not the loaded data.
        o.remove(QStringLiteral("event"));
        o.remove(QStringLiteral("minutes"));
        o.insert(QStringLiteral("date"), at.toString(DateFormat));
        out.append(o);
        // Testing after the append is enough, because limit is at least 1 here and the array grows
        // by one each time.
        if (out.size() == limit)
            break;
    }
    return SimReply::envelope(out);
}

void install(SimServer &s)
{
    s.addRoute("GET", QStringLiteral("/app.php/api/brenlo/licenses.json"), licenses);
    s.addRoute("GET", QStringLiteral("/ordering/*"), cloud);
    s.addRoute("GET", QStringLiteral("/app.php/brenlo/orders/index/"), orders);
}

// Initialising this constant runs the registration during static initialisation, so no other code
// has to call install() by name.
const bool registered = SimRoutes::add(install);

} // namespace

} // namespace sim
