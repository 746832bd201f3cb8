#pragma once

#include "KRVJournalFilterModel.h"
#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class IItemPicker;

/**
 * The overlay card that edits the POS journal's filter: a copy of the journal's filter is edited
 * and copied back on Apply; every other way of closing drops it. A scanned or searched code asks
 * the price book for an item, whose `upc` becomes the POS code.
 */
class KRVJournalFilterCard : public Card, public IBarcodeCard, public IFilterCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::KRVJournalFilterModel *filterModel READ filterModel NOTIFY filterModelChanged)
    Q_PROPERTY(ledgerwick::KRVJournalFilterModel *filterModelCopy READ filterModelCopy NOTIFY filterModelCopyChanged)
    /** Rows of the department picker ({id, name} maps). */
    Q_PROPERTY(QObject *departments READ departments NOTIFY servicesChanged)
    /** Rows of the employee picker. */
    Q_PROPERTY(QObject *employees READ employees NOTIFY employeesChanged)
    Q_PROPERTY(QString departmentText READ departmentText NOTIFY copyChanged)
    Q_PROPERTY(QString employeeText READ employeeText NOTIFY copyChanged)
    Q_PROPERTY(QString dateFromText READ dateFromText NOTIFY copyChanged)
    Q_PROPERTY(QString dateToText READ dateToText NOTIFY copyChanged)
    Q_PROPERTY(QString timeFromText READ timeFromText NOTIFY copyChanged)
    Q_PROPERTY(QString timeToText READ timeToText NOTIFY copyChanged)
    Q_PROPERTY(QString sumMinText READ sumMinText NOTIFY copyChanged)
    Q_PROPERTY(QString sumMaxText READ sumMaxText NOTIFY copyChanged)
    /** The native date dialog is used (else the in-app picker). */
    Q_PROPERTY(bool nativeDates READ nativeDates NOTIFY servicesChanged)
public:
    enum PickerTag { DATE_VALUE_FROM = 0, DATE_VALUE_TO = 1, TIME_VALUE_FROM = 2, TIME_VALUE_TO = 3 };
    Q_ENUM(PickerTag)

    explicit KRVJournalFilterCard(QQuickItem *parent = nullptr);

    KRVJournalFilterModel *filterModel() const { return m_filterModel; }
    KRVJournalFilterModel *filterModelCopy() const { return m_copy; }
    QObject *departments() const;
    QObject *employees() const;
    QString departmentText() const;
    QString employeeText() const;
    QString dateFromText() const;
    QString dateToText() const;
    QString timeFromText() const;
    QString timeToText() const;
    QString sumMinText() const;
    QString sumMaxText() const;
    bool nativeDates() const { return m_dialogs; }

    /** Takes the managed objects by hand (tests); wiring does the same from the context. */
    void setServices(
        IItemPicker *picker, QObject *departmentsController, QObject *employeesController, platform::MessageBus *bus);
    /** A native date dialog; without one the in-app picker serves (the desktop has none). */
    void setNativeDialogs(platform::IDialogs *dialogs);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** Edits a fresh copy of `model` and shows the card; null does nothing. */
    Q_INVOKABLE void open(QObject *model) override;
    /** A code (scanned, or the POS code field's text): the price book's chosen item gives the POS code. */
    Q_INVOKABLE void handleBarcodeScanned(const QString &code) override;
    /** Asks the shell for a camera scan. */
    Q_INVOKABLE void scan();
    Q_INVOKABLE void clearPosCode();
    Q_INVOKABLE void clearDepartment();
    Q_INVOKABLE void clearEmployee();
    /** An amount field lost the focus after typing: stores the text as typed; returns what it shows. */
    Q_INVOKABLE QString commitSumMin(const QString &text);
    Q_INVOKABLE QString commitSumMax(const QString &text);
    /** The field shows an amount through the money formatter, or nothing when it is empty. */
    Q_INVOKABLE static QString formatMoney(const QString &value);
    /** A date or time field was pressed: the native dialog, else `pickerRequested` for the look. */
    Q_INVOKABLE void pickDateTime(int tag);
    /** What a picker gave for `tag` (also its preset after a cancel); an invalid date changes nothing. */
    Q_INVOKABLE void applyPicked(int tag, const QDateTime &date);
    /** The date or time the picker of `tag` starts from. */
    Q_INVOKABLE QDateTime pickerDate(int tag) const;
    /** A picker closed with a row: the record's JSON text goes to the copy. */
    Q_INVOKABLE void departmentChosen(const QVariant &row);
    Q_INVOKABLE void employeeChosen(const QVariant &row);
    /** A department row's label and search text: "id|name", "-" for a missing part. */
    Q_INVOKABLE static QString departmentRowLabel(const QVariant &row);
    Q_INVOKABLE static QString employeeRowLabel(const QVariant &row);
    /** Back to the default filter on the copy; the journal is not touched. */
    Q_INVOKABLE void resetFilter();
    /** Copies the copy into the journal's filter and hides the card. */
    Q_INVOKABLE void applyFilter();
    /** The close button: hides the card, nothing applied. */
    Q_INVOKABLE void closeCard();

signals:
    void filterModelChanged();
    void filterModelCopyChanged();
    void copyChanged();
    void servicesChanged();
    void employeesChanged();
    /** The look opens its in-app picker: mode "date" or "time", preset `date`, for `tag`. */
    void pickerRequested(int tag, const QString &mode, const QDateTime &date);

protected:
    void componentComplete() override;

private:
    static QString recordText(const QVariant &row);

    QPointer<KRVJournalFilterModel> m_filterModel;
    KRVJournalFilterModel *m_copy = nullptr;
    IItemPicker *m_picker = nullptr;
    QPointer<QObject> m_pickerGuard;
    QPointer<QObject> m_departments;
    QPointer<QObject> m_employees;
    QPointer<platform::MessageBus> m_bus;
    platform::IDialogs *m_dialogs = nullptr;
};

} // namespace ledgerwick
