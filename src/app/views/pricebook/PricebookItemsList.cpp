/*
 * Searches the selected location's items page by page and turns a press on a row into a browse, a
 * selection or a request for permission. The browser's text and mode enter through followBrowser,
 * the search field's text through searchCommitted; both end in loadData, which asks for page 1,
 * while the provider asks for further pages through loadPage. Answers pass through pageArrived or
 * pageFailed to showPage, with a detour through the outside lookup for some codes. The generation
 * number ties an answer to its request, and m_searchBegin marks the first page of a search.
 */
#include "PricebookItemsList.h"

#include "PriceBookItemsListView/SmartPricebookController.h"
#include "app/components/InfiniteListProvider.h"
#include "app/components/LoadingVO.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/permissions/vesk/components/pricebook/ItemSetupStationlevel.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserSetupPriceBookItem.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/events/CardNavigationEvent.h"
#include "app/model/Model.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/utils/UPCAGenerator.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/IService.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/settings/Settings.h"

#include <QCborArray>
#include <QCborMap>
#include <QColor>
#include <QQmlEngine>

namespace ledgerwick {

namespace {

// Accepts ASCII digits and no other script's. Empty text is no code, so proposalProperty answers
// "name" for it.
bool digitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

template<class T> T *recordOf(const QVariant &row)
{
    // The flag is tested first, so text, a number or an invalid variant gives null without a
    // conversion being tried.
    if (!(row.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<T *>(row.value<QObject *>());
}

} // namespace

PricebookItemsList::PricebookItemsList(QQuickItem *parent)
    : QQuickItem(parent),
      m_provider(new InfiniteListProvider(this)),
      m_smart(new SmartPricebookController(this)),
      m_setupRight(new AllowUserSetupPriceBookItem(this)),
      m_stationRight(new ItemSetupStationlevel(this)),
      m_topAction([this] { emit areasChanged(); }),
      m_topNavigation([this] { emit areasChanged(); }),
      m_bottom([this] { emit areasChanged(); })
{
    m_provider->setServiceObject(this);
    connect(m_smart, &SmartPricebookController::smartPricebookEvent, this, &PricebookItemsList::onSmartResult);
}

PricebookItemsList::~PricebookItemsList()
{
    disconnect(m_browserChange);
    disconnect(m_rowActions);
    if (m_serviceGuard)
        m_service->cancel(Group);
}

void PricebookItemsList::setServices(Model *model, brenlo::IService *service, PricebookBrowseController *browser,
    platform::MessageBus *bus, const QString &lookupAddress)
{
    m_model = model;
    m_service = service;
    // The bare interface pointer cannot tell when its object is gone, so the QObject behind it is
    // watched and this guard is tested before each use of m_service. A service that is no QObject
    // leaves the guard null and is never asked.
    m_serviceGuard = dynamic_cast<QObject *>(service);
    m_bus = bus;
    m_smart->setAddress(lookupAddress);
    disconnect(m_browserChange);
    m_browser = browser;
    if (browser)
        m_browserChange
            = connect(browser, &PricebookBrowseController::change, this, &PricebookItemsList::followBrowser);
    // Applies what the browser already holds. This may send the first request, so the model, the
    // service and the lookup address must be set by now.
    followBrowser();
}

void PricebookItemsList::wired(platform::Context &context)
{
    auto *settings = context.get<platform::Settings>();
    m_dialogs = context.get<platform::IDialogs>();
    disconnect(m_rowActions);
    m_rowActions = connect(this, &PricebookItemsList::itemAction, this,
        [this](const brenlo::ItemActionEvent &event) { viewPressed(event.item); });
    setServices(context.get<Model>(), context.get<brenlo::IService>(), context.get<PricebookBrowseController>(),
        &context.bus(), settings ? settings->text(QLatin1String(platform::Settings::UpcLookup)) : QString());
}

// The rows are kept for the way back from the item card. Cutting m_browserChange also tells
// searchCommitted that the list is off the display.
void PricebookItemsList::unwired(platform::Context &)
{
    disconnect(m_browserChange);
    disconnect(m_rowActions);
}

void PricebookItemsList::setSearchString(const QString &text)
{
    // Qt treats QString() and "" as equal, so nullness is compared as well: followBrowser sets a
    // null text when the browser holds none, which differs from a text that is present but empty.
    if (text == m_searchString && text.isNull() == m_searchString.isNull())
        return;
    m_searchString = text;
    emit searchStringChanged();
}

void PricebookItemsList::setDataList(QQuickItem *list)
{
    if (list == m_dataList)
        return;
    m_dataList = list;
    if (list)
        list->setProperty("isRefreshing", m_refreshing);
    emit dataListChanged();
}

void PricebookItemsList::setRefreshing(bool on)
{
    // Written even when the flag here is unchanged, so a list that altered its own property is
    // brought back in step.
    if (m_dataList)
        m_dataList->setProperty("isRefreshing", on);
    if (on == m_refreshing)
        return;
    m_refreshing = on;
    emit stateChanged();
}

QString PricebookItemsList::locationId() const
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    return location ? location->id() : QString();
}

void PricebookItemsList::followBrowser()
{
    if (!m_browser)
        return;
    const QString status = m_browser->getStatus();
    const QVariant data = m_browser->getData();
    // While the browser is idle or holds an item, there is nothing to search for and the rows stay
    // untouched.
    if (status == PricebookBrowseController::IDLE || recordOf<AbstractPricebookItemVO>(data))
        return;
    const bool selection = status == PricebookBrowseController::PROVIDING_SELECTION;
    const QString text = data.metaType().id() == QMetaType::QString ? data.toString() : QString();
    // The way back from the item card finds the rows it left.
    if (m_hasMode && m_provider->length() > 0 && selection == m_selectionMode && text == m_searchString
        && text.isNull() == m_searchString.isNull())
        return;
    m_hasMode = true;
    m_selectionMode = selection;
    setSearchString(text);
    m_searchContext = m_browser->getContext();
    // A search made with a context never offers to add an item; showPage and proposeOrLookUp both
    // test this.
    m_allowAddNewItems = !m_searchContext.isValid() || m_searchContext.isNull();
    emit stateChanged();
    loadData();
}

void PricebookItemsList::loadData()
{
    // A further page still waiting is abandoned: the provider must not wait for it.
    if (m_provider->loading())
        m_provider->applyPageFailure();
    setRefreshing(true);
    // The old rows stay in view until the answer comes: pageArrived reads this flag and empties
    // the provider then.
    m_searchBegin = true;
    emit stateChanged();
    m_smart->reset();
    loadNextPage(m_searchString, 1);
}

void PricebookItemsList::loadPage(int page)
{
    loadNextPage(m_searchString, page);
}

void PricebookItemsList::loadNextPage(const QString &searchString, int specificPage)
{
    const int page = std::max(1, specificPage);
    // Cancelling stops the request under way, and the number drops an answer that still gets
    // through. If page 2 went out as generation 7 and a new search as 8, the answer tagged 7 no
    // longer matches and is ignored.
    const int generation = ++m_generation;
    if (m_serviceGuard)
        m_service->cancel(Group);
    const QString station = locationId();
    if (!m_serviceGuard || station.isEmpty()) {
        // Nothing to ask without a location: the list shows no row and asks for no further page.
        if (m_searchBegin) {
            m_searchBegin = false;
            m_provider->reset();
            emit stateChanged();
        }
        setRefreshing(false);
        m_provider->applyPage(QVariantList());
        return;
    }
    QCborMap query;
    query.insert(QStringLiteral("page"), page);
    query.insert(QStringLiteral("limit"), PageSize);
    query.insert(QStringLiteral("stations[]"), station);
    if (!searchString.isEmpty())
        query.insert(QStringLiteral("search"), searchString);
    QPointer<PricebookItemsList> self(this);
    m_service->createRequest()
        ->url(Path)
        ->urlParams(query)
        ->group(Group)
        ->onResult([self, generation](const QCborValue &data) {
            // The flag may be read this late: an equal generation means no other request has
            // started since, so it still belongs to this one. The guarded pointer covers a list
            // deleted in the meantime.
            if (self && self->m_generation == generation)
                self->pageArrived(data, self->m_searchBegin);
        })
        ->onError([self, generation](const QCborValue &) {
            if (self && self->m_generation == generation)
                self->pageFailed(self->m_searchBegin);
        });
    setRefreshing(true);
}

QVariantList PricebookItemsList::itemsOf(const QCborValue &reply, QObject *parent)
{
    QVariantList out;
    if (!reply.isArray())
        return out;
    for (const QCborValue &e : reply.toArray()) {
        // A bad entry ends the page but keeps what came before it: if the third of five is bad, at
        // most two come out. A nameless entry is only skipped, and deleted at once, since its
        // parent would otherwise hold it for as long as it lives.
        auto *item = brenlo::ObjectMapper::mapStrict<BrenloPricebookItemVO>(e, nullptr, parent);
        if (!item)
            break;
        item->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(item->upc(), item->gtintype()));
        if (item->name().isEmpty()) {
            delete item;
            continue;
        }
        out.append(QVariant::fromValue<QObject *>(item));
    }
    return out;
}

void PricebookItemsList::pageArrived(const QCborValue &reply, bool first)
{
    QVariantList items = itemsOf(reply, m_provider);
    if (first) {
        m_searchBegin = false;
        m_provider->reset();
        m_provider->setFullyLoaded(items.isEmpty());
        emit stateChanged();
        // In selection mode a single hit on the first page is picked without a press. The list is
        // cleared before the hand-over, so the next opening finds no rows and searches again.
        if (m_selectionMode && items.size() == 1) {
            const QVariant item = items.first();
            clear();
            if (m_browser)
                m_browser->setSelectionResult(item);
            return;
        }
        if (!m_searchString.isEmpty() && items.isEmpty()) {
            proposeOrLookUp();
            return;
        }
    }
    showPage(std::move(items), false);
}

void PricebookItemsList::pageFailed(bool first)
{
    // The caller passed `first` as a copy of this flag, so clearing it here does not affect the
    // tests below.
    m_searchBegin = false;
    emit stateChanged();
    // Proposing a new item without knowing whether one exists: the user is told.
    if (first && m_dialogs) {
        const char *key = "search_failed";
        // qtTrId returns the id itself when no translation is loaded, so an equal text selects the
        // English fallback.
        const QString t = qtTrId(key);
        m_dialogs->toast(
            t != QLatin1String(key) ? t : QStringLiteral("Could not search the price book. The item may exist."),
            platform::IDialogs::Duration::Long, QColor(0xFF0000));
    }
    if (first && !m_searchString.isEmpty()) {
        proposeOrLookUp();
        return;
    }
    // A failed further page is handed on as an empty one, with neither toast nor proposal.
    showPage({}, false);
}

void PricebookItemsList::proposeOrLookUp()
{
    // Twelve digits go to the lookup, and the list stays refreshing until its result reaches
    // showPage. Other text, an 11-digit or 13-digit code included, goes straight to showPage.
    if (m_allowAddNewItems && digitsOnly(m_searchString) && m_searchString.size() == 12) {
        m_smart->load(m_searchString);
        return;
    }
    showPage({}, true);
}

void PricebookItemsList::onSmartResult(const SmartPricebookEvent &event)
{
    // Null data turns into an empty list, so a failed lookup still offers the plain proposal made
    // from the search text.
    showPage(event.data.toList(), true);
}

QString PricebookItemsList::proposalProperty(const QString &text)
{
    return digitsOnly(text) ? QStringLiteral("upc") : QStringLiteral("name");
}

void PricebookItemsList::showPage(QVariantList items, bool withProposal)
{
    setRefreshing(false);
    // The proposal made from the search text goes last, after those the lookup found. "Cherry Cola
    // Zero 12oz Can" is kept whole as the name and cut to the 20 characters "Cherry Cola Zero 12o"
    // for crname; a text of digits fills the code fields instead.
    if (withProposal && m_allowAddNewItems && !m_searchString.isEmpty()) {
        auto *proposal = new SmartPricebookItemVO(m_provider);
        if (proposalProperty(m_searchString) == QLatin1String("name")) {
            proposal->setName(m_searchString);
            proposal->setCrname(m_searchString.left(20));
        } else {
            const QString upc = UPCAGenerator::toUPC(m_searchString);
            proposal->setUpc(upc);
            proposal->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(upc, UPCAGenerator::CODE_UPCA));
        }
        items.append(QVariant::fromValue<QObject *>(proposal));
    }
    m_provider->applyPage(items);
    emit change();
}

void PricebookItemsList::clear()
{
    if (m_provider->loading())
        m_provider->applyPageFailure();
    m_provider->removeAll();
    setRefreshing(false);
    if (m_dataList)
        m_dataList->setProperty("selectedIndex", -1);
    m_smart->reset();
    // Drops a page answer that arrives in spite of the cancel; without this it would put rows back
    // into the emptied list.
    ++m_generation;
    if (m_serviceGuard)
        m_service->cancel(Group);
}

void PricebookItemsList::searchCommitted(const QString &text)
{
    // Taken off the display (the item card opens), the field loses its focus: that is no search,
    // and the browser's data is the item by then.
    if (!m_browserChange)
        return;
    // Set before the browser gets the text: if that raises "change", followBrowser finds the text
    // it already has and, with rows present, leaves the loading to the call below.
    setSearchString(text);
    if (m_browser)
        m_browser->setData(text);
    loadData();
}

void PricebookItemsList::startScan()
{
    if (m_bus)
        m_bus->dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
}

void PricebookItemsList::closeButton_clickHandler()
{
    clear();
    if (m_browser)
        m_browser->reset();
}

void PricebookItemsList::requestPermission(QObject *permission)
{
    const QString crumb = ExtendedDescriptionProvider::describe(permission);
    const QVariant data = QVariantList {crumb};
    // The same one-element list goes out twice: as a signal, and over the bus when there is one.
    emit cardNavigation(QStringLiteral("permission_request"), data);
    if (m_bus)
        m_bus->dispatch(CardNavigationEvent(QStringLiteral("permission_request"), data));
}

void PricebookItemsList::rowPressed(int index)
{
    const QVariant row = m_provider->getItemAt(index);
    if (isLoadingRow(row) || !isItem(row))
        return;
    // The press may open a card or end the selection, so a page still under way is dropped and
    // cannot change the rows afterwards.
    ++m_generation;
    if (m_serviceGuard)
        m_service->cancel(Group);
    const bool proposal = isProposal(row);
    // Selecting an existing item needs no right here, while a proposal is browsed instead of
    // selected and needs the setup right. When browsing, a proposal needs both the setup and the
    // station right, an existing item just the station right; a missing setup right leads to a
    // permission request, a missing station right to nothing.
    if (m_selectionMode) {
        if (!proposal) {
            if (m_browser)
                m_browser->setSelectionResult(row);
        } else if (UMController::getAction(m_setupRight)) {
            if (m_browser)
                m_browser->browse(row);
        } else {
            requestPermission(m_setupRight);
        }
    } else if (proposal && !UMController::getAction(m_setupRight)) {
        requestPermission(m_setupRight);
    } else if (UMController::getAction(m_stationRight)) {
        if (m_browser)
            m_browser->browse(row);
    }
    // The list is kept while the card shows, so the pressed row must not stay selected in it.
    if (m_dataList)
        m_dataList->setProperty("selectedIndex", -1);
}

void PricebookItemsList::viewPressed(const QVariant &row)
{
    if (isItem(row) && UMController::getAction(m_stationRight) && m_browser)
        m_browser->browse(row);
}

bool PricebookItemsList::isProposal(const QVariant &row)
{
    return recordOf<SmartPricebookItemVO>(row) != nullptr;
}

bool PricebookItemsList::isLoadingRow(const QVariant &row)
{
    return recordOf<LoadingVO>(row) != nullptr;
}

// Proposals have to pass this test too, because rowPressed turns away a row that fails it before
// asking isProposal.
bool PricebookItemsList::isItem(const QVariant &row)
{
    return recordOf<BrenloPricebookItemVO>(row) != nullptr;
}

QString PricebookItemsList::extraText(const QVariant &row)
{
    auto *item = recordOf<BrenloPricebookItemVO>(row);
    if (!item)
        return {};
    if (isProposal(row))
        return QStringLiteral("(Add New) ") + item->product_full_code();
    return item->product_full_code();
}

} // namespace ledgerwick
