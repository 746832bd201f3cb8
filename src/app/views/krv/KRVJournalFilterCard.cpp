/*
 * Lets the user edit a journal filter on a private copy and writes it back only on applyFilter, so
 * closing the card any other way leaves the real filter untouched. The open method has to come
 * first: it makes the copy, and until then the text getters return empty and the edits do nothing.
 * Typed sums, picked dates, chosen rows and scanned items all go into that copy, whose change
 * signal is passed on as copyChanged. The services are set by wired and taken away by unwired.
 */
#include "KRVJournalFilterCard.h"

#include "KRVJournalFilterModel.h"
#include "POSJournalView.h"
#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/krv/EmployeesController.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/CurrencyRawNumberFormatter.h"
#include "app/utils/DateUtils.h"
#include "app/utils/F.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QQmlEngine>

#include <cmath>

LW_REGISTER_CARD(krvJournalFilterCard, KRVJournalFilterCard)

namespace ledgerwick {

namespace {

constexpr double Keep = KRVJournalFilterModel::Keep;
const QString PosixLocale = QStringLiteral("en_US_POSIX");

} // namespace

KRVJournalFilterCard::KRVJournalFilterCard(QQuickItem *parent) : Card(parent)
{
    setEnableFog(true);
    setSwipeable(true);
    // The card stays hidden until open has a filter to show.
    setVisible(false);
}

void KRVJournalFilterCard::setServices(
    IItemPicker *picker, QObject *departmentsController, QObject *employeesController, platform::MessageBus *bus)
{
    m_picker = picker;
    m_pickerGuard = dynamic_cast<QObject *>(picker);
    m_departments = departmentsController;
    // The old controller is disconnected first. Otherwise it would go on raising employeesChanged
    // here, and setting the same one twice would raise it twice.
    if (m_employees)
        disconnect(m_employees, nullptr, this, nullptr);
    m_employees = employeesController;
    // The controller is held as a plain QObject, so its signal is connected by name and checked
    // only at run time; renaming it would still compile. The property reads in departments and
    // employees depend on names in the same way.
    if (m_employees)
        connect(m_employees, SIGNAL(employeesChanged()), this, SIGNAL(employeesChanged()));
    m_bus = bus;
    emit servicesChanged();
    emit employeesChanged();
}

void KRVJournalFilterCard::setNativeDialogs(platform::IDialogs *dialogs)
{
    m_dialogs = dialogs;
    emit servicesChanged();
}

void KRVJournalFilterCard::componentComplete()
{
    Card::componentComplete();
    // Made by the shell (or shown on its own), the card wires itself to its engine's context.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void KRVJournalFilterCard::wired(platform::Context &context)
{
    setServices(context.get<IItemPicker>(), context.get<DepartmentsCategoriesController>(),
        context.get<EmployeesController>(), &context.bus());
}

void KRVJournalFilterCard::unwired(platform::Context &)
{
    // Passing nulls also disconnects the employees controller and tells listeners that the lists
    // are gone.
    setServices(nullptr, nullptr, nullptr, nullptr);
}

QObject *KRVJournalFilterCard::departments() const
{
    return m_departments ? m_departments->property("departments").value<QObject *>() : nullptr;
}

QObject *KRVJournalFilterCard::employees() const
{
    return m_employees ? m_employees->property("employees").value<QObject *>() : nullptr;
}

void KRVJournalFilterCard::open(QObject *model)
{
    auto *filter = qobject_cast<KRVJournalFilterModel *>(model);
    if (!filter)
        return;
    m_filterModel = filter;
    // The old copy is kept until the signals below have moved listeners to the new one, and only
    // then released.
    KRVJournalFilterModel *old = m_copy;
    m_copy = new KRVJournalFilterModel(this);
    m_copy->copyFrom(filter);
    connect(m_copy, &KRVJournalFilterModel::change, this, &KRVJournalFilterCard::copyChanged);
    emit filterModelChanged();
    emit filterModelCopyChanged();
    // The values were copied before the change signal was connected, so the card has to announce
    // them itself.
    emit copyChanged();
    if (old)
        old->deleteLater();
    setVisible(true);
}

void KRVJournalFilterCard::handleBarcodeScanned(const QString &code)
{
    if (!m_picker || !m_pickerGuard)
        return;
    QPointer<KRVJournalFilterCard> self(this);
    // The item goes to the copy being edited when the choice ends, also after a reopening.
    m_picker->provideSelection(code)->onReady([self](brenlo::IPromise &p) {
        auto *result = dynamic_cast<brenlo::IAsyncValue *>(&p);
        // A result without an item, or with an object of another class, leaves the POS code as it
        // was.
        QObject *item = result ? result->value().value<QObject *>() : nullptr;
        if (!self || !self->m_copy || !item || !item->inherits("ledgerwick::BrenloPricebookItemVO"))
            return;
        self->m_copy->setPosCode(item->property("upc").toString());
    });
}

void KRVJournalFilterCard::scan()
{
    if (m_bus)
        m_bus->dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
}

void KRVJournalFilterCard::clearPosCode()
{
    if (m_copy)
        m_copy->setPosCode(QStringLiteral(""));
}

void KRVJournalFilterCard::clearDepartment()
{
    if (m_copy)
        m_copy->setDepartment(QString());
}

void KRVJournalFilterCard::clearEmployee()
{
    if (m_copy)
        m_copy->setEmployee(QString());
}

QString KRVJournalFilterCard::formatMoney(const QString &value)
{
    // An empty limit stays empty and is not run through the formatter, so an unset sum does not
    // appear as an amount.
    return value.isEmpty() ? QString() : F::getInstance()->currency2TrZeros()->format(value);
}

QString KRVJournalFilterCard::commitSumMin(const QString &text)
{
    // The copy gets the text as typed, and only the returned text is formatted for display.
    // sumMinText formats the stored value again when it is read.
    if (m_copy)
        m_copy->setSumMin(text);
    return formatMoney(text);
}

QString KRVJournalFilterCard::commitSumMax(const QString &text)
{
    if (m_copy)
        m_copy->setSumMax(text);
    return formatMoney(text);
}

QString KRVJournalFilterCard::sumMinText() const
{
    return m_copy ? formatMoney(m_copy->sumMin()) : QString();
}

QString KRVJournalFilterCard::sumMaxText() const
{
    return m_copy ? formatMoney(m_copy->sumMax()) : QString();
}

QString KRVJournalFilterCard::dateFromText() const
{
    // The fixed locale keeps the date's form, and AM/PM in the time texts, the same whatever the
    // device language is.
    return m_copy ? DateUtils::formatDate(m_copy->getDateFrom(), QStringLiteral("MM/dd/yyyy"), PosixLocale) : QString();
}

QString KRVJournalFilterCard::dateToText() const
{
    return m_copy ? DateUtils::formatDate(m_copy->getDateTo(), QStringLiteral("MM/dd/yyyy"), PosixLocale) : QString();
}

QString KRVJournalFilterCard::timeFromText() const
{
    return m_copy ? DateUtils::formatDate(m_copy->getDateFrom(), QStringLiteral("hh:mm a"), PosixLocale) : QString();
}

QString KRVJournalFilterCard::timeToText() const
{
    return m_copy ? DateUtils::formatDate(m_copy->getDateTo(), QStringLiteral("hh:mm a"), PosixLocale) : QString();
}

QString KRVJournalFilterCard::departmentText() const
{
    return m_copy ? KRVJournalFilterModel::departmentLabel(m_copy->department()) : QString();
}

QString KRVJournalFilterCard::employeeText() const
{
    // The employee is stored as the JSON text of its whole record, so the name has to be parsed
    // out; with none chosen there is nothing to parse.
    if (!m_copy || m_copy->employee().isEmpty())
        return {};
    return brenlo::Json::parse(m_copy->employee().toUtf8()).toMap().value(QStringLiteral("name")).toString();
}

QDateTime KRVJournalFilterCard::pickerDate(int tag) const
{
    if (!m_copy)
        return {};
    // The date and time tags of one end share a single date-time, so both pickers for "from" open
    // on the same value.
    return tag == DATE_VALUE_FROM || tag == TIME_VALUE_FROM ? m_copy->getDateFrom() : m_copy->getDateTo();
}

void KRVJournalFilterCard::pickDateTime(int tag)
{
    // The range test relies on DATE_VALUE_FROM being the lowest and TIME_VALUE_TO the highest of
    // the four tags.
    if (!m_copy || tag < DATE_VALUE_FROM || tag > TIME_VALUE_TO)
        return;
    const bool date = tag == DATE_VALUE_FROM || tag == DATE_VALUE_TO;
    if (date && m_dialogs) {
        QPointer<KRVJournalFilterCard> self(this);
        m_dialogs->pickDate(pickerDate(tag), [self, tag](const QDateTime &picked) {
            if (self)
                self->applyPicked(tag, picked);
        });
        return;
    }
    // The native dialogs have no time picker: times always use the in-app one.
    emit pickerRequested(tag, date ? QStringLiteral("date") : QStringLiteral("time"), pickerDate(tag));
}

void KRVJournalFilterCard::applyPicked(int tag, const QDateTime &picked)
{
    // An invalid pick changes nothing, nor does one that arrives when there is no copy.
    if (!m_copy || !picked.isValid())
        return;
    const QDate d = picked.date();
    const QTime t = picked.time();
    switch (tag) {
    case DATE_VALUE_FROM:
        // Months are passed counted from 0, while QDate counts from 1: March, 3 in QDate, goes in
        // as 2. The time arguments are left out for a date pick.
        m_copy->updateDateFrom(d.year(), d.month() - 1, d.day());
        break;
    case DATE_VALUE_TO:
        m_copy->updateDateTo(d.year(), d.month() - 1, d.day());
        break;
    case TIME_VALUE_FROM:
        // Only the time of the pick is used; the year, month and day places get Keep.
        m_copy->updateDateFrom(Keep, Keep, Keep, t.hour(), t.minute(), t.second());
        break;
    case TIME_VALUE_TO:
        m_copy->updateDateTo(Keep, Keep, Keep, t.hour(), t.minute(), t.second());
        break;
    default:
        break;
    }
}

QString KRVJournalFilterCard::recordText(const QVariant &row)
{
    const QCborMap record = POSJournalView::rowMap(row);
    // An empty text means there was no usable record. The chosen handlers then keep the current
    // choice, as clearing it is left to clearDepartment and clearEmployee.
    if (record.isEmpty())
        return {};
    return QString::fromUtf8(brenlo::Json::stringify(QCborValue(record), -1));
}

void KRVJournalFilterCard::departmentChosen(const QVariant &row)
{
    const QString text = recordText(row);
    if (m_copy && !text.isEmpty())
        m_copy->setDepartment(text);
}

void KRVJournalFilterCard::employeeChosen(const QVariant &row)
{
    const QString text = recordText(row);
    if (m_copy && !text.isEmpty())
        m_copy->setEmployee(text);
}

QString KRVJournalFilterCard::departmentRowLabel(const QVariant &row)
{
    const QString text = recordText(row);
    // A row without a record is labelled as an object with no fields, not as the empty text that
    // clearDepartment stores for no choice.
    return KRVJournalFilterModel::departmentLabel(text.isEmpty() ? QStringLiteral("{}") : text);
}

QString KRVJournalFilterCard::employeeRowLabel(const QVariant &row)
{
    return POSJournalView::field(row, QStringLiteral("name"));
}

void KRVJournalFilterCard::resetFilter()
{
    // Only the copy is reset; the real filter follows when applyFilter runs.
    if (m_copy)
        m_copy->reset();
}

void KRVJournalFilterCard::applyFilter()
{
    // If the filter model or the copy is missing, nothing is written, but the card still closes.
    if (m_filterModel && m_copy)
        m_filterModel->copyFrom(m_copy);
    closeCard();
}

void KRVJournalFilterCard::closeCard()
{
    close(true);
}

} // namespace ledgerwick
