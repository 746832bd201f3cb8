#pragma once

#include "app/valueObjects/LocaleVO.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The seven offered languages, in the picker's order. */
class LocalizationsArray : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList localizations READ localizationsList CONSTANT)
public:
    static constexpr auto DEFAULT_LOCALE = "en_US";

    explicit LocalizationsArray(QObject *parent = nullptr);

    const QList<LocaleVO *> &localizations() const { return m_rows; }
    QVariantList localizationsList() const;
    Q_INVOKABLE bool isLocaleExists(const QString &locale) const;
    /** The row's own name with `localized`, else its picker entry; empty for a locale without a row. */
    Q_INVOKABLE QString getLabel(const QString &locale, bool localized = false) const;
    /** The row of that locale, or null. */
    Q_INVOKABLE ledgerwick::LocaleVO *find(const QString &locale) const;

private:
    QList<LocaleVO *> m_rows;
};

} // namespace ledgerwick
