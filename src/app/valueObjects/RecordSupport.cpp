/*
 * Implements the conversions and comparisons the record classes rely on. Loosely typed values
 * coming from QML or C++ are sorted by their metatype into list, none or error. Date text goes
 * through the platform parser, with a second attempt for two-digit years, while output goes
 * through shared formatters. Apart from the compiled pattern, nothing is kept between calls here.
 */
#include "RecordSupport.h"

#include "app/utils/CurrencyRawNumberFormatter.h"
#include "app/utils/F.h"
#include "app/utils/UnitRawNumberFormatter.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/tools/DateParser.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "platform/collections/ListCollection.h"

#include <QCborValue>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <memory>

namespace ledgerwick::records {

Q_LOGGING_CATEGORY(lcRecords, "lw.records")

bool sameAny(const QVariant &a, const QVariant &b)
{
    // The kind is compared first because QVariant equality may convert: int 1 and double 1.0 count
    // as different here.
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
        // An existing list is handed on with its ownership unchanged; only the wrappers made below
        // are parented to the owner. Any other QObject falls through to the error.
        if (auto *list = qobject_cast<platform::ListCollection *>(o)) {
            *out = list;
            return true;
        }
    } else if (value.metaType().id() == QMetaType::QVariantList || value.metaType().id() == QMetaType::QStringList) {
        *out = new platform::ListCollection(value.toList(), owner);
        return true;
    } else if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        // Values from QML script may arrive still wrapped in a QJSValue, so null, array and list
        // object are told apart again here.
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
    // With an engine the QML caller gets a script exception as well; an owner without one leaves
    // just the warning and the false result.
    if (QJSEngine *engine = qjsEngine(owner))
        engine->throwError(message);
    return false;
}

QDateTime parseDate(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u'-', u'/');
    const QDateTime d = brenlo::DateParser::parse(t);
    if (d.isValid())
        return d;
    // The short form this app writes back into a fuel order ("07/04/24 03:30 PM"): 20yy.
    static const QRegularExpression shortYear(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{2})(\s.*)?$)"));
    // The first group takes at most two digits, so "2024/03/05" cannot match. "07/04/24 03:30 PM"
    // splits into 07, 04, 24 and " 03:30 PM", and is parsed again as "07/04/2024 03:30 PM".
    const auto m = shortYear.match(t);
    if (!m.hasMatch())
        return {};
    return brenlo::DateParser::parse(
        m.captured(1) + u'/' + m.captured(2) + u'/' + QString::number(2000 + m.captured(3).toInt()) + m.captured(4));
}

QString formatDate(const QDateTime &date, const QString &pattern)
{
    return brenlo::DateTimeFormatter::formatWith(date, pattern, QLocale().name());
}

QString formatFigure(const char *formatter, const QVariant &value)
{
    F *f = F::getInstance();
    if (qstrcmp(formatter, "currency0") == 0)
        return f->currency0()->format(value);
    // Every name other than "currency0" ends up here, without an error.
    return f->number0BlankZero()->format(value);
}

double toNumber(const QString &text)
{
    return brenlo::ObjectMapper::toNumber(text);
}

} // namespace ledgerwick::records
