/*
 * Holds the POS journal's filter state and turns it into two texts: a JSON array of property/value
 * entries for the journal request and a one-line summary for people. Setters, period methods and
 * resets write the fields and raise `change`, and both texts are built afresh from the fields on
 * each call. The ten event presets are plain flags tied together by position: the name list, the
 * two flag arrays and the summary fragments share one order. Department and employee are kept as
 * JSON text and parsed only when a text is built. The clock behind `now()` is shared by all models
 * in the process.
 */
#include "KRVJournalFilterModel.h"

#include "app/utils/CurrencyRawNumberFormatter.h"
#include "app/utils/DateUtils.h"
#include "app/utils/F.h"
#include "brenlo/json/Json.h"
#include "brenlo/tools/LocalClock.h"

#include <QCborArray>
#include <QCborMap>

#include <cmath>

namespace ledgerwick {

namespace {

// Function-local static, so it is constructed on first use and a model built during static
// initialisation still finds it. It starts empty, which `now()` reads as "use the system clock".
KRVJournalFilterModel::Clock &clock()
{
    static KRVJournalFilterModel::Clock c;
    return c;
}

// The request form's patterns carry no language; the summary's AM/PM stays English in every one.
const QString PatternLocale = QStringLiteral("en_US_POSIX");

QString fmt(const QDateTime &date, const QString &pattern)
{
    return DateUtils::formatDate(date, pattern, PatternLocale);
}

bool isEmptyText(const QString &text)
{
    return text.isEmpty();
}

// Empty text, or JSON whose top level is not an object, gives an empty map, so callers can test
// for a key without checking the text first.
QCborMap recordOf(const QString &json)
{
    if (isEmptyText(json))
        return {};
    return brenlo::Json::parse(json.toUtf8()).toMap();
}

/** A member as the summary shows it: "-" when missing, empty or zero. */
QString part(const QCborMap &record, const QString &key)
{
    // A missing key yields an undefined value, which matches none of the type tests and falls
    // through to the final "-", as do false, null and nested values.
    const QCborValue v = record.value(key);
    if (v.isString())
        return v.toString().isEmpty() ? QStringLiteral("-") : v.toString();
    if (v.isInteger())
        return v.toInteger() == 0 ? QStringLiteral("-") : QString::number(v.toInteger());
    if (v.isDouble())
        return v.toDouble() == 0 || std::isnan(v.toDouble())
            ? QStringLiteral("-")
            : QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble()));
    if (v.isTrue())
        return QStringLiteral("true");
    return QStringLiteral("-");
}

// Unlike `part()`, this keeps zero and empty values as they are: 0 becomes "0". A string comes
// back without JSON quotes, since the result is joined into a longer text.
QString idText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble()));
    return QString::fromUtf8(brenlo::Json::stringify(v));
}

// Appends without looking for an earlier entry of the same property, so a form can hold several: a
// POS code together with a department gives "sale" twice.
void add(QCborArray &form, const char *property, const QCborValue &value)
{
    QCborMap entry;
    entry.insert(QStringLiteral("property"), QString::fromLatin1(property));
    entry.insert(QStringLiteral("value"), value);
    form.append(entry);
}

QCborArray texts(std::initializer_list<const char *> items)
{
    QCborArray a;
    for (const char *i : items)
        a.append(QString::fromLatin1(i));
    return a;
}

// A list holding the single number 0, not the bare number.
QCborArray zero()
{
    return QCborArray {0};
}

} // namespace

// `reset()` raises `change` several times here, but nothing can be connected to the object yet.
KRVJournalFilterModel::KRVJournalFilterModel(QObject *parent) : QObject(parent)
{
    m_posCode = QStringLiteral("");
    reset();
}

// Affects later calls of `now()` only; models that already exist keep the dates they hold.
void KRVJournalFilterModel::setClock(Clock c)
{
    clock() = std::move(c);
}

QDateTime KRVJournalFilterModel::now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

// The order is a contract: `flag()`, `preset()` and the fragments in `toReadableString()` use the
// position in this list as their index. A new preset needs the same position in all of them, and
// the loops' bound of 10 raised.
const QStringList &KRVJournalFilterModel::presetNames()
{
    static const QStringList names {QStringLiteral("voidInSale"), QStringLiteral("refund"), QStringLiteral("noSale"),
        QStringLiteral("discount"), QStringLiteral("directDepartmentSales"), QStringLiteral("ageVerification"),
        QStringLiteral("cashControl"), QStringLiteral("paymentsControl"), QStringLiteral("fdaCompliance"),
        QStringLiteral("noEvent")};
    return names;
}

// Maps a name to the member at the same position, so "refund" (index 1) gives `&m_refund`. An
// unknown or empty name gives null.
bool *KRVJournalFilterModel::flag(const QString &name)
{
    bool *flags[] = {&m_voidInSale, &m_refund, &m_noSale, &m_discount, &m_directDepartmentSales, &m_ageVerification,
        &m_cashControl, &m_paymentsControl, &m_fdaCompliance, &m_noEvent};
    const qsizetype i = presetNames().indexOf(name);
    return i < 0 ? nullptr : flags[i];
}

QString KRVJournalFilterModel::preset() const
{
    const bool flags[] = {m_voidInSale, m_refund, m_noSale, m_discount, m_directDepartmentSales, m_ageVerification,
        m_cashControl, m_paymentsControl, m_fdaCompliance, m_noEvent};
    for (int i = 0; i < 10; ++i)
        if (flags[i])
            return presetNames().at(i);
    return {};
}

void KRVJournalFilterModel::setFlag(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit change();
}

// Qt's `==` treats a null QString and "" as equal, so the extra `isNull()` test is what lets a
// switch between the two be stored and announced.
void KRVJournalFilterModel::setText(QString &field, const QString &value)
{
    // A null text differs from the empty one.
    if (field == value && field.isNull() == value.isNull())
        return;
    field = value;
    emit change();
}

// The other flags are cleared before the chosen one is set, so a listener never sees the new
// preset beside an old one. Each flag that really changes raises its own `change`: going from
// refund to discount raises two, the first with no preset on. An unknown name acts like an empty
// one.
void KRVJournalFilterModel::selectPreset(const QString &name)
{
    for (const QString &n : presetNames())
        if (n != name)
            setFlag(*flag(n), false);
    if (bool *f = flag(name))
        setFlag(*f, true);
}

QDateTime KRVJournalFilterModel::update(
    const QDateTime &date, double year, double month, double day, double hours, double minutes, double seconds)
{
    const QDate d = date.date();
    const QTime t = date.time();
    // NaN is the "keep" mark and fractions are floored, as QML passes numbers as doubles.
    auto pick = [](double given, qint64 held) { return std::isnan(given) ? held : qint64(std::floor(given)); };
    // QDate counts months from 1 while the parameters count from 0, hence the `- 1` on the held
    // month: a date in March passes 2. Milliseconds have no parameter and carry over from the old
    // date.
    const QDateTime out = brenlo::LocalClock::compose(pick(year, d.year()), pick(month, d.month() - 1),
        pick(day, d.day()), pick(hours, t.hour()), pick(minutes, t.minute()), pick(seconds, t.second()), t.msec());
    // A combination that gives no valid date-time leaves the old date in place.
    return out.isValid() ? out : date;
}

// Raises `change` even when the resulting date equals the old one, unlike the flag and text
// setters.
void KRVJournalFilterModel::updateDateFrom(
    double year, double month, double day, double hours, double minutes, double seconds)
{
    m_dateFrom = update(m_dateFrom, year, month, day, hours, minutes, seconds);
    emit change();
}

void KRVJournalFilterModel::updateDateTo(
    double year, double month, double day, double hours, double minutes, double seconds)
{
    m_dateTo = update(m_dateTo, year, month, day, hours, minutes, seconds);
    emit change();
}

void KRVJournalFilterModel::setFullDayTimePeriod()
{
    updateDateFrom(Keep, Keep, Keep, 0, 0, 0);
    updateDateTo(Keep, Keep, Keep, 23, 59, 59);
}

// The clock is read once, so both ends fall on the same day even around midnight. The fields are
// assigned silently; `setFullDayTimePeriod()` then raises `change` twice, once per end.
void KRVJournalFilterModel::setTodayPeriod()
{
    const QDateTime n = now();
    m_dateFrom = n;
    m_dateTo = n;
    setFullDayTimePeriod();
}

void KRVJournalFilterModel::setYesterdayPeriod()
{
    const QDateTime n = DateUtils::dateAdd(DateUtils::DAY_OF_MONTH, -1, now());
    m_dateFrom = n;
    m_dateTo = n;
    setFullDayTimePeriod();
}

// With now on 15 March the period runs from 8 March 00:00:00 to 15 March 23:59:59.
void KRVJournalFilterModel::setLast7DaysPeriod()
{
    const QDateTime n = now();
    m_dateFrom = DateUtils::dateAdd(DateUtils::WEEK, -1, n);
    m_dateTo = n;
    setFullDayTimePeriod();
}

// The order matters: `setTodayPeriod()` overwrites both ends, so moving the start to day 1 has to
// come after it.
void KRVJournalFilterModel::mtdPeriod()
{
    setTodayPeriod();
    updateDateFrom(Keep, Keep, 1);
}

// Assigns the members directly rather than through the setters, which would raise a signal for
// each difference. A new member must be added here too, or it is lost when a filter is copied.
void KRVJournalFilterModel::copyFrom(KRVJournalFilterModel *other)
{
    if (!other)
        return;
    m_voidInSale = other->m_voidInSale;
    m_refund = other->m_refund;
    m_noSale = other->m_noSale;
    m_discount = other->m_discount;
    m_directDepartmentSales = other->m_directDepartmentSales;
    m_ageVerification = other->m_ageVerification;
    m_cashControl = other->m_cashControl;
    m_paymentsControl = other->m_paymentsControl;
    m_fdaCompliance = other->m_fdaCompliance;
    m_noEvent = other->m_noEvent;
    m_posCode = other->m_posCode;
    m_sumMin = other->m_sumMin;
    m_sumMax = other->m_sumMax;
    m_department = other->m_department;
    m_employee = other->m_employee;
    // QDateTime is a value: the copy shares nothing with the other model.
    m_dateFrom = QDateTime(other->m_dateFrom.date(), other->m_dateFrom.time(), other->m_dateFrom.timeSpec());
    m_dateTo = QDateTime(other->m_dateTo.date(), other->m_dateTo.time(), other->m_dateTo.timeSpec());
    emit change();
}

// Raises `change` four times: two from the period, one each from the events and the parameters.
void KRVJournalFilterModel::reset()
{
    setLast7DaysPeriod();
    resetFilters();
}

void KRVJournalFilterModel::resetEvents()
{
    m_voidInSale = m_refund = m_noSale = m_discount = m_directDepartmentSales = false;
    m_ageVerification = m_cashControl = m_paymentsControl = m_fdaCompliance = m_noEvent = false;
    emit change();
}

// The POS code goes back to an empty, non-null text, while the other four go back to null.
void KRVJournalFilterModel::resetParameters()
{
    m_posCode = QStringLiteral("");
    m_sumMin = QString();
    m_sumMax = QString();
    m_department = QString();
    m_employee = QString();
    emit change();
}

void KRVJournalFilterModel::resetFilters()
{
    resetEvents();
    resetParameters();
}

// Each active part adds its entries independently. The flag setters don't exclude one another, so
// with refund and cash control both on the form carries "refund" as 1 and again as 0.
QString KRVJournalFilterModel::toRequestString() const
{
    QCborArray f;
    add(f, "dateFrom", fmt(m_dateFrom, QStringLiteral("MM/dd/yyyy HH:mm:ss")));
    add(f, "dateTo", fmt(m_dateTo, QStringLiteral("MM/dd/yyyy HH:mm:ss")));
    add(f, "time_from", fmt(m_dateFrom, QStringLiteral("HH:mm:ss")));
    add(f, "time_to", fmt(m_dateTo, QStringLiteral("HH:mm:ss")));
    if (m_voidInSale) {
        add(f, "sale_alert", texts({"void_in_sale", "void_all_sale"}));
        add(f, "sale", 1);
    }
    if (m_refund)
        add(f, "refund", 1);
    if (m_noSale) {
        add(f, "other", 1);
        add(f, "other_events", texts({"nosale_detail"}));
    }
    if (m_discount) {
        add(f, "sale_alert", texts({"discount"}));
        add(f, "mop", texts({"cash"}));
        add(f, "sale", 1);
    }
    if (m_directDepartmentSales) {
        add(f, "sale_alert", texts({"open_dep_sales"}));
        add(f, "outside_sales_flag", zero());
        add(f, "sale", 1);
    }
    if (m_ageVerification) {
        add(f, "sale_alert", texts({"age_verification"}));
        add(f, "sale", 1);
    }
    if (m_cashControl) {
        add(f, "register", QCborArray());
        add(f, "sale", 1);
        add(f, "sale_sum_from", QStringLiteral("100"));
        add(f, "mop", texts({"cash"}));
        add(f, "sales_type", texts({"merch"}));
        add(f, "outside_sales_flag", zero());
        add(f, "refund", 0);
        add(f, "financial", 1);
        add(f, "financial_events", texts({"safe_drop_detail", "pay_out_detail"}));
        add(f, "other", 0);
        add(f, "noevent", 0);
        add(f, "bookmarked", 0);
    }
    if (m_paymentsControl) {
        add(f, "sale", 1);
        add(f, "sale_sum_from", QStringLiteral("50"));
        add(f, "mop", texts({"credit"}));
        add(f, "sales_type", texts({"merch"}));
        add(f, "outside_sales_flag", zero());
    }
    if (m_fdaCompliance) {
        add(f, "sale", 1);
        add(f, "mop", texts({"fs"}));
        add(f, "sales_type", texts({"merch"}));
        add(f, "outside_sales_flag", zero());
    }
    if (m_noEvent)
        add(f, "noevent", 1);
    if (!isEmptyText(m_posCode)) {
        add(f, "sale_poscode", m_posCode);
        add(f, "sale", 1);
    }
    // The range counts only when both ends are filled; a lone minimum or maximum adds nothing here
    // or to the summary.
    if (!isEmptyText(m_sumMin) && !isEmptyText(m_sumMax)) {
        add(f, "sale", 1);
        add(f, "sale_sum_from", m_sumMin);
        add(f, "sale_sum_to", m_sumMax);
    }
    const QCborMap department = recordOf(m_department);
    if (department.contains(QStringLiteral("id"))) {
        add(f, "sale", 1);
        add(f, "tag", QStringLiteral("2"));
        // A department with id 7 gives the list ["2p7"].
        add(f, "tagValues", QCborArray {QStringLiteral("2p") + idText(department.value(QStringLiteral("id")))});
    }
    const QCborMap employee = recordOf(m_employee);
    // The id is passed on with its parsed type, so a numeric id stays a number in the JSON.
    if (employee.contains(QStringLiteral("id")))
        add(f, "employees", QCborArray {employee.value(QStringLiteral("id"))});
    return QString::fromUtf8(brenlo::Json::stringify(QCborValue(f), -1));
}

// {"id":7,"name":""} gives "7|-".
QString KRVJournalFilterModel::departmentLabel(const QString &departmentJson)
{
    if (isEmptyText(departmentJson))
        return {};
    const QCborMap d = recordOf(departmentJson);
    return part(d, QStringLiteral("id")) + QLatin1Char('|') + part(d, QStringLiteral("name"));
}

QString KRVJournalFilterModel::toReadableString() const
{
    QString s = fmt(m_dateFrom, QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" - ")
        + fmt(m_dateTo, QStringLiteral("MM/dd/yyyy")) + QStringLiteral("; ")
        + fmt(m_dateFrom, QStringLiteral("hh:mm a")) + QStringLiteral(" - ") + fmt(m_dateTo, QStringLiteral("hh:mm a"))
        + QLatin1Char(';');
    const bool flags[] = {m_voidInSale, m_refund, m_noSale, m_discount, m_directDepartmentSales, m_ageVerification,
        m_cashControl, m_paymentsControl, m_fdaCompliance, m_noEvent};
    // Indexed by preset position. The amounts repeat the "100" and "50" that `toRequestString()`
    // sends, so a change to one needs the same change in the other.
    static const char *const fragments[] = {
        " Sale: Alert: Cancel, Void;",
        " Refund: ON;",
        " Other: Events: No-Sale;",
        " Sale: MOP: Cash; Alert: Discount;",
        " Sale: Alert: Direct Department Sales; Inside / Outside: Inside Sales;",
        " Sale: Alert: Age Verification;",
        " Sale: $100.00 - ; MOP: Cash; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales; Financial: "
        "Events: Safe Drop Detail, Pay Out Detail;",
        " Sale: $50.00 - ; MOP: Credit Card; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales;",
        " Sale: MOP: Food Stamp; Fuel/Merchandise: Merchandise; Inside / Outside: Inside Sales;",
        " No Event: ON;",
    };
    // Adds a fragment for each flag that is on, whereas `preset()` stops at the first.
    for (int i = 0; i < 10; ++i)
        if (flags[i])
            s += QString::fromLatin1(fragments[i]);
    if (!isEmptyText(m_posCode))
        s += QStringLiteral(" Sale: POS Code: ") + m_posCode + QLatin1Char(';');
    if (!isEmptyText(m_sumMin) && !isEmptyText(m_sumMax)) {
        // Two decimals always: the formatter that keeps trailing zeros.
        CurrencyRawNumberFormatter *money = F::getInstance()->currency2TrZeros();
        s += QStringLiteral(" Sale: ") + money->format(m_sumMin) + QStringLiteral(" - ") + money->format(m_sumMax)
            + QLatin1Char(';');
    }
    if (!isEmptyText(m_department))
        s += QStringLiteral(" Sale: Department: ") + departmentLabel(m_department) + QLatin1Char(';');
    // The summary needs the employee's name, while the request needs the id, so a record with only
    // one of them appears in only one of the texts.
    const QCborMap employee = recordOf(m_employee);
    if (employee.contains(QStringLiteral("name")))
        s += QStringLiteral(" Employees: ") + idText(employee.value(QStringLiteral("name")));
    return s;
}

} // namespace ledgerwick
