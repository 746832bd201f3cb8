#pragma once

#include <QString>
#include <QStringList>

class QQmlEngine;

namespace ledgerwick {

/** Loads every QML file of the app's modules; any error or QML warning fails. */
class QmlSelfTest
{
public:
    /** The QML files under the modules' resource prefix. */
    static QStringList files();
    /** Loads and creates each file; returns the problems found, one line each. */
    static QStringList run(QQmlEngine &engine, QStringList *loaded = nullptr);
};

} // namespace ledgerwick
