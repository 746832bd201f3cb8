#pragma once

#include "AsyncToken.h"
#include "HTTPOperation.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace ledgerwick {

/**
 * A set of named HTTP operations on its own manager from the installed network factory. Each call sends the operation's
 * arguments as the query, maps the reply by the operation's result format and hands the result or
 * the fault to the call's token. A status of 300 and up is a fault (redirects are never followed);
 * a JSON entry whose reply is no JSON faults with "Client.CouldNotDecode" whatever the status.
 */
class HTTPMultiService : public QObject
{
    Q_OBJECT
public:
    explicit HTTPMultiService(QObject *parent = nullptr);
    ~HTTPMultiService() override;

    /** Replaces the table of operations. */
    void setOperationList(std::vector<std::unique_ptr<HTTPOperation>> operations);
    HTTPOperation *getOperation(const QString &name) const;
    QList<HTTPOperation *> operations() const;

    QNetworkAccessManager *networkAccessManager() const { return m_nam; }

    /** Calls not yet answered, of one operation or (empty name) of all. */
    int outstandingCalls(const QString &operation = {}) const;
    /** Drops the outstanding calls of one operation: their tokens deliver nothing. */
    void cancelOperation(const QString &operation);

    /** A query value in the percent-encoding of form data (UTF-8, blanks as %20). */
    static QByteArray encodeValue(const QString &value);

protected:
    /**
     * Sends one call of `operation` with `arguments` in the order of its argument names, after
     * prepareCall(); null when that refused the call.
     */
    AsyncToken *send(HTTPOperation *operation, const QStringList &arguments);
    AsyncToken *send(const QString &operationName, const QStringList &arguments);

    /**
     * The one hook of every call, before it is sent: a subclass checks what it must, sets the
     * operation's address, headers and time-out, and may fill in arguments. False refuses the
     * call (send gives null).
     */
    virtual bool prepareCall(HTTPOperation &operation, QStringList &arguments)
    {
        Q_UNUSED(operation)
        Q_UNUSED(arguments)
        return true;
    }

private:
    struct Call
    {
        HTTPOperation *operation = nullptr;
        QPointer<QNetworkReply> reply;
        QPointer<AsyncToken> token;
        quint64 timer = 0;
    };
    void finish(QNetworkReply *reply);
    void timeOut(QNetworkReply *reply);
    void failRefused();
    void fail(const Call &call, const FaultEvent &fault);
    void drop(Call &call, bool cancelToken = true);

    QNetworkAccessManager *m_nam;
    std::vector<std::unique_ptr<HTTPOperation>> m_operations;
    QHash<QNetworkReply *, Call> m_calls;
    QList<Call> m_refused; // calls that were not made, waiting for their fault
};

} // namespace ledgerwick
