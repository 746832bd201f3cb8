/*
 * Turns the CBOR day list of a month reply into calendar entries and serves them to QML as a flat
 * list model. build is a static step that reads, sorts and marks the days without touching a
 * model; setEntries then swaps its result in whole. After that data and dateAt only read
 * m_entries, so the sort order and week marks made by build are what the view shows.
 */
#include "DocflowCalendarModel.h"

#include "brenlo/tools/DateParser.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>
#include <QVariantMap>

#include <algorithm>

namespace ledgerwick {

namespace {

// Whole numbers print as they are and doubles in their shortest exact form, so 3.0 becomes "3". A
// missing or null count gives an empty text, not "0".
QString countText(const QCborValue &v)
{
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

} // namespace

DocflowCalendarModel::DocflowCalendarModel(QObject *parent) : QAbstractListModel(parent)
{ }

QDateTime DocflowCalendarModel::readDay(const QCborValue &value)
{
    QString t = value.toString().trimmed();
    t.replace(u'-', u'/');
    return brenlo::DateParser::parse(t);
}

QList<DocflowCalendarEntry> DocflowCalendarModel::build(const QCborArray &data)
{
    QList<DocflowCalendarEntry> out;
    out.reserve(data.size());
    for (const QCborValue &v : data) {
        const QCborMap m = v.toMap();
        DocflowCalendarEntry e;
        e.date = readDay(m.value(QLatin1String("date")));
        e.openCount = countText(m.value(QLatin1String("openCount")));
        e.badCount = countText(m.value(QLatin1String("badCount")));
        e.completedCount = countText(m.value(QLatin1String("completedCount")));
        e.source = v;
        out.append(std::move(e));
    }
    // Validity is compared before the dates, so undated entries gather at the end. The stable sort
    // keeps days with equal dates in the reply's order.
    std::stable_sort(out.begin(), out.end(), [](const DocflowCalendarEntry &a, const DocflowCalendarEntry &b) {
        if (a.date.isValid() != b.date.isValid())
            return a.date.isValid();
        return a.date > b.date;
    });
    // Each day is compared with the newer one above it: for 12, 11 and 10 March 2024 the weeks are
    // 11, 11 and 10, so only the third is marked, with 10. An invalid date has week 0, which reads
    // as no mark. This needs the sorted order from above.
    for (qsizetype i = 1; i < out.size(); ++i) {
        const int week = out[i].date.date().weekNumber();
        if (week != out[i - 1].date.date().weekNumber())
            out[i].weekNumber = week;
    }
    return out;
}

void DocflowCalendarModel::setEntries(QList<DocflowCalendarEntry> entries)
{
    const int before = count();
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    if (before != count())
        emit countChanged();
}

QDateTime DocflowCalendarModel::dateAt(int row) const
{
    return row >= 0 && row < count() ? m_entries.at(row).date : QDateTime();
}

int DocflowCalendarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DocflowCalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const DocflowCalendarEntry &e = m_entries.at(index.row());
    switch (role) {
    case DateRole:
        return e.date;
    case OpenCountRole:
        return e.openCount;
    case BadCountRole:
        return e.badCount;
    case CompletedCountRole:
        return e.completedCount;
    case WeekNumberRole:
        return e.weekNumber;
    case EntryRole: {
        QVariantMap m;
        m.insert(QStringLiteral("date"), e.date);
        m.insert(QStringLiteral("openCount"), e.openCount);
        m.insert(QStringLiteral("badCount"), e.badCount);
        m.insert(QStringLiteral("completedCount"), e.completedCount);
        // The key is left out when there is no mark, while WeekNumberRole returns 0 for the same
        // row.
        if (e.weekNumber > 0)
            m.insert(QStringLiteral("weekNumber"), e.weekNumber);
        return m;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> DocflowCalendarModel::roleNames() const
{
    return {{DateRole, "date"}, {OpenCountRole, "openCount"}, {BadCountRole, "badCount"},
        {CompletedCountRole, "completedCount"}, {WeekNumberRole, "weekNumber"}, {EntryRole, "entry"}};
}

} // namespace ledgerwick
