/*
 * Holds the points of one series and reads their values and dates on demand. setDataProvider
 * unpacks the provider into a list and works out the range through valueAt, which finds the member
 * with member and converts it with toNumber. NaN stands for "no value" throughout, and loops skip
 * it by testing whether a number differs from itself. The field names must be set before the
 * provider, because changing them later does not renew the range.
 */
#include "DynamicChartSeries.h"

#include "app/utils/F.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "platform/collections/ListCollection.h"

#include <QJSValue>

#include <cmath>
#include <limits>

namespace ledgerwick {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

QVariantList pointsOf(const QVariant &provider)
{
    QVariant v = provider;
    // An array assigned from QML can arrive wrapped in a QJSValue, which has to be unwrapped
    // before the tests below can recognise it.
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (auto *collection = qobject_cast<platform::ListCollection *>(v.value<QObject *>()))
        return collection->source();
    return v.toList();
}

} // namespace

// The formatters are held by QPointer, so the series does not own them, and they turn null when
// destroyed.
DynamicChartSeries::DynamicChartSeries(QObject *parent)
    : QObject(parent), m_minValue(nan), m_maxValue(nan), m_yFieldFormatter(F::getInstance()->number0())
{
    // The fill starts as the stroke's default and does not follow it later.
    m_fillColor = m_strokeColor;
}

// Tries an object's property, then a script value's property, then a map entry. An empty or
// unknown name gives an invalid variant, which toNumber turns into NaN.
QVariant DynamicChartSeries::member(const QVariant &point, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (QObject *o = point.value<QObject *>())
        return o->property(name.toUtf8().constData());
    if (point.metaType() == QMetaType::fromType<QJSValue>())
        return point.value<QJSValue>().property(name).toVariant();
    return point.toMap().value(name);
}

// Null becomes NaN, while blank text becomes 0: " 12 " gives 12, "" gives 0, "abc" gives NaN and
// true gives 1.
double DynamicChartSeries::toNumber(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        return nan;
    }
    double d = nan;
    switch (v.metaType().id()) {
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        bool ok = false;
        d = t.isEmpty() ? 0 : t.toDouble(&ok);
        if (!t.isEmpty() && !ok)
            d = nan;
        break;
    }
    case QMetaType::Bool:
        d = v.toBool() ? 1 : 0;
        break;
    default: {
        bool ok = false;
        d = v.toDouble(&ok);
        if (!ok)
            d = nan;
    }
    }
    // Infinities are no values a chart can draw.
    return std::isfinite(d) ? d : nan;
}

double DynamicChartSeries::valueAt(int j) const
{
    if (j < 0 || j >= m_points.size())
        return nan;
    return toNumber(member(m_points.at(j), m_yField));
}

QDateTime DynamicChartSeries::dateAt(int j) const
{
    if (j < 0 || j >= m_points.size())
        return {};
    const QVariant v = member(m_points.at(j), m_xField);
    // Only a date value is a date here; texts are not read as dates.
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return v.toDateTime();
    // A date without a time becomes the start of that day in local time.
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.toDate().startOfDay();
    return {};
}

// There is no check for an equal value, so setting the same provider again rereads it. The list is
// a snapshot: points added to the collection later are not seen until then.
void DynamicChartSeries::setDataProvider(const QVariant &v)
{
    m_dataProvider = v;
    m_hasCollection = v.isValid() && !v.isNull();
    m_points = m_hasCollection ? pointsOf(v) : QVariantList();
    // If no point has a value, these stay as they are: min is +infinity and max is -infinity, an
    // empty range that any real value would replace in a min/max comparison.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int j = 0; j < m_points.size(); ++j) {
        const double d = valueAt(j);
        if (d != d)
            continue;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    m_minValue = lo;
    m_maxValue = hi;
    // The signals come last, so handlers find the points and the range already renewed.
    emit dataProviderChanged();
    emit rangeChanged();
    emit CHANGE();
}

void DynamicChartSeries::setXField(const QString &v)
{
    if (m_xField == v)
        return;
    m_xField = v;
    emit xFieldChanged();
}

// valueAt reads the new member at once, while min and max stay those of the last setDataProvider.
void DynamicChartSeries::setYField(const QString &v)
{
    if (m_yField == v)
        return;
    m_yField = v;
    emit yFieldChanged();
}

void DynamicChartSeries::setDisplayName(const QString &v)
{
    if (m_displayName == v)
        return;
    m_displayName = v;
    emit displayNameChanged();
}

// Sends no CHANGE; whoever must redraw or recompute has to listen to enabledChanged or be told
// otherwise.
void DynamicChartSeries::setEnabled(bool v)
{
    if (m_enabled == v)
        return;
    m_enabled = v;
    emit enabledChanged();
}

void DynamicChartSeries::setStrokeColor(const QColor &v)
{
    if (m_strokeColor == v)
        return;
    m_strokeColor = v;
    emit strokeColorChanged();
}

void DynamicChartSeries::setFillColor(const QColor &v)
{
    if (m_fillColor == v)
        return;
    m_fillColor = v;
    emit fillColorChanged();
}

void DynamicChartSeries::setAlpha(double v)
{
    if (m_alpha == v)
        return;
    m_alpha = v;
    emit alphaChanged();
}

void DynamicChartSeries::setXFieldFormatter(QObject *v)
{
    if (m_xFieldFormatter == v)
        return;
    m_xFieldFormatter = v;
    emit xFieldFormatterChanged();
}

void DynamicChartSeries::setYFieldFormatter(QObject *v)
{
    if (m_yFieldFormatter == v)
        return;
    m_yFieldFormatter = v;
    emit yFieldFormatterChanged();
}

} // namespace ledgerwick
