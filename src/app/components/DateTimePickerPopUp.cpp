/*
 * Keeps two dates apart: the spinner's working date, edited field by field, and the selected date,
 * set from outside or by ok(). A valid selection is copied to the spinner when it changes and
 * again at opening, so edits that were never confirmed give way to it. The spinner starts at the
 * current time and refuses invalid dates.
 */
#include "DateTimePickerPopUp.h"

#include <algorithm>

namespace ledgerwick {

DateTimePickerPopUp::DateTimePickerPopUp(QQuickItem *parent)
    : PopUpContainer(parent), m_spinnerDate(QDateTime::currentDateTime())
{ }

void DateTimePickerPopUp::setDisplayMode(const QString &mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit displayModeChanged();
}

void DateTimePickerPopUp::setSelectedDate(const QDateTime &date)
{
    if (date == m_selectedDate && date.isValid() == m_selectedDate.isValid())
        return;
    m_selectedDate = date;
    emit selectedDateChanged();
    // Clearing the selection leaves the spinner where it was, as it needs a valid date to show.
    if (date.isValid())
        setSpinnerDate(date);
}

void DateTimePickerPopUp::setSpinnerDate(const QDateTime &date)
{
    if (!date.isValid() || date == m_spinnerDate)
        return;
    m_spinnerDate = date;
    emit spinnerDateChanged();
}

void DateTimePickerPopUp::setSpinnerField(const QString &field, int value)
{
    // The date is taken apart, one field is replaced and the whole is rebuilt; an unknown field
    // name changes nothing.
    QDate d = m_spinnerDate.date();
    QTime t = m_spinnerDate.time();
    int y = d.year(), mo = d.month(), da = d.day(), h = t.hour(), mi = t.minute();
    if (field == QLatin1String("year"))
        y = value;
    else if (field == QLatin1String("month"))
        mo = std::clamp(value, 1, 12);
    else if (field == QLatin1String("day"))
        da = value;
    else if (field == QLatin1String("hour"))
        h = std::clamp(value, 0, 23);
    else if (field == QLatin1String("minute"))
        mi = std::clamp(value, 0, 59);
    else
        return;
    // The 31st turned to a shorter month becomes its last day.
    da = std::clamp(da, 1, QDate(y, mo, 1).daysInMonth());
    // Turning 31 January 2023 to month 2 gives 28 February; the seconds are carried over, the
    // milliseconds become 0.
    setSpinnerDate(QDateTime(QDate(y, mo, da), QTime(h, mi, t.second())));
}

void DateTimePickerPopUp::ok()
{
    const QDateTime picked = m_spinnerDate;
    m_selectedDate = QDateTime(); // a preset equal to the pick still counts as picked
    setSelectedDate(picked);
    close();
}

void DateTimePickerPopUp::aboutToOpen()
{
    if (m_selectedDate.isValid())
        setSpinnerDate(m_selectedDate);
}

QPointF DateTimePickerPopUp::placeIn(QQuickItem *overlay, const QSizeF &size) const
{
    QRectF area = ownerRectIn(overlay);
    // Without an owner rectangle the pop-up is centred in the overlay itself.
    if (area.isNull() && overlay)
        area = QRectF(0, 0, overlay->width(), overlay->height());
    // An area centred on (200, 300) and a pop-up of 100 by 80 give (150, 260).
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2};
}

void DateTimePickerPopUp::updatePopUpPosition(QQuickItem *overlay, const QSizeF &size)
{
    const QPointF p = placeIn(overlay, size);
    if (p == m_position)
        return;
    m_position = p;
    emit popUpPositionChanged();
}

} // namespace ledgerwick
