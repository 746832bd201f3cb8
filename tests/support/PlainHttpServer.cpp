/*
 * Takes connections on a free loopback port, gathers the bytes of each socket until a whole
 * request is there, records its head and sends one fixed JSON answer before closing. Requests may
 * arrive in pieces, so serve() runs again on each readyRead and starts over from the buffered
 * bytes.
 */
#include "PlainHttpServer.h"

#include <QTcpSocket>

namespace lwtest {

bool PlainHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PlainHttpServer::PlainHttpServer(QObject *parent) : QTcpServer(parent)
{
    if (!listen(QHostAddress::LocalHost, 0))
        qFatal("the plain HTTP test server did not start");
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // By now the socket is only a key into the hash; this drops what a client left behind
            // when it went away mid-request.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString PlainHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void PlainHttpServer::serve(QTcpSocket *socket)
{
    // The whole head first, then as many body bytes as it announces.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    Request r;
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    r.method = start.value(0);
    r.target = start.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        r.headers.append({name, value});
        // Without this header, or with a value that is not a number, the length stays 0 and the
        // head alone completes the request.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // The 4 is the blank line after the head: a head of 100 bytes announcing 20 is complete at
    // 124.
    if (buffer.size() < headEnd + 4 + length)
        return;
    // `buffer` refers into this hash, so it must not be used after this line.
    m_buffers.remove(socket);
    m_requests.append(r);
    const QByteArray body = R"({"success":true,"data":1})";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closes only once the written answer has gone out.
    socket->disconnectFromHost();
}

} // namespace lwtest
