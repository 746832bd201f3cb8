/*
 * Builds full product codes in steps: body fits the code to its type's length, getWithCheckDigit
 * appends the check digit, and toGTIN widens the result to 14.
 */
#include "UPCAGenerator.h"

namespace ledgerwick {

QString UPCAGenerator::getWithCheckDigit(const QString &code)
{
    int sum = 0;
    bool valid = true;
    // From the right: weights 3, 1, 3, 1, ...
    for (qsizetype i = code.size() - 1, position = 0; i >= 0; --i, ++position) {
        const QChar c = code.at(i);
        int digit = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (!c.isSpace()) {
            valid = false;
            break;
        }
        sum += position % 2 == 0 ? 3 * digit : digit;
    }
    // The outer remainder turns 10 into 0: "1234567" sums to 60, so the digit is 0, not 10. A
    // space adds 0 but still takes up a weight position.
    const int check = valid ? (10 - sum % 10) % 10 : 0;
    return code + QChar(QLatin1Char(char('0' + check)));
}

QString UPCAGenerator::body(const QString &code, int length)
{
    // Cutting keeps the left end, so a full 12-digit UPC-A code loses its check digit here and
    // gets a newly computed one.
    return code.left(length).rightJustified(length, QLatin1Char('0'));
}

QString UPCAGenerator::toUPC(const QString &code)
{
    return body(code, 11);
}

QString UPCAGenerator::toEAN8(const QString &code)
{
    return body(code, 7);
}

QString UPCAGenerator::toEAN13(const QString &code)
{
    return body(code, 12);
}

QString UPCAGenerator::toProductCodeWithCheckDigit(const QString &code, const QString &type)
{
    if (code.isEmpty() || type.isNull())
        return {};
    if (type == CODE_UPCA)
        return getWithCheckDigit(toUPC(code));
    if (type == CODE_EAN8)
        return getWithCheckDigit(toEAN8(code));
    if (type == CODE_EAN13)
        return getWithCheckDigit(toEAN13(code));
    // CODE_UPCE has no branch above and ends here, so toGTIN gives null for it too.
    return {};
}

QString UPCAGenerator::toGTIN(const QString &code, const QString &type)
{
    const QString full = toProductCodeWithCheckDigit(code, type);
    if (full.isEmpty())
        return {};
    return full.rightJustified(14, QLatin1Char('0'));
}

} // namespace ledgerwick
