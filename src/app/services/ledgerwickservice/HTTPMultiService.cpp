/*
 * Sends named HTTP operations and turns their replies into a result or fault on an AsyncToken.
 * send builds the address and headers, starts the request and files the call in m_calls under its
 * reply; finish or timeOut takes it out again, whichever comes first, and the other then finds
 * nothing. A call whose Authorization header would travel without https goes to m_refused instead
 * and fails on a later turn. Calls point to operations owned by m_operations, so setOperationList
 * drops them before it replaces the list. Faults reach the operation's handler first and then the
 * token.
 */
#include "HTTPMultiService.h"

#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/collections/ListCollection.h"
#include "platform/net/NetworkAccessFactory.h"
#include "platform/storage/RecordTypes.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcMultiService, "lw.HTTPMultiService")

namespace {

// A record is created only to read its meta object, which outlives the instance. Names that fail
// are not cached, so they are tried and logged again on the next use.
const QMetaObject *recordType(const QString &name)
{
    static QHash<QString, const QMetaObject *> known;
    if (auto it = known.constFind(name); it != known.cend())
        return *it;
    const QMetaObject *mo = nullptr;
    if (QObject *probe = platform::RecordTypes::create(name)) {
        mo = probe->metaObject();
        delete probe;
        known.insert(name, mo);
    } else {
        qCWarning(lcMultiService) << "no record type" << name;
    }
    return mo;
}

// Strings pass unchanged, null gives an empty text, and objects or arrays come back as JSON: "a",
// 7 and null become "a", "7" and "".
QString plainText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return brenlo::numberToText(v.toDouble());
    if (v.isNull() || v.isUndefined())
        return {};
    return QString::fromUtf8(brenlo::Json::stringify(v));
}

// The result of a reply; false when a JSON entry got no JSON.
bool mapReply(const HTTPOperation &op, const QByteArray &body, ResultEvent *out)
{
    using F = HTTPOperation::ResultFormat;
    const QString text = QString::fromUtf8(body);
    if (op.resultFormat() == F::Text) {
        out->result = text;
        out->text = text;
        return true;
    }
    QString error;
    const QMetaObject *mo = op.resultElementType().isEmpty() ? nullptr : recordType(op.resultElementType());
    // An entry without a usable record type cannot take the mapper path below, whatever its
    // format, so it is parsed as plain JSON here.
    if (op.resultFormat() == F::Keyed || !mo) {
        const QCborValue json = brenlo::Json::parse(body, &error);
        if (!error.isEmpty())
            return false;
        if (op.resultFormat() == F::Keyed) {
            out->result = QVariant::fromValue(json);
            out->text = text;
            return true;
        }
        // Plain values, or records of a type that is not known: texts, or nothing.
        auto *list = new platform::ListCollection;
        QVariantList items;
        // A named but unknown type leaves the list empty; only an entry with no type name gets its
        // values as texts.
        if (op.resultElementType().isEmpty())
            for (const QCborValue &e : json.toArray())
                items.append(plainText(e));
        list->setSource(items);
        *out = ResultEvent::holding(list, text);
        return true;
    }
    switch (op.resultFormat()) {
    case F::List: {
        // Records straight from the text; an object gives one record per member value ({"0": {...}}).
        auto *list = new platform::ListCollection;
        QList<QObject *> records;
        if (!brenlo::ObjectMapper::mapArray(body, mo, records, &error, list)) {
            delete list;
            return false;
        }
        QVariantList items;
        for (QObject *r : std::as_const(records))
            items.append(QVariant::fromValue(r));
        list->setSource(items);
        *out = ResultEvent::holding(list, text);
        return true;
    }
    case F::Object: {
        QObject *record = brenlo::ObjectMapper::mapObject(body, mo, &error);
        // The error text, not a null record, marks a failure, since valid JSON that is no object
        // also gives no record.
        if (!error.isEmpty()) {
            delete record;
            return false;
        }
        if (!record)
            record = brenlo::ObjectMapper::create(mo); // JSON, but no object: a record with its defaults
        *out = ResultEvent::holding(record, text);
        return true;
    }
    case F::Keyed:
    case F::Text:
        break;
    }
    return true;
}

/** Scheme, host and port of an address (default ports filled in); empty without a host. */
QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    // Filling in 443 or 80 makes an address with the port spelled out equal to one without it.
    // Other schemes without a port get -1.
    const int port = url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

bool isJson(const QByteArray &body)
{
    QString error;
    brenlo::Json::parse(body, &error);
    return error.isEmpty();
}

} // namespace

HTTPMultiService::HTTPMultiService(QObject *parent)
    : QObject(parent), m_nam(platform::NetworkAccessFactory::instance()->create(this))
{ }

HTTPMultiService::~HTTPMultiService()
{
    // The finished handler uses this service, so replies are cut off before its members are
    // destroyed.
    for (Call &c : m_calls)
        if (c.reply)
            c.reply->disconnect(this);
}

void HTTPMultiService::setOperationList(std::vector<std::unique_ptr<HTTPOperation>> operations)
{
    // Dropped calls are cancelled without a fault, and a failRefused still queued finds none of
    // them.
    for (auto it = m_calls.begin(); it != m_calls.end();) {
        drop(*it);
        it = m_calls.erase(it);
    }
    for (Call &c : m_refused)
        drop(c);
    m_refused.clear();
    m_operations = std::move(operations);
}

HTTPOperation *HTTPMultiService::getOperation(const QString &name) const
{
    for (const auto &op : m_operations)
        if (op->name() == name)
            return op.get();
    return nullptr;
}

QList<HTTPOperation *> HTTPMultiService::operations() const
{
    QList<HTTPOperation *> out;
    for (const auto &op : m_operations)
        out.append(op.get());
    return out;
}

// Calls refused but not yet failed count too, as their fault is still to come. An empty name
// counts every operation.
int HTTPMultiService::outstandingCalls(const QString &operation) const
{
    int n = 0;
    for (const Call &c : m_calls)
        if (operation.isEmpty() || c.operation->name() == operation)
            ++n;
    for (const Call &c : m_refused)
        if (operation.isEmpty() || c.operation->name() == operation)
            ++n;
    return n;
}

void HTTPMultiService::cancelOperation(const QString &operation)
{
    for (auto it = m_calls.begin(); it != m_calls.end();) {
        if (it->operation->name() == operation) {
            drop(*it);
            it = m_calls.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_refused.begin(); it != m_refused.end();) {
        if (it->operation->name() == operation) {
            drop(*it);
            it = m_refused.erase(it);
        } else {
            ++it;
        }
    }
}

QByteArray HTTPMultiService::encodeValue(const QString &value)
{
    // Letters, digits and - _ . ! ~ * ' ( ) stay; everything else is %XX of its UTF-8 bytes.
    return value.toUtf8().toPercentEncoding("!~*'()");
}

AsyncToken *HTTPMultiService::send(const QString &operationName, const QStringList &arguments)
{
    HTTPOperation *operation = getOperation(operationName);
    Q_ASSERT(operation);
    return operation ? send(operation, arguments) : nullptr;
}

AsyncToken *HTTPMultiService::send(HTTPOperation *operation, const QStringList &callArguments)
{
    QStringList arguments = callArguments;
    // prepareCall works on the copy and can refuse the call; then no token exists and the caller
    // gets null.
    if (!prepareCall(*operation, arguments))
        return nullptr;
    QByteArray address = operation->url().toUtf8();
    QByteArrayList pairs;
    const QStringList names = operation->argumentNames();
    // Arguments match names by position. A missing one is sent empty and surplus ones are ignored:
    // names a and b with the single argument "x y" give a=x%20y&b=.
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs.append(names[i].toUtf8() + '=' + encodeValue(i < arguments.size() ? arguments[i] : QString()));
    if (!pairs.isEmpty())
        address += (address.contains('?') ? '&' : '?') + pairs.join('&');

    const QUrl url = QUrl::fromEncoded(address);
    QNetworkRequest request(url);
    // The Authorization header goes to its own origin only, and never in the clear.
    const QString origin = originOf(url);
    // Two empty origins would compare equal, so an address without a host is ruled out first.
    const bool authorizedOrigin = !origin.isEmpty() && origin == originOf(QUrl(operation->authorizationOrigin()));
    bool inTheClear = false;
    for (const auto &h : operation->headers()) {
        if (h.first.compare("Authorization", Qt::CaseInsensitive) == 0) {
            // For a foreign origin only this header is left out and the request still goes; for
            // the right origin without https the whole call is refused below.
            if (!authorizedOrigin)
                continue;
            if (url.scheme() != QLatin1String("https")) {
                inTheClear = true;
                continue;
            }
        }
        request.setRawHeader(h.first, h.second);
    }
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    auto *token = new AsyncToken(operation->name(), this);
    if (inTheClear) {
        // Nothing is written: the call ends as a refused connection does, after this call returns.
        Call call;
        call.operation = operation;
        call.token = token;
        m_refused.append(call);
        // Only the first entry queues a run; it takes all that were added before it starts.
        if (m_refused.size() == 1)
            QMetaObject::invokeMethod(this, &HTTPMultiService::failRefused, Qt::QueuedConnection);
        return token;
    }
    QNetworkReply *reply
        = operation->method() == "GET" ? m_nam->get(request) : m_nam->sendCustomRequest(request, operation->method());
    Call call;
    call.operation = operation;
    call.reply = reply;
    call.token = token;
    // A time-out of 0 or less means that no timer is set for the call.
    if (operation->requestTimeout() > 0)
        call.timer = platform::FrameTicker::instance().callAfterSeconds(
            operation->requestTimeout(), [this, reply] { timeOut(reply); }, reply);
    m_calls.insert(reply, call);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return token;
}

void HTTPMultiService::finish(QNetworkReply *reply)
{
    auto it = m_calls.find(reply);
    if (it == m_calls.end())
        return;
    // The call is copied and removed before any handler runs, so a handler may send or cancel
    // without meeting this entry.
    Call call = *it;
    m_calls.erase(it);
    if (call.timer)
        platform::FrameTicker::instance().cancel(call.timer);
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    // Qt reports 4xx and 5xx as errors of 200 and up; below that no answer came (or it broke off).
    const bool answered = status > 0 && (error == QNetworkReply::NoError || int(error) >= 200);
    // A 404 has error 203 and counts as answered; a refused connection has error 1 and status 0,
    // so it does not.
    if (!answered || status >= 300) {
        // A redirect is never followed, so it is a fault like an error status.
        FaultEvent f;
        f.statusCode = status;
        f.text = QString::fromUtf8(body);
        // A 500 with an HTML body becomes CouldNotDecode for a JSON entry but RequestFailed for a
        // text entry; the status and body are kept in both.
        if (answered && call.operation->resultFormat() != HTTPOperation::ResultFormat::Text && !isJson(body)) {
            // Whatever the status: a JSON entry that cannot read its reply.
            f.faultCode = QString::fromLatin1(FaultEvent::CouldNotDecode);
            f.faultString = QStringLiteral("The reply is not JSON.");
        } else {
            f.faultCode = QString::fromLatin1(status > 0 ? FaultEvent::RequestFailed : FaultEvent::MessageSendFailed);
            f.faultString
                = error != QNetworkReply::NoError ? reply->errorString() : QStringLiteral("HTTP status %1").arg(status);
        }
        fail(call, f);
        return;
    }
    // With the token gone nobody would take the records, so the body is not mapped.
    if (!call.token)
        return;
    ResultEvent result;
    if (!mapReply(*call.operation, body, &result)) {
        FaultEvent f;
        f.faultCode = QString::fromLatin1(FaultEvent::CouldNotDecode);
        f.faultString = QStringLiteral("The reply is not JSON.");
        f.statusCode = status;
        f.text = QString::fromUtf8(body);
        fail(call, f);
        return;
    }
    call.token->applyResult(result);
}

void HTTPMultiService::timeOut(QNetworkReply *reply)
{
    auto it = m_calls.find(reply);
    if (it == m_calls.end())
        return;
    Call call = *it;
    m_calls.erase(it);
    call.timer = 0;
    // The token is spared because it still has to deliver the fault.
    drop(call, false);
    FaultEvent f;
    f.faultCode = QString::fromLatin1(FaultEvent::RequestTimeout);
    f.faultString = QStringLiteral("The request timed out.");
    fail(call, f);
}

void HTTPMultiService::failRefused()
{
    // Taking the list first lets a handler send again: a new refusal starts an empty list and
    // queues its own run.
    const QList<Call> refused = std::exchange(m_refused, {});
    for (const Call &call : refused) {
        FaultEvent f;
        f.faultCode = QString::fromLatin1(FaultEvent::MessageSendFailed);
        f.faultString = QStringLiteral("Not sent: a token goes out only over https.");
        fail(call, f);
    }
}

void HTTPMultiService::fail(const Call &call, const FaultEvent &fault)
{
    // The operation's handler may destroy the token, hence the QPointer.
    QPointer<AsyncToken> token = call.token;
    call.operation->runFaultHandler(fault);
    if (token)
        token->applyFault(fault);
}

// Ends the transport and, on request, the token; taking the call out of its list is left to the
// caller.
void HTTPMultiService::drop(Call &call, bool cancelToken)
{
    if (call.timer)
        platform::FrameTicker::instance().cancel(call.timer);
    call.timer = 0;
    if (call.reply) {
        // abort emits finished, so the connection has to go first or finish would run for a call
        // being dropped.
        call.reply->disconnect(this);
        call.reply->abort();
        call.reply->deleteLater();
    }
    if (cancelToken && call.token)
        call.token->cancel();
}

} // namespace ledgerwick
