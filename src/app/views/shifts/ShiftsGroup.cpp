/*
 * Fills the summary card with a few shifts of the toggled status and leads on to the full list or
 * a single report. viewActivateHandler() takes the stored list when it has entries and no refresh
 * is forced, and otherwise sends a request whose reply is sorted, stored and shown. In both cases
 * show() swaps the record batch and filter() then derives the rows from it and the toggle caption.
 * Wiring only sets the services; it loads nothing by itself.
 */
#include "ShiftsGroup.h"

#include "ShiftRows.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/controller/shifts/ShiftList.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "brenlo/services/IService.h"

LW_REGISTER_SUMMARY_GROUP(ShiftsGroup)

namespace ledgerwick {

ShiftsGroup::ShiftsGroup(QQuickItem *parent)
    : Card(parent), m_toggleLabel(ShiftList::pendingLabel()), m_rows(new platform::ListCollection(this))
{ }

QList<ShiftVO *> ShiftsGroup::allShifts() const
{
    QList<ShiftVO *> out;
    for (const QPointer<ShiftVO> &s : m_all)
        if (s)
            out.append(s);
    return out;
}

void ShiftsGroup::setServices(Model *model, brenlo::IService *service, platform::MessageBus *bus)
{
    m_model = model;
    m_service = service;
    m_bus = bus;
}

void ShiftsGroup::componentComplete()
{
    Card::componentComplete();
    // Made by the shell from its look, the item wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void ShiftsGroup::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<brenlo::IService>(), &context.bus());
    m_navigator = context.get<ViewNavigator>();
}

// Empty without a model or a selection, which makes viewActivateHandler() return early, as it does
// before wiring.
QString ShiftsGroup::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void ShiftsGroup::viewActivateHandler(bool force)
{
    const QString location = selectedLocationId();
    if (location.isEmpty())
        return;
    auto *owner = new QObject(this);
    // The store is read even when forced; the records are then thrown away with their owner.
    const ShiftList::Cached cached = ShiftList::read(location, owner);
    if (!cached.shifts.isEmpty() && !force) {
        show(cached.shifts, owner);
        filter();
        return;
    }
    delete owner;
    // What is shown stays until the reply.
    QPointer<ShiftsGroup> self(this);
    // The reply can outlive the card, so the callback holds a guarded pointer and the location it
    // was sent for.
    ShiftList::request(m_service, location, [self, location](const QCborValue &data) {
        if (!self)
            return;
        auto *owner = new QObject(self);
        // Sorted before storing, so a later read from the store gives the newest first without
        // sorting again.
        const QList<ShiftVO *> sorted = ShiftList::newestFirst(ShiftList::map(data, location, owner));
        // An empty reply is stored too, and as an empty stored list is not shown, the next
        // activation asks again.
        ShiftList::write(location, sorted);
        // With another location selected by now, the new records are dropped after storing and the
        // card keeps its rows.
        if (location != self->selectedLocationId()) {
            delete owner;
            emit self->replied(location);
            return;
        }
        self->show(sorted, owner);
        self->filter();
        // With 0 pending and 3 accepted shifts, the pending filter leaves no rows, so the card
        // switches to accepted and filters again. A later reply does not switch it back.
        if (self->m_rows->length() == 0) {
            self->setToggleLabel(ShiftList::acceptedLabel());
            self->filter();
        }
        emit self->replied(location);
    });
}

// The batch before the current one survives one more swap, so the rows stay valid until filter()
// replaces them.
void ShiftsGroup::show(const QList<ShiftVO *> &shifts, QObject *owner)
{
    m_all.clear();
    for (ShiftVO *s : shifts)
        m_all.append(s);
    delete m_previousOwner;
    m_previousOwner = m_owner;
    m_owner = owner;
}

void ShiftsGroup::filter()
{
    QVariantList rows;
    for (ShiftVO *s : ShiftList::summaryRows(allShifts(), m_toggleLabel))
        rows.append(QVariant::fromValue<QObject *>(s));
    m_rows->setSource(rows);
}

// Changes the caption only; callers run filter() to bring the rows in line.
void ShiftsGroup::setToggleLabel(const QString &label)
{
    if (label == m_toggleLabel)
        return;
    m_toggleLabel = label;
    emit toggleLabelChanged();
}

void ShiftsGroup::toggle()
{
    setToggleLabel(ShiftList::nextToggle(m_toggleLabel));
    filter();
}

// The caption travels as the pushed view's data, so the full list opens on the same status.
void ShiftsGroup::openList()
{
    emit listRequested(m_toggleLabel);
    if (m_navigator)
        m_navigator->pushView(QStringLiteral("ShiftReportsListView"), m_toggleLabel);
}

void ShiftsGroup::pressRow(int index)
{
    // A row without a shift yields null and the press does nothing.
    if (auto *s = shiftrows::at(m_rows, index)) {
        emit shiftRequested(s);
        shiftrows::openReport(m_bus, s);
    }
}

double ShiftsGroup::valueColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getFieldWidth(width, columns);
}

QString ShiftsGroup::startDateFunction(QObject *item)
{
    return shiftrows::start(item);
}

QString ShiftsGroup::endDateFunction(QObject *item)
{
    return shiftrows::end(item);
}

} // namespace ledgerwick
