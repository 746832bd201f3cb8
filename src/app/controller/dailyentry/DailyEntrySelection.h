#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The business date and cash-register shift of a daily entry screen. An empty shift means none is
 * chosen; the request then sends the screen's default shift. Loads are numbered so that only the
 * reply of the latest one is applied.
 */
class DailyEntrySelection : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY changed)
    Q_PROPERTY(QString selectedShift READ selectedShift NOTIFY changed)
    Q_PROPERTY(QStringList shifts READ shifts NOTIFY changed)
public:
    DailyEntrySelection(const QString &defaultShift, QObject *parent = nullptr);

    QDate selectedDate() const { return m_date; }
    QString selectedShift() const { return m_shift; }
    QStringList shifts() const { return m_shifts; }
    /** The shift a request names: the chosen one, else the default. */
    QString requestShift() const { return m_shift.isEmpty() ? m_defaultShift : m_shift; }
    /** The date as requests carry it. */
    QString requestDate() const { return m_date.toString(QStringLiteral("yyyy-MM-dd")); }

    int beginLoad() { return ++m_latestLoad; }
    bool isLatest(int load) const { return load == m_latestLoad; }

    void setDate(const QDate &date);
    /** A picked date: the shift is cleared, so the next reply chooses its first one. */
    void pickDate(const QDate &date);
    /** A shift chosen in the callout; the callout marks it until the next reply's list. */
    void chooseShift(const QString &shift);
    /** The callout closed by a press outside: true when it still marks a shift, which is chosen again. */
    bool closedOutside();
    QString markedShift() const { return m_marked; }
    /**
     * A reply's shifts. Without a chosen shift the first listed one is chosen; true when that
     * shift differs from the one the request sent, so it needs a load of its own.
     */
    bool applyShifts(const QStringList &shifts);
    /** A reply that could not be read to its end: no shifts to choose from, the chosen one stays. */
    void clearShifts();

    /** A back-office date ("-" between its parts) as a calendar date; invalid when it does not read. */
    static QDate readDate(const QString &text);

signals:
    void changed();

private:
    QString m_defaultShift;
    QDate m_date;
    QString m_shift;
    QString m_marked;
    QStringList m_shifts;
    int m_latestLoad = 0;
};

} // namespace ledgerwick
