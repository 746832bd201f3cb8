/*
 * Gives a product name its chart colour: from a fixed table by exact, case-sensitive match, or
 * else from the sum of its character codes, so names with the same letters share a colour.
 */
#include "GetProductColor.h"

#include <QHash>

#include <cmath>

namespace ledgerwick {

uint GetProductColor::GetProductColorByName(const QString &name)
{
    static const QHash<QString, uint> fixed = {
        {QStringLiteral("Regular"), 0x203DAB},
        {QStringLiteral("Plus"), 0x128F14},
        {QStringLiteral("Super"), 0xFF7900},
        {QStringLiteral("Diesel"), 0xBB2626},
        {QStringLiteral("Auto Diesel"), 0x7EC600},
        {QStringLiteral("Off Road Diesel"), 0xECB700},
        {QStringLiteral("Diesel-T"), 0xA63700},
        {QStringLiteral("Ultra"), 0x007BB9},
        {QStringLiteral("Waster Water"), 0x610000},
        {QStringLiteral("Kerosene"), 0xB6B6B6},
        {QStringLiteral("Ethanol"), 0x5D5C5C},
        {QStringLiteral("Premium"), 0xFEE142},
        {QStringLiteral("E85"), 0x15B1A8},
        {QStringLiteral("Race"), 0x841B91},
    };
    const auto it = fixed.constFind(name);
    if (it != fixed.cend())
        return it.value();

    // A missing name is coloured like the empty one.
    double s = 0;
    for (const QChar c : name)
        s += c.unicode();
    // The last digit k allows at most k + 1 divisions: "A" goes 65, 6.5, 0.65 and gives 0xA66665,
    // while "dd" (200, k = 0) is divided once and stays at 20.
    const int k = int(std::fmod(s, 10.0));
    for (int i = 0; i <= k && s >= 1; ++i)
        s /= 10;
    if (s < 0.4) {
        if (s < 0.1)
            s += 0.1;
        s += 0.3;
    }
    // The remainder keeps a large s within 32 bits before the cast.
    const double v = std::fmod(std::trunc(s * 16777215.0), 4294967296.0);
    return uint(quint64(v));
}

} // namespace ledgerwick
