// Generic JSON paths for client tests: any path under /echo/ answers with what it received, any
// path under /secure/ does the same for a live bearer token only. Statuses, delays and outages are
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
        headers.append(QCborArray{QString::fromLatin1(h.first), QString::fromUtf8(h.second)});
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

void install(SimServer &server)
{
    server.addRoute("*", QStringLiteral("/echo/*"), echo);
    server.addRoute("*", QStringLiteral("/secure/*"), secure);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
