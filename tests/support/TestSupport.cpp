#include "TestSupport.h"

#include "app/context/ApplicationContext.h"
#include "platform/net/Tls.h"
#include "platform/storage/EncryptedStore.h"

#include <QLocale>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

#include <QStandardPaths>
#include <QTimeZone>
#include <unicode/locid.h>

namespace lwtest {

namespace {
QTemporaryDir *storeDir()
{
    static QTemporaryDir dir;
    return &dir;
}

QtMessageHandler testLogHandler = nullptr;
thread_local bool inHandler = false;

bool isWarningOrWorse(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

// The test log clears its fail-on-warning patterns after every test row, so the pattern is armed
// again just before the log sees each warning: it looks at the declared (ignored) messages first.
void failingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (inHandler || !testLogHandler) {
        // A message from inside the test log itself: print it, never loop.
        fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    inHandler = true;
    // The pattern list is not guarded: only the test thread arms it.
    if (isWarningOrWorse(type) && QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
    testLogHandler(type, context, message);
    inHandler = false;
}
} // namespace

void failOnUnexpectedWarnings()
{
    testLogHandler = qInstallMessageHandler(failingHandler);
}

void expectSuspensions(int count, const QString &path, bool ioError)
{
    const QString pattern = QRegularExpression::escape(path + QStringLiteral(" --- Execution suspended ---"))
        + (ioError ? QStringLiteral(" IOError") : QStringLiteral("(?! IOError)"));
    for (int i = 0; i < count; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

void stopFailingOnWarnings()
{
    if (testLogHandler)
        qInstallMessageHandler(testLogHandler);
    testLogHandler = nullptr;
}

void prepare()
{
    // Test paths live under the home folder; each run gets its own, so test programs of the same
    // name running at once (other checkouts, repeated runs) never share their files.
    static QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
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
