/*
 * Keeps a set of named date and time patterns as properties that can be bound in QML. Each
 * property has its own field, getter, setter and notify signal, and the setters all go through
 * set(), which compares, stores and then emits the property's signal followed by the general
 * propertyChange. The patterns are plain texts to this class: they are not parsed, checked or
 * derived from one another. Since the fields and the signals share one type each, the compiler
 * cannot tell a wrong pairing in a setter from a right one.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The account's date and time patterns by name; they stay with the preferences, no formatter takes them. */
class AccountDateFormatVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString month_day_year READ month_day_year WRITE setMonth_day_year NOTIFY month_day_yearChanged)
    Q_PROPERTY(QString month_day_year_weekday READ month_day_year_weekday WRITE setMonth_day_year_weekday NOTIFY
            month_day_year_weekdayChanged)
    Q_PROPERTY(QString week_number_month_year READ week_number_month_year WRITE setWeek_number_month_year NOTIFY
            week_number_month_yearChanged)
    Q_PROPERTY(QString week_week_number_month_year READ week_week_number_month_year WRITE setWeek_week_number_month_year
            NOTIFY week_week_number_month_yearChanged)
    Q_PROPERTY(QString month_year READ month_year WRITE setMonth_year NOTIFY month_yearChanged)
    Q_PROPERTY(QString month_day_year_hours_minutes_seconds READ month_day_year_hours_minutes_seconds WRITE
            setMonth_day_year_hours_minutes_seconds NOTIFY month_day_year_hours_minutes_secondsChanged)
    Q_PROPERTY(
        QString month_day_year_weekday_hours_minutes_seconds READ month_day_year_weekday_hours_minutes_seconds WRITE
            setMonth_day_year_weekday_hours_minutes_seconds NOTIFY month_day_year_weekday_hours_minutes_secondsChanged)
    Q_PROPERTY(QString year_month_day_dot_hours_minutes_seconds READ year_month_day_dot_hours_minutes_seconds WRITE
            setYear_month_day_dot_hours_minutes_seconds NOTIFY year_month_day_dot_hours_minutes_secondsChanged)
    Q_PROPERTY(QString month_day_year_hours_minutes_seconds_meridiem_timezone READ
            month_day_year_hours_minutes_seconds_meridiem_timezone WRITE
                setMonth_day_year_hours_minutes_seconds_meridiem_timezone NOTIFY
                    month_day_year_hours_minutes_seconds_meridiem_timezoneChanged)
    Q_PROPERTY(QString month_day_year_hours_minutes_seconds_meridiem READ month_day_year_hours_minutes_seconds_meridiem
            WRITE setMonth_day_year_hours_minutes_seconds_meridiem NOTIFY
                month_day_year_hours_minutes_seconds_meridiemChanged)
    Q_PROPERTY(QString shorttextmonth_day_year READ shorttextmonth_day_year WRITE setShorttextmonth_day_year NOTIFY
            shorttextmonth_day_yearChanged)
    Q_PROPERTY(QString month_day_shortyear READ month_day_shortyear WRITE setMonth_day_shortyear NOTIFY
            month_day_shortyearChanged)
    Q_PROPERTY(QString month_day_shortyear_hours_minutes READ month_day_shortyear_hours_minutes WRITE
            setMonth_day_shortyear_hours_minutes NOTIFY month_day_shortyear_hours_minutesChanged)
    Q_PROPERTY(QString month_day_shortyear_hours_minutes_second READ month_day_shortyear_hours_minutes_second WRITE
            setMonth_day_shortyear_hours_minutes_second NOTIFY month_day_shortyear_hours_minutes_secondChanged)
    Q_PROPERTY(QString month_day_shortyear_hours_minutes_meridiem READ month_day_shortyear_hours_minutes_meridiem WRITE
            setMonth_day_shortyear_hours_minutes_meridiem NOTIFY month_day_shortyear_hours_minutes_meridiemChanged)
    Q_PROPERTY(QString day_month_hours_minutes_meridiem READ day_month_hours_minutes_meridiem WRITE
            setDay_month_hours_minutes_meridiem NOTIFY day_month_hours_minutes_meridiemChanged)
    Q_PROPERTY(
        QString weekday_month_day READ weekday_month_day WRITE setWeekday_month_day NOTIFY weekday_month_dayChanged)
    Q_PROPERTY(QString weekday_day_month_year READ weekday_day_month_year WRITE setWeekday_day_month_year NOTIFY
            weekday_day_month_yearChanged)
    Q_PROPERTY(QString hours_minutes_meridiem READ hours_minutes_meridiem WRITE setHours_minutes_meridiem NOTIFY
            hours_minutes_meridiemChanged)
    Q_PROPERTY(QString hours READ hours WRITE setHours NOTIFY hoursChanged)
    Q_PROPERTY(QString month_day_shortyear_weekday READ month_day_shortyear_weekday WRITE setMonth_day_shortyear_weekday
            NOTIFY month_day_shortyear_weekdayChanged)
    Q_PROPERTY(QString month_short READ month_short WRITE setMonth_short NOTIFY month_shortChanged)
    Q_PROPERTY(QString month_day READ month_day WRITE setMonth_day NOTIFY month_dayChanged)
public:
    // The default parent lets QML create the object without arguments, and a parent that is given
    // owns it. All patterns start as null strings, which is how an unset pattern can be told from
    // one set to "".
    Q_INVOKABLE explicit AccountDateFormatVO(QObject *parent = nullptr) : QObject(parent) { }

    // The getters return a QString by value; the copy shares its data with the field until one of
    // them changes, so reading is cheap and a caller can't alter the pattern through it.
    QString month_day_year() const { return m_month_day_year; }
    // The four arguments must name the same property. Going from "A" to "B" here stores "B", emits
    // month_day_yearChanged and then propertyChange with "month_day_year", "A" and "B"; setting
    // "B" once more emits nothing.
    void setMonth_day_year(const QString &v)
    {
        set(m_month_day_year, v, QStringLiteral("month_day_year"), &AccountDateFormatVO::month_day_yearChanged);
    }
    QString month_day_year_weekday() const { return m_month_day_year_weekday; }
    // Setting this pattern leaves month_day_year as it was, although the names overlap: a change
    // of the date layout has to be made in every pattern that should follow it.
    void setMonth_day_year_weekday(const QString &v)
    {
        set(m_month_day_year_weekday, v, QStringLiteral("month_day_year_weekday"),
            &AccountDateFormatVO::month_day_year_weekdayChanged);
    }
    QString week_number_month_year() const { return m_week_number_month_year; }
    // The text is stored exactly as given, with no trimming and no check that it holds a week
    // number or a valid pattern.
    void setWeek_number_month_year(const QString &v)
    {
        set(m_week_number_month_year, v, QStringLiteral("week_number_month_year"),
            &AccountDateFormatVO::week_number_month_yearChanged);
    }
    QString week_week_number_month_year() const { return m_week_week_number_month_year; }
    // The name differs from the property above by one more "week_". Mixing up the two fields or
    // signals would still compile, and would leave bindings on one property stale while the other
    // changes.
    void setWeek_week_number_month_year(const QString &v)
    {
        set(m_week_week_number_month_year, v, QStringLiteral("week_week_number_month_year"),
            &AccountDateFormatVO::week_week_number_month_yearChanged);
    }
    QString month_year() const { return m_month_year; }
    // Patterns are replaced one at a time. When several are set in a row, a slot run directly by
    // the first signal still reads the old texts of those that follow.
    void setMonth_year(const QString &v)
    {
        set(m_month_year, v, QStringLiteral("month_year"), &AccountDateFormatVO::month_yearChanged);
    }
    QString month_day_year_hours_minutes_seconds() const { return m_month_day_year_hours_minutes_seconds; }
    // This field's name is also the beginning of the two meridiem fields' names further down, so a
    // plain text replacement of it would change those as well.
    void setMonth_day_year_hours_minutes_seconds(const QString &v)
    {
        set(m_month_day_year_hours_minutes_seconds, v, QStringLiteral("month_day_year_hours_minutes_seconds"),
            &AccountDateFormatVO::month_day_year_hours_minutes_secondsChanged);
    }
    QString month_day_year_weekday_hours_minutes_seconds() const
    {
        return m_month_day_year_weekday_hours_minutes_seconds;
    }
    // The property name is passed as a literal because set() sees only a reference to the field
    // and can't work out which property it belongs to.
    void setMonth_day_year_weekday_hours_minutes_seconds(const QString &v)
    {
        set(m_month_day_year_weekday_hours_minutes_seconds, v,
            QStringLiteral("month_day_year_weekday_hours_minutes_seconds"),
            &AccountDateFormatVO::month_day_year_weekday_hours_minutes_secondsChanged);
    }
    QString year_month_day_dot_hours_minutes_seconds() const { return m_year_month_day_dot_hours_minutes_seconds; }
    // The "dot" is part of the name only; nothing here looks for a dot in the pattern or puts one
    // in.
    void setYear_month_day_dot_hours_minutes_seconds(const QString &v)
    {
        set(m_year_month_day_dot_hours_minutes_seconds, v, QStringLiteral("year_month_day_dot_hours_minutes_seconds"),
            &AccountDateFormatVO::year_month_day_dot_hours_minutes_secondsChanged);
    }
    QString month_day_year_hours_minutes_seconds_meridiem_timezone() const
    {
        return m_month_day_year_hours_minutes_seconds_meridiem_timezone;
    }
    // The time zone is a matter of the pattern's text alone: the object holds no zone and converts
    // no times.
    void setMonth_day_year_hours_minutes_seconds_meridiem_timezone(const QString &v)
    {
        set(m_month_day_year_hours_minutes_seconds_meridiem_timezone, v,
            QStringLiteral("month_day_year_hours_minutes_seconds_meridiem_timezone"),
            &AccountDateFormatVO::month_day_year_hours_minutes_seconds_meridiem_timezoneChanged);
    }
    QString month_day_year_hours_minutes_seconds_meridiem() const
    {
        return m_month_day_year_hours_minutes_seconds_meridiem;
    }
    // Kept apart from the variant with a time zone: neither is the fallback of the other, so an
    // unset one reads as null even when its neighbour is set.
    void setMonth_day_year_hours_minutes_seconds_meridiem(const QString &v)
    {
        set(m_month_day_year_hours_minutes_seconds_meridiem, v,
            QStringLiteral("month_day_year_hours_minutes_seconds_meridiem"),
            &AccountDateFormatVO::month_day_year_hours_minutes_seconds_meridiemChanged);
    }
    QString shorttextmonth_day_year() const { return m_shorttextmonth_day_year; }
    // "shorttextmonth" counts as one word, so only its first letter is raised in the setter's
    // name. The literal keeps the lower-case form, as that is the property's name.
    void setShorttextmonth_day_year(const QString &v)
    {
        set(m_shorttextmonth_day_year, v, QStringLiteral("shorttextmonth_day_year"),
            &AccountDateFormatVO::shorttextmonth_day_yearChanged);
    }
    QString month_day_shortyear() const { return m_month_day_shortyear; }
    // Passing a null string clears the pattern back to its unset state, and listeners are told as
    // for any other change.
    void setMonth_day_shortyear(const QString &v)
    {
        set(m_month_day_shortyear, v, QStringLiteral("month_day_shortyear"),
            &AccountDateFormatVO::month_day_shortyearChanged);
    }
    QString month_day_shortyear_hours_minutes() const { return m_month_day_shortyear_hours_minutes; }
    void setMonth_day_shortyear_hours_minutes(const QString &v)
    {
        set(m_month_day_shortyear_hours_minutes, v, QStringLiteral("month_day_shortyear_hours_minutes"),
            &AccountDateFormatVO::month_day_shortyear_hours_minutesChanged);
    }
    QString month_day_shortyear_hours_minutes_second() const { return m_month_day_shortyear_hours_minutes_second; }
    // The name ends in "second", unlike the "seconds" of the longer patterns. The property, the
    // literal and the signal agree on the singular, so code that looks the property up by name
    // must use it too.
    void setMonth_day_shortyear_hours_minutes_second(const QString &v)
    {
        set(m_month_day_shortyear_hours_minutes_second, v, QStringLiteral("month_day_shortyear_hours_minutes_second"),
            &AccountDateFormatVO::month_day_shortyear_hours_minutes_secondChanged);
    }
    QString month_day_shortyear_hours_minutes_meridiem() const { return m_month_day_shortyear_hours_minutes_meridiem; }
    // Independent of the variant without a meridiem: choosing between a 12-hour and a 24-hour
    // display is left to whoever reads the patterns.
    void setMonth_day_shortyear_hours_minutes_meridiem(const QString &v)
    {
        set(m_month_day_shortyear_hours_minutes_meridiem, v,
            QStringLiteral("month_day_shortyear_hours_minutes_meridiem"),
            &AccountDateFormatVO::month_day_shortyear_hours_minutes_meridiemChanged);
    }
    QString day_month_hours_minutes_meridiem() const { return m_day_month_hours_minutes_meridiem; }
    // The name puts the day before the month, unlike most of its neighbours, but the order shown
    // is whatever the text says.
    void setDay_month_hours_minutes_meridiem(const QString &v)
    {
        set(m_day_month_hours_minutes_meridiem, v, QStringLiteral("day_month_hours_minutes_meridiem"),
            &AccountDateFormatVO::day_month_hours_minutes_meridiemChanged);
    }
    QString weekday_month_day() const { return m_weekday_month_day; }
    void setWeekday_month_day(const QString &v)
    {
        set(m_weekday_month_day, v, QStringLiteral("weekday_month_day"),
            &AccountDateFormatVO::weekday_month_dayChanged);
    }
    QString weekday_day_month_year() const { return m_weekday_day_month_year; }
    // Assigning from a QML binding is fine here, since a re-evaluation that gives the same text
    // ends in set() without a signal.
    void setWeekday_day_month_year(const QString &v)
    {
        set(m_weekday_day_month_year, v, QStringLiteral("weekday_day_month_year"),
            &AccountDateFormatVO::weekday_day_month_yearChanged);
    }
    QString hours_minutes_meridiem() const { return m_hours_minutes_meridiem; }
    void setHours_minutes_meridiem(const QString &v)
    {
        set(m_hours_minutes_meridiem, v, QStringLiteral("hours_minutes_meridiem"),
            &AccountDateFormatVO::hours_minutes_meridiemChanged);
    }
    QString hours() const { return m_hours; }
    // Follows the same route as the longer setters; the literal "hours" is what listeners of
    // propertyChange compare with.
    void setHours(const QString &v) { set(m_hours, v, QStringLiteral("hours"), &AccountDateFormatVO::hoursChanged); }
    QString month_day_shortyear_weekday() const { return m_month_day_shortyear_weekday; }
    void setMonth_day_shortyear_weekday(const QString &v)
    {
        set(m_month_day_shortyear_weekday, v, QStringLiteral("month_day_shortyear_weekday"),
            &AccountDateFormatVO::month_day_shortyear_weekdayChanged);
    }
    QString month_short() const { return m_month_short; }
    // Its name is built the other way round from shorttextmonth_day_year, so property names have
    // to be copied from their declarations rather than composed by a rule.
    void setMonth_short(const QString &v)
    {
        set(m_month_short, v, QStringLiteral("month_short"), &AccountDateFormatVO::month_shortChanged);
    }
    QString month_day() const { return m_month_day; }
    // A further pattern needs the same set of pieces as this one: a Q_PROPERTY, a getter and
    // setter, a signal and a field, with the property name spelled alike in the declaration and in
    // the literal.
    void setMonth_day(const QString &v)
    {
        set(m_month_day, v, QStringLiteral("month_day"), &AccountDateFormatVO::month_dayChanged);
    }

signals:
    // One signal for listeners that want any change along with its old and new text. It is no
    // property's NOTIFY signal, so QML bindings don't depend on it.
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    // The notify signals carry no value: a binding reacts by reading the property again, which
    // works because the field is already stored when they are emitted.
    void month_day_yearChanged();
    void month_day_year_weekdayChanged();
    void week_number_month_yearChanged();
    void week_week_number_month_yearChanged();
    void month_yearChanged();
    void month_day_year_hours_minutes_secondsChanged();
    void month_day_year_weekday_hours_minutes_secondsChanged();
    void year_month_day_dot_hours_minutes_secondsChanged();
    void month_day_year_hours_minutes_seconds_meridiem_timezoneChanged();
    void month_day_year_hours_minutes_seconds_meridiemChanged();
    void shorttextmonth_day_yearChanged();
    void month_day_shortyearChanged();
    void month_day_shortyear_hours_minutesChanged();
    void month_day_shortyear_hours_minutes_secondChanged();
    void month_day_shortyear_hours_minutes_meridiemChanged();
    void day_month_hours_minutes_meridiemChanged();
    void weekday_month_dayChanged();
    void weekday_day_month_yearChanged();
    void hours_minutes_meridiemChanged();
    void hoursChanged();
    void month_day_shortyear_weekdayChanged();
    void month_shortChanged();
    void month_dayChanged();

private:
    // The one place where a pattern is written after construction. The field comes by reference
    // and the signal as a member pointer, so a single body serves all properties; calling it with
    // a field but another property's signal would update the wrong bindings.
    void set(QString &field, const QString &v, const QString &name, void (AccountDateFormatVO::*changed)())
    {
        // QString treats null and "" as equal, so nullness is compared separately: going from
        // unset to "" counts as a change and is signalled, while "" to "" or null to null is not.
        if (v == field && v.isNull() == field.isNull())
            return;
        // Taken before the store, as propertyChange would otherwise report the new text as the old
        // one.
        const QString old = field;
        field = v;
        // The field is stored by now, so a slot sees the new text. If a directly connected slot
        // sets the same property again, that inner change is announced in full first, and the
        // outer propertyChange then still carries the outer old and new texts.
        emit(this->*changed)();
        emit propertyChange(name, old, v);
    }

    // None has an initial text, so each getter gives a null string until its setter has stored
    // something; readers must be ready for that.
    QString m_month_day_year;
    QString m_month_day_year_weekday;
    QString m_week_number_month_year;
    QString m_week_week_number_month_year;
    QString m_month_year;
    QString m_month_day_year_hours_minutes_seconds;
    QString m_month_day_year_weekday_hours_minutes_seconds;
    QString m_year_month_day_dot_hours_minutes_seconds;
    QString m_month_day_year_hours_minutes_seconds_meridiem_timezone;
    QString m_month_day_year_hours_minutes_seconds_meridiem;
    QString m_shorttextmonth_day_year;
    QString m_month_day_shortyear;
    QString m_month_day_shortyear_hours_minutes;
    QString m_month_day_shortyear_hours_minutes_second;
    QString m_month_day_shortyear_hours_minutes_meridiem;
    QString m_day_month_hours_minutes_meridiem;
    QString m_weekday_month_day;
    QString m_weekday_day_month_year;
    QString m_hours_minutes_meridiem;
    QString m_hours;
    QString m_month_day_shortyear_weekday;
    QString m_month_short;
    QString m_month_day;
};

} // namespace ledgerwick
