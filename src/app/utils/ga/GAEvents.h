/*
 * Fixed texts for analytics events, grouped by area so that senders share one spelling. They are
 * inline statics, so the header can be included in many sources and still yield one object for
 * each text.
 */
#pragma once

#include <QString>

namespace ledgerwick {

/** Analytics vocabulary of the user's account. */
struct userGAEvents
{
    static inline const QString USER = QStringLiteral("USER");
    static inline const QString SIGN_IN = QStringLiteral("SIGN_IN");
    // The one text here that differs from its member's name, being in lower case; renaming a
    // member leaves its text alone, while editing the text changes the value that its users get.
    static inline const QString APP_RATE_REQUESTED = QStringLiteral("app_rate_requested");
};

/** Analytics vocabulary of the price book and the inventory tools. */
struct pricebookGAEvents
{
    static inline const QString PRICEBOOK = QStringLiteral("PRICEBOOK");
    static inline const QString BARCODE_SCANNED = QStringLiteral("BARCODE_SCANNED");
    static inline const QString INVENTORY_COUNT_UPLOADED = QStringLiteral("INVENTORY_COUNT_UPLOADED");
    static inline const QString SHELF_TAGS_GENERATED = QStringLiteral("SHELF_TAGS_GENERATED");
};

/** Analytics vocabulary of the promotions. */
struct ads
{
    static inline const QString ADS = QStringLiteral("ADS");
    static inline const QString FOLLOWED_TO_EXTERNAL = QStringLiteral("FOLLOWED_TO_EXTERNAL");
    static inline const QString SHOWN_INSIDE_APP = QStringLiteral("SHOWN_INSIDE_APP");
    static inline const QString CALL_CLICK = QStringLiteral("CALL_CLICK");
    static inline const QString CHAT_CLICK = QStringLiteral("CHAT_CLICK");
    static inline const QString KRV = QStringLiteral("KRV");
    static inline const QString BRENLO = QStringLiteral("BRENLO");
};

} // namespace ledgerwick
