// The back office's cash-register JSON API on the account URL: the shift list and the accept,
// reject and undo decisions. Refusals carry `message`; decisions live in memory for one run.
#include "LegacyMethods.h"
#include "ShiftBook.h"
#include "SimServer.h"

#include <QCborArray>
#include <QDate>
#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace sim {

namespace {

// Both the route patterns in install() and the prefix that callerLocation() cuts off a path are
// built from this text, so the two stay in step. It ends in a slash because the action name is
// appended directly.
const QString Base = QStringLiteral("/app.php/api/cash-register/1.0/shift/");

// The decisions made on one server. A shift missing from `statuses` has not been decided, and its
// stored status still counts.
struct Book
{
    // Keyed by shift id alone, without the location, so ids have to be unique across all locations
    // of a server.
    QHash<QString, QString> statuses;
    QList<ShiftBook::Post> posts;
};

// One book per server, so in-process servers of different tests never share decisions.
Book &bookOf(SimServer &s)
{
    // The key is the server's address, which a later server may get again. The entry therefore
    // goes away when the server is destroyed; otherwise the newcomer would start with old
    // decisions. `gone` keeps this to one connection per server.
    static QHash<SimServer *, Book> books;
    static QHash<SimServer *, QMetaObject::Connection> gone;
    if (!gone.contains(&s))
        gone.insert(&s, QObject::connect(&s, &QObject::destroyed, [p = &s] {
            books.remove(p);
            gone.remove(p);
        }));
    // Creates an empty book on first use. Use the reference at once: a book added for another
    // server may move the entries of the hash.
    return books[&s];
}

// The HTTP status is the caller's choice and may be 200, as in the "needsNumber" case, so a client
// has to look at `success` too.
SimReply refuse(int status, const QString &message)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("message"), message);
    return SimReply::json(m, status);
}

// An unknown location, or data that is not a map, gives an empty map, so callers find no shifts
// and no refusals rather than an error.
QCborMap locationShifts(SimServer &s, const QString &location)
{
    return s.data(QStringLiteral("gateway_shifts")).toMap().value(location).toMap();
}

// The caller's location from the path's last segment; empty with the refusal in `out`.
QString callerLocation(SimServer &s, const SimRequest &r, const QString &prefix, SimReply &out)
{
    const QString email = legacyCaller(s, r);
    if (email.isEmpty()) {
        out = SimReply::error(401, QStringLiteral("Unauthorized"));
        return {};
    }
    // With the prefix for "accept", a path ending in "shift/accept/12" leaves "12".
    const QString location = r.path.mid(prefix.size());
    // An empty rest must be refused here, because callers take an empty return value as the sign
    // that `out` holds the reply.
    if (location.isEmpty() || location.contains(u'/') || !locationOfAccount(s, location, accountOfEmail(s, email))) {
        out = refuse(403, QStringLiteral("No such location: ") + location);
        return {};
    }
    return location;
}

SimReply list(SimServer &s, const SimRequest &r)
{
    SimReply refused;
    const QString location = callerLocation(s, r, Base + QStringLiteral("list/"), refused);
    if (location.isEmpty())
        return refused;
    // The data file holds each location's shifts oldest first, as sort=date asks.
    QCborArray out;
    for (const QCborValue &v : locationShifts(s, location).value(QStringLiteral("shifts")).toArray()) {
        if (!v.isMap()) {
            out.append(v);
            continue;
        }
        QCborMap shift = v.toMap();
        const QString id = shift.value(QStringLiteral("id")).toString();
        // Replaces the status in a copy of the shift; the loaded data keeps the stored one, so
        // reset() brings it back.
        shift.insert(
            QStringLiteral("status"), ShiftBook::status(s, id, shift.value(QStringLiteral("status")).toString()));
        out.append(shift);
    }
    return SimReply::envelope(out);
}

// Whole doubles count as integers: 7 and 7.0 pass, 7.5 and the string "7" do not. The finite check
// is needed because infinity equals its own floor.
bool isInteger(const QCborValue &v)
{
    if (v.isInteger())
        return true;
    return v.isDouble() && std::isfinite(v.toDouble()) && std::floor(v.toDouble()) == v.toDouble();
}

// Call it only after isInteger(). Both 7 and 7.0 become "7", the form in which shift ids are
// compared and stored in the book.
QString integerText(const QCborValue &v)
{
    return QString::number(v.isInteger() ? v.toInteger() : qint64(v.toDouble()));
}

// A real date in the form "MM/dd/yy".
bool isShiftDate(const QCborValue &v)
{
    static const QRegularExpression form(QStringLiteral(R"(^\d\d/\d\d/\d\d$)"));
    if (!v.isString() || !form.match(v.toString()).hasMatch())
        return false;
    const QStringList p = v.toString().split(u'/');
    // The pattern checks only the digits, QDate the calendar: "02/30/26" has the right form but
    // fails as 30 February 2026. Two-digit years always fall in 2000 to 2099.
    return QDate(2000 + p[2].toInt(), p[0].toInt(), p[1].toInt()).isValid();
}

// Every refusal returns before setStatus(), so a refused request changes neither the statuses nor
// the list of posts.
SimReply decide(SimServer &s, const SimRequest &r, const QString &action)
{
    SimReply refused;
    const QString location = callerLocation(s, r, Base + action + u'/', refused);
    if (location.isEmpty())
        return refused;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(r.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(400, QStringLiteral("The body must be a JSON object"));
    const QCborMap body = QCborValue::fromJsonValue(doc.object()).toMap();
    const QCborValue idValue = body.value(QStringLiteral("shiftId"));
    if (!isInteger(idValue))
        return refuse(400, QStringLiteral("shiftId must be an integer"));
    const QString id = integerText(idValue);
    QCborMap shift;
    // Ids are compared as text, so the data has to hold them as strings. The map stays empty when
    // nothing matches.
    for (const QCborValue &v : locationShifts(s, location).value(QStringLiteral("shifts")).toArray())
        if (v.isMap() && v.toMap().value(QStringLiteral("id")).toString() == id)
            shift = v.toMap();
    if (shift.isEmpty())
        return refuse(400, QStringLiteral("No such shift: ") + id);
    const bool hasShift = body.contains(QStringLiteral("shift"));
    const bool hasDate = body.contains(QStringLiteral("shiftDate"));
    if (action == QLatin1String("accept")) {
        if (hasShift && !isInteger(body.value(QStringLiteral("shift"))))
            return refuse(400, QStringLiteral("shift must be an integer"));
        if (hasDate && !isShiftDate(body.value(QStringLiteral("shiftDate"))))
            return refuse(400, QStringLiteral("shiftDate must be a date as MM/dd/yy"));
    }

    // The refusals a location's data names per shift.
    const QString refusal = locationShifts(s, location).value(QStringLiteral("refusals")).toMap().value(id).toString();
    // This refusal and "silent" apply to all three actions. Here the reply has a message but no
    // `success`; "silent" is the reverse.
    if (refusal == QLatin1String("closedPeriod")) {
        QCborMap m;
        m.insert(QStringLiteral("message"), QStringLiteral("The period of this shift is closed"));
        return SimReply::json(m, 400);
    }
    if (refusal == QLatin1String("silent")) {
        QCborMap m;
        m.insert(QStringLiteral("success"), false);
        return SimReply::json(m);
    }
    // An accept with `shift` but no `shiftDate` is refused here; with both it goes on. Reject and
    // undo are not held up.
    if (refusal == QLatin1String("needsNumber") && action == QLatin1String("accept") && !(hasShift && hasDate))
        return refuse(200, QStringLiteral("Shift was not accepted"));
    // Undo looks at the status as of now: a shift stored as "0" and then accepted reads "1" and
    // can be undone, but a second undo finds "0" and is refused.
    const QString current = ShiftBook::status(s, id, shift.value(QStringLiteral("status")).toString());
    if (action == QLatin1String("undo") && current == QLatin1String("0"))
        return refuse(400, QStringLiteral("The shift is pending; there is nothing to undo"));

    // Undo leads to "0" whatever the stored status was; it does not restore an earlier one.
    const QString next = action == QLatin1String("accept") ? QStringLiteral("1")
        : action == QLatin1String("reject")                ? QStringLiteral("3")
                                                           : QStringLiteral("0");
    ShiftBook::setStatus(s, id, next);
    bookOf(s).posts.append({action, location, body, next});
    QCborMap data;
    data.insert(QStringLiteral("shiftId"), id.toLongLong());
    data.insert(QStringLiteral("status"), next);
    return SimReply::envelope(data);
}

void install(SimServer &server)
{
    server.addRoute("GET", Base + QStringLiteral("list/*"), list);
    for (const char *action : {"accept", "reject", "undo"}) {
        const QString a = QString::fromLatin1(action);
        // The action is captured by value, since the handler is called after the loop variable is
        // gone.
        server.addRoute("POST", Base + a + QStringLiteral("/*"),
            [a](SimServer &s, const SimRequest &r) { return decide(s, r, a); });
    }
}

// The initialiser runs the registration during static initialisation; the value itself is not read
// here.
const bool registered = SimRoutes::add(install);

} // namespace

QString ShiftBook::status(SimServer &server, const QString &shiftId, const QString &stored)
{
    return bookOf(server).statuses.value(shiftId, stored);
}

// Overwrites an earlier decision and adds no post; decide() appends that itself.
void ShiftBook::setStatus(SimServer &server, const QString &shiftId, const QString &status)
{
    bookOf(server).statuses.insert(shiftId, status);
}

QList<ShiftBook::Post> ShiftBook::posts(SimServer &server)
{
    return bookOf(server).posts;
}

// Empties statuses and posts together but keeps the server's entry, so the cleanup on destruction
// stays connected.
void ShiftBook::reset(SimServer &server)
{
    bookOf(server) = Book();
}

} // namespace sim
