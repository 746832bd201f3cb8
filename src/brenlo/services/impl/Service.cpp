/*
 * Queues REST requests and sends them from a frame callback, holding managed ones back while a
 * sign-in runs. createRequest() and pushRequest() fill in token and endpoint and hand over to
 * adopt(), which ties the request's owner handlers to the service and schedules runQueue(). A
 * request that suspends then turns the service offline with a timed retry, takes a newer token, or
 * can raise authError(); one that completes leaves the queue. m_queue keeps the order, m_queued
 * finds an entry by address, and m_owned marks the requests the service deletes itself. Sending
 * and cancelling can change the queue, so those loops walk a snapshot.
 */
#include "Service.h"

#include "RequestMethod.h"
#include "RequestStatus.h"

#include "platform/net/NetworkAccessFactory.h"

#include <QNetworkAccessManager>

#include <utility>

namespace brenlo {

Service::Service(QObject *parent)
    : QObject(parent),
      m_network(platform::NetworkAccessFactory::instance()->create(this)),
      m_status(new ServiceStatus(this))
{
    m_status->setReady();
}

Service::~Service()
{
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_frameHook);
    ticker.cancel(m_retry);
    // Requests that outlive the service no longer call back into it.
    for (const auto &r : std::as_const(m_queue)) {
        if (!r)
            continue;
        disconnect(r, nullptr, this, nullptr);
        r->setOwnerHandlers({}, {});
        r->setTokenScope({});
    }
    m_queue.clear();
    m_queued.clear();
    // The set is moved out before the deletes, so nothing they trigger can change it while it is
    // walked.
    const QSet<QObject *> owned = std::exchange(m_owned, {});
    for (QObject *o : owned)
        delete o;
}

Service::Origin Service::origin(const QUrl &url)
{
    Origin o;
    if (!url.isValid())
        return o;
    o.host = url.host().toLower();
    if (o.host.isEmpty())
        return o;
    o.scheme = url.scheme().toLower();
    // Default ports are filled in, so an https URL without a port equals one with 443; other
    // schemes without a port get -1.
    o.port = url.port(o.scheme == QLatin1String("https") ? 443 : o.scheme == QLatin1String("http") ? 80 : -1);
    return o;
}

QString Service::hostKey(const QUrl &url)
{
    const Origin o = origin(url);
    if (o.host.isEmpty())
        return {};
    return o.scheme + QStringLiteral("://") + o.host + QLatin1Char(':') + QString::number(o.port);
}

void Service::setTokenHosts(const QStringList &baseUrls)
{
    m_tokenHostList = baseUrls;
    m_tokenHosts.clear();
    for (const QString &u : baseUrls)
        if (const QString key = hostKey(QUrl(u)); !key.isEmpty())
            m_tokenHosts.insert(key);
}

bool Service::mayCarryToken(const QUrl &url) const
{
    // Nearly every request goes to the endpoint: its origin is compared part by part, with no key text built.
    const Origin o = origin(url);
    // An endpoint without a host has an empty origin too, which could otherwise equal this one.
    if (o.host.isEmpty())
        return false;
    if (o == m_endpointOrigin)
        return true;
    // The text must be built exactly as hostKey() builds it, or no listed host would match.
    return !m_tokenHosts.isEmpty()
        && m_tokenHosts.contains(
            o.scheme + QStringLiteral("://") + o.host + QLatin1Char(':') + QString::number(o.port));
}

QList<IServiceRequest *> Service::queue() const
{
    QList<IServiceRequest *> out;
    out.reserve(qsizetype(m_queue.size()));
    for (const auto &r : m_queue)
        if (r)
            out.append(r);
    return out;
}

bool Service::inProgress(const QString &group) const
{
    if (group.isEmpty())
        return m_status->isProcessing();
    if (m_groupsDirty)
        countGroups();
    return m_groups.contains(group);
}

ServiceRequest *Service::createRequest()
{
    auto *request = new ServiceRequest(this);
    request->setServiceToken(m_auth);
    if (!m_authType.isEmpty())
        request->authType(m_authType);
    if (!m_endpoint.isEmpty())
        request->endpoint(m_endpoint);
    request->method(RequestMethod::GET)->managed(true);
    request->setNetwork(m_network);
    // Ownership makes onRequestComplete() delete the request; a pushed one stays with its maker.
    m_owned.insert(request);
    adopt(request);
    return request;
}

IServiceRequest *Service::pushRequest(IServiceRequest *request)
{
    if (!request)
        return createRequest();
    // Adopting it again would overwrite its position in m_queued and leave the first list entry
    // behind.
    if (m_queued.contains(request))
        return request;
    if (auto *sr = qobject_cast<ServiceRequest *>(request)) {
        if (!sr->settings.auth)
            sr->setServiceToken(m_auth);
        if (!sr->settings.authType && !m_authType.isEmpty())
            sr->authType(m_authType);
        if (!sr->settings.endpoint && !m_endpoint.isEmpty())
            sr->endpoint(m_endpoint);
        sr->setNetwork(m_network);
    }
    adopt(request);
    return request;
}

void Service::adopt(IServiceRequest *request)
{
    // A request that outlives the service carries its token nowhere.
    request->setTokenScope(
        [self = QPointer<Service>(this)](const QUrl &url) { return self && self->mayCarryToken(url); });
    request->setOwnerHandlers(
        [this](IServiceRequest *r) { onRequestStatus(r); }, [this](IServiceRequest *r) { onRequestComplete(r); });
    connect(request, &QObject::destroyed, this, &Service::forget);
    // The stored iterator lets unqueue() erase without a search, so changing one entry must leave
    // the other iterators valid.
    m_queued.insert(request, m_queue.insert(m_queue.end(), QPointer<IServiceRequest>(request)));
    updateGroups();
    emit queueChange();
    scheduleRun();
}

void Service::scheduleRun()
{
    auto &ticker = platform::FrameTicker::instance();
    if (m_frameHook && ticker.isPending(m_frameHook))
        return;
    m_frameHook = ticker.callAfterFrames(
        1, [this] { runQueue(); }, this);
}

void Service::runQueue()
{
    // Cleared first, so a request created during this run can schedule the next one.
    m_frameHook = 0;
    if (m_status->isOffline())
        restartRetry();
    const auto visit = queueSnapshot();
    for (const auto &r : visit) {
        // An earlier send() may have led to this one being completed or deleted; it is then
        // skipped.
        if (!r || !m_queued.contains(r.data()))
            continue;
        if (!r->isManaged()) {
            r->send();
            continue;
        }
        const QString s = r->status();
        // The sign-in state is asked anew for each request, because an earlier send() may have led
        // to a sign-in.
        if ((s == RequestStatus::PENDING || s == RequestStatus::SUSPEND) && !m_status->isAuthorizing()) {
            m_status->setProcessing();
            r->send();
        }
    }
    updateGroups();
}

void Service::restartRetry()
{
    auto &ticker = platform::FrameTicker::instance();
    ticker.cancel(m_retry);
    m_retry = ticker.callAfterSeconds(
        RETRY_TIMEOUT,
        [this] {
            m_retry = 0;
            if (m_status->isOffline()) {
                m_status->setReady();
                scheduleRun();
            }
        },
        this);
}

void Service::updateGroups()
{
    // Counted when asked: a batch of completions costs one pass over the queue, not one each.
    m_groupsDirty = true;
    emit statusChange();
}

void Service::countGroups() const
{
    m_groups.clear();
    // Points into m_groups and is replaced at each insert. With groups a, a, b in the queue, the
    // second a costs no insert.
    const QString *last = nullptr;
    for (const auto &r : std::as_const(m_queue)) {
        if (!r || r->isComplete())
            continue;
        const QString g = r->groupName();
        if (g.isEmpty() || (last && *last == g))
            continue;
        last = &*m_groups.insert(g);
    }
    m_groupsDirty = false;
}

void Service::onRequestStatus(IServiceRequest *request)
{
    if (request->status() != RequestStatus::SUSPEND)
        return;
    if (request->isIOError()) {
        m_status->setOffline();
        restartRetry();
        return;
    }
    // Sent with token A while the service now holds B, the request takes B and goes out again;
    // only a refusal of the current token reaches authError().
    if (request->authToken() != m_auth) {
        // A newer token came while this one was out: try again with it rather than sign in again.
        request->setServiceToken(m_auth);
        if (m_status->isProcessing() || m_status->isReady()) {
            QPointer<IServiceRequest> guard(request);
            // Queued, because this runs inside the request's own status change. The request may be
            // gone or the service offline by then, so both are checked again.
            QMetaObject::invokeMethod(
                this,
                [this, guard] {
                    if (guard && guard->status() == RequestStatus::SUSPEND
                        && (m_status->isProcessing() || m_status->isReady()))
                        guard->send();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    // Several requests can be refused together; once a handler has called setAuthorizing(), the
    // others raise no further signal.
    if (!m_status->isAuthorizing())
        emit authError();
}

void Service::onRequestComplete(IServiceRequest *request)
{
    if (unqueue(request))
        emit queueChange();
    if (m_queue.empty() && !m_status->isAuthorizing() && !m_status->isOffline())
        m_status->setReady();
    updateGroups();
    // Deleted later, because the request is still in its own completion and its other complete
    // handlers run after this one.
    if (m_owned.remove(request))
        request->deleteLater();
}

void Service::forget(QObject *request)
{
    // Here the request is only an address to look up: its derived parts are already destroyed.
    m_owned.remove(request);
    if (!unqueue(request))
        return;
    emit queueChange();
    if (m_queue.empty() && !m_status->isAuthorizing() && !m_status->isOffline())
        m_status->setReady();
    updateGroups();
}

bool Service::unqueue(const QObject *request)
{
    const auto it = m_queued.constFind(request);
    if (it == m_queued.cend())
        return false;
    // The list entry goes first, since its position is read through the iterator that the next
    // erase invalidates.
    m_queue.erase(*it);
    m_queued.erase(it);
    return true;
}

std::vector<QPointer<IServiceRequest>> Service::queueSnapshot() const
{
    return {m_queue.cbegin(), m_queue.cend()};
}

void Service::cancelAll()
{
    const auto visit = queueSnapshot();
    for (const auto &r : visit)
        if (r)
            r->cancel();
}

void Service::dropAll()
{
    const auto visit = queueSnapshot();
    for (const auto &r : visit) {
        if (!r)
            continue;
        // Without this, cancel() would spare requests marked as not cancellable.
        r->cancellable(true);
        r->cancel();
    }
}

void Service::cancel(const QString &group)
{
    // An empty name would match every request that has no group.
    if (group.isEmpty())
        return;
    const auto visit = queueSnapshot();
    for (const auto &r : visit)
        if (r && r->groupName() == group)
            r->cancel();
}

QMetaObject::Connection Service::onAuthError(QObject *receiver, std::function<void()> handler)
{
    return connect(this, &Service::authError, receiver, std::move(handler));
}

void Service::setAuthorizing()
{
    m_status->setAuthorizing();
}

void Service::setAuthorizationToken(const QString &token)
{
    if (token == m_auth)
        return;
    const QString old = m_auth;
    m_auth = token;
    emit propertyChange(QStringLiteral("auth"), old, token);
    emit authChanged();
    // A managed request is not sent while authorizing, so that state has to end before the
    // scheduled run.
    if (m_status->isAuthorizing() || m_status->isOffline())
        m_status->setReady();
    // A request in progress keeps the token it went out with; if that is refused,
    // onRequestStatus() sees the difference and hands it the new one.
    for (const auto &r : std::as_const(m_queue))
        if (r && r->status() != RequestStatus::IN_PROGRESS)
            r->setServiceToken(token);
    scheduleRun();
}

void Service::setAuthType(const QString &kind)
{
    if (kind == m_authType)
        return;
    const QString old = m_authType;
    m_authType = kind;
    emit propertyChange(QStringLiteral("authType"), old, kind);
    emit authTypeChanged();
}

void Service::setEndpoint(const QString &endpoint)
{
    if (endpoint == m_endpoint)
        return;
    const QString old = m_endpoint;
    m_endpoint = endpoint;
    // mayCarryToken() reads this at each check, so the new origin counts at once for requests
    // already queued.
    m_endpointOrigin = origin(QUrl(endpoint));
    emit propertyChange(QStringLiteral("endpoint"), old, endpoint);
    emit endpointChanged();
    // Requests that already have an endpoint keep it.
    for (const auto &r : std::as_const(m_queue))
        if (r && r->status() != RequestStatus::IN_PROGRESS && !r->hasEndpoint())
            r->endpoint(endpoint);
    scheduleRun();
}

} // namespace brenlo
