#include "NetworkAccessFactory.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>

namespace platform {

Q_LOGGING_CATEGORY(lcNetworkAccess, "platform.NetworkAccess")

namespace {

/** A jar that keeps nothing: no reply can plant a cookie that a later call carries. */
class NoCookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    bool insertCookie(const QNetworkCookie &) override { return false; }
    bool updateCookie(const QNetworkCookie &) override { return false; }
};

/** Every request goes out under the house rules, whatever its attributes ask for. */
class Manager : public QNetworkAccessManager
{
public:
    Manager(std::shared_ptr<const QList<QSslCertificate>> trust, QObject *parent)
        : QNetworkAccessManager(parent), m_trust(std::move(trust))
    {
        setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        setCookieJar(new NoCookieJar(this));
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        // A redirect could take the Authorization header to another host: the caller sees the 3xx instead.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // While Qt 6.4 waits to learn whether a host speaks HTTP/2, a call aborted in that time
        // leaves the other calls to the host waiting for ever (a group cancelled on a screen).
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        if (!m_trust->isEmpty()) {
            QSslConfiguration tls = request.sslConfiguration();
            tls.addCaCertificates(*m_trust);
            request.setSslConfiguration(tls);
        }
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    std::shared_ptr<const QList<QSslCertificate>> m_trust;
};

QPointer<NetworkAccessFactory> &installed()
{
    static QPointer<NetworkAccessFactory> factory;
    return factory;
}

} // namespace

NetworkAccessFactory::NetworkAccessFactory(QObject *parent)
    : QObject(parent), m_trust(std::make_shared<QList<QSslCertificate>>())
{ }

NetworkAccessFactory::~NetworkAccessFactory() = default;

NetworkAccessFactory *NetworkAccessFactory::instance()
{
    if (NetworkAccessFactory *f = installed())
        return f;
    static QPointer<NetworkAccessFactory> builtIn;
    if (!builtIn)
        builtIn = new NetworkAccessFactory(QCoreApplication::instance());
    return builtIn;
}

void NetworkAccessFactory::setInstance(NetworkAccessFactory *factory)
{
    installed() = factory;
}

QNetworkAccessManager *NetworkAccessFactory::create(QObject *parent)
{
    return new Manager(m_trust, parent);
}

QNetworkAccessManager *NetworkAccessFactory::shared()
{
    if (!m_shared)
        m_shared = create(this);
    return m_shared;
}

bool NetworkAccessFactory::trustCertificateFile(const QString &pemFile)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(pemFile, QSsl::Pem);
    if (certs.isEmpty()) {
        qCWarning(lcNetworkAccess) << "no certificate could be read from" << pemFile;
        return false;
    }
    m_trust->append(certs);
    return true;
}

void NetworkAccessFactory::setTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    *m_trust = certificates;
}

QList<QSslCertificate> NetworkAccessFactory::trustedCertificates() const
{
    return *m_trust;
}

} // namespace platform
