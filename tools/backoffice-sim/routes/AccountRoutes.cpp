// The main host's account-URL look-up and the account's preferences.
#include "SimServer.h"

#include <QCborArray>
#include <QCborMap>

namespace sim {
namespace {

QCborMap accountOf(SimServer &server, const QString &email)
{
    for (const QCborValue &a : server.data(QStringLiteral("accounts")).toArray())
        if (a.toMap().value(QStringLiteral("email")).toString() == email)
            return a.toMap();
    return {};
}

SimReply accountUrl(SimServer &server, const SimRequest &r)
{
    const QString email = server.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    QCborMap d;
    // The back office answers with plain http; the app switches it to https.
    d.insert(QStringLiteral("account_url"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    d.insert(QStringLiteral("account_id"), accountOf(server, email).value(QStringLiteral("account_id")));
    return SimReply::envelope(d);
}

SimReply preferences(SimServer &server, const SimRequest &r)
{
    const QString email = server.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    return SimReply::envelope(accountOf(server, email).value(QStringLiteral("preferences")));
}

void install(SimServer &server)
{
    server.addRoute("GET", QStringLiteral("/app.php/api/account/url"), accountUrl);
    server.addRoute("GET", QStringLiteral("/app.php/api/account/preferences"), preferences);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
