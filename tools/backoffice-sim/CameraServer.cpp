/*
 * Plays the camera servers of several stations on one loopback port: a camera list per station
 * behind Basic authorisation, and small playlists and clips that need none. handleRequest copies
 * each request into a SimRequest, records it, lets answer() choose the reply and then writes it
 * out or cuts the connection. Stations are told apart by the first label of the Host header in the
 * list, and by the path for streams.
 */
#include "CameraServer.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace sim {

namespace {
const QString CameraListPath = QStringLiteral("/krv/api/v1/krv_status/cameras");

// The media files made at build time: a few frames of one colour each.
QByteArray media(const QString &colour)
{
    QFile f(QStringLiteral(":/sim/media/") + colour + QStringLiteral(".ts"));
    // A colour without a resource gives an empty body, not an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isName(const QString &part)
{
    // Names have 1 to 40 characters. The bound of 128 below keeps out letters and digits of other
    // scripts, which isLetterOrNumber alone would accept.
    if (part.isEmpty() || part.size() > 40)
        return false;
    for (QChar c : part)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return false;
    return true;
}

QByteArray playlist(const QStringList &segments)
{
    QByteArray out = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n";
    for (const QString &s : segments)
        out += "#EXTINF:0.5,\n" + s.toLatin1() + "\n";
    // The end marker makes the playlist a finished recording, so a player does not ask for it
    // again to find more segments.
    return out + "#EXT-X-ENDLIST\n";
}

// The order is the clip number: 1.ts is red, 2.ts green and 3.ts blue.
const QStringList ClipColours = {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
} // namespace

QStringList CameraServer::clipColours()
{
    return ClipColours;
}

SimReply CameraServer::mediaAnswer(const QString &path)
{
    // Empty parts are skipped, so doubled slashes do not matter. /hls/12/front/index.m3u8 gives
    // four parts; the station must come back from stationOf unchanged, so "12" passes while "12.x"
    // comes back as "12" and ends in the 404.
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    const QByteArray ts = "video/mp2t";
    const QByteArray m3u8 = "application/vnd.apple.mpegurl";
    // /hls/<station>/<camera>/index.m3u8 and its two segments, all of the stream colour.
    if (parts.size() == 4 && parts.at(0) == u"hls" && stationOf(parts.at(1).toLatin1()) == parts.at(1)
        && isName(parts.at(2))) {
        if (parts.at(3) == u"index.m3u8")
            return SimReply::raw(playlist({QStringLiteral("seg0.ts"), QStringLiteral("seg1.ts")}), m3u8);
        if (parts.at(3) == u"seg0.ts" || parts.at(3) == u"seg1.ts")
            return SimReply::raw(media(QStringLiteral("yellow")), ts);
    }
    // /clips/<event>/<1-3>.ts, one colour each, and /clips/<event>.m3u8 listing the three.
    if (parts.size() == 3 && parts.at(0) == u"clips" && isName(parts.at(1))) {
        bool ok = false;
        const int n = QString(parts.at(2)).chopped(3).toInt(&ok);
        if (parts.at(2).endsWith(u".ts") && ok && n >= 1 && n <= ClipColours.size())
            return SimReply::raw(media(ClipColours.at(n - 1)), ts);
    }
    if (parts.size() == 2 && parts.at(0) == u"clips" && parts.at(1).endsWith(u".m3u8")
        && isName(QString(parts.at(1)).chopped(5))) {
        const QString event = QString(parts.at(1)).chopped(5);
        return SimReply::raw(playlist({event + QStringLiteral("/1.ts"), event + QStringLiteral("/2.ts"),
                                 event + QStringLiteral("/3.ts")}),
            m3u8);
    }
    return SimReply::error(404, QStringLiteral("Not found"));
}

CameraServer::CameraServer(const QString &credential, const QCborMap &stations, QObject *parent)
    : QAbstractHttpServer(parent), m_credential(credential), m_stations(stations)
{ }

quint16 CameraServer::start(quint16 port)
{
    // Port 0 lets the system choose a free one; the result is the port really bound, or 0 when
    // listening failed.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

// Takes the first label of the host, without the port, and accepts digits only: "12.cams:8080"
// gives "12", "localhost" gives an empty string.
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
    // Media is answered before the authorisation check, so a player needs no credential for it.
    if (request.method == "GET" && (request.path.startsWith(u"/hls/") || request.path.startsWith(u"/clips/")))
        return mediaAnswer(request.path);
    if (request.method != "GET" || request.path != CameraListPath)
        return SimReply::error(404, QStringLiteral("Not found"));
    const QByteArray auth = request.header("Authorization");
    // A camera server knows no back-office tokens.
    if (auth.startsWith("Bearer "))
        return SimReply::error(400, QStringLiteral("Bad request"));
    // The credential is held in its encoded form and compared as it stands. If none was
    // configured, every list request that gets this far is answered with 401.
    if (m_credential.isEmpty() || auth != "Basic " + m_credential.toLatin1()) {
        SimReply r = SimReply::error(401, QStringLiteral("Unauthorized"));
        r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"cameras\"")));
        return r;
    }
    const QString station = stationOf(request.header("Host"));
    // A station missing from the map comes back undefined and gives 404, while one stored as null
    // drops the connection; other values are sent as JSON.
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
    // Methods other than GET become one word, which answer() turns into a 404.
    r.method = request.method() == QHttpServerRequest::Method::Get ? QByteArray("GET") : QByteArray("OTHER");
    r.path = request.url().path();
    r.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
    r.query = QUrlQuery(request.url());
    r.headers = request.headers();
    r.body = request.body();
    // Recorded before the answer is chosen, so refused and dropped requests show up too.
    m_requests.append(r);
    const SimReply reply = answer(r);
    if (reply.drop) {
        // The client sees the connection break without a status line. Returning true still counts
        // the request as handled.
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

// handleRequest returns true on every path, so it never passes a request on to this fallback.
void CameraServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    socket->abort();
}

} // namespace sim
