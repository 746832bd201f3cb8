/*
 * Carries one item card's traffic with the back office as a chain in which one answer starts the
 * next step: save() posts the form, readBackArrived() holds the stored item against m_sent,
 * saveRetail() follows if needed, and replaceItem() swaps in the stored record. Code checks and
 * the picture upload run beside that chain. Its callbacks hold a QPointer to the saver, and those
 * that touch the card also compare the generation they were asked in with m_generation.
 * setServices() and open() have to come before save(), which returns false without a service or an
 * item.
 */
#include "PricebookItemSaver.h"

#include "app/controller/pictures/BitmapImageUploadController.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/utils/UPCAGenerator.h"
#include "app/valueObjects/BrenloPricebookItemVO.h"
#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "platform/dialogs/IDialogs.h"

#include <QColor>

namespace ledgerwick {

namespace {

const QString ProblemSaving = QStringLiteral("There seems to be a problem saving the item.");
const QString Required = QStringLiteral("UPC, Description and CR Description are required.");
const QString ProblemImage = QStringLiteral("There seems to be a problem saving the item's image.");

QString text(const char *key, const char *english)
{
    // qtTrId() returns the id itself when no translation is loaded, so a result equal to the key
    // means the English text has to be used.
    const QString t = qtTrId(key);
    return t != QLatin1String(key) ? t : QString::fromUtf8(english);
}

QString saveError(const QString &detail = QString())
{
    const QString head = text("error_save_item", "Could not save the item.");
    // With Required as detail and no translation this reads "Could not save the item. UPC,
    // Description and CR Description are required."
    return detail.isEmpty() ? head : head + u' ' + detail;
}

QString messageOf(const QCborValue &error)
{
    // An error that is no map, or has no text under "message", gives an empty string, and
    // saveError() then shows its first sentence alone.
    return error.isMap() ? error.toMap().value(QStringLiteral("message")).toString() : QString();
}

// Null and empty strings both count as no value here, unlike in createItemSaveRequestPayload(),
// which tests for null alone.
bool none(const QString &v)
{
    return v.isEmpty();
}

bool hasData(const QCborValue &data)
{
    if (data.isUndefined() || data.isNull())
        return false;
    if (data.isMap())
        return !data.toMap().isEmpty();
    if (data.isString())
        return !data.toString().isEmpty();
    // Numbers, booleans and arrays, even an empty array, pass as data; whether they make an item
    // is left to mapStrict().
    return true;
}

} // namespace

PricebookItemSaver::PricebookItemSaver(QObject *parent) : QObject(parent)
{ }

PricebookItemSaver::~PricebookItemSaver()
{
    // m_service is a raw pointer and dangles once the service is deleted. The guard turns null at
    // that moment, so it is the guard that has to be tested before m_service is used.
    if (m_serviceGuard) {
        m_service->cancel(SaveGroup);
        m_service->cancel(PriceGroup);
        m_service->cancel(CheckGroup);
    }
}

void PricebookItemSaver::setServices(brenlo::IService *service, Model *model, platform::IDialogs *dialogs)
{
    m_service = service;
    // A service that is not a QObject leaves the guard null, and the saver then behaves as if it
    // had no service.
    m_serviceGuard = dynamic_cast<QObject *>(service);
    m_model = model;
    m_dialogs = dialogs;
}

void PricebookItemSaver::setUploader(BitmapImageUploadController *uploader)
{
    m_uploader = uploader;
}

QString PricebookItemSaver::locationId() const
{
    LocationModel *location = m_model ? m_model->selectedLocation() : nullptr;
    return location ? location->id() : QString();
}

void PricebookItemSaver::toast(const QString &text, bool red)
{
    if (m_dialogs)
        m_dialogs->toast(text, platform::IDialogs::Duration::Long, red ? QColor(0xFF0000) : QColor());
}

void PricebookItemSaver::open(BrenloPricebookItemVO *item, bool isNewItem)
{
    // Requests of the previous opening are not cancelled here, as they are in close(); the new
    // number alone makes their answers count for nothing.
    ++m_generation;
    m_item = item;
    m_isNewItem = isNewItem;
    m_noAnyChanges = true;
    m_lastUpcInput.clear();
    m_sent.clear();
    m_picture = QImage();
    m_upload.reset();
    // Needs m_item and m_isNewItem already set, since it reads both.
    rememberOwnCodes();
    setSaving(false);
    // Answers from the previous opening return before endCheck(), so the counter would never come
    // down by itself and isLoading would stay on.
    m_checks = 0;
    emit isLoadingChanged();
    emit stateChanged();
    emit itemChanged();
}

void PricebookItemSaver::close()
{
    // Raised before the cancelling, so a callback run from within cancel() would already find its
    // generation out of date.
    ++m_generation;
    if (m_serviceGuard) {
        m_service->cancel(SaveGroup);
        m_service->cancel(PriceGroup);
        m_service->cancel(CheckGroup);
    }
    m_lastUpcInput.clear();
    m_picture = QImage();
    // A new item's upload still waits for its read-back, which is cancelled: it is not linked.
    m_upload.reset();
    // Set directly instead of through setSaving(), so that one isLoadingChanged covers both the
    // save flag and the check counter.
    m_saving = false;
    m_checks = 0;
    emit isLoadingChanged();
    emit stateChanged();
}

void PricebookItemSaver::rememberOwnCodes()
{
    // A new item has no stored codes, so all three stay empty. After an "Add" has been read back
    // m_isNewItem is already false, and the call from replaceItem() then records the codes of the
    // item just made.
    const bool existing = m_item && !m_isNewItem;
    m_ownUpc = existing ? m_item->upc() : QString();
    m_ownFullCode = existing ? m_item->product_full_code() : QString();
    m_ownPlu = existing ? m_item->plu() : QString();
}

void PricebookItemSaver::setSaving(bool on)
{
    if (on == m_saving)
        return;
    m_saving = on;
    emit isLoadingChanged();
}

void PricebookItemSaver::endCheck()
{
    // Checks can overlap, so they are counted: with two running, the first answer takes the
    // counter from 2 to 1 and isLoading stays true until the second one arrives.
    m_checks = std::max(0, m_checks - 1);
    emit isLoadingChanged();
}

QCborMap PricebookItemSaver::createItemSaveRequestPayload(const QList<Pair> &pairs)
{
    // For these keys a null value is itself sent as null, while any other key with a null value is
    // left out.
    static const QStringList limits {
        QStringLiteral("min_retail"), QStringLiteral("max_retail"), QStringLiteral("recommended_retail")};
    QCborMap out;
    for (const auto &[key, value] : pairs) {
        if (key.isEmpty())
            continue;
        // The test is for null, not for empty: a field holding "" is still sent, as an empty
        // value.
        if (value.isNull() && !limits.contains(key))
            continue;
        // "0" stands for no PLU, as it does in checkPlu() and in m_sent. The pair
        // {"ItemData[PLU]", "0"} adds nothing to the body, while "4011" goes in unchanged.
        if (key == QLatin1String("ItemData[PLU]") && value == QLatin1String("0"))
            continue;
        out.insert(key, value.isNull() ? QCborValue(QCborValue::Null) : QCborValue(value));
    }
    return out;
}

QString PricebookItemSaver::resourceGtin(const BrenloPricebookItemVO &item)
{
    // A proposal (no code type) or a UPC-E item has no full code of its own type: the back
    // office's GTIN names it, else its code read as a UPC-A.
    const QString own = UPCAGenerator::toGTIN(item.upc(), item.gtintype());
    // The order matters: the code read by its own type wins, then the stored GTIN, and the UPC-A
    // reading is returned whatever it yields.
    if (!own.isEmpty())
        return own;
    if (!item.gtin().isEmpty())
        return item.gtin();
    return UPCAGenerator::toGTIN(item.upc(), UPCAGenerator::CODE_UPCA);
}

QCborMap PricebookItemSaver::retailBody(const BrenloPricebookItemVO &item)
{
    const auto value = [](const QString &v) { return none(v) ? QCborValue(QCborValue::Null) : QCborValue(v); };
    QCborMap body;
    if (!none(item.price()))
        body.insert(QStringLiteral("price"), item.price());
    // The three limits are in every body, so one emptied on the card goes out as null and not as a
    // missing key.
    body.insert(QStringLiteral("min_retail"), value(item.min_retail()));
    body.insert(QStringLiteral("max_retail"), value(item.max_retail()));
    body.insert(QStringLiteral("recommended_retail"), value(item.recommended_retail()));
    return body;
}

bool PricebookItemSaver::sameRetail(const BrenloPricebookItemVO &a, const BrenloPricebookItemVO &b)
{
    // The comparison is by text and not by amount: "1.5" against "1.50" counts as different and
    // leads to a retail update.
    const auto same = [](const QString &x, const QString &y) { return (none(x) && none(y)) || x == y; };
    return same(a.price(), b.price()) && same(a.recommended_retail(), b.recommended_retail())
        && same(a.min_retail(), b.min_retail()) && same(a.max_retail(), b.max_retail());
}

PricebookItemSaver::Verdict PricebookItemSaver::verdictOf(const QCborValue &reply)
{
    if (!reply.isMap() || reply.toMap().isEmpty())
        return Verdict::Failed;
    const QCborMap m = reply.toMap();
    const QCborValue holder = m.value(QStringLiteral("UPC"));
    // A named holder is looked for before the status, so {"status": "error", "UPC": "123"} is
    // Taken. With status "ok", a missing, null or empty UPC is Free, while a number there is
    // Failed. PLU checks read the same "UPC" key.
    if (holder.isString() && !holder.toString().isEmpty())
        return Verdict::Taken;
    if (m.value(QStringLiteral("status")).toString() != QLatin1String("ok"))
        return Verdict::Failed;
    return holder.isUndefined() || holder.isNull() || holder.isString() ? Verdict::Free : Verdict::Failed;
}

// True means that the form was handed to the service, not that the item was stored. The outcome
// comes later, as itemChanged or as a toast.
bool PricebookItemSaver::save()
{
    // A second press while a save runs would send the form again.
    if (m_saving || !m_item || !m_serviceGuard)
        return false;
    BrenloPricebookItemVO &item = *m_item;
    // A typed code reaches the record only after a Free verdict, or when it is the item's own. A
    // code still being checked is therefore not in the form, which carries whatever the record
    // held before.
    if (none(item.name()) || none(item.crname()) || none(item.upc()) || none(item.product_full_code())) {
        toast(saveError(Required));
        return false;
    }
    // From the first save that gets past the required fields noAnyChanges reads false, and it
    // stays so until the next open().
    if (m_noAnyChanges) {
        m_noAnyChanges = false;
        emit stateChanged();
    }
    const bool add = m_isNewItem;
    QCborMap query;
    // An edit names the item by its UPC in the address as well; a new item has nothing stored to
    // name yet.
    if (!add)
        query.insert(QStringLiteral("ItemData[UPC]"), item.upc());
    query.insert(QStringLiteral("text_hidden"), add ? QStringLiteral("Add") : QStringLiteral("Edit"));
    // The first part of each pair is the record's property name, since readBackArrived() looks the
    // stored value up by it. A PLU of "0" is noted as null because the form leaves it out, and
    // null entries are not compared.
    m_sent = {{QStringLiteral("name"), item.name()}, {QStringLiteral("crname"), item.crname()},
        {QStringLiteral("plu"), item.plu() == QLatin1String("0") ? QString() : item.plu()},
        {QStringLiteral("customcategoryid"), item.customcategoryid()},
        {QStringLiteral("departmentid"), item.departmentid()}};
    // ItemData[UPC] carries the full code and dbUPC the record's own upc() text. Null fields drop
    // out on the way through createItemSaveRequestPayload().
    const QCborMap body = createItemSaveRequestPayload({{QStringLiteral("text_hidden"), QStringLiteral("Save")},
        {QStringLiteral("oTDType"), add ? QStringLiteral("add") : QStringLiteral("edit")},
        {QStringLiteral("ItemData[UPC]"), item.product_full_code()}, {QStringLiteral("dbUPC"), item.upc()},
        {QStringLiteral("ItemData[PLU]"), item.plu()}, {QStringLiteral("ItemData[Name]"), item.name()},
        {QStringLiteral("ItemData[CRName]"), item.crname()},
        {QStringLiteral("ItemData[CustomCategoryId]"), item.customcategoryid()},
        {QStringLiteral("ItemData[DepartmentId]"), item.departmentid()},
        {QStringLiteral("ItemData[GiftCardTermsId]"), QStringLiteral("1")},
        {QStringLiteral("ItemData[skuCdeType]"), QStringLiteral("0")},
        {QStringLiteral("ifConfirm"), QStringLiteral("1")}});
    // The flag stays up across all steps of the save, so every way the chain can end has to lower
    // it: failSave(), the exits of readBackArrived(), the answer in saveRetail() and a null from
    // itemRequest().
    setSaving(true);
    QPointer<PricebookItemSaver> self(this);
    const int generation = m_generation;
    m_service->createRequest()
        ->url(FormPath)
        ->method(brenlo::RequestMethod::POST)
        ->urlParams(query)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(body)
        ->group(SaveGroup)
        ->onResult([self, generation](const QCborValue &) {
            if (!self || self->m_generation != generation)
                return;
            self->readBack(generation);
            // A new item's picture that went up with a save the back office did not take waits
            // for this one's read-back; it goes up again only if that upload failed.
            if (!self->m_picture.isNull() && !self->m_upload)
                self->uploadPicture(self->m_picture);
        })
        ->onError([self, generation](const QCborValue &error) {
            if (self && self->m_generation == generation)
                self->failSave(error);
        });
    return true;
}

void PricebookItemSaver::failSave(const QCborValue &error)
{
    // The record, the picture and a waiting upload are left as they are, so the save can be
    // pressed again.
    toast(saveError(messageOf(error)));
    setSaving(false);
}

brenlo::IServiceRequest *PricebookItemSaver::itemRequest(int generation)
{
    // The item is held by a QPointer and may have been deleted between two steps of the save.
    if (!m_item || !m_serviceGuard) {
        setSaving(false);
        return nullptr;
    }
    QCborMap query;
    query.insert(QStringLiteral("stations[]"), locationId());
    QPointer<PricebookItemSaver> self(this);
    // Callers add their result handler, and for the update the method and body, to the request
    // returned here. This relies on the request not going out before they have done so.
    return m_service->createRequest()
        ->url(ItemPath + resourceGtin(*m_item))
        ->urlParams(query)
        ->group(PriceGroup)
        ->onError([self, generation](const QCborValue &error) {
            if (self && self->m_generation == generation)
                self->failSave(error);
        });
}

void PricebookItemSaver::readBack(int generation)
{
    brenlo::IServiceRequest *request = itemRequest(generation);
    if (!request)
        return;
    QPointer<PricebookItemSaver> self(this);
    request->onResult([self, generation](const QCborValue &data) {
        if (self && self->m_generation == generation)
            self->readBackArrived(data);
    });
}

void PricebookItemSaver::readBackArrived(const QCborValue &data)
{
    // Only a read-back that returns the saved item gives a new item's picture its GTIN; until then
    // the upload waits for the next save's read-back.
    const std::shared_ptr<Upload> upload = m_upload;
    // Leaving here or at one of the next two exits keeps m_upload and m_isNewItem, so another save
    // of a new item is again an "Add" and its picture still waits.
    if (!hasData(data)) {
        toast(ProblemSaving);
        setSaving(false);
        return;
    }
    // The saver is handed over as the parent, so an accepted reply lives as long as the saver; a
    // reply that will not become the record is deleted below.
    auto *reply = brenlo::ObjectMapper::mapStrict<BrenloPricebookItemVO>(data, nullptr, this);
    if (!reply) {
        toast(saveError(QString::fromUtf8(brenlo::Json::stringify(data))));
        setSaving(false);
        return;
    }
    // A form the back office did not take answers like one it took: the read-back tells. Then
    // the item read back may be another one (a refused "Add" of a known code), so its retail is
    // left alone and the card keeps what was typed.
    for (const auto &[field, sent] : std::as_const(m_sent)) {
        // A null value was not in the form, so the stored one says nothing about whether the form
        // was taken.
        if (sent.isNull())
            continue;
        const QString stored = reply->property(field.toLatin1().constData()).toString();
        // Outer spaces are ignored: "Cola " sent and "Cola" stored count as the same. A name in
        // m_sent that is no property of the record would read as empty and look like a refusal.
        if (stored.trimmed() != sent.trimmed()) {
            delete reply;
            toast(text("item_changes_not_saved", "Not every change was taken."), true);
            setSaving(false);
            return;
        }
    }
    // Turned off as soon as the item is known to exist, so that a save after a failed retail
    // update goes out as an "Edit".
    if (m_isNewItem) {
        m_isNewItem = false;
        emit stateChanged();
        // A new item's picture is linked to the GTIN the back office gave it.
        m_upload.reset();
        if (upload) {
            // link() sends nothing if the upload has not delivered its id yet; the upload's own
            // callback then finds the GTIN set here and links.
            upload->gtin = reply->gtin();
            link(upload);
        }
    }
    if (m_item && !sameRetail(*m_item, *reply)) {
        // The card keeps its record until the retail update answers; the GTIN is the back office's.
        m_item->setGtin(reply->gtin());
        delete reply;
        saveRetail(m_generation);
        return;
    }
    // Lowered before the record is replaced, so listeners to itemChanged no longer see this save
    // as running.
    setSaving(false);
    replaceItem(reply, true);
}

void PricebookItemSaver::saveRetail(int generation)
{
    brenlo::IServiceRequest *request = itemRequest(generation);
    if (!request)
        return;
    QPointer<PricebookItemSaver> self(this);
    // Goes to the address the read-back used, built from the card's record, which still holds the
    // retail values typed.
    request->method(brenlo::RequestMethod::PUT)
        ->contentType(brenlo::RequestContentType::APPLICATION_JSON)
        ->data(retailBody(*m_item))
        ->onResult([self, generation](const QCborValue &data) {
            if (!self || self->m_generation != generation)
                return;
            self->setSaving(false);
            auto *reply
                = hasData(data) ? brenlo::ObjectMapper::mapStrict<BrenloPricebookItemVO>(data, nullptr, self) : nullptr;
            // The form's fields are stored by now and just the retail answer is unusable, so the
            // card keeps its record.
            if (!reply) {
                self->toast(ProblemSaving);
                return;
            }
            self->replaceItem(reply, false);
        });
}

void PricebookItemSaver::uploadPicture(const QImage &picture)
{
    const QString base = m_model ? m_model->accountUrl() : QString();
    auto upload = std::make_shared<Upload>();
    upload->generation = m_generation;
    // An existing item already has its GTIN, so its picture can be linked as soon as the upload
    // ends.
    if (!m_isNewItem && m_item)
        upload->gtin = m_item->gtin();
    // Only a new item's upload is parked for the read-back. The callback below holds its own
    // reference, so close() can drop m_upload without ending the upload.
    m_upload = m_isNewItem ? upload : nullptr;
    if (!m_uploader) {
        toast(ProblemImage);
        return;
    }
    brenlo::OperationToken *token = m_uploader->upload(base + UploadPath, QVariant::fromValue(picture), "itemImage");
    QPointer<PricebookItemSaver> self(this);
    const auto done = [self, upload, token] {
        // The token's changed signal may come before the upload has finished, and such calls are
        // ignored.
        if (!token->completed() || !self)
            return;
        const QVariantMap data = token->completedResult() ? token->result().toMap() : QVariantMap();
        const QString id = data.value(QStringLiteral("id")).toString();
        const QString url = data.value(QStringLiteral("full_path")).toString();
        if (id.isEmpty() || url.isEmpty()) {
            // The picture stays, so the next save of a new item uploads it again.
            if (self->m_upload == upload)
                self->m_upload.reset();
            self->toast(ProblemImage);
            return;
        }
        upload->id = id;
        // Shown and dropped only by the opening it was taken in; the link goes out whatever shows.
        if (self->m_generation == upload->generation) {
            self->m_picture = QImage();
            emit self->pictureUploaded(url);
        }
        self->link(upload);
    };
    // A token that is already complete is handled at once, as waiting could miss a signal that has
    // passed.
    if (token->completed())
        done();
    else
        connect(token, &brenlo::OperationToken::changed, this, done);
}

void PricebookItemSaver::link(const std::shared_ptr<Upload> &upload)
{
    // Called from both the upload and the read-back, whichever comes last. If the upload ends
    // first, id is set and gtin empty, so nothing goes out; the read-back then fills gtin and its
    // call sends the link.
    if (!upload || upload->linked || upload->id.isEmpty() || upload->gtin.isEmpty() || !m_serviceGuard)
        return;
    // Set before sending, so a second call cannot link twice. The request belongs to none of the
    // cancelled groups, which lets it outlast close().
    upload->linked = true;
    m_service->createRequest()->url(LinkPath.arg(upload->id, upload->gtin))->method(brenlo::RequestMethod::PATCH);
}

void PricebookItemSaver::replaceItem(BrenloPricebookItemVO *reply, bool redraw)
{
    // Must be set before rememberOwnCodes(), which copies the full code that checkUpc() later puts
    // back.
    reply->setProduct_full_code(UPCAGenerator::toProductCodeWithCheckDigit(reply->upc(), reply->gtintype()));
    // Earlier copies are kept (with the saver): the browser's saved levels may still name one.
    m_item = reply;
    rememberOwnCodes();
    emit itemChanged();
    if (redraw)
        emit barcodeRedraw();
}

void PricebookItemSaver::checkUpc(const QString &fieldText)
{
    // Leaving the field again with the same text asks nothing. The raw text is compared, not the
    // code made from it.
    if (fieldText.isEmpty() || fieldText == m_lastUpcInput || !m_item)
        return;
    m_lastUpcInput = fieldText;
    emit stateChanged();
    // Typed back, an existing item's own code needs no check: the back office would name the item itself.
    if (!m_isNewItem && fieldText == m_ownUpc) {
        // The record may have taken another code since, so both stored codes are put back
        // together.
        m_item->setUpc(m_ownUpc);
        m_item->setProduct_full_code(m_ownFullCode);
        return;
    }
    const QString upc = UPCAGenerator::toUPC(fieldText);
    const QString full = UPCAGenerator::toProductCodeWithCheckDigit(upc, UPCAGenerator::CODE_UPCA);
    if (!m_serviceGuard)
        return;
    QCborMap body;
    body.insert(QStringLiteral("action"), QStringLiteral("checkInput"));
    body.insert(QStringLiteral("parameter"), QStringLiteral("UPC"));
    body.insert(QStringLiteral("UPC"), full);
    // Raised once per request and lowered once by its answer, unless open() or close() has reset
    // the counter in between.
    ++m_checks;
    emit isLoadingChanged();
    QPointer<PricebookItemSaver> self(this);
    QPointer<BrenloPricebookItemVO> item = m_item;
    const int generation = m_generation;
    const auto done = [self, item, generation, upc, full](Verdict verdict) {
        if (!self || self->m_generation != generation)
            return;
        self->endCheck();
        // A save may have replaced the record while the check ran, and the code must then not be
        // written into either copy. The null test is needed because two cleared pointers would
        // compare equal.
        if (verdict == Verdict::Free && item && item == self->m_item) {
            item->setUpc(upc);
            item->setProduct_full_code(full);
        } else if (verdict == Verdict::Taken) {
            // The record keeps its former code, and m_lastUpcInput keeps the refused text, so
            // leaving the field unchanged does not ask again.
            self->toast(QStringLiteral("This UPC already exists"));
        } else if (verdict == Verdict::Failed) {
            // Not knowing, the same code is checked again when the field is next left.
            self->m_lastUpcInput.clear();
            emit self->stateChanged();
            self->toast(text("code_check_failed", "Could not check the code."), true);
        }
    };
    m_service->createRequest()
        ->url(CheckPath)
        ->method(brenlo::RequestMethod::POST)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(body)
        ->group(CheckGroup)
        ->onResult([done](const QCborValue &reply) { done(verdictOf(reply)); })
        ->onError([done](const QCborValue &) { done(Verdict::Failed); });
}

QString PricebookItemSaver::checkPlu(const QString &fieldText)
{
    const QString plu = fieldText == QLatin1String("0") ? QString() : fieldText;
    if (plu.isEmpty() || !m_item)
        return plu;
    // As with the UPC, the back office would report the item itself as the holder of its own PLU.
    if (!m_isNewItem && plu == m_ownPlu) {
        m_item->setPlu(m_ownPlu);
        return plu;
    }
    if (!m_serviceGuard)
        return plu;
    QCborMap body;
    body.insert(QStringLiteral("action"), QStringLiteral("checkInput"));
    body.insert(QStringLiteral("parameter"), QStringLiteral("PluValue"));
    body.insert(QStringLiteral("PLU"), plu);
    ++m_checks;
    emit isLoadingChanged();
    QPointer<PricebookItemSaver> self(this);
    QPointer<BrenloPricebookItemVO> item = m_item;
    const int generation = m_generation;
    const auto done = [self, item, generation, plu](Verdict verdict) {
        if (!self || self->m_generation != generation)
            return;
        self->endCheck();
        // The record takes the PLU here and not when it is typed, so a taken or unchecked one
        // never gets into the form from this method.
        if (verdict == Verdict::Free && item && item == self->m_item)
            item->setPlu(plu);
        else if (verdict == Verdict::Taken)
            self->toast(QStringLiteral("This PLU already exists"));
        else if (verdict == Verdict::Failed)
            self->toast(text("code_check_failed", "Could not check the code."), true);
    };
    m_service->createRequest()
        ->url(CheckPath)
        ->method(brenlo::RequestMethod::POST)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(body)
        ->group(CheckGroup)
        ->onResult([done](const QCborValue &reply) { done(verdictOf(reply)); })
        ->onError([done](const QCborValue &) { done(Verdict::Failed); });
    // Returned before the answer is in: the field shows the typed PLU while the record may still
    // hold the former one.
    return plu;
}

} // namespace ledgerwick
