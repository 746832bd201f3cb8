// The price book's departments and categories of the caller's account, from pricebook.json.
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
    const QCborArray all = s.data(QStringLiteral("pricebook")).toMap().value(kind).toMap()
                               .value(accountOfEmail(s, email)).toArray();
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

void install(SimServer &server)
{
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/departments/"),
                    [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("departments")); });
    server.addRoute("GET", QStringLiteral("/app.php/pricebook/import/categories/"),
                    [](SimServer &s, const SimRequest &r) { return listOf(s, r, QStringLiteral("categories")); });
}

const bool registered = SimRoutes::add(install);

} // namespace

} // namespace sim
