// The identity server's password grant.
#include "SimServer.h"

#include <QCborMap>

namespace sim {
namespace {

// Checks the client before the user, so a wrong client gets 401 invalid_client whatever the user
// name, and only a known client can get 400 invalid_grant.
SimReply token(SimServer &server, const SimRequest &r)
{
    const QUrlQuery form = r.form();
    // Captures the form by reference, so the form must stay a named local. Values are fully
    // decoded, so a password sent with %40 is compared with its "@".
    auto field
        = [&form](const char *name) { return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    if (field("client_id") != QLatin1String("oidc") || field("client_secret") != server.clientSecret()) {
        QCborMap e;
        e.insert(QStringLiteral("error"), QStringLiteral("invalid_client"));
        return SimReply::json(e, 401);
    }
    const QString email = field("username");
    const QString expected = server.passwordFor(email);
    // The test for an empty expected password matters: without it, an email that has none would be
    // granted a token for an empty password field.
    if (field("grant_type") != QLatin1String("password") || expected.isEmpty() || field("password") != expected) {
        QCborMap e;
        e.insert(QStringLiteral("error"), QStringLiteral("invalid_grant"));
        e.insert(QStringLiteral("error_description"), QStringLiteral("Invalid user credentials"));
        return SimReply::json(e, 400);
    }
    QCborMap t;
    t.insert(QStringLiteral("access_token"), server.issueToken(email));
    t.insert(QStringLiteral("expires_in"), server.tokenLifetime());
    // Six times the access token's lifetime: 300 seconds would give 1800.
    t.insert(QStringLiteral("refresh_expires_in"), server.tokenLifetime() * 6);
    // Never used by the app (it makes no refresh grant), only sent as the identity server does.
    t.insert(QStringLiteral("refresh_token"), QStringLiteral("unused-") + QString::number(qHash(email), 16));
    t.insert(QStringLiteral("token_type"), QStringLiteral("Bearer"));
    t.insert(QStringLiteral("id_token"), QStringLiteral(""));
    t.insert(QStringLiteral("not-before-policy"), 0);
    t.insert(QStringLiteral("session_state"), QStringLiteral("sim-session"));
    t.insert(QStringLiteral("scope"), QStringLiteral("profile email"));
    return SimReply::json(t);
}

void install(SimServer &server)
{
    server.addRoute("POST", QStringLiteral("/auth/realms/cid/protocol/openid-connect/token"), token);
}

// Initialising this constant hands install() to SimRoutes, so no other code has to name this group
// of routes.
const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
