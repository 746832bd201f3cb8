/*
 * Brings the code to text first, whatever type it arrived in, then matches it exactly against the
 * known codes; "01" or " 1" therefore finds nothing.
 */
#include "app/valueObjects/pos/POSLinkPLEntryMode.h"

#include <cmath>

namespace ledgerwick::pos {

QString POSLinkPLEntryMode::getPLEntryModeByCode(const QVariant &code)
{
    QString text;
    switch (code.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        text = code.toString();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        // A number read from JSON comes as a double; only a whole one names a code.
        const double v = code.toDouble();
        // 2.0 becomes "2", while 2.5, NaN and infinity leave the text empty. The size limit keeps
        // the cast within the range of qint64.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e9)
            text = QString::number(static_cast<qint64>(v));
        break;
    }
    // Other types, such as bool or an invalid variant, leave the text empty and so give no name.
    default:
        break;
    }
    if (text == u"0")
        return QStringLiteral("MANUAL");
    if (text == u"1")
        return QStringLiteral("SWIPE");
    if (text == u"2")
        return QStringLiteral("CONTACTLESS");
    if (text == u"3")
        return QStringLiteral("SCANNER");
    return QString();
}

} // namespace ledgerwick::pos
