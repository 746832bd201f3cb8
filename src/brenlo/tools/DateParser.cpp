/*
 * Reads a date text from left to right and answers with a local time, or with an invalid date at
 * the first thing that does not fit. Each Reader call moves the same cursor, so the order of calls
 * in the || chains is the order of the fields in the text. The date is checked in full before the
 * optional time is read.
 */
#include "DateParser.h"

#include "LocalClock.h"

namespace brenlo {

namespace {

class Reader
{
public:
    explicit Reader(const QString &text) : m_s(text), m_i(0), m_end(text.size())
    {
        while (m_i < m_end && m_s.at(m_i).isSpace())
            ++m_i;
        while (m_end > m_i && m_s.at(m_end - 1).isSpace())
            --m_end;
    }
    bool atEnd() const { return m_i >= m_end; }
    // A run of `min` to `max` ASCII digits.
    bool number(int min, int max, int *out, int *length = nullptr)
    {
        int n = 0, len = 0;
        while (m_i < m_end && len < max && m_s.at(m_i) >= u'0' && m_s.at(m_i) <= u'9') {
            n = n * 10 + (m_s.at(m_i).unicode() - u'0');
            ++m_i;
            ++len;
        }
        if (length)
            *length = len;
        *out = n;
        // The digits stay consumed even on failure, so the caller has to give up and cannot try
        // another form from here.
        if (len < min)
            return false;
        // A longer run of digits is no field of ours.
        return !(m_i < m_end && m_s.at(m_i) >= u'0' && m_s.at(m_i) <= u'9');
    }
    bool literal(QChar c)
    {
        if (m_i < m_end && m_s.at(m_i) == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    int spaces()
    {
        int n = 0;
        while (m_i < m_end && m_s.at(m_i).isSpace()) {
            ++m_i;
            ++n;
        }
        return n;
    }
    // "AM" or "PM" in any case: 1 for PM, 0 for AM, -1 for neither.
    int meridiem()
    {
        if (m_end - m_i < 2)
            return -1;
        const QChar a = m_s.at(m_i).toUpper(), m = m_s.at(m_i + 1).toUpper();
        // The cursor moves only on a match; other trailing text stays unread and fails the atEnd()
        // test in parse().
        if (m != u'M' || (a != u'A' && a != u'P'))
            return -1;
        m_i += 2;
        return a == u'P' ? 1 : 0;
    }

private:
    // A reference, so the text must outlive the reader.
    const QString &m_s;
    qsizetype m_i, m_end;
};

} // namespace

QDateTime DateParser::parse(const QString &text)
{
    Reader r(text);
    int a = 0, b = 0, c = 0, lenA = 0, lenC = 0;
    if (!r.number(1, 4, &a, &lenA) || !r.literal(u'/') || !r.number(1, 2, &b) || !r.literal(u'/')
        || !r.number(1, 4, &c, &lenC))
        return {};
    int year, month, day;
    // The number of digits decides the order, not the value: "2024/3/5" starts with the year and
    // "3/5/2024" with the month. "24/3/5" fits neither and is refused.
    if (lenA == 4 && lenC <= 2) {
        year = a, month = b, day = c;
    } else if (lenA <= 2 && lenC == 4) {
        month = a, day = b, year = c;
    } else {
        return {};
    }
    // QDate has no year 0, so daysInMonth() gives 0 there and every day of that year is refused.
    if (month < 1 || month > 12 || day < 1 || day > QDate(year, month, 1).daysInMonth())
        return {};

    int hours = 0, minutes = 0, seconds = 0;
    if (!r.atEnd()) {
        if (r.spaces() == 0 || !r.number(1, 2, &hours) || !r.literal(u':') || !r.number(2, 2, &minutes))
            return {};
        // Without a second colon the seconds stay 0; with one, exactly two digits must follow.
        if (r.literal(u':') && !r.number(2, 2, &seconds))
            return {};
        r.spaces();
        const int pm = r.meridiem();
        if (!r.atEnd())
            return {};
        if (pm >= 0) {
            if (hours < 1 || hours > 12)
                return {};
            // The remainder turns 12 into 0, so 12:05 AM becomes hour 0 and 12:05 PM hour 12,
            // while 2 PM gives 2 + 12 = 14.
            hours = hours % 12 + (pm ? 12 : 0);
        }
        if (hours > 23 || minutes > 59 || seconds > 59)
            return {};
    }
    // The month is passed counted from 0, so March goes in as 2.
    return LocalClock::compose(year, month - 1, day, hours, minutes, seconds);
}

} // namespace brenlo
