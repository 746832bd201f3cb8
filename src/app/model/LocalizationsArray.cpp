/*
 * Builds a fixed table of languages once, in the constructor, and answers every later question
 * from those same row objects. The text and existence queries go through find(), so they share one
 * matching rule.
 */
#include "LocalizationsArray.h"

namespace ledgerwick {

LocalizationsArray::LocalizationsArray(QObject *parent) : QObject(parent)
{
    const struct
    {
        const char *locale;
        const char *label;
        const char *own;
    } rows[] = {
        {"en_US", "English", "English"},
        {"es_ES", "Español (Spanish)", "Español"},
        {"fr_FR", "Français (French)", "Français"},
        {"de_DE", "Deutsche (German)", "Deutsche"},
        {"it_IT", "Italiano (Italian)", "Italiano"},
        {"pt_PT", "Português (Portuguese)", "Português"},
        {"ru_RU", "Русский (Russian)", "Русский"},
    };
    // Labels and own names hold letters outside ASCII and must be read as UTF-8; the locale codes
    // are plain ASCII, for which Latin-1 is enough.
    for (const auto &r : rows)
        m_rows.append(
            new LocaleVO(QString::fromLatin1(r.locale), QString::fromUtf8(r.label), QString::fromUtf8(r.own), this));
}

QVariantList LocalizationsArray::localizationsList() const
{
    QVariantList out;
    for (LocaleVO *r : m_rows)
        out.append(QVariant::fromValue<QObject *>(r));
    return out;
}

// Linear scan with an exact, case-sensitive match: "fr_FR" finds its row, "fr" or "fr-FR" finds
// none and gives null.
LocaleVO *LocalizationsArray::find(const QString &locale) const
{
    for (LocaleVO *r : m_rows)
        if (r->locale() == locale)
            return r;
    return nullptr;
}

bool LocalizationsArray::isLocaleExists(const QString &locale) const
{
    return find(locale) != nullptr;
}

QString LocalizationsArray::getLabel(const QString &locale, bool localized) const
{
    const LocaleVO *r = find(locale);
    if (!r)
        return QStringLiteral("");
    return localized ? r->localizedLabel() : r->label();
}

} // namespace ledgerwick
