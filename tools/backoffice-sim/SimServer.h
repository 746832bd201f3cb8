#pragma once

#include <QAbstractHttpServer>
#include <QCborValue>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace sim {

/** One request as the simulator received it. */
struct SimRequest
{
    QByteArray method;
    QString path;
    QByteArray rawQuery; // as sent, still percent-encoded
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /** The first header of that name (case-insensitive), or null. */
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    /** The bearer token of the Authorization header, or empty. */
    QString bearer() const;
    /** The access token of the Authorization header, "Bearer <token>" or
     *  `OAuth access_token="<token>"`, or empty. */
    QString accessToken() const;
    /** A form-encoded body's fields. */
    QUrlQuery form() const;
};

/** An answer: status, body, content type, extra headers, and an optional delay. */
struct SimReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    /** Close the connection without answering. */
    bool drop = false;

    static SimReply json(const QCborValue &value, int status = 200);
    /** {"success":true,"data":...}, the back office's envelope. */
    static SimReply envelope(const QCborValue &data);
    static SimReply error(int status, const QString &message);
    static SimReply raw(const QByteArray &body, const QByteArray &contentType, int status = 200);
    /** A redirect to `location` with a small HTML body, as web servers send it. */
    static SimReply redirect(const QByteArray &location, int status = 302);
};

class SimServer;
class CameraServer;
using SimHandler = std::function<SimReply(SimServer &, const SimRequest &)>;

/**
 * The simulated back office on 127.0.0.1 over HTTPS with a certificate it makes at first start.
 * Serves data files, records every request, and can be told to answer 401 or to go away.
 */
class SimServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    /** `stateDir` keeps the certificate and the generated secrets; empty takes the default. */
    explicit SimServer(const QString &stateDir = QString(), QObject *parent = nullptr);
    ~SimServer() override;

    static QString defaultStateDir();

    /** Starts listening on 127.0.0.1; 0 picks a free port. Returns the port, 0 on failure. */
    quint16 start(quint16 port = 0);
    /** Stops listening and drops open connections: callers see a transport failure. */
    void stopListening();
    /** Listens again on the same port. */
    bool resumeListening();
    bool isListening() const;

    quint16 port() const { return m_port; }
    /**
     * Starts the stores' camera servers (plain HTTP, one port for all stations); 0 picks a free
     * port. Returns the port, 0 on failure. The settings then name it.
     */
    quint16 startCameras(quint16 port = 0);
    /** The camera servers once started, else null. */
    CameraServer *cameras() const { return m_cameras; }
    /** The camera servers' Basic credential: the Base64 of user and password. */
    QString cameraCredential() const;
    /** Where the camera servers' streams and clips are reached: http://127.0.0.1:<camera port>. */
    QString cameraBaseUrl() const;
    QString baseUrl() const;
    QString certificatePath() const;
    QString clientSecret() const { return m_state.value("client_secret").toString(); }
    /** The `sig` of the sales-lead webhook's address (43 characters of base64url). */
    QString leadSignature() const { return m_state.value("lead_signature").toString(); }
    QString demoEmail() const;
    QString passwordFor(const QString &email) const;
    /** Changes a user's password for this run (not kept in the state folder). */
    void setPassword(const QString &email, const QString &password);
    /** The settings the app needs to use this simulator. */
    QJsonObject appSettings() const;
    bool writeSettings(const QString &file) const;

    // What it received.
    QList<SimRequest> requests() const { return m_requests; }
    QList<SimRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    // Scripted failures.
    /** The next `count` calls, the token request too, are answered with `status` (a server failure). */
    void failNext(int count = 1, int status = 503)
    {
        m_failNext += count;
        m_failStatus = status;
    }
    /** The next `count` calls (other than the token request) are answered with 401. */
    void answer401Next(int count = 1) { m_401Next += count; }
    void setAnswer401All(bool on) { m_401All = on; }
    /**
     * The 401 storm: each call on the account URL (one with a bearer token, other than the
     * account-URL lookup) is answered with 401 the first time it comes, and as usual when it is
     * made again. Off clears what was seen.
     */
    void setAnswer401OncePerCall(bool on)
    {
        m_401Once = on;
        m_401Seen.clear();
    }
    /** The next `times` calls to `path` get `reply` instead of their usual answer (-1: always). */
    void script(const QString &path, const SimReply &reply, int times = 1);
    void clearScripts()
    {
        m_scripts.clear();
        m_methodScripts.clear();
        m_locationDelays.clear();
    }
    /** Every later call waits this long before its answer. */
    void setDelay(int ms) { m_delayMs = ms; }
    /** The next `times` gateway calls with this `method` value get `reply` (-1: always), after the token check. */
    void scriptMethod(const QString &method, const SimReply &reply, int times = 1);
    /** The scripted reply of a gateway `method`, taken (one use), or none. */
    std::optional<SimReply> takeMethodScript(const QString &method);
    /** Gateway calls for this location wait this long more before their answer. */
    void setLocationDelay(const QString &locationId, int ms) { m_locationDelays.insert(locationId, ms); }
    int locationDelay(const QString &locationId) const { return m_locationDelays.value(locationId); }

    // Routes: exact paths, or prefixes ending in "*". Method "*" takes any method.
    void addRoute(const QByteArray &method, const QString &path, SimHandler handler);

    // Data files under data/, parsed once.
    QCborValue data(const QString &name) const;

    // Tokens of the identity server.
    QString issueToken(const QString &email);
    /** The e-mail a live token was issued to, or empty. */
    QString emailForToken(const QString &token) const;
    /** Every issued token stops working (the next call with one gets 401). */
    void expireTokens() { m_tokens.clear(); }
    /** Seconds a new token lives (the `expires_in` it is issued with). */
    void setTokenLifetime(int seconds) { m_tokenLifetime = seconds; }
    int tokenLifetime() const { return m_tokenLifetime; }
    /** The host name of the numbered account server; its accounts' URLs name it. */
    static QString numberedHost() { return QStringLiteral("localhost"); }
    /** Hits the analytics collector received, each as its form fields. */
    QList<QUrlQuery> collectedHits() const;
    /** The signed-in e-mail of a request with a live bearer token, or empty. */
    QString authorizedEmail(const SimRequest &request) const { return emailForToken(request.bearer()); }

signals:
    void requestReceived(const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    int cameraPort() const;

    struct Route
    {
        QByteArray method;
        QString path;
        SimHandler handler;
    };
    struct Script
    {
        SimReply reply;
        int times;
    };
    void ensureCertificate();
    void loadState();
    SimReply answer(const SimRequest &request);
    void send(QTcpSocket *socket, const QHttpServerRequest &request, const SimReply &reply);

    QString m_stateDir;
    QJsonObject m_state;
    quint16 m_port = 0;
    CameraServer *m_cameras = nullptr; // a child
    QList<Route> m_routes;
    QHash<QString, QList<Script>> m_scripts;
    QHash<QString, QList<Script>> m_methodScripts;
    QHash<QString, int> m_locationDelays;
    QList<SimRequest> m_requests;
    struct IssuedToken
    {
        QString email;
        qint64 expiresAtMs;
    };
    QHash<QString, IssuedToken> m_tokens;
    int m_tokenLifetime = 3600;
    int m_failNext = 0;
    int m_failStatus = 503;
    mutable QHash<QString, QCborValue> m_data;
    QList<QPointer<QTcpSocket>> m_sockets;
    int m_401Next = 0;
    bool m_401Once = false;
    QSet<QByteArray> m_401Seen;
    bool m_401All = false;
    int m_delayMs = 0;
};

/** Route files register an installer at start; each installer adds its paths to a server. */
class SimRoutes
{
public:
    using Installer = void (*)(SimServer &);
    static bool add(Installer installer);
    static const QList<Installer> &all();
};

} // namespace sim
