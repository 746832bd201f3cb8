// The signed-in user's context and rights list, from users.json; an account of a few thousand
// locations is generated.
#include "LegacyMethods.h"
#include "SimServer.h"
#include "UserData.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QLocale>

namespace sim {

namespace {

QCborMap userOf(SimServer &s, const QString &email)
{
    return s.data(QStringLiteral("users")).toMap().value(email).toMap();
}

// Takes the first account with this id and returns it under the key `screen_id`. Without a match
// the map is empty, which context() turns into an empty `accounts` list.
QCborMap accountRecord(SimServer &s, const QString &account)
{
    for (const QCborValue &a : s.data(QStringLiteral("accounts")).toArray())
        if (a.toMap().value(QStringLiteral("account_id")).toString() == account) {
            QCborMap out;
            out.insert(QStringLiteral("screen_id"), account);
            out.insert(QStringLiteral("name"), a.toMap().value(QStringLiteral("name")));
            return out;
        }
    return {};
}

// Cuts a full location row down to what the context reply lists; the row's `description` becomes
// the station's `name`. It serves generated rows and rows from the data alike.
QCborMap station(const QCborMap &location)
{
    QCborMap st;
    st.insert(QStringLiteral("id"), location.value(QStringLiteral("id")));
    st.insert(QStringLiteral("name"), location.value(QStringLiteral("description")));
    for (const char *key : {"account_id", "company_id", "division_id"})
        st.insert(QString::fromLatin1(key), location.value(QString::fromLatin1(key)));
    return st;
}

SimReply context(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    // The user's `context` has two forms: a string is the message of an error reply, a map is the
    // content of a normal one.
    const QCborValue userContext = userOf(s, email).value(QStringLiteral("context"));
    if (userContext.isString()) {
        // The back office's answer for a user without locations: an error with a message.
        QCborMap e;
        e.insert(QStringLiteral("success"), false);
        e.insert(QStringLiteral("message"), userContext.toString());
        return SimReply::json(e, 500);
    }
    const QCborMap c = userContext.toMap();
    QCborArray stations;
    // The presence of the key decides, not its value: with "generate" set, a "stations" list
    // beside it is ignored.
    if (c.contains(QStringLiteral("generate"))) {
        for (const QCborValue &l : generatedLocations(s, account))
            stations.append(station(l.toMap()));
    } else {
        // Indexing by id first lets the stations follow the order of the user's own list. Ids
        // without a location are left out, and of two locations with the same id the later one
        // wins.
        QHash<QString, QCborMap> byId;
        for (const QCborValue &l : s.data(QStringLiteral("gateway_locations")).toArray())
            byId.insert(l.toMap().value(QStringLiteral("id")).toString(), l.toMap());
        for (const QCborValue &id : c.value(QStringLiteral("stations")).toArray())
            if (byId.contains(id.toString()))
                stations.append(station(byId.value(id.toString())));
    }
    QCborMap d;
    d.insert(QStringLiteral("stations"), stations);
    d.insert(QStringLiteral("products"), c.value(QStringLiteral("products")));
    const QCborMap acc = accountRecord(s, account);
    // The reply always has a list here, with one account or none.
    d.insert(QStringLiteral("accounts"), acc.isEmpty() ? QCborArray() : QCborArray {acc});
    d.insert(QStringLiteral("companies"), c.value(QStringLiteral("companies")));
    d.insert(QStringLiteral("divisions"), c.value(QStringLiteral("divisions")));
    d.insert(QStringLiteral("user"), c.value(QStringLiteral("user")));
    return SimReply::envelope(d);
}

SimReply rightsList(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // The rights of the caller's own account only.
    const QString asked = r.query.queryItemValue(QStringLiteral("account_id"), QUrl::FullyDecoded);
    // The comparison is exact, on the decoded query value, so another account's id gives 403 even
    // for a signed-in user.
    if (asked != accountOfEmail(s, email))
        return SimReply::error(403, QStringLiteral("Forbidden"));
    const QCborValue rights = userOf(s, email).value(QStringLiteral("rights"));
    // A string in place of the rights, whatever its text, selects the reply without content:
    // status 204 and no content type.
    if (rights.isString()) {
        SimReply none;
        none.status = 204;
        none.contentType.clear();
        return none;
    }
    // A user without a `rights` entry gets an empty map, so the envelope still carries an object.
    return SimReply::envelope(rights.isUndefined() ? QCborValue(QCborMap()) : rights);
}

void install(SimServer &server)
{
    server.addRoute("GET", QStringLiteral("/app.php/api/users/context"), context);
    server.addRoute("GET", QStringLiteral("/app.php/api/users/rightslist.json"), rightsList);
}

// Runs the registration during static initialisation, before any request can need these routes.
const bool registered = SimRoutes::add(install);

} // namespace

QCborArray generatedLocations(SimServer &server, const QString &account)
{
    // The largest "generate" among the account's users wins, so its users all see the same list:
    // with 2000 for one and 3000 for another, both get 3000 rows.
    int count = 0;
    const QCborMap users = server.data(QStringLiteral("users")).toMap();
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (accountOfEmail(server, it.key().toString()) == account)
            count = std::max<int>(count,
                int(it.value()
                        .toMap()
                        .value(QStringLiteral("context"))
                        .toMap()
                        .value(QStringLiteral("generate"))
                        .toInteger()));
    // Keyed by account alone and shared by all servers of the process: the first list built for an
    // account is the one returned from then on, even if the count changes to another positive
    // number.
    static QHash<QString, QCborArray> made;
    if (count <= 0)
        return {};
    if (auto it = made.constFind(account); it != made.cend())
        return *it;
    static const char *streets[] = {"Main St", "Route 9", "harbor Rd", "Elm Ave", "Lake Dr", "zeta Pkwy", "Oak Blvd"};
    QCborArray out;
    // Every value of a row follows from `i` alone, with no random part, so a row is the same in
    // each run and tests can work out what to expect.
    for (int i = 0; i < count; ++i) {
        QCborMap l;
        // Ids run upwards from 50000, so the first row is "50000" and row `i` can be found from
        // its id.
        const QString id = QString::number(50000 + i);
        l.insert(QStringLiteral("id"), id);
        l.insert(QStringLiteral("account_id"), account.toLongLong());
        l.insert(QStringLiteral("company_id"), 61 + i % 2);
        l.insert(QStringLiteral("division_id"), 71 + i % 3);
        // The number is padded to four digits and the streets repeat every seven rows: `i` = 0
        // gives "Broadway #0001 - Main St" and `i` = 7 gives "Broadway #0008 - Main St".
        l.insert(QStringLiteral("description"),
            QStringLiteral("Broadway #%1 - %2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(QLatin1String(streets[i % 7])));
        l.insert(QStringLiteral("salesDate"), QStringLiteral("2026-12-26"));
        QCborMap store;
        // Amounts stay within $1000 to $9999 and have no thousands separator: `i` = 250 gives 9250
        // % 9000 = 250, hence "$1250".
        store.insert(QStringLiteral("current"), QStringLiteral("$%1").arg(1000 + (i * 37) % 9000));
        store.insert(QStringLiteral("ly"), QStringLiteral("$%1").arg(1000 + (i * 29) % 9000));
        // Not derived from the two amounts. The cast comes before the division to keep the tenths:
        // `i` = 1 gives -87 / 10 = -8.7.
        store.insert(QStringLiteral("change"), double((i * 13) % 200 - 100) / 10);
        l.insert(QStringLiteral("store"), store);
        // The other figures of a list row: every 9th a bracketed negative, every 7th no change.
        static const QLocale us(QLocale::English, QLocale::UnitedStates);
        // Empty on every fourth row, starting with the first, so a list also has rows without this
        // date.
        l.insert(QStringLiteral("purchDate"), i % 4 ? QStringLiteral("2026-12-25") : QString());
        // Builds one current/last-year/change group. Both numbers lie between `base` and 2 *
        // `base` - 1, so a positive `base` keeps `ly` from being zero in the division below.
        auto figures = [&](int base, const QString &prefix, const QString &suffix) {
            QCborMap f;
            const int now = base + (i * 41) % base, ly = base + (i * 23) % base;
            // Brackets change only the text; `change` is still computed from the plain number.
            // With base 3000 and `i` = 4, `now` is 3164 and the text is "(3,164)".
            f.insert(QStringLiteral("current"),
                i % 9 == 4 ? QStringLiteral("(%1%2%3)").arg(prefix, us.toString(now), suffix)
                           : prefix + us.toString(now) + suffix);
            f.insert(QStringLiteral("ly"), prefix + us.toString(ly) + suffix);
            // Integer division cuts the percentage to whole tenths: 3164 against 3092 gives 72000
            // / 3092 = 23, hence 2.3.
            f.insert(QStringLiteral("change"), i % 7 == 3 ? 0.0 : double((now - ly) * 1000 / ly) / 10);
            return f;
        };
        l.insert(QStringLiteral("fuel"), figures(3000, {}, {}));
        l.insert(QStringLiteral("transactions"), figures(400, {}, {}));
        // The suffix goes inside the brackets: `i` = 4 gives "(24%)" for the current value and
        // "32%" for last year.
        QCborMap gpm = figures(20, {}, QStringLiteral("%"));
        l.insert(QStringLiteral("gpm"), gpm);
        QCborMap profit;
        // Unlike the groups above, profit holds numbers rather than formatted text, and its change
        // is independent of them: `i` = 1 gives 517, 519 and -3.
        profit.insert(QStringLiteral("current"), 500.0 + (i * 17) % 3000);
        profit.insert(QStringLiteral("ly"), 500.0 + (i * 19) % 3000);
        profit.insert(QStringLiteral("change"), i % 7 == 3 ? 0.0 : double((i * 7) % 30 - 10));
        l.insert(QStringLiteral("profit"), profit);
        QCborMap current, lastYear, inventory;
        current.insert(QStringLiteral("lastInventory"), us.toString(50000 + (i * 53) % 90000));
        current.insert(QStringLiteral("dateLastInventory"), QStringLiteral("2026-12-2%1").arg(i % 6));
        // Rows 5, 16, 27 and so on have "0" for last year, a case in which no percentage can be
        // computed from it.
        lastYear.insert(
            QStringLiteral("lastInventory"), i % 11 == 5 ? QStringLiteral("0") : us.toString(48000 + (i * 31) % 90000));
        // The same date as in `current`, repeated one level up; both use `i` % 6 and have to be
        // changed together.
        inventory.insert(QStringLiteral("dateLastInventory"), QStringLiteral("2026-12-2%1").arg(i % 6));
        inventory.insert(QStringLiteral("current"), current);
        inventory.insert(QStringLiteral("ly"), lastYear);
        l.insert(QStringLiteral("inventory"), inventory);
        QCborMap info;
        info.insert(QStringLiteral("phone"), QStringLiteral("+1212555%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
        info.insert(QStringLiteral("mail"), QStringLiteral("store%1@broadway.test").arg(i + 1));
        info.insert(QStringLiteral("address"), QStringLiteral("%1 %2").arg(100 + i).arg(QLatin1String(streets[i % 7])));
        info.insert(QStringLiteral("city"), QStringLiteral("New York"));
        info.insert(QStringLiteral("state"), QStringLiteral("New York"));
        info.insert(QStringLiteral("zip"), QStringLiteral("10%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        // Empty on every third row, starting with the first.
        info.insert(QStringLiteral("contactPerson"), i % 3 ? QStringLiteral("Manager %1").arg(i + 1) : QString());
        l.insert(QStringLiteral("info"), info);
        QCborMap tag;
        tag.insert(QStringLiteral("id"), i % 2 ? QStringLiteral("63") : QStringLiteral("62"));
        tag.insert(QStringLiteral("value"), i % 2 ? QStringLiteral("West") : QStringLiteral("East"));
        QCborArray tags {tag};
        // Every row has one of the two region tags, and every fifth a second tag: `i` = 5 carries
        // "63" and "65".
        if (i % 5 == 0) {
            QCborMap travel;
            travel.insert(QStringLiteral("id"), QStringLiteral("65"));
            travel.insert(QStringLiteral("value"), QStringLiteral("Travel center"));
            tags.append(travel);
        }
        l.insert(QStringLiteral("customTags"), tags);
        out.append(l);
    }
    // Stored only once complete. The array is implicitly shared, so returning it does not copy the
    // rows.
    made.insert(account, out);
    return out;
}

} // namespace sim
