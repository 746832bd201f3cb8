/*
 * Shows the report of one cash-register shift and sends the user's accept, reject or undo of it to
 * the service. Showing the card starts load(), whose reply goes to fill() and becomes rows in six
 * lists; hiding it runs clear(). The decision buttons lead to the pop-up, whose confirm signal
 * reaches confirmed(), which makes the call and on success sets the new status on the shift
 * record. Replies come later, so their handlers hold guarded pointers to the card and the shift
 * asked for, and compare that shift with the current one before they fill, close or reopen
 * anything.
 */
#include "ShiftReportCard.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/components/shiftconfirmation/ShiftConfirmationAction.h"
#include "app/components/shiftconfirmation/ShiftConfirmationPopUp.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/permissions/vesk/components/fuel/FuelsaleswebpartinShiftReport.h"
#include "app/controller/permissions/vesk/permissions/dataentry/UndoingCRShifts.h"
#include "app/controller/shifts/ShiftCalls.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/ShiftStatus.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/RecordSupport.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/IService.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QRegularExpression>

LW_REGISTER_CARD(shiftReportCard, ShiftReportCard)

namespace ledgerwick {

namespace {

QString fmt(brenlo::Formatter *f, const QVariant &v)
{
    return f ? f->format(v) : QString();
}

// NaN stands for a missing figure and becomes empty text, which add() in fill() takes as the sign
// to leave the row out.
QString fmt(brenlo::Formatter *f, double v)
{
    return std::isnan(v) ? QString() : fmt(f, QVariant(v));
}

// Keeps the list's order and skips entries that are null or of another class, so callers can use
// the pointers unchecked.
template<class T> QList<T *> recordsOf(const QVariantList &list)
{
    QList<T *> out;
    for (const QVariant &v : list)
        if (auto *r = qobject_cast<T *>(v.value<QObject *>()))
            out.append(r);
    return out;
}

// The owner is the one object that fill() and clear() delete to drop a report's rows together. The
// values keep their places: a caller passes an empty v1 to put a count and an amount in the second
// and third columns.
QVariant row(QObject *owner, const QString &caption, const QString &v1, const QString &v2 = {}, const QString &v3 = {},
    bool emphasis = false)
{
    return QVariant::fromValue<QObject *>(new ShiftReportRow(caption, v1, v2, v3, emphasis, owner));
}

// "2024-03-05 14:07:00" read by its parts, written as "03/05/24"; empty when it has no date.
QString startDay(const QString &dateFrom)
{
    static const QRegularExpression separators(QStringLiteral("[-:\\s]+"));
    const QStringList p = dateFrom.trimmed().split(separators, Qt::SkipEmptyParts);
    if (p.size() < 3)
        return QString();
    // A part that is no number becomes 0 and makes the date invalid: "2024-03-05T14:07" splits
    // into "2024", "03", "05T14" and "07", the day reads as 0, and the result is empty.
    const QDate d(p[0].toInt(), p[1].toInt(), p[2].toInt());
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yy")) : QString();
}

QString headerDate(const QString &text)
{
    return records::formatDate(records::parseDate(text), QStringLiteral("MM/dd/yy hh:mm a"));
}

// The caption of a custom income: the text of its name as a key ("Car Wash" -> "car_wash"), else the name.
QString incomeCaption(const QString &name)
{
    const QString key = QString(name).replace(u' ', u'_').toLower();
    const QByteArray id = key.toUtf8();
    // The byte array must outlive this call, as only a pointer into it is passed. Getting the key
    // itself or empty text back counts as having no translation.
    const QString text = Localization::text(id.constData());
    return text != key && !text.isEmpty() ? text : name;
}

} // namespace

// The six lists are made once and live as long as the card, which is why their properties can be
// constant; fill() and clear() only swap their contents. Hiding clears the report but not m_shift,
// so a later location change can still load it.
ShiftReportCard::ShiftReportCard(QQuickItem *parent)
    : Card(parent),
      m_fuelProducts(new platform::ListCollection(this)),
      m_summary(new platform::ListCollection(this)),
      m_credit(new platform::ListCollection(this)),
      m_other(new platform::ListCollection(this)),
      m_misc(new platform::ListCollection(this)),
      m_departments(new platform::ListCollection(this)),
      m_fuelRight(new FuelsaleswebpartinShiftReport(this)),
      m_undoRight(new UndoingCRShifts(this))
{
    setEnableFog(true);
    setSwipeable(true);
    connect(this, &Card::show, this, &ShiftReportCard::load);
    connect(this, &Card::hide, this, &ShiftReportCard::clear);
}

ShiftReportCard::~ShiftReportCard() = default;

// Does not load anything itself: the report is asked for when the card is shown. The old record's
// status connection is cut first, so that a shift no longer on the card cannot refresh the
// buttons. The closing statusChanged is needed because canAccept() and canUndo() now read another
// record.
void ShiftReportCard::setShift(ShiftVO *shift)
{
    if (shift == m_shift)
        return;
    disconnect(m_statusConnection);
    m_shift = shift;
    if (m_shift)
        m_statusConnection = connect(m_shift, &ShiftVO::statusChanged, this, &ShiftReportCard::statusChanged);
    if (m_popUp)
        m_popUp->setShift(m_shift);
    emit shiftChanged();
    emit statusChanged();
}

bool ShiftReportCard::showFuelInfo() const
{
    return UMController::getAction(
        static_cast<const IPermissionModel *>(qobject_cast<IPermissionModel *>(m_fuelRight)));
}

// Backs the canReject property too, so both buttons follow the same condition.
bool ShiftReportCard::canAccept() const
{
    return m_shift && m_shift->status() == ShiftStatus::PENDING;
}

bool ShiftReportCard::canUndo() const
{
    return m_shift && (m_shift->status() == ShiftStatus::ACCEPTED || m_shift->status() == ShiftStatus::REJECTED);
}

void ShiftReportCard::setPopUp(ShiftConfirmationPopUp *popUp)
{
    if (popUp == m_popUp)
        return;
    // Without this, a replaced pop-up could still confirm decisions on this card.
    disconnect(m_popUpConfirm);
    m_popUp = popUp;
    if (m_popUp) {
        m_popUp->setShift(m_shift);
        m_popUpConfirm = connect(m_popUp, &ShiftConfirmationPopUp::confirm, this, &ShiftReportCard::confirmed);
    }
    emit popUpChanged();
}

void ShiftReportCard::setServices(brenlo::IService *service, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    m_service = service;
    m_dialogs = dialogs;
    // Subscribes once per bus: a repeated call with the same bus would otherwise make each
    // location change load the report several times. A null bus leaves the earlier one in use.
    if (bus && bus != m_bus) {
        m_bus = bus;
        // Hidden or not: the card keeps the shown shift's report current.
        m_bus->subscribe<LocationSelectedMessage>(this, [this](const LocationSelectedMessage &) {
            if (m_shift)
                load();
        });
    }
}

void ShiftReportCard::componentComplete()
{
    // An item that was already wired is not wired again; without a context the services stay unset
    // until setServices() is called.
    Card::componentComplete();
    // Made by the shell from its look, the item wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ShiftReportCard::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), &context.bus(), context.get<platform::IDialogs>());
}

// Counts running calls, since a report and a decision can overlap: with two under way, the first
// to end brings m_calls from 2 to 1 and the loading sign stays; the second brings it to 0 and
// clears it. callEnded is raised for both.
void ShiftReportCard::track(brenlo::IServiceRequest *request)
{
    if (!request)
        return;
    ++m_calls;
    setIsLoading(true);
    QPointer<ShiftReportCard> self(this);
    request->onComplete([self](brenlo::IServiceRequest *) {
        if (!self)
            return;
        if (--self->m_calls == 0)
            self->setIsLoading(false);
        emit self->callEnded();
    });
}

void ShiftReportCard::load()
{
    if (!m_shift)
        return;
    emit scrollToTop();
    // Remembers which shift this request is for; the guarded pointer turns null if the record is
    // deleted before the reply.
    QPointer<ShiftVO> asked = m_shift;
    QPointer<ShiftReportCard> self(this);
    brenlo::IServiceRequest *r = ShiftCalls::report(m_service, m_shift->locationId(), m_shift->id());
    if (!r)
        return;
    r->onResult([self, asked](const QCborValue &result) {
        // Only for the shift still on the card; a hidden card with its shift keeps its report current too.
        if (self && asked && self->m_shift == asked)
            self->fill(result);
    });
    track(r);
}

void ShiftReportCard::setHeader(const QString &number, const QString &start, const QString &end)
{
    m_shiftNumber = number;
    m_startText = start;
    m_endText = end;
    emit headerChanged();
}

// Builds all the rows aside under a new owner, then swaps them into the lists in one go. Parts
// missing from the reply give empty blocks, not errors.
void ShiftReportCard::fill(const QCborValue &result)
{
    if (!m_shift)
        return;
    // The header comes from the shift record and not from the reply, so it is set even when the
    // reply is empty; the blocks then stay as they were.
    setHeader(m_shift->crShiftNumber(), headerDate(m_shift->dateFrom()), headerDate(m_shift->dateTo()));
    if (!result.isMap() || result.toMap().isEmpty())
        return;
    auto *owner = new QObject(this);
    auto *report = static_cast<ShiftReportVO *>(
        brenlo::ObjectMapper::map(result, &ShiftReportVO::staticMetaObject, false, owner));
    F *f = F::getInstance();
    ShiftReportBVO *b = report ? report->b() : nullptr;
    ShiftReportSalesSummaryVO *sales = b ? b->salesSummary() : nullptr;
    ShiftReportMoneyTotalsVO *money = b ? b->moneyTotals() : nullptr;

    QVariantList products;
    if (sales)
        for (ShiftReportProductVO *p : recordsOf<ShiftReportProductVO>(sales->products()))
            products.append(row(owner, p->name(), fmt(f->number3(), p->retail()), fmt(f->number0(), p->volume()),
                fmt(f->currency0(), p->sales())));

    ShiftReportTotalVO *total = sales ? sales->total() : nullptr;
    // Kept apart from the texts, so the view can tell a report without a fuel total from one whose
    // total has blank figures.
    m_hasTotalFuel = total != nullptr;
    m_totalFuelVolume = total ? fmt(f->number0(), total->volume()) : QString();
    m_totalFuelSales = total ? fmt(f->currency0(), total->sales()) : QString();

    // Each summary row on its own: a missing figure leaves only that row out.
    QVariantList summary;
    if (sales) {
        auto add = [&](const char *key, const QString &value, bool emphasis = false) {
            if (!value.isEmpty())
                summary.append(row(owner, Localization::text(key), value, {}, {}, emphasis));
        };
        add("net_dpt_sales", fmt(f->currency0(), sales->netDptSales()));
        add("lottery_net_sales", fmt(f->currency0(), sales->lotterySales()));
        add("total_sales", fmt(f->currency0(), sales->totalSales()), true);
        // A null is ruled out before formatting, because only the double form of fmt() turns a
        // missing number into empty text.
        if (!sales->totalOtherRevenue().isNull())
            add("total_other_revenue", fmt(f->currency0(), sales->totalOtherRevenue()));
        // These rows bypass add(), so a custom income is listed by name even when its value is
        // blank.
        for (ShiftReportCustomIncomeVO *i : recordsOf<ShiftReportCustomIncomeVO>(sales->custom_income()))
            summary.append(row(owner, incomeCaption(i->name()), fmt(f->currency0(), i->value())));
    }

    QVariantList credit;
    if (money)
        for (ShiftReportCreditSaleVO *c : recordsOf<ShiftReportCreditSaleVO>(money->creditSales()))
            credit.append(
                row(owner, c->mop(), {}, fmt(f->number0(), c->salescount()), fmt(f->currency0(), c->salestotal())));

    QVariantList other;
    // Each of the four totals is its own optional record; an absent one drops only its row.
    if (money) {
        if (auto *c = money->cashSales())
            other.append(row(owner, QStringLiteral("Total Cash In"), {}, fmt(f->number0(), c->salescount()),
                fmt(f->currency0(), c->salestotal())));
        if (auto *c = money->coupons())
            other.append(row(owner, QStringLiteral("Total Coupons"), {}, fmt(f->number0(), c->salescount()),
                fmt(f->currency0(), c->salestotal())));
        if (auto *c = money->foodStamps())
            other.append(row(owner, QStringLiteral("Total Food Stamps"), {}, fmt(f->number0(), c->salescount()),
                fmt(f->currency0(), c->salestotal())));
        if (auto *c = money->atm())
            other.append(row(owner, QStringLiteral("Total ATM"), {}, fmt(f->number0(), c->salescount()),
                fmt(f->currency0(), c->salestotal())));
    }

    QVariantList misc;
    if (b)
        for (ShiftReportMiscellaneousSummaryVO *m :
            recordsOf<ShiftReportMiscellaneousSummaryVO>(b->miscellaneousSummary()))
            misc.append(row(owner, m->name(), {}, fmt(f->number0(), m->count()), fmt(f->currency0(), m->value())));

    QVariantList departments;
    // The margin is multiplied up before formatting: 0.25 goes to the formatter as 25. A NaN stays
    // NaN and still comes out blank.
    if (report)
        for (ShiftReportCVO *c : recordsOf<ShiftReportCVO>(report->c()))
            departments.append(row(owner, c->depName(), fmt(f->percent0(), c->gpm() * 100),
                fmt(f->currency2(), c->profit()), fmt(f->currency2(), c->amount())));

    m_fuelProducts->setSource(products);
    m_summary->setSource(summary);
    m_credit->setSource(credit);
    m_other->setSource(other);
    m_misc->setSource(misc);
    m_departments->setSource(departments);
    m_report = report;
    // Only now, with the lists pointing at the new rows, may the old ones go; deleting them
    // earlier would leave the lists holding dead objects. On the first report the pointer is null
    // and the delete does nothing.
    delete m_rowsOwner;
    m_rowsOwner = owner;
    emit showFuelInfoChanged();
    emit reportChanged();
}

// Empties the lists before deleting the rows they show. The guarded m_rowsOwner becomes null on
// deletion, so a second clear() or a following fill() does not delete twice.
void ShiftReportCard::clear()
{
    setHeader(QString(), QString(), QString());
    m_hasTotalFuel = false;
    m_totalFuelVolume.clear();
    m_totalFuelSales.clear();
    for (platform::ListCollection *l : {m_fuelProducts, m_summary, m_credit, m_other, m_misc, m_departments})
        l->setSource({});
    m_report = nullptr;
    delete m_rowsOwner;
    emit reportChanged();
}

void ShiftReportCard::openPopUp(const QString &action, const QString &shift, const QString &date)
{
    if (!m_popUp)
        return;
    // The shift, action and preset choices are handed over before opening, so the pop-up does not
    // open with those of an earlier decision.
    m_popUp->setShift(m_shift);
    m_popUp->setAction(action);
    m_popUp->setSelectedShift(shift);
    m_popUp->setSelectedDate(date);
    m_popUp->open(this, true);
}

void ShiftReportCard::pressAccept()
{
    openPopUp(
        ShiftConfirmationAction::CONFIRM_ACCEPT, ShiftConfirmationPopUpEvent::AUTO, ShiftConfirmationPopUpEvent::AUTO);
}

void ShiftReportCard::pressReject()
{
    openPopUp(
        ShiftConfirmationAction::CONFIRM_REJECT, ShiftConfirmationPopUpEvent::AUTO, ShiftConfirmationPopUpEvent::AUTO);
}

void ShiftReportCard::pressUndo()
{
    auto *right = qobject_cast<IPermissionModel *>(m_undoRight);
    // Without the right to undo, the pop-up is not opened: the request goes out both as a signal
    // and, if there is a bus, as a navigation event, with the same breadcrumbs.
    if (!UMController::getAction(static_cast<const IPermissionModel *>(right))) {
        const QStringList breadcrumbs {ExtendedDescriptionProvider::describe(m_undoRight)};
        emit permissionRequested(breadcrumbs);
        if (m_bus)
            m_bus->dispatch(CardNavigationEvent(CardNavigationEvent::PERMISSION_REQUEST, breadcrumbs));
        return;
    }
    openPopUp(
        ShiftConfirmationAction::CONFIRM_UNDO, ShiftConfirmationPopUpEvent::AUTO, ShiftConfirmationPopUpEvent::AUTO);
}

double ShiftReportCard::valueColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getFieldWidth(width, columns);
}

void ShiftReportCard::pressClose()
{
    close(false);
}

// Maps the chosen action to its service call and to the status the shift takes if the call
// succeeds: accept gives accepted, reject gives rejected, and undo goes back to pending. An
// unknown action makes no call.
void ShiftReportCard::confirmed(const ShiftConfirmationPopUpEvent &event)
{
    if (!m_shift)
        return;
    // The shift's own location: the list it came from was loaded for it.
    const QString location = m_shift->locationId();
    const QString id = m_shift->id();
    brenlo::IServiceRequest *r = nullptr;
    QString next;
    if (event.action == ShiftConfirmationAction::CONFIRM_ACCEPT) {
        r = ShiftCalls::accept(m_service, location, id, event.shift, event.shiftDate);
        next = ShiftStatus::ACCEPTED;
    } else if (event.action == ShiftConfirmationAction::CONFIRM_REJECT) {
        // An unset comment is sent as null, which keeps it distinct from an empty text.
        r = ShiftCalls::reject(m_service, location, id,
            event.comment.isValid() ? QCborValue(event.comment.toString()) : QCborValue(QCborValue::Null));
        next = ShiftStatus::REJECTED;
    } else if (event.action == ShiftConfirmationAction::CONFIRM_UNDO) {
        r = ShiftCalls::undo(m_service, location, id);
        next = ShiftStatus::PENDING;
    }
    if (!r)
        return;
    QPointer<ShiftReportCard> self(this);
    QPointer<ShiftVO> asked = m_shift;
    // The handlers run after the event reference may be gone, so the action is copied. The bus is
    // copied as well, to be reachable without the card.
    const QString action = event.action;
    platform::MessageBus *bus = m_bus;
    r->onResult([self, asked, next, action, bus](const QCborValue &) {
        // The record and the refresh message are handled even if the card is gone or shows another
        // shift, because the decision has been made on the service. Only closing depends on the
        // card, and only a reject closes it.
        if (asked)
            asked->setStatus(next);
        if (bus)
            bus->dispatch(RefreshDataMessage());
        if (self && asked && self->m_shift == asked && action == ShiftConfirmationAction::CONFIRM_REJECT)
            self->close(false);
    });
    r->onError([self, asked, action](const QCborValue &error) {
        // An empty action tells decisionFailed() that the card has moved on to another shift.
        if (self)
            self->decisionFailed(self->m_shift == asked ? action : QString(), error);
    });
    track(r);
}

void ShiftReportCard::decisionFailed(const QString &action, const QCborValue &error)
{
    if (m_dialogs)
        m_dialogs->toast(ShiftCalls::refusalText(error), platform::IDialogs::Duration::Long, QColor(0xFF0000));
    // Another shift on the card by now: only the toast.
    if (action == ShiftConfirmationAction::CONFIRM_ACCEPT && m_shift)
        openPopUp(ShiftConfirmationAction::CONFIRM_ACCEPT, QStringLiteral("1"), startDay(m_shift->dateFrom()));
}

} // namespace ledgerwick
