#pragma once

#include <QString>

class QQmlEngine;

namespace ledgerwick {

/**
 * The user interface language: the "Localisation" bundle of one of the offered locales, and the
 * default locale of QLocale and ICU, so formatters and date names follow it.
 */
class Localization
{
public:
    /** The encrypted-store preference with the chosen locale. */
    static constexpr auto LocaleKey = "locale";

    /** Loads that locale's bundle and makes it the default everywhere; engines retranslate. */
    static bool apply(const QString &locale, QQmlEngine *engine = nullptr);
    /** The locale in force (first of the chain), "" before the first apply. */
    static QString current();
    /** The stored locale when it is an offered one, else "en_US". */
    static QString storedLocale();
    /** Applies storedLocale(). */
    static QString applyStored(QQmlEngine *engine = nullptr);
    /** A "Localisation" text; the key itself when no bundle has it. */
    static QString text(const char *key);
};

} // namespace ledgerwick
