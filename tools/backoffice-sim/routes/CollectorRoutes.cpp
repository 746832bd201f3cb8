// The analytics collector: takes hits of the measurement protocol and records them.
#include "SimServer.h"

namespace sim {
namespace {

SimReply collect(SimServer &, const SimRequest &r)
{
    // The collector answers every hit with a small picture, whatever it holds.
    if (r.form().queryItemValue(QStringLiteral("v")).isEmpty())
        return SimReply::raw({}, "text/plain", 400);
    static const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    return SimReply::raw(gif, "image/gif");
}

void install(SimServer &server)
{
    server.addRoute("POST", QStringLiteral("/collect"), collect);
}

const bool registered = SimRoutes::add(install);

} // namespace
} // namespace sim
