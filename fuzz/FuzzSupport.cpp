/*
 * Prepares the process once for the fuzz targets: the first call creates the application, and its
 * static pointer makes later calls return before they repeat any step.
 */
#include "FuzzSupport.h"

#include "app/context/ApplicationContext.h"

#include <QStandardPaths>

namespace lwfuzz {

void setUp(int *argc, char ***argv)
{
    static QCoreApplication *app = nullptr;
    if (app)
        return;
    app = new QCoreApplication(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    if (!qEnvironmentVariableIsSet("LW_FUZZ_LOG")) // LW_FUZZ_LOG=1 shows why an input was refused
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    ledgerwick::registerRecordTypes();
}

} // namespace lwfuzz
