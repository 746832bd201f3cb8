/*
 * Keeps a list of locations, its two figure columns and its totals in step with the model, the tag
 * selection and the message bus. Wiring runs setServices and then creationCompleteHandler, which
 * fixes the offered metrics and activates the card. From then on, changes in the list model pick a
 * first location on tablets and recompute the totals. The chosen columns are stored as translated
 * labels and turned back into keys when a cell or sum needs them; raising the revision makes the
 * rows redraw. A chosen row goes to the model first and then out as a message.
 */
#include "LocationsListCard.h"

#include "app/controller/UMController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/LocationsListCells.h"
#include "app/controller/locations/TagsController.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/model/TagModel.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "brenlo/services/IService.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QLoggingCategory>
#include <QQmlEngine>

LW_REGISTER_CARD(locationsListCard, LocationsListCard)

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcLocationsList, "vesk.LocationsListView")

LocationsListCard::LocationsListCard(QQuickItem *parent)
    : Card(parent),
      m_listModel(new LocationsListModel(this)),
      m_viewRight(&UMController::viewSwitch),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    setSwipeable(true);
    setTitleText(Localization::text("locations_title"));
    // Comparisons need no rights check, so they are filled here. The metrics wait for
    // creationCompleteHandler, by which time setViewRights may have replaced the rule.
    for (const QString &key : locationslist::comparisonKeys())
        m_custom2Labels.append(Localization::text(key.toLatin1().constData()));
    m_custom2Label = m_custom2Labels.value(0);
    connect(m_listModel, &LocationsListModel::change, this, [this] {
        initListSelection();
        updateTotals();
    });
}

LocationsListCard::~LocationsListCard()
{
    // The subscribed handler captures this card, so it has to leave the bus before the card is
    // gone. After unwired the pointer is null and this step is skipped.
    if (m_bus)
        m_bus->unsubscribeAll(this);
}

void LocationsListCard::componentComplete()
{
    Card::componentComplete();
    // Made by the shell from its look, the card wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void LocationsListCard::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<LocationsController>(), context.get<TagsController>(),
        context.get<brenlo::IService>(), &context.bus(), context.get<platform::IDialogs>());
    // Counts handed over before wiring win over those of the context.
    if (!m_counts)
        setLocationCounts(context.get<ILocationCounts>());
    // Runs last, because activation reads the model and the rows that setServices has just put in
    // place.
    creationCompleteHandler();
}

void LocationsListCard::unwired(platform::Context &)
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_bus = nullptr;
}

void LocationsListCard::setServices(Model *model, LocationsController *locations, TagsController *tags,
    brenlo::IService *service, platform::MessageBus *bus, platform::IDialogs *dialogs)
{
    // The services can be set more than once. Without dropping the old connections first, a second
    // call would leave handlers running twice or following the former objects.
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_locations = locations;
    m_tags = tags;
    m_service = service;
    m_bus = bus;
    m_dialogs = dialogs;
    if (m_bus)
        m_bus->subscribe<LocationsControllerErrorMessage>(
            this, [this](const LocationsControllerErrorMessage &m) { onErrorMessage(m.message); });
    if (m_model) {
        m_connections << connect(m_model, &Model::formFactorChanged, this, &LocationsListCard::tabletChanged);
        if (m_model->formFactor())
            m_connections << connect(
                m_model->formFactor(), &FormFactor::change, this, &LocationsListCard::tabletChanged);
    }
    // The controller owns the tag selection; the list model gets it through this handler, whoever
    // changed it.
    if (m_tags) {
        m_connections << connect(m_tags, &TagsController::selectedChange, this, [this] {
            m_listModel->setTag(m_tags->selected());
            emit selectedTagChanged();
        });
    }
    if (m_locations)
        m_connections << connect(m_locations, &LocationsController::loaded, this, [this] { setBusy(false); });
    // The connections report later changes only, so the tag and the list that exist now are handed
    // over here.
    m_listModel->setTag(m_tags ? m_tags->selected() : nullptr);
    m_listModel->setSourceLocations(m_locations ? m_locations->locations() : nullptr);
    emit servicesChanged();
    emit selectedTagChanged();
    emit tabletChanged();
}

// Without a model or a form factor the card behaves as on a phone.
bool LocationsListCard::tablet() const
{
    return m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
}

platform::ListCollection *LocationsListCard::tags() const
{
    return m_tags ? m_tags->tags() : nullptr;
}

TagModel *LocationsListCard::selectedTag() const
{
    return m_tags ? m_tags->selected() : nullptr;
}

void LocationsListCard::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_listModel->setSearchString(text);
    emit searchTextChanged();
}

void LocationsListCard::creationCompleteHandler()
{
    if (!m_created) {
        // The metrics are offered once, by the rights the user holds when the card is made.
        m_created = true;
        m_custom1Labels.clear();
        for (const QString &key : locationslist::allowedMetrics(m_viewRight))
            m_custom1Labels.append(Localization::text(key.toLatin1().constData()));
        emit custom1LabelsChanged();
    }
    viewActivateHandler();
}

void LocationsListCard::viewActivateHandler()
{
    // The first allowed metric is a default for an empty choice, so later activations keep what
    // the user picked. With no metric allowed the label stays empty.
    if (m_custom1Label.isEmpty() && !m_custom1Labels.isEmpty()) {
        m_custom1Label = m_custom1Labels.first();
        emit custom1LabelChanged();
        markRowsUpdated();
    }
    initListSelection();
    QPointer<LocationsListCard> self(this);
    // The totals are computed in a deferred call. The card may be destroyed before it runs, hence
    // the guarded pointer.
    brenlo::later([self] {
        if (self)
            self->updateTotals();
    });
}

void LocationsListCard::loadData()
{
    setSearchText(QString());
}

QString LocationsListCard::metricKey() const
{
    // The label is the stored state and the key is looked up from it, so two metrics must not
    // share the same translated text.
    return locationslist::keyOfLabel(m_custom1Label, locationslist::metricKeys());
}

QString LocationsListCard::comparisonKey() const
{
    return locationslist::keyOfLabel(m_custom2Label, locationslist::comparisonKeys());
}

QString LocationsListCard::custom1LabelFunc(QObject *item) const
{
    return locationslist::metricCell(item, metricKey());
}

QString LocationsListCard::custom2LabelFunc(QObject *item) const
{
    // The comparison depends on the metric as well, so a change of metric alters both columns. The
    // clock is replaceable, which lets a date be fixed.
    return locationslist::comparisonCell(item, metricKey(), comparisonKey(), m_clock());
}

void LocationsListCard::setLocationCounts(ILocationCounts *counts)
{
    disconnect(m_countsConnection);
    m_counts = counts;
    if (m_counts)
        m_countsConnection = m_counts->onCountsChanged(
            this, [this](const QString &locationId) { emit locationCountsChanged(locationId); });
    // A new source may answer differently for any location, so the empty id addresses all rows.
    emit locationCountsChanged(QString());
}

bool LocationsListCard::showDecorator(QObject *item) const
{
    auto *location = qobject_cast<LocationModel *>(item);
    // Tag headings fail the cast and get no mark. A location with 0 entries has none either; one
    // entry is enough to show it.
    return location && m_counts && m_counts->countEntries(location->id()) > 0;
}

QString LocationsListCard::tagLabelFunc(QObject *tag) const
{
    auto *t = qobject_cast<TagModel *>(tag);
    if (!t)
        return {};
    // A tag with an empty name stands for the untagged group and gets its own text; a null tag
    // gives an empty string.
    return t->name().isEmpty() ? Localization::text("without_tags") : t->name();
}

void LocationsListCard::chooseMetric(const QString &label)
{
    if (!m_custom1Labels.contains(label))
        return;
    // Choosing the current label again sends no label change, but the rows and totals below are
    // still brought up to date.
    if (label != m_custom1Label) {
        m_custom1Label = label;
        emit custom1LabelChanged();
    }
    markRowsUpdated();
    updateTotals();
}

void LocationsListCard::chooseComparison(const QString &label)
{
    if (!m_custom2Labels.contains(label))
        return;
    if (label != m_custom2Label) {
        m_custom2Label = label;
        emit custom2LabelChanged();
    }
    markRowsUpdated();
    updateTotals();
}

void LocationsListCard::chooseTag(QObject *tag)
{
    auto *t = qobject_cast<TagModel *>(tag);
    if (!t || !m_tags)
        return;
    // The list model is not touched directly: selectedChange passes the tag on to it through the
    // handler connected in setServices.
    m_tags->setSelected(t);
    updateTotals();
}

void LocationsListCard::markRowsUpdated()
{
    // The number carries no meaning beyond being different; rows listen to the signal and redraw.
    ++m_revision;
    emit revisionChanged();
}

void LocationsListCard::locationsList_changeHandler(int index)
{
    // A tag heading is a row too, but it fails the cast and so cannot be chosen.
    auto *location = qobject_cast<LocationModel *>(m_listModel->rowAt(index));
    if (!location || !m_model)
        return;
    // On tablets a repeated tap on the current row is dropped. Both tests are needed: if the model
    // has meanwhile moved to another location, the same index must select again.
    if (tablet() && index == m_selectedIndex && m_model->selectedLocation() == location)
        return;
    setSelectedIndex(index);
    // The model is updated before the message goes out, so receivers that read the selection from
    // it find the new location.
    m_model->setSelectedLocation(location);
    if (m_bus)
        m_bus->dispatch(LocationSelectedMessage(location));
    // On phones no row stays highlighted, so the same row can be chosen again.
    if (!tablet())
        setSelectedIndex(-1);
}

void LocationsListCard::initListSelection()
{
    if (!m_model)
        return;
    // Phones start without a highlight and no location is picked for the user.
    if (!tablet()) {
        setSelectedIndex(-1);
        return;
    }
    // This runs on each change of the list model, so an existing choice must be left alone.
    if (m_model->selectedLocation())
        return;
    const QList<QObject *> rows = m_listModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        auto *location = qobject_cast<LocationModel *>(rows.at(i));
        // Headings and locations without a record are passed over. With a heading at 0, a location
        // lacking its record at 1 and a complete one at 2, row 2 is selected.
        if (location && location->locationVO()) {
            setSelectedIndex(i);
            m_model->setSelectedLocation(location);
            if (m_bus)
                m_bus->dispatch(LocationSelectedMessage(location));
            return;
        }
    }
}

void LocationsListCard::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void LocationsListCard::updateTotals()
{
    if (m_custom1Labels.isEmpty())
        return; // no metric button, no totals
    const locationslist::Totals t = locationslist::totals(m_listModel->rows(), metricKey(), comparisonKey());
    // Unchanged sums send no signal, so frequent calls cost no redraw of the totals.
    if (t.metric == m_totals1 && t.comparison == m_totals2)
        return;
    m_totals1 = t.metric;
    m_totals2 = t.comparison;
    emit totalsChanged();
}

void LocationsListCard::refresh()
{
    if (!m_locations || (m_service && m_service->inProgress()))
        return;
    // Busy is raised before the request, so a loaded signal arriving during the call still clears
    // it.
    setBusy(true);
    m_locations->refresh();
}

void LocationsListCard::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    setIsLoading(busy);
    emit busyChanged();
}

void LocationsListCard::onErrorMessage(const QString &message)
{
    // Cleared ahead of the empty test, so a failure without a text also ends the loading state.
    setBusy(false);
    if (message.isEmpty())
        return;
    // This one message is matched by its exact text and replaced with a hint on what to set up;
    // others are shown as they came.
    const QString text = message == QLatin1String(NoLocationsMessage) ? QString::fromLatin1(NoLocationsHint) : message;
    if (m_dialogs)
        m_dialogs->toast(text, platform::IDialogs::Duration::Long, QColor(0xFF, 0, 0));
    else
        qCWarning(lcLocationsList).noquote() << text;
}

} // namespace ledgerwick
