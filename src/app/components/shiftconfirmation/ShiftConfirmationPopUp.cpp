/*
 * Turns presses on the shift, date and confirm controls into a single confirmed choice. The action
 * drives the item state, the captions and whether Confirm is enabled, while aboutToOpen rebuilds
 * the shift list from the selection at that moment. A date arrives later through a callback, from
 * the dialog service if there is one, otherwise from the picker's signals. The choices stay in
 * members until pressConfirm packs them into the event, and closing does not reset them, so an
 * owner reusing the pop-up sets them again.
 */
#include "ShiftConfirmationPopUp.h"

#include "ShiftConfirmationAction.h"
#include "app/components/DateTimePickerPopUp.h"
#include "app/utils/DateUtils.h"
#include "platform/context/Context.h"
#include "platform/dialogs/IDialogs.h"

#include <QQmlEngine>

namespace ledgerwick {

namespace {

const QString Auto = ShiftConfirmationPopUpEvent::AUTO;
const QString DatePattern = QStringLiteral("MM/dd/yy");

// An invalid date gives an empty string; 5 March 2024 gives "03/05/24".
QString shortDate(const QDateTime &date)
{
    return date.isValid() ? DateUtils::formatDate(date, DatePattern) : QString();
}

} // namespace

ShiftConfirmationPopUp::ShiftConfirmationPopUp(QQuickItem *parent)
    : PopUpContainer(parent), m_numbers(new platform::ListCollection(this))
{
    // setAction returns early for an unchanged value, so the default action has to reach the item
    // state here.
    QQuickItem::setState(m_action);
    applyFilter();
    // Closing by whatever route hides the spinner, so the next opening starts with it folded away.
    connect(this, &PopUpContainer::closed, this, [this] { setSpinnerVisible(false); });
}

QStringList ShiftConfirmationPopUp::allShiftNumbers()
{
    return {
        Auto, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

void ShiftConfirmationPopUp::setShift(ShiftVO *shift)
{
    if (shift == m_shift)
        return;
    m_shift = shift;
    emit shiftChanged();
}

void ShiftConfirmationPopUp::setAction(const QString &action)
{
    if (action == m_action)
        return;
    m_action = action;
    QQuickItem::setState(action);
    // The flag is set once and never cleared, so the field and its text survive a change to
    // another action.
    if (action == ShiftConfirmationAction::CONFIRM_REJECT && !m_commentCreated) {
        m_commentCreated = true;
        emit commentCreatedChanged();
    }
    emit actionChanged();
    // Confirm depends on both the action and the comment, so this signal is raised here and in
    // setCommentText.
    emit confirmEnabledChanged();
}

void ShiftConfirmationPopUp::setSelectedShift(const QString &shift)
{
    if (shift == m_selectedShift)
        return;
    m_selectedShift = shift;
    emit selectedShiftChanged();
}

void ShiftConfirmationPopUp::setSelectedDate(const QString &date)
{
    if (date == m_selectedDate)
        return;
    m_selectedDate = date;
    emit selectedDateChanged();
}

// Gives -1 when the selection is not among the offered numbers, for instance "Auto" set after the
// list was built without it.
int ShiftConfirmationPopUp::spinnerIndex() const
{
    return int(m_numbers->toArray().indexOf(QVariant(m_selectedShift)));
}

void ShiftConfirmationPopUp::setCommentText(const QString &text)
{
    if (text == m_commentText)
        return;
    m_commentText = text;
    emit commentTextChanged();
    emit confirmEnabledChanged();
}

QString ShiftConfirmationPopUp::title() const
{
    if (m_action == ShiftConfirmationAction::CONFIRM_REJECT)
        return QStringLiteral("Confirm Shift Reject");
    if (m_action == ShiftConfirmationAction::CONFIRM_UNDO)
        return QStringLiteral("Confirm Shift Undo");
    return QStringLiteral("Confirm Shift Accept");
}

QString ShiftConfirmationPopUp::confirmLabel() const
{
    if (m_action == ShiftConfirmationAction::CONFIRM_REJECT)
        return QStringLiteral("Reject");
    if (m_action == ShiftConfirmationAction::CONFIRM_UNDO)
        return QStringLiteral("Undo");
    return QStringLiteral("Accept");
}

bool ShiftConfirmationPopUp::confirmEnabled() const
{
    // A reject needs a reason the back office can show the cashier.
    if (m_action == ShiftConfirmationAction::CONFIRM_REJECT)
        return !m_commentText.trimmed().isEmpty();
    return true;
}

void ShiftConfirmationPopUp::setDateTimePicker(DateTimePickerPopUp *picker)
{
    if (picker == m_picker)
        return;
    m_picker = picker;
    emit dateTimePickerChanged();
}

void ShiftConfirmationPopUp::aboutToOpen()
{
    applyFilter();
}

void ShiftConfirmationPopUp::applyFilter()
{
    QVariantList items;
    // With "Auto" selected the list has six rows; with "3" selected it has five, and "3" stands at
    // index 2. Picking a number does not run this again, so "Auto" stays on offer until the next
    // opening.
    for (const QString &n : allShiftNumbers())
        if (m_selectedShift == Auto || n != Auto)
            items.append(n);
    // The list must be replaced before the signal, because spinnerIndex searches it when bindings
    // read it again.
    m_numbers->setSource(items);
    emit selectedShiftChanged(); // the spinner's row follows the new list
}

void ShiftConfirmationPopUp::setSpinnerVisible(bool visible)
{
    if (visible == m_spinnerVisible)
        return;
    m_spinnerVisible = visible;
    emit spinnerVisibleChanged();
    emit recentre();
}

void ShiftConfirmationPopUp::pressShiftField()
{
    setSpinnerVisible(!m_spinnerVisible);
}

void ShiftConfirmationPopUp::selectShiftAt(int index)
{
    const QVariant item = m_numbers->getItemAt(index);
    // An index without an item leaves the selection as it was.
    if (item.isValid())
        setSelectedShift(item.toString());
}

platform::IDialogs *ShiftConfirmationPopUp::dialogs() const
{
    // The separate flag lets setDialogs(nullptr) mean "no service", which forces the in-app picker
    // instead of a lookup in the context.
    if (m_dialogsSet)
        return m_dialogs;
    const QQmlEngine *engine = qmlEngine(this);
    platform::Context *context = engine ? platform::Context::of(engine) : nullptr;
    return context ? context->get<platform::IDialogs>() : nullptr;
}

void ShiftConfirmationPopUp::pressDateField()
{
    // Always the shift's start day, whatever was chosen before.
    const QDateTime start = m_shift ? DateUtils::parseDateTimeString(m_shift->dateFrom()) : QDateTime();
    if (platform::IDialogs *d = dialogs()) {
        // The answer may come after the pop-up is destroyed, so the callback holds a guarded
        // pointer and then does nothing.
        QPointer<ShiftConfirmationPopUp> self(this);
        // The time of day is dropped: a shift starting at 14:30 opens the picker at 00:00 of that
        // day. An unreadable start is passed on as an invalid date.
        d->pickDate(start.isValid() ? QDateTime(start.date(), QTime(0, 0)) : start,
            [self](const QDateTime &date) {
                if (self && date.isValid())
                    self->setSelectedDate(shortDate(date));
            },
            {QStringLiteral("Select Date"), QStringLiteral("Accept"), QStringLiteral("Cancel"),
                QStringLiteral("Today")});
        return;
    }
    if (!m_picker)
        return;
    // A second press while the picker is still open would otherwise leave two connections, each
    // setting the date.
    disconnect(m_pickerPick);
    disconnect(m_pickerClosed);
    // Only OK sets the date: it always sets the picker's selection, Cancel never does.
    m_pickerPick = connect(m_picker, &DateTimePickerPopUp::selectedDateChanged, this, [this] {
        if (m_picker && m_picker->selectedDate().isValid())
            setSelectedDate(shortDate(m_picker->selectedDate()));
    });
    // The picker belongs to someone else and may be used elsewhere, so the pop-up stops listening
    // once it closes.
    m_pickerClosed = connect(m_picker, &PopUpContainer::closed, this, [this] {
        disconnect(m_pickerPick);
        disconnect(m_pickerClosed);
    });
    m_picker->setDisplayMode(QStringLiteral("date"));
    if (start.isValid())
        m_picker->setSpinnerDate(start);
    m_picker->open(this, true);
}

void ShiftConfirmationPopUp::pressConfirm()
{
    if (!confirmEnabled())
        return;
    // The comment is null until the reject state has been set once; after that, accept and undo
    // events carry the text too, even when empty.
    const ShiftConfirmationPopUpEvent event(
        m_action, m_selectedShift, m_selectedDate, m_commentCreated ? QVariant(m_commentText) : QVariant());
    emit confirm(event);
    close(true);
}

void ShiftConfirmationPopUp::pressCancel()
{
    close(false);
}

QPointF ShiftConfirmationPopUp::placeIn(QQuickItem *overlay, const QSizeF &size) const
{
    QRectF area = ownerRectIn(overlay);
    // Without an owner rectangle the panel is centred over the whole overlay.
    if (area.isNull() && overlay)
        area = QRectF(0, 0, overlay->width(), overlay->height());
    // An owner at (100, 100) sized 400 x 300 has its centre at (300, 250), so a 200 x 100 panel
    // asks for (200, 200) before keepInOverlay adjusts it.
    return keepInOverlay({area.center().x() - size.width() / 2, area.center().y() - size.height() / 2}, size,
        overlay ? overlay->size() : size);
}

} // namespace ledgerwick
