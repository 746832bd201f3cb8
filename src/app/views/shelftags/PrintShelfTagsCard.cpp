/*
 * Keeps a basket of price book items, lays it out as a grid of labels and has the service make a
 * PDF of it. Scanned items and those from the bus enter through addItem(); a changed basket or
 * layout rebuilds the grid, while cellTapped() edits single cells. print() and share() both enter
 * run(), which posts the form; a reply that names the sheet leads on to download() and store().
 * m_chains counts the print runs under way and drives the busy state, so each run has to reach
 * chainEnded() once.
 */
#include "PrintShelfTagsCard.h"

#include "app/controller/pricebook/IItemPicker.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/Localization.h"
#include "app/utils/ScanBarcodeEvent.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/ga/GAEvents.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/views/pricebook/PriceBookItemEvent.h"
#include "brenlo/model/async/impl/AsyncValue.h"
#include "brenlo/model/storage/FS.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/device/UrlOpener.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

LW_REGISTER_CARD(printShelfTagsCard, PrintShelfTagsCard)

namespace ledgerwick {

namespace {

// Parallel to layoutTypes(): the position of a text there picks the row here, so both must change
// together. "Halvern (3x10)" means 3 columns by 10 rows, 30 labels.
struct Layout
{
    const char *value;
    int columns;
    int rows;
};
const Layout Layouts[] = {{"halvern", 3, 10}, {"ringmart", 4, 8}, {"dalewood", 4, 12}};
// Parallel to shelfTagTypes() in the same way; these are the values the form sends, not the texts
// shown.
const char *const TagTypes[] = {"halvern", "simply"};

// A blank cell is a map and not an object, so objectOf() returns null for it; that is how
// formFields() and cellTapped() tell it from an item.
QVariant blankCell()
{
    return QVariantMap {{QStringLiteral("name"), QString()}};
}

QObject *objectOf(const QVariant &v)
{
    return (v.metaType().flags() & QMetaType::PointerToQObject) ? v.value<QObject *>() : nullptr;
}

} // namespace

PrintShelfTagsCard::PrintShelfTagsCard(QQuickItem *parent)
    : Card(parent),
      m_basket(new platform::ListCollection(this)),
      m_labels(new platform::ListCollection(this)),
      m_layoutType(layoutTypes().first()),
      m_shelfTagType(shelfTagTypes().first())
{
    setEnableFog(true);
    setSwipeable(true);
    setVisible(false);
    m_analytics = [](const QString &category, const QString &action, const QVariant &label) {
        GAAppTracker::eventInteraction(category, action, label);
    };
    connect(this, &PrintShelfTagsCard::itemAction, this, [this](const brenlo::ItemActionEvent &event) {
        if (event.action == REMOVE_ITEM)
            removeItem(objectOf(event.item));
    });
    // Has to follow the creation of both collections; with the basket still empty it fills the
    // sheet with blank cells.
    initLabelsProvider();
}

PrintShelfTagsCard::~PrintShelfTagsCard()
{
    // The bus callback holds a bare `this`, so the subscription must end before the card does.
    if (m_services.bus)
        m_services.bus->unsubscribeAll(this);
}

void PrintShelfTagsCard::componentComplete()
{
    Card::componentComplete();
    // The test keeps a card that its context has already wired from being wired a second time.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void PrintShelfTagsCard::wired(platform::Context &context)
{
    Services s;
    s.model = context.get<Model>();
    s.service = context.get<brenlo::IService>();
    s.picker = context.get<IItemPicker>();
    s.bus = &context.bus();
    s.dialogs = context.get<platform::IDialogs>();
    s.opener = context.get<platform::UrlOpener>();
    setServices(s);
}

void PrintShelfTagsCard::unwired(platform::Context &)
{
    // Empty services end the bus subscription and make scan(), run() and handleBarcodeScanned()
    // stop at their null checks.
    setServices({});
}

void PrintShelfTagsCard::setServices(const Services &services)
{
    // Must come before the assignment: afterwards the old bus pointer is gone, and its
    // subscription could no longer be ended.
    if (m_services.bus)
        m_services.bus->unsubscribeAll(this);
    m_services = services;
    // A picker that is no QObject leaves the guard null, and handleBarcodeScanned() then ignores
    // codes.
    m_pickerGuard = dynamic_cast<QObject *>(services.picker);
    if (m_services.bus)
        // The item card's "shelf tag" reaches the basket while the card is hidden too.
        m_services.bus->subscribe<PriceBookItemEvent>(
            this, [this](const PriceBookItemEvent &event) { addItem(objectOf(event.data)); },
            PriceBookItemEvent::ADD_TO_SHELF_TAGS);
    emit servicesChanged();
}

QStringList PrintShelfTagsCard::layoutTypes()
{
    return {QStringLiteral("Halvern (3x10)"), QStringLiteral("Ringmart (4x8)"), QStringLiteral("Dalewood (4x12)")};
}

QStringList PrintShelfTagsCard::shelfTagTypes()
{
    return {QStringLiteral("Halvern"), QStringLiteral("Simply")};
}

void PrintShelfTagsCard::setUppercaseDescription(bool on)
{
    if (on == m_uppercase)
        return;
    m_uppercase = on;
    emit optionsChanged();
}

void PrintShelfTagsCard::setUseTaxes(bool on)
{
    if (on == m_useTaxes)
        return;
    m_useTaxes = on;
    emit optionsChanged();
}

void PrintShelfTagsCard::setSelected(QObject *item)
{
    if (item == m_selected)
        return;
    m_selected = item;
    emit selectedItemChanged();
}

void PrintShelfTagsCard::handleBarcodeScanned(const QString &code)
{
    if (!m_pickerGuard)
        return;
    // The selection may become ready after the card is destroyed, so the callback holds a guarded
    // pointer and tests it.
    QPointer<PrintShelfTagsCard> self(this);
    m_services.picker->provideSelection(code)->onReady([self](brenlo::IPromise &p) {
        auto *result = dynamic_cast<brenlo::IAsyncValue *>(&p);
        if (self && result)
            self->addItem(objectOf(result->value()));
    });
}

void PrintShelfTagsCard::addItem(QObject *item)
{
    auto *vo = qobject_cast<BrenloPricebookItemVO *>(item);
    if (!vo)
        return;
    // UPC and name must both match for an item to count as present. It is then only selected and
    // the grid is not rebuilt, so cells set by hand survive a repeated scan.
    for (const QVariant &v : m_basket->toArray()) {
        auto *there = qobject_cast<BrenloPricebookItemVO *>(objectOf(v));
        if (there && there->upc() == vo->upc() && there->name() == vo->name()) {
            setSelected(there);
            return;
        }
    }
    m_basket->addItem(QVariant::fromValue<QObject *>(vo));
    setSelected(vo);
    initLabelsProvider();
}

void PrintShelfTagsCard::removeItem(QObject *item)
{
    const int index = item ? m_basket->getItemIndex(QVariant::fromValue(item)) : -1;
    if (index < 0)
        return;
    m_basket->removeItemAt(index);
    // cellTapped() places the selected item without looking in the basket, so a removed item must
    // not stay selected.
    if (item == m_selected)
        setSelected(nullptr);
    initLabelsProvider();
}

void PrintShelfTagsCard::selectItem(QObject *item)
{
    // An item that isn't in the basket clears the selection instead of becoming it.
    setSelected(item && m_basket->getItemIndex(QVariant::fromValue(item)) >= 0 ? item : nullptr);
}

void PrintShelfTagsCard::clearItemsToPrint()
{
    m_basket->removeAll();
    setSelected(nullptr);
    initLabelsProvider();
}

void PrintShelfTagsCard::initLabelsProvider()
{
    // A text that is not in the list leaves columns and rows as they were.
    const qsizetype at = layoutTypes().indexOf(m_layoutType);
    if (at >= 0 && at < qsizetype(std::size(Layouts))) {
        // The signal waits until both numbers are set, so a listener never sees the columns of one
        // layout with the rows of another.
        const bool changed = m_colNum != Layouts[at].columns || m_rowNum != Layouts[at].rows;
        m_colNum = Layouts[at].columns;
        m_rowNum = Layouts[at].rows;
        if (changed)
            emit layoutChanged();
    }
    // Starts the sheet afresh, so cells set by hand are lost. Basket items take one cell each in
    // order: 2 items on a 3x10 sheet fill cells 0 and 1 and leave 28 blank. Items past the last
    // cell stay in the basket but get no label.
    const QVariantList basket = m_basket->toArray();
    QVariantList cells;
    const int count = m_colNum * m_rowNum;
    cells.reserve(count);
    for (int i = 0; i < count; ++i)
        cells.append(i < basket.size() ? basket.at(i) : blankCell());
    m_labels->setSource(cells);
}

void PrintShelfTagsCard::cellTapped(int index)
{
    if (!m_selected || index < 0 || index >= m_labels->length())
        return;
    // A tap toggles: a cell that holds the selected item goes blank, and another cell takes the
    // item, even over a different one. One item can so fill several labels, though the basket has
    // it once.
    const bool holds = objectOf(m_labels->getItemAt(index)) == m_selected;
    m_labels->setItemAt(holds ? blankCell() : QVariant::fromValue<QObject *>(m_selected.data()), index);
}

void PrintShelfTagsCard::chooseLayout(const QString &label)
{
    if (label.isEmpty())
        return;
    m_layoutType = label;
    // Announces the new text; initLabelsProvider() signals once more if the number of columns or
    // rows changes with it.
    emit layoutChanged();
    initLabelsProvider();
}

void PrintShelfTagsCard::chooseShelfTagType(const QString &label)
{
    if (label.isEmpty())
        return;
    m_shelfTagType = label;
    emit shelfTagTypeChanged();
}

void PrintShelfTagsCard::scan()
{
    if (m_services.bus)
        m_services.bus->dispatch(ScanBarcodeEvent(ScanBarcodeEvent::START_SOFTWARE_SCAN));
}

PrintShelfTagsCard::Fields PrintShelfTagsCard::formFields(const QString &station) const
{
    Fields fields;
    // The number in the field name is the cell's place on the sheet, so blanks leave gaps: items
    // in cells 0 and 4 send aUPC[0] and aUPC[4] only. An item without a UPC is left out the same
    // way.
    for (int i = 0; i < m_labels->length(); ++i) {
        auto *vo = qobject_cast<BrenloPricebookItemVO *>(objectOf(m_labels->getItemAt(i)));
        if (vo && !vo->upc().isEmpty())
            fields.append({QStringLiteral("aUPC[%1]").arg(i), vo->upc()});
    }
    // indexOf() gives -1 for an unknown text; the range checks below then send an empty value
    // instead of reading outside the tables.
    const qsizetype layout = layoutTypes().indexOf(m_layoutType);
    const qsizetype tagType = shelfTagTypes().indexOf(m_shelfTagType);
    fields.append({QStringLiteral("oUCase"), m_uppercase ? QStringLiteral("1") : QStringLiteral("0")});
    fields.append({QStringLiteral("usetaxesforshelftags"), m_useTaxes ? QStringLiteral("1") : QStringLiteral("0")});
    fields.append({QStringLiteral("shelfTagType"),
        tagType >= 0 && tagType < qsizetype(std::size(TagTypes)) ? QString::fromLatin1(TagTypes[tagType]) : QString()});
    fields.append({QStringLiteral("layoutTagType"),
        layout >= 0 && layout < qsizetype(std::size(Layouts)) ? QString::fromLatin1(Layouts[layout].value)
                                                              : QString()});
    fields.append({QStringLiteral("crupdateid"), QStringLiteral("0")});
    fields.append({QStringLiteral("Station"), station});
    fields.append({QStringLiteral("action"), QStringLiteral("print")});
    return fields;
}

bool PrintShelfTagsCard::namesPdf(const QString &reply)
{
    // Case doesn't matter, but something must stand before the name: "/files/ShelfTags.pdf" is
    // found at 7 and counts, while the bare name is found at 0 and doesn't.
    return reply.toLower().indexOf(QLatin1String("shelftags.pdf")) > 0;
}

QString PrintShelfTagsCard::pdfPath()
{
    // The path is fixed, so a new sheet takes the place of the last one.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QString::fromLatin1(PdfFile));
}

QString PrintShelfTagsCard::accountUrl() const
{
    auto *service = dynamic_cast<QObject *>(m_services.service);
    return service ? service->property("endpoint").toString() : QString();
}

void PrintShelfTagsCard::print()
{
    run(QStringLiteral("open"));
}

void PrintShelfTagsCard::share()
{
    run(QStringLiteral("share"));
}

void PrintShelfTagsCard::chainEnded()
{
    // The busy state ends with the last run: after two quick prints the first end leaves 1 and the
    // card stays busy. The lower bound keeps the count from going below zero.
    m_chains = std::max(0, m_chains - 1);
    setIsLoading(m_chains > 0);
}

void PrintShelfTagsCard::run(const QString &action)
{
    // Without a location or a service nothing is counted or sent, and printFinished is not
    // emitted.
    LocationModel *location = m_services.model ? m_services.model->selectedLocation() : nullptr;
    if (!location || !m_services.service)
        return;
    // Counted before the request is sent, so that a request that completes at once has its run to
    // end.
    ++m_chains;
    setIsLoading(true);
    QCborMap form;
    for (const auto &[name, value] : formFields(location->id()))
        form.insert(name, value);
    QPointer<PrintShelfTagsCard> self(this);
    // Shared by the result and completion callbacks. Once a download has taken over, onComplete
    // must leave the run to it; otherwise one run would be counted down twice and reported as
    // failed while its PDF is still on the way. This relies on onResult coming before onComplete.
    auto downloading = std::make_shared<bool>(false);
    m_services.service->createRequest()
        ->url(QString::fromLatin1(PrintPath))
        ->method(brenlo::RequestMethod::POST)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->extraHeaders({{QStringLiteral("Accept"), QStringLiteral("text/plain")}})
        ->data(form)
        ->dontParseResult(true)
        ->label(QStringLiteral("shelfTags"))
        ->onResult([self, action, downloading](const QCborValue &reply) {
            const QString text = reply.isByteArray() ? QString::fromUtf8(reply.toByteArray()) : reply.toString();
            if (self && namesPdf(text)) {
                *downloading = true; // the download ends the chain
                self->download(text, action);
            }
        })
        ->onError([self](const QCborValue &) {
            // Only tells the user; the run is ended in onComplete, as no download has begun.
            if (self && self->m_services.dialogs)
                self->m_services.dialogs->toast(
                    Localization::text("shelf_tags_failed"), platform::IDialogs::Duration::Long, QColor(0xFF0000));
        })
        ->onComplete([self, downloading](brenlo::IServiceRequest *) {
            if (self && !*downloading) {
                self->chainEnded();
                emit self->printFinished(false);
            }
        });
}

void PrintShelfTagsCard::download(const QString &path, const QString &action)
{
    // The reply names a path on the account URL; one that would reach another place is no sheet.
    const QString base = accountUrl();
    const QUrl from(base), to(base + path);
    // Base and path are joined as plain text, so a path without a leading slash can lengthen the
    // host or turn it into user info; hence the finished URL is compared and not the path.
    // port(-1) yields -1 where no port is written, so a written default port differs from none.
    if (!to.isValid() || to.scheme() != from.scheme() || to.host() != from.host() || to.port(-1) != from.port(-1)
        || !to.userInfo().isEmpty()) {
        // The first request's onComplete no longer ends this run, so a refused path has to do it
        // here.
        chainEnded();
        emit printFinished(false);
        return;
    }
    QPointer<PrintShelfTagsCard> self(this);
    m_services.service->createRequest()
        ->url(path)
        ->method(brenlo::RequestMethod::GET)
        ->dataFormat(QStringLiteral("binary"))
        ->dontParseResult(true)
        ->label(QStringLiteral("shelfTagsPdf"))
        ->onResult([self, action](const QCborValue &reply) {
            // A text reply goes on as UTF-8 bytes; store() decides by content whether it is a PDF.
            if (self)
                self->store(reply.isByteArray() ? reply.toByteArray() : reply.toString().toUtf8(), action);
        })
        ->onError([self](const QCborValue &) {
            if (self)
                emit self->printFinished(false);
        })
        ->onComplete([self](brenlo::IServiceRequest *) {
            // Ends the run for this request, which is why store() and the error callback only
            // report the outcome and leave the count alone.
            if (self)
                self->chainEnded();
        });
}

void PrintShelfTagsCard::store(const QByteArray &bytes, const QString &action)
{
    Q_UNUSED(action) // no share sheet here: both buttons open the stored file
    if (!bytes.startsWith("%PDF-")) {
        // PDF data starts with this mark, so an error text sent as a normal result stops here,
        // before the earlier sheet is removed.
        emit printFinished(false);
        return;
    }
    const QString file = pdfPath();
    // Removed first, so that a failed write leaves no earlier sheet to be taken for the new one.
    QFile::remove(file);
    bool opened = false;
    if (brenlo::FS::writeBytes(file, bytes)) {
        if (m_services.opener)
            opened = m_services.opener->open(QUrl::fromLocalFile(file));
        // Recorded for a sheet that was written, even if it could not be opened.
        if (m_analytics)
            m_analytics(pricebookGAEvents::PRICEBOOK, pricebookGAEvents::SHELF_TAGS_GENERATED,
                GAContextBuilder::getEventLabelWithContext());
    }
    // True only when the file was written and the opener reported success; a missing opener gives
    // false.
    emit printFinished(opened);
}

} // namespace ledgerwick
