#pragma once

#include "SimServer.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace sim {

/**
 * The operations of the back office's gateway "/rest/i49.php", by HTTP method and `method`
 * value. Route files add theirs at start; the gateway route answers an authorized call with the
 * handler's reply. `account` is the caller's account id.
 */
class LegacyMethods
{
public:
    using Handler = std::function<SimReply(SimServer &, const SimRequest &, const QString &account)>;
    static bool add(const QByteArray &httpMethod, const QString &method, Handler handler);
    /** The handler, or an empty one. */
    static Handler find(const QByteArray &httpMethod, const QString &method);
};

/** The e-mail of the live token in a request's Authorization, in the bearer or the OAuth form. */
QString legacyCaller(SimServer &server, const SimRequest &request);
/** The account id of a signed-in e-mail, or empty. */
QString accountOfEmail(SimServer &server, const QString &email);
/** Whether a location belongs to the account. */
bool locationOfAccount(SimServer &server, const QString &locationId, const QString &account);

} // namespace sim
