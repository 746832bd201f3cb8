#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>

namespace lwtest {

/**
 * A plain-HTTP (no TLS) server on 127.0.0.1 for the cases the simulated back office cannot show:
 * what a client sends to an http: address. It records every request and answers each with the
 * back office's envelope around 1, closing the connection.
 */
class PlainHttpServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        bool hasHeader(const QByteArray &name) const;
    };

    explicit PlainHttpServer(QObject *parent = nullptr);
    /** http://127.0.0.1:port */
    QString baseUrl() const;
    QList<Request> requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace lwtest
