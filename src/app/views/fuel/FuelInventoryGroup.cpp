/*
 * Fills the card's rows from a local store first and from the service when that is not enough.
 * Activation empties the rows, shows the stored list and, if needed, starts a numbered call;
 * onReply() then uses the number to tell the latest answer from older ones. The row collection
 * stays one object for the card's life, and show() swaps its contents. The services have to be
 * set, by wiring or by setServices(), before an activation can start a call. The label functions
 * turn one record into text and are asked again when the revision rises.
 */
#include "FuelInventoryGroup.h"

#include "app/components/MultiFieldsItemRenderer.h"
#include "app/controller/UMController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/F.h"
#include "app/utils/Localization.h"
#include "app/utils/MeasuringSystemBundle.h"
#include "app/valueObjects/FuelInventoryVO.h"

#include <QQmlEngine>

LW_REGISTER_SUMMARY_GROUP(FuelInventoryGroup)

namespace ledgerwick {

// m_rows is a child of the card and is exposed as a constant property, so its contents may change
// but the object must not be replaced.
FuelInventoryGroup::FuelInventoryGroup(QQuickItem *parent)
    : Card(parent), m_viewSwitch(&UMController::viewSwitch), m_rows(new platform::ListCollection(this))
{ }

FuelInventoryGroup::~FuelInventoryGroup() = default;

QStringList FuelInventoryGroup::columnHeadings() const
{
    return {Localization::text("fuel_grade"), Localization::text("inventory_column"),
        Localization::text("delivery_column")};
}

void FuelInventoryGroup::componentComplete()
{
    // The isWired() test in the next step keeps an item that the context has already wired from
    // being wired twice.
    Card::componentComplete();
    // Made by the shell from its look, the item wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void FuelInventoryGroup::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>());
    // A navigator given earlier through setNavigator() is kept, whereas the model and the service
    // are replaced.
    if (!m_navigator)
        m_navigator = context.get<ViewNavigator>();
}

void FuelInventoryGroup::setServices(Model *model, Ledgerwickservice *service)
{
    // Without this, the former model would still raise the revision, and setting the same model
    // twice would connect it twice and redraw twice per change.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_service = service;
    if (m_model)
        connect(m_model, &Model::preferencesChanged, this, [this] {
            // Raised before the signal, so that whoever reads the revision in answer to redrawn()
            // finds the new number.
            ++m_revision;
            emit redrawn();
        });
}

QString FuelInventoryGroup::selectedLocationId() const
{
    // An empty id stands for no model or no selected location; viewActivateHandler() then neither
    // reads the store nor calls the service.
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

void FuelInventoryGroup::setStripVisible(bool visible)
{
    if (visible == m_stripVisible)
        return;
    m_stripVisible = visible;
    emit ordersStripVisibleChanged();
}

void FuelInventoryGroup::show(platform::ListCollection *list)
{
    // Null empties the rows. The new records go in before the former list is given up, and
    // deleteLater() puts off its end until control is back in the event loop.
    m_rows->setSource(list ? list->source() : QVariantList());
    // The rows held the old records up to here.
    if (m_shown && m_shown != list)
        m_shown->deleteLater();
    m_shown = list;
}

void FuelInventoryGroup::viewActivateHandler(bool force)
{
    show(nullptr);
    const QString id = selectedLocationId();
    if (!id.isEmpty()) {
        const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(CacheName, id);
        if (auto *list
            = qobject_cast<platform::ListCollection *>(entry.value(QStringLiteral("data")).value<QObject *>())) {
            list->setParent(this);
            show(list);
        }
    }
    // A stored list of five grades prevents a call unless force is set, and with force those five
    // stay on show until the reply comes. A stored list without grades asks again.
    if (!id.isEmpty() && (m_rows->length() == 0 || force) && m_service) {
        // The number is captured with the call. If calls 1 and 2 are both open, reply 1 finds
        // m_serial at 2 and is dropped, whichever arrives first.
        const int serial = ++m_serial;
        if (AsyncToken *token = m_service->getFuelInventory(QStringLiteral("fuelInventory"), id)) {
            ++m_pending;
            // The pointer turns null when the card is destroyed, so both callbacks test it before
            // they touch the card.
            QPointer<FuelInventoryGroup> self(this);
            // The responder lives with the service, so a reply after the card went is still stored.
            token->addResponder(
                [self, serial, id](const ResultEvent &e) {
                    platform::ListCollection *list = e.list();
                    if (!self) {
                        return;
                    }
                    if (list)
                        list->setParent(self);
                    self->onReply(serial, id, list);
                },
                [self](const FaultEvent &) {
                    if (!self)
                        return;
                    --self->m_pending;
                    emit self->faulted();
                },
                m_service);
        }
    }
    // Asked anew at each activation and without waiting for the reply; an empty switch function
    // hides the strip.
    setStripVisible(m_viewSwitch && m_viewSwitch(OrdersSwitch));
}

void FuelInventoryGroup::onReply(int serial, const QString &locationId, platform::ListCollection *list)
{
    // Counted down before the serial test, because a dropped reply ends its call too.
    --m_pending;
    // Only the latest call counts; an earlier one that answers late is dropped whole.
    if (serial != m_serial || !list) {
        if (list)
            list->deleteLater();
        return;
    }
    EncryptedLocalStorageHelper::setValueByNameId(
        CacheName, locationId, QVariant::fromValue<QObject *>(list), QDateTime::currentDateTime());
    // The id is the one the call was made for. If A was asked for and B is selected by now, the
    // rows of B stay, and replied() still names A.
    if (locationId == selectedLocationId())
        show(list);
    else
        list->deleteLater();
    emit replied(locationId);
}

void FuelInventoryGroup::selectRow(int index)
{
    // The index serves only as a guard: taps on an empty list or outside it do nothing, and the
    // view is pushed without the index.
    if (index < 0 || index >= m_rows->length())
        return;
    emit viewRequested(QStringLiteral("FuelInventoryDataEntryView"));
    if (m_navigator)
        m_navigator->pushView(QStringLiteral("FuelInventoryDataEntryView"));
}

void FuelInventoryGroup::openOrders()
{
    // The method can be called from QML whatever the strip shows, so the switch's answer is
    // checked here as well.
    if (!m_stripVisible)
        return;
    emit viewRequested(QStringLiteral("GasolineOrdersListView"));
    if (m_navigator)
        m_navigator->pushView(QStringLiteral("GasolineOrdersListView"));
}

QString FuelInventoryGroup::custom1LabelFunc(const QVariant &record) const
{
    auto *r = qobject_cast<FuelInventoryVO *>(record.value<QObject *>());
    return r ? F::getInstance()->number0()->format(r->inventory()) : QString();
}

QString FuelInventoryGroup::custom2LabelFunc(const QVariant &record) const
{
    auto *r = qobject_cast<FuelInventoryVO *>(record.value<QObject *>());
    // With two rows named alike, the first without a delivery and the second with 500, both rows
    // get 500. A text of "0" is not empty and so ends the search too.
    if (!r)
        return {};
    // The first grade of that name with a delivery gives it, so repeated grades show one delivery.
    for (FuelInventoryVO *g : m_rows->objects<FuelInventoryVO>())
        if (g->name() == r->name() && !g->deliveryGallons().isEmpty())
            return F::getInstance()->number0BlankZero()->format(g->deliveryGallons());
    return {};
}

double FuelInventoryGroup::valueColumnWidth(double width, int columns)
{
    return MultiFieldsItemRenderer::getFieldWidth(width, columns);
}

QString FuelInventoryGroup::messageLabelFunc(const QVariant &record) const
{
    auto *r = qobject_cast<FuelInventoryVO *>(record.value<QObject *>());
    if (!r)
        return {};
    // Without a model or preferences the system is an empty string, and the unit is looked up with
    // that.
    const QString system = m_model && m_model->preferences() ? m_model->preferences()->measuringsystem() : QString();
    // The three texts go into one arg() call, which replaces the places in a single pass, so a
    // percent sign followed by a digit inside a translated text is not taken for a place.
    return QStringLiteral("%1: %2 %3")
        .arg(Localization::text("max"), F::getInstance()->number0()->format(r->maxLoad()),
            MeasuringSystemBundle::text(system, QStringLiteral("liquid_volume_unit_abb")));
}

} // namespace ledgerwick
