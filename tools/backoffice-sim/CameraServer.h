#pragma once

#include "SimServer.h"

#include <QAbstractHttpServer>
#include <QCborMap>
#include <QList>

namespace sim {

/**
 * The stores' camera servers on one plain-HTTP port: the station is the first label of the
 * `Host` a request names (101.<camera domain>), as each store's own server would be reached.
 * The camera list answers only the Basic credential of the settings.
 */
class CameraServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    /** `credential` is the Base64 of user and password, as the app sends it. */
    CameraServer(const QString &credential, const QCborMap &stations, QObject *parent = nullptr);

    /** Starts listening on 127.0.0.1; 0 picks a free port. Returns the port, 0 on failure. */
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }

    QList<SimRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    /**
     * Streams and clips, open to anyone as the stores' servers are: /hls/<station>/<camera>/index.m3u8
     * (two yellow segments), /clips/<event>/<n>.ts for n 1-3 and /clips/<event>.m3u8 listing them.
     */
    static SimReply mediaAnswer(const QString &path);
    /** The colours of a clip's three files, in order. */
    static QStringList clipColours();

    /** The station a `Host` header names: its first label when that is digits only, else empty. */
    static QString stationOf(const QByteArray &host);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    SimReply answer(const SimRequest &request) const;

    QString m_credential;
    QCborMap m_stations;
    quint16 m_port = 0;
    QList<SimRequest> m_requests;
};

} // namespace sim
