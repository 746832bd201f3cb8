/*
 * Converts between texts, millisecond times and local dates, and finds the days next to today.
 * string2Date() relies on DateParser and logs a failure, while parseDateTimeString() splits the
 * text itself, insists on six fields and fails silently. Both answer a failure with an invalid
 * date.
 */
#include "DateUtil.h"

#include "DateParser.h"
#include "DateTimeFormatter.h"
#include "LocalClock.h"

#include <QLocale>

#include <cmath>

namespace brenlo {

Q_LOGGING_CATEGORY(lcDateUtil, "bl.DateUtil")

QDateTime DateUtil::string2Date(const QString &text)
{
    QString slashed = text;
    // DateParser accepts only slashes, so "2024-03-05" is handed over as "2024/03/05"; the warning
    // still shows the text as it came.
    slashed.replace(u'-', u'/');
    const QDateTime date = text.isNull() ? QDateTime() : DateParser::parse(slashed);
    if (!date.isValid())
        qCWarning(lcDateUtil).noquote()
            << QStringLiteral("Could not convert: %1 to Date.").arg(text.isNull() ? QStringLiteral("null") : text);
    return date;
}

QString DateUtil::timeToString(double time)
{
    // NaN and infinity have no defined conversion to qint64, so they are caught before the cast.
    if (!std::isfinite(time))
        return QString();
    return DateTimeFormatter::formatWith(
        QDateTime::fromMSecsSinceEpoch(qint64(time), Qt::LocalTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString DateUtil::formatDate(const QDateTime &date, const QString &pattern)
{
    // The app's language is the default locale that the shell sets.
    return DateTimeFormatter::formatWith(date, pattern, QLocale().name());
}

QDateTime DateUtil::getTomorrow()
{
    const QDate today = QDate::currentDate();
    // On 31 January this passes day 32 and relies on compose() to carry it into February.
    return LocalClock::compose(today.year(), today.month() - 1, today.day() + 1);
}

QDateTime DateUtil::getYesterday()
{
    const QDate today = QDate::currentDate();
    // On the first of a month this passes day 0, which compose() has to count back into the month
    // before.
    return LocalClock::compose(today.year(), today.month() - 1, today.day() - 1);
}

QDateTime DateUtil::parseDateTimeString(const QString &text)
{
    if (text.isNull())
        return {};
    qint64 field[6] = {};
    int count = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto separator = [](QChar c) { return c == u'-' || c == u':' || c.isSpace(); };
    // "2024-03-05 14:30:00" gives 2024, 3, 5, 14, 30 and 0. A run of separators counts as one, a
    // leading separator makes an empty first field and is refused, and text after the sixth field
    // is ignored.
    while (count < 6) {
        const qsizetype start = i;
        while (i < n && !separator(text.at(i)))
            ++i;
        bool ok = false;
        // Parts are read as numbers and cut to whole ones, as date fields are.
        const double v = QLocale::c().toDouble(QStringView(text).mid(start, i - start), &ok);
        // The bound keeps the cast to qint64 below within range.
        if (!ok || !std::isfinite(v) || std::fabs(v) > 1e15)
            return {};
        field[count++] = qint64(v);
        if (i >= n)
            break;
        while (i < n && separator(text.at(i)))
            ++i;
    }
    // A date without a time stops at three fields and is refused here.
    if (count < 6)
        return {};
    return LocalClock::compose(field[0], field[1] - 1, field[2], field[3], field[4], field[5]);
}

} // namespace brenlo
