/*
 * Builds the formatters that screens read and keeps the currency and number ones in line with four
 * settings. The constructor makes them as children of the F and pushes the default settings once.
 * After that a setter stores a changed value, pushes all settings again through bindSettings() and
 * only then emits its two signals. Callers reach the set through getInstance(), which prefers the
 * one given to setInstance(). The date formatters take no part in the settings.
 */
#include "F.h"

#include "app/valueObjects/AccountCurrencyVO.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "platform/context/Context.h"

#include <QJSEngine>
#include <QPointer>

namespace ledgerwick {

namespace {

CurrencyRawNumberFormatter *money(QObject *parent, int fractionDigits, bool trailingZeros = false)
{
    auto *f = new CurrencyRawNumberFormatter(parent);
    f->setFractionalDigits(fractionDigits);
    f->setTrailingZeros(trailingZeros);
    return f;
}

UnitRawNumberFormatter *number(QObject *parent, int fractionDigits, bool trailingZeros = false,
    const QString &unit = QString(), bool blankZero = false)
{
    auto *f = new UnitRawNumberFormatter(parent);
    f->setFractionalDigits(fractionDigits);
    f->setTrailingZeros(trailingZeros);
    f->setUnitString(unit);
    f->setReturnBlankZero(blankZero);
    return f;
}

} // namespace

F::F(QObject *parent)
    : QObject(parent),
      m_currency0(money(this, 0)),
      m_currency2(money(this, 2)),
      m_currency2TrZeros(money(this, 2, true)),
      m_currency3(money(this, 3)),
      m_date(new brenlo::DateTimeFormatter(QStringLiteral("MM/dd/yyyy"), this)),
      m_dayMonthTime(new brenlo::DateTimeFormatter(QStringLiteral("d MMM HH:mm"), this)),
      m_isoDateTime(new brenlo::DateTimeFormatter(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"), this)),
      m_monthDay(new brenlo::DateTimeFormatter(QStringLiteral("MMM d"), this)),
      m_number0(number(this, 0)),
      m_number0BlankZero(number(this, 0, false, QString(), true)),
      m_number1(number(this, 1)),
      m_number2(number(this, 2)),
      m_number3(number(this, 3)),
      m_number3TrZeros(number(this, 3, true)),
      m_percent0(number(this, 0, false, QStringLiteral("%"))),
      m_percent1(number(this, 1, false, QStringLiteral("%")))
{
    bindSettings();
}

namespace {

// The QPointer turns null when the installed set is deleted, so getInstance() then falls back to
// the built-in set instead of returning a dangling pointer.
QPointer<F> &installed()
{
    static QPointer<F> f;
    return f;
}

} // namespace

F *F::getInstance()
{
    if (F *f = installed())
        return f;
    // Never deleted, so nothing that kept one of its formatters outlives it.
    static F *const builtIn = new F(nullptr);
    return builtIn;
}

void F::setInstance(F *f)
{
    installed() = f;
}

F *F::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<F>(engine);
}

// Pushes every setting, whichever one changed. A formatter added to the class must also join the
// matching list here, or it keeps its own defaults.
void F::bindSettings()
{
    for (CurrencyRawNumberFormatter *f : {m_currency0, m_currency2, m_currency2TrZeros, m_currency3}) {
        f->setCurrencySymbol(m_currencySymbol);
        f->setPositiveCurrencyFormat(m_positiveCurrencyFormat);
        f->setNegativeCurrencyFormat(m_negativeCurrencyFormat);
    }
    for (UnitRawNumberFormatter *f :
        {m_number0, m_number0BlankZero, m_number1, m_number2, m_number3, m_number3TrZeros, m_percent0, m_percent1})
        f->setNegativeNumberFormat(m_negativeNumberFormat);
}

void F::setNegativeNumberFormat(int v)
{
    if (v == m_negativeNumberFormat)
        return;
    const int old = m_negativeNumberFormat;
    m_negativeNumberFormat = v;
    // Pushed before the signals, so a slot that formats a value again already gets the new code.
    bindSettings();
    emit negativeNumberFormatChanged();
    emit propertyChange(QStringLiteral("negativeNumberFormat"), old, v);
}

void F::setNegativeCurrencyFormat(int v)
{
    if (v == m_negativeCurrencyFormat)
        return;
    const int old = m_negativeCurrencyFormat;
    m_negativeCurrencyFormat = v;
    bindSettings();
    emit negativeCurrencyFormatChanged();
    emit propertyChange(QStringLiteral("negativeCurrencyFormat"), old, v);
}

void F::setPositiveCurrencyFormat(int v)
{
    if (v == m_positiveCurrencyFormat)
        return;
    const int old = m_positiveCurrencyFormat;
    m_positiveCurrencyFormat = v;
    bindSettings();
    emit positiveCurrencyFormatChanged();
    emit propertyChange(QStringLiteral("positiveCurrencyFormat"), old, v);
}

void F::setCurrencySymbol(const QString &v)
{
    if (v == m_currencySymbol)
        return;
    const QString old = m_currencySymbol;
    m_currencySymbol = v;
    bindSettings();
    emit currencySymbolChanged();
    emit propertyChange(QStringLiteral("currencySymbol"), old, v);
}

void F::applyAccountPreferences(const AccountPreferencesVO *preferences)
{
    // Without preferences all four settings stay as they are, those of an earlier account
    // included.
    if (!preferences)
        return;
    setNegativeNumberFormat(preferences->measuringsystem() == QLatin1String("us") ? 0 : 1);
    const AccountCurrencyVO *currency = preferences->currency();
    if (!currency)
        return;
    const bool prepend = currency->position() == QLatin1String("prepend");
    // Each setter emits on its own, so a listener can see the new sign together with the old
    // amount codes until the last call has run.
    setCurrencySymbol(currency->sign());
    setPositiveCurrencyFormat(prepend ? 0 : 1);
    // Brackets give code 0 or 4 and a minus gives 1 or 5, the higher one with the sign behind the
    // amount. An unbracketed "€" that is not prepended gets positive code 1 and negative code 5:
    // "5€" and "-5€".
    if (currency->brackets())
        setNegativeCurrencyFormat(prepend ? 0 : 4);
    else
        setNegativeCurrencyFormat(prepend ? 1 : 5);
}

} // namespace ledgerwick
