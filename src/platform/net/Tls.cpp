/*
 * Reads PEM certificates and adds them to Qt's process-wide default TLS configuration, so a
 * configuration copied from that default earlier does not gain them; an unreadable file leaves the
 * default as it was.
 */
#include "Tls.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace platform {

Q_LOGGING_CATEGORY(lcTls, "platform.Tls")

bool Tls::trustCertificateFile(const QString &pemFile)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(pemFile, QSsl::Pem);
    if (certs.isEmpty()) {
        qCWarning(lcTls) << "no certificate could be read from" << pemFile;
        return false;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates(certs);
    QSslConfiguration::setDefaultConfiguration(conf);
    return true;
}

} // namespace platform
