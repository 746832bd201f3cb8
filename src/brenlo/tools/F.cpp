/*
 * Builds one fixed set of currency, number and date formatters for the whole process. The helpers
 * finish a formatter's settings before the constructor stores it, and the shared object is the
 * parent of them all.
 */
#include "F.h"

namespace brenlo {

namespace {

CurrencyFormatter *currencyFormatter(QObject *parent, int fractionDigits)
{
    auto *f = new CurrencyFormatter(parent);
    f->setFractionalDigits(fractionDigits);
    // Keeps the decimals in step: with two digits 3.5 gets "3.50", where the number formatters
    // below, which leave trailing zeros off, write "3.5".
    f->setTrailingZeros(true);
    f->setPositiveCurrencyFormat(0);
    f->setNegativeCurrencyFormat(1);
    return f;
}

NumberFormatter *numberFormatter(QObject *parent, int fractionDigits)
{
    auto *f = new NumberFormatter(parent);
    f->setFractionalDigits(fractionDigits);
    f->setNegativeNumberFormat(1);
    return f;
}

} // namespace

// The base class is complete before the members are set, so "this" can already serve as a parent.
F::F()
    : m_currency(currencyFormatter(this, 2)),
      m_currency1(currencyFormatter(this, 1)),
      m_date(new DateTimeFormatter(QStringLiteral("MM/dd/yyyy"), this)),
      m_dateForPrint(new DateTimeFormatter(QStringLiteral("MMM d, yyyy"), this)),
      m_dateTime(new DateTimeFormatter(QStringLiteral("MM/dd/yyyy hh:mm a"), this)),
      m_dateTimeFull(new DateTimeFormatter(QStringLiteral("yyyy-MM-dd HH:mm:ss"), this)),
      m_hoursMinutes(new DateTimeFormatter(QStringLiteral("HH:mm"), this)),
      m_monthDay(new DateTimeFormatter(QStringLiteral("MMM d"), this)),
      m_number0(numberFormatter(this, 0)),
      m_number1(numberFormatter(this, 1)),
      m_number2(numberFormatter(this, 2)),
      m_time(new DateTimeFormatter(QStringLiteral("hh:mm:ss a"), this))
{ }

F *F::getInstance()
{
    // Lives until the app ends; never deleted, so no screen outlives it.
    static F *const instance = new F;
    return instance;
}

} // namespace brenlo
