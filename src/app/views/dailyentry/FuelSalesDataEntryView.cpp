/*
 * Loads the fuel sales of one location, day and shift into editable rows and posts them back as
 * JSON. Loading goes through the legacy service and saving through the request service; a
 * successful save loads again. Replies arrive later, so each is checked against the latest load
 * and the selected location before it replaces the rows. The rows remember what they were loaded
 * for, and save() refuses them once the selection has moved on. An edit shows the save control and
 * an applied reply hides it.
 */
#include "FuelSalesDataEntryView.h"

#include "app/components/TransparentMobileTextInput.h"
#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/controller/dailyentry/FuelSalesEntryModel.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QLoggingCategory>

LW_REGISTER_VIEW(FuelSalesDataEntryView)

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcFuelSalesEntry, "lw.FuelSalesEntry")

FuelSalesDataEntryView::FuelSalesDataEntryView(QQuickItem *parent)
    : DailyEntryView(QStringLiteral("0"), parent), m_rows(new FuelSalesEntryModel(this))
{
    connect(m_rows, &FuelSalesEntryModel::edited, this, [this] { setSaveShown(true); });
}

FuelSalesDataEntryView::~FuelSalesDataEntryView() = default;

QString FuelSalesDataEntryView::statusText() const
{
    return Localization::text("fuel_sales_data_entry");
}

void FuelSalesDataEntryView::setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service,
    platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    m_legacy = legacy;
    m_service = service;
    DailyEntryView::attach(model, bus, dialogs);
}

void FuelSalesDataEntryView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), context.get<brenlo::IService>(), &context.bus(),
        context.get<platform::IDialogs>());
    // The first load has to follow setServices(), since loadData() returns at once without the
    // legacy service.
    viewActivateHandler();
}

void FuelSalesDataEntryView::loadData()
{
    const QString location = selectedLocationId();
    if (location.isEmpty() || !m_legacy)
        return;
    if (bus())
        bus()->dispatch(ShowBusyIndicatorMessage(this));
    const QString shift = selection()->selectedShift();
    AsyncToken *token
        = m_legacy->dailyFuelSales(QStringLiteral("dailyFuelSales"), location, selection()->requestDate(), shift);
    if (!token)
        return;
    // The number ties a reply to its request: if the shift changes while load 1 is pending, load 2
    // starts, and reply 1 then only ends its busy state, whichever arrives first.
    const int load = selection()->beginLoad();
    countLoadStarted();
    QPointer<FuelSalesDataEntryView> self(this);
    token->addResponder(
        [self, load, location, shift](const ResultEvent &e) {
            if (self)
                self->replied(load, location, shift, e.text.toUtf8());
        },
        [self](const FaultEvent &) {
            if (self)
                self->busyEnded();
        },
        this);
}

void FuelSalesDataEntryView::replied(int load, const QString &locationId, const QString &shift, const QByteArray &body)
{
    // An older load's reply, or one for a location left meanwhile, changes nothing.
    if (!selection()->isLatest(load) || locationId != selectedLocationId()) {
        busyEnded();
        return;
    }
    const std::optional<FuelSalesReply> reply = FuelSalesEntryModel::read(body);
    if (!reply) {
        qCInfo(lcFuelSalesEntry) << "fuel sales reply could not be read for" << locationId;
        busyEnded();
        return;
    }
    // The rows keep the shift that was asked for but the date the reply names; the selection takes
    // that same date below, which lets the comparison in save() hold until another day is picked.
    m_rows->setRows(reply->records, locationId, reply->date, shift);
    setSaveShown(false);
    setRefreshed(QDateTime::currentDateTime());
    selection()->setDate(reply->date);
    const bool loadChosen = selection()->applyShifts(reply->shifts);
    busyEnded();
    // The follow-up load starts after busyEnded(), so this load's hide message cannot take away
    // the indicator the new one shows.
    if (loadChosen)
        loadData();
}

void FuelSalesDataEntryView::commit(int row, int field, const QString &text)
{
    m_rows->commit(row, field, text);
}

void FuelSalesDataEntryView::commitTypedFields(QQuickItem *item)
{
    // Walks the whole item tree, as inputs may sit at any depth; those without typed text are
    // skipped and keep what they show.
    for (QQuickItem *child : item->childItems()) {
        if (auto *input = qobject_cast<TransparentMobileTextInput *>(child); input && !input->text().isEmpty())
            input->commitToPrompt();
        commitTypedFields(child);
    }
}

void FuelSalesDataEntryView::save()
{
    // Text still in a field reaches the rows only by this commit, so it comes before the validity
    // check; otherwise the last typed value would be missing from both the check and the saved
    // body.
    commitTypedFields(this);
    const auto refuse = [this](const char *key) {
        if (dialogs())
            dialogs()->toast(Localization::text(key), platform::IDialogs::Duration::Long, QColor(0xFF0000));
    };
    if (m_rows->hasInvalid()) {
        refuse("invalid_number");
        return;
    }
    // The rows go only for what they were loaded for, and only while it is still the selection.
    if (m_rows->locationId() != selectedLocationId() || m_rows->date() != selection()->selectedDate()
        || m_rows->shift() != selection()->selectedShift()) {
        refuse("reload_before_saving");
        return;
    }
    if (!m_service)
        return;
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("dailyFuelSales"));
    query.insert(QStringLiteral("locationId"), m_rows->locationId());
    query.insert(QStringLiteral("date"), m_rows->date().toString(QStringLiteral("yyyy-MM-dd")));
    // Only an empty shift is left out; "0" is not empty and is sent.
    if (!m_rows->shift().isEmpty())
        query.insert(QStringLiteral("shiftNumber"), m_rows->shift());
    brenlo::IServiceRequest *r = m_service->createRequest()
                                     ->url(QStringLiteral("/rest/i49.php"))
                                     ->urlParams(query)
                                     ->method(QStringLiteral("POST"))
                                     ->contentType(QStringLiteral("application/json"))
                                     ->data(m_rows->saveBody())
                                     ->label(QStringLiteral("dailyFuelSales"));
    if (bus())
        bus()->dispatch(ShowBusyIndicatorMessage(this));
    QPointer<FuelSalesDataEntryView> self(this);
    platform::MessageBus *bus = this->bus();
    // The bus is captured apart from the view, so the indicator is hidden even if the view has
    // gone by the time the answer comes.
    r->onResult([self, bus](const QCborValue &) {
        if (bus)
            bus->dispatch(HideBusyIndicatorMessage());
        if (self)
            self->loadData();
    });
    r->onError([self, bus, refuse](const QCborValue &) {
        if (bus)
            bus->dispatch(HideBusyIndicatorMessage());
        // A failed save leaves the rows and the save control as they are, so the user can try
        // again.
        if (self)
            refuse("save_error_occurred");
    });
}

void FuelSalesDataEntryView::setSaveShown(bool shown)
{
    // Every edit asks for the control to be shown; only the first one after it was hidden sends
    // the signal.
    if (m_saveShown == shown)
        return;
    m_saveShown = shown;
    emit saveShownChanged();
}

} // namespace ledgerwick
