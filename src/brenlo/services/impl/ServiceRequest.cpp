#include "ServiceRequest.h"

#include "RequestAuthType.h"
#include "RequestContentType.h"
#include "RequestMethod.h"
#include "RequestStatus.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/tools/CoreTools.h"
#include "brenlo/tools/SOSLoggingTarget.h"
#include "platform/net/NetworkAccessFactory.h"
#include "platform/net/ReplyIdleWatch.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTime>
#include <QVarLengthArray>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace brenlo {

// Calls and results are off unless the logging rules turn them on; suspensions and faults show.
Q_LOGGING_CATEGORY(lcServiceRequest, "bl.ServiceRequest", QtWarningMsg)

namespace {

const QString Masked = QStringLiteral("********");

/**
 * Names that carry credentials, in any letter case and with any prefix or suffix: members, form
 * fields, query parameters and headers ("X-Api-Key", "Set-Cookie", "Proxy-Authorization").
 */
bool isSecretName(QStringView name)
{
    static const QLatin1StringView parts[]
        = {QLatin1StringView("password"), QLatin1StringView("secret"), QLatin1StringView("token"),
            QLatin1StringView("authorization"), QLatin1StringView("cookie"), QLatin1StringView("session"),
            QLatin1StringView("api-key"), QLatin1StringView("api_key"), QLatin1StringView("apikey")};
    for (const QLatin1StringView part : parts)
        if (name.contains(part, Qt::CaseInsensitive))
            return true;
    return false;
}

/** The value with every credential member, at any depth, replaced by asterisks. */
QCborValue masked(const QCborValue &v)
{
    if (v.isMap()) {
        QCborMap out;
        const QCborMap m = v.toMap();
        // A header kept as {"name": "Cookie", "value": "..."} is a credential by its name member.
        const QCborValue pairName = m.value(QStringLiteral("name"));
        const bool secretPair = pairName.isString() && isSecretName(pairName.toString());
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            const bool named = it.key().isString()
                && (isSecretName(it.key().toString()) || (secretPair && it.key().toString() == QLatin1String("value")));
            const bool secret = named && !it.value().isNull() && !it.value().isUndefined();
            out.insert(it.key(), secret ? QCborValue(Masked) : masked(it.value()));
        }
        return out;
    }
    if (v.isArray()) {
        QCborArray out;
        for (const QCborValue &e : v.toArray())
            out.append(masked(e));
        return out;
    }
    return v;
}

/** Form-encoded text with the credential fields' values replaced. */
QString maskedForm(const QString &text)
{
    QStringList pairs = text.split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = QUrl::fromPercentEncoding(pair.left(eq).toUtf8().replace('+', ' '));
        if (isSecretName(name))
            pair = pair.left(eq + 1) + Masked;
    }
    return pairs.join(QLatin1Char('&'));
}

/** A URL, or a text that may hold one, with the values of credential parameters in its queries replaced. */
QString maskedQueries(const QString &text)
{
    static const QRegularExpression parameter(QStringLiteral("([?&;])([^=&?#;\\s\"']+)=([^&#;\\s\"']*)"));
    QString out;
    qsizetype at = 0;
    for (auto it = parameter.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = QUrl::fromPercentEncoding(m.captured(2).toUtf8().replace('+', ' '));
        if (!isSecretName(name) || m.capturedLength(3) == 0)
            continue;
        out += QStringView(text).mid(at, m.capturedStart(3) - at);
        out += Masked;
        at = m.capturedEnd(3);
    }
    if (at == 0)
        return text;
    out += QStringView(text).mid(at);
    return out;
}

/** One header line of the log: credential headers by name. */
QString headerLine(const RequestHeader &h)
{
    return QStringLiteral("    ") + h.name + QStringLiteral(": ")
        + (isSecretName(h.name) ? Masked : maskedQueries(h.value));
}

/** JSON text indented by four blanks per level, written from the value itself. */
QString prettyJson(const QCborValue &v)
{
    return QString::fromUtf8(Json::stringify(v, 4));
}

/** A value's JSON text as the log shows it: credential members and query parameters masked. */
QString shownJson(const QCborValue &v)
{
    return maskedQueries(prettyJson(masked(v)));
}

/** A value as the log shows it: credentials masked, bytes by their size, JSON text inside texts read as JSON. */
QString logValue(const QCborValue &v)
{
    if (v.isByteArray())
        return QStringLiteral("<%1 bytes>").arg(v.toByteArray().size());
    if (v.isString()) {
        const QString s = v.toString();
        const QString t = s.trimmed();
        if (t.startsWith(QLatin1Char('{')) || t.startsWith(QLatin1Char('['))) {
            QString err;
            const QCborValue parsed = Json::parse(t.toUtf8(), &err);
            if (err.isEmpty())
                return shownJson(parsed);
        }
    }
    return shownJson(v);
}

/** A text body as the log shows it. */
QString logText(const QString &text, const QString &contentType)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('{')) || t.startsWith(QLatin1Char('['))) {
        QString err;
        const QCborValue parsed = Json::parse(t.toUtf8(), &err);
        if (err.isEmpty())
            return shownJson(parsed);
    }
    if (contentType.startsWith(RequestContentType::FORM_URLENCODED, Qt::CaseInsensitive)
        || t.contains(QLatin1Char('=')))
        return maskedQueries(maskedForm(text));
    return text;
}

/** The media type of a content type, without parameters, in lower case. */
QString mediaType(const QString &contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

/** A member value in its text form, as forms and queries carry it. */
QString textForm(const QCborValue &v)
{
    switch (v.type()) {
    case QCborValue::String:
        return v.toString();
    case QCborValue::Integer:
        return QString::number(v.toInteger());
    case QCborValue::Double:
        return numberToText(v.toDouble());
    case QCborValue::True:
        return QStringLiteral("true");
    case QCborValue::False:
        return QStringLiteral("false");
    case QCborValue::Null:
        return QStringLiteral("null");
    case QCborValue::ByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return QString::fromUtf8(Json::stringify(v));
    }
}

/** application/x-www-form-urlencoded: alphanumerics and *-._ stay, blanks become '+'. */
QByteArray formEncode(const QString &text)
{
    QByteArray out = text.toUtf8().toPercentEncoding("*-._ ", "~");
    out.replace(' ', '+');
    return out;
}

/** Qt's transport errors that mean the back office could not be reached right now. */
bool isConnectionFailure(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the idle time-out; our own aborts are never reported
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: // e.g. the network is unreachable
    case QNetworkReply::ContentReSendError: // closed after a call that is never written twice
        return true;
    default:
        return false;
    }
}

/** The whole body, with room after its end so the JSON reader works on it in place. */
QByteArray readBody(QNetworkReply *reply)
{
    QByteArray out;
    out.reserve(qsizetype(reply->bytesAvailable()) + Json::Padding);
    while (reply->bytesAvailable() > 0) {
        const qsizetype at = out.size();
        const qsizetype more = qsizetype(reply->bytesAvailable());
        if (out.data_ptr().freeSpaceAtEnd() < more + Json::Padding)
            out.reserve(at + more + Json::Padding);
        out.resize(at + more);
        const qint64 got = reply->read(out.data() + at, more);
        out.resize(at + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    return out;
}

/** Failures that leave no doubt the request never reached the server: nothing was written. */
bool neverReachedServer(QNetworkReply::NetworkError e)
{
    return e == QNetworkReply::ConnectionRefusedError || e == QNetworkReply::HostNotFoundError;
}

/** A request body that can be read once and never rewound. */
class OnceBody : public QIODevice
{
public:
    explicit OnceBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_read + QIODevice::bytesAvailable(); }
    qint64 size() const override { return m_data.size(); }
    bool atEnd() const override { return m_read >= m_data.size() && QIODevice::bytesAvailable() == 0; }
    bool reset() override { return false; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_data.size() - m_read);
        if (n <= 0)
            return m_read >= m_data.size() ? -1 : 0;
        std::memcpy(out, m_data.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

/** Methods that change nothing on the server, so a repeat is harmless. */
bool isSafeMethod(const QString &method)
{
    return method == RequestMethod::GET || method == RequestMethod::HEAD || method == RequestMethod::OPTIONS;
}

void writeText(QtMsgType type, const QString &text)
{
    switch (type) {
    case QtDebugMsg:
        qCDebug(lcServiceRequest).noquote() << text;
        break;
    case QtInfoMsg:
        qCInfo(lcServiceRequest).noquote() << text;
        break;
    case QtWarningMsg:
        qCWarning(lcServiceRequest).noquote() << text;
        break;
    default:
        qCCritical(lcServiceRequest).noquote() << text;
        break;
    }
}

constexpr int WarningLevel = 8;
constexpr int ErrorLevel = 16;

/** Runs one handler; a throw is caught and its message returned. */
template<class F> std::optional<QString> guarded(F &&f)
{
    try {
        f();
        return std::nullopt;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

/** What a 200/201 reply's root says of it: its "data" is the result, it failed, or it is the result whole. */
enum class Envelope { Data, Failure, Whole };

Envelope readEnvelope(bool object, const QCborValue &success, const QCborValue &error)
{
    if (!object)
        return Envelope::Whole;
    if (success.isTrue())
        return Envelope::Data;
    if (success.isFalse() || (!error.isUndefined() && notEmpty(QVariant::fromValue(error))))
        return Envelope::Failure;
    return Envelope::Whole;
}

/** An envelope's "data": null when it has none. */
QCborValue dataOrNull(const QCborValue &data)
{
    return data.isUndefined() ? QCborValue(QCborValue::Null) : data;
}

} // namespace

struct ServiceRequest::Built
{
    QString method;
    QString baseUrl;
    QString fullUrl;
    QUrl url;
    QByteArray body;
    bool hasBody = false;
    RequestHeaders headers;
    /** The token would go out over plain http: the call is not made. */
    bool tokenInTheClear = false;
};

QCborMap ServiceRequest::HttpStatus::toCbor() const
{
    QCborArray headers;
    for (const RequestHeader &h : responseHeaders) {
        QCborMap e;
        e.insert(QStringLiteral("name"), h.name);
        e.insert(QStringLiteral("value"), h.value);
        headers.append(e);
    }
    QCborMap m;
    m.insert(QStringLiteral("status"), status);
    m.insert(QStringLiteral("responseHeaders"), headers);
    return m;
}

ServiceRequest::ServiceRequest(QObject *parent) : IServiceRequest(parent), m_status(RequestStatus::PENDING)
{ }

ServiceRequest::~ServiceRequest()
{
    dispose();
}

QNetworkAccessManager *ServiceRequest::defaultNetwork()
{
    return platform::NetworkAccessFactory::instance()->shared();
}

void ServiceRequest::setNetwork(QNetworkAccessManager *network)
{
    m_network = network;
}

QCborMap ServiceRequest::ioError(int code, const QString &text)
{
    QCborMap m;
    m.insert(QStringLiteral("type"), QStringLiteral("ioError"));
    m.insert(QStringLiteral("errorID"), code);
    m.insert(QStringLiteral("text"), text);
    return m;
}

bool ServiceRequest::isIOErrorValue(const QCborValue &value)
{
    return value.isMap() && value.toMap().value(QStringLiteral("type")).toString() == QLatin1String("ioError");
}

// Setters.

ServiceRequest *ServiceRequest::endpoint(const QString &base)
{
    settings.endpoint = base;
    return this;
}
ServiceRequest *ServiceRequest::url(const QString &path)
{
    settings.url = path;
    return this;
}
ServiceRequest *ServiceRequest::absoluteUrl(const QString &url)
{
    settings.absoluteUrl = url;
    return this;
}
ServiceRequest *ServiceRequest::method(const QString &method)
{
    settings.method = method;
    return this;
}
ServiceRequest *ServiceRequest::data(const QCborValue &body)
{
    settings.postData = body;
    return this;
}
ServiceRequest *ServiceRequest::urlParams(const QCborMap &query)
{
    settings.urlParams = query;
    return this;
}
ServiceRequest *ServiceRequest::label(const QString &label)
{
    settings.label = label;
    return this;
}
ServiceRequest *ServiceRequest::group(const QString &group)
{
    settings.group = group;
    return this;
}
ServiceRequest *ServiceRequest::cancellable(bool cancellable)
{
    settings.cancellable = cancellable;
    return this;
}
ServiceRequest *ServiceRequest::overrideHeaders(const RequestHeaders &headers)
{
    settings.overwriteHeaders = headers;
    return this;
}
ServiceRequest *ServiceRequest::extraHeaders(const RequestHeaders &headers)
{
    settings.extraHeaders = headers;
    return this;
}
ServiceRequest *ServiceRequest::contentType(const QString &contentType)
{
    settings.contentType = contentType;
    return this;
}
ServiceRequest *ServiceRequest::managed(bool managed)
{
    settings.managed = managed;
    return this;
}
ServiceRequest *ServiceRequest::dontParseResult(bool dontParse)
{
    settings.dontParseResult = dontParse;
    return this;
}
ServiceRequest *ServiceRequest::dataFormat(const QString &format)
{
    settings.dataFormat = format;
    return this;
}
ServiceRequest *ServiceRequest::idleTimeout(uint seconds)
{
    settings.idleTimeout = seconds;
    return this;
}
ServiceRequest *ServiceRequest::privateQuery(bool hidden)
{
    settings.privateQuery = hidden;
    return this;
}

ServiceRequest *ServiceRequest::managedCookies(bool manage)
{
    settings.manageCookies = manage;
    return this;
}
ServiceRequest *ServiceRequest::authType(const QString &kind)
{
    settings.authType = kind;
    return this;
}

ServiceRequest *ServiceRequest::data(const QVariant &body)
{
    if (body.metaType().id() == QMetaType::QByteArray)
        settings.postData = QCborValue(body.toByteArray());
    else if (body.metaType().id() == QMetaType::QString)
        settings.postData = body.toString();
    else
        settings.postData = Json::fromVariant(body);
    return this;
}

ServiceRequest *ServiceRequest::auth(const QString &token)
{
    settings.auth = token;
    m_serviceToken = false;
    return this;
}

void ServiceRequest::setServiceToken(const QString &token)
{
    settings.auth = token;
    m_serviceToken = true;
}

void ServiceRequest::setTokenScope(std::function<bool(const QUrl &)> mayCarryToken)
{
    m_tokenScope = std::move(mayCarryToken);
}

ServiceRequest *ServiceRequest::onStatusChange(RequestHandler handler)
{
    m_statusHandlers.append(std::move(handler));
    return this;
}
ServiceRequest *ServiceRequest::onResult(ValueHandler handler)
{
    m_resultHandlers.append(std::move(handler));
    return this;
}
ServiceRequest *ServiceRequest::onError(ValueHandler handler)
{
    m_errorHandlers.append(std::move(handler));
    return this;
}
ServiceRequest *ServiceRequest::onComplete(RequestHandler handler)
{
    m_completeHandlers.append(std::move(handler));
    return this;
}
ServiceRequest *ServiceRequest::beforeSend(RequestHandler handler)
{
    m_beforeSendHandlers.append(std::move(handler));
    return this;
}

void ServiceRequest::setOwnerHandlers(RequestHandler statusChange, RequestHandler complete)
{
    m_ownerStatus = std::move(statusChange);
    m_ownerComplete = std::move(complete);
}

bool ServiceRequest::isProcessing() const
{
    return m_status == RequestStatus::IN_PROGRESS || m_status == RequestStatus::SUSPEND;
}

bool ServiceRequest::isComplete() const
{
    return RequestStatus::isFinal(m_status);
}

// Building the call.

QString ServiceRequest::requestUrl() const
{
    return withQuery(baseUrl());
}

QString ServiceRequest::baseUrl() const
{
    if (settings.absoluteUrl)
        return *settings.absoluteUrl;
    return settings.endpoint.value_or(QString()) + settings.url.value_or(QString());
}

QString ServiceRequest::withQuery(const QString &base) const
{
    if (!settings.urlParams || settings.urlParams->isEmpty())
        return base;
    QStringList pairs;
    pairs.reserve(settings.urlParams->size());
    for (auto it = settings.urlParams->cbegin(); it != settings.urlParams->cend(); ++it) {
        const QCborValue v = it.value();
        const QString text = v.isString() ? v.toString() : QString::fromUtf8(Json::stringify(v));
        // As encodeURIComponent does: everything but letters, digits and - _ . ! ~ * ' ( ).
        pairs.append(
            it.key().toString() + QLatin1Char('=') + QString::fromLatin1(text.toUtf8().toPercentEncoding("!*'()")));
    }
    return base + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

ServiceRequest::Built ServiceRequest::build() const
{
    Built b;
    b.baseUrl = baseUrl();
    b.fullUrl = withQuery(b.baseUrl);
    // Parsed once: the query never changes the scheme, host or port the token checks look at.
    b.url = QUrl(b.fullUrl, QUrl::TolerantMode);

    // Body.
    const QCborValue &body = settings.postData;
    if (body.isUndefined() || body.isNull()) {
        b.hasBody = false;
    } else if (body.isString()) {
        b.body = body.toString().toUtf8();
        b.hasBody = true;
    } else if (body.isByteArray()) {
        // Prepared bytes go out as they are, whatever their content type.
        b.body = body.toByteArray();
        b.hasBody = true;
    } else {
        const QString media = mediaType(settings.contentType);
        if (media == RequestContentType::APPLICATION_JSON) {
            b.body = Json::stringify(body);
            b.hasBody = true;
        } else if (media == RequestContentType::FORM_URLENCODED) {
            QByteArrayList pairs;
            if (body.isMap()) {
                const QCborMap m = body.toMap();
                for (auto it = m.cbegin(); it != m.cend(); ++it) {
                    if (it.value().isUndefined())
                        continue;
                    pairs.append(formEncode(it.key().toString()) + '=' + formEncode(textForm(it.value())));
                }
            }
            b.body = pairs.join('&');
            b.hasBody = true;
        }
    }

    // Headers.
    const bool overridden = settings.overwriteHeaders.has_value();
    if (overridden) {
        b.headers = *settings.overwriteHeaders;
    } else {
        b.headers.append({QStringLiteral("Content-Type"), settings.contentType});
        b.headers.append({QStringLiteral("Accept"), QStringLiteral("application/json")});
        QString token = settings.auth.value_or(QString());
        // The service's token stays with the back office's own hosts; without a scope (the service
        // is gone, or the request never had one) it goes nowhere.
        if (!token.isEmpty() && m_serviceToken && !(m_tokenScope && m_tokenScope(b.url)))
            token.clear();
        if (!token.isEmpty() && b.url.scheme() != QLatin1String("https")) {
            b.tokenInTheClear = true;
            token.clear();
        }
        if (!token.isEmpty()) {
            if (settings.authType.value_or(QString()) == RequestAuthType::BEARER)
                b.headers.append({QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token});
            else
                b.headers.append(
                    {QStringLiteral("Authorization"), QStringLiteral("OAuth access_token=\"%1\"").arg(token)});
        }
    }
    if (settings.extraHeaders)
        b.headers.append(*settings.extraHeaders);
    b.method = settings.method;
    if (settings.method == RequestMethod::PATCH && (!overridden || settings.overwriteHeaders->isEmpty())) {
        b.method = RequestMethod::POST;
        b.headers.append({QStringLiteral("X-HTTP-Method-Override"), RequestMethod::PATCH});
    }
    return b;
}

// Sending.

ServiceRequest *ServiceRequest::send()
{
    // Final requests are never sent again: their handlers have run.
    if (m_status == RequestStatus::IN_PROGRESS || isComplete())
        return this;
    QPointer<ServiceRequest> self(this);
    // A const copy: a handler may add handlers, and iterating a temporary would detach it.
    const QList<RequestHandler> handlers = m_beforeSendHandlers;
    for (const RequestHandler &h : handlers) {
        if (auto err = guarded([&] { h(this); }))
            qCCritical(lcServiceRequest).noquote() << "a before-send handler failed:" << *err;
        if (!self)
            return nullptr;
        if (m_status == RequestStatus::CANCELLED)
            return this;
    }

    dispose();
    m_statusCode = 0;
    m_error = QCborValue(QCborSimpleType::Undefined);
    m_ioError = false;
    m_statusLogged = false;
    m_httpStatus = {};
    m_record = {};
    m_mapped = false;
    m_recordsText.clear();
    m_recordsValue = QCborValue();
    m_unreadText = QByteArray();

    const Built b = build();
    const QUrl &url = b.url;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const auto cookies = settings.manageCookies ? QNetworkRequest::Automatic : QNetworkRequest::Manual;
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, cookies);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, cookies);

    // A repeated name goes on one line, its values joined by commas, as HTTP allows. The lists are
    // a handful of names, so a linear search beats a hash.
    QVarLengthArray<std::pair<QByteArray, QByteArray>, 8> lines;
    for (const RequestHeader &h : b.headers) {
        const QByteArray name = h.name.toLatin1();
        auto same = std::find_if(lines.begin(), lines.end(),
            [&name](const auto &line) { return line.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (same == lines.end())
            lines.append({name, h.value.toUtf8()});
        else
            same->second += ", " + h.value.toUtf8();
    }
    bool contentTypeSet = false;
    for (const auto &[name, value] : std::as_const(lines)) {
        request.setRawHeader(name, value);
        contentTypeSet = contentTypeSet || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!contentTypeSet && b.hasBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, settings.contentType);

    // The call record: what the log shows of this attempt, written out only when someone reads it.
    m_started.start();
    m_record = {};
    m_record.call = true;
    m_record.method = b.method;
    m_record.baseUrl = b.baseUrl;
    m_record.startedAtMs = QDateTime::currentMSecsSinceEpoch();
    m_record.headers = b.headers;
    m_record.urlParams = settings.urlParams;
    m_record.postData = settings.postData;
    m_record.contentType = settings.contentType;
    writeLog(SOSLoggingTarget::CALL_LEVEL);

    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        QCborMap err;
        err.insert(QStringLiteral("type"), QStringLiteral("error"));
        err.insert(QStringLiteral("text"), QStringLiteral("Invalid URL: ") + b.baseUrl);
        fail(err);
        return self ? this : nullptr;
    }
    if (b.tokenInTheClear) {
        // Nothing is written, so the call ends as a refused connection does (and may be repeated).
        failTransport(ioError(IO_ERROR_CODE, QStringLiteral("Not sent: a token goes out only over https")), true, true);
        return self ? this : nullptr;
    }

    QNetworkAccessManager *network = m_network ? m_network.data() : defaultNetwork();
    const QByteArray verb = b.method.toLatin1();
    QNetworkReply *reply = nullptr;
    if (!isSafeMethod(settings.method)) {
        // Qt would quietly write the call again on a fresh connection when the server closes the
        // old one; a body that cannot be rewound makes that a failure we see.
        request.setHeader(QNetworkRequest::ContentLengthHeader, b.body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *once = new OnceBody(b.body);
        reply = network->sendCustomRequest(request, verb, once);
        once->setParent(reply);
    } else if (verb == "GET" && !b.hasBody)
        reply = network->get(request);
    else if (verb == "HEAD" && !b.hasBody)
        reply = network->head(request);
    else if (verb == "POST")
        reply = network->post(request, b.body);
    else if (verb == "PUT")
        reply = network->put(request, b.body);
    else if (verb == "DELETE" && !b.hasBody)
        reply = network->deleteResource(request);
    else
        reply = network->sendCustomRequest(request, verb, b.body);
    m_reply = reply;
    // The idle time-out: one shared timer for every call in flight, not one per reply.
    platform::ReplyIdleWatch::instance().watch(reply, qint64(settings.idleTimeout) * 1000);
    m_replyConnections[0] = connect(reply, &QNetworkReply::metaDataChanged, this, &ServiceRequest::onMetaData);
    m_replyConnections[1] = connect(reply, &QNetworkReply::finished, this, &ServiceRequest::onFinished);

    setStatus(RequestStatus::IN_PROGRESS);
    return self ? this : nullptr;
}

void ServiceRequest::dispose()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        platform::ReplyIdleWatch::instance().unwatch(reply);
        detachReply();
        reply->abort();
        reply->deleteLater();
    }
}

void ServiceRequest::detachReply()
{
    // The two connections made at send, by handle: cheaper than a disconnect by sender and receiver.
    for (QMetaObject::Connection &c : m_replyConnections)
        disconnect(std::exchange(c, {}));
}

void ServiceRequest::cancel()
{
    if (!settings.cancellable)
        return;
    dispose();
    const bool wasFinal = isComplete();
    setStatus(RequestStatus::CANCELLED);
    if (!wasFinal)
        runComplete(false);
}

// Replies.

void ServiceRequest::onMetaData()
{
    if (!m_reply || m_statusLogged)
        return;
    const QVariant code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid())
        return;
    m_httpStatus.status = code.toInt();
    m_httpStatus.responseHeaders.clear();
    for (const auto &h : m_reply->rawHeaderPairs())
        m_httpStatus.responseHeaders.append({QString::fromLatin1(h.first), QString::fromUtf8(h.second)});
    m_statusCode = m_httpStatus.status;
    appendStatusEntry();
}

void ServiceRequest::appendStatusEntry()
{
    m_statusLogged = true;
}

void ServiceRequest::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    onMetaData();
    m_reply = nullptr;
    platform::ReplyIdleWatch::instance().unwatch(reply);
    detachReply();
    reply->deleteLater();

    const QNetworkReply::NetworkError err = reply->error();
    const bool hasStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Qt reports 4xx and 5xx as reply errors too; those carry a status and are answers, not failures.
    const bool transport = err != QNetworkReply::NoError && (!hasStatus || int(err) < 200);
    if (transport) {
        const bool connection = isConnectionFailure(err);
        const QCborMap io = ioError(connection ? IO_ERROR_CODE : int(err), reply->errorString());
        // A call that changes something is held for a repeat only when it never left: once written,
        // the back office may have acted on it (an accepted shift, an uploaded invoice).
        failTransport(io, connection, isSafeMethod(settings.method) || neverReachedServer(err));
        return;
    }
    const QByteArray raw = readBody(reply);
    const bool binary = settings.dataFormat != TEXT_FORMAT;
    if (m_recordType && !binary && !settings.dontParseResult && (m_statusCode == 200 || m_statusCode == 201)
        && succeedWithRecords(raw))
        return;
    if (!m_recordType && !binary && !settings.dontParseResult && (m_statusCode == 200 || m_statusCode == 201)
        && succeedUnread(raw))
        return;
    QCborValue value;
    if (binary)
        value = QCborValue(raw);
    else if (settings.dontParseResult)
        value = QString::fromUtf8(raw);
    else
        value = parseReply(raw);

    switch (m_statusCode) {
    case 200:
    case 201: {
        const QCborMap m = value.toMap();
        switch (readEnvelope(value.isMap(), m.value(QStringLiteral("success")), m.value(QStringLiteral("error")))) {
        case Envelope::Data:
            succeed(dataOrNull(m.value(QStringLiteral("data"))));
            return;
        case Envelope::Failure:
            fail(value);
            return;
        case Envelope::Whole:
            succeed(value);
            return;
        }
        return;
    }
    case 204:
        succeed(QCborValue(QCborValue::Null));
        return;
    case 400:
    case 500:
        fail(value);
        return;
    case 401:
        if (settings.managed)
            suspend(false);
        else
            fail(value);
        return;
    case 403:
    case 404:
    case 405:
    case 413:
    case 502:
    case 503:
        fail(m_httpStatus.toCbor(), true, raw);
        return;
    default:
        // Any other redirect, client or server error is a failure as well, never a success: a
        // redirect is never followed (it could take the token to another host).
        if (m_statusCode >= 300)
            fail(value);
        else
            succeed(value);
        return;
    }
}

bool ServiceRequest::isMarkup(const QByteArray &raw) const
{
    for (const RequestHeader &h : m_httpStatus.responseHeaders)
        if (h.name.size() == 12 && h.name.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0
            && h.value.contains(QLatin1String("xml"), Qt::CaseInsensitive))
            return true;
    return QByteArrayView(raw).trimmed().startsWith('<');
}

QCborValue ServiceRequest::parseReply(const QByteArray &raw) const
{
    // XML arrives whole: SOAP bodies are never cut to a bracketed span.
    if (isMarkup(raw))
        return QString::fromUtf8(raw);

    // The reply is read where it lies; only a reply that is no JSON becomes text.
    QString error;
    const QCborValue whole = Json::parse(raw, &error);
    if (error.isEmpty())
        return whole;

    const QString text = QString::fromUtf8(raw);
    // The fallback: the first bracketed span that closes on its own line (a reply wrapped in a callback).
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text.at(lineEnd) != QLatin1Char('\n') && text.at(lineEnd) != QLatin1Char('\r'))
            ++lineEnd;
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c != QLatin1Char('{') && c != QLatin1Char('['))
                continue;
            const QChar close = c == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
            const qsizetype last = line.lastIndexOf(close);
            if (last <= i)
                continue;
            const QString extract = line.mid(i, last - i + 1).toString();
            const QCborValue parsed = Json::parse(extract.toUtf8(), &error);
            // A span that is no JSON leaves the reply as the text it is.
            return error.isEmpty() ? parsed : QCborValue(text);
        }
        lineStart = lineEnd + 1;
    }
    return text;
}

QStringList ServiceRequest::log() const
{
    QStringList entries;
    const LogRecord &r = m_record;
    if (r.call) {
        entries.append(QStringLiteral("Request: ") + r.method + QLatin1Char(' ') + maskedQueries(r.baseUrl) + r.mark);
        const QTime at = QDateTime::fromMSecsSinceEpoch(r.startedAtMs).time();
        QString details = QStringLiteral("Started At: ") + leadingZero(at.hour()) + QLatin1Char(':')
            + leadingZero(at.minute()) + QLatin1Char(':') + leadingZero(at.second()) + QStringLiteral(" '")
            + QString::number(at.msec()) + QLatin1Char('\n');
        QStringList params;
        if (r.urlParams) {
            for (auto it = r.urlParams->cbegin(); it != r.urlParams->cend(); ++it) {
                const QString key = it.key().toString();
                const QCborValue v = it.value();
                if (v.isNull() || v.isUndefined())
                    continue;
                QString shown;
                if (isSecretName(key))
                    shown = Masked;
                else if (v.isString())
                    shown = maskedQueries(v.toString());
                else
                    shown = shownJson(v).replace(QLatin1Char('\n'), QStringLiteral("\n    "));
                params.append(QStringLiteral("    ") + key + QStringLiteral(": ") + shown);
            }
        }
        details += QStringLiteral("URL Params: ")
            + (params.isEmpty() ? QStringLiteral("Empty") : QLatin1Char('\n') + params.join(QLatin1Char('\n')));
        details += QStringLiteral("\nHeaders: \n");
        QStringList headerLines;
        for (const RequestHeader &h : r.headers)
            headerLines.append(headerLine(h));
        details += headerLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        details += QStringLiteral("POST Data: ");
        const QCborValue &body = r.postData;
        if (body.isUndefined() || body.isNull())
            details += QStringLiteral("Empty");
        else if (body.isString())
            details += logText(body.toString(), r.contentType);
        else
            details += logValue(body);
        entries.append(details);
    }
    if (m_statusLogged) {
        QString entry = QStringLiteral("HTTP Response Status: ") + QString::number(m_httpStatus.status)
            + QStringLiteral("\nHTTP Response Headers: ");
        if (m_httpStatus.responseHeaders.isEmpty()) {
            entry += QStringLiteral("Empty");
        } else {
            QStringList lines;
            for (const RequestHeader &h : std::as_const(m_httpStatus.responseHeaders))
                lines.append(headerLine(h));
            entry += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        }
        entries.append(entry);
    }
    switch (r.end) {
    case LogRecord::End::None:
        break;
    case LogRecord::End::Result:
        entries.append(QStringLiteral("Duration: %1 ms\nResult: ").arg(r.durationMs)
            + logValue(!m_mapped             ? result()
                    : m_recordsText.isNull() ? m_recordsValue
                                             : Json::parse(m_recordsText))
            + QLatin1Char('\n'));
        break;
    case LogRecord::End::Failure:
        entries.append(QStringLiteral("Duration: %1ms").arg(r.durationMs));
        entries.append(
            QStringLiteral("Error: ") + (r.errorMessage ? maskedQueries(*r.errorMessage) : logValue(m_error)));
        break;
    }
    if (settings.privateQuery) {
        // The query goes wherever the address shows: the call line, an error text, a failure value.
        const qsizetype mark = r.baseUrl.indexOf(QLatin1Char('?'));
        const QString raw = mark >= 0 ? r.baseUrl.mid(mark) : QString();
        const QUrl url(r.baseUrl, QUrl::TolerantMode);
        QStringList forms;
        for (const QString &q : {raw, QLatin1Char('?') + url.query(QUrl::FullyEncoded),
                 QLatin1Char('?') + url.query(QUrl::PrettyDecoded), QLatin1Char('?') + url.query(QUrl::FullyDecoded)})
            if (q.size() > 1 && !forms.contains(q))
                forms.append(q);
        for (QString &entry : entries)
            for (const QString &q : std::as_const(forms))
                entry.replace(q, QString());
    }
    return entries;
}

ServiceRequest *ServiceRequest::mapRecords(const QMetaObject *type)
{
    m_recordType = type;
    return this;
}

QList<QObject *> ServiceRequest::takeRecords()
{
    const QList<QObject *> out = std::exchange(m_records, {});
    for (QObject *o : out)
        o->setParent(nullptr);
    return out;
}

bool ServiceRequest::succeedWithRecords(const QByteArray &raw)
{
    // A parser of its own: the mapper's and the JSON facade's may be in use further up.
    thread_local simdjson::dom::parser parser;
    const bool padded = const_cast<QByteArray &>(raw).data_ptr().freeSpaceAtEnd() >= Json::Padding;
    simdjson::dom::element root;
    if (parser.parse(raw.constData(), size_t(raw.size()), !padded).get(root))
        return false; // no JSON as it stands (a callback-wrapped reply, a text): the usual path takes it
    simdjson::dom::element at = root;
    bool none = false;
    simdjson::dom::object members;
    if (!root.get(members)) {
        simdjson::dom::element success, error;
        if (!members["success"].get(success) && success.is_bool()) {
            if (!success.get_bool().value_unsafe())
                return false; // a failure with the whole reply: the usual path
            none = members["data"].get(at) != simdjson::SUCCESS || at.is_null();
        } else if (!members["error"].get(error)) {
            return false; // whether this error counts is the usual path's rule
        }
    }
    if (!none && !at.is_array() && !at.is_object())
        return false; // a text or a number is no record
    qDeleteAll(std::exchange(m_records, {}));
    if (!none && at.is_array())
        ObjectMapper::mapElement(at, m_recordType, m_records, this);
    else if (!none)
        m_records.append(ObjectMapper::mapElementObject(at, m_recordType, this));
    m_records.removeAll(nullptr);
    m_mapped = true;
    m_recordsText = raw;
    succeed(QCborValue(QCborSimpleType::Undefined));
    return true;
}

void ServiceRequest::failTransport(const QCborMap &io, bool connection, bool repeatable)
{
    if (settings.managed && connection && repeatable) {
        m_error = io;
        m_ioError = true;
        suspend(true);
    } else {
        m_ioError = connection;
        fail(io);
    }
}

void ServiceRequest::suspend(bool ioError)
{
    m_record.mark = ioError ? QStringLiteral(" --- Execution suspended --- IOError")
                            : QStringLiteral(" --- Execution suspended ---");
    writeLog(WarningLevel);
    setStatus(RequestStatus::SUSPEND);
}

bool ServiceRequest::succeedUnread(const QByteArray &raw)
{
    // Only when nothing reads the value as the request completes: no result handler and no log of it.
    if (!m_resultHandlers.isEmpty()
        || lcServiceRequest().isEnabled(SOSLoggingTarget::messageType(SOSLoggingTarget::RESULT_LEVEL)) || isMarkup(raw))
        return false;
    const Json::Envelope envelope = Json::envelope(raw);
    const Envelope says = readEnvelope(envelope.object, envelope.success, envelope.error);
    // A text that is no JSON, and every failure, go the usual way.
    if (!envelope.valid || says == Envelope::Failure)
        return false;
    m_unreadText = raw; // JSON, so never empty: a null text means nothing is kept
    m_unreadData = says == Envelope::Data;
    succeed(QCborValue(QCborSimpleType::Undefined));
    return true;
}

QCborValue ServiceRequest::result() const
{
    if (!m_unreadText.isNull()) {
        m_result = m_unreadData ? dataOrNull(Json::member(m_unreadText, QLatin1StringView("data")))
                                : Json::parse(m_unreadText);
        m_unreadText = QByteArray();
    }
    return m_result;
}

void ServiceRequest::succeed(const QCborValue &reply)
{
    QCborValue value = reply;
    if (m_recordType && !m_mapped && (reply.isArray() || reply.isMap())) {
        // A reply the fast path left to the usual one: its records come from the value.
        qDeleteAll(std::exchange(m_records, {}));
        if (reply.isArray()) {
            for (const QCborValue &e : reply.toArray())
                if (QObject *o = ObjectMapper::map(e, m_recordType, true, this))
                    m_records.append(o);
        } else if (QObject *o = ObjectMapper::map(reply, m_recordType, true, this)) {
            m_records.append(o);
        }
        m_mapped = true;
        m_recordsValue = reply;
        value = QCborValue(QCborSimpleType::Undefined);
    }
    const bool unread = !m_unreadText.isNull();
    if (!unread)
        m_result = value;
    m_record.end = LogRecord::End::Result;
    m_record.durationMs = m_started.elapsed();
    writeLog(SOSLoggingTarget::RESULT_LEVEL);
    QPointer<ServiceRequest> self(this);
    setStatus(RequestStatus::COMPLETE);
    if (!self)
        return;
    // A status handler may have added a result handler to a success kept unread (and may have
    // read the value, building it, before).
    if (unread && !m_resultHandlers.isEmpty())
        value = result();
    const QList<ValueHandler> handlers = m_resultHandlers;
    for (const ValueHandler &h : handlers) {
        if (guarded([&] { h(value); })) {
            // The handler's fault is reported with the log; the queue owner still learns the request ended.
            if (self) {
                writeText(QtCriticalMsg, QStringLiteral("log: ") + log().join(QLatin1Char('\n')));
                runComplete(true);
            }
            return;
        }
        if (!self)
            return;
    }
    runComplete(false);
}

void ServiceRequest::fail(const QCborValue &value, bool statusRecord, const QByteArray &raw)
{
    if (statusRecord)
        m_error = settings.dataFormat != TEXT_FORMAT ? QCborValue(raw) : QCborValue(QString::fromUtf8(raw));
    else
        m_error = value;
    m_record.end = LogRecord::End::Failure;
    m_record.durationMs = m_started.isValid() ? m_started.elapsed() : 0;
    const QCborValue text = value.isMap() ? value.toMap().value(QStringLiteral("text")) : QCborValue();
    m_record.errorMessage = text.isString() && !statusRecord ? std::optional<QString>(text.toString()) : std::nullopt;
    writeLog(ErrorLevel);
    QPointer<ServiceRequest> self(this);
    setStatus(RequestStatus::ERROR);
    if (!self)
        return;
    const QList<ValueHandler> handlers = m_errorHandlers;
    for (const ValueHandler &h : handlers) {
        if (auto err = guarded([&] { h(value); })) {
            if (self) {
                writeText(QtCriticalMsg, QStringLiteral("an error handler failed: ") + *err);
                runComplete(true);
            }
            return;
        }
        if (!self)
            return;
    }
    runComplete(false);
}

void ServiceRequest::runComplete(bool afterThrow)
{
    QPointer<ServiceRequest> self(this);
    if (m_ownerComplete) {
        if (auto err = guarded([&] { m_ownerComplete(this); }))
            writeText(QtCriticalMsg, QStringLiteral("the queue owner's complete handler failed: ") + *err);
        if (!self)
            return;
    }
    if (afterThrow)
        return;
    const QList<RequestHandler> handlers = m_completeHandlers;
    for (const RequestHandler &h : handlers) {
        if (auto err = guarded([&] { h(this); })) {
            if (self)
                writeText(QtCriticalMsg,
                    (m_status == RequestStatus::COMPLETE ? QStringLiteral("log: ") + log().join(QLatin1Char('\n'))
                                                         : QStringLiteral("a complete handler failed: ") + *err));
            return;
        }
        if (!self)
            return;
    }
}

void ServiceRequest::setStatus(const QString &status)
{
    if (isComplete() || status == m_status)
        return;
    m_status = status;
    QPointer<ServiceRequest> self(this);
    if (m_ownerStatus) {
        if (auto err = guarded([&] { m_ownerStatus(this); }))
            writeText(QtCriticalMsg, QStringLiteral("the queue owner's status handler failed: ") + *err);
        if (!self)
            return;
    }
    const QList<RequestHandler> handlers = m_statusHandlers;
    for (const RequestHandler &h : handlers) {
        if (auto err = guarded([&] { h(this); })) {
            if (self)
                writeText(QtCriticalMsg, QStringLiteral("a status handler failed: ") + *err);
            return;
        }
        if (!self)
            return;
    }
}

void ServiceRequest::writeLog(int level) const
{
    QtMsgType type;
    switch (level) {
    case SOSLoggingTarget::CALL_LEVEL:
    case SOSLoggingTarget::RESULT_LEVEL:
        type = SOSLoggingTarget::messageType(level);
        break;
    case WarningLevel:
        type = QtWarningMsg;
        break;
    default:
        type = QtCriticalMsg;
        break;
    }
    if (!lcServiceRequest().isEnabled(type))
        return;
    writeText(type, log().join(QLatin1Char('\n')));
}

} // namespace brenlo
