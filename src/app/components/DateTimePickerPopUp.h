#pragma once

#include "PopUpContainer.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * A centred pop-up with a date spinner: OK copies the spinner's date into `selectedDate`, Cancel
 * leaves it; both close without data, and the owner reads `selectedDate` in its "closed" handler.
 */
class DateTimePickerPopUp : public PopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QVariant context MEMBER m_context)
    /** The date the spinner shows and edits. */
    Q_PROPERTY(QDateTime spinnerDate READ spinnerDate WRITE setSpinnerDate NOTIFY spinnerDateChanged)
    Q_PROPERTY(int year READ year NOTIFY spinnerDateChanged)
    Q_PROPERTY(int month READ month NOTIFY spinnerDateChanged)
    Q_PROPERTY(int day READ day NOTIFY spinnerDateChanged)
    Q_PROPERTY(int hour READ hour NOTIFY spinnerDateChanged)
    Q_PROPERTY(int minute READ minute NOTIFY spinnerDateChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY spinnerDateChanged)
    /** Where the pop-up stands over its owner; set by updatePopUpPosition(). */
    Q_PROPERTY(QPointF popUpPosition READ popUpPosition NOTIFY popUpPositionChanged)
public:
    static constexpr auto DATE_AND_TIME = "dateAndTime";
    static constexpr auto DATE = "date";
    static constexpr auto TIME = "time";

    explicit DateTimePickerPopUp(QQuickItem *parent = nullptr);

    QString displayMode() const { return m_displayMode; }
    void setDisplayMode(const QString &mode);
    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime &date);
    QVariant context() const { return m_context; }
    QDateTime spinnerDate() const { return m_spinnerDate; }
    void setSpinnerDate(const QDateTime &date);
    int year() const { return m_spinnerDate.date().year(); }
    int month() const { return m_spinnerDate.date().month(); }
    int day() const { return m_spinnerDate.date().day(); }
    int hour() const { return m_spinnerDate.time().hour(); }
    int minute() const { return m_spinnerDate.time().minute(); }
    int daysInMonth() const { return m_spinnerDate.date().daysInMonth(); }
    QPointF popUpPosition() const { return m_position; }

    /** Turns one spinner wheel ("year", "month", "day", "hour", "minute"); the day stays in its month. */
    Q_INVOKABLE void setSpinnerField(const QString &field, int value);
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel() { close(); }
    /** Centres the pop-up, `size` large, over its owner within `overlay`. */
    Q_INVOKABLE void updatePopUpPosition(QQuickItem *overlay, const QSizeF &size);
    QPointF placeIn(QQuickItem *overlay, const QSizeF &size) const override;

signals:
    void displayModeChanged();
    void selectedDateChanged();
    void spinnerDateChanged();
    void popUpPositionChanged();

protected:
    void aboutToOpen() override;

private:
    QString m_displayMode = QString::fromLatin1(DATE_AND_TIME);
    QDateTime m_selectedDate;
    QVariant m_context;
    QDateTime m_spinnerDate;
    QPointF m_position;
};

} // namespace ledgerwick
