/*
 * Runs a key-figure card: it lists the rows the user has rights to, shows the cached record of the
 * selected location and asks the service for a newer one. wired stores the services and calls init
 * once; viewActivateHandler then shows the cache and may start a call, whose KPILoad comes back
 * through replied or faulted. Setup and virtual hooks such as takeData and phoneCell supply what
 * differs between cards. Cells are fetched through the label functions, so a redraw is just a new
 * revision number and a signal. Cards with a chooser keep their interval in step over the message
 * bus.
 */
#include "KPIGroup.h"

#include "app/controller/locations/KPICells.h"
#include "app/events/Messages.h"
#include "app/events/TableIntervalChangeMessage.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/navigation/ViewNavigator.h"
#include "app/services/ledgerwickservice/CallResponder.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "app/views/reports/ReportViewRegistry.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/context/MessageBus.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcKPIGroup, "lw.KPIGroup")

/**
 * One call of a key-figure card, bound to the location it was made for. It belongs to the service,
 * so a reply that comes after the card went is still cached.
 */
class KPILoad : public QObject
{
public:
    KPILoad(KPIGroup *card, const QString &locationId, QObject *owner)
        : QObject(owner), m_card(card), m_locationId(locationId), m_cacheName(card->setup().cacheName)
    {
        m_responder = new CallResponder(
            [this](const ResultEvent &e) { onResult(e); }, [this](const FaultEvent &) { onFault(); }, this);
    }
    void follow(AsyncToken *token) { m_responder->setToken(token); }

private:
    void onResult(const ResultEvent &event)
    {
        if (m_card) {
            m_card->replied(m_locationId, m_card->readReply(event));
        }
        // Deletion is deferred because the responder, a child of this object, is still running the
        // callback that led here.
        deleteLater();
    }
    void onFault()
    {
        if (m_card)
            m_card->faulted();
        deleteLater();
    }

    QPointer<KPIGroup> m_card;
    QString m_locationId;
    QString m_cacheName;
    CallResponder *m_responder;
};

KPIGroup::KPIGroup(Setup setup, bool tablet, QQuickItem *parent)
    : Card(parent), m_setup(std::move(setup)), m_tablet(tablet)
{
    // The names are stored in the order of kpi::intervalKeys(); intervalKey() relies on that to
    // get from a name back to its key.
    for (const QString &key : kpi::intervalKeys())
        m_intervalNames.append(Localization::text(key.toLatin1().constData()));
    m_interval = m_intervalNames.value(0);
}

KPIGroup::~KPIGroup()
{
    if (m_bus)
        m_bus->unsubscribeAll(this);
}

QString KPIGroup::label2() const
{
    return Localization::text("last_year");
}

const QStringList &KPIGroup::tabletColumns()
{
    static const QStringList columns {
        QStringLiteral("on_date"), QStringLiteral("mtd"), QStringLiteral("ytd"), QStringLiteral("projections")};
    return columns;
}

QStringList KPIGroup::columnHeadings() const
{
    QStringList out;
    for (const QString &key : tabletColumns())
        out.append(Localization::text(key.toLatin1().constData()));
    return out;
}

QString KPIGroup::fontString()
{
    return kpi::fontString();
}

void KPIGroup::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void KPIGroup::setNavigator(ViewNavigator *navigator)
{
    if (navigator == m_navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

// Changes the layout flag only; the setup, with its busy mode and chooser, stays as constructed.
void KPIGroup::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
    redraw();
}

QString KPIGroup::intervalKey() const
{
    const qsizetype i = m_intervalNames.indexOf(m_interval);
    // An unknown name gives the empty key.
    return i < 0 ? QString() : kpi::intervalKeys().value(i);
}

void KPIGroup::wired(platform::Context &context)
{
    setServices(context.get<Model>(), context.get<Ledgerwickservice>(), &context.bus());
    // A navigator set beforehand is kept, and being wired again does not repeat init.
    if (!m_navigator)
        setNavigator(context.get<ViewNavigator>());
    if (!m_initialized)
        init();
}

void KPIGroup::unwired(platform::Context &)
{ }

void KPIGroup::setServices(Model *model, Ledgerwickservice *service, platform::MessageBus *bus)
{
    // Leaving the old bus first keeps handlers from being subscribed twice when the services are
    // set again.
    if (m_bus)
        m_bus->unsubscribeAll(this);
    m_model = model;
    m_service = service;
    m_bus = bus;
    if (!m_bus)
        return;
    m_bus->subscribe<HideBusyIndicatorMessage>(
        this, [this](const HideBusyIndicatorMessage &) { onBusyIndicatorHide(); });
    // Only a card with a chooser follows the interval picked on other cards.
    if (m_setup.chooser)
        m_bus->subscribe<TableIntervalChangeMessage>(
            this, [this](const TableIntervalChangeMessage &m) { onTableIntervalChange(m); });
}

QString KPIGroup::selectedLocationId() const
{
    return m_model && m_model->selectedLocation() ? m_model->selectedLocation()->id() : QString();
}

bool KPIGroup::selectedLocationHasRecord() const
{
    return m_model && m_model->selectedLocation() && m_model->selectedLocation()->locationVO();
}

// Building the rows calls the virtual rowDefs, which a base constructor could not dispatch to the
// derived card, so this has to wait until the card is fully constructed.
void KPIGroup::init()
{
    m_initialized = true;
    buildRows(m_setup.chooser ? intervalKey() : tabletColumns().value(0));
}

void KPIGroup::setRights(Rights rights)
{
    m_rights = std::move(rights);
}

bool KPIGroup::allowed(const QString &right) const
{
    // A rights function set through setRights replaces the registry's check entirely.
    return m_rights ? m_rights(right) : ReportViewRegistry::granted(right);
}

void KPIGroup::buildRows(const QString &interval)
{
    QVariantList rows;
    // A row without a right is open to everybody.
    for (const RowDef &r : rowDefs(interval))
        if (r.right.isEmpty() || allowed(r.right))
            rows.append(QVariantMap {{QStringLiteral("name"), r.name}, {QStringLiteral("key"), r.key},
                {QStringLiteral("showDecorator"), r.decorator}});
    m_rows = rows;
    emit listDataProviderChanged();
}

// The old record is dropped first, so figures of the previously selected location cannot remain on
// the card. A cache entry counts only if takeData accepts it; otherwise shouldCall is told that
// nothing was cached.
void KPIGroup::viewActivateHandler(bool force)
{
    dropRecord();
    const QString id = selectedLocationId();
    bool cached = false;
    if (!id.isEmpty()) {
        const QVariantMap entry = EncryptedLocalStorageHelper::getValueByNameId(m_setup.cacheName, id);
        if (!entry.isEmpty() && takeData(entry.value(QStringLiteral("data")))) {
            cached = true;
            if (m_setup.dataTime) {
                setRefreshDate(entry.value(QStringLiteral("updateTime")).toDateTime());
                emit change();
            }
        }
    }
    // Without an entry the rows are blanked at once; the data time stays until a reply is taken.
    redraw();
    if (!id.isEmpty() && shouldCall(cached, force))
        call(id);
}

void KPIGroup::call(const QString &locationId)
{
    if (m_setup.busy == Busy::StatusBar && m_bus)
        m_bus->dispatch(SetStatusBarBusy(true));
    else if (m_setup.busy == Busy::Indicator)
        setBusy(true);
    AsyncToken *token = nullptr;
    if (m_service) {
        const QByteArray op = m_setup.operation.toLatin1();
        // The operation is called by its name, so it must be invokable on the service with exactly
        // these argument types; the fuel card, for instance, ends up at getFuelKPI("FuelKpi",
        // locationId). The connection has to be direct, since a queued call cannot return the
        // token.
        if (!QMetaObject::invokeMethod(m_service, op.constData(), Qt::DirectConnection,
                Q_RETURN_ARG(ledgerwick::AsyncToken *, token), Q_ARG(QString, m_setup.method),
                Q_ARG(QString, locationId)))
            qCWarning(lcKPIGroup) << "the service has no operation" << m_setup.operation;
    }
    if (!token) {
        // No call (offline): the service showed its toast; nothing waits for a reply.
        clearBusy();
        return;
    }
    auto *load = new KPILoad(this, locationId, m_service);
    load->follow(token);
    // Counted only once a token exists; replied or faulted takes it off again.
    ++m_pendingLoads;
}

// The location the call was made for decides where its data goes. If A was asked for and B is
// selected by now, the data is stored under A and the record shown for B is untouched. For the
// selected location, data is stored only after takeData has accepted it. Without data, or with no
// selection, nothing is stored.
void KPIGroup::replied(const QString &locationId, const std::optional<QVariant> &data)
{
    if (m_pendingLoads > 0)
        --m_pendingLoads;
    const QString selected = selectedLocationId();
    if (data && !selected.isEmpty()) {
        if (locationId != selected) {
            // Asked for a location no longer selected: cached there, not shown.
            EncryptedLocalStorageHelper::setValueByNameId(m_setup.cacheName, locationId, *data);
        } else if (selectionTakes() && takeData(*data)) {
            // One time value serves both the cache entry and the shown data time, so the two
            // agree.
            const QDateTime now = QDateTime::currentDateTime();
            EncryptedLocalStorageHelper::setValueByNameId(m_setup.cacheName, locationId, *data, now);
            if (m_setup.dataTime)
                setRefreshDate(now);
            redraw();
            if (m_setup.dataTime)
                emit change();
        }
    }
    // Such cards redraw even when the reply was unusable or belonged to another location.
    if (redrawsAfterEveryReply())
        redraw();
    clearBusy();
    emit loadEnded();
}

void KPIGroup::faulted()
{
    if (m_pendingLoads > 0)
        --m_pendingLoads;
    clearBusy();
    emit loadEnded();
}

void KPIGroup::onBusyIndicatorHide()
{
    clearBusy();
}

// Undoes whichever busy display the setup uses; with Busy::None there is nothing to undo.
void KPIGroup::clearBusy()
{
    if (m_setup.busy == Busy::StatusBar && m_bus)
        m_bus->dispatch(SetStatusBarBusy(false));
    else if (m_setup.busy == Busy::Indicator)
        setBusy(false);
}

void KPIGroup::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void KPIGroup::setRefreshDate(const QDateTime &time)
{
    // Validity is compared too, so an invalid time and a valid one never pass as equal.
    if (time == m_refreshDate && time.isValid() == m_refreshDate.isValid())
        return;
    m_refreshDate = time;
    emit refreshDateChanged();
}

void KPIGroup::redraw()
{
    // The number rises before the signal, so receivers already read the new one.
    ++m_revision;
    emit redrawn();
}

void KPIGroup::custom1Label_clickHandler()
{
    if (!m_setup.chooser || m_calloutOpen)
        return;
    m_calloutOpen = true;
    emit calloutOpenChanged();
}

void KPIGroup::custom1LabelCallout_closeHandler(bool commit, const QString &name)
{
    if (m_calloutOpen) {
        m_calloutOpen = false;
        emit calloutOpenChanged();
    }
    // A dismissed callout or an unknown name changes nothing beyond closing the callout.
    if (!commit || !m_intervalNames.contains(name))
        return;
    // Set before the message goes out, so onTableIntervalChange finds the interval already equal
    // and does not redraw a second time. It is also the place where rows are rebuilt when there is
    // a bus; without one that is done here.
    setInterval(name);
    if (m_bus)
        m_bus->dispatch(TableIntervalChangeMessage(name));
    else if (rowsFollowInterval())
        buildRows(intervalKey());
}

void KPIGroup::onTableIntervalChange(const TableIntervalChangeMessage &message)
{
    // Intervals travel as localized names, and a name this card does not offer is ignored.
    if (!m_intervalNames.contains(message.interval))
        return;
    if (message.interval != m_interval)
        setInterval(message.interval);
    if (rowsFollowInterval())
        buildRows(intervalKey());
}

void KPIGroup::setInterval(const QString &name)
{
    if (name == m_interval)
        return;
    m_interval = name;
    emit custom1LabelChanged();
    redraw();
}

bool KPIGroup::tapOpens(const QString &) const
{
    return true;
}

void KPIGroup::dataList_changeHandler(int index)
{
    // An index outside the list, such as -1 for no selection, gives an empty row and so an empty
    // key, and the handler ends here.
    const QString key = rowKey(m_rows.value(index));
    if (key.isEmpty() || !tapOpens(key))
        return;
    // The selection clears 0.4 s later, whether or not a report opens.
    QPointer<KPIGroup> self(this);
    brenlo::later([self] {
        if (self)
            self->setSelectedIndex(-1);
    });
    const ReportViewRegistry::Entry *entry = ReportViewRegistry::findEntry(m_setup.where, key);
    if (!entry)
        return;
    ReportViewRegistry::instance().open(
        *entry, [this](const QString &right) { return allowed(right); },
        [this](const QString &view, const QUrl &look) {
            if (m_navigator) {
                // The navigator is handed only the view's name, so the look is registered under it
                // beforehand; an existing registration is kept.
                if (!ViewRegistry::instance().contains(view))
                    ViewRegistry::instance().add(view, look);
                m_navigator->pushView(view);
            }
            // Sent with or without a navigator, so a listener can do the opening itself.
            emit pushRequested(view, look);
        });
}

QString KPIGroup::rowKey(const QVariant &row)
{
    return row.toMap().value(QStringLiteral("key")).toString();
}

QString KPIGroup::labelLabelFunc(const QVariant &row) const
{
    return row.toMap().value(QStringLiteral("name")).toString();
}

QString KPIGroup::custom1LabelFunc(const QVariant &row) const
{
    if (!hasRecord() || !cellsShown())
        return {};
    return phoneCell(rowKey(row), intervalKey(), false);
}

// Same cell as custom1LabelFunc, but for last year.
QString KPIGroup::custom2LabelFunc(const QVariant &row) const
{
    if (!hasRecord() || !cellsShown())
        return {};
    return phoneCell(rowKey(row), intervalKey(), true);
}

QString KPIGroup::tabletCell(const QVariant &row, const QString &interval) const
{
    // The tablet cell takes its interval from the caller, because several columns are shown at
    // once, and stays empty while no location is selected.
    if (!hasRecord() || selectedLocationId().isEmpty())
        return {};
    return tabletCellOf(rowKey(row), interval);
}

QString KPIGroup::lastYearMessage(const QVariant &) const
{
    return m_tablet ? Localization::text("last_year") : QString();
}

bool KPIGroup::showDecorator(const QVariant &row) const
{
    // A row that lacks the entry shows its decorator.
    return row.toMap().value(QStringLiteral("showDecorator"), true).toBool();
}

} // namespace ledgerwick
