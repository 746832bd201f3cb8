/*
 * Carries a navigation choice as two strings: the type says what happened, the option says which
 * entry was meant. Unlike the bus messages, the class has no message base and no selector, so it
 * has to be handed to its receiver directly. Neither string is checked against the constants, so a
 * receiver has to cope with an unknown or empty option.
 */
#pragma once

#include <QString>

namespace ledgerwick {

/** An option chosen in the drawer or the bottom bar; the shell routes it. */
class NavigationEvent
{
public:
    // This is a value for `type`; the constants below it are values for `option`.
    static inline const QString ITEM_SELECTED = QStringLiteral("itemSelected");

    static inline const QString SIGN_OUT_OPTION = QStringLiteral("sign_out");
    // "locations" and "locations_list" are separate options, so a router has to compare the whole
    // text, not a prefix.
    static inline const QString LOCATIONS_OPTION = QStringLiteral("locations");
    static inline const QString LOCATION_SUMMARY = QStringLiteral("location_summary");
    static inline const QString LOCATIONS_LIST = QStringLiteral("locations_list");
    static inline const QString PRICEBOOK = QStringLiteral("pricebook");
    static inline const QString RECEIVE_PURCHASES = QStringLiteral("receive_purchases");
    // The text ends in "_invoice" although the constant's name does not, so use the constant
    // instead of deriving the text from its name.
    static inline const QString DOCS_AND_FILES_MERCHANDISE = QStringLiteral("docs_and_files_merchandise_invoice");
    static inline const QString DOCS_AND_FILES_FUEL = QStringLiteral("docs_and_files_fuel");
    static inline const QString DOCS_AND_FILES_EXPENSE = QStringLiteral("docs_and_files_expense");
    static inline const QString DOCS_AND_FILES_LOTTERY = QStringLiteral("docs_and_files_lottery");
    static inline const QString START_SOFTWARE_BARCODE_SCAN = QStringLiteral("start_software_barcode_scan");
    static inline const QString CYCLE_COUNT = QStringLiteral("cycle_count");
    static inline const QString SHELF_TAGS = QStringLiteral("shelf_tags");
    static inline const QString KRV_LIVE = QStringLiteral("krv_live");
    static inline const QString BRENLO = QStringLiteral("brenlo");
    static inline const QString KRV_POS_JOURNAL = QStringLiteral("krv_pos_journal");
    static inline const QString HOME_OPTION = QStringLiteral("home");
    static inline const QString ADD_LOCATION_OPTION = QStringLiteral("add_location");
    static inline const QString PROFILE_OPTION = QStringLiteral("profile");
    static inline const QString HISTORY_OPTION = QStringLiteral("history");
    static inline const QString FAVORITES_OPTION = QStringLiteral("favorites");
    static inline const QString ABOUT_OPTION = QStringLiteral("about");

    explicit NavigationEvent(QString type, QString option = {}) : type(std::move(type)), option(std::move(option)) { }

    QString type;
    QString option;
};

} // namespace ledgerwick
