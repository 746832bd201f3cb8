/*
 * Turns the header's day and shift choices into reloads of a daily entry screen. The choices live
 * in the selection object, whose changes refresh both labels. A handler stores the choice there
 * first and then calls loadData(), which a concrete screen defines and which reads the choice
 * back.
 */
#include "DailyEntryView.h"

#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/events/Messages.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QLocale>

namespace ledgerwick {

DailyEntryView::DailyEntryView(const QString &defaultShift, QQuickItem *parent)
    : LocationDataView(parent), m_selection(new DailyEntrySelection(defaultShift, this))
{
    connect(m_selection, &DailyEntrySelection::changed, this, &DailyEntryView::labelsChanged);
}

DailyEntryView::~DailyEntryView() = default;

QString DailyEntryView::formatDate(const QDate &date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString DailyEntryView::dateLabel() const
{
    return formatDate(m_selection->selectedDate());
}

QString DailyEntryView::shiftLabel() const
{
    return m_selection->selectedShift();
}

void DailyEntryView::attach(Model *model, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    m_dialogs = dialogs;
    LocationDataView::attach(model, bus);
}

void DailyEntryView::viewActivateHandler()
{
    loadData();
    emit labelsChanged();
}

void DailyEntryView::busyEnded()
{
    // Each load counted as started has to end here once, whether its reply was applied, outdated,
    // unreadable or failed, or the count stays off balance.
    countLoadEnded();
    if (bus())
        bus()->dispatch(HideBusyIndicatorMessage());
}

void DailyEntryView::pickDate()
{
    if (!m_dialogs)
        return;
    QPointer<DailyEntryView> self(this);
    m_dialogs->pickDate(
        QDateTime(m_selection->selectedDate(), QTime(0, 0)),
        [self](const QDateTime &picked) {
            // The answer may come after the screen is gone, or without a valid date; the selection
            // then stays as it was and nothing loads.
            if (!self || !picked.isValid())
                return;
            self->m_selection->pickDate(picked.date());
            self->loadData();
        },
        platform::IDialogs::DateDialog {QStringLiteral("Select Date"), QStringLiteral("ACCEPT"),
            QStringLiteral("Cancel"), QStringLiteral("Today")});
}

bool DailyEntryView::shiftCalloutMayOpen() const
{
    return !m_selection->shifts().isEmpty();
}

void DailyEntryView::shiftChosen(const QString &shift)
{
    m_selection->chooseShift(shift);
    loadData();
}

void DailyEntryView::shiftCalloutClosedOutside()
{
    // Closing the callout loads again only when the selection answers true.
    if (m_selection->closedOutside())
        loadData();
}

} // namespace ledgerwick
