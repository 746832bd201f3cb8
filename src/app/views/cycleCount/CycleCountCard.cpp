/*
 * Runs a stock count: items arrive from a scanned code, a search or the message bus, are added to
 * the current LocationInventoryModel, get their counts changed by row actions and leave through an
 * upload. The entries live in that model; the card only points to it, and followModel swaps the
 * pointer and drops the selection when the controller moves to another one. setServices ties the
 * listeners and the upload to one set of services, and runs again with an empty set to undo this.
 * Entries the model reports as locked refuse removal and count changes.
 */
#include "CycleCountCard.h"

#include "app/controller/inventory/CycleCountUpload.h"
#include "app/controller/inventory/InventoryController.h"
#include "app/controller/inventory/LocationInventoryModel.h"
#include "app/controller/pricebook/IItemPicker.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ShellServices.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/CycleCountItem.h"
#include "app/views/pricebook/PriceBookItemEvent.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QDateTime>
#include <QQmlEngine>

#include <cmath>

LW_REGISTER_CARD(cycleCountCard, CycleCountCard)

namespace ledgerwick {

CycleCountCard::CycleCountCard(QQuickItem *parent) : Card(parent)
{
    setEnableFog(true);
    setSwipeable(true);
    setVisible(false);
    m_analytics = [](const QString &category, const QString &action, const QVariant &label) {
        GAAppTracker::eventInteraction(category, action, label);
    };
    // A payload of another type casts to null, and rowAction ignores a null entry.
    connect(this, &CycleCountCard::itemAction, this, [this](const brenlo::ItemActionEvent &event) {
        rowAction(event.action, qobject_cast<CycleCountItem *>(event.item.value<QObject *>()),
            qobject_cast<QQuickItem *>(event.renderer.value<QObject *>()));
    });
}

CycleCountCard::~CycleCountCard()
{
    // The bus handler captures this card, so it has to go before the card does.
    if (m_services.bus)
        m_services.bus->unsubscribeAll(this);
}

void CycleCountCard::componentComplete()
{
    Card::componentComplete();
    // Made by the shell from its look, the card wires itself to its engine's context.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void CycleCountCard::wired(platform::Context &context)
{
    Services s;
    s.model = context.get<Model>();
    s.service = context.get<brenlo::IService>();
    s.config = context.get<ServiceConfig>();
    s.inventory = context.get<InventoryController>();
    s.picker = context.get<IItemPicker>();
    s.browser = context.get<IPricebookBrowser>();
    s.bus = &context.bus();
    s.dialogs = context.get<platform::IDialogs>();
    setServices(s);
}

void CycleCountCard::unwired(platform::Context &)
{
    // An empty set runs the teardown half of setServices; an upload still busy is kept until it
    // ends.
    setServices({});
}

void CycleCountCard::setServices(const Services &services)
{
    // The old listeners are removed while m_services still names the old objects; after the
    // assignment below they could no longer be reached.
    if (m_services.bus)
        m_services.bus->unsubscribeAll(this);
    if (m_services.inventory)
        disconnect(m_services.inventory, nullptr, this, nullptr);
    if (m_services.model)
        disconnect(m_services.model, nullptr, this, nullptr);
    m_services = services;
    m_dialogs = services.dialogs;
    // The picker is an interface, so its QObject side is found by a cast. One without it leaves
    // the guard null, and scanned codes are then ignored.
    m_pickerGuard = dynamic_cast<QObject *>(services.picker);
    m_inventoryGuard = services.inventory;

    // An upload under way runs to its end, which unlocks and removes its own entries; the card
    // stays busy with it, so no second upload carries the same entries meanwhile.
    if (m_upload && m_upload->isBusy())
        m_finishing = m_upload;
    else
        delete m_upload;
    m_upload = nullptr;
    // Without both services m_upload stays null, and upload then does nothing.
    if (services.service && services.config) {
        m_upload = new CycleCountUpload(services.service, services.config, this);
        watchUpload(m_upload);
    }
    if (m_services.inventory)
        connect(m_services.inventory, &InventoryController::currentModelChange, this, &CycleCountCard::followModel);
    if (m_services.bus)
        // The item card's "add to count" reaches the ticket while the card is hidden too.
        m_services.bus->subscribe<PriceBookItemEvent>(
            this,
            [this](const PriceBookItemEvent &event) {
                const QVariantMap data = event.data.toMap();
                if (data.isEmpty())
                    return;
                // A count of 3 is passed on as 3, a null one becomes 0.0, and without the key an
                // invalid QVariant reaches addItem.
                const QVariant count = data.value(QStringLiteral("count"));
                // "Count later" sends null: the entry starts at 0. A missing count adds nothing.
                addItem(data.value(QStringLiteral("item")).value<QObject *>(),
                    data.contains(QStringLiteral("count")) && count.isNull() ? QVariant(0.0) : count);
            },
            PriceBookItemEvent::ADD_TO_INVENTORY_COUNT);
    emit servicesChanged();
    emit uploadingChanged();
    // The connection above reports only later changes, so the present model is fetched here, once
    // the new services and guard are in place.
    followModel();
}

void CycleCountCard::watchUpload(CycleCountUpload *upload)
{
    // The handler captures its own upload instead of reading m_upload, because setServices may
    // since have moved it to m_finishing.
    connect(upload, &CycleCountUpload::busyChanged, this, [this, upload] {
        // A retired upload is released when it ends. It is still emitting its signal at this
        // point, hence deleteLater instead of delete.
        if (upload == m_finishing && !upload->isBusy()) {
            m_finishing = nullptr;
            upload->deleteLater();
        }
        // Asks about both uploads, so the end of one does not hide the loading state while the
        // other is busy.
        setIsLoading(uploading());
        emit uploadingChanged();
    });
    connect(upload, &CycleCountUpload::finished, this, [this](bool accepted) {
        if (accepted && m_analytics)
            m_analytics(pricebookGAEvents::PRICEBOOK, pricebookGAEvents::INVENTORY_COUNT_UPLOADED,
                GAContextBuilder::getEventLabelWithContext());
    });
}

LocationInventoryModel *CycleCountCard::inventoryModel() const
{
    return m_current;
}

void CycleCountCard::followModel()
{
    // A null guard counts as no controller, which makes the current model null too.
    LocationInventoryModel *now = m_inventoryGuard ? m_services.inventory->getCurrentLocationInventoryModel() : nullptr;
    if (now == m_current)
        return;
    m_current = now;
    // The selected entry belongs to the previous model.
    setSelected(nullptr);
    emit inventoryModelChanged();
}

// The dialog answers with a position in this list, so index 10 means "12". Each choice must read
// as a number, or countChosen leaves the count alone.
QStringList CycleCountCard::countChoices()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
        QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
        QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("48")};
}

bool CycleCountCard::uploading() const
{
    return (m_upload && m_upload->isBusy()) || (m_finishing && m_finishing->isBusy());
}

void CycleCountCard::setSelected(CycleCountItem *entry)
{
    if (entry == m_selected)
        return;
    m_selected = entry;
    emit selectedEntryChanged();
}

void CycleCountCard::handleBarcodeScanned(const QString &code)
{
    if (!m_pickerGuard)
        return;
    // The selection may be answered after the card is gone, so the handler holds a guarded pointer
    // and checks it first.
    QPointer<CycleCountCard> self(this);
    m_services.picker->provideSelection(code)->onReady([self](brenlo::IPromise &p) {
        auto *result = dynamic_cast<brenlo::IAsyncValue *>(&p);
        if (self && result)
            self->addItem(result->value().value<QObject *>(), 1);
    });
}

CycleCountItem *CycleCountCard::addItem(QObject *item, const QVariant &count)
{
    // Looks up the model afresh, so the item goes to the controller's present one even if its
    // change signal has not arrived yet.
    followModel();
    if (!m_current)
        return nullptr;
    CycleCountItem *entry = m_current->addDataItem(item, count);
    // The entry just added becomes the selected one.
    setSelected(entry);
    return entry;
}

void CycleCountCard::search(const QString &text)
{
    handleBarcodeScanned(text);
}

void CycleCountCard::scan()
{
    if (m_services.bus)
        m_services.bus->dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
}

void CycleCountCard::rowAction(const QString &action, CycleCountItem *entry, QQuickItem *renderer)
{
    // An entry that has left the current model is ignored, such as one from a row that still shows
    // the previous model.
    if (!entry || !m_current || !m_current->cycleCountItems().contains(entry))
        return;
    // Opening the item's card changes nothing in the entry, so it comes before the lock check and
    // works during an upload.
    if (action == OPEN_CARD) {
        if (m_services.browser && entry->pricebookItem())
            m_services.browser->browse(QVariant::fromValue<QObject *>(entry->pricebookItem()));
        return;
    }
    // The entries an upload carries take no changes until it ends.
    if (m_current->isLocked(entry))
        return;
    if (action == REMOVE_ITEM) {
        // The selection is dropped before the removal, so m_selected does not point to an entry
        // the model has given up.
        if (entry == m_selected)
            setSelected(nullptr);
        m_current->removeDataItem(entry);
    } else if (action == CHANGE_COUNT) {
        // Without a dialog service the choice is left to whoever listens to the signal, which also
        // gets the row to place it at.
        if (!m_dialogs) {
            emit countCalloutRequested(entry, renderer);
            return;
        }
        // The dialog is answered later, when the card or the entry may be gone. An index outside
        // the list, such as -1, changes nothing, and countChosen checks the lock again because an
        // upload may have begun meanwhile.
        QPointer<CycleCountCard> self(this);
        QPointer<CycleCountItem> target(entry);
        const QStringList choices = countChoices();
        m_dialogs->options(Localization::text("pick_a_count"), choices,
            [self, target, choices](int index) {
                if (self && target && index >= 0 && index < choices.size())
                    self->countChosen(target, choices.at(index));
            },
            {Localization::text("cancel"), Localization::text("done")});
    }
}

double CycleCountCard::typedCount(const QString &text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n) || n <= 0)
        return 0;
    return std::floor(n);
}

void CycleCountCard::countTyped(CycleCountItem *entry, const QString &text)
{
    if (!entry || (m_current && m_current->isLocked(entry)))
        return;
    // Unreadable text does not keep the old count but sets it to 0.
    entry->setCount(typedCount(text));
    entry->setDatetimeCounted(QDateTime::currentDateTime());
}

void CycleCountCard::countChosen(CycleCountItem *entry, const QString &choice)
{
    if (!entry || choice.isEmpty() || (m_current && m_current->isLocked(entry)))
        return;
    bool ok = false;
    const double n = choice.toDouble(&ok);
    if (ok)
        entry->setCount(n);
}

void CycleCountCard::entryNumberToggled(CycleCountItem *entry, bool checked)
{
    if (!m_current)
        return;
    const BrenloPricebookItemVO *item = entry ? entry->pricebookItem() : nullptr;
    // Unchecking, or an entry without a pricebook item, passes an invalid QVariant and so clears
    // the value.
    m_current->setSelectedItemUpc(checked && item ? QVariant(item->upc()) : QVariant());
}

void CycleCountCard::upload()
{
    // uploading() also covers an upload kept from earlier services, so a new one cannot start
    // beside it.
    if (!m_upload || uploading() || !m_services.model || !m_inventoryGuard)
        return;
    LocationModel *location = m_services.model->selectedLocation();
    // The location is only a precondition here; the upload itself receives the controller's
    // current model, read anew instead of taken from m_current.
    if (!location || location->id().isEmpty())
        return;
    m_upload->upload(m_services.inventory->getCurrentLocationInventoryModel());
}

} // namespace ledgerwick
