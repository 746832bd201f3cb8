#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "platform/net/Tls.h"
#include "platform/storage/EncryptedStore.h"

#include <QLocale>

#include <unicode/locid.h>
#include <QStandardPaths>
#include <QTimeZone>

namespace lwtest {

namespace {
QTemporaryDir *storeDir()
{
    static QTemporaryDir dir;
    return &dir;
}
} // namespace

void prepare()
{
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    qputenv("LW_NO_KEYCHAIN", "1");
    // A fixed key for the whole run; tests that need another make their own store.
    platform::EncryptedStore::setApp(storeDir()->path() + "/secure", QByteArray(32, '\x42'));
    ledgerwick::registerRecordTypes();
}

SimFixture::SimFixture() : m_server(std::make_unique<sim::SimServer>(m_dir.path()))
{
    if (!m_server->start(0))
        qFatal("the simulated back office did not start");
    static QString trusted;
    if (trusted != m_server->certificatePath()) {
        platform::Tls::trustCertificateFile(m_server->certificatePath());
        trusted = m_server->certificatePath();
    }
}

} // namespace lwtest
