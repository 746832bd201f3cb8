#pragma once

#include "FaultEvent.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace ledgerwick {

/** One named operation of an HTTP multi-operation service: how its calls go out and come back. */
class HTTPOperation
{
public:
    /** How a reply becomes the result. */
    enum class ResultFormat {
        List, // a JSON array: one element per item, records of `resultElementType` or plain values as text
        Object, // a JSON object: one record of `resultElementType`
        Keyed, // any JSON: its ordered value (QCborValue)
        Text, // no decoding: the body text
    };

    HTTPOperation(QString name, QStringList argumentNames, ResultFormat format, QString resultElementType = {},
        QByteArray method = "GET")
        : m_name(std::move(name)),
          m_method(std::move(method)),
          m_argumentNames(std::move(argumentNames)),
          m_resultFormat(format),
          m_resultElementType(std::move(resultElementType))
    { }

    QString name() const { return m_name; }
    QByteArray method() const { return m_method; }
    QStringList argumentNames() const { return m_argumentNames; }
    ResultFormat resultFormat() const { return m_resultFormat; }
    /** The class name of the records it yields ("ledgerwick::StoreKPIVO"); empty for plain values. */
    QString resultElementType() const { return m_resultElementType; }

    /** The address of the next call; may already hold a query. */
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    QList<QPair<QByteArray, QByteArray>> headers() const { return m_headers; }
    void setHeaders(QList<QPair<QByteArray, QByteArray>> headers) { m_headers = std::move(headers); }
    /**
     * The one origin (scheme, host and port) that receives the Authorization header; a call to any
     * other address goes without it, and none is sent while this is unset.
     */
    QString authorizationOrigin() const { return m_authorizationOrigin; }
    void setAuthorizationOrigin(const QString &url) { m_authorizationOrigin = url; }

    /** Seconds until an unanswered call faults; 0 waits for ever. */
    double requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(double seconds) { m_requestTimeout = seconds; }

    /** Runs for every failed call, before the call's own responders. */
    bool hasFaultHandler() const { return bool(m_faultHandler); }
    void setFaultHandler(std::function<void(const FaultEvent &)> handler) { m_faultHandler = std::move(handler); }
    void runFaultHandler(const FaultEvent &event) const
    {
        if (m_faultHandler)
            m_faultHandler(event);
    }

private:
    QString m_name;
    QByteArray m_method;
    QStringList m_argumentNames;
    ResultFormat m_resultFormat;
    QString m_resultElementType;
    QString m_url;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QString m_authorizationOrigin;
    double m_requestTimeout = 0;
    std::function<void(const FaultEvent &)> m_faultHandler;
};

} // namespace ledgerwick
