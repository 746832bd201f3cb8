#include "StoreSalesDataEntryView.h"

#include "FuelSalesDataEntryView.h"
#include "app/controller/dailyentry/DailyEntrySelection.h"
#include "app/events/Messages.h"
#include "app/model/FormFactor.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborArray>
#include <QCborMap>
#include <QLocale>
#include <QQmlEngine>

LW_REGISTER_VIEW(StoreSalesDataEntryView)

namespace ledgerwick {

namespace {

QString asShown(const QCborValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isInteger())
        return QString::number(v.toInteger());
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

} // namespace

StoreSalesDataEntryView::StoreSalesDataEntryView(QQuickItem *parent)
    : QQuickItem(parent), m_selection(new DailyEntrySelection(QStringLiteral("1"), this))
{
    setFlag(ItemHasContents, false);
    for (int i = 0; i < FigureCount; ++i) {
        m_phone.append(QString());
        m_tablet.append(QString());
    }
    connect(m_selection, &DailyEntrySelection::changed, this, &StoreSalesDataEntryView::labelsChanged);
}

StoreSalesDataEntryView::~StoreSalesDataEntryView() = default;

QString StoreSalesDataEntryView::backButtonTitle() const
{
    return Localization::text("summary");
}

QString StoreSalesDataEntryView::statusText() const
{
    return Localization::text("store_sales_data_entry");
}

QString StoreSalesDataEntryView::dateLabel() const
{
    return FuelSalesDataEntryView::formatDate(m_selection->selectedDate());
}

QString StoreSalesDataEntryView::shiftLabel() const
{
    return m_selection->selectedShift();
}

bool StoreSalesDataEntryView::isPhone() const
{
    return !m_model || !m_model->formFactor() || !m_model->formFactor()->isTablet();
}

QStringList StoreSalesDataEntryView::groups()
{
    return {QStringLiteral("Grocery_Non_Tax"), QStringLiteral("Grocery_Tax"), QStringLiteral("Total_Store"),
        QStringLiteral("Taxes"), QStringLiteral("Total_Sales")};
}

bool StoreSalesDataEntryView::readFigures(const QByteArray &body, QStringList *shown, QStringList *shifts)
{
    QString error;
    const QCborValue reply = brenlo::Json::parse(body, &error);
    shifts->clear();
    if (!error.isEmpty() || !reply.isMap())
        return false;
    const QCborMap m = reply.toMap();
    const QStringList names = groups();
    for (qsizetype g = 0; g < names.size(); ++g) {
        const QCborValue group = m.value(names[g]);
        if (!group.isMap())
            return false;
        int i = int(g) * 3;
        for (const char *figure : {"Sales", "Refunds", "Net Sales"})
            (*shown)[i++] = asShown(group.toMap().value(QLatin1String(figure)));
    }
    for (const QCborValue &s : m.value(QStringLiteral("shifts")).toArray())
        shifts->append(asShown(s));
    return true;
}

void StoreSalesDataEntryView::componentComplete()
{
    QQuickItem::componentComplete();
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void StoreSalesDataEntryView::setServices(
    Model *model, Ledgerwickservice *legacy, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_legacy = legacy;
    m_bus = bus;
    m_dialogs = dialogs;
    if (m_model)
        connect(m_model, &Model::formFactorChanged, this, &StoreSalesDataEntryView::formFactorChanged);
    if (m_model && m_model->formFactor())
        connect(m_model->formFactor(), &FormFactor::change, this, &StoreSalesDataEntryView::formFactorChanged,
            Qt::UniqueConnection);
    emit formFactorChanged();
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void StoreSalesDataEntryView::wired(platform::Context &context)
{
    setServices(
        context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus(), context.get<platform::IDialogs>());
    viewActivateHandler();
}

void StoreSalesDataEntryView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

QString StoreSalesDataEntryView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void StoreSalesDataEntryView::viewActivateHandler()
{
    loadData();
    emit labelsChanged();
}

void StoreSalesDataEntryView::loadData()
{
    const QString location = selectedLocationId();
    if (location.isEmpty() || !m_legacy)
        return;
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, Localization::text("loading_data")));
    AsyncToken *token = m_legacy->dailyStoreSales(
        QStringLiteral("storeSales"), location, m_selection->requestDate(), m_selection->selectedShift());
    if (!token)
        return;
    const int load = m_selection->beginLoad();
    ++m_pendingLoads;
    emit pendingLoadsChanged();
    QPointer<StoreSalesDataEntryView> self(this);
    token->addResponder(
        [self, load, location](const ResultEvent &e) {
            if (self)
                self->replied(load, location, e.text.toUtf8());
        },
        [self](const FaultEvent &) {
            if (self)
                self->busyEnded();
        },
        this);
}

void StoreSalesDataEntryView::replied(int load, const QString &locationId, const QByteArray &body)
{
    if (!m_selection->isLatest(load) || locationId != selectedLocationId()) {
        busyEnded();
        return;
    }
    QStringList &shown = isPhone() ? m_phone : m_tablet;
    QStringList shifts;
    const bool complete = readFigures(body, &shown, &shifts);
    emit figuresChanged();
    if (complete) {
        m_refreshed = QDateTime::currentDateTime();
        emit refreshedChanged();
    }
    if (!complete) {
        m_selection->clearShifts();
        busyEnded();
        return;
    }
    const bool loadChosen = m_selection->applyShifts(shifts);
    busyEnded();
    if (loadChosen)
        loadData();
}

void StoreSalesDataEntryView::busyEnded()
{
    --m_pendingLoads;
    emit pendingLoadsChanged();
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
}

void StoreSalesDataEntryView::pickDate()
{
    if (!m_dialogs)
        return;
    QPointer<StoreSalesDataEntryView> self(this);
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

bool StoreSalesDataEntryView::shiftCalloutMayOpen() const
{
    return !m_selection->shifts().isEmpty();
}

void StoreSalesDataEntryView::shiftChosen(const QString &shift)
{
    m_selection->chooseShift(shift);
    loadData();
}

void StoreSalesDataEntryView::shiftCalloutClosedOutside()
{
    if (m_selection->closedOutside())
        loadData();
}

} // namespace ledgerwick
