#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace platform {

/**
 * The one source of the app's HTTP clients. Every manager it makes follows no redirect (a 3xx
 * reply is handed over as it is), keeps no cookies and trusts the certificates given here beside
 * the system's, whatever a request asks for.
 *
 * The composition root owns one and installs it with setInstance(); code that has no manager
 * handed to it (requests made with `new`) takes instance()->shared().
 */
class NetworkAccessFactory : public QObject
{
    Q_OBJECT
public:
    explicit NetworkAccessFactory(QObject *parent = nullptr);
    ~NetworkAccessFactory() override;

    /** The installed factory, else one made on first use that trusts only the system's authorities. */
    static NetworkAccessFactory *instance();
    /** Installs `factory` (null goes back to the built-in one); it stays installed until it is destroyed. */
    static void setInstance(NetworkAccessFactory *factory);

    /** A new manager owned by `parent`. */
    QNetworkAccessManager *create(QObject *parent = nullptr);
    /** One manager of this factory for clients that have none of their own. */
    QNetworkAccessManager *shared();

    /** Trusts the PEM certificates in `pemFile` from now on, also in managers made before; false when none could be
     * read. */
    bool trustCertificateFile(const QString &pemFile);
    void setTrustedCertificates(const QList<QSslCertificate> &certificates);
    QList<QSslCertificate> trustedCertificates() const;

private:
    // Shared with the managers, which read it at every request.
    std::shared_ptr<QList<QSslCertificate>> m_trust;
    QNetworkAccessManager *m_shared = nullptr;
};

} // namespace platform
