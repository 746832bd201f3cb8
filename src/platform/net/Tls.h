#pragma once

#include <QString>

namespace platform {

/** TLS trust of the app's network clients. */
class Tls
{
public:
    /**
     * Adds the certificate in `pemFile` to the trusted authorities of every later connection; the
     * only way a self-signed back office (the simulator) is accepted. False when it is unreadable.
     */
    static bool trustCertificateFile(const QString &pemFile);
};

} // namespace platform
