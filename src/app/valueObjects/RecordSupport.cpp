#include "RecordSupport.h"

#include "brenlo/json/ObjectMapper.h"
#include "platform/collections/ListCollection.h"

#include <QCborValue>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace ledgerwick::records {

Q_LOGGING_CATEGORY(lcRecords, "lw.records")

bool sameAny(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return x == y; // NaN is never the same value
    }
    return a == b;
}

bool toCollection(const QVariant &value, QObject *owner, platform::ListCollection **out, const char *field)
{
    *out = nullptr;
    if (!value.isValid() || value.isNull() || value.metaType().id() == QMetaType::Nullptr)
        return true;
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        QObject *o = value.value<QObject *>();
        if (!o)
            return true;
        if (auto *list = qobject_cast<platform::ListCollection *>(o)) {
            *out = list;
            return true;
        }
    } else if (value.metaType().id() == QMetaType::QVariantList || value.metaType().id() == QMetaType::QStringList) {
        *out = new platform::ListCollection(value.toList(), owner);
        return true;
    } else if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue js = value.value<QJSValue>();
        if (js.isNull() || js.isUndefined())
            return true;
        if (js.isArray()) {
            *out = new platform::ListCollection(js.toVariant().toList(), owner);
            return true;
        }
        if (auto *list = qobject_cast<platform::ListCollection *>(js.toQObject())) {
            *out = list;
            return true;
        }
    }
    const QString message = QStringLiteral("value of %1 must be a collection").arg(QLatin1String(field));
    qCWarning(lcRecords).noquote() << message;
    if (QJSEngine *engine = qjsEngine(owner))
        engine->throwError(message);
    return false;
}

namespace {

int hourOf(int h, const QString &marker)
{
    if (marker.isEmpty())
        return h;
    if (h < 1 || h > 12)
        return -1;
    const bool pm = marker.at(0).toUpper() == u'P';
    return (h % 12) + (pm ? 12 : 0);
}

QDateTime build(int y, int mo, int d, const QString &hh, const QString &mm, const QString &ss, const QString &ap)
{
    const QDate date(y, mo, d);
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    if (!hh.isEmpty()) {
        const int h = hourOf(hh.toInt(), ap);
        time = QTime(h, mm.toInt(), ss.isEmpty() ? 0 : ss.toInt());
        if (h < 0 || !time.isValid())
            return {};
    }
    return QDateTime(date, time);
}

} // namespace

QDateTime parseDate(const QString &text)
{
    static const QRegularExpression ymd(QStringLiteral(
        R"(^(\d{4})/(\d{1,2})/(\d{1,2})(?:[ T]+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"));
    static const QRegularExpression mdy(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"));
    QString t = text.trimmed();
    t.replace(u'-', u'/');
    if (const auto m = ymd.match(t); m.hasMatch())
        return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4),
                     m.captured(5), m.captured(6), m.captured(7));
    if (const auto m = mdy.match(t); m.hasMatch()) {
        int y = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            y += y < 50 ? 2000 : 1900; // the short form this app writes back ("07/04/24 03:30 PM")
        return build(y, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(4), m.captured(5),
                     m.captured(6), m.captured(7));
    }
    return {};
}

QString formatDate(const QDateTime &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    // Formatters are costly to make; one per locale and pattern is kept.
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formatters;
    const QString locale = QLocale().name();
    const QString key = locale + u'|' + pattern;
    auto it = formatters.find(key);
    if (it == formatters.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString pat(reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()));
        auto fmt = std::make_shared<icu::SimpleDateFormat>(pat, icu::Locale(locale.toLatin1().constData()), status);
        if (U_FAILURE(status))
            return QString();
        it = formatters.insert(key, fmt);
    }
    icu::UnicodeString out;
    (*it)->format(UDate(double(date.toMSecsSinceEpoch())), out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

namespace {

QHash<QByteArray, std::function<QString(const QVariant &)>> &formatters()
{
    static QHash<QByteArray, std::function<QString(const QVariant &)>> f;
    return f;
}

// Stand-in until the formatter set registers: a sign, brackets for negatives, digits and one point.
double rawFigure(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Int
        || value.metaType().id() == QMetaType::LongLong)
        return value.toDouble();
    const QString t = value.toString();
    QString digits;
    bool negative = false;
    for (const QChar c : t) {
        if (c.isDigit() || c == u'.')
            digits.append(c);
        else if (c == u'-' || c == u'(')
            negative = true;
    }
    if (digits.isEmpty())
        return 0;
    const double d = brenlo::ObjectMapper::toNumber(digits);
    return negative ? -d : d;
}

} // namespace

void setFormatter(const char *name, std::function<QString(const QVariant &)> format)
{
    formatters().insert(QByteArray(name), std::move(format));
}

QString formatFigure(const char *formatter, const QVariant &value)
{
    const auto it = formatters().constFind(QByteArray(formatter));
    if (it != formatters().cend())
        return (*it)(value);
    const double n = rawFigure(value);
    if (std::isnan(n))
        return QString();
    const qint64 whole = qRound64(n);
    const bool currency = qstrcmp(formatter, "currency0") == 0;
    if (whole == 0 && !currency)
        return QString();
    const QString digits = QLocale().toString(whole < 0 ? -whole : whole);
    return (whole < 0 ? QStringLiteral("-") : QString()) + (currency ? QStringLiteral("$") : QString()) + digits;
}

double toNumber(const QString &text)
{
    return brenlo::ObjectMapper::toNumber(text);
}

} // namespace ledgerwick::records
