#pragma once

#include "CurrencyRawNumberFormatter.h"
#include "UnitRawNumberFormatter.h"
#include "brenlo/tools/DateTimeFormatter.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ledgerwick {

class AccountPreferencesVO;

/**
 * The app's formatter set. Its four settings follow the signed-in account's preferences and are
 * pushed into every currency formatter (symbol, positive and negative amount codes) and every
 * number and percent formatter (negative-number code). Screens only read the formatters.
 */
class F : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ledgerwick::CurrencyRawNumberFormatter *currency0 READ currency0 CONSTANT)
    Q_PROPERTY(ledgerwick::CurrencyRawNumberFormatter *currency2 READ currency2 CONSTANT)
    Q_PROPERTY(ledgerwick::CurrencyRawNumberFormatter *currency2TrZeros READ currency2TrZeros CONSTANT)
    Q_PROPERTY(ledgerwick::CurrencyRawNumberFormatter *currency3 READ currency3 CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *date READ date CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *dayMonthTime READ dayMonthTime CONSTANT)
    /** "yyyy-MM-dd'T'HH:mm:ss", the form the inventory service reads. */
    Q_PROPERTY(brenlo::DateTimeFormatter *isoDateTime READ isoDateTime CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *monthDay READ monthDay CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number0 READ number0 CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number0BlankZero READ number0BlankZero CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number1 READ number1 CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number2 READ number2 CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number3 READ number3 CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *number3TrZeros READ number3TrZeros CONSTANT)
    /** Percent formatters take percentages (12.5 for 12.5 %) and add the "%" themselves. */
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *percent0 READ percent0 CONSTANT)
    Q_PROPERTY(ledgerwick::UnitRawNumberFormatter *percent1 READ percent1 CONSTANT)
    /** 0 "(n)", 1 "-n". */
    Q_PROPERTY(int negativeNumberFormat READ negativeNumberFormat WRITE setNegativeNumberFormat NOTIFY
            negativeNumberFormatChanged)
    /** 0 "(¤n)", 1 "-¤n", 4 "(n¤)", 5 "-n¤". */
    Q_PROPERTY(int negativeCurrencyFormat READ negativeCurrencyFormat WRITE setNegativeCurrencyFormat NOTIFY
            negativeCurrencyFormatChanged)
    /** 0 "¤n", 1 "n¤". */
    Q_PROPERTY(int positiveCurrencyFormat READ positiveCurrencyFormat WRITE setPositiveCurrencyFormat NOTIFY
            positiveCurrencyFormatChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol WRITE setCurrencySymbol NOTIFY currencySymbolChanged)
public:
    /** No default constructor: QML takes the context's set through create(). */
    explicit F(QObject *parent);

    /**
     * The set of the running app: the one its context installed, else a built-in one with the
     * default settings (code without a context: records mapped in tools and tests).
     */
    static F *getInstance();
    /** Makes `f` the set getInstance() gives while it lives; null goes back to the built-in one. */
    static void setInstance(F *f);
    /** QML gets the one set, owned by C++. */
    static F *create(QQmlEngine *, QJSEngine *);

    CurrencyRawNumberFormatter *currency0() const { return m_currency0; }
    CurrencyRawNumberFormatter *currency2() const { return m_currency2; }
    CurrencyRawNumberFormatter *currency2TrZeros() const { return m_currency2TrZeros; }
    CurrencyRawNumberFormatter *currency3() const { return m_currency3; }
    brenlo::DateTimeFormatter *date() const { return m_date; }
    brenlo::DateTimeFormatter *dayMonthTime() const { return m_dayMonthTime; }
    brenlo::DateTimeFormatter *isoDateTime() const { return m_isoDateTime; }
    brenlo::DateTimeFormatter *monthDay() const { return m_monthDay; }
    UnitRawNumberFormatter *number0() const { return m_number0; }
    UnitRawNumberFormatter *number0BlankZero() const { return m_number0BlankZero; }
    UnitRawNumberFormatter *number1() const { return m_number1; }
    UnitRawNumberFormatter *number2() const { return m_number2; }
    UnitRawNumberFormatter *number3() const { return m_number3; }
    UnitRawNumberFormatter *number3TrZeros() const { return m_number3TrZeros; }
    UnitRawNumberFormatter *percent0() const { return m_percent0; }
    UnitRawNumberFormatter *percent1() const { return m_percent1; }

    int negativeNumberFormat() const { return m_negativeNumberFormat; }
    void setNegativeNumberFormat(int v);
    int negativeCurrencyFormat() const { return m_negativeCurrencyFormat; }
    void setNegativeCurrencyFormat(int v);
    int positiveCurrencyFormat() const { return m_positiveCurrencyFormat; }
    void setPositiveCurrencyFormat(int v);
    QString currencySymbol() const { return m_currencySymbol; }
    void setCurrencySymbol(const QString &v);

    /**
     * Sets the four settings from the account's preferences: bracketed negative numbers for the
     * measuring system "us" (a leading minus otherwise), the currency's sign, the sign before the
     * amount for the position "prepend" (behind it otherwise), and negative amounts in brackets
     * or with a minus as the currency's `brackets` says. Without a currency record the currency
     * settings stay as they are.
     */
    void applyAccountPreferences(const AccountPreferencesVO *preferences);

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void negativeNumberFormatChanged();
    void negativeCurrencyFormatChanged();
    void positiveCurrencyFormatChanged();
    void currencySymbolChanged();

private:
    void bindSettings();

    CurrencyRawNumberFormatter *m_currency0;
    CurrencyRawNumberFormatter *m_currency2;
    CurrencyRawNumberFormatter *m_currency2TrZeros;
    CurrencyRawNumberFormatter *m_currency3;
    brenlo::DateTimeFormatter *m_date;
    brenlo::DateTimeFormatter *m_dayMonthTime;
    brenlo::DateTimeFormatter *m_isoDateTime;
    brenlo::DateTimeFormatter *m_monthDay;
    UnitRawNumberFormatter *m_number0;
    UnitRawNumberFormatter *m_number0BlankZero;
    UnitRawNumberFormatter *m_number1;
    UnitRawNumberFormatter *m_number2;
    UnitRawNumberFormatter *m_number3;
    UnitRawNumberFormatter *m_number3TrZeros;
    UnitRawNumberFormatter *m_percent0;
    UnitRawNumberFormatter *m_percent1;

    int m_negativeNumberFormat = 0;
    int m_negativeCurrencyFormat = 0;
    int m_positiveCurrencyFormat = 0;
    QString m_currencySymbol = QStringLiteral("$");
};

} // namespace ledgerwick
