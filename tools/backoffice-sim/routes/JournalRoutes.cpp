// The loss-prevention journal and the employees of the account's locations, from journal.json.
// Events are dated back from the simulator's day, so the default period always holds them.
#include "JournalRoutes.h"

#include "LegacyMethods.h"
#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace sim {

namespace {

// What one server remembers between journal calls. journal() stores the page it builds in lastPage
// and, while repeats is above zero, counts repeats down and answers that page again instead of
// building a new one. The static methods of JournalRoutes reach the same record to set day and
// repeats.
struct State
{
    // Invalid until setDay() gives a valid one; JournalRoutes::day() then falls back to the
    // current date.
    QDate day;
    int repeats = 0;
    // Empty until a first page is built, so a repeat asked for before that answers an empty page.
    QCborArray lastPage;
};

/** The state of a server, forgotten when the server goes. */
State &stateOf(const SimServer &server)
{
    // Keyed by address, one entry per live server, so several simulators in one process keep
    // separate days and repeats.
    static QHash<const SimServer *, State> states;
    auto it = states.find(&server);
    if (it == states.end()) {
        it = states.insert(&server, State());
        // The pointer serves only as a key and is not followed, because the server is already
        // being destroyed here. Without the removal, a later server at the same address would
        // inherit the old day and repeats.
        QObject::connect(&server, &QObject::destroyed, [p = &server] { states.remove(p); });
    }
    // Adding another server may move the entries, so use the reference at once and do not keep it.
    return *it;
}

// Must stay above `registered`: constants of one file are initialised in order, and install() uses
// this path.
const QString Path = QStringLiteral("/app.php/pjrarchive/reports/journal");

SimReply badRequest(const QString &message)
{
    QCborMap e;
    e.insert(QStringLiteral("success"), false);
    e.insert(QStringLiteral("message"), message);
    return SimReply::json(e, 400);
}

// Ids and sums may stand in the JSON as numbers or as text, so both are brought to text before
// comparing: 17 and "17" both give "17". Anything else, such as null or a boolean, gives empty
// text.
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

// A single value counts as a list of one: "5" and ["5"] both give the set {"5"}. Null or a missing
// value gives an empty set.
QSet<QString> texts(const QCborValue &v)
{
    QSet<QString> out;
    if (v.isArray())
        for (const QCborValue &e : v.toArray())
            out.insert(text(e));
    else if (!v.isUndefined() && !v.isNull())
        out.insert(text(v));
    return out;
}

// Drops dollar signs and thousands commas before reading, so "$1,234.50" gives 1234.5. Text that
// is not a number gives NaN, which accepts() relies on for both the bounds and the totals.
double amount(const QCborValue &v)
{
    QString t = text(v);
    t.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : qQNaN();
}

/**
 * The event's clips as the back office sends them: a file path of the data ("/clips/...") becomes
 * its full address on the camera servers' listener.
 */
QCborValue clipsAt(const QCborValue &video, const QString &cameraBase)
{
    if (!video.isArray())
        return video;
    QCborArray out;
    for (const QCborValue &c : video.toArray()) {
        QCborMap clip = c.toMap();
        // A clip without a list of paths goes out untouched.
        if (!clip.value(QStringLiteral("paths")).isArray()) {
            out.append(c);
            continue;
        }
        QCborArray paths;
        for (const QCborValue &p : clip.value(QStringLiteral("paths")).toArray()) {
            // Only a path with a single leading slash gets the camera base in front. One that
            // starts with two slashes already names a host, and a full address does not start with
            // a slash, so both stay as they are.
            const QString path = p.toString();
            paths.append(
                path.startsWith(u'/') && !path.startsWith(QLatin1String("//")) ? QCborValue(cameraBase + path) : p);
        }
        clip.insert(QStringLiteral("paths"), paths);
        out.append(clip);
    }
    return out;
}

/** One event of the data file as the back office answers it, with its date-time for the day. */
QCborMap row(const QCborMap &event, const QDate &day, const QString &cameraBase)
{
    QCborMap r;
    // "day" counts backwards: with the journal dated 2024-05-10, an event with day 2 falls on
    // 2024-05-08. A missing "day" reads as 0, the journal's own day.
    const QDate date = day.addDays(-event.value(QStringLiteral("day")).toInteger());
    const QTime time = QTime::fromString(event.value(QStringLiteral("time")).toString(), QStringLiteral("HH:mm:ss"));
    for (auto it = event.constBegin(); it != event.constEnd(); ++it) {
        const QString key = it.key().toString();
        if (key == QLatin1String("day") || key == QLatin1String("time"))
            continue;
        // "@day": the business day is the event's own day, whatever day the journal is dated from.
        if (key == QLatin1String("business_date") && it.value().toString() == QLatin1String("@day"))
            r.insert(key, date.toString(QStringLiteral("yyyy-MM-dd")));
        else if (key == QLatin1String("video"))
            r.insert(key, clipsAt(it.value(), cameraBase));
        else
            r.insert(key, it.value());
        // The date-time is added when the id is met, so an event without an id gets none.
        if (key == QLatin1String("id"))
            r.insert(QStringLiteral("datetime"), QDateTime(date, time).toString(JournalRoutes::dateTimeFormat()));
    }
    return r;
}

/** What a filter asks, read from its entries; an empty message when it reads. */
struct Filter
{
    QDateTime from, to;
    QTime timeFrom, timeTo;
    // Category flags that were sent as non-zero and as zero. Once a category is included,
    // accepts() ignores the excluded ones.
    QSet<QString> include, exclude;
    QSet<QString> alerts, mops, salesTypes, outside, otherEvents, financialEvents, employees, departments;
    // Tell a filter that was not sent from one sent with an empty list: the first lets everything
    // through, the second nothing it applies to.
    bool anyAlert = false, anyMop = false, anySalesType = false, anyOutside = false, anyOther = false,
         anyFinancial = false, anyEmployee = false, anyDepartment = false;
    // NaN means no bound, so a bound that cannot be read does not narrow the page.
    double sumFrom = qQNaN(), sumTo = qQNaN();
    QString posCode;

    // Fills the members entry by entry and stops at the first problem, leaving the filter half
    // filled; use it only when the returned message is empty. Lists sent under the same property
    // twice are joined, while a repeated date, time or sum replaces the earlier one.
    QString read(const QCborValue &value)
    {
        if (!value.isArray())
            return QStringLiteral("filter is not an array");
        static const QSet<QString> flags {QStringLiteral("sale"), QStringLiteral("refund"), QStringLiteral("other"),
            QStringLiteral("financial"), QStringLiteral("noevent"), QStringLiteral("bookmarked")};
        for (const QCborValue &e : value.toArray()) {
            const QCborMap m = e.toMap();
            if (!e.isMap() || !m.value(QStringLiteral("property")).isString() || !m.contains(QStringLiteral("value")))
                return QStringLiteral("filter entries are {property, value}");
            const QString p = m.value(QStringLiteral("property")).toString();
            const QCborValue v = m.value(QStringLiteral("value"));
            if (p == QLatin1String("dateFrom") || p == QLatin1String("dateTo")) {
                const QDateTime d = QDateTime::fromString(v.toString(), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
                if (!d.isValid())
                    return QStringLiteral("bad date: ") + v.toString();
                (p == QLatin1String("dateFrom") ? from : to) = d;
            } else if (p == QLatin1String("time_from") || p == QLatin1String("time_to")) {
                const QTime t = QTime::fromString(v.toString(), QStringLiteral("HH:mm:ss"));
                if (!t.isValid())
                    return QStringLiteral("bad time: ") + v.toString();
                (p == QLatin1String("time_from") ? timeFrom : timeTo) = t;
            } else if (flags.contains(p)) {
                (v.toInteger() ? include : exclude).insert(p);
            } else if (p == QLatin1String("sale_alert")) {
                anyAlert = true;
                alerts += texts(v);
            } else if (p == QLatin1String("mop")) {
                anyMop = true;
                mops += texts(v);
            } else if (p == QLatin1String("sales_type")) {
                anySalesType = true;
                salesTypes += texts(v);
            } else if (p == QLatin1String("outside_sales_flag")) {
                anyOutside = true;
                outside += texts(v);
            } else if (p == QLatin1String("other_events")) {
                anyOther = true;
                otherEvents += texts(v);
            } else if (p == QLatin1String("financial_events")) {
                anyFinancial = true;
                financialEvents += texts(v);
            } else if (p == QLatin1String("employees")) {
                anyEmployee = true;
                employees += texts(v);
            } else if (p == QLatin1String("tagValues")) {
                // Department values may carry a "2p" prefix that the journal lines lack: "2p17" is
                // stored as "17".
                anyDepartment = true;
                for (const QString &t : texts(v))
                    departments.insert(t.startsWith(QLatin1String("2p")) ? t.mid(2) : t);
            } else if (p == QLatin1String("sale_sum_from")) {
                sumFrom = amount(v);
            } else if (p == QLatin1String("sale_sum_to")) {
                sumTo = amount(v);
            } else if (p == QLatin1String("sale_poscode")) {
                posCode = text(v);
            } else if (p != QLatin1String("register") && p != QLatin1String("tag")) {
                // "register" and "tag" are accepted without effect. Other unknown names are
                // refused, so a misspelt filter shows up as a 400 and not as a page that is too
                // wide.
                return QStringLiteral("unknown filter: ") + p;
            }
        }
        if (!from.isValid() || !to.isValid())
            return QStringLiteral("dateFrom and dateTo are required");
        return {};
    }

    // Takes a finished row and its date-time, and relies on read() having set from and to. Both
    // ends of the date range and of the daily time range are inclusive.
    bool accepts(const QCborMap &r, const QDateTime &at) const
    {
        if (at < from || at > to)
            return false;
        if (timeFrom.isValid() && at.time() < timeFrom)
            return false;
        if (timeTo.isValid() && at.time() > timeTo)
            return false;
        const QString category = r.value(QStringLiteral("category")).toString();
        if (!include.isEmpty() && !include.contains(category))
            return false;
        if (include.isEmpty() && exclude.contains(category))
            return false;
        if (anyEmployee && !employees.contains(text(r.value(QStringLiteral("employee_id")))))
            return false;
        if (category == QLatin1String("other") && anyOther
            && !otherEvents.contains(r.value(QStringLiteral("subtype")).toString()))
            return false;
        if (category == QLatin1String("financial") && anyFinancial
            && !financialEvents.contains(r.value(QStringLiteral("subtype")).toString()))
            return false;
        // The filters below describe sales only, so an event of another category that got this far
        // is accepted whatever they ask.
        if (category != QLatin1String("sale"))
            return true;
        // One shared alert is enough: a sale with alerts 3 and 7 passes a filter for 7 and 9.
        if (anyAlert && !alerts.intersects(texts(r.value(QStringLiteral("alerts")))))
            return false;
        if (anyMop && !mops.contains(r.value(QStringLiteral("mop")).toString()))
            return false;
        if (anySalesType && !salesTypes.contains(r.value(QStringLiteral("sales_type")).toString()))
            return false;
        if (anyOutside && !outside.contains(text(r.value(QStringLiteral("outside")))))
            return false;
        // Comparisons with NaN are false, so the negated tests below also reject a sale whose
        // total cannot be read, as soon as either bound is set.
        const double total = amount(r.value(QStringLiteral("total")));
        if (!qIsNaN(sumFrom) && !(total >= sumFrom))
            return false;
        if (!qIsNaN(sumTo) && !(total <= sumTo))
            return false;
        const QCborArray lines = r.value(QStringLiteral("detail_info")).toArray();
        // The item code and the department are tested separately, so two different lines of one
        // sale may satisfy them.
        auto anyLine = [&lines](const QString &key, const QSet<QString> &values) {
            return std::any_of(lines.begin(), lines.end(),
                [&](const QCborValue &l) { return values.contains(text(l.toMap().value(key))); });
        };
        if (!posCode.isEmpty() && !anyLine(QStringLiteral("upc"), {posCode}))
            return false;
        if (anyDepartment && !anyLine(QStringLiteral("department_id"), departments))
            return false;
        return true;
    }
};

SimReply journal(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // Repeats come after the token check but before the stations and the filter are read, so a
    // repeated page is answered even to a request that would otherwise be refused.
    State &state = stateOf(s);
    if (state.repeats > 0) {
        --state.repeats;
        return SimReply::envelope(state.lastPage);
    }
    const QCborValue stations
        = brenlo::Json::parse(r.query.queryItemValue(QStringLiteral("stations"), QUrl::FullyDecoded).toUtf8());
    const QString account = accountOfEmail(s, email);
    QSet<QString> asked;
    for (const QCborValue &id : stations.toArray())
        asked.insert(text(id));
    // All asked locations must belong to the caller's account; a single foreign one refuses the
    // whole request.
    if (!stations.isArray() || asked.isEmpty())
        return SimReply::error(403, QStringLiteral("No location"));
    for (const QString &id : asked)
        if (!locationOfAccount(s, id, account))
            return SimReply::error(403, QStringLiteral("No such location: ") + id);

    Filter filter;
    const QString problem = filter.read(
        brenlo::Json::parse(r.query.queryItemValue(QStringLiteral("filter"), QUrl::FullyDecoded).toUtf8()));
    if (!problem.isEmpty())
        return badRequest(problem);
    const QString lastParam = r.query.queryItemValue(QStringLiteral("lastParam"), QUrl::FullyDecoded);
    QDateTime after;
    // An event at exactly lastParam is kept, so the next page starts again with the events of that
    // second and the caller sees them twice.
    if (!lastParam.isEmpty()) {
        after = QDateTime::fromString(lastParam, JournalRoutes::dateTimeFormat());
        if (!after.isValid())
            return badRequest(QStringLiteral("bad lastParam: ") + lastParam);
    }

    struct Hit
    {
        QDateTime at;
        QString id;
        QCborMap row;
    };
    QList<Hit> hits;
    const QDate day = JournalRoutes::day(s);
    const QString cameraBase = s.cameraBaseUrl();
    for (const QCborValue &e : s.data(QStringLiteral("journal")).toMap().value(QStringLiteral("events")).toArray()) {
        const QCborMap event = e.toMap();
        if (!asked.contains(event.value(QStringLiteral("station")).toString()))
            continue;
        QCborMap rowValue = row(event, day, cameraBase);
        // Read back from the row's text so that events are compared in the same whole seconds that
        // a caller returns in lastParam.
        const QDateTime at = QDateTime::fromString(
            rowValue.value(QStringLiteral("datetime")).toString(), JournalRoutes::dateTimeFormat());
        if ((after.isValid() && at < after) || !filter.accepts(rowValue, at))
            continue;
        hits.append({at, rowValue.value(QStringLiteral("id")).toString(), rowValue});
    }
    // Oldest first, which paging by lastParam depends on. Events of the same second are ordered by
    // id as text, so "10" comes before "9", and the order stays the same between requests.
    std::stable_sort(
        hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
    QCborArray page;
    // A page holds at most 50 rows; the rest are reached by asking again with lastParam.
    for (qsizetype i = 0; i < hits.size() && i < 50; ++i)
        page.append(hits.at(i).row);
    // Reached only by a successful answer, so a refused request leaves the page to repeat
    // unchanged.
    state.lastPage = page;
    return SimReply::envelope(page);
}

// Keeps the employees whose location is one of the account's. It takes no stations or filter and
// is not affected by the scripted repeats.
SimReply employees(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    QCborArray out;
    for (const QCborValue &e : s.data(QStringLiteral("journal")).toMap().value(QStringLiteral("employees")).toArray())
        if (locationOfAccount(s, text(e.toMap().value(QStringLiteral("stationid"))), account))
            out.append(e);
    return SimReply::envelope(out);
}

void install(SimServer &s)
{
    s.addRoute("GET", Path, journal);
    s.addRoute("GET", QStringLiteral("/app.php/pjrarchive/rest/employees"), employees);
}

const bool registered = SimRoutes::add(install);

} // namespace

QDate JournalRoutes::day(const SimServer &server)
{
    // The fallback is read anew on each call, so a server without a set day moves on at midnight.
    const QDate d = stateOf(server).day;
    return d.isValid() ? d : QDate::currentDate();
}

void JournalRoutes::setDay(const SimServer &server, const QDate &day)
{
    // An invalid date takes the server back to the current date.
    stateOf(server).day = day;
}

void JournalRoutes::repeatLastPage(const SimServer &server, int times)
{
    // Replaces what is left of an earlier count instead of adding to it; 0 ends the repeats.
    stateOf(server).repeats = times;
}

} // namespace sim
