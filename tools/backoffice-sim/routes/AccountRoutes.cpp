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
    const QCborMap account = accountOf(server, email);
    // The back office answers with plain http; the app switches it to https. Accounts of the
    // numbered server are served under its host name, which the certificate names too.
    const QString host
        = account.value(QStringLiteral("numbered")).isTrue() ? SimServer::numberedHost() : QStringLiteral("127.0.0.1");
    const QString base = QStringLiteral("http://%1:%2").arg(host).arg(server.port());
    QCborMap d;
    d.insert(QStringLiteral("auth_url"), server.baseUrl());
    d.insert(QStringLiteral("vesk_url"), base);
    d.insert(QStringLiteral("account_url"), base);
    d.insert(QStringLiteral("account_id"), account.value(QStringLiteral("account_id")));
    return SimReply::envelope(d);
}

SimReply preferences(SimServer &server, const SimRequest &r)
{
    const QString email = server.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    // Users of one account share its preferences; the first entry of the account that has them.
    const QCborValue account = accountOf(server, email).value(QStringLiteral("account_id"));
    for (const QCborValue &a : server.data(QStringLiteral("accounts")).toArray())
        if (a.toMap().value(QStringLiteral("account_id")) == account
            && a.toMap().contains(QStringLiteral("preferences")))
            return SimReply::envelope(a.toMap().value(QStringLiteral("preferences")));
    return SimReply::envelope(QCborValue(QCborValue::Null));
}

void install(SimServer &server)
{
    server.addRoute("GET", QStringLiteral("/app.php/api/account/url"), accountUrl);
    server.addRoute("GET", QStringLiteral("/app.php/api/account/preferences"), preferences);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
