#pragma once

#include <QAbstractListModel>
#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One day of the document-flow calendar, as the month reply gave it. */
struct DocflowCalendarEntry
{
    QDateTime date;
    QString openCount, badCount, completedCount;
    /** The ISO week of the day where a week header belongs above it, else 0. */
    int weekNumber = 0;
    /** The reply's object, with every key it had. */
    QCborValue source;
};

/**
 * The calendar of the document-flow list: the days of a month reply, newest first, with a week
 * number on each day that starts a new week (read from the newer day above it); the first day
 * never gets one.
 */
class DocflowCalendarModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the document-flow list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        DateRole = Qt::UserRole + 1,
        OpenCountRole,
        BadCountRole,
        CompletedCountRole,
        WeekNumberRole,
        EntryRole
    };

    explicit DocflowCalendarModel(QObject *parent = nullptr);

    /** The entries of a month reply's `data` list, sorted and marked; invalid dates sort last. */
    static QList<DocflowCalendarEntry> build(const QCborArray &data);
    /** A day of the reply: the date text with "-" read as "/", in local time. */
    static QDateTime readDay(const QCborValue &value);

    void setEntries(QList<DocflowCalendarEntry> entries);
    const QList<DocflowCalendarEntry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    Q_INVOKABLE QDateTime dateAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<DocflowCalendarEntry> m_entries;
};

} // namespace ledgerwick
