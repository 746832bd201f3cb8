/*
 * Supplies the negative affixes of plain numbers by turning the pattern code into a layout that is
 * split around its "n".
 */
#include "NumberFormatter.h"

namespace brenlo {

namespace {

QString negativeLayout(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("(n)");
    case 2:
        return QStringLiteral("- n");
    case 3:
        return QStringLiteral("n-");
    case 4:
        return QStringLiteral("n -");
    // Code 1 and unknown codes land here, so a negative figure keeps its minus sign.
    default:
        return QStringLiteral("-n");
    }
}

} // namespace

NumberFormatter::NumberFormatter(QObject *parent) : DecimalFormatter(0, false, parent)
{ }

IcuNumberFormat::Affixes NumberFormatter::negativeAffixes() const
{
    return IcuNumberFormat::Affixes::fromLayout(negativeLayout(m_negativeNumberFormat));
}

} // namespace brenlo
