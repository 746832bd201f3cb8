#include "ShiftVO.h"

#include "brenlo/tools/DateTimeFormatter.h"

namespace ledgerwick {

namespace {

// Time over date, the date in the lists' blue; the AM/PM marker is always English.
QString twoLines(const QDateTime &date)
{
    if (!date.isValid())
        return QStringLiteral(""); // not null: an unreadable date is built once too
    const QString en = QStringLiteral("en_US");
    return brenlo::DateTimeFormatter::formatWith(date, QStringLiteral("hh:mm a"), en)
        + QStringLiteral("\n<font color=\"#009ee1\">")
        + brenlo::DateTimeFormatter::formatWith(date, QStringLiteral("MM/dd/yy"), en) + QStringLiteral("</font>");
}

} // namespace

QString ShiftVO::start() const
{
    if (m_start.isNull())
        m_start = twoLines(startDate());
    return m_start;
}

QString ShiftVO::end() const
{
    if (m_end.isNull())
        m_end = twoLines(endDate());
    return m_end;
}

QDateTime ShiftVO::startDate() const
{
    return records::parseDate(dateFrom());
}

QDateTime ShiftVO::endDate() const
{
    return records::parseDate(dateTo());
}

QString ShiftVO::statusName() const
{
    if (status() == QLatin1String("1"))
        return QStringLiteral("Accepted");
    if (status() == QLatin1String("0"))
        return QStringLiteral("Pending");
    return QString();
}

} // namespace ledgerwick
