#pragma once

#include "CurrencyFormatter.h"
#include "DateTimeFormatter.h"
#include "NumberFormatter.h"
#include "brenlo/context/ContextBase.h"

namespace brenlo {

/**
 * The library's own formatter set, independent of the account: receipts and order look-ups.
 * Not a QML type: the app module re-exports this module, so a second "F" would hide the app's.
 */
class F : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(brenlo::CurrencyFormatter *currency READ currency CONSTANT)
    Q_PROPERTY(brenlo::CurrencyFormatter *currency1 READ currency1 CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *date READ date CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *dateForPrint READ dateForPrint CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *dateTime READ dateTime CONSTANT)
    /** "yyyy-MM-dd HH:mm:ss", the form the back office's filters read. */
    Q_PROPERTY(brenlo::DateTimeFormatter *dateTimeFull READ dateTimeFull CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *hoursMinutes READ hoursMinutes CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *monthDay READ monthDay CONSTANT)
    Q_PROPERTY(brenlo::NumberFormatter *number0 READ number0 CONSTANT)
    Q_PROPERTY(brenlo::NumberFormatter *number1 READ number1 CONSTANT)
    Q_PROPERTY(brenlo::NumberFormatter *number2 READ number2 CONSTANT)
    Q_PROPERTY(brenlo::DateTimeFormatter *time READ time CONSTANT)
public:
    /** The one set, made at the first call. */
    static F *getInstance();

    CurrencyFormatter *currency() const { return m_currency; }
    CurrencyFormatter *currency1() const { return m_currency1; }
    DateTimeFormatter *date() const { return m_date; }
    DateTimeFormatter *dateForPrint() const { return m_dateForPrint; }
    DateTimeFormatter *dateTime() const { return m_dateTime; }
    DateTimeFormatter *dateTimeFull() const { return m_dateTimeFull; }
    DateTimeFormatter *hoursMinutes() const { return m_hoursMinutes; }
    DateTimeFormatter *monthDay() const { return m_monthDay; }
    NumberFormatter *number0() const { return m_number0; }
    NumberFormatter *number1() const { return m_number1; }
    NumberFormatter *number2() const { return m_number2; }
    DateTimeFormatter *time() const { return m_time; }

private:
    F();

    CurrencyFormatter *m_currency;
    CurrencyFormatter *m_currency1;
    DateTimeFormatter *m_date;
    DateTimeFormatter *m_dateForPrint;
    DateTimeFormatter *m_dateTime;
    DateTimeFormatter *m_dateTimeFull;
    DateTimeFormatter *m_hoursMinutes;
    DateTimeFormatter *m_monthDay;
    NumberFormatter *m_number0;
    NumberFormatter *m_number1;
    NumberFormatter *m_number2;
    DateTimeFormatter *m_time;
};

} // namespace brenlo
