/*
 * Tracks the date, the chosen shift and the shift marked in the callout, which are separate
 * values. Choosing a shift sets both; a reply's list removes the mark but keeps a choice already
 * made.
 */
#include "DailyEntrySelection.h"

namespace ledgerwick {

DailyEntrySelection::DailyEntrySelection(const QString &defaultShift, QObject *parent)
    : QObject(parent), m_defaultShift(defaultShift), m_date(QDate::currentDate())
{ }

void DailyEntrySelection::setDate(const QDate &date)
{
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    emit changed();
}

// Unlike setDate(), picking the current date again still clears the shift and signals.
void DailyEntrySelection::pickDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    m_shift.clear();
    emit changed();
}

void DailyEntrySelection::chooseShift(const QString &shift)
{
    m_shift = shift;
    m_marked = shift;
    emit changed();
}

bool DailyEntrySelection::closedOutside()
{
    if (m_marked.isEmpty())
        return false;
    chooseShift(m_marked);
    return true;
}

bool DailyEntrySelection::applyShifts(const QStringList &shifts)
{
    m_shifts = shifts;
    m_marked.clear();
    bool loadChosen = false;
    if (shifts.isEmpty()) {
        m_shift.clear();
    } else if (m_shift.isEmpty()) {
        m_shift = shifts.first();
        // With default "1" and shifts "2", "3", the choice becomes "2" and the result is true; a
        // list starting with "1" gives false.
        loadChosen = m_shift != m_defaultShift;
    }
    emit changed();
    return loadChosen;
}

void DailyEntrySelection::clearShifts()
{
    m_shifts.clear();
    m_marked.clear();
    emit changed();
}

QDate DailyEntrySelection::readDate(const QString &text)
{
    const QString t = QString(text).replace(u'-', u'/').trimmed();
    // The first format that reads wins: "03-05-2024" becomes "03/05/2024" and is read month first,
    // as 5 March.
    for (const char *f : {"yyyy/MM/dd", "yyyy/M/d", "MM/dd/yyyy", "M/d/yyyy", "yyyy/MM/dd HH:mm:ss"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace ledgerwick
