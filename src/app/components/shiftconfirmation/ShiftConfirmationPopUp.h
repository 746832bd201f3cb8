#pragma once

#include "ShiftConfirmationPopUpEvent.h"
#include "app/components/DateTimePickerPopUp.h"
#include "app/components/PopUpContainer.h"
#include "app/valueObjects/ShiftVO.h"
#include "platform/collections/ListCollection.h"

#include <QPointer>

namespace platform {
class IDialogs;
}

namespace ledgerwick {

/**
 * The modal dialog in which the shift report card has an accept, a reject or an undo confirmed.
 * It sends nothing itself: Confirm raises `confirm` with the choice and closes, Cancel closes.
 * Its item state is always the action ("confirm_accept", "confirm_reject", "confirm_undo").
 * The date comes from the dialog service's date picker, else from the in-app `dateTimePicker`.
 */
class ShiftConfirmationPopUp : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::ShiftVO *shift READ shift WRITE setShift NOTIFY shiftChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(QString selectedShift READ selectedShift WRITE setSelectedShift NOTIFY selectedShiftChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    /** The shift numbers the spinner offers: "Auto" only while `selectedShift` read "Auto" at the opening. */
    Q_PROPERTY(platform::ListCollection *shifNumberCollection READ shifNumberCollection CONSTANT)
    Q_PROPERTY(int spinnerIndex READ spinnerIndex NOTIFY selectedShiftChanged)
    Q_PROPERTY(bool spinnerVisible READ spinnerVisible NOTIFY spinnerVisibleChanged)
    /** The comment field exists once the reject state was shown; its text stays from one reject to the next. */
    Q_PROPERTY(bool commentCreated READ commentCreated NOTIFY commentCreatedChanged)
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY commentTextChanged)
    Q_PROPERTY(QString title READ title NOTIFY actionChanged)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY actionChanged)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY confirmEnabledChanged)
    /** The in-app date picker, for a device without the dialog service. */
    Q_PROPERTY(ledgerwick::DateTimePickerPopUp *dateTimePicker READ dateTimePicker WRITE setDateTimePicker NOTIFY
            dateTimePickerChanged)
public:
    explicit ShiftConfirmationPopUp(QQuickItem *parent = nullptr);

    ShiftVO *shift() const { return m_shift; }
    void setShift(ShiftVO *shift);
    QString action() const { return m_action; }
    void setAction(const QString &action);
    QString selectedShift() const { return m_selectedShift; }
    void setSelectedShift(const QString &shift);
    QString selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QString &date);
    platform::ListCollection *shifNumberCollection() const { return m_numbers; }
    int spinnerIndex() const;
    bool spinnerVisible() const { return m_spinnerVisible; }
    bool commentCreated() const { return m_commentCreated; }
    QString commentText() const { return m_commentText; }
    void setCommentText(const QString &text);
    QString title() const;
    QString confirmLabel() const;
    bool confirmEnabled() const;
    DateTimePickerPopUp *dateTimePicker() const { return m_picker; }
    void setDateTimePicker(DateTimePickerPopUp *picker);

    /** Every number the spinner may offer, "Auto" first. */
    static QStringList allShiftNumbers();
    /** The dialog service to ask for dates; unset, the engine's context gives it (none: the in-app picker). */
    void setDialogs(platform::IDialogs *dialogs)
    {
        m_dialogs = dialogs;
        m_dialogsSet = true;
    }

    Q_INVOKABLE void pressShiftField();
    /** The spinner's caret stands on this row of the offered numbers. */
    Q_INVOKABLE void selectShiftAt(int index);
    Q_INVOKABLE void pressDateField();
    Q_INVOKABLE void pressConfirm();
    Q_INVOKABLE void pressCancel();
    /** Where the panel stands: centred over its owner. */
    QPointF placeIn(QQuickItem *overlay, const QSizeF &size) const override;

signals:
    void shiftChanged();
    void actionChanged();
    void selectedShiftChanged();
    void selectedDateChanged();
    void spinnerVisibleChanged();
    void commentCreatedChanged();
    void commentTextChanged();
    void confirmEnabledChanged();
    void dateTimePickerChanged();
    /** The "confirm" event. */
    void confirm(const ledgerwick::ShiftConfirmationPopUpEvent &event);
    /** The panel is to be centred again (the spinner came or went). */
    void recentre();

protected:
    void aboutToOpen() override;

private:
    void applyFilter();
    void setSpinnerVisible(bool visible);
    platform::IDialogs *dialogs() const;

    QPointer<ShiftVO> m_shift;
    QString m_action = QStringLiteral("confirm_accept");
    QString m_selectedShift = QStringLiteral("Auto");
    QString m_selectedDate = QStringLiteral("Auto");
    platform::ListCollection *m_numbers;
    bool m_spinnerVisible = false;
    bool m_commentCreated = false;
    QString m_commentText;
    QPointer<DateTimePickerPopUp> m_picker;
    QMetaObject::Connection m_pickerPick, m_pickerClosed;
    platform::IDialogs *m_dialogs = nullptr;
    bool m_dialogsSet = false;
};

} // namespace ledgerwick
