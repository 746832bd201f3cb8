// The price book of the caller's account, from pricebook.json: departments, categories and the
// item search of a location; and the outside UPC database under /upc, from upc_database.json.
// Picture addresses that begin with "/" are served by this simulator and answered in full.
#include "LegacyMethods.h"
#include "SimServer.h"

#include <QCborArray>
#include <QCborMap>

namespace sim {

namespace {

SimReply listOf(SimServer &s, const SimRequest &r, const QString &kind)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QCborArray all
        = s.data(QStringLiteral("pricebook")).toMap().value(kind).toMap().value(accountOfEmail(s, email)).toArray();
    bool ok = false;
    const int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    QCborArray out;
    for (const QCborValue &v : all) {
        if (ok && out.size() >= limit)
            break;
        out.append(v);
    }
    return SimReply::envelope(out);
}

QCborValue withFullAddresses(SimServer &s, QCborValue v)
{
    if (v.isString() && v.toString().startsWith(QLatin1Char('/')))
        return s.baseUrl() + v.toString();
    if (v.isArray()) {
        QCborArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            a[i] = withFullAddresses(s, a.at(i));
        return a;
    }
    if (v.isMap()) {
        QCborMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            it.value() = withFullAddresses(s, it.value());
        return m;
    }
    return v;
}

QCborArray itemsOf(SimServer &s, const QString &account)
{
    return s.data(QStringLiteral("pricebook")).toMap().value(QStringLiteral("items")).toMap().value(account).toArray();
}

SimReply items(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString account = accountOfEmail(s, email);
    const QStringList stations = r.query.allQueryItemValues(QStringLiteral("stations[]"), QUrl::FullyDecoded);
    if (stations.isEmpty())
        return SimReply::error(400, QStringLiteral("No location"));
    for (const QString &id : stations)
        if (!locationOfAccount(s, id, account))
            return SimReply::error(403, QStringLiteral("No such location: ") + id);
    bool ok = false;
    const int page = r.query.queryItemValue(QStringLiteral("page")).toInt(&ok);
    const int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
    if (!ok || page < 1 || limit < 1)
        return SimReply::error(400, QStringLiteral("page and limit are whole numbers from 1"));
    const QString search = r.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    QCborArray found;
    for (const QCborValue &v : itemsOf(s, account)) {
        const QCborMap m = v.toMap();
        const auto has = [&](const char *key) {
            return m.value(QLatin1String(key)).toString().contains(search, Qt::CaseInsensitive);
        };
        if (search.isEmpty() || has("name") || has("upc") || has("product_full_code") || has("gtin"))
            found.append(v);
    }
    QCborArray out;
    for (qsizetype i = qsizetype(page - 1) * limit; i < found.size() && out.size() < limit; ++i)
        out.append(withFullAddresses(s, found.at(i)));
    return SimReply::envelope(out);
}

SimReply item(SimServer &s, const SimRequest &r)
{
    const QString email = s.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    const QString gtin = r.path.mid(r.path.lastIndexOf(QLatin1Char('/')) + 1);
    for (const QCborValue &v : itemsOf(s, accountOfEmail(s, email)))
        if (v.toMap().value(QStringLiteral("gtin")).toString() == gtin)
            return SimReply::envelope(withFullAddresses(s, v));
    return SimReply::error(404, QStringLiteral("No such item"));
}

SimReply upcLookup(SimServer &s, const SimRequest &r)
{
    const QString code = r.path.mid(r.path.lastIndexOf(QLatin1Char('/')) + 1);
    const QCborValue hit = s.data(QStringLiteral("upc_database")).toMap().value(code);
    if (!hit.isMap())
        return SimReply::error(404, QStringLiteral("Not found"));
    return SimReply::json(withFullAddresses(s, hit));
}

void install(SimServer &server)
{
    server.addRoute("GET", QStringLiteral("/app.php/api/brenlo/items"), items);
    server.addRoute("GET", QStringLiteral("/app.php/api/brenlo/items/*"), item);
    server.addRoute("GET", QStringLiteral("/upc/api/v1/upc/*"), upcLookup);
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/departments/"),
        [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("departments")); });
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/categories/"),
        [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("categories")); });
}

const bool registered = SimRoutes::add(install);

} // namespace

} // namespace sim
