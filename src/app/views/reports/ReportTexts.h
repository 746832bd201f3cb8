#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

/** The "Localisation" texts of the report screens: the loaded translation, else the English text. */
class ReportTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ReportTexts *create(QQmlEngine *, QJSEngine *);
    /** The text of a key; an unknown key without a translation gives the key itself. */
    Q_INVOKABLE static QString text(const QString &key);
};

} // namespace ledgerwick
