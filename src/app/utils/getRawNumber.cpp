#include "getRawNumber.h"

#include "brenlo/tools/PlainNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ledgerwick {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Exponent
{
    qsizetype begin = -1; // the "e"
    qsizetype sign = -1; // its "+" or "-", if any
    qsizetype end = -1; // after its last digit
};

// An "e" or "E" right after a digit of the mantissa (or after its point) and followed by an
// optionally signed run of digits.
Exponent findExponent(const QString &s)
{
    const qsizetype n = s.size();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar c = s.at(i);
        if (c != u'e' && c != u'E')
            continue;
        const QChar before = s.at(i - 1);
        if (!isDigit(before) && !(before == u'.' && i >= 2 && isDigit(s.at(i - 2))))
            continue;
        qsizetype j = i + 1;
        Exponent e;
        if (s.at(j) == u'+' || s.at(j) == u'-')
            e.sign = j++;
        if (j >= n || !isDigit(s.at(j)))
            continue;
        while (j < n && isDigit(s.at(j)))
            ++j;
        e.begin = i;
        e.end = j;
        return e;
    }
    return {};
}

// Whether a number too far out for a double lies below 1 in magnitude (so it is nearest to 0).
bool belowOne(const std::string &mantissa, long long exponent)
{
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string::npos)
        return true;
    const long long magnitude
        = firstNonZero < point ? (long long)(point - firstNonZero) - 1 : -(long long)(firstNonZero - point);
    return magnitude + exponent < 0;
}

} // namespace

double getRawNumber(const QString &text)
{
    const Exponent e = findExponent(text);
    bool negative = false;
    std::string mantissa;
    mantissa.reserve(size_t(text.size()) + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (e.begin >= 0 && i >= e.begin && i < e.end)
            continue;
        const QChar c = text.at(i);
        if (c == u')' || c == u'-')
            negative = true;
        else if (isDigit(c) || c == u'.')
            mantissa.push_back(char(c.unicode()));
    }
    if (mantissa.empty())
        return negative ? -0.0 : 0.0;
    // from_chars takes no sign, so a lone point or two points stop it before the end.
    std::string number = mantissa;
    if (e.begin >= 0) {
        number += 'e';
        if (e.sign >= 0)
            number += char(text.at(e.sign).unicode());
        for (qsizetype i = (e.sign >= 0 ? e.sign : e.begin) + 1; i < e.end; ++i)
            number += char(text.at(i).unicode());
    }
    double value = 0;
    const char *first = number.data();
    const char *last = first + number.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    const qsizetype mantissaEnd = qsizetype(mantissa.size());
    if (ec == std::errc::invalid_argument || end - first < mantissaEnd)
        return std::numeric_limits<double>::quiet_NaN();
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest it can hold.
        long long exponent = 0;
        if (e.begin >= 0) {
            for (qsizetype i = (e.sign >= 0 ? e.sign : e.begin) + 1; i < e.end && exponent < 100000; ++i)
                exponent = exponent * 10 + (text.at(i).unicode() - u'0');
            if (e.sign >= 0 && text.at(e.sign) == u'-')
                exponent = -exponent;
        }
        value = belowOne(mantissa, exponent) ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (end != last) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

double getRawNumber(const QVariant &value)
{
    double n = 0;
    if (brenlo::numericValue(value, &n))
        return n;
    return getRawNumber(brenlo::valueText(value));
}

} // namespace ledgerwick
