/*
 * Shows one journal event as a card and acts on presses on its lines. The init method splits the
 * record into three collections (summary rows, item lines, clips) and selects the first clip; each
 * clip change leads, after a delay, to a hand-over to the video group. A show-item press either
 * opens the price book or starts an order lookup, which runs from previewBrenloOrder through
 * lookupEnded to showReceipt and ends with an image on the message bus. The services come from
 * wired or setServices, and the handlers do nothing with those that are null. The delayed and
 * lookup callbacks hold the card in a QPointer, since it may be gone when they run.
 */
#include "KRVJournalEventCard.h"

#include "POSJournalView.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/components/pricebook/ItemSetupStationlevel.h"
#include "app/events/ImageEvent.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ShellServices.h"
#include "app/utils/DateUtils.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/ExtractArrayAsyncOperation.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/tools/DateTimeFormatter.h"
#include "brenlo/tools/F.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "receiptPrinting/CustomerReceiptDocument.h"

#include <QCborArray>
#include <QImage>
#include <QQmlEngine>

#include <cmath>

#include <stdexcept>

LW_REGISTER_CARD(krvJournalEventCard, KRVJournalEventCard)

namespace ledgerwick {

namespace {

/** None, the empty text and an empty list count as empty; 0 does not. */
bool isEmpty(const QCborValue &v)
{
    // Counting 0 as a value matters to summaryRows: a tax of 0 still gets its row, while an
    // absent, null or empty one gets none.
    return v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty())
        || (v.isArray() && v.toArray().isEmpty());
}

/** A value as its row shows it; a list or an object cannot be a row's value. */
QString valueText(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::fromLatin1(brenlo::Json::numberLiteral(v.toDouble()));
    if (v.isBool())
        return v.isTrue() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isUndefined() || v.isNull())
        return {};
    // Callers choose what this means: summaryRows ends its list here, clipLabel and
    // previewBrenloOrder go on with an empty text, and the show-item handler gives up.
    throw std::invalid_argument("not a row value");
}

QVariantMap row(const QString &name, const QString &value, bool bold)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}, {QStringLiteral("bold"), bold}};
}

QCborMap objectOf(const QCborValue &v)
{
    // Without this test toMap() would quietly give an empty map for a wrong type, and summaryRows
    // would go on as if the entry had no members.
    if (!v.isMap())
        throw std::invalid_argument("not an object");
    return v.toMap();
}

} // namespace

// The collections are made once and live as long as the card, so their properties can be CONSTANT;
// init replaces only what they hold.
KRVJournalEventCard::KRVJournalEventCard(QQuickItem *parent)
    : Card(parent),
      m_itemRight(new ItemSetupStationlevel(this)),
      m_basicInfo(new platform::ListCollection(this)),
      m_details(new platform::ListCollection(this)),
      m_cameras(new platform::ListCollection(this))
{
    setEnableFog(true);
    setSwipeable(true);
    connect(this, &Card::hide, this, &KRVJournalEventCard::clear);
}

KRVJournalEventCard::~KRVJournalEventCard()
{
    brenlo::cancelLater(m_clipStart);
}

void KRVJournalEventCard::componentComplete()
{
    Card::componentComplete();
    // The card wires itself only if the context has not done so already. With no context the
    // services stay null, which the handlers check for.
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void KRVJournalEventCard::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), context.get<Model>(), context.get<IPricebookBrowser>(),
        context.get<platform::IDialogs>(), &context.bus());
}

void KRVJournalEventCard::setServices(brenlo::IService *service, Model *model, IPricebookBrowser *browser,
    platform::IDialogs *dialogs, platform::MessageBus *bus)
{
    m_service = service;
    // The interface pointer alone cannot tell when its object is destroyed, so a QPointer to the
    // same object watches it. A service or browser that is not a QObject gives a null guard, and
    // the methods that test the guard then refuse to use it.
    m_serviceGuard = dynamic_cast<QObject *>(service);
    m_model = model;
    m_browser = browser;
    m_browserGuard = dynamic_cast<QObject *>(browser);
    m_dialogs = dialogs;
    m_bus = bus;
}

void KRVJournalEventCard::setVideoGroup(KRVVideoGroup *group)
{
    if (group == m_videoGroup)
        return;
    m_videoGroup = group;
    emit videoGroupChanged();
}

QDateTime KRVJournalEventCard::readDateTime(const QCborValue &text)
{
    // Anything but a text gives an invalid QDateTime, so callers need only test isValid().
    if (!text.isString())
        return {};
    return DateUtils::parseDateTimeString(text.toString());
}

QVariantList KRVJournalEventCard::summaryRows(const QCborMap &event)
{
    // Rows are added in display order, so a value that throws cuts off all that would follow. If
    // `tender` is the text "cash", the amounts stay, but the dates, the cashier and the register
    // data are missing too.
    QVariantList rows;
    try {
        const struct
        {
            const char *key, *text;
        } amounts[] = {{"total_amount", "journal_event_subtotal"}, {"tax", "journal_event_tax"},
            {"fee", "journal_event_fee"}, {"total", "journal_event_total"}};
        for (const auto &a : amounts) {
            const QCborValue v = event.value(QLatin1String(a.key));
            if (!isEmpty(v))
                rows.append(row(Localization::text(a.text), valueText(v), true));
        }
        const QCborValue tender = event.value(QStringLiteral("tender"));
        if (!isEmpty(tender)) {
            if (!tender.isArray())
                throw std::invalid_argument("tender is not a list");
            // Each member of each tender becomes its own row: [{"Cash": 20, "Change": 5}] gives a
            // row "Cash" with 20 and a row "Change" with 5.
            for (const QCborValue &t : tender.toArray()) {
                const QCborMap m = objectOf(t);
                // A QCborMap keeps the reply's member order.
                for (auto it = m.cbegin(); it != m.cend(); ++it)
                    rows.append(row(valueText(it.key()), valueText(it.value()), true));
            }
        }
        const QDateTime at = readDateTime(event.value(QStringLiteral("datetime")));
        // This row and the business date are added even when their text cannot be read, with an
        // empty value; the amounts and the people rows are left out when empty.
        rows.append(row(Localization::text("journal_event_date_time"),
            at.isValid() ? DateUtils::dateTimeFormat(at, QStringLiteral("MM/DD/YY L:NN:SS A")) : QString(), false));
        const QCborValue business = event.value(QStringLiteral("business_date"));
        // The business date carries no time, so midnight is appended to give readDateTime a full
        // date-time text. The time is then left out of the shown format.
        const QDateTime day
            = business.isString() ? readDateTime(business.toString() + QStringLiteral(" 00:00:00")) : QDateTime();
        rows.append(row(Localization::text("journal_event_business_date"),
            day.isValid() ? DateUtils::dateTimeFormat(day, QStringLiteral("MM/DD/YY")) : QString(), false));
        const struct
        {
            const char *key, *text;
        } people[] = {{"employee", "journal_event_cashier"}, {"register_id", "journal_event_register"},
            {"till_id", "journal_event_till"}};
        for (const auto &p : people) {
            const QCborValue v = event.value(QLatin1String(p.key));
            if (!isEmpty(v))
                rows.append(row(Localization::text(p.text), valueText(v), false));
        }
        const QCborValue docked = event.value(QStringLiteral("docked_data"));
        if (!isEmpty(docked)) {
            if (!docked.isArray())
                throw std::invalid_argument("docked_data is not a list");
            // Only the first entry is shown. Calling first() needs a list with at least one entry,
            // which the isEmpty test above has made sure of.
            const QCborMap first = objectOf(docked.toArray().first());
            for (auto it = first.cbegin(); it != first.cend(); ++it)
                rows.append(row(valueText(it.key()), valueText(it.value()), false));
        }
    } catch (const std::invalid_argument &) {
        // A value of an unexpected form: the rows made so far stay.
    }
    return rows;
}

void KRVJournalEventCard::init(const QVariant &record)
{
    // A hand-over still waiting from the previous record must not fire for the new one. The
    // exchange also sets the handle back to 0, so it is not cancelled a second time.
    brenlo::cancelLater(std::exchange(m_clipStart, 0));
    m_event = POSJournalView::rowMap(record);
    // A transaction id that is missing, or is a list or an object, leaves the title ending in " #"
    // and does not stop the card from filling.
    setTitleText(valueText(m_event.value(QStringLiteral("event"))) + QStringLiteral(" #") + [this] {
        try {
            return valueText(m_event.value(QStringLiteral("transaction_id")));
        } catch (const std::invalid_argument &) {
            return QString();
        }
    }());

    m_basicInfo->setSource(summaryRows(m_event));
    QVariantList lines;
    const QCborValue details = m_event.value(QStringLiteral("detail_info"));
    // An entry that is not an object becomes an empty map and is not skipped, so positions in the
    // collection match those in `detail_info`. The clips below are handled the same way.
    if (details.isArray())
        for (const QCborValue &l : details.toArray())
            lines.append(QVariant::fromValue(l.toMap()));
    m_details->setSource(lines);

    QVariantList clips;
    const QCborValue video = m_event.value(QStringLiteral("video"));
    if (video.isArray())
        for (const QCborValue &c : video.toArray())
            clips.append(QVariant::fromValue(c.toMap()));
    m_cameras->setSource(clips);
    // Forgetting the old index first makes selecting clip 0 count as a change. If the previous
    // event was also on clip 0, the setter would otherwise return early and the new clip would
    // never be handed over.
    m_selectedClip = -1;
    setSelectedClipIndex(clips.isEmpty() ? -1 : 0);
}

void KRVJournalEventCard::clear()
{
    m_cameras->removeAll();
    // Going back to -1 also disarms a hand-over that is still waiting: its callback finds no
    // selected clip and returns.
    if (m_selectedClip != -1) {
        m_selectedClip = -1;
        emit selectedClipIndexChanged();
    }
    if (m_videoGroup)
        m_videoGroup->destroy();
}

void KRVJournalEventCard::setSelectedClipIndex(int index)
{
    // An index outside the list means no selection: with three clips, 0 to 2 are kept, and 3 or -2
    // become -1.
    if (index < -1 || index >= m_cameras->length())
        index = -1;
    if (index == m_selectedClip)
        return;
    m_selectedClip = index;
    emit selectedClipIndexChanged();
    clipSelectionChanged();
}

void KRVJournalEventCard::clipSelectionChanged()
{
    if (m_selectedClip < 0)
        return;
    // The old clip is torn down at once, not after the delay. The same group gets setCameraData
    // later, so its destroy() has to leave the object itself usable.
    if (m_videoGroup)
        m_videoGroup->destroy();
    // Each change restarts the wait. Stepping from clip 0 to 1 to 2 within half a second hands
    // over only clip 2.
    brenlo::cancelLater(m_clipStart);
    QPointer<KRVJournalEventCard> self(this);
    m_clipStart = brenlo::later(ClipDelay, [self] {
        if (!self)
            return;
        // The timer has fired, so its handle is forgotten before anything can return; a later
        // cancelLater must not be given a spent one.
        self->m_clipStart = 0;
        // The clip selected now, if any: the card may have closed or the list emptied meanwhile.
        if (self->m_selectedClip < 0 || self->m_selectedClip >= self->m_cameras->length() || !self->m_videoGroup)
            return;
        self->m_videoGroup->setCameraData(
            self->m_cameras->getItemAt(self->m_selectedClip).value<QCborMap>().toVariantMap());
    });
}

QString KRVJournalEventCard::clipLabel(int index) const
{
    // The label falls back in steps: the clip's own name, then its `num`, then its position
    // counted from 1. The clip at index 0 with neither is shown as camera 1.
    const QCborMap clip = m_cameras->getItemAt(index).value<QCborMap>();
    const QCborValue name = clip.value(QStringLiteral("name"));
    if (name.isString() && !name.toString().isEmpty())
        return name.toString();
    const QCborValue num = clip.value(QStringLiteral("num"));
    QString n;
    try {
        n = valueText(num);
    } catch (const std::invalid_argument &) { }
    return Localization::text("journal_event_camera").arg(n.isEmpty() ? QString::number(index + 1) : n);
}

void KRVJournalEventCard::lineTapped(const QString &message)
{
    if (!message.isEmpty() && m_dialogs)
        m_dialogs->toast(message);
}

void KRVJournalEventCard::showItemButton_clickHandler(const QVariant &pressEvent, const QVariant &line)
{
    Q_UNUSED(pressEvent)
    const QCborMap l = POSJournalView::rowMap(line);
    // An order line is dealt with before the right is checked, so the item right and the browser
    // matter only for the price book.
    if (l.value(QStringLiteral("bWarning")).isTrue()) {
        previewBrenloOrder(l);
        return;
    }
    if (!UMController::getAction(m_itemRight) || !m_browserGuard)
        return;
    QString upc;
    // A missing upc still opens the price book, with an empty text; a list or an object stops
    // here.
    try {
        upc = valueText(l.value(QStringLiteral("upc")));
    } catch (const std::invalid_argument &) {
        return;
    }
    m_browser->browse(upc);
}

} // namespace ledgerwick

namespace ledgerwick {

QString KRVJournalEventCard::orderNumberOf(const QString &description)
{
    // Only the first run of digits counts: "Order #00123 x2" skips to the first 0, takes "00123"
    // and returns "123"; the 2 is never reached. The number stays a text, so its length is not
    // limited here.
    qsizetype start = 0;
    while (start < description.size() && !description.at(start).isDigit())
        ++start;
    qsizetype end = start;
    while (end < description.size() && description.at(end).isDigit())
        ++end;
    if (start == end)
        return {};
    // The integer's text: leading zeros go, "0" stays.
    QString digits = description.mid(start, end - start);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits;
}

double KRVJournalEventCard::orderTotalOf(const QString &total)
{
    // Brackets are dropped without making the amount negative, while a minus sign is kept:
    // "($5.00)" reads as 5 and "-$5.00" as -5.
    QString t;
    for (const QChar c : total)
        if (c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('$') && c != QLatin1Char(',')
            && !c.isSpace())
            t.append(c);
    // A decimal number read from the start: reading stops where it cannot go on.
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype digitsFrom = i;
    // isDigit() also accepts digits of other scripts, so the range test limits reading to ASCII
    // digits. "12.50 USD" has become "12.50USD" by now and stops at the U, giving 12.5.
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
        ++i;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
            ++i;
    }
    const QString number = t.left(i);
    // Texts without a digit, such as "", "-", "." or "-.", end here, while ".5" passes. The result
    // is NaN, not 0, because sameOrder rejects a total that is not finite; an unreadable amount
    // thus cannot match an order of 0.00.
    if (i == digitsFrom || number == QLatin1String(".") || number.endsWith(QLatin1String("-."))
        || number.endsWith(QLatin1String("+.")))
        return qQNaN();
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : qQNaN();
}

QCborArray KRVJournalEventCard::orderFilter(
    const QString &locationId, const QDateTime &eventTime, const QString &number)
{
    QCborMap location;
    location.insert(QStringLiteral("property"), QStringLiteral("location_id"));
    location.insert(QStringLiteral("value"), locationId);
    QCborMap date;
    date.insert(QStringLiteral("property"), QStringLiteral("date"));
    // The date is only a lower bound. An event at 10:30 asks for orders dated after 10:30 on the
    // day before.
    date.insert(QStringLiteral("operator"), QStringLiteral("gt"));
    // 24 hours back on the clock, as the event's wall-clock time less a day's hours.
    const QDateTime dayBefore = eventTime.isValid()
        ? QDateTime(eventTime.date().addDays(-1), eventTime.time(), eventTime.timeSpec())
        : QDateTime();
    date.insert(QStringLiteral("value"), brenlo::F::getInstance()->dateTimeFull()->format(dayBefore));
    QCborMap order;
    order.insert(QStringLiteral("property"), QStringLiteral("order_number"));
    order.insert(QStringLiteral("value"), number);
    return {location, date, order};
}

void KRVJournalEventCard::toastLong(const QString &text)
{
    if (m_dialogs)
        m_dialogs->toast(text, platform::IDialogs::Duration::Long);
}

void KRVJournalEventCard::previewBrenloOrder(const QCborMap &line)
{
    const QString description = line.value(QStringLiteral("description")).toString();
    // A description without digits names no order to ask for, so the press ends here without a
    // request or a toast.
    const QString number = orderNumberOf(description);
    if (number.isEmpty() || !m_service || !m_serviceGuard)
        return;
    // If the total cannot be turned into text, it stays empty and reads as NaN. The lookup still
    // runs, but no order can match, so a reply with orders ends in the "not found" toast.
    QString totalText;
    try {
        totalText = valueText(line.value(QStringLiteral("total")));
    } catch (const std::invalid_argument &) { }
    const double total = orderTotalOf(totalText);
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    QCborMap query;
    query.insert(QStringLiteral("limit"), 5);
    query.insert(QStringLiteral("filter"),
        QString::fromUtf8(brenlo::Json::stringify(QCborValue(orderFilter(location ? location->id() : QString(),
                                                      readDateTime(m_event.value(QStringLiteral("datetime"))), number)),
            -1)));
    // From here each way out for a living card has to switch loading off again: the cancelled
    // branch, the early returns of lookupEnded, or the extraction's onComplete.
    setIsLoading(true);
    QPointer<KRVJournalEventCard> self(this);
    m_service->createRequest()
        ->url(QStringLiteral("/app.php/brenlo/orders/index/"))
        ->urlParams(query)
        ->onComplete([self, number, total](brenlo::IServiceRequest *r) {
            if (!self)
                return;
            // There are three outcomes: "cancelled" ends quietly, "complete" passes its result on,
            // and any other status is reported as a failure.
            const QString status = r->status();
            if (status == QLatin1String("cancelled")) {
                self->setIsLoading(false);
                return; // nobody waits for it any more
            }
            self->lookupEnded(r->result(), status != QLatin1String("complete"), number, total);
        });
}

} // namespace ledgerwick

namespace ledgerwick {

void KRVJournalEventCard::lookupEnded(const QCborValue &result, bool failed, const QString &number, double total)
{
    if (failed) {
        // A failure is no answer about the order: say so rather than "not found".
        setIsLoading(false);
        toastLong(Localization::text("order_lookup_failed"));
        return;
    }
    if (!result.isArray() || result.toArray().isEmpty()) {
        setIsLoading(false);
        toastLong(Localization::text("BL_ORDER_NOT_FOUND_MESSAGE").arg(number));
        return;
    }
    // The operation starts as a child of the card, so it goes with the card if that is destroyed
    // first. It also holds the extracted orders, which is why showReceipt takes it along as
    // `records`.
    auto *op = new brenlo::ExtractArrayAsyncOperation(this);
    QPointer<KRVJournalEventCard> self(this);
    op->onResult([self, op, number, total](brenlo::IAsyncOperation &) {
          if (!self)
              return;
          api::OrderVO *match = nullptr;
          // The filter only narrows the reply, so each order is checked against the line's number
          // and total, and the first that agrees is taken.
          for (int i = 0; i < op->items()->length() && !match; ++i) {
              auto *o = qobject_cast<api::OrderVO *>(op->items()->getItemAt(i).value<QObject *>());
              if (o && sameOrder(*o, number, total))
                  match = o;
          }
          if (!match) {
              self->toastLong(Localization::text("BL_ORDER_NOT_FOUND_MESSAGE").arg(number));
              return;
          }
          self->showReceipt(match, op);
      }).onComplete([self, op](brenlo::IAsyncOperation &) {
        if (self)
            self->setIsLoading(false);
        // Records that went to a receipt go with it once its image is sent; the others now.
        if (!qobject_cast<CustomerReceiptDocument *>(op->parent()))
            op->deleteLater();
    });
    // Started last, so that both handlers are in place even if the operation finishes at once.
    op->source(result).targetType<api::OrderVO>().execute();
}

bool KRVJournalEventCard::sameOrder(const api::OrderVO &order, const QString &number, double total)
{
    // With number "123" and total 12.5, an order 123 of 12.50 matches, as both totals round to
    // 1250 cents; one of 12.51 gives 1251 and does not. The finite tests come before llround,
    // whose result for NaN is unspecified.
    bool ok = false;
    const double n = number.toDouble(&ok);
    // Money compared in whole cents, so 1234.5 and a reply's 1234.50 agree and a cent off does not.
    return ok && order.order_number() == n && std::isfinite(total) && std::isfinite(order.totalprice())
        && std::llround(order.totalprice() * 100) == std::llround(total * 100);
}

void KRVJournalEventCard::showReceipt(api::OrderVO *order, QObject *records)
{
    auto *document = new CustomerReceiptDocument(this);
    records->setParent(document); // the matched record lives as long as its receipt
    document->setOrderVO(order);
    QPointer<platform::MessageBus> bus = m_bus;
    // The bus is watched by a QPointer because it may be gone by the time the image is ready. The
    // document needs no such guard, as it is the object that makes the call.
    document->getBitmapPrintData([bus, document](const QImage &image) {
        if (bus)
            bus->dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, false, QVariant::fromValue(image)));
        // Deletion is put off because this runs inside the document's own callback. It takes the
        // records, now its children, along with it.
        document->deleteLater();
    });
}

} // namespace ledgerwick
