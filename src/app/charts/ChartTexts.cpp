/*
 * Looks a key up in the loaded translations and then in a small built-in English table.
 */
#include "ChartTexts.h"

#include <QHash>

namespace ledgerwick {

QString ChartTexts::text(const char *key)
{
    const QString text = qtTrId(key);
    if (text != QLatin1String(key))
        return text;
    static const QHash<QString, QString> english = {
        {QStringLiteral("thousands"), QStringLiteral("Thousands")},
        {QStringLiteral("chart_max"), QStringLiteral("Max")},
        {QStringLiteral("chart_min"), QStringLiteral("Min")},
        {QStringLiteral("chart_avg"), QStringLiteral("Avg")},
    };
    // A key that the table lacks too comes back unchanged.
    return english.value(text, text);
}

} // namespace ledgerwick
