/*
 * Looks a text up in a fixed two-level table, first by system, then by key.
 */
#include "MeasuringSystemBundle.h"

#include <QHash>

namespace ledgerwick {

QString MeasuringSystemBundle::text(const QString &system, const QString &key)
{
    static const QHash<QString, QHash<QString, QString>> bundles {
        {QStringLiteral("us"), {{QStringLiteral("liquid_volume_unit_abb"), QStringLiteral("gal")}}},
        {QStringLiteral("metric"), {{QStringLiteral("liquid_volume_unit_abb"), QStringLiteral("L")}}},
    };
    // An unknown system gives an empty inner hash, so the second lookup still works.
    return bundles.value(system).value(key);
}

} // namespace ledgerwick
