/*
 * Runs the list screen for one type of document, switching between a calendar of recent months and
 * the documents of a chosen day. Activation, a picked day or a refresh message ends in startLoad,
 * which numbers the request; the reply passes the check in current and goes to onMonth or onDay,
 * which fill the calendar or the list. Month and day loads have separate counters, so neither
 * makes the other out of date. Nothing loads until setServices has supplied a model with a chosen
 * location and a service.
 */
#include "DocflowListView.h"

#include "app/controller/UMController.h"
#include "app/controller/docflow/DocflowCalendarModel.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/F.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "app/views/reports/ReportTexts.h"
#include "brenlo/json/Json.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborArray>
#include <QCborMap>
#include <QColor>
#include <QHash>
#include <QLocale>
#include <QQmlEngine>

LW_REGISTER_VIEW(DocflowListView)

namespace ledgerwick {

namespace {

// One clock shared by all views. While it is empty, now falls back to the system time.
DocflowListView::Clock &clock()
{
    static DocflowListView::Clock c;
    return c;
}

const QString RequestDateFormat = QStringLiteral("yyyy-MM-dd");

struct TypeRow
{
    const char *key, *name, *id;
};
constexpr TypeRow Types[] = {
    {"merchandise_invoices", "invoice", "1"},
    {"fuel_invoices", "fuel", "2"},
    {"expense_invoices", "expenses", "3"},
    {"lottery_invoices", "lottery", "4"},
};

// Compares with the texts in the current language, so a title set before a language change may no
// longer match. With the English fallbacks "Fuel Invoices" finds the second row, giving "fuel" and
// "2"; an empty or unknown title gives null.
const TypeRow *typeOf(const QString &title)
{
    for (const TypeRow &t : Types)
        if (!title.isEmpty() && title == DocflowListView::text(QString::fromLatin1(t.key)))
            return &t;
    return nullptr;
}

// Takes the result if it already holds a CBOR map, and otherwise parses the reply's text. The
// value returned need not be a map, so callers check isMap.
QCborValue parsed(const ResultEvent &event)
{
    if (event.result.canConvert<QCborValue>() && event.result.value<QCborValue>().isMap())
        return event.result.value<QCborValue>();
    return brenlo::Json::parse(event.text.toUtf8());
}

} // namespace

DocflowListView::DocflowListView(QQuickItem *parent)
    : QQuickItem(parent), m_documents(new platform::ListCollection(this)), m_calendar(new DocflowCalendarModel(this))
{
    setFlag(ItemHasContents, false);
    m_selectedDate = QDateTime(now().date(), QTime(0, 0));
}

DocflowListView::~DocflowListView() = default;

QString DocflowListView::getDocumentType(const QString &title)
{
    const TypeRow *t = typeOf(title);
    return t ? QString::fromLatin1(t->name) : QString();
}

QString DocflowListView::documentTypeId(const QString &title)
{
    const TypeRow *t = typeOf(title);
    return t ? QString::fromLatin1(t->id) : QString();
}

QDate DocflowListView::calendarStart(const QDate &today)
{
    // QDate::addMonths clamps to the month's last day; the calendar runs into the next month instead.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-2);
    // On 30 April 2023 first is 1 February, and 29 days on gives 2 March, where clamping would
    // give 28 February.
    return first.addDays(today.day() - 1);
}

void DocflowListView::setClock(Clock c)
{
    clock() = std::move(c);
}

QDateTime DocflowListView::now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void DocflowListView::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

QString DocflowListView::backButtonTitle() const
{
    return ReportTexts::text(QStringLiteral("summary"));
}

QString DocflowListView::dateLabel() const
{
    return QLocale().toString(m_selectedDate.date(), QStringLiteral("MMM d, yyyy"));
}

bool DocflowListView::isTablet() const
{
    return m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
}

QString DocflowListView::text(const QString &key)
{
    // An answer equal to the key is taken to mean that no translation exists. A key missing from
    // the table below as well comes back unchanged, so a gap shows as the raw key and not as blank
    // text.
    const QString t = ReportTexts::text(key);
    if (t != key)
        return t;
    // Before a language bundle is installed (a test, a look on its own).
    static const QHash<QString, QString> english = {
        {QStringLiteral("merchandise_invoices"), QStringLiteral("Merchandise Invoices")},
        {QStringLiteral("fuel_invoices"), QStringLiteral("Fuel Invoices")},
        {QStringLiteral("expense_invoices"), QStringLiteral("Expense Invoices")},
        {QStringLiteral("lottery_invoices"), QStringLiteral("Lottery Invoices")},
        {QStringLiteral("week_n"), QStringLiteral("Week")},
        {QStringLiteral("fuel_invoices_list"), QStringLiteral("Fuel Invoices")},
        {QStringLiteral("bols_list"), QStringLiteral("Bills of Lading")},
        {QStringLiteral("credit_card_statements"), QStringLiteral("Credit Card Statements")},
        {QStringLiteral("bol_n"), QStringLiteral("BOL #")},
        {QStringLiteral("inv_n"), QStringLiteral("Inv #")},
        {QStringLiteral("batch_n"), QStringLiteral("Batch #")},
        {QStringLiteral("due"), QStringLiteral("Due")},
        {QStringLiteral("loading_data"), QStringLiteral("Loading data…")},
        {QStringLiteral("image_deleted"), QStringLiteral("Page deleted")},
        {QStringLiteral("image_delete_fault"), QStringLiteral("The page could not be deleted")},
        {QStringLiteral("fd_bol"), QStringLiteral("BOL")},
        {QStringLiteral("fd_order"), QStringLiteral("Order")},
        {QStringLiteral("fd_invoice"), QStringLiteral("Invoice")},
        {QStringLiteral("fd_city"), QStringLiteral("City")},
        {QStringLiteral("fd_terminal"), QStringLiteral("Terminal")},
        {QStringLiteral("fd_vendor"), QStringLiteral("Vendor")},
        {QStringLiteral("fd_bill_to"), QStringLiteral("Bill to")},
        {QStringLiteral("fd_volume"), QStringLiteral("Volume")},
        {QStringLiteral("fd_total"), QStringLiteral("Total")},
        {QStringLiteral("fd_balance_due"), QStringLiteral("Balance due")},
        {QStringLiteral("fd_ar_date"), QStringLiteral("A/R date")},
        {QStringLiteral("fd_batch"), QStringLiteral("Batch")},
        {QStringLiteral("fd_state"), QStringLiteral("State")},
        {QStringLiteral("fd_gross"), QStringLiteral("Gross")},
        {QStringLiteral("fd_fee"), QStringLiteral("Fee")},
        {QStringLiteral("fd_net"), QStringLiteral("Net")},
    };
    return english.value(key, key);
}

QString DocflowListView::calendarDayText(const QDateTime &date)
{
    return QLocale().toString(date.date(), QStringLiteral("ddd, MMM d"));
}

QString DocflowListView::weekHeaderText(int weekNumber)
{
    return text(QStringLiteral("week_n")) + u' ' + QString::number(weekNumber);
}

QString DocflowListView::costText(double cost)
{
    // Money always shows its cents here ("$77.10"), as on the back office's documents.
    return F::getInstance()->currency2TrZeros()->format(cost);
}

QColor DocflowListView::statusColor(const QString &status)
{
    if (status == QLatin1String("1"))
        return QColor(0x58BB31);
    if (status == QLatin1String("2"))
        return QColor(0xCCCCCC);
    if (status == QLatin1String("3"))
        return QColor(0xDB2D13);
    if (status == QLatin1String("4"))
        return QColor(Qt::black);
    return QColor(Qt::transparent);
}

void DocflowListView::componentComplete()
{
    QQuickItem::componentComplete();
    // Shown on its own (a screenshot page), the view wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

// May be called again: subscriptions on the old bus and connections from the old model are removed
// first, while the members still point at them. Otherwise a second call could leave handlers
// running twice.
void DocflowListView::setServices(
    Model *model, Ledgerwickservice *service, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    m_formFactor.follow(m_model, this, [this] { emit panelsChanged(); });
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(this, [this](const LocationSelectedMessage &) { activated(); });
        // A refresh reloads only the chosen day; the calendar is reloaded only if that day turns
        // out to be empty.
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadDay(); });
    }
}

void DocflowListView::wired(platform::Context &context)
{
    setServices(
        context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus(), context.get<platform::IDialogs>());
}

// Clearing m_bus turns later dispatches into no-ops, as each of them checks it first.
void DocflowListView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

QString DocflowListView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

// Also runs when a location is selected. The rows are emptied at once, so documents of the earlier
// location do not stay up while the month loads; the chosen day itself is kept.
void DocflowListView::activated()
{
    const bool canAdd = UMController::editSwitch(QStringLiteral("location.docsandfiles"));
    if (canAdd != m_addButtonVisible) {
        m_addButtonVisible = canAdd;
        emit addButtonVisibleChanged();
    }
    m_placed = true;
    emit selectedDateChanged(); // the label shows the chosen day again
    // Loads of an earlier activation (or location) no longer count.
    ++m_monthSeq;
    // loadMonth raises only the month counter, so the day counter has to move here. Otherwise a
    // late day reply for the same location could refill the emptied list and hide the calendar.
    ++m_daySeq;
    m_documents->removeAll();
    loadMonth();
    setCalendarShown(true);
}

void DocflowListView::deactivated()
{
    if (m_bus)
        m_bus->dispatch(SetStatusBarBusy(false));
}

void DocflowListView::chooseDay(int row)
{
    const QDateTime date = m_calendar->dateAt(row);
    if (!date.isValid())
        return;
    setSelectedDate(date);
    loadDay();
}

void DocflowListView::openDocument(int row)
{
    auto *doc = qobject_cast<DocflowDocumentVO *>(m_documents->getItemAt(row).value<QObject *>());
    if (doc && m_bus)
        m_bus->dispatch(
            CardNavigationEvent(CardNavigationEvent::NAVIGATE_DOCFLOW_DOCUMENT, QVariant::fromValue<QObject *>(doc)));
}

void DocflowListView::addDocument()
{
    // Parented to the view and not to m_documents, so the clean-up in onDay leaves it alive for
    // the card.
    auto *doc = new DocflowDocumentVO(this);
    doc->setDoc_type(documentTypeId(m_title));
    doc->setDate_document(now());
    doc->setPayment_type(QStringLiteral("0"));
    doc->setPayment_type_name(QStringLiteral("Cash"));
    if (m_bus)
        m_bus->dispatch(
            CardNavigationEvent(CardNavigationEvent::NAVIGATE_DOCFLOW_DOCUMENT, QVariant::fromValue<QObject *>(doc)));
}

void DocflowListView::pickDate()
{
    if (m_dialogs && m_dialogs->hasNativeDatePicker()) {
        // The answer may come after the view is destroyed, so the callback holds a guarded pointer
        // and not this.
        QPointer<DocflowListView> self(this);
        platform::IDialogs::DatePickerTexts texts {
            QStringLiteral("Select Date"), QStringLiteral("Accept"), QStringLiteral("Cancel"), QStringLiteral("Today")};
        m_dialogs->pickNativeDate(m_selectedDate, texts, [self](const QDateTime &picked) {
            if (self && picked.isValid()) {
                self->setSelectedDate(QDateTime(picked.date(), QTime(0, 0)));
                self->loadDay();
            }
        });
        return;
    }
    emit datePopUpRequested(m_selectedDate);
}

// An invalid date keeps the chosen day, but that day is still reloaded.
void DocflowListView::datePicked(const QDateTime &date)
{
    if (date.isValid())
        setSelectedDate(QDateTime(date.date(), QTime(0, 0)));
    loadDay();
}

void DocflowListView::showCalendar()
{
    setCalendarShown(true);
}

void DocflowListView::setSelectedDate(const QDateTime &date)
{
    m_selectedDate = date;
    emit selectedDateChanged();
}

void DocflowListView::setRefreshed(const QDateTime &time)
{
    m_refreshed = time;
    emit refreshedChanged();
}

void DocflowListView::setCalendarShown(bool shown)
{
    if (shown == m_calendarShown)
        return;
    m_calendarShown = shown;
    emit panelsChanged();
}

void DocflowListView::showBusy()
{
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, QString(), false));
}

void DocflowListView::closeBusy()
{
    if (!m_bus)
        return;
    m_bus->dispatch(HideBusyIndicatorMessage());
    m_bus->dispatch(SetStatusBarBusy(false));
}

void DocflowListView::loadMonth()
{
    startLoad(Kind::Month);
}

void DocflowListView::loadDay()
{
    startLoad(Kind::Day);
}

// Common path of both loads: raise the counter of the kind, send the request, count it as pending,
// and hand the reply on with the number and location it was sent for. Without a location or a
// service it returns before the busy indicator is shown.
void DocflowListView::startLoad(Kind kind)
{
    const QString location = selectedLocationId();
    if (location.isEmpty() || !m_service)
        return;
    showBusy();
    AsyncToken *token = nullptr;
    quint64 seq = 0;
    if (kind == Kind::Month) {
        // Raised before the request goes out, so replies to earlier month loads are out of date
        // from here on, even if this request yields no token.
        seq = ++m_monthSeq;
        // The range ends today whatever day is chosen: on 15 June it runs from 15 April to 15
        // June.
        const QDate today = now().date();
        token = m_service->getDocflowDocumentsMonth(calendarStart(today).toString(RequestDateFormat),
            today.toString(RequestDateFormat), location, documentType());
    } else {
        seq = ++m_daySeq;
        token = m_service->getDocflowInvoicesList(m_selectedDate.toString(RequestDateFormat), location, documentType());
    }
    // Offline: the service showed its toast and closed the busy bar; nothing else changes.
    if (!token)
        return;
    // Counted only once a token exists, since without one no responder would count it down again.
    ++m_pendingLoads;
    emit pendingLoadsChanged();
    QPointer<DocflowListView> self(this);
    token->addResponder(
        [self, seq, kind, location](const ResultEvent &e) {
            if (!self)
                return;
            // Comes before the check for stale replies, so a superseded load is still taken off
            // the count.
            self->loadEnded();
            if (kind == Kind::Month)
                self->onMonth(seq, location, e);
            else
                self->onDay(seq, location, e);
        },
        [self, seq, kind, location](const FaultEvent &) {
            if (!self)
                return;
            self->loadEnded();
            self->onFault(seq, kind, location);
        },
        this);
}

void DocflowListView::loadEnded()
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
}

// If loads 4 and 5 of one kind are both under way, only the reply to 5 passes. The location is
// compared as well, since it can change before a new load has raised the counter.
bool DocflowListView::current(quint64 seq, Kind kind, const QString &location) const
{
    return seq == (kind == Kind::Month ? m_monthSeq : m_daySeq) && location == selectedLocationId();
}

void DocflowListView::onMonth(quint64 seq, const QString &location, const ResultEvent &event)
{
    // A stale reply leaves without closeBusy, so it cannot close the indicator of a newer load.
    if (!current(seq, Kind::Month, location))
        return;
    const QCborValue reply = parsed(event);
    const QCborValue data = reply.toMap().value(QLatin1String("data"));
    // An empty array counts as an answer and replaces the entries. Any other shape keeps the old
    // entries and refresh time, but the indicator is closed either way.
    if (reply.isMap() && data.isArray()) {
        m_calendar->setEntries(DocflowCalendarModel::build(data.toArray()));
        setRefreshed(now());
    }
    closeBusy();
}

void DocflowListView::onDay(quint64 seq, const QString &location, const ResultEvent &event)
{
    if (!current(seq, Kind::Day, location))
        return;
    const QCborValue reply = parsed(event);
    // A reply that is no map leaves the rows and the panel as they are. A map without a "data"
    // array is different: it counts as a day with no documents.
    if (!reply.isMap()) {
        closeBusy();
        return;
    }
    QVariantList docs;
    for (const QCborValue &v : reply.toMap().value(QLatin1String("data")).toArray())
        docs.append(QVariant::fromValue<QObject *>(DocflowDocumentVO::parseDocument(v, m_documents)));
    // The records of the day before go with it; a card showing one keeps its own pointer guard.
    const QVariantList old = m_documents->toArray();
    // The old rows are copied out before this call and deleted after it, so the list does not hold
    // records already given up. Only records parented to m_documents are deleted, and deleteLater
    // waits for the event loop, so code still using one can finish.
    m_documents->setSource(docs);
    for (const QVariant &v : old)
        if (QObject *o = v.value<QObject *>(); o && o->parent() == m_documents)
            o->deleteLater();
    if (!docs.isEmpty()) {
        closeBusy();
        setRefreshed(now());
        setCalendarShown(false);
    } else {
        // Nothing to show on that day: the calendar again, fresh.
        setCalendarShown(true);
        // closeBusy is left to the month load, which shows the indicator again. A month reply does
        // not start a day load, so the two cannot trigger each other endlessly.
        loadMonth();
    }
}

// A failed load keeps the data on screen and the last refresh time; a stale failure changes
// nothing but the pending count.
void DocflowListView::onFault(quint64 seq, Kind kind, const QString &location)
{
    if (current(seq, kind, location))
        closeBusy();
}

} // namespace ledgerwick
