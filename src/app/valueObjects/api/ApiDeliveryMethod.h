/*
 * Names the delivery codes as texts, not numbers, so they can be compared directly with a text
 * field; their values must stay as the back office knows them.
 */
#pragma once

#include <QString>

namespace ledgerwick::api {

/** The codes of DeliveryVO::method. */
struct DeliveryMethod
{
    static QString SELF_PICKUP() { return QStringLiteral("0"); }
    static QString ADDRESS() { return QStringLiteral("1"); }
    static QString TAKE_OUT() { return QStringLiteral("2"); }
    static QString DINE_IN() { return QStringLiteral("3"); }
    static QString CURBSIDE_PICKUP() { return QStringLiteral("4"); }
};

} // namespace ledgerwick::api
