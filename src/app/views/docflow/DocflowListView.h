#pragma once

#include "app/model/FormFactorFollower.h"
#include "app/model/IExtendedView.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class IDialogs;
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class DocflowCalendarModel;
class DocflowDocumentVO;
class Ledgerwickservice;
class Model;
struct ResultEvent;

/**
 * The document flow of one document type for the selected location: a calendar of the last two
 * months with each day's counts, and the documents of the chosen day. Pushed with its type's
 * title as data. Each load remembers its location and kind (calendar or day); a reply is applied
 * only when it answers the latest load of its kind and that location is still selected, and each
 * activation drops the loads before it.
 */
class DocflowListView : public QQuickItem, public IExtendedView, public INavigatorView, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IExtendedView)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString documentType READ documentType NOTIFY titleChanged)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle CONSTANT)
    Q_PROPERTY(bool hideListButton READ hideListButton CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY titleChanged)
    Q_PROPERTY(QDateTime refreshed READ refreshed NOTIFY refreshedChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY selectedDateChanged)
    Q_PROPERTY(platform::ListCollection *documentsCollection READ documentsCollection CONSTANT)
    Q_PROPERTY(ledgerwick::DocflowCalendarModel *calendar READ calendar CONSTANT)
    /** Phones: the calendar shows (else the day's documents); tablets show both. */
    Q_PROPERTY(bool calendarShown READ calendarShown NOTIFY panelsChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY panelsChanged)
    Q_PROPERTY(bool addButtonVisible READ addButtonVisible NOTIFY addButtonVisibleChanged)
    /** Loads whose reply has not arrived. */
    Q_PROPERTY(int pendingLoads READ pendingLoads NOTIFY pendingLoadsChanged)
public:
    using Clock = std::function<QDateTime()>;

    explicit DocflowListView(QQuickItem *parent = nullptr);
    ~DocflowListView() override;

    /** The type name the lists are asked with ("invoice", "fuel", "expenses", "lottery", else ""). */
    Q_INVOKABLE static QString getDocumentType(const QString &title);
    /** The type id a new document carries ("1"-"4", else ""). */
    static QString documentTypeId(const QString &title);
    /** Two calendar months before `today`; a day past the end of that month runs into the next. */
    static QDate calendarStart(const QDate &today);
    /** Every view's "now" (tests pin it); null goes back to the system clock. */
    static void setClock(Clock clock);
    static QDateTime now();

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString documentType() const { return getDocumentType(m_title); }
    QString backButtonTitle() const override;
    bool hideListButton() const override { return false; }
    QString statusText() const override { return m_title; }
    QDateTime refreshed() const override { return m_refreshed; }
    QDateTime selectedDate() const { return m_selectedDate; }
    QString dateLabel() const;
    platform::ListCollection *documentsCollection() const { return m_documents; }
    DocflowCalendarModel *calendar() const { return m_calendar; }
    bool calendarShown() const { return m_calendarShown; }
    bool isTablet() const;
    bool addButtonVisible() const { return m_addButtonVisible; }
    int pendingLoads() const { return m_pendingLoads; }

    void setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus, platform::IDialogs *dialogs);
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;
    void setViewData(const QVariant &data) override { setTitle(data.toString()); }
    void viewActivated() override { activated(); }
    void viewDeactivated() override { deactivated(); }

    /** The navigator's moments, called by the look. */
    Q_INVOKABLE void activated();
    Q_INVOKABLE void deactivated();
    /** A calendar row was tapped. */
    Q_INVOKABLE void chooseDay(int row);
    /** A document row was tapped: the document card opens with that very record. */
    Q_INVOKABLE void openDocument(int row);
    /** The add button: the card opens with a new document of this type. */
    Q_INVOKABLE void addDocument();
    /** The date label was tapped: a native date dialog, else the look's pop-up (`datePopUpRequested`). */
    Q_INVOKABLE void pickDate();
    /** The pop-up closed; its date (the preset one when cancelled) becomes the chosen day. */
    Q_INVOKABLE void datePicked(const QDateTime &date);
    /** Phones: back from the day's documents to the calendar. */
    Q_INVOKABLE void showCalendar();
    /** The day's documents again (the shell's refresh button). */
    Q_INVOKABLE void loadDay();
    Q_INVOKABLE void loadMonth();

    /** The row texts of the look. */
    Q_INVOKABLE static QString calendarDayText(const QDateTime &date);
    Q_INVOKABLE static QString weekHeaderText(int weekNumber);
    Q_INVOKABLE static QString costText(double cost);
    /** The status dot's colour; transparent for a status outside "1"-"4". */
    Q_INVOKABLE static QColor statusColor(const QString &status);
    Q_INVOKABLE static QString text(const QString &key);

signals:
    void titleChanged();
    void refreshedChanged();
    void selectedDateChanged();
    void panelsChanged();
    void addButtonVisibleChanged();
    void pendingLoadsChanged();
    /** No native dialogs: the look opens its date pop-up preset to `preset`. */
    void datePopUpRequested(const QDateTime &preset);

protected:
    void componentComplete() override;

private:
    enum class Kind { Month, Day };
    QString selectedLocationId() const;
    void setSelectedDate(const QDateTime &date);
    void setRefreshed(const QDateTime &time);
    void setCalendarShown(bool shown);
    void startLoad(Kind kind);
    void loadEnded();
    void onMonth(quint64 seq, const QString &location, const ResultEvent &event);
    void onDay(quint64 seq, const QString &location, const ResultEvent &event);
    void onFault(quint64 seq, Kind kind, const QString &location);
    bool current(quint64 seq, Kind kind, const QString &location) const;
    void closeBusy();
    void showBusy();

    QString m_title;
    QPointer<Model> m_model;
    FormFactorFollower m_formFactor;
    QPointer<Ledgerwickservice> m_service;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QDateTime m_selectedDate;
    QDateTime m_refreshed;
    platform::ListCollection *m_documents;
    DocflowCalendarModel *m_calendar;
    bool m_calendarShown = true;
    bool m_addButtonVisible = false;
    bool m_placed = false;
    int m_pendingLoads = 0;
    quint64 m_monthSeq = 0;
    quint64 m_daySeq = 0;
};

} // namespace ledgerwick
