/*
 * Turns loosely typed values into dates and dates into text through ICU. format() runs toDate()
 * and then formatDate(), which passes the object's pattern and locale to the static formatWith(),
 * where all formatting meets one shared cache. An invalid date or a pattern that ICU refuses gives
 * an empty text. The setters signal only a real change.
 */
#include "DateTimeFormatter.h"

#include "DateParser.h"

#include <unicode/smpdtfmt.h>

#include <QCborValue>
#include <QHash>
#include <QJSValue>
#include <QLoggingCategory>

#include <memory>

namespace brenlo {

namespace {

Q_LOGGING_CATEGORY(lcDateFormat, "bl.DateTimeFormatter")

// Parsing a pattern costs far more than formatting with it, so each pattern and locale is built
// once. Only the UI thread formats.
icu::SimpleDateFormat *formatFor(const QString &pattern, const QString &locale)
{
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> cache;
    // The control character keeps the two parts apart; without it, different pairs of locale and
    // pattern could join into the same key.
    const QString key = locale + u'\x1f' + pattern;
    if (auto it = cache.constFind(key); it != cache.cend())
        return it->get();
    // Tested before the insert, so the cache holds at most 257 formats and is then emptied as a
    // whole.
    if (cache.size() > 256)
        cache.clear();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString icuPattern(reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()));
    const icu::Locale icuLocale
        = locale.isEmpty() ? icu::Locale::getDefault() : icu::Locale::createFromName(locale.toLatin1().constData());
    auto format = std::make_shared<icu::SimpleDateFormat>(icuPattern, icuLocale, status);
    if (U_FAILURE(status)) {
        qCWarning(lcDateFormat) << "bad date pattern" << pattern << u_errorName(status);
        format.reset();
    }
    // A refused pattern is stored as null too, so it is not parsed and logged again on each call
    // while the entry lasts.
    cache.insert(key, format);
    return format.get();
}

} // namespace

DateTimeFormatter::DateTimeFormatter(QObject *parent) : Formatter(parent)
{ }

DateTimeFormatter::DateTimeFormatter(const QString &pattern, QObject *parent) : Formatter(parent), m_pattern(pattern)
{ }

void DateTimeFormatter::setDateTimePattern(const QString &v)
{
    if (v == m_pattern)
        return;
    m_pattern = v;
    emit settingsChanged();
}

void DateTimeFormatter::setLocale(const QString &v)
{
    if (v == m_locale)
        return;
    m_locale = v;
    emit settingsChanged();
}

QString DateTimeFormatter::format(const QVariant &value)
{
    return formatDate(toDate(value));
}

QString DateTimeFormatter::formatDate(const QDateTime &date) const
{
    return formatWith(date, m_pattern, m_locale);
}

QString DateTimeFormatter::formatWith(const QDateTime &date, const QString &pattern, const QString &locale)
{
    if (!date.isValid())
        return QString();
    icu::SimpleDateFormat *format = formatFor(pattern, locale);
    if (!format)
        return QString();
    icu::UnicodeString text;
    // UDate counts milliseconds since the epoch, as Qt does, so the value needs no scaling.
    format->format(UDate(date.toMSecsSinceEpoch()), text);
    // The ICU buffer need not end in a zero, so the length is given; QString copies the characters
    // before text goes away.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QDateTime DateTimeFormatter::toDate(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        // This is the first moment of the day, which is later than 00:00 where a clock change
        // skips midnight.
        return value.toDate().startOfDay();
    case QMetaType::QString:
        return DateParser::parse(value.toString());
    case QMetaType::QCborValue: {
        const QCborValue c = value.value<QCborValue>();
        if (c.isDateTime())
            return c.toDateTime();
        if (c.isString())
            return DateParser::parse(c.toString());
        return {};
    }
    default:
        break;
    }
    // QJSValue has no constant in QMetaType's list of types, so it cannot be a case of the switch
    // above.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        if (js.isDate())
            return js.toDateTime();
        if (js.isString())
            return DateParser::parse(js.toString());
    }
    // Numbers end here too: they are not taken for milliseconds.
    return {};
}

} // namespace brenlo
