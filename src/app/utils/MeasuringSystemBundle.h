#pragma once

#include <QString>

namespace ledgerwick {

/** The texts of the bundle an account's measuring system names ("us", "metric"), such as its volume unit. */
class MeasuringSystemBundle
{
public:
    /** The text of `key` in the bundle `system`; empty when the bundle or the key is unknown. */
    static QString text(const QString &system, const QString &key);
};

} // namespace ledgerwick
