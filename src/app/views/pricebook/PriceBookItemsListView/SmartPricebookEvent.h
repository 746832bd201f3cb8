#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace ledgerwick {

/** What an outside code lookup found: `data` is the list of proposals, or null when it failed. */
struct SmartPricebookEvent
{
    static inline const QString RESULT = QStringLiteral("result");

    QString type = RESULT;
    QVariant data;
};

} // namespace ledgerwick

Q_DECLARE_METATYPE(ledgerwick::SmartPricebookEvent)
