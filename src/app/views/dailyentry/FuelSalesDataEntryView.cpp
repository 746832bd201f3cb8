#include "FuelSalesDataEntryView.h"

#include "app/components/TransparentMobileTextInput.h"
#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/controller/dailyentry/FuelSalesEntryModel.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlEngine>

LW_REGISTER_VIEW(FuelSalesDataEntryView)

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcFuelSalesEntry, "lw.FuelSalesEntry")

FuelSalesDataEntryView::FuelSalesDataEntryView(QQuickItem *parent)
    : QQuickItem(parent),
      m_selection(new DailyEntrySelection(QStringLiteral("0"), this)),
      m_rows(new FuelSalesEntryModel(this))
{
    setFlag(ItemHasContents, false);
    connect(m_selection, &DailyEntrySelection::changed, this, &FuelSalesDataEntryView::labelsChanged);
    connect(m_rows, &FuelSalesEntryModel::edited, this, [this] { setSaveShown(true); });
}

FuelSalesDataEntryView::~FuelSalesDataEntryView() = default;

QString FuelSalesDataEntryView::backButtonTitle() const
{
    return Localization::text("summary");
}

QString FuelSalesDataEntryView::statusText() const
{
    return Localization::text("fuel_sales_data_entry");
}

QString FuelSalesDataEntryView::formatDate(const QDate &date)
{
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString FuelSalesDataEntryView::dateLabel() const
{
    return formatDate(m_selection->selectedDate());
}

QString FuelSalesDataEntryView::shiftLabel() const
{
    return m_selection->selectedShift();
}

bool FuelSalesDataEntryView::isPhone() const
{
    return !m_model || !m_model->formFactor() || !m_model->formFactor()->isTablet();
}

void FuelSalesDataEntryView::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void FuelSalesDataEntryView::setServices(Model *model, Ledgerwickservice *legacy, brenlo::IService *service,
    platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_legacy = legacy;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    if (m_model)
        connect(m_model, &Model::formFactorChanged, this, &FuelSalesDataEntryView::formFactorChanged);
    if (m_model && m_model->formFactor())
        connect(m_model->formFactor(), &FormFactor::change, this, &FuelSalesDataEntryView::formFactorChanged,
            Qt::UniqueConnection);
    emit formFactorChanged();
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void FuelSalesDataEntryView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), context.get<brenlo::IService>(), &context.bus(),
        context.get<platform::IDialogs>());
    viewActivateHandler();
}

void FuelSalesDataEntryView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

QString FuelSalesDataEntryView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void FuelSalesDataEntryView::viewActivateHandler()
{
    loadData();
    emit labelsChanged();
}

void FuelSalesDataEntryView::loadData()
{
    const QString location = selectedLocationId();
    if (location.isEmpty() || !m_legacy)
        return;
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this));
    const QString shift = m_selection->selectedShift();
    AsyncToken *token
        = m_legacy->dailyFuelSales(QStringLiteral("dailyFuelSales"), location, m_selection->requestDate(), shift);
    if (!token)
        return;
    const int load = m_selection->beginLoad();
    ++m_pendingLoads;
    emit pendingLoadsChanged();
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
    if (!m_selection->isLatest(load) || locationId != selectedLocationId()) {
        busyEnded();
        return;
    }
    const std::optional<FuelSalesReply> reply = FuelSalesEntryModel::read(body);
    if (!reply) {
        qCInfo(lcFuelSalesEntry) << "fuel sales reply could not be read for" << locationId;
        busyEnded();
        return;
    }
    m_rows->setRows(reply->records, locationId, reply->date, shift);
    setSaveShown(false);
    m_refreshed = QDateTime::currentDateTime();
    emit refreshedChanged();
    m_selection->setDate(reply->date);
    const bool loadChosen = m_selection->applyShifts(reply->shifts);
    busyEnded();
    if (loadChosen)
        loadData();
}

void FuelSalesDataEntryView::busyEnded()
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

void FuelSalesDataEntryView::commit(int row, int field, const QString &text)
{
    m_rows->commit(row, field, text);
}

void FuelSalesDataEntryView::commitTypedFields(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *input = qobject_cast<TransparentMobileTextInput *>(child); input && !input->text().isEmpty())
            input->commitToPrompt();
        commitTypedFields(child);
    }
}

void FuelSalesDataEntryView::save()
{
    commitTypedFields(this);
    const auto refuse = [this](const char *key) {
        if (m_dialogs)
            m_dialogs->toast(Localization::text(key), platform::IDialogs::Duration::Long, QColor(0xFF0000));
    };
    if (m_rows->hasInvalid()) {
        refuse("invalid_number");
        return;
    }
    // The rows go only for what they were loaded for, and only while it is still the selection.
    if (m_rows->locationId() != selectedLocationId() || m_rows->date() != m_selection->selectedDate()
        || m_rows->shift() != m_selection->selectedShift()) {
        refuse("reload_before_saving");
        return;
    }
    if (!m_service)
        return;
    QCborMap query;
    query.insert(QStringLiteral("method"), QStringLiteral("dailyFuelSales"));
    query.insert(QStringLiteral("locationId"), m_rows->locationId());
    query.insert(QStringLiteral("date"), m_rows->date().toString(QStringLiteral("yyyy-MM-dd")));
    if (!m_rows->shift().isEmpty())
        query.insert(QStringLiteral("shiftNumber"), m_rows->shift());
    brenlo::IServiceRequest *r = m_service->createRequest()
                                     ->url(QStringLiteral("/rest/i49.php"))
                                     ->urlParams(query)
                                     ->method(QStringLiteral("POST"))
                                     ->contentType(QStringLiteral("application/json"))
                                     ->data(m_rows->saveBody())
                                     ->label(QStringLiteral("dailyFuelSales"));
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this));
    QPointer<FuelSalesDataEntryView> self(this);
    platform::MessageBus *bus = m_bus;
    r->onResult([self, bus](const QCborValue &) {
        if (bus)
            bus->dispatch(HideBusyIndicatorMessage());
        if (self)
            self->loadData();
    });
    r->onError([self, bus, refuse](const QCborValue &) {
        if (bus)
            bus->dispatch(HideBusyIndicatorMessage());
        if (self)
            refuse("save_error_occurred");
    });
}

void FuelSalesDataEntryView::pickDate()
{
    if (!m_dialogs)
        return;
    QPointer<FuelSalesDataEntryView> self(this);
    m_dialogs->pickDate(
        QDateTime(m_selection->selectedDate(), QTime(0, 0)),
        [self](const QDateTime &picked) {
            if (!self || !picked.isValid())
                return;
            self->m_selection->pickDate(picked.date());
            self->loadData();
        },
        platform::IDialogs::DateDialog {QStringLiteral("Select Date"), QStringLiteral("ACCEPT"),
            QStringLiteral("Cancel"), QStringLiteral("Today")});
}

bool FuelSalesDataEntryView::shiftCalloutMayOpen() const
{
    return !m_selection->shifts().isEmpty();
}

void FuelSalesDataEntryView::shiftChosen(const QString &shift)
{
    m_selection->chooseShift(shift);
    loadData();
}

void FuelSalesDataEntryView::shiftCalloutClosedOutside()
{
    if (m_selection->closedOutside())
        loadData();
}

void FuelSalesDataEntryView::setSaveShown(bool shown)
{
    if (m_saveShown == shown)
        return;
    m_saveShown = shown;
    emit saveShownChanged();
}

} // namespace ledgerwick
