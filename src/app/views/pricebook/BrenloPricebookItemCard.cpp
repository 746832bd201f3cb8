/*
 * Joins the edit form of one price book item to the saver that holds the record, and to the
 * browser, pictures and message bus around it. wired() takes the services and then runs init(),
 * which fetches the record from the browser and opens it in the saver. Field handlers get the
 * record, ask mayUse() and then write to it, while typed codes go to the saver to be checked. The
 * saver's signals are passed on as the card's own. unwired() runs destroy(), and the m_opening
 * number lets a picture that arrives late be told apart and dropped.
 */
#include "BrenloPricebookItemCard.h"

#include "PriceBookItemEvent.h"
#include "app/components/IBitmapSource.h"
#include "app/controller/DepartmentsCategoriesController.h"
#include "app/controller/UMController.h"
#include "app/controller/permissions/vesk/_generator/ExtendedDescriptionProvider.h"
#include "app/controller/permissions/vesk/components/dataentry/Cyclecounttickets.h"
#include "app/controller/permissions/vesk/components/pricebook/ShelfTags.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserEditPriceBookItem.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserSetupPriceBookItemMaxRetail.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserSetupPriceBookItemMinRetail.h"
#include "app/controller/permissions/vesk/permissions/pricebook/AllowUserSetupPriceBookItemRecommendedRetail.h"
#include "app/controller/permissions/vesk/permissions/pricebook/CurrentRetail.h"
#include "app/controller/permissions/vesk/permissions/pricebook/CustomCategoryId.h"
#include "app/controller/permissions/vesk/permissions/pricebook/DepartmentId.h"
#include "app/controller/pictures/BitmapDataManager.h"
#include "app/controller/pictures/BitmapImageUploadController.h"
#include "app/controller/pricebook/PricebookBrowseController.h"
#include "app/controller/pricebook/PricebookItemSaver.h"
#include "app/events/CardNavigationEvent.h"
#include "app/events/ImageEvent.h"
#include "app/model/Model.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/utils/getRawNumber.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "app/valueObjects/SmartPricebookItemVO.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/IService.h"
#include "brenlo/tools/NumberFormatter.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QCborMap>
#include <QJSValue>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace ledgerwick {

namespace {

// Falls back to the English given here when no translation is loaded: qtTrId() then returns the id
// itself, so a result equal to the key means nothing was found.
QString text(const char *key, const char *english)
{
    const QString t = qtTrId(key);
    return t != QLatin1String(key) ? t : QString::fromUtf8(english);
}

// Brings the forms a picker row can take to one CBOR map. A script value is unwrapped with
// toVariant() and sent through again, a variant map is converted, and a CBOR map passes as it is.
// Anything else gives an empty map, which the choosing handlers ignore and the label shows as
// "-|-".
QCborMap rowMap(const QVariant &row)
{
    if (row.metaType() == QMetaType::fromType<QCborMap>())
        return row.value<QCborMap>();
    if (row.metaType() == QMetaType::fromType<QJSValue>())
        return rowMap(row.value<QJSValue>().toVariant());
    if (row.metaType() == QMetaType::fromType<QVariantMap>())
        return QCborMap::fromVariantMap(row.toMap());
    return {};
}

BrenloPricebookItemVO *recordOf(const QVariant &data)
{
    // The flag is set for a pointer to any QObject class, so a variant typed with the record's own
    // class passes as well as a plain QObject pointer. A map or an empty variant stops here, and
    // qobject_cast then turns away objects of other classes.
    if (!(data.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<BrenloPricebookItemVO *>(data.value<QObject *>());
}

} // namespace

// The saver and the right models are children of the card, so the pointers that rightOf() hands
// out stay valid as long as the card does. The three areas share one signal, areasChanged,
// whichever of them changed.
BrenloPricebookItemCard::BrenloPricebookItemCard(QQuickItem *parent)
    : QQuickItem(parent),
      m_saver(new PricebookItemSaver(this)),
      m_topAction([this] { emit areasChanged(); }),
      m_topNavigation([this] { emit areasChanged(); }),
      m_bottom([this] { emit areasChanged(); }),
      m_editItem(new AllowUserEditPriceBookItem(this)),
      m_currentRetail(new CurrentRetail(this)),
      m_minRetail(new AllowUserSetupPriceBookItemMinRetail(this)),
      m_maxRetail(new AllowUserSetupPriceBookItemMaxRetail(this)),
      m_recommendedRetail(new AllowUserSetupPriceBookItemRecommendedRetail(this)),
      m_department(new DepartmentId(this)),
      m_category(new CustomCategoryId(this)),
      m_cycleCount(new Cyclecounttickets(this)),
      m_shelfTags(new ShelfTags(this))
{
    m_pictureToken = new brenlo::ImageDataToken(QStringLiteral("bitmapData"), this);
    // The picker texts are worked out from the item's ids, so a change of item has to refresh them
    // too.
    connect(m_saver, &PricebookItemSaver::itemChanged, this, [this] {
        emit pricebookItemChanged();
        emit pickersChanged();
        // The back office's copy also stands in the browser, so opening the card again edits it.
        if (m_browser && m_saver->item())
            m_browser->setData(QVariant::fromValue<QObject *>(m_saver->item()));
    });
    connect(m_saver, &PricebookItemSaver::stateChanged, this, &BrenloPricebookItemCard::stateChanged);
    connect(m_saver, &PricebookItemSaver::isLoadingChanged, this, &BrenloPricebookItemCard::isLoadingChanged);
    connect(m_saver, &PricebookItemSaver::barcodeRedraw, this, &BrenloPricebookItemCard::showBarcode);
    connect(m_saver, &PricebookItemSaver::pictureUploaded, this, [this](const QString &url) {
        // From now on the picture is the back office's: a later save uploads nothing.
        m_pictureToken->setSource(QVariant());
        m_imageUrl = url;
        emit imageChanged();
    });
}

BrenloPricebookItemCard::~BrenloPricebookItemCard() = default;

BrenloPricebookItemVO *BrenloPricebookItemCard::pricebookItem() const
{
    return m_saver->item();
}

bool BrenloPricebookItemCard::isNewItem() const
{
    return m_saver->isNewItem();
}

bool BrenloPricebookItemCard::noAnyChanges() const
{
    return m_saver->noAnyChanges();
}

bool BrenloPricebookItemCard::isLoading() const
{
    return m_saver->isLoading();
}

QString BrenloPricebookItemCard::lastUpcInput() const
{
    return m_saver->lastUpcInput();
}

void BrenloPricebookItemCard::setServices(brenlo::IService *service, Model *model, PricebookBrowseController *browser,
    platform::MessageBus *bus, platform::IDialogs *dialogs, DepartmentsCategoriesController *departments)
{
    m_saver->setServices(service, model, dialogs);
    m_browser = browser;
    m_bus = bus;
    m_dialogs = dialogs;
    // This can run more than once. The links to the earlier controller are cut first, or its index
    // changes would go on refreshing the pickers; on the first call the handles are empty and
    // disconnect() does nothing.
    disconnect(m_departmentsChange);
    disconnect(m_categoriesChange);
    m_departments = departments;
    if (departments) {
        m_departmentsChange = connect(departments, &DepartmentsCategoriesController::departmentsIndexChange, this,
            &BrenloPricebookItemCard::pickersChanged);
        m_categoriesChange = connect(departments, &DepartmentsCategoriesController::categoriesIndexChange, this,
            &BrenloPricebookItemCard::pickersChanged);
    }
    emit pickersChanged();
}

void BrenloPricebookItemCard::setPictureServices(
    IBitmapSource *source, BitmapDataManager *urls, BitmapImageUploadController *uploader)
{
    m_source = source;
    // The picture handlers test this guard before they call m_source. A source that is null, or is
    // not also a QObject, leaves the guard null, and the camera and gallery handlers then do
    // nothing.
    m_sourceGuard = dynamic_cast<QObject *>(source);
    m_urls = urls;
    m_saver->setUploader(uploader);
}

void BrenloPricebookItemCard::wired(platform::Context &context)
{
    // Both setters must run before init(), which reads the browser and the picture loader they
    // store.
    setPictureServices(
        context.get<IBitmapSource>(), context.get<BitmapDataManager>(), context.get<BitmapImageUploadController>());
    setServices(context.get<brenlo::IService>(), context.get<Model>(), context.get<PricebookBrowseController>(),
        &context.bus(), context.get<platform::IDialogs>(), context.get<DepartmentsCategoriesController>());
    init();
}

void BrenloPricebookItemCard::unwired(platform::Context &)
{
    destroy();
}

void BrenloPricebookItemCard::init()
{
    // With no browser, or no record in it, init() returns before it touches the saver or the
    // picture.
    const QVariant data = m_browser ? m_browser->getData() : QVariant();
    BrenloPricebookItemVO *item = recordOf(data);
    if (!item)
        return;
    // Gives this opening its own number, so a fetch begun for an earlier record no longer matches.
    ++m_opening;
    const bool proposal = qobject_cast<SmartPricebookItemVO *>(item) != nullptr;
    m_saver->open(item, proposal);
    // The old picture is cleared before takePicture() is called, because a fetch that has already
    // completed sets the new one at once, and clearing later would wipe it.
    setDevicePicture(QImage());
    // Shown by its address at once; a proposal's picture, once fetched, is held to be uploaded.
    m_imageUrl = item->img();
    emit imageChanged();
    if (proposal && !m_imageUrl.isEmpty() && m_urls)
        takePicture(m_urls->getFromUrl(m_imageUrl));
    showBarcode();
}

void BrenloPricebookItemCard::destroy()
{
    // Raising the number here too means a picture still on its way finds the card closed, even if
    // no other record is opened after it.
    ++m_opening;
    m_saver->close();
    setDevicePicture(QImage());
    m_barcodeText.clear();
    emit barcodeChanged();
    m_imageUrl.clear();
    emit imageChanged();
}

void BrenloPricebookItemCard::showBarcode()
{
    BrenloPricebookItemVO *item = pricebookItem();
    // Without a code there is no symbol to make: the group stays as it was.
    if (!item || item->product_full_code().isEmpty())
        return;
    m_barcodeText = item->product_full_code();
    emit barcodeChanged();
}

QString BrenloPricebookItemCard::codeLabel() const
{
    BrenloPricebookItemVO *item = pricebookItem();
    const QString type = item ? item->gtintype() : QString();
    // Type "3" reads EAN-13 and type "2" EAN-8; any other type, and a card without an item, reads
    // UPC.
    if (type == QLatin1String("3"))
        return text("ean13", "EAN-13");
    if (type == QLatin1String("2"))
        return text("ean8", "EAN-8");
    return text("upc", "UPC");
}

platform::ListCollection *BrenloPricebookItemCard::departments() const
{
    return m_departments ? m_departments->departments() : nullptr;
}

platform::ListCollection *BrenloPricebookItemCard::categories() const
{
    return m_departments ? m_departments->categories() : nullptr;
}

// Finds the text for the item's department or category id. If the index holds a row with id 12 and
// name Dairy under "12", the result is "12|Dairy"; if it has no such row, the result is "12". No
// item, no lists or an empty id gives an empty text.
QString BrenloPricebookItemCard::indexText(bool department) const
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || !m_departments)
        return {};
    const QString id = department ? item->departmentid() : item->customcategoryid();
    if (id.isEmpty())
        return {};
    const auto &index = department ? m_departments->departmentsIndex() : m_departments->categoriesIndex();
    const auto it = index.constFind(id);
    // An id the lists do not hold still shows, so the user sees what the item carries.
    return it == index.constEnd() ? id : departmentCategoryListLabelFunction(QVariant::fromValue(*it));
}

QString BrenloPricebookItemCard::departmentText() const
{
    return indexText(true);
}

QString BrenloPricebookItemCard::categoryText() const
{
    return indexText(false);
}

QStringList BrenloPricebookItemCard::countChoices() const
{
    // COUNT_LATER goes in as an ordinary choice, and countChosen() recognises it by comparing
    // texts. The other choices must read as numbers, since they are converted there.
    QStringList out {COUNT_LATER};
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 24})
        out.append(QString::number(n));
    return out;
}

void BrenloPricebookItemCard::toast(const QString &message, bool longer)
{
    if (m_dialogs)
        m_dialogs->toast(message, longer ? platform::IDialogs::Duration::Long : platform::IDialogs::Duration::Short);
}

void BrenloPricebookItemCard::requestPermission(const QObject *permission)
{
    // The same data goes out by two routes, the card's own signal and, where there is a bus, an
    // event. It is wrapped in a list although it describes a single right.
    const QVariant data = QVariantList {ExtendedDescriptionProvider::describe(permission)};
    emit cardNavigation(QStringLiteral("permission_request"), data);
    if (m_bus)
        m_bus->dispatch(CardNavigationEvent(QStringLiteral("permission_request"), data));
}

// Maps the name of a control to the right that guards it. A null result means that no right is
// needed, so a new control that has to be guarded must get a branch here.
IPermissionModel *BrenloPricebookItemCard::rightOf(const QString &control) const
{
    if (control == QLatin1String("name") || control == QLatin1String("crname") || control == QLatin1String("camera"))
        return m_editItem;
    if (control == QLatin1String("price"))
        return m_currentRetail;
    if (control == QLatin1String("min_retail"))
        return m_minRetail;
    if (control == QLatin1String("max_retail"))
        return m_maxRetail;
    if (control == QLatin1String("recommended_retail"))
        return m_recommendedRetail;
    if (control == QLatin1String("department"))
        return m_department;
    if (control == QLatin1String("category"))
        return m_category;
    if (control == QLatin1String("count"))
        return m_cycleCount;
    if (control == QLatin1String("shelfTags"))
        return m_shelfTags;
    if (control == QLatin1String("upc") || control == QLatin1String("plu"))
        // A new item's codes are the user's to give; an existing item's are an edit of it.
        return isNewItem() ? nullptr : m_editItem;
    return nullptr;
}

// Asks without sending a permission request, unlike mayUse(), so it suits a caller that just wants
// to know how to draw a control.
bool BrenloPricebookItemCard::hasRight(const QString &control) const
{
    IPermissionModel *right = rightOf(control);
    return !right || UMController::getAction(right);
}

// Meant for an answer to a user's action, since a refusal can send a permission request. rightOf()
// cannot be null where the request is made, because hasRight() has already returned true for a
// control without a right.
bool BrenloPricebookItemCard::mayUse(const QString &control)
{
    if (hasRight(control))
        return true;
    // The count and shelf-tag buttons are screens of their own: without them the buttons stay dim.
    if (control != QLatin1String("count") && control != QLatin1String("shelfTags"))
        requestPermission(rightOf(control));
    return false;
}

void BrenloPricebookItemCard::nameCommitted(const QString &typed)
{
    // The record is tested before the right, so a card without an item sends no permission
    // request.
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || !mayUse(QStringLiteral("name")))
        return;
    const QString name = typed.isNull() ? QStringLiteral("") : typed;
    // The CR name follows the name while it is empty or the same; cut to 20, it stops following.
    const bool follows = item->crname().isEmpty() || item->crname() == item->name();
    // Whether the CR name follows must be settled before this call, or it would be compared with
    // the new name. With both at "Cola", typing "Cola Zero" changes both; a CR name of "CLA" stays
    // as it is.
    item->setName(name);
    if (follows)
        item->setCrname(name.left(20));
}

void BrenloPricebookItemCard::crNameCommitted(const QString &typed)
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (item && mayUse(QStringLiteral("crname")))
        item->setCrname(typed.isNull() ? QStringLiteral("") : typed);
}

QString BrenloPricebookItemCard::retailText(const QString &typed)
{
    // Built on the first call and then shared by the cards for the life of the program. With two
    // fixed decimals and no grouping, 1234.5 becomes "1234.50".
    static brenlo::NumberFormatter *formatter = [] {
        auto *f = new brenlo::NumberFormatter;
        f->setFractionalDigits(2);
        f->setTrailingZeros(true);
        f->setUseGrouping(false);
        return f;
    }();
    const double n = getRawNumber(typed);
    // An input that does not read as a finite number gives an empty text, which the callers treat
    // as no value.
    return std::isfinite(n) ? formatter->formatNumber(n) : QString();
}

QString BrenloPricebookItemCard::shownRetail(const QString &stored)
{
    // A text without a digit is no price and is shown as it is stored. The same goes for one that
    // has digits but that retailText() cannot read, so what the record holds stays visible.
    const bool figure = std::any_of(stored.cbegin(), stored.cend(), [](QChar c) { return c.isDigit(); });
    if (!figure)
        return stored;
    const QString shown = retailText(stored);
    return shown.isEmpty() ? stored : shown;
}

QString BrenloPricebookItemCard::retailWarning(const BrenloPricebookItemVO &item)
{
    // There is no range to check until both limits are filled in.
    if (item.min_retail().isEmpty() || item.max_retail().isEmpty())
        return {};
    // An empty price or recommended retail counts as 0, so with limits of 1.00 and 5.00 it falls
    // below the range and is reported.
    const auto number = [](const QString &v) { return v.isEmpty() ? 0.0 : getRawNumber(v); };
    const double min = number(item.min_retail());
    const double max = number(item.max_retail());
    const double price = number(item.price());
    const double recommended = number(item.recommended_retail());
    // The first failed test gives the message. Limits of 5.00 and 3.00 are reported as such before
    // any price is looked at, since no price could lie between them; with 1.00 and 5.00, a price
    // of 6.00 gets the second message.
    if (max < min)
        return text("incorrect_min_max_retail", "The maximum retail is below the minimum retail.");
    if (price > max || price < min)
        return text("current_retail_validation_error", "The current retail should be between %1 and %2.")
            .arg(item.min_retail(), item.max_retail());
    if (recommended > max || recommended < min)
        return text("recommended_retail_validation_error", "The recommended retail should be between %1 and %2.")
            .arg(item.min_retail(), item.max_retail());
    return {};
}

void BrenloPricebookItemCard::retailCommitted(const QString &field, const QString &typed)
{
    BrenloPricebookItemVO *item = pricebookItem();
    // The field name doubles as the control name in rightOf(), so the two sets of names must stay
    // the same.
    if (!item || !mayUse(field))
        return;
    const QString value = retailText(typed);
    // The price has no unset state here: text that cannot be read stores the formatted zero. The
    // other three retails can be unset, so blank or unreadable text clears them.
    if (field == QLatin1String("price"))
        item->setPrice(value.isEmpty() ? retailText(QStringLiteral("0")) : value);
    else if (field == QLatin1String("min_retail"))
        item->setMin_retail(value.isEmpty() || typed.trimmed().isEmpty() ? QString() : value);
    else if (field == QLatin1String("max_retail"))
        item->setMax_retail(value.isEmpty() || typed.trimmed().isEmpty() ? QString() : value);
    else if (field == QLatin1String("recommended_retail"))
        item->setRecommended_retail(value.isEmpty() || typed.trimmed().isEmpty() ? QString() : value);
    else
        return;
    // The check runs on the record after the new value is in, so it compares the figures as they
    // now stand. It only warns: the value is kept.
    if (const QString warning = retailWarning(*item); !warning.isEmpty())
        toast(warning, true);
}

void BrenloPricebookItemCard::upcInput_focusOutHandler(const QString &typed)
{
    if (mayUse(QStringLiteral("upc")))
        m_saver->checkUpc(typed);
}

QString BrenloPricebookItemCard::pluLabel_focusOutHandler(const QString &typed)
{
    // The result is the text for the field. A user without the right gets the record's own PLU
    // back in place of what was typed; otherwise the saver's check decides.
    if (!mayUse(QStringLiteral("plu"))) {
        BrenloPricebookItemVO *item = pricebookItem();
        return item ? item->plu() : QString();
    }
    return m_saver->checkPlu(typed);
}

QString BrenloPricebookItemCard::departmentCategoryListLabelFunction(const QVariant &row)
{
    const QCborMap m = rowMap(row);
    // Reads a text or a number and turns anything else, or an empty text, into "-". A row with id
    // 7 and an empty name reads "7|-".
    const auto part = [&m](const char *key) {
        const QCborValue v = m.value(QLatin1String(key));
        QString t;
        if (v.isString())
            t = v.toString();
        else if (v.isInteger())
            t = QString::number(v.toInteger());
        else if (v.isDouble())
            t = QString::number(v.toDouble());
        return t.isEmpty() ? QStringLiteral("-") : t;
    };
    return part("id") + u'|' + part("name");
}

void BrenloPricebookItemCard::departmentChosen(const QVariant &row)
{
    BrenloPricebookItemVO *item = pricebookItem();
    const QCborMap m = rowMap(row);
    // The right is asked last, because the question can send a permission request, and an empty
    // choice or a card without an item must not cause one.
    if (!item || m.isEmpty() || !mayUse(QStringLiteral("department")))
        return;
    item->setDepartmentid(DepartmentsCategoriesController::idOf(m));
    // departmentText() is worked out when it is read, so the pickers must be told that the id has
    // changed.
    emit pickersChanged();
}

void BrenloPricebookItemCard::categoryChosen(const QVariant &row)
{
    BrenloPricebookItemVO *item = pricebookItem();
    const QCborMap m = rowMap(row);
    if (!item || m.isEmpty() || !mayUse(QStringLiteral("category")))
        return;
    item->setCustomcategoryid(DepartmentsCategoriesController::idOf(m));
    emit pickersChanged();
}

void BrenloPricebookItemCard::clearDepartment()
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || !mayUse(QStringLiteral("department")))
        return;
    // indexText() gives no text for an empty id, so the picker goes blank after the signal below.
    item->setDepartmentid(QString());
    emit pickersChanged();
}

void BrenloPricebookItemCard::clearCategory()
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || !mayUse(QStringLiteral("category")))
        return;
    item->setCustomcategoryid(QString());
    emit pickersChanged();
}

void BrenloPricebookItemCard::inventoryCountButton_clickHandler()
{
    if (!pricebookItem() || !mayUse(QStringLiteral("count")))
        return;
    // Without a dialog service the choice is left to whoever handles this signal.
    if (!m_dialogs) {
        emit countCalloutRequested();
        return;
    }
    // The answer may come after the card is gone, so the callback holds it weakly. It also keeps
    // its own copy of the choices, so the index is read against the list that was offered, and an
    // index outside that list is ignored.
    QPointer<BrenloPricebookItemCard> self(this);
    const QStringList choices = countChoices();
    m_dialogs->options(QStringLiteral("Pick a Count"), choices,
        [self, choices](int index) {
            if (self && index >= 0 && index < choices.size())
                self->countChosen(choices.at(index));
        },
        {text("cancel", "Cancel"), text("done", "Done")});
}

void BrenloPricebookItemCard::countChosen(const QString &choice)
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || choice.isEmpty())
        return;
    QVariantMap data {{QStringLiteral("item"), QVariant::fromValue<QObject *>(item)}};
    // COUNT_LATER travels as an invalid variant, which a receiver can tell from a count of 0; a
    // choice of "12" travels as the number 12.
    data.insert(QStringLiteral("count"), choice == COUNT_LATER ? QVariant() : QVariant(choice.toDouble()));
    if (m_bus)
        m_bus->dispatch(PriceBookItemEvent(PriceBookItemEvent::ADD_TO_INVENTORY_COUNT, data));
    toast(item->name() + QStringLiteral(" added to inventory count ticket"));
}

void BrenloPricebookItemCard::shelfTagsButton_clickHandler()
{
    BrenloPricebookItemVO *item = pricebookItem();
    if (!item || !mayUse(QStringLiteral("shelfTags")))
        return;
    // The event carries the record itself, while the count event above carries a map with the
    // record under "item".
    if (m_bus)
        m_bus->dispatch(
            PriceBookItemEvent(PriceBookItemEvent::ADD_TO_SHELF_TAGS, QVariant::fromValue<QObject *>(item)));
    toast(item->name() + QStringLiteral(" added to shelf tags"));
}

void BrenloPricebookItemCard::saveButton_clickHandler()
{
    // Read before save(), which may change whether the item counts as new; the event below names
    // what the user set out to do. It is sent as soon as save() returns and does not tell whether
    // the back office accepted the item.
    const bool created = isNewItem();
    m_saver->save();
    GAAppTracker::eventInteraction(QStringLiteral("PRICEBOOK"),
        created ? QStringLiteral("ITEM_CREATED") : QStringLiteral("ITEM_SAVED"),
        GAContextBuilder::getEventLabelWithContext());
}

void BrenloPricebookItemCard::backButton_clickHandler()
{
    if (!m_browser)
        return;
    // With nothing changed the browser returns to the state it had before; after changes it is
    // told to browse instead.
    if (noAnyChanges())
        m_browser->restorePreviousState();
    else
        m_browser->browse();
}

QUrl BrenloPricebookItemCard::devicePictureUrl() const
{
    return hasDevicePicture() ? m_pictureToken->url() : QUrl();
}

bool BrenloPricebookItemCard::hasDevicePicture() const
{
    return !m_saver->picture().isNull();
}

void BrenloPricebookItemCard::setDevicePicture(const QImage &picture)
{
    // The saver's copy answers hasDevicePicture() and the token feeds devicePictureUrl(), so both
    // are set before the signal makes anyone read them. A null picture clears both.
    m_saver->setPicture(picture);
    m_pictureToken->setSource(picture.isNull() ? QVariant() : QVariant::fromValue(picture));
    emit imageChanged();
}

void BrenloPricebookItemCard::takePicture(brenlo::OperationToken *token)
{
    if (!token)
        return;
    QPointer<BrenloPricebookItemCard> self(this);
    // The number is copied when the fetch starts. One begun in opening 3 is dropped if destroy()
    // has since raised the number to 4.
    const int opening = m_opening;
    const auto done = [self, token, opening] {
        // A picture that comes back after the card moved on is not this record's.
        if (!self || !token->completedResult() || self->m_opening != opening)
            return;
        const QImage picture = token->result().value<QImage>();
        // A null image, such as a result of another type, leaves the present picture in place.
        if (!picture.isNull())
            self->setDevicePicture(picture);
    };
    // A token that has already completed may not signal again, so its result is taken at once.
    // Otherwise the first change is awaited, and the connection then removes itself.
    if (token->completed())
        done();
    else
        connect(token, &brenlo::OperationToken::changed, this, done, Qt::SingleShotConnection);
}

void BrenloPricebookItemCard::itemSourceControl_cameraHandler()
{
    // The guard is tested before the right, so a missing source does not lead to a permission
    // request. The gallery handler below asks for the same "camera" right.
    if (pricebookItem() && m_sourceGuard && mayUse(QStringLiteral("camera")))
        takePicture(m_source->getFromCamera());
}

void BrenloPricebookItemCard::itemSourceControl_galleryHandler()
{
    if (pricebookItem() && m_sourceGuard && mayUse(QStringLiteral("camera")))
        takePicture(m_source->getFromFolder());
}

void BrenloPricebookItemCard::itemImage_clickHandler(const QVariant &picture)
{
    // There must be something to enlarge, either an address or a picture held by the saver; the
    // picture to show is the one the caller passes in.
    if (m_bus && (!m_imageUrl.isEmpty() || hasDevicePicture()))
        m_bus->dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, true, picture));
}

} // namespace ledgerwick
