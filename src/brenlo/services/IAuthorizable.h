#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace brenlo {

/** How the sign-in controller drives the request service. */
class IAuthorizable
{
public:
    virtual ~IAuthorizable() = default;

    /**
     * Adds a handler of the re-authorization signal, raised once when a managed request meets 401
     * with the current token; it runs while `receiver` lives. Disconnect the result to remove it.
     */
    virtual QMetaObject::Connection onAuthError(QObject *receiver, std::function<void()> handler) = 0;
    /** Managed requests wait until the next token. */
    virtual void setAuthorizing() = 0;
    /** Hands over a new token; held requests go out with it on the next frame. */
    virtual void setAuthorizationToken(const QString &token) = 0;
    /** The Authorization kind of requests made from now on. */
    virtual void setAuthType(const QString &kind) = 0;
    /** The base URL of requests. */
    virtual void setEndpoint(const QString &endpoint) = 0;
    /** Drops every request of the queue, also those not cancellable: each completes as cancelled. */
    virtual void dropAll() = 0;
};

} // namespace brenlo
