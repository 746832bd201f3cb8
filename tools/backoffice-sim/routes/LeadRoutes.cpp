// The sales-lead webhook (a form POST signed by the `sig` of its address) and the plain pages
// the app opens outside itself: the help pages and the sales chat.
#include "SimServer.h"

namespace sim {
namespace {

SimReply lead(SimServer &server, const SimRequest &r)
{
    if (r.query.queryItemValue(QStringLiteral("sig")) != server.leadSignature())
        return SimReply::raw("Forbidden", "text/plain", 403);
    const QUrlQuery form = r.form();
    for (const char *field : {"account_ID", "BU_ID", "user_email", "product"})
        if (form.queryItemValue(QString::fromLatin1(field)).isEmpty())
            return SimReply::raw("Missing field", "text/plain", 400);
    return SimReply::raw({}, "text/plain", 202);
}

SimReply page(SimServer &, const SimRequest &r)
{
    const QByteArray title = r.path.toHtmlEscaped().toUtf8();
    return SimReply::raw(
        "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>", "text/html");
}

void install(SimServer &server)
{
    server.addRoute("POST", QStringLiteral("/hooks/sales-lead"), lead);
    server.addRoute("GET", QStringLiteral("/help/*"), page);
    server.addRoute("GET", QStringLiteral("/chat"), page);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
