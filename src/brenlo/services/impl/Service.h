#pragma once

#include "ServiceRequest.h"
#include "ServiceStatus.h"
#include "brenlo/services/IAuthorizable.h"
#include "brenlo/services/IService.h"
#include "platform/ticker/FrameTicker.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <list>
#include <vector>

class QNetworkAccessManager;

namespace brenlo {

/**
 * The app's REST request service. Requests made or taken here go out on the next frame with the
 * current token, Authorization kind and endpoint; managed ones are held while a new token is fetched
 * or the connection is down, and sent again with the next token or after RETRY_TIMEOUT seconds.
 * The token goes only to the endpoint's host and the hosts named by setTokenHosts(), and only over
 * https: a request that would carry it over plain http is not sent and ends as a refused one.
 */
class Service : public QObject, public IService, public IAuthorizable
{
    Q_OBJECT
    Q_PROPERTY(QString auth READ auth NOTIFY authChanged)
    Q_PROPERTY(QString authType READ authType WRITE setAuthType NOTIFY authTypeChanged)
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)
    Q_PROPERTY(brenlo::ServiceStatus *status READ serviceStatus CONSTANT)
public:
    /** Seconds between a lost connection and the next try. */
    static constexpr int RETRY_TIMEOUT = 10;

    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    /** The HTTP client of every request of this service, made by the installed network factory. */
    QNetworkAccessManager *network() const { return m_network; }

    QString auth() const { return m_auth; }
    QString authType() const { return m_authType; }
    QString endpoint() const { return m_endpoint; }

    /** Base URLs (scheme, host, port) of the back office's other hosts that may receive the token. */
    void setTokenHosts(const QStringList &baseUrls);
    QStringList tokenHosts() const { return m_tokenHostList; }
    /** Whether a request to `url` carries the service's token. */
    bool mayCarryToken(const QUrl &url) const;

    ServiceStatus *serviceStatus() const { return m_status; }

    // IService
    IServiceStatus *status() const override { return m_status; }
    QList<IServiceRequest *> queue() const override;
    bool inProgress(const QString &group = QString()) const override;
    IServiceRequest *pushRequest(IServiceRequest *request) override;
    ServiceRequest *createRequest() override;
    void cancelAll() override;
    void cancel(const QString &group) override;

    // IAuthorizable
    QMetaObject::Connection onAuthError(QObject *receiver, std::function<void()> handler) override;
    void setAuthorizing() override;
    void setAuthorizationToken(const QString &token) override;
    void setAuthType(const QString &kind) override;
    void setEndpoint(const QString &endpoint) override;
    void dropAll() override;

signals:
    /** A request entered or left the queue. */
    void queueChange();
    /** The groups were counted again; re-read inProgress(). */
    void statusChange();
    /** A managed request met 401 with the current token. */
    void authError();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void authChanged();
    void authTypeChanged();
    void endpointChanged();

private:
    void adopt(IServiceRequest *request);
    void scheduleRun();
    void runQueue();
    void restartRetry();
    void updateGroups();
    void countGroups() const;
    void onRequestStatus(IServiceRequest *request);
    void onRequestComplete(IServiceRequest *request);
    void forget(QObject *request);
    /** Drops a request from the queue; false when it was not queued. */
    bool unqueue(const QObject *request);
    std::vector<QPointer<IServiceRequest>> queueSnapshot() const;
    /** Scheme, host (both in lower case) and port, the default one when the URL names none. */
    struct Origin
    {
        QString scheme, host;
        int port = -1;
        bool operator==(const Origin &) const = default;
    };
    static Origin origin(const QUrl &url);
    static QString hostKey(const QUrl &url);

    QNetworkAccessManager *m_network;
    ServiceStatus *m_status;
    QString m_auth, m_authType, m_endpoint;
    QStringList m_tokenHostList;
    QSet<QString> m_tokenHosts;
    Origin m_endpointOrigin; // of m_endpoint, kept with it: every request's token check asks
    /** The queue in creation order, with an index for constant-time membership and removal. */
    using Queue = std::list<QPointer<IServiceRequest>>;
    Queue m_queue;
    QHash<const QObject *, Queue::iterator> m_queued;
    QSet<QObject *> m_owned;
    mutable QSet<QString> m_groups;
    mutable bool m_groupsDirty = false;
    platform::FrameTicker::Handle m_frameHook = 0;
    platform::FrameTicker::Handle m_retry = 0;
};

} // namespace brenlo
