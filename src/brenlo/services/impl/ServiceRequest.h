#pragma once

#include "brenlo/services/IServiceRequest.h"

#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTime>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace brenlo {

/**
 * One HTTP call on QNetworkAccessManager with the back office's wire rules: query, body and header
 * building, reply parsing and the {success, data} envelope, the status table, suspension of managed
 * calls after 401 or a lost connection, and the request log on "bl.ServiceRequest".
 *
 * A request made by the request service belongs to it and is deleted after its complete handlers;
 * keep a QPointer to look at it later. One made with `new` belongs to its maker.
 */
class ServiceRequest : public IServiceRequest
{
    Q_OBJECT
public:
    /** The error code of a lost connection (refused, host not found, time-out, closed, network down). */
    static constexpr int IO_ERROR_CODE = 2032;
    static inline const QString TEXT_FORMAT = QStringLiteral("text");
    static inline const QString BINARY_FORMAT = QStringLiteral("binary");

    /** Everything the setters fill; unset members are empty optionals. */
    struct Settings
    {
        std::optional<QString> endpoint;
        std::optional<QString> url;
        std::optional<QString> absoluteUrl;
        QString method = QStringLiteral("GET");
        QCborValue postData = QCborValue(QCborSimpleType::Undefined);
        std::optional<QCborMap> urlParams;
        std::optional<QString> label;
        std::optional<QString> group;
        bool cancellable = true;
        std::optional<RequestHeaders> overwriteHeaders;
        std::optional<RequestHeaders> extraHeaders;
        QString contentType = QStringLiteral("application/json");
        bool managed = false;
        bool dontParseResult = false;
        QString dataFormat = QStringLiteral("text");
        uint idleTimeout = 180;
        bool manageCookies = false;
        bool privateQuery = false;
        std::optional<QString> auth;
        std::optional<QString> authType;
    };

    /** The status record: the HTTP status and the reply's headers. */
    struct HttpStatus
    {
        int status = 0;
        RequestHeaders responseHeaders;
        /** {"status": code, "responseHeaders": [{"name", "value"}, ...]}, what error handlers receive. */
        QCborMap toCbor() const;
    };

    explicit ServiceRequest(QObject *parent = nullptr);
    ~ServiceRequest() override;

    /** The client of requests made without one: the shared manager of the installed network factory. */
    static QNetworkAccessManager *defaultNetwork();
    void setNetwork(QNetworkAccessManager *network);

    /** An I/O error value as failures carry it: {"type": "ioError", "errorID", "text"}. */
    static QCborMap ioError(int code, const QString &text);
    static bool isIOErrorValue(const QCborValue &value);

    ServiceRequest *endpoint(const QString &base) override;
    ServiceRequest *url(const QString &path) override;
    ServiceRequest *absoluteUrl(const QString &url) override;
    ServiceRequest *method(const QString &method) override;
    ServiceRequest *data(const QCborValue &body) override;
    ServiceRequest *data(const QCborMap &body) { return data(QCborValue(body)); }
    ServiceRequest *data(const QCborArray &body) { return data(QCborValue(body)); }
    ServiceRequest *data(const QString &body) { return data(QCborValue(body)); }
    /** Prepared bytes (a multipart body, a picture), sent as they are. */
    ServiceRequest *data(const QByteArray &body) { return data(QCborValue(body)); }
    /** Loosely typed bodies (maps, lists, texts) from QML or QVariant code. */
    ServiceRequest *data(const QVariant &body);
    ServiceRequest *urlParams(const QCborMap &query) override;
    ServiceRequest *label(const QString &label) override;
    ServiceRequest *group(const QString &group) override;
    ServiceRequest *cancellable(bool cancellable) override;
    ServiceRequest *overrideHeaders(const RequestHeaders &headers) override;
    ServiceRequest *extraHeaders(const RequestHeaders &headers) override;
    ServiceRequest *contentType(const QString &contentType) override;
    ServiceRequest *auth(const QString &token);
    ServiceRequest *authType(const QString &kind);

    QCborValue result() const override;
    QCborValue error() const override { return m_error; }
    int statusCode() const override { return m_statusCode; }
    void cancel() override;
    QString status() const override { return m_status; }

    ServiceRequest *onStatusChange(RequestHandler handler) override;
    bool isProcessing() const override;
    bool isComplete() const override;
    ServiceRequest *onResult(ValueHandler handler) override;
    ServiceRequest *onError(ValueHandler handler) override;
    ServiceRequest *onComplete(RequestHandler handler) override;
    ServiceRequest *beforeSend(RequestHandler handler) override;
    ServiceRequest *managed(bool managed = true) override;
    ServiceRequest *send() override;
    ServiceRequest *dontParseResult(bool dontParse = false) override;
    ServiceRequest *dataFormat(const QString &format = QStringLiteral("text")) override;
    ServiceRequest *idleTimeout(uint seconds = 180) override;
    ServiceRequest *managedCookies(bool manage = false) override;
    ServiceRequest *privateQuery(bool hidden = true) override;

    QString groupName() const override { return settings.group.value_or(QString()); }
    bool isManaged() const override { return settings.managed; }
    QString authToken() const override { return settings.auth.value_or(QString()); }
    void setServiceToken(const QString &token) override;
    void setTokenScope(std::function<bool(const QUrl &)> mayCarryToken) override;
    bool hasEndpoint() const override { return settings.endpoint.has_value(); }
    bool isIOError() const override { return m_ioError; }
    void setOwnerHandlers(RequestHandler statusChange, RequestHandler complete) override;

    /**
     * Maps a successful reply to records of `type`: one per element of an array, one for an object
     * (the envelope's "data" when the reply has one), straight from the text with no value tree in
     * between. The result handlers then get an undefined value and take the records with
     * takeRecords(). A reply the envelope fast path does not take (another status, an "error"
     * member, a callback-wrapped reply) is parsed as usual and its array or object mapped from the
     * value; a text or number gives no records and stays the result.
     */
    ServiceRequest *mapRecords(const QMetaObject *type);
    /** The records of the last reply, handed over: the caller owns them from now on. */
    QList<QObject *> takeRecords();
    /** Maps the reply to records of T and hands them to `handler`, which owns them. */
    template<class T> ServiceRequest *onRecords(std::function<void(const QList<T *> &)> handler)
    {
        mapRecords(&T::staticMetaObject);
        return onResult([this, handler = std::move(handler)](const QCborValue &) {
            QList<T *> records;
            for (QObject *o : takeRecords())
                records.append(static_cast<T *>(o));
            handler(records);
        });
    }

    /** The last status record. */
    HttpStatus httpStatus() const { return m_httpStatus; }
    /** The request log of the current attempt, written out from what the attempt recorded. */
    QStringList log() const;
    /** Detaches from the HTTP call and closes it. */
    void dispose();

    /** The URL the next attempt goes to, query included. */
    QString requestUrl() const;

    Settings settings;

private:
    struct Built;
    Built build() const;
    QString baseUrl() const;
    QString withQuery(const QString &base) const;
    void detachReply();
    void onMetaData();
    void onFinished();
    void succeed(const QCborValue &reply);
    void fail(const QCborValue &value, bool statusRecord = false, const QByteArray &raw = {});
    /** A call that got no answer: held for a repeat when managed, a connection failure and `repeatable`. */
    void failTransport(const QCborMap &io, bool connection, bool repeatable);
    void suspend(bool ioError);
    void setStatus(const QString &status);
    void runComplete(bool afterThrow);
    void appendStatusEntry();
    void writeLog(int level) const;
    QCborValue parseReply(const QByteArray &raw) const;
    bool isMarkup(const QByteArray &raw) const;
    bool succeedUnread(const QByteArray &raw);
    bool succeedWithRecords(const QByteArray &raw);

    QString m_status;
    mutable QCborValue m_result;
    // A success that no handler reads keeps its reply text (null otherwise); its value is built when
    // first asked for.
    mutable QByteArray m_unreadText;
    bool m_unreadData = false; // the value is the text's "data" member
    QCborValue m_error;
    int m_statusCode = 0;
    bool m_ioError = false;
    bool m_statusLogged = false;
    bool m_serviceToken = false;
    HttpStatus m_httpStatus;

    /** What the log of the current attempt shows; its text is built only when it is read or written. */
    struct LogRecord
    {
        enum class End { None, Result, Failure };
        bool call = false;
        QString method, baseUrl;
        qint64 startedAtMs = 0; // turned into a time of day only when the log is written
        RequestHeaders headers;
        std::optional<QCborMap> urlParams;
        QCborValue postData;
        QString contentType;
        QString mark; // the suspension mark on the first entry
        End end = End::None;
        qint64 durationMs = 0;
        std::optional<QString> errorMessage; // a failure's own message; else the stored error is shown
    };
    LogRecord m_record;
    const QMetaObject *m_recordType = nullptr;
    QList<QObject *> m_records;
    bool m_mapped = false; // the last reply's records are in m_records
    QByteArray m_recordsText; // the reply they came from, for the log
    QCborValue m_recordsValue; // or the value, when the usual path mapped them
    QElapsedTimer m_started;

    QList<RequestHandler> m_statusHandlers, m_completeHandlers, m_beforeSendHandlers;
    QList<ValueHandler> m_resultHandlers, m_errorHandlers;
    RequestHandler m_ownerStatus, m_ownerComplete;
    std::function<bool(const QUrl &)> m_tokenScope;

    QPointer<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_replyConnections[2];
};

} // namespace brenlo
