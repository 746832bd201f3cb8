#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <limits>

namespace ledgerwick {

/**
 * The POS journal's filter: a period of two local date-times, ten event presets and five
 * parameters. Every change raises `change` (once per changing setter or operation); the journal
 * folds the changes of one frame into one reload. Each model holds dates of its own.
 */
class KRVJournalFilterModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool voidInSale READ voidInSale WRITE setVoidInSale NOTIFY change)
    Q_PROPERTY(bool refund READ refund WRITE setRefund NOTIFY change)
    Q_PROPERTY(bool noSale READ noSale WRITE setNoSale NOTIFY change)
    Q_PROPERTY(bool discount READ discount WRITE setDiscount NOTIFY change)
    Q_PROPERTY(bool directDepartmentSales READ directDepartmentSales WRITE setDirectDepartmentSales NOTIFY change)
    Q_PROPERTY(bool ageVerification READ ageVerification WRITE setAgeVerification NOTIFY change)
    Q_PROPERTY(bool cashControl READ cashControl WRITE setCashControl NOTIFY change)
    Q_PROPERTY(bool paymentsControl READ paymentsControl WRITE setPaymentsControl NOTIFY change)
    Q_PROPERTY(bool fdaCompliance READ fdaCompliance WRITE setFdaCompliance NOTIFY change)
    Q_PROPERTY(bool noEvent READ noEvent WRITE setNoEvent NOTIFY change)
    Q_PROPERTY(QString posCode READ posCode WRITE setPosCode NOTIFY change)
    Q_PROPERTY(QString sumMin READ sumMin WRITE setSumMin NOTIFY change)
    Q_PROPERTY(QString sumMax READ sumMax WRITE setSumMax NOTIFY change)
    /** JSON text of the chosen department record ({id, name}), or null. */
    Q_PROPERTY(QString department READ department WRITE setDepartment NOTIFY change)
    /** JSON text of the chosen employee record ({id, name, stationid}), or null. */
    Q_PROPERTY(QString employee READ employee WRITE setEmployee NOTIFY change)
    // Read-only views for bindings.
    Q_PROPERTY(QDateTime dateFrom READ getDateFrom NOTIFY change)
    Q_PROPERTY(QDateTime dateTo READ getDateTo NOTIFY change)
    Q_PROPERTY(QString requestString READ toRequestString NOTIFY change)
    Q_PROPERTY(QString readableString READ toReadableString NOTIFY change)
    /** Which preset is on: its property name, or empty for none (the first when several are). */
    Q_PROPERTY(QString preset READ preset NOTIFY change)
public:
    using Clock = std::function<QDateTime()>;

    /** A model with the default filter (last 7 days, no presets, no parameters). */
    explicit KRVJournalFilterModel(QObject *parent = nullptr);

    /** Where every model reads "now"; null restores the system clock. */
    static void setClock(Clock clock);
    static QDateTime now();

    bool voidInSale() const { return m_voidInSale; }
    void setVoidInSale(bool v) { setFlag(m_voidInSale, v); }
    bool refund() const { return m_refund; }
    void setRefund(bool v) { setFlag(m_refund, v); }
    bool noSale() const { return m_noSale; }
    void setNoSale(bool v) { setFlag(m_noSale, v); }
    bool discount() const { return m_discount; }
    void setDiscount(bool v) { setFlag(m_discount, v); }
    bool directDepartmentSales() const { return m_directDepartmentSales; }
    void setDirectDepartmentSales(bool v) { setFlag(m_directDepartmentSales, v); }
    bool ageVerification() const { return m_ageVerification; }
    void setAgeVerification(bool v) { setFlag(m_ageVerification, v); }
    bool cashControl() const { return m_cashControl; }
    void setCashControl(bool v) { setFlag(m_cashControl, v); }
    bool paymentsControl() const { return m_paymentsControl; }
    void setPaymentsControl(bool v) { setFlag(m_paymentsControl, v); }
    bool fdaCompliance() const { return m_fdaCompliance; }
    void setFdaCompliance(bool v) { setFlag(m_fdaCompliance, v); }
    bool noEvent() const { return m_noEvent; }
    void setNoEvent(bool v) { setFlag(m_noEvent, v); }
    QString posCode() const { return m_posCode; }
    void setPosCode(const QString &v) { setText(m_posCode, v); }
    QString sumMin() const { return m_sumMin; }
    void setSumMin(const QString &v) { setText(m_sumMin, v); }
    QString sumMax() const { return m_sumMax; }
    void setSumMax(const QString &v) { setText(m_sumMax, v); }
    QString department() const { return m_department; }
    void setDepartment(const QString &v) { setText(m_department, v); }
    QString employee() const { return m_employee; }
    void setEmployee(const QString &v) { setText(m_employee, v); }
    QString preset() const;

    Q_INVOKABLE QDateTime getDateFrom() const { return m_dateFrom; }
    Q_INVOKABLE QDateTime getDateTo() const { return m_dateTo; }

    Q_INVOKABLE void setTodayPeriod();
    Q_INVOKABLE void setYesterdayPeriod();
    Q_INVOKABLE void setLast7DaysPeriod();
    Q_INVOKABLE void mtdPeriod();
    /** Start 00:00:00, end 23:59:59; the days stay. */
    Q_INVOKABLE void setFullDayTimePeriod();

    static constexpr double Keep = std::numeric_limits<double>::quiet_NaN();
    /** Replaces the given parts together (NaN keeps a part); `month` counts from 0. One "change". */
    Q_INVOKABLE void updateDateFrom(double year = Keep, double month = Keep, double day = Keep, double hours = Keep,
        double minutes = Keep, double seconds = Keep);
    Q_INVOKABLE void updateDateTo(double year = Keep, double month = Keep, double day = Keep, double hours = Keep,
        double minutes = Keep, double seconds = Keep);

    /** Takes every member of `other`, dates as copies; one "change". */
    Q_INVOKABLE void copyFrom(ledgerwick::KRVJournalFilterModel *other);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void resetEvents();
    Q_INVOKABLE void resetParameters();
    Q_INVOKABLE void resetFilters();
    /** Turns one preset on and every other off (a preset radio); an empty name turns them all off. */
    Q_INVOKABLE void selectPreset(const QString &name);

    /** The `filter` of a journal page: a compact JSON array of {property, value}. */
    Q_INVOKABLE QString toRequestString() const;
    /** The one-line summary of the filter. */
    Q_INVOKABLE QString toReadableString() const;

    /** "id|name" of a department record's JSON text, "-" for a missing or empty part; empty for none. */
    Q_INVOKABLE static QString departmentLabel(const QString &departmentJson);
    /** The names of the ten presets, in their order. */
    static const QStringList &presetNames();

signals:
    void change();

private:
    void setFlag(bool &field, bool value);
    void setText(QString &field, const QString &value);
    static QDateTime update(
        const QDateTime &date, double year, double month, double day, double hours, double minutes, double seconds);
    bool *flag(const QString &name);

    bool m_voidInSale = false;
    bool m_refund = false;
    bool m_noSale = false;
    bool m_discount = false;
    bool m_directDepartmentSales = false;
    bool m_ageVerification = false;
    bool m_cashControl = false;
    bool m_paymentsControl = false;
    bool m_fdaCompliance = false;
    bool m_noEvent = false;
    QString m_posCode;
    QString m_sumMin;
    QString m_sumMax;
    QString m_department;
    QString m_employee;
    QDateTime m_dateFrom;
    QDateTime m_dateTo;
};

} // namespace ledgerwick
