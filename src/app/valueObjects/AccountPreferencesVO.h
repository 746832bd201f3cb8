/*
 * Keeps account settings as properties that QML can bind to. Each setter returns early on an equal
 * value, then stores and emits, so a listener already reads the new value from the getter.
 * Currency and measuringsystem also emit propertyChange with the old and new value, after their
 * own signal; date_format and translation_locale do not. The two object settings are held through
 * QPointer, which neither owns them nor keeps them alive.
 */
#pragma once

#include "AccountCurrencyVO.h"
#include "AccountDateFormatVO.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The signed-in account's preferences (currency, measuring system, language, date format). */
class AccountPreferencesVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ledgerwick::AccountDateFormatVO *date_format READ date_format WRITE setDate_format NOTIFY date_formatChanged)
    Q_PROPERTY(ledgerwick::AccountCurrencyVO *currency READ currency WRITE setCurrency NOTIFY currencyChanged)
    Q_PROPERTY(
        QString translation_locale READ translation_locale WRITE setTranslation_locale NOTIFY translation_localeChanged)
    /** "us" selects bracketed negative numbers. */
    Q_PROPERTY(QString measuringsystem READ measuringsystem WRITE setMeasuringsystem NOTIFY measuringsystemChanged)
public:
    Q_INVOKABLE explicit AccountPreferencesVO(QObject *parent = nullptr) : QObject(parent) { }

    AccountDateFormatVO *date_format() const { return m_date_format; }
    AccountCurrencyVO *currency() const { return m_currency; }
    QString translation_locale() const { return m_translation_locale; }
    QString measuringsystem() const { return m_measuringsystem; }

    void setDate_format(AccountDateFormatVO *v)
    {
        if (v == m_date_format)
            return;
        m_date_format = v;
        emit date_formatChanged();
    }
    void setCurrency(AccountCurrencyVO *v)
    {
        if (v == m_currency)
            return;
        // Read before the overwrite, since propertyChange needs the previous object; it is null if
        // none was set or if that object has been destroyed meanwhile.
        QObject *old = m_currency;
        m_currency = v;
        emit currencyChanged();
        // Both values travel as QObject pointers, so a listener unpacks the same type for old and
        // new.
        emit propertyChange(QStringLiteral("currency"), QVariant::fromValue(old), QVariant::fromValue<QObject *>(v));
    }
    void setTranslation_locale(const QString &v)
    {
        if (v == m_translation_locale)
            return;
        m_translation_locale = v;
        emit translation_localeChanged();
    }
    void setMeasuringsystem(const QString &v)
    {
        if (v == m_measuringsystem)
            return;
        const QString old = m_measuringsystem;
        m_measuringsystem = v;
        emit measuringsystemChanged();
        emit propertyChange(QStringLiteral("measuringsystem"), old, v);
    }

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void date_formatChanged();
    void currencyChanged();
    void translation_localeChanged();
    void measuringsystemChanged();

private:
    // A QPointer turns null when its object is destroyed, so the getters then return null without
    // a change signal.
    QPointer<AccountDateFormatVO> m_date_format;
    QPointer<AccountCurrencyVO> m_currency;
    QString m_translation_locale, m_measuringsystem;
};

} // namespace ledgerwick
