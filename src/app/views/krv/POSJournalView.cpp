/*
 * Shows the point-of-sale journal of the selected location as a list loaded page by page. Wiring,
 * a changed location and a refresh lead to loadData, which empties the list, checks product and
 * permission and then asks for page 1. Replies pass through readPage, which drops unusable rows,
 * and applyRows, which drops rows already held before the provider gets them. A changed filter
 * reloads on a later frame. Without the permission, presses are caught by the view and turned into
 * a permission request.
 */
#include "POSJournalView.h"

#include "KRVJournalFilterModel.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/LoadingVO.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/permissions/vesk/components/krevlin/VideoJournalreport.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "brenlo/json/Json.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"

#include <QCborArray>
#include <QJSValue>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QSet>
#include <QTouchEvent>

#include <cmath>
#include <utility>

LW_REGISTER_VIEW(POSJournalView)

namespace ledgerwick {

namespace {

QString textOf(const QCborValue &v)
{
    return brenlo::Json::scalarText(v);
}

} // namespace

// Accepts the three forms a row can have: the map takeRow makes, a script value, which is unpacked
// and tried again, or a variant map. Anything else, such as a loading row, gives an empty map.
QCborMap POSJournalView::rowMap(const QVariant &row)
{
    if (row.metaType() == QMetaType::fromType<QCborMap>())
        return row.value<QCborMap>();
    if (row.metaType() == QMetaType::fromType<QJSValue>())
        return rowMap(row.value<QJSValue>().toVariant());
    if (row.metaType() == QMetaType::fromType<QVariantMap>())
        return QCborMap::fromVariantMap(row.toMap());
    return {};
}

bool POSJournalView::isLoadingRow(const QVariant &row)
{
    QVariant v = row;
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return (v.metaType().flags() & QMetaType::PointerToQObject) && qobject_cast<LoadingVO *>(v.value<QObject *>());
}

POSJournalView::POSJournalView(QQuickItem *parent)
    : QQuickItem(parent),
      m_filterModel(new KRVJournalFilterModel(this)),
      m_provider(new InfiniteListProvider(this)),
      m_permission(new VideoJournalreport(this))
{
    m_provider->setServiceObject(this);
    // Lets childMouseEventFilter see a press before the child does. Presses that no child takes
    // arrive at this item's own handlers, which is why it accepts the mouse buttons itself.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(m_provider, &platform::ListCollection::lengthChanged, this, &POSJournalView::stateChanged);
    connect(m_provider, &InfiniteListProvider::fullyLoadedChanged, this, &POSJournalView::stateChanged);
}

POSJournalView::~POSJournalView()
{
    // The scheduled reload captures this object and must not run after it is gone.
    platform::FrameTicker::instance().cancel(m_reload);
    if (m_serviceGuard)
        m_service->cancel(Group);
}

QString POSJournalView::backButtonTitle() const
{
    return Localization::text("summary");
}

QString POSJournalView::emptyText() const
{
    return Localization::text("journal_no_results");
}

QString POSJournalView::emptyDetailText() const
{
    return Localization::text("journal_no_results_detail");
}

QString POSJournalView::notLoadedText() const
{
    return Localization::text("journal_not_loaded");
}

bool POSJournalView::isTablet() const
{
    return m_model && m_model->formFactor() && m_model->formFactor()->isTablet();
}

bool POSJournalView::emptyMessageVisible() const
{
    // m_firstAnswered keeps the message back until a first page has been answered, so it does not
    // show while nothing is known yet.
    return m_firstAnswered && !m_notLoaded && !m_refreshing && !m_promoVisible && m_provider->length() == 0;
}

void POSJournalView::setDataList(QQuickItem *list)
{
    if (list == m_dataList)
        return;
    m_dataList = list;
    emit dataListChanged();
}

void POSJournalView::setServices(
    Model *model, brenlo::IService *service, UserProfileController *profile, platform::MessageBus *bus)
{
    // Services may be set more than once; without this the old model would go on sending its form
    // factor changes here.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_service = service;
    // Requests and cancels test this guard and not m_service. A service that is no QObject gives
    // null here, and then nothing is loaded.
    m_serviceGuard = dynamic_cast<QObject *>(service);
    m_profile = profile;
    m_bus = bus;
    if (m_model)
        connect(m_model, &Model::formFactorChanged, this, &POSJournalView::formFactorChanged);
    emit formFactorChanged();
}

void POSJournalView::wired(platform::Context &context)
{
    setServices(
        context.get<Model>(), context.get<brenlo::IService>(), context.get<UserProfileController>(), &context.bus());
    m_wired = true;
    context.bus().subscribe<LocationSelectedMessage>(this, [this](const LocationSelectedMessage &) { loadData(); });
    context.bus().subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) { loadData(); });
    init();
}

void POSJournalView::unwired(platform::Context &context)
{
    context.bus().unsubscribeAll(this);
    m_wired = false;
    destroyView();
}

// Runs after wiring and again when a covered view returns. The stored connection keeps the filter
// from being connected twice, and a list that still has rows is not loaded again.
void POSJournalView::init()
{
    if (!m_filterConnection)
        m_filterConnection
            = connect(m_filterModel, &KRVJournalFilterModel::change, this, &POSJournalView::filterChanged);
    if (m_provider->length() == 0)
        loadData();
}

void POSJournalView::destroyView()
{
    disconnect(m_filterConnection);
    // Emptied so that a later init connects the filter again.
    m_filterConnection = {};
    platform::FrameTicker::instance().cancel(m_reload);
    m_reload = 0;
}

void POSJournalView::setRefreshing(bool on)
{
    // Stands before the early return because the list's own flag has to go back to false even when
    // the state here does not change.
    if (m_dataList)
        m_dataList->setProperty("isRefreshing", false);
    if (on == m_refreshing)
        return;
    m_refreshing = on;
    emit stateChanged();
}

void POSJournalView::setRefreshed(const QDateTime &time)
{
    m_refreshed = time;
    emit refreshedChanged();
}

// Brings the view back to the state before any answer: messages off, no row selected, and running
// requests cancelled so that they do not fill the emptied list. Both callers reload or leave
// afterwards; loadData passes true, deactivation false.
void POSJournalView::clear(bool resetEnd)
{
    if (resetEnd)
        m_provider->reset();
    else
        m_provider->removeAll();
    m_promoVisible = false;
    m_notLoaded = false;
    m_firstAnswered = false;
    setRefreshing(false);
    if (m_dataList)
        m_dataList->setProperty("selectedIndex", -1);
    if (m_serviceGuard) {
        m_service->cancel(CamerasGroup);
        m_service->cancel(Group);
    }
    emit stateChanged();
}

bool POSJournalView::productAvailable() const
{
    // Until the account context names its products, the product counts as enabled.
    const QVariant products = m_profile ? m_profile->enabledProducts() : QVariant();
    // A missing list and an empty one differ: no value yet means available, while an empty list
    // names no product and gives false.
    if (!products.isValid() || products.isNull())
        return true;
    for (const QVariant &p : products.toList())
        if (p.toInt() == KrvProduct)
            return true;
    return false;
}

bool POSJournalView::allowed() const
{
    return UMController::getAction(m_permission);
}

void POSJournalView::requestPermission()
{
    const QString crumb = ExtendedDescriptionProvider::describe(m_permission);
    sendCard(QStringLiteral("permission_request"), QVariantList {crumb});
}

// Sends the same request twice over, as a signal for whoever holds the view and as an event on the
// bus if there is one.
void POSJournalView::sendCard(const QString &type, const QVariant &data)
{
    emit cardNavigation(type, data);
    if (m_bus)
        m_bus->dispatch(CardNavigationEvent(type, data));
}

void POSJournalView::componentComplete()
{
    QQuickItem::componentComplete();
    // Pushed by the shell (or shown on its own), the view wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void POSJournalView::loadData()
{
    clear(true);
    setRefreshed(QDateTime::currentDateTime());
    // The product is checked before the permission: without the product only the promotion shows,
    // and no permission is asked for.
    if (!productAvailable()) {
        m_promoVisible = true;
        emit stateChanged();
        return;
    }
    if (allowed())
        loadNextPage(1);
    else
        requestPermission();
}

// Returns false without a location or when its id is not a whole number. The output is meaningful
// only when the result is true.
bool POSJournalView::locationNumber(qint64 *id) const
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    if (!location)
        return false;
    bool ok = false;
    *id = location->id().toLongLong(&ok);
    return ok;
}

void POSJournalView::loadNextPage(int page)
{
    if (!m_serviceGuard)
        return;
    // Only one page request should run at a time, so an earlier one is cancelled first.
    m_service->cancel(Group);
    page = std::max(1, page);
    qint64 station = 0;
    if (!locationNumber(&station)) {
        // Nothing to ask for: the list stays empty and the provider stops waiting.
        m_provider->applyPage(QVariantList());
        return;
    }
    const int rows = m_provider->length();
    // Index of the last row before the wanted page, kept within the held rows. If a page had 20
    // rows, page 3 over 40 rows gives min(40, 40) - 1 = 39. Page 1 gives -1, raised to 0, and on
    // an empty list the next line then sends an empty text.
    const int at = std::max(std::min((page - 1) * PageSize, rows) - 1, 0);
    const QString lastParam = at < rows ? field(m_provider->getItemAt(at), QStringLiteral("datetime")) : QString();

    QCborMap sortEntry;
    sortEntry.insert(QStringLiteral("property"), QStringLiteral("start"));
    sortEntry.insert(QStringLiteral("direction"), QStringLiteral("ASC"));
    QCborMap query;
    query.insert(QStringLiteral("page"), page);
    query.insert(QStringLiteral("limit"), PageSize);
    query.insert(QStringLiteral("start"), PageSize * page);
    query.insert(QStringLiteral("filter"), m_filterModel->toRequestString());
    query.insert(
        QStringLiteral("sort"), QString::fromUtf8(brenlo::Json::stringify(QCborValue(QCborArray {sortEntry}), -1)));
    query.insert(QStringLiteral("lastParam"), lastParam);
    // The stations travel as the text of a JSON array, so station 42 is sent as an array with one
    // number.
    query.insert(
        QStringLiteral("stations"), QString::fromUtf8(brenlo::Json::stringify(QCborValue(QCborArray {station}), -1)));

    QPointer<POSJournalView> self(this);
    // lastParam goes along with the request, so applyRows compares the answer with what this very
    // request asked for.
    m_service->createRequest()
        ->url(Path)
        ->urlParams(query)
        ->group(Group)
        ->onResult([self, lastParam](const QCborValue &data) {
            if (self)
                self->applyRows(readPage(data), lastParam);
        })
        ->onError([self](const QCborValue &) {
            if (self)
                self->fault();
        });
    setRefreshing(true);
}

// Returns an invalid variant for an element that is no map or has no id, and readPage drops it.
// The id is required because applyRows tells rows apart by it.
QVariant POSJournalView::takeRow(const QCborValue &element)
{
    if (!element.isMap())
        return {};
    QCborMap row = element.toMap();
    if (textOf(row.value(QStringLiteral("id"))).isEmpty())
        return {};
    bool warning = false;
    for (const QCborValue &line : row.value(QStringLiteral("detail_info")).toArray()) {
        // Lower-cased first, so the two phrases match in any spelling of case; one matching line
        // is enough.
        const QString d = line.toMap().value(QStringLiteral("description")).toString().toLower();
        if (d.contains(QLatin1String("bl order")) || d.contains(QLatin1String("brenlo order"))) {
            warning = true;
            break;
        }
    }
    // Written on every row, true or false, as a real boolean, which is what the row item tests
    // for. A value of that name in the reply is replaced.
    row.insert(QStringLiteral("bWarning"), warning);
    return QVariant::fromValue(row);
}

QVariantList POSJournalView::readPage(const QCborValue &reply)
{
    QVariantList rows;
    // A reply that is no array counts as an empty page, not as a failure.
    if (!reply.isArray())
        return rows;
    const QCborArray a = reply.toArray();
    rows.reserve(a.size());
    for (const QCborValue &e : a) {
        QVariant row = takeRow(e);
        if (row.isValid())
            rows.append(std::move(row));
    }
    return rows;
}

QString POSJournalView::field(const QVariant &row, const QString &name)
{
    return textOf(rowMap(row).value(name));
}

void POSJournalView::applyRows(QVariantList rows, const QString &lastParam)
{
    setRefreshing(false);
    // Rows the list already holds are dropped wherever they stand: events of one second may
    // come again on the next page.
    QSet<QString> held;
    const int length = m_provider->length();
    held.reserve(length);
    for (int i = 0; i < length; ++i) {
        const QString id = field(m_provider->getItemAt(i), QStringLiteral("id"));
        // A loading row has no id and must not count as held.
        if (!id.isEmpty())
            held.insert(id);
    }
    QVariantList fresh;
    fresh.reserve(rows.size());
    for (QVariant &row : rows) {
        const QString id = field(row, QStringLiteral("id"));
        if (held.contains(id))
            continue;
        // Adding the id at once also drops repeats within the page: with 7 and 8 held, a page of
        // 8, 9, 9 adds a single 9.
        held.insert(id);
        fresh.append(std::move(row));
    }
    // Worked out before applyPage, which changes the provider's rows. A list holding just the
    // loading row still counts as empty.
    const bool first
        = length == 0 || (length == 1 && qobject_cast<LoadingVO *>(m_provider->getItemAt(0).value<QObject *>()));
    m_provider->applyPage(fresh);
    // The next page would ask for the same lastParam again and get the same answer.
    if (!fresh.isEmpty() && !lastParam.isEmpty() && m_provider->length() > 0
        && field(m_provider->getItemAt(m_provider->length() - 1), QStringLiteral("datetime")) == lastParam)
        m_provider->setFullyLoaded(true);
    if (first)
        m_firstAnswered = true;
    m_notLoaded = false;
    emit stateChanged();
    emit change();
}

// Hands over an empty page so that the provider does not go on waiting. m_notLoaded then tells
// this from a journal without results and keeps the empty message hidden.
void POSJournalView::fault()
{
    setRefreshing(false);
    m_provider->applyPage(QVariantList());
    m_notLoaded = true;
    emit stateChanged();
    emit change();
}

void POSJournalView::filterChanged()
{
    auto &ticker = platform::FrameTicker::instance();
    // Several filter changes before the reload runs lead to one request, not one each; the reload
    // reads the filter only when it runs.
    if (m_reload && ticker.isPending(m_reload))
        return;
    m_reload = ticker.callAfterFrames(
        1,
        [this] {
            m_reload = 0;
            // Resets only the rows and the answer flags. The refresh time stays, and product and
            // permission are not checked again as loadData would.
            m_provider->reset();
            m_notLoaded = false;
            m_firstAnswered = false;
            loadNextPage(1);
        },
        this);
}

void POSJournalView::deactivated()
{
    clear(false);
}

void POSJournalView::viewDeactivated()
{
    m_covered = true;
    deactivated();
}

void POSJournalView::viewActivated()
{
    // The first activation follows the wiring's load; only a view shown again loads here.
    if (!std::exchange(m_covered, false) || !m_wired)
        return;
    init();
}

void POSJournalView::openFilter()
{
    // The card receives the filter model itself, not a copy, so changes made there come back
    // through filterChanged.
    sendCard(QStringLiteral("krv_pos_journal_filters_request"), QVariant::fromValue<QObject *>(m_filterModel));
}

void POSJournalView::rowSelected(int index)
{
    if (index < 0 || index >= m_provider->length())
        return;
    const QVariant row = m_provider->getItemAt(index);
    // A loading row has no event behind it, so selecting it does nothing.
    if (qobject_cast<LoadingVO *>(row.value<QObject *>()))
        return;
    sendCard(QStringLiteral("krv_pos_journal_event"), row);
    // Taken back once the event is sent, so no row stays selected.
    if (m_dataList)
        m_dataList->setProperty("selectedIndex", -1);
}

bool POSJournalView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    const auto type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && !allowed()) {
        // Without the right every press stops here and asks for it.
        requestPermission();
        return true;
    }
    // With the permission, or for moves and releases, the default handling applies.
    return QQuickItem::childMouseEventFilter(item, event);
}

// Gets presses that no child took. With the permission the event is ignored, so items underneath
// can still have it.
void POSJournalView::mousePressEvent(QMouseEvent *event)
{
    if (allowed()) {
        event->ignore();
        return;
    }
    requestPermission();
    event->accept();
}

void POSJournalView::touchEvent(QTouchEvent *event)
{
    // Only the start of a touch asks for the permission; otherwise each move of the finger would
    // ask again.
    if (allowed() || event->type() != QEvent::TouchBegin) {
        event->ignore();
        return;
    }
    requestPermission();
    event->accept();
}

} // namespace ledgerwick
