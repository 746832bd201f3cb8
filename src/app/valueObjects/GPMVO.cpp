#include "GPMVO.h"

#include <cmath>

namespace ledgerwick {

namespace {

/**
 * floor(text × 10000) ÷ 100 worked on the decimal digits of the text, so that "0.57" gives 57:
 * in binary reals 0.57 × 10000 is just below 5700. False when the text is no plain decimal.
 */
bool percentFromDigits(QStringView text, double *out)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    QString digits;
    qsizetype point = -1;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
        else if (c == u'.' && point < 0)
            point = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return false;
    qsizetype exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        bool ok = false;
        exponent = t.mid(i + 1).toInt(&ok);
        if (!ok)
            return false;
        i = t.size();
    }
    if (i != t.size())
        return false;
    if (point < 0)
        point = digits.size();
    // The decimal point moves four places right: digits[0, cut) are the whole part of text × 10000.
    const qsizetype cut = point + exponent + 4;
    if (cut > 17)
        return false; // beyond exact integers: the binary product is as good
    QStringView whole = cut <= 0 ? QStringView() : QStringView(digits).first(std::min(cut, digits.size()));
    double scaled = 0;
    for (const QChar c : whole)
        scaled = scaled * 10 + (c.unicode() - u'0');
    for (qsizetype k = digits.size(); k < cut; ++k)
        scaled *= 10;
    bool fraction = false;
    for (qsizetype k = std::max<qsizetype>(cut, 0); k < digits.size(); ++k)
        fraction = fraction || digits[k] != u'0';
    if (negative) {
        scaled = -scaled;
        if (fraction)
            scaled -= 1; // toward minus infinity
    }
    *out = scaled / 100;
    return true;
}

} // namespace

QDateTime GPMVO::dateTime() const
{
    if (!m_dateTime && !date().isNull())
        m_dateTime = records::parseDate(date());
    return m_dateTime.value_or(QDateTime());
}

double GPMVO::gpmPercent() const
{
    if (std::isnan(m_gpmPercent)) {
        double p = 0;
        if (!percentFromDigits(gpm(), &p))
            p = std::floor(records::toNumber(gpm()) * 10000) / 100;
        m_gpmPercent = p; // NaN stays uncached, so it is worked out again
    }
    return m_gpmPercent;
}

} // namespace ledgerwick
