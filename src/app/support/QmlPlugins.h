#pragma once

// The app's static QML modules; include once in each program that opens the app's QML.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(BrenloPlugin)
Q_IMPORT_QML_PLUGIN(Brenlo_UiPlugin)
Q_IMPORT_QML_PLUGIN(LedgerwickPlugin)
Q_IMPORT_QML_PLUGIN(Ledgerwick_UiPlugin)
