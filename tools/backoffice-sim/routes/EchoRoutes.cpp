// Generic JSON paths for client tests: any path under /echo/ answers with what it received, any
// path under /secure/ does the same for a live bearer token only; /redirect answers 302 to its
// query value `to`, /set-cookie plants a session cookie. Statuses, delays and outages are
// scripted per path with SimServer::script(), setDelay() and stopListening().
#include "SimServer.h"

#include <QCborArray>
#include <QCborMap>

namespace sim {
namespace {

QCborMap received(const SimRequest &r)
{
    QCborMap m;
    m.insert(QStringLiteral("method"), QString::fromLatin1(r.method));
    m.insert(QStringLiteral("path"), r.path);
    m.insert(QStringLiteral("query"), QString::fromLatin1(r.rawQuery));
    QCborArray headers;
    for (const auto &h : r.headers)
        headers.append(QCborArray {QString::fromLatin1(h.first), QString::fromUtf8(h.second)});
    m.insert(QStringLiteral("headers"), headers);
    m.insert(QStringLiteral("body"), QString::fromUtf8(r.body));
    return m;
}

SimReply echo(SimServer &, const SimRequest &r)
{
    return SimReply::envelope(received(r));
}

SimReply secure(SimServer &server, const SimRequest &r)
{
    const QString email = server.authorizedEmail(r);
    if (email.isEmpty())
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    QCborMap m = received(r);
    m.insert(QStringLiteral("email"), email);
    return SimReply::envelope(m);
}

SimReply redirect(SimServer &, const SimRequest &r)
{
    return SimReply::redirect(r.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toUtf8());
}

SimReply setCookie(SimServer &, const SimRequest &r)
{
    SimReply reply = SimReply::envelope(received(r));
    reply.headers.append(
        qMakePair(QByteArray("Set-Cookie"), QByteArray("session=sim-session-cookie; Path=/; Secure; HttpOnly")));
    return reply;
}

void install(SimServer &server)
{
    server.addRoute("*", QStringLiteral("/echo/*"), echo);
    server.addRoute("*", QStringLiteral("/secure/*"), secure);
    server.addRoute("*", QStringLiteral("/redirect"), redirect);
    server.addRoute("*", QStringLiteral("/set-cookie"), setCookie);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
