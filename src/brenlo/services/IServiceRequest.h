#pragma once

#include "RequestHeader.h"

#include <QCborMap>
#include <QCborValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace brenlo {

/**
 * One HTTP call of the REST client. Setters store their argument and return the request so calls
 * chain; handler setters append one handler (lists only grow).
 *
 * Values are loosely typed CBOR values: a body may be a text, a map (encoded by the content type)
 * or bytes; a query is a map whose member order is the order on the wire.
 */
class IServiceRequest : public QObject
{
    Q_OBJECT
public:
    using RequestHandler = std::function<void(IServiceRequest *)>;
    using ValueHandler = std::function<void(const QCborValue &)>;

    using QObject::QObject;

    virtual IServiceRequest *endpoint(const QString &base) = 0;
    virtual IServiceRequest *url(const QString &path) = 0;
    virtual IServiceRequest *absoluteUrl(const QString &url) = 0;
    virtual IServiceRequest *method(const QString &method) = 0;
    virtual IServiceRequest *data(const QCborValue &body) = 0;
    virtual IServiceRequest *urlParams(const QCborMap &query) = 0;
    virtual IServiceRequest *label(const QString &label) = 0;
    virtual IServiceRequest *group(const QString &group) = 0;
    virtual IServiceRequest *cancellable(bool cancellable) = 0;
    /** Replaces the default headers; an empty list sends none of them (the body keeps its Content-Type). */
    virtual IServiceRequest *overrideHeaders(const RequestHeaders &headers) = 0;
    /** Appended after the other headers; a name already present is kept beside, never replaced. */
    virtual IServiceRequest *extraHeaders(const RequestHeaders &headers) = 0;
    virtual IServiceRequest *contentType(const QString &contentType) = 0;

    /** The success value. */
    virtual QCborValue result() const = 0;
    /** The failure value. */
    virtual QCborValue error() const = 0;
    /** The HTTP status of the current attempt, 0 before one arrives. */
    virtual int statusCode() const = 0;
    /** Cancels, when cancellable: no result or error handler runs after it, the complete handlers once. */
    virtual void cancel() = 0;
    /** The current RequestStatus value. */
    virtual QString status() const = 0;

    virtual IServiceRequest *onStatusChange(RequestHandler handler) = 0;
    /** "in progress" or "suspend". */
    virtual bool isProcessing() const = 0;
    /** "complete", "fault" or "cancelled". */
    virtual bool isComplete() const = 0;
    virtual IServiceRequest *onResult(ValueHandler handler) = 0;
    /** Error handlers receive the error value; for statuses answered with a status record, that record. */
    virtual IServiceRequest *onError(ValueHandler handler) = 0;
    virtual IServiceRequest *onComplete(RequestHandler handler) = 0;
    virtual IServiceRequest *beforeSend(RequestHandler handler) = 0;
    /** Managed requests are held and sent again by the request service after 401 or a lost connection. */
    virtual IServiceRequest *managed(bool managed = true) = 0;
    virtual IServiceRequest *send() = 0;
    /** Keep the reply as received, without JSON parsing. */
    virtual IServiceRequest *dontParseResult(bool dontParse = false) = 0;
    /** "text" (the reply as text) or "binary" (the reply as bytes). */
    virtual IServiceRequest *dataFormat(const QString &format = QStringLiteral("text")) = 0;
    /** Seconds without any traffic before the call is given up. */
    virtual IServiceRequest *idleTimeout(uint seconds = 180) = 0;
    virtual IServiceRequest *managedCookies(bool manage = false) = 0;
    /** The address's query is a secret (a signed link): the log shows the address without it. */
    virtual IServiceRequest *privateQuery(bool hidden = true) = 0;

    // What the request service needs of a request it queues.

    /** The group name, empty when none. */
    virtual QString groupName() const = 0;
    virtual bool isManaged() const = 0;
    /** The access token the next attempt carries. */
    virtual QString authToken() const = 0;
    /** Gives the request the service's token; it goes only to hosts the token scope allows. */
    virtual void setServiceToken(const QString &token) = 0;
    /** Which hosts may receive the service's token; unset, it goes to none. */
    virtual void setTokenScope(std::function<bool(const QUrl &)> mayCarryToken) = 0;
    virtual bool hasEndpoint() const = 0;
    /** True when the last failure or suspension was a lost connection (a transport failure). */
    virtual bool isIOError() const = 0;
    /**
     * The queue owner's handlers: they run before every other handler of their kind, and `complete`
     * runs even when a caller's handler throws and stops the others.
     */
    virtual void setOwnerHandlers(RequestHandler statusChange, RequestHandler complete) = 0;
};

} // namespace brenlo
