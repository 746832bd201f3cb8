#include "CameraServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace sim {

namespace {
const QString CameraListPath = QStringLiteral("/krv/api/v1/krv_status/cameras");
}

CameraServer::CameraServer(const QString &credential, const QCborMap &stations, QObject *parent)
    : QAbstractHttpServer(parent), m_credential(credential), m_stations(stations)
{ }

quint16 CameraServer::start(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString CameraServer::stationOf(const QByteArray &host)
{
    const QString name = QString::fromLatin1(host).section(u':', 0, 0);
    const QString label = name.section(u'.', 0, 0);
    if (label.isEmpty())
        return QString();
    for (QChar c : label)
        if (c < u'0' || c > u'9')
            return QString();
    return label;
}

SimReply CameraServer::answer(const SimRequest &request) const
{
    if (request.method != "GET" || request.path != CameraListPath)
        return SimReply::error(404, QStringLiteral("Not found"));
    const QByteArray auth = request.header("Authorization");
    // A camera server knows no back-office tokens.
    if (auth.startsWith("Bearer "))
        return SimReply::error(400, QStringLiteral("Bad request"));
    if (m_credential.isEmpty() || auth != "Basic " + m_credential.toLatin1()) {
        SimReply r = SimReply::error(401, QStringLiteral("Unauthorized"));
        r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"cameras\"")));
        return r;
    }
    const QString station = stationOf(request.header("Host"));
    const QCborValue entry = m_stations.value(station);
    if (station.isEmpty() || entry.isUndefined())
        return SimReply::error(404, QStringLiteral("Unknown station"));
    if (entry.isNull()) {
        SimReply r;
        r.drop = true; // a server that goes away mid-request
        return r;
    }
    return SimReply::json(entry);
}

bool CameraServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    SimRequest r;
    r.method = request.method() == QHttpServerRequest::Method::Get ? QByteArray("GET") : QByteArray("OTHER");
    r.path = request.url().path();
    r.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
    r.query = QUrlQuery(request.url());
    r.headers = request.headers();
    r.body = request.body();
    m_requests.append(r);
    const SimReply reply = answer(r);
    if (reply.drop) {
        socket->abort();
        return true;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto &h : reply.headers)
        responder.writeHeader(h.first, h.second);
    responder.writeBody(reply.body);
    return true;
}

void CameraServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    socket->abort();
}

} // namespace sim
