/*
 * Holds a row's record and the texts made from it, and gives subclasses the helpers to read one.
 * setRowData() calls the subclass's textsOf(), which uses member(), date() and money2() to fill
 * the map.
 */
#include "FuelDocumentRow.h"

#include "app/utils/CurrencyRawNumberFormatter.h"
#include "app/utils/F.h"
#include "app/views/docflow/DocflowListView.h"
#include "brenlo/tools/DateParser.h"

#include <QCborValue>
#include <QLocale>

namespace ledgerwick {

void FuelDocumentRow::setRowData(const QVariant &data)
{
    m_data = data;
    // Made before the signal, so its listeners find data and texts that belong together. Data that
    // is no map gives textsOf() an empty record.
    m_texts = textsOf(data.value<QCborValue>().toMap());
    emit rowDataChanged();
}

QString FuelDocumentRow::caption(const QString &key) const
{
    return DocflowListView::text(key);
}

QString FuelDocumentRow::member(const QCborMap &record, const char *key)
{
    const QCborValue v = record.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    // The shortest form that reads back as the same number: 12.5 gives "12.5". A missing member,
    // null, boolean or nested value ends as an empty string.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QString();
}

QString FuelDocumentRow::date(const QCborMap &record, const char *key)
{
    QString t = member(record, key);
    // Dates written with dashes or slashes thus reach the parser in one form.
    t.replace(u'-', u'/');
    const QDateTime d = brenlo::DateParser::parse(t.trimmed());
    return d.isValid() ? QLocale().toString(d.date(), QStringLiteral("MMM d, yyyy")) : QString();
}

QString FuelDocumentRow::money2(const QCborMap &record, const char *key)
{
    const QString v = member(record, key);
    // A missing amount stays blank and never reaches the formatter.
    return v.isEmpty() ? QString() : F::getInstance()->currency2TrZeros()->format(v);
}

} // namespace ledgerwick
