/*
 * Switches the interface language, holding the installed translator and the current locale in
 * function-local statics. applyStored() takes the stored locale, or the default one if that is not
 * offered, and hands it to apply(). apply() loads the new bundle before it touches the old
 * translator, so a failed load leaves the language in force.
 */
#include "Localization.h"

#include "EncryptedLocalStorageHelper.h"
#include "app/model/LocalizationsArray.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

#include <unicode/locid.h>

namespace ledgerwick {

namespace {

Q_LOGGING_CATEGORY(lcLocalization, "lw.localization")

QString &currentLocale()
{
    static QString locale;
    return locale;
}

// The application object owns the translator, so this pointer clears itself when the application
// goes.
QPointer<QTranslator> &installed()
{
    static QPointer<QTranslator> t;
    return t;
}

} // namespace

bool Localization::apply(const QString &locale, QQmlEngine *engine)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/Localisation_") + locale + QStringLiteral(".qm"))) {
        qCWarning(lcLocalization) << "no bundle for the locale" << locale;
        delete translator;
        return false;
    }
    if (QTranslator *old = installed()) {
        QCoreApplication::removeTranslator(old);
        old->deleteLater();
    }
    QCoreApplication::installTranslator(translator);
    installed() = translator;
    currentLocale() = locale;
    QLocale::setDefault(QLocale(locale));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(locale.toLatin1().constData()), status);
    // Runs last, so bindings evaluated again see the new translator and both default locales.
    if (engine)
        engine->retranslate();
    return true;
}

QString Localization::current()
{
    return currentLocale();
}

QString Localization::storedLocale()
{
    const QString stored = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(LocaleKey)).toString();
    LocalizationsArray offered;
    return offered.isLocaleExists(stored) ? stored : QString::fromLatin1(LocalizationsArray::DEFAULT_LOCALE);
}

// Returns the locale it tried, even when apply() fails; current() tells the one in force.
QString Localization::applyStored(QQmlEngine *engine)
{
    const QString locale = storedLocale();
    apply(locale, engine);
    return locale;
}

QString Localization::text(const char *key)
{
    return qtTrId(key);
}

} // namespace ledgerwick
