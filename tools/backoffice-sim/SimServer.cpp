/*
 * Answers HTTPS calls on the loopback address from a table of handlers, with switches that make
 * calls fail on purpose. The constructor prepares the state folder, the secrets, the certificate
 * and the routes gathered in SimRoutes, in that order; start() then opens the port.
 * handleRequest() records a request, gets its reply from answer() and sends it at once or after a
 * delay. answer() goes through the failure counters, the 401 switches and the scripted replies
 * before it looks for a route. The secrets in m_state also go into appSettings(), so that app and
 * simulator agree on them.
 */
#include "SimServer.h"

#include "CameraServer.h"

#include "brenlo/json/Json.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QUuid>

namespace sim {

namespace {

// Draws from the system's random source and encodes as unpadded base64url, so the result fits into
// a URL or header unescaped. The length follows from the bytes: 18 give 24 characters, 32 give 43.
QString randomSecret(int bytes = 18)
{
    QByteArray b(bytes, Qt::Uninitialized);
    for (char &c : b)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The port the settings name as long as the camera servers have none of their own.
const int DefaultCameraPort = 12501;

// answer() exempts this path from the plain 401 switches, so that a client can still fetch a new
// token while its other calls are refused.
const QString TokenPath = QStringLiteral("/auth/realms/cid/protocol/openid-connect/token");

} // namespace

// A header sent with an empty value and an absent one both look empty here; hasHeader() tells them
// apart.
QByteArray SimRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool SimRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The scheme must be written exactly "Bearer " with one blank: the comparison is case-sensitive,
// and 7 is the length of that prefix.
QString SimRequest::bearer() const
{
    const QByteArray auth = header("Authorization");
    if (auth.startsWith("Bearer "))
        return QString::fromLatin1(auth.mid(7));
    return {};
}

QString SimRequest::accessToken() const
{
    const QByteArray auth = header("Authorization");
    static const QByteArray oauth = "OAuth access_token=\"";
    // The prefix itself ends in a quote, so the size check keeps a bare prefix from counting that
    // quote as the closing one too. With the token abc the header has 24 characters, the prefix
    // 20, and 24 - 20 - 1 = 3 are taken.
    if (auth.startsWith(oauth) && auth.endsWith('"') && auth.size() > oauth.size())
        return QString::fromLatin1(auth.mid(oauth.size(), auth.size() - oauth.size() - 1));
    return bearer();
}

QUrlQuery SimRequest::form() const
{
    // '+' stands for a blank in form bodies; QUrlQuery leaves it alone.
    QByteArray b = body;
    // Works on a copy, so the recorded body stays as received. A real plus sign arrives as %2B and
    // is not touched: a+b%2Bc becomes a%20b%2Bc.
    b.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(b));
}

// The content type is left at the default of SimReply, which is JSON already.
SimReply SimReply::json(const QCborValue &value, int status)
{
    SimReply r;
    r.status = status;
    r.body = brenlo::Json::stringify(value);
    return r;
}

SimReply SimReply::envelope(const QCborValue &data)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), true);
    m.insert(QStringLiteral("data"), data);
    return json(m);
}

// The counterpart of envelope(): success is false and the message takes the place of the data.
SimReply SimReply::error(int status, const QString &message)
{
    QCborMap m;
    m.insert(QStringLiteral("success"), false);
    m.insert(QStringLiteral("error"), message);
    return json(m, status);
}

SimReply SimReply::raw(const QByteArray &body, const QByteArray &contentType, int status)
{
    SimReply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

SimReply SimReply::redirect(const QByteArray &location, int status)
{
    SimReply r = raw("<html><body>Moved</body></html>", "text/html", status);
    r.headers.append(qMakePair(QByteArray("Location"), location));
    return r;
}

// Returns a value so that a route file can call it from the initialiser of a static variable. The
// cast is allowed because the list inside all() is not const itself. A server runs the installers
// known when it is constructed; later ones reach only later servers.
bool SimRoutes::add(Installer installer)
{
    const_cast<QList<Installer> &>(all()).append(installer);
    return true;
}

// A static inside the function is built on first use, so add() works during static initialisation
// whatever the order in which the files are initialised.
const QList<SimRoutes::Installer> &SimRoutes::all()
{
    static QList<Installer> installers;
    return installers;
}

SimServer::SimServer(const QString &stateDir, QObject *parent)
    : QAbstractHttpServer(parent), m_stateDir(stateDir.isEmpty() ? defaultStateDir() : stateDir)
{
    // The folder has to exist first, because the next two steps write into it. Installers run last
    // and find the state and the certificate ready.
    QDir().mkpath(m_stateDir);
    loadState();
    ensureCertificate();
    for (SimRoutes::Installer install : SimRoutes::all())
        install(*this);
}

SimServer::~SimServer() = default;

QString SimServer::defaultStateDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/ledgerwick-backoffice-sim";
}

// Keeps what an earlier run stored and makes only what is missing. Without a readable JSON object
// in the file, m_state starts empty and every value is made anew.
void SimServer::loadState()
{
    const QString file = m_stateDir + "/state.json";
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        m_state = QJsonDocument::fromJson(f.readAll()).object();
    bool changed = false;
    auto ensure = [&](const QString &key, const QString &value) {
        if (!m_state.contains(key)) {
            m_state.insert(key, value);
            changed = true;
        }
    };
    // Test values made here, never kept in the repository.
    ensure("client_secret", QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Stored in plain form; cameraCredential() does the Base64 encoding.
    ensure("camera_credential", "viewer:" + randomSecret(9));
    ensure("lead_signature", randomSecret(32));
    QJsonObject passwords = m_state.value("passwords").toObject();
    const QCborArray users = data("accounts").toArray();
    // An account added to the data file gets its password at the next start, while those already
    // stored keep theirs.
    for (const QCborValue &u : users) {
        const QString email = u.toMap().value(QStringLiteral("email")).toString();
        if (!passwords.contains(email)) {
            passwords.insert(email, randomSecret());
            changed = true;
        }
    }
    // toObject() gave a copy, so the edited object has to be put back.
    m_state.insert("passwords", passwords);
    if (changed) {
        f.close();
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // Narrowed to the owner before the secrets are written, not after. If the file cannot
            // be opened, the values still serve this run from m_state.
            out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            out.write(QJsonDocument(m_state).toJson());
        }
    }
}

// Makes a new pair when either file is missing, since a key and a certificate from different runs
// would not match. Failure ends the process through qFatal(), as the server cannot speak HTTPS
// without them.
void SimServer::ensureCertificate()
{
    const QString cert = m_stateDir + "/cert.pem";
    const QString key = m_stateDir + "/key.pem";
    if (!QFileInfo::exists(cert) || !QFileInfo::exists(key)) {
        QProcess p;
        p.start(QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
                "-out", cert, "-days", "3650", "-subj", "/CN=localhost", "-addext",
                "subjectAltName=DNS:localhost,IP:127.0.0.1"});
        // Blocks for up to 30 seconds. The wait also fails when openssl could not be started at
        // all.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            qFatal(
                "the simulator could not make its certificate with openssl: %s", p.readAllStandardError().constData());
        QFile::setPermissions(key, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QFile cf(cert), kf(key);
    if (!cf.open(QIODevice::ReadOnly) || !kf.open(QIODevice::ReadOnly))
        qFatal("the simulator cannot read its certificate");
    const QSslCertificate c(&cf, QSsl::Pem);
    // The algorithm has to agree with the "ec" key asked of openssl above; a key of another kind
    // would not load.
    const QSslKey k(&kf, QSsl::Ec, QSsl::Pem);
    sslSetup(c, k);
}

// listen() returns the port really taken, which matters when 0 was asked for. It is kept for
// baseUrl() and for resumeListening().
quint16 SimServer::start(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

// Closes the listeners but does not delete them, so that resumeListening() can open the same
// objects again.
void SimServer::stopListening()
{
    for (QTcpServer *s : servers()) {
        s->close();
        // Also the connections that never carried a request (a client's spare keep-alive ones).
        for (QTcpSocket *sock : s->findChildren<QTcpSocket *>())
            sock->abort();
    }
    // The entries are guarded pointers and turn null once their socket is destroyed, hence the
    // check.
    for (const auto &sock : std::as_const(m_sockets))
        if (sock)
            sock->abort();
    m_sockets.clear();
}

// Without any listener yet this is a first start. Otherwise the existing one takes its old port
// again, so URLs handed out before stay valid; if it is listening already, nothing happens and the
// result is true.
bool SimServer::resumeListening()
{
    const auto list = servers();
    if (list.isEmpty())
        return start(m_port) != 0;
    return list.first()->isListening() || list.first()->listen(QHostAddress::LocalHost, m_port);
}

bool SimServer::isListening() const
{
    const auto list = servers();
    return !list.isEmpty() && list.first()->isListening();
}

QString SimServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

QString SimServer::certificatePath() const
{
    return m_stateDir + "/cert.pem";
}

// The first account marked as demo wins; without one the result is empty, and so is the demo
// password in the settings.
QString SimServer::demoEmail() const
{
    for (const QCborValue &u : data("accounts").toArray())
        if (u.toMap().value(QStringLiteral("demo")).toBool())
            return u.toMap().value(QStringLiteral("email")).toString();
    return {};
}

QString SimServer::passwordFor(const QString &email) const
{
    return m_state.value("passwords").toObject().value(email).toString();
}

// Changes m_state only; the file is written in loadState() alone, so the next start reads the old
// password again.
void SimServer::setPassword(const QString &email, const QString &password)
{
    QJsonObject passwords = m_state.value("passwords").toObject();
    passwords.insert(email, password);
    m_state.insert("passwords", passwords);
}

// Ports are read at the time of the call, so start() and startCameras() should come first: before
// start() the base URL ends in port 0. The services share one listener and are told apart by path.
QJsonObject SimServer::appSettings() const
{
    const QString base = baseUrl();
    QJsonObject s;
    s.insert("basic_service_url", base);
    s.insert("identity_url", base);
    s.insert("edi_api_url", base);
    s.insert("pim_api_url", base + "/pim");
    s.insert("pim_api_numbered_url", base + "/pim-numbered");
    s.insert("numbered_account_host", numberedHost());
    s.insert("ordering_cloud_url", base + "/ordering");
    s.insert("camera_port", cameraPort());
    s.insert("camera_credential", cameraCredential());
    // Every station's camera server is this one listener; the host names do not resolve.
    s.insert("camera_domain", "krv.invalid");
    s.insert("camera_address", "127.0.0.1");
    s.insert("demo_account_id", "1001");
    s.insert("demo_camera_station", "900");
    s.insert("upc_lookup_url", base + "/upc");
    s.insert("analytics_property_id", "UA-000000-1");
    s.insert("analytics_collector_url", base + "/collect");
    s.insert("help_url", base + "/help");
    s.insert("sales_phone", "+15550100");
    s.insert("chat_url", base + "/chat");
    // The signature is base64url and so can be appended without escaping, unlike the slashes in
    // sp, which are written as %2F.
    s.insert("sales_lead_webhook_url",
        base + "/hooks/sales-lead?api-version=2016-10-01&sp=%2Ftriggers%2Fmanual%2Frun&sv=1.0&sig=" + leadSignature());
    s.insert("client_secret", clientSecret());
    s.insert("demo_email", demoEmail());
    s.insert("demo_password", passwordFor(demoEmail()));
    s.insert("demo_account_id", "1001");
    s.insert("trusted_certificate", certificatePath());
    return s;
}

// The first call creates the child with the credential and stations of that moment; later calls
// start the same object again.
quint16 SimServer::startCameras(quint16 port)
{
    if (!m_cameras)
        m_cameras = new CameraServer(cameraCredential(), data(QStringLiteral("cameras")).toMap(), this);
    return m_cameras->start(port);
}

// A port of 0 means that the cameras are not listening, so the default is named instead.
int SimServer::cameraPort() const
{
    return m_cameras && m_cameras->port() ? int(m_cameras->port()) : DefaultCameraPort;
}

QString SimServer::cameraBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(cameraPort());
}

QString SimServer::cameraCredential() const
{
    // Kept as user:password in the state folder; sent as Basic authentication wants it.
    return QString::fromLatin1(m_state.value("camera_credential").toString().toUtf8().toBase64());
}

// The file holds passwords and the client secret, so its permissions are narrowed before the
// content goes in.
bool SimServer::writeSettings(const QString &file) const
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.write(QJsonDocument(appSettings()).toJson()) > 0;
}

QList<SimRequest> SimServer::requestsTo(const QString &path) const
{
    QList<SimRequest> out;
    for (const SimRequest &r : m_requests)
        if (r.path == path)
            out.append(r);
    return out;
}

// Replies for one path queue up and the first is used until its count runs out. With A scripted
// for 2 calls and then B for 1, the calls get A, A, B and then the route's own answer.
void SimServer::script(const QString &path, const SimReply &reply, int times)
{
    m_scripts[path].append({reply, times});
}

void SimServer::scriptMethod(const QString &method, const SimReply &reply, int times)
{
    m_methodScripts[method].append({reply, times});
}

// For handlers to call once they have checked the token; the queue works as in script().
std::optional<SimReply> SimServer::takeMethodScript(const QString &method)
{
    auto it = m_methodScripts.find(method);
    if (it == m_methodScripts.end() || it->isEmpty())
        return std::nullopt;
    Script &s = it->first();
    // Copied before the entry may be removed, because s refers into the list. A count of -1 is
    // never lowered, so that entry stays in front until clearScripts().
    const SimReply reply = s.reply;
    if (s.times > 0 && --s.times == 0)
        it->removeFirst();
    return reply;
}

// Order matters only between equals: of two routes with the same path that both accept the method,
// the one added first is used.
void SimServer::addRoute(const QByteArray &method, const QString &path, SimHandler handler)
{
    m_routes.append({method, path, std::move(handler)});
}

QCborValue SimServer::data(const QString &name) const
{
    if (auto it = m_data.constFind(name); it != m_data.cend())
        return *it;
    QFile f(":/sim/data/" + name + ".json");
    QCborValue v;
    if (f.open(QIODevice::ReadOnly))
        v = brenlo::Json::parse(f.readAll());
    else
        qWarning("the simulator has no data file %s.json", qPrintable(name));
    // A missing file is stored too, as an undefined value, so the warning comes once per name and
    // callers see an empty map or array.
    m_data.insert(name, v);
    return v;
}

QString SimServer::issueToken(const QString &email)
{
    const QString token = randomSecret(24);
    // The expiry is fixed here, so setTokenLifetime() affects later tokens only. Widening to 64
    // bits before multiplying keeps long lifetimes from overflowing: 3600 seconds become 3600000
    // ms.
    m_tokens.insert(token, {email, QDateTime::currentMSecsSinceEpoch() + qint64(m_tokenLifetime) * 1000});
    return token;
}

QString SimServer::emailForToken(const QString &token) const
{
    if (token.isEmpty())
        return {};
    const auto it = m_tokens.constFind(token);
    // A token is dead from the very millisecond of its expiry, so a lifetime of 0 gives one that
    // never works.
    if (it == m_tokens.cend() || it->expiresAtMs <= QDateTime::currentMSecsSinceEpoch())
        return {};
    return it->email;
}

// Reads the request record, so clearRequests() empties this as well.
QList<QUrlQuery> SimServer::collectedHits() const
{
    QList<QUrlQuery> out;
    for (const SimRequest &r : m_requests)
        if (r.path == QLatin1String("/collect") && r.method == "POST")
            out.append(r.form());
    return out;
}

SimReply SimServer::answer(const SimRequest &request)
{
    // Comes first and returns at once, so a call failed here uses up neither a 401 nor a scripted
    // reply.
    if (m_failNext > 0) {
        --m_failNext;
        return SimReply::error(m_failStatus, QStringLiteral("Service unavailable"));
    }
    if (request.path != TokenPath && (m_401All || m_401Next > 0)) {
        // The counter also runs down while the switch for all calls is on.
        if (m_401Next > 0)
            --m_401Next;
        return SimReply::error(401, QStringLiteral("Unauthorized"));
    }
    if (m_401Once && !request.bearer().isEmpty() && request.path != QLatin1String("/app.php/api/account/url")) {
        // The headers are left out of the key on purpose: a repeated call carries a new token but
        // must be recognised as the same one. A different query or body makes it a new call, which
        // gets a 401 of its own.
        const QByteArray key
            = request.method + ' ' + request.path.toUtf8() + '?' + request.rawQuery + '\n' + request.body;
        if (!m_401Seen.contains(key)) {
            m_401Seen.insert(key);
            return SimReply::error(401, QStringLiteral("Unauthorized"));
        }
    }
    // Scripts match by path alone, whatever the method, and answer before any handler or its token
    // check runs.
    if (auto it = m_scripts.find(request.path); it != m_scripts.end() && !it->isEmpty()) {
        Script &s = it->first();
        const SimReply reply = s.reply;
        if (s.times > 0 && --s.times == 0)
            it->removeFirst();
        return reply;
    }
    const Route *best = nullptr;
    for (const Route &r : std::as_const(m_routes)) {
        if (r.method != "*" && r.method != request.method)
            continue;
        const bool prefix = r.path.endsWith('*');
        const bool hit = prefix ? request.path.startsWith(r.path.chopped(1)) : request.path == r.path;
        if (!hit)
            continue;
        // Exact paths win over prefixes, longer prefixes over shorter ones.
        if (!best || (!prefix && best->path.endsWith('*'))
            || (prefix && best->path.endsWith('*') && r.path.size() > best->path.size()))
            best = &r;
    }
    // A known path called with the wrong method ends here too, with 404 and not 405.
    if (!best)
        return SimReply::error(404, QStringLiteral("Not found: ") + request.path);
    // The handler runs while best points into m_routes, so it must not call addRoute(), which
    // could move the list's entries.
    return best->handler(*this, request);
}

// Returns true in every case, as the reply is sent here or by the timer below.
bool SimServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // A keep-alive connection brings several requests over one socket, which is listed once.
    if (!m_sockets.contains(socket)) {
        m_sockets.append(socket);
        // By the time destroyed is emitted the guarded pointer is null already, so removing the
        // null entries removes this socket.
        connect(socket, &QObject::destroyed, this, [this] { m_sockets.removeAll(QPointer<QTcpSocket>()); });
    }
    SimRequest r;
    const QUrl url = request.url();
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        r.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        r.method = "POST";
        break;
    case QHttpServerRequest::Method::Put:
        r.method = "PUT";
        break;
    case QHttpServerRequest::Method::Delete:
        r.method = "DELETE";
        break;
    case QHttpServerRequest::Method::Patch:
        r.method = "PATCH";
        break;
    case QHttpServerRequest::Method::Head:
        r.method = "HEAD";
        break;
    case QHttpServerRequest::Method::Options:
        r.method = "OPTIONS";
        break;
    default:
        r.method = "OTHER";
        break;
    }
    // The path is decoded, so routes and scripts are compared in decoded form; rawQuery keeps the
    // escapes.
    r.path = url.path();
    r.rawQuery = url.query(QUrl::FullyEncoded).toLatin1();
    r.query = QUrlQuery(url);
    r.headers = request.headers();
    r.body = request.body();
    // Recorded before answering, so failed and dropped calls show up as well. The signal also
    // comes before answer(), so a directly connected slot can still script the reply to this call.
    m_requests.append(r);
    emit requestReceived(r.path);

    // Decided on arrival even when the reply waits: counters, scripts and token checks follow the
    // order in which requests come in.
    SimReply reply = answer(r);
    // Both delays add up: 200 ms in the reply and 300 ms for the server make 500.
    const int delay = reply.delayMs + m_delayMs;
    if (delay <= 0) {
        send(socket, request, reply);
        return true;
    }
    // The request reference is not valid any more when the timer fires, so the responder is made
    // now. It can only be moved, and the shared pointer lets the lambda hold it.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(delay, this, [responder, guard, reply] {
        // The client may have hung up, or stopListening() cut the connection, during the wait.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return;
        if (reply.drop) {
            guard->abort();
            return;
        }
        responder->writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
        responder->writeHeader("Content-Type", reply.contentType);
        responder->writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        for (const auto &h : reply.headers)
            responder->writeHeader(h.first, h.second);
        responder->writeBody(reply.body);
    });
    return true;
}

// Writes the same sequence as the timer in handleRequest(), so a change to one belongs in the
// other.
void SimServer::send(QTcpSocket *socket, const QHttpServerRequest &request, const SimReply &reply)
{
    // Aborting sends no status line, so the client sees a transport failure and not an HTTP error.
    if (reply.drop) {
        socket->abort();
        return;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    // The length tells the client where the body ends, so the connection can stay open for its
    // next request.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto &h : reply.headers)
        responder.writeHeader(h.first, h.second);
    responder.writeBody(reply.body);
}

// The 404 for a path without a route is made in answer(), not here.
void SimServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    send(socket, request, SimReply::error(404, QStringLiteral("Not found")));
}

} // namespace sim
