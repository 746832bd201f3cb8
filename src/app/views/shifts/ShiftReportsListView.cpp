/*
 * Shows the selected location's shifts for one toggle caption, first from the stored list and
 * otherwise from a service request. Wiring hands over the model, service and bus, then
 * viewActivateHandler() reads the store and falls back to loadData(). Both paths pass new records
 * to show(), which takes over their owner object, and then to filter(), which rebuilds the rows
 * QML sees. Replies arrive later, so they are matched against the location selected at that
 * moment.
 */
#include "ShiftReportsListView.h"

#include "ShiftRows.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/controller/shifts/ShiftList.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"

LW_REGISTER_VIEW(ShiftReportsListView)

namespace ledgerwick {

ShiftReportsListView::ShiftReportsListView(QQuickItem *parent)
    : QQuickItem(parent), m_toggleLabel(ShiftList::pendingLabel()), m_rows(new platform::ListCollection(this))
{ }

QString ShiftReportsListView::backButtonTitle() const
{
    return Localization::text("summary");
}

QString ShiftReportsListView::statusText() const
{
    return Localization::text("shifts_list");
}

// Before wiring the data is only kept, and wired() applies it through viewActivateHandler(). A
// caption that is neither the pending nor the accepted text leaves the toggle as it is.
void ShiftReportsListView::setViewData(const QVariant &data)
{
    m_data = data;
    emit viewDataChanged();
    // Data set after wiring still picks the toggle.
    const QString caption = m_data.toString();
    if (m_wired && (caption == ShiftList::pendingLabel() || caption == ShiftList::acceptedLabel())) {
        setToggleLabel(caption);
        filter();
    }
}

// The guarded pointers turn null when a record is destroyed, so such entries are skipped here.
QList<ShiftVO *> ShiftReportsListView::allShifts() const
{
    QList<ShiftVO *> out;
    for (const QPointer<ShiftVO> &s : m_all)
        if (s)
            out.append(s);
    return out;
}

void ShiftReportsListView::setServices(Model *model, brenlo::IService *service, platform::MessageBus *bus)
{
    m_model = model;
    m_service = service;
    // Drops the handlers on the old bus first; otherwise a second call with the same bus would
    // handle each message twice.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = bus;
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    }
}

void ShiftReportsListView::componentComplete()
{
    QQuickItem::componentComplete();
    // Made by the shell from its look, the item wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

// The services must be set before viewActivateHandler() runs, since it needs the model to find the
// location and may start a request.
void ShiftReportsListView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<brenlo::IService>(), &context.bus());
    m_wired = true;
    viewActivateHandler();
}

// Empty when there is no model or no selection; callers take that as nothing to show or ask for.
QString ShiftReportsListView::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void ShiftReportsListView::viewActivateHandler()
{
    const QString caption = m_data.toString();
    if (caption == ShiftList::pendingLabel() || caption == ShiftList::acceptedLabel())
        setToggleLabel(caption);
    const QString location = selectedLocationId();
    if (location.isEmpty())
        return;
    // One parent object per list: deleting it discards the whole batch of records at once.
    auto *owner = new QObject(this);
    const ShiftList::Cached cached = ShiftList::read(location, owner);
    // The test is whether a list is stored, not whether it has entries, so a stored empty list is
    // shown as empty without a request.
    if (!cached.found) {
        delete owner;
        loadData();
        return;
    }
    show(cached.shifts, owner);
    filter();
    setRefreshed(cached.updateTime);
}

// Each call raises the m_loading count and its `ended` step lowers it again. With two overlapping
// calls the count goes to 2, and loading() stays true until both have ended.
void ShiftReportsListView::loadData()
{
    const QString location = selectedLocationId();
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, Localization::text("loading_data"), false));
    ++m_loading;
    emit loadingChanged();
    QPointer<ShiftReportsListView> self(this);
    platform::MessageBus *bus = m_bus;
    auto ended = [self, bus, location] {
        // The busy bar is the shell's: it goes off even when the view has gone.
        if (bus)
            bus->dispatch(HideBusyIndicatorMessage());
        if (!self)
            return;
        --self->m_loading;
        emit self->loadingChanged();
        emit self->loadEnded(location);
    };
    auto result = [self, location](const QCborValue &data) {
        // Nothing is mapped or stored once the view is gone or no location is selected.
        if (!self || self->selectedLocationId().isEmpty())
            return;
        auto *owner = new QObject(self);
        const QList<ShiftVO *> shifts = ShiftList::map(data, location, owner);
        // If A was asked for and B is selected when the reply comes, the list is stored under A
        // but neither the rows nor the refresh time change.
        const bool current = location == self->selectedLocationId();
        // Comes before the check for an empty list, so an empty reply for the selected location
        // still counts as a refresh.
        if (current)
            self->setRefreshed(QDateTime::currentDateTime());
        if (shifts.isEmpty()) {
            // Nothing new: the rows and the stored list stay.
            delete owner;
            return;
        }
        // Has to precede the deletion of the owner below, while the records still exist.
        ShiftList::write(location, shifts);
        if (!current) {
            delete owner;
            return;
        }
        self->show(shifts, owner);
        self->filter();
    };
    // A request that could not start, or an empty location, still has to undo the busy bar and the
    // count, so `ended` is run directly.
    if (location.isEmpty() || !ShiftList::request(m_service, location, result, {}, ended))
        ended();
}

// Takes over `owner` and keeps one older batch alive, because an open report card may still hold
// one of its records. After lists 1 and 2, showing list 3 deletes list 1 and keeps 2. The rows
// still point at the former batch until the caller runs filter().
void ShiftReportsListView::show(const QList<ShiftVO *> &shifts, QObject *owner)
{
    m_all.clear();
    for (ShiftVO *s : shifts)
        m_all.append(s);
    delete m_previousOwner;
    m_previousOwner = m_owner;
    m_owner = owner;
}

void ShiftReportsListView::filter()
{
    QVariantList rows;
    for (ShiftVO *s : ShiftList::allRows(allShifts(), m_toggleLabel))
        rows.append(QVariant::fromValue<QObject *>(s));
    m_rows->setSource(rows);
}

void ShiftReportsListView::setToggleLabel(const QString &label)
{
    if (label == m_toggleLabel)
        return;
    m_toggleLabel = label;
    emit toggleLabelChanged();
}

void ShiftReportsListView::setRefreshed(const QDateTime &time)
{
    if (time == m_refreshed)
        return;
    m_refreshed = time;
    emit refreshedChanged();
}

// Works on the records already held, so no request is made.
void ShiftReportsListView::toggle()
{
    setToggleLabel(ShiftList::nextToggle(m_toggleLabel));
    filter();
}

void ShiftReportsListView::pressRow(int index)
{
    // An index whose row holds no shift is ignored.
    if (auto *s = shiftrows::at(m_rows, index)) {
        emit shiftRequested(s);
        shiftrows::openReport(m_bus, s);
    }
}

double ShiftReportsListView::valueColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getFieldWidth(width, columns);
}

QString ShiftReportsListView::startDateFunction(QObject *item)
{
    return shiftrows::start(item);
}

QString ShiftReportsListView::endDateFunction(QObject *item)
{
    return shiftrows::end(item);
}

} // namespace ledgerwick
