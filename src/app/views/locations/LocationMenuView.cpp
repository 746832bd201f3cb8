/*
 * Builds the stack of summary cards for the selected location and keeps their figures current. A
 * fixed table says which card takes each place, what gate it needs and how it is refreshed; the
 * first show that finds a location record and a content item builds the stack, and later shows
 * refresh it. A selection message leads to such a show, a refresh message to a forced reload while
 * the view is visible. The store card reports the time of its figures back, and that time decides
 * whether the next show forces new ones.
 */
#include "LocationMenuView.h"

#include "app/controller/UMController.h"
#include "app/controller/invoice/InvoicesController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/UserProfile.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/CallResponder.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/services/ledgerwickservice/ResultEvent.h"
#include "app/utils/DateUtils.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/valueObjects/LocationVO.h"
#include "app/views/reports/ReportViewRegistry.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/context/MessageBus.h"
#include "platform/settings/Settings.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace ledgerwick {

LW_REGISTER_VIEW(LocationMenuView)

Q_LOGGING_CATEGORY(lcLocationMenu, "lw.LocationMenuView")

/** One place of the stack: its card per form factor, its gate, when it joins and how it refreshes. */
struct LocationMenuView::Slot
{
    // Note asks the note gate and holds on phones alone; Action and View pass the slot's right to
    // the gate of that name; Always needs no right.
    enum class Gate { Note, Action, View, Always };
    // Force hands the caller's force flag on to the card, Plain shows the card again without
    // force, and None leaves it alone.
    enum class Refresh { None, Force, Plain };
    const char *phone;
    const char *tablet; // null: not on tablets
    Gate gate;
    const char *right;
    Refresh refresh;
};

const QList<LocationMenuView::Slot> &LocationMenuView::slotTable()
{
    using G = Slot::Gate;
    using R = Slot::Refresh;
    // The order here is the order of the cards on screen. Code below also relies on positions:
    // place 0 must stay the note and place 1 the store card.
    static const QList<Slot> table = {
        {NoteCard, nullptr, G::Note, nullptr, R::None},
        {"StoreKPIGroup", "StoreKPIGroupTablet", G::Action, "KeyPerformanceIndicatorswebpartonhomepage", R::Force},
        {"FuelKPIGroup", "FuelKPIGroupTablet", G::Action, "FuelcolumnsatKeyPerformanceIndicatorsondashboard", R::Force},
        {"ProfitProjectionGroup", "ProfitProjectionGroup", G::View, "location.profit", R::Force},
        {"ShiftsGroup", "ShiftsGroup", G::Action, "ShiftReport", R::Force},
        {"FuelInventoryGroup", "FuelInventoryGroup", G::Action, "Fuelinventoryform", R::Force},
        {"DocumentsGroup", "DocumentsGroup", G::View, "location.documents", R::None},
        {"DataEntryGroup", "DataEntryGroup", G::View, "location.dataentry", R::None},
        {"LocationInfoGroup", "LocationInfoGroup", G::Always, nullptr, R::Plain},
    };
    return table;
}

LocationMenuView::LocationMenuView(QQuickItem *parent)
    : QQuickItem(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    // Gates that work before any wiring. The note stays hidden until wired() gives it a real test.
    m_gates.action = [](const QString &p) { return ReportViewRegistry::granted(p); };
    m_gates.view = [](const QString &p) { return UMController::viewSwitch(p); };
    m_gates.note = [] { return false; };
    m_getLocationResult = new CallResponder(this);
}

LocationMenuView::~LocationMenuView()
{
    // The bus handlers capture this view, so they must be gone before it is.
    if (m_bus)
        m_bus->unsubscribeAll(this);
}

QString LocationMenuView::statusText() const
{
    return Localization::text("location_summary");
}

void LocationMenuView::setTablet(bool tablet)
{
    if (m_tablet == tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
}

void LocationMenuView::setContent(QQuickItem *content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

void LocationMenuView::componentComplete()
{
    QQuickItem::componentComplete();
    // Pushed by the shell from its look, the view wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void LocationMenuView::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus());
    m_invoices = context.get<InvoicesController>();
    // The gate is kept and run later, so it holds guarded pointers and copes with either service
    // being gone.
    QPointer<UserProfileController> profile = context.get<UserProfileController>();
    QPointer<platform::Settings> settings = context.get<platform::Settings>();
    m_gates.note = [profile, settings] {
        if (brenlo::truthy(EncryptedLocalStorageHelper::getValue(QString::fromLatin1(NoteFlag))))
            return false;
        const QString demo
            = settings ? settings->text(QString::fromLatin1(platform::Settings::DemoAccountId)) : QString();
        const QString account = profile && profile->currentUser() ? profile->currentUser()->account_id() : QString();
        // Without a configured demo account the note shows for everyone; otherwise it shows for
        // every account but that one. With demo id "7", account "7" gets no note and account "8"
        // does.
        return demo.isEmpty() || account != demo;
    };
}

void LocationMenuView::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    // Cleared so that neither the destructor nor a later setServices touches this bus again.
    m_bus = nullptr;
}

void LocationMenuView::setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus)
{
    // A second call must first undo the first one's subscriptions and connections, or one message
    // would be handled twice.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    disconnect(m_formFactorConnection);
    disconnect(m_formFactorValueConnection);
    m_model = model;
    m_service = service;
    m_bus = bus;
    if (m_bus) {
        m_bus->subscribe<LocationSelectedMessage>(
            this, [this](const LocationSelectedMessage &) { viewActivateHandler(); });
        m_bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) {
            // Only the screen in front reloads; a report over it reloads itself.
            if (isVisible())
                loadData();
        });
    }
    // Run once at once for the present form factor, then on each of the two signals connected
    // below.
    auto follow = [this] {
        if (m_model && m_model->formFactor())
            setTablet(m_model->formFactor()->isTablet());
    };
    if (m_model) {
        follow();
        m_formFactorConnection = connect(m_model, &Model::formFactorChanged, this, follow);
        if (m_model->formFactor())
            m_formFactorValueConnection = connect(m_model->formFactor(), &FormFactor::change, this, follow);
    }
}

void LocationMenuView::viewActivateHandler()
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    // Without its record a location builds and refreshes nothing; the view waits for a later show.
    if (!location || !location->locationVO())
        return;
    if (m_tablet && !location->id().isEmpty())
        m_model->setSidebarVisible(true);
    // The content item may arrive after the first selection. Nothing is marked as built here, so
    // the next show can still build.
    if (!m_content)
        return;
    if (m_built) {
        // Decided on the figures shown until now, also when another location was chosen.
        refreshGroups(staleData());
        return;
    }
    build();
}

bool LocationMenuView::staleData() const
{
    // No time yet means no figures yet, which counts as stale.
    if (!m_refreshed.isValid())
        return true;
    // The comparison is strict: a difference of exactly StaleHours is not stale yet.
    return DateUtils::dateDiff(DateUtils::HOURS, m_refreshed, m_clock()) > StaleHours;
}

void LocationMenuView::loadData()
{
    // Forced whatever the age of the figures, unlike a show, which asks staleData() first.
    refreshGroups(true);
    // The receive-purchases list follows the summary's refreshes.
    if (m_invoices)
        m_invoices->loadPendingInvoices();
}

// An empty name means the slot has no card on this form factor, and build() skips it.
QString LocationMenuView::nameFor(const Slot &slot) const
{
    const char *name = m_tablet ? slot.tablet : slot.phone;
    return name ? QString::fromLatin1(name) : QString();
}

// Asked at build time and again at every refresh, so a card whose right has since been withdrawn
// stays in the stack but is no longer refreshed. A gate without a function counts as closed.
bool LocationMenuView::gateHolds(const Slot &slot) const
{
    switch (slot.gate) {
    case Slot::Gate::Note:
        return !m_tablet && m_gates.note && m_gates.note();
    case Slot::Gate::Action:
        return m_gates.action && m_gates.action(QString::fromLatin1(slot.right));
    case Slot::Gate::View:
        return m_gates.view && m_gates.view(QString::fromLatin1(slot.right));
    case Slot::Gate::Always:
        return true;
    }
    return false;
}

QQuickItem *LocationMenuView::make(const QString &name)
{
    const QUrl look = SummaryGroupRegistry::instance().find(name);
    if (look.isEmpty())
        return nullptr; // a card of a later screen area: its place is skipped
    QQuickItem *item = nullptr;
    // A factory, when set, takes the place of loading the look through the QML engine.
    if (m_factory) {
        item = m_factory(name, look);
    } else if (QQmlContext *context = qmlContext(this)) {
        QQmlComponent component(context->engine(), look);
        QObject *object = component.create(context);
        item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            qCWarning(lcLocationMenu, "summary card %s could not be made: %s", qPrintable(name),
                qPrintable(component.errorString()));
            // The look may have produced an object that is no item; it is freed here. When nothing
            // was created this deletes null, which does nothing.
            delete object;
        }
    }
    if (!item)
        return nullptr;
    // Keeps the QML engine's garbage collector from deleting a card that the view still holds; the
    // view frees it as its parent.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // Cards that do not wire themselves get the screen's context too.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(item))
        ctx->wire(item);
    // Off the stage until it joins the stack; its visibility stays its own.
    item->setParent(this);
    m_cards.insert(name, item);
    return item;
}

void LocationMenuView::build()
{
    // Set before any card is made, so a show arriving meanwhile refreshes and does not build a
    // second stack.
    m_built = true;
    // Every card whose gate holds is made now; they join the stack at once or a moment later.
    QList<QPointer<QQuickItem>> later;
    // Guarded pointers, because a card may be destroyed before its delayed turn to join comes.
    QPointer<QQuickItem> note, store;
    for (int i = 0; i < slotTable().size(); ++i) {
        const Slot &slot = slotTable().at(i);
        const QString name = nameFor(slot);
        if (name.isEmpty() || !gateHolds(slot))
            continue;
        QQuickItem *card = make(name);
        if (!card)
            continue;
        // The first two table places are kept apart: on phones they join at once, while the other
        // cards wait. On tablets the store card waits too, and there is no note.
        if (i == 0)
            note = card;
        else if (i == 1)
            store = card;
        else
            later.append(card);
    }
    if (!m_tablet) {
        if (note) {
            add(note);
            // The note goes when it announces its dismissal (it has stored its flag by then).
            for (const char *signal : {"close()", "closed()", "dismissed()", "closeRequested()"}) {
                // The note is known here just as an item, so its signals are looked up by name and
                // each one found is connected. Several may fire for one dismissal; removing a card
                // that has already left the stack does nothing.
                const int index = note->metaObject()->indexOfSignal(signal);
                if (index >= 0)
                    connect(note, note->metaObject()->method(index), this,
                        metaObject()->method(metaObject()->indexOfMethod("removeNoteCard()")));
            }
        }
        if (store) {
            add(store);
            followStoreCard(store);
        }
    }
    QPointer<LocationMenuView> self(this);
    if (m_tablet && store)
        brenlo::later([self, store] {
            if (self && store) {
                self->add(store);
                self->followStoreCard(store);
            }
        });
    for (const QPointer<QQuickItem> &card : later)
        brenlo::later([self, card] {
            if (self && card)
                self->add(card);
        });
    // Queued after the cards, because refreshGroups() passes over those that have not joined the
    // stack. Before the first figures arrive staleData() is true, so this refresh is forced.
    brenlo::later([self] {
        if (self)
            self->refreshGroups(self->staleData());
    });
}

void LocationMenuView::add(QQuickItem *card)
{
    // A card joins once; a second call would otherwise list it twice.
    if (!card || m_stack.contains(card))
        return;
    m_stack.append(card);
    if (m_content)
        card->setParentItem(m_content);
}

void LocationMenuView::remove(QQuickItem *card)
{
    if (!m_stack.removeAll(card))
        return;
    // The card leaves the screen but stays the view's child and keeps its entry in m_cards.
    card->setParentItem(nullptr);
}

void LocationMenuView::removeNoteCard()
{
    remove(m_cards.value(QString::fromLatin1(NoteCard)));
}

void LocationMenuView::followStoreCard(QQuickItem *card)
{
    // Accepts just the store card made for the current form factor.
    if (!card || card != m_cards.value(nameFor(slotTable().at(1))))
        return;
    m_storeCard = card;
    // Looked up by name because the card is held as a plain item; one without this signal is
    // simply not followed. The unique connection keeps a repeated call from reporting each change
    // twice.
    const int index = card->metaObject()->indexOfSignal("change()");
    if (index >= 0)
        connect(card, card->metaObject()->method(index), this,
            metaObject()->method(metaObject()->indexOfMethod("onDataChange()")), Qt::UniqueConnection);
}

void LocationMenuView::onDataChange()
{
    if (!m_storeCard)
        return;
    // The phone card names its time refreshDate, the tablet card refreshed.
    const char *property = m_tablet ? "refreshed" : "refreshDate";
    // A card without a time yields an invalid date here, which staleData() reads as stale.
    setRefreshed(m_storeCard->property(property).toDateTime());
}

void LocationMenuView::setRefreshed(const QDateTime &time)
{
    // Validity is compared as well, so a change between no time and a time is announced.
    if (time == m_refreshed && time.isValid() == m_refreshed.isValid())
        return;
    const QDateTime old = m_refreshed;
    m_refreshed = time;
    emit refreshedChanged();
    emit propertyChange(QStringLiteral("refreshed"), old, time);
}

void LocationMenuView::refreshGroups(bool force)
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    if (!location)
        return;
    // The location's own record is fetched along with the cards' figures, and just on a forced
    // refresh.
    if (force)
        getLocation(QStringLiteral("locationKpi"), location->id());
    for (const Slot &slot : slotTable()) {
        if (slot.refresh == Slot::Refresh::None)
            continue;
        QQuickItem *card = m_cards.value(nameFor(slot));
        if (!card || !m_stack.contains(card) || !gateHolds(slot))
            continue;
        // With force true the store card gets true and LocationInfoGroup, a Plain slot, gets
        // false; with force false both get false. A card that is no ISummaryGroup is passed over.
        if (auto *group = dynamic_cast<ISummaryGroup *>(card))
            group->viewActivateHandler(slot.refresh == Slot::Refresh::Force && force);
    }
}

void LocationMenuView::getLocation(const QString &method, const QString &locationId)
{
    if (!m_service)
        return;
    AsyncToken *token = m_service->getLocation(method, locationId);
    // When no call was started, the responder of the earlier call stays in place.
    if (!token)
        return;
    // The reply counts only for the location it was asked for, while that one is still selected.
    delete m_getLocationResult;
    // The location id is captured by value, as the selection may have moved on when the reply
    // comes. A fault is ignored and leaves the present record standing.
    m_getLocationResult = new CallResponder(
        [this, locationId](const ResultEvent &e) { getLocationResult_resultHandler(e, locationId); },
        [](const FaultEvent &) {}, this);
    m_getLocationResult->setToken(token);
}

void LocationMenuView::getLocationResult_resultHandler(const ResultEvent &event, const QString &askedFor)
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    if (!location)
        return;
    auto *record = event.first<LocationVO>();
    // The record's id, the id asked for and the selected id must all agree. If the user goes from
    // A to B while A's reply is under way, that reply fails the test and B keeps its record.
    if (!record || record->id() != location->id() || askedFor != location->id())
        return;
    // The record now belongs to the location model and is freed with it.
    record->setParent(location);
    location->setLocationVO(record);
    emit locationRecordTaken();
}

QList<QQuickItem *> LocationMenuView::stack() const
{
    QList<QQuickItem *> out;
    // Cards destroyed in the meantime leave null entries behind, which are skipped.
    for (const QPointer<QQuickItem> &c : m_stack)
        if (c)
            out.append(c);
    return out;
}

QStringList LocationMenuView::stackNames() const
{
    QStringList out;
    // Walks the stack so the names come in screen order, finding each card's name by searching the
    // map backwards.
    for (QQuickItem *c : stack())
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            if (it.value() == c)
                out.append(it.key());
    return out;
}

QQuickItem *LocationMenuView::card(const QString &name) const
{
    return m_cards.value(name);
}

} // namespace ledgerwick
