/*
 * Shows one document as a form with page pictures and comments, and saves it. setCardData() only
 * remembers the document; the show signal runs showDocument(), which clears the form and either
 * fills it for a new document or calls loadData(). The replies of a load and of a save both end in
 * showRecord(). Late answers are told apart by two counters: m_show changes with each show, m_load
 * with each show and each record. m_images feeds the strip, while m_newImages holds just the added
 * pictures that a save has to upload.
 */
#include "DocflowDocumentCard.h"

#include "app/components/IBitmapSource.h"
#include "app/controller/UMController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/auth/AuthData.h"
#include "app/controller/auth/AuthToken.h"
#include "app/controller/docflow/ImageUploadController.h"
#include "app/controller/vendors/VendorsController.h"
#include "app/events/ImageEvent.h"
#include "app/events/Messages.h"
#include "app/model/LocationModel.h"
#include "app/model/Model.h"
#include "app/navigation/CardRegistry.h"
#include "app/services/ledgerwickservice/AsyncToken.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/Localization.h"
#include "app/utils/UUIDUtil.h"
#include "app/utils/analytics/GAAppTracker.h"
#include "app/utils/ga/GAContextBuilder.h"
#include "app/valueObjects/DocflowDocumentVO.h"
#include "brenlo/components/cache/ImageDataToken.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/async/OperationToken.h"
#include "brenlo/model/async/impl/AsyncCollection.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/net/NetworkAccessFactory.h"
#include "platform/ticker/FrameTicker.h"

#include <QCborArray>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QUrl>

#include <cmath>

LW_REGISTER_CARD(docflowDocumentCard, DocflowDocumentCard)

namespace ledgerwick {

namespace {

// A payment method's name and the id stored in the document. The id is not the position in the
// table: "Money order" stands at index 3 and has the id "4".
struct PaymentMethod
{
    const char *typeName;
    const char *typeId;
};
constexpr PaymentMethod PaymentMethods[] = {{"Cash", "0"}, {"Credit", "1"}, {"Check", "2"}, {"Money order", "4"}};

const QColor Red(0xe5, 0x39, 0x35);

// Tests for a null string, not an empty one. Callers that want empty text sent as "null" turn it
// into a null QString first.
QString orNull(const QString &text)
{
    // A member the back office never gave goes as the text "null".
    return text.isNull() ? QStringLiteral("null") : text;
}

// An entry may be a plain image or a token holding one. Anything else, such as the loading
// indicator's text, gives a null image, which callers skip.
QImage pictureOf(const QVariant &item)
{
    if (item.typeId() == QMetaType::QImage)
        return item.value<QImage>();
    if (auto *token = qobject_cast<brenlo::ImageDataToken *>(item.value<QObject *>()))
        return token->image();
    return {};
}

} // namespace

// What a save needs once its reply arrives, kept apart from the card because the card may show
// another document by then. draftIds and pictures run in step: the id at a position belongs to the
// picture at the same position.
struct DocflowDocumentCard::PendingSave
{
    QString userId;
    QStringList draftIds;
    QList<QImage> pictures;
};

DocflowDocumentCard::DocflowDocumentCard(QQuickItem *parent)
    : Card(parent), m_images(new platform::ListCollection(this)), m_newImages(new platform::ListCollection(this))
{
    setEnableFog(true);
    setSwipeable(true);
    // The document must be set before the card is shown, since showDocument() is what takes it
    // over.
    connect(this, &Card::show, this, &DocflowDocumentCard::showDocument);
}

DocflowDocumentCard::~DocflowDocumentCard()
{
    for (const auto &r : std::as_const(m_fetches))
        if (r)
            r->abort();
}

void DocflowDocumentCard::setServices(const Services &services)
{
    if (m_services.bus)
        m_services.bus->unsubscribeAll(this);
    m_services = services;
    // The service interface is cast across to its QObject side. The result is null when the
    // service is no QObject, and pressSave() then sends nothing.
    m_serviceObject = dynamic_cast<QObject *>(services.service);
    if (m_services.bus)
        m_services.bus->subscribe<RefreshDataMessage>(this, [this](const RefreshDataMessage &) {
            // A new document has no record to fetch again, so a refresh leaves the typed form
            // alone.
            if (m_document && !m_isNew)
                loadData();
        });
    // The vendor list arrives later than the card, and its change makes the pickers read
    // vendorChoices() again. The unique connection keeps a repeated setServices() from doubling
    // the signal.
    if (m_services.vendors)
        connect(m_services.vendors, &VendorsController::change, this, &DocflowDocumentCard::choicesChanged,
            Qt::UniqueConnection);
}

void DocflowDocumentCard::wired(platform::Context &context)
{
    Services s;
    s.model = context.get<Model>();
    s.service = context.get<brenlo::IService>();
    s.legacy = context.get<Ledgerwickservice>();
    s.bus = &context.bus();
    s.dialogs = context.get<platform::IDialogs>();
    s.vendors = context.get<VendorsController>();
    s.auth = context.get<AuthController>();
    s.uploads = context.get<ImageUploadController>();
    s.pictures = context.get<IBitmapSource>();
    setServices(s);
}

void DocflowDocumentCard::componentComplete()
{
    Card::componentComplete();
    // A look made by the shell wires itself to its engine's context.
    if (platform::Context *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

void DocflowDocumentCard::setCardData(const QVariant &data)
{
    // Only stored here; the form stays as it is until the next show. Data that holds no document
    // gives null, and showDocument() then leaves an empty form.
    m_data = qobject_cast<DocflowDocumentVO *>(data.value<QObject *>());
}

QString DocflowDocumentCard::text(const char *key, const char *fallback) const
{
    // An empty text or the key itself coming back counts as untranslated, and the fallback is
    // used.
    const QString t = Localization::text(key);
    return t.isEmpty() || t == QLatin1String(key) ? QString::fromUtf8(fallback) : t;
}

void DocflowDocumentCard::toast(const QString &message, bool red)
{
    if (m_services.dialogs)
        m_services.dialogs->toast(message, platform::IDialogs::Duration::Long, red ? Red : QColor());
}

bool DocflowDocumentCard::categoryVisible() const
{
    return m_document && m_document->doc_type() == QLatin1String("3");
}

QString DocflowDocumentCard::typeWord(const QString &docType)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("1"), QStringLiteral("invoice")},
        {QStringLiteral("2"), QStringLiteral("fuel")},
        {QStringLiteral("3"), QStringLiteral("expenses")},
        {QStringLiteral("4"), QStringLiteral("lottery")},
    };
    // An unlisted type gives an empty word.
    return words.value(docType);
}

QString DocflowDocumentCard::costText(double cost)
{
    // No cost and a cost of zero both leave the field empty, so pressSave() asks for a figure. A
    // cost of 12.5 becomes "12.5", without padding zeros.
    if (std::isnan(cost) || cost == 0)
        return {};
    return QString::number(cost, 'g', QLocale::FloatingPointShortest);
}

QString DocflowDocumentCard::pageUrl(const QString &accountUrl, const QString &relativePath)
{
    // The slashes at the seam are reduced to one: a base ending in "//" and the path "/docs/1.png"
    // join as base, "/", "docs/1.png".
    if (!relativePath.contains(QLatin1String("http"))) {
        QString base = accountUrl;
        while (base.endsWith(u'/'))
            base.chop(1);
        QString path = relativePath;
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        return base + u'/' + path;
    }
    // An absolute address keeps its path and query but goes to the account's own server.
    QUrl url(relativePath);
    const QUrl account(accountUrl);
    url.setScheme(account.scheme());
    url.setHost(account.host());
    // An account address without a port gives -1 here, which clears the port of the page's address
    // as well.
    url.setPort(account.port());
    url.setUserInfo(QString());
    return url.toString(QUrl::FullyEncoded);
}

QString DocflowDocumentCard::pageAuthorization() const
{
    // The scheme depends on how the user signed in: a Bearer header for an email account, the
    // OAuth form otherwise. Without a token the same header is built around an empty one.
    AuthData *auth = m_services.auth ? m_services.auth->authData() : nullptr;
    const QString token = auth && auth->token() ? auth->token()->access_token() : QString();
    if (auth && auth->useEmail())
        return QStringLiteral("Bearer ") + token;
    return QStringLiteral("OAuth access_token=\"") + token + u'"';
}

// Form fields ------------------------------------------------------------------------------------

#define LW_FIELD_SETTER(Name, member)                                                                                  \
    void DocflowDocumentCard::set##Name(const QString &t)                                                              \
    {                                                                                                                  \
        if (member == t)                                                                                               \
            return;                                                                                                    \
        member = t;                                                                                                    \
        emit formChanged();                                                                                            \
    }
// Each setter returns early on equal text, so a QML field bound both ways does not send
// formChanged() round in a loop.
LW_FIELD_SETTER(ShiftText, m_shiftText)
LW_FIELD_SETTER(DocumentNumberText, m_documentNumberText)
LW_FIELD_SETTER(TotalCostText, m_totalCostText)
LW_FIELD_SETTER(CheckNumberText, m_checkNumberText)
LW_FIELD_SETTER(CommentText, m_commentText)
#undef LW_FIELD_SETTER

QVariantList DocflowDocumentCard::vendorChoices() const
{
    if (!m_services.vendors || !m_document)
        return {};
    // The vendors depend on the document's type. Entries may be CBOR maps or ordinary variant
    // maps, and both leave here as QVariantMap, so that QML and chooseVendor() can read them by
    // key.
    brenlo::AsyncCollection *list = m_services.vendors->getCurrentLocationVendors(m_document->doc_type());
    QVariantList out;
    for (int i = 0; list && list->items() && i < list->items()->length(); ++i) {
        const QVariant v = list->items()->getItemAt(i);
        out.append(v.canConvert<QCborMap>() && v.typeId() == qMetaTypeId<QCborMap>()
                ? QVariant(v.value<QCborMap>().toVariantMap())
                : QVariant(v.toMap()));
    }
    return out;
}

// Show and load ----------------------------------------------------------------------------------

void DocflowDocumentCard::reset()
{
    // Until showDocument() sets the new document, getters that read it, such as categoryVisible(),
    // have to cope with null.
    m_document = nullptr;
    // Fresh lists for the strip: it drops work it began for earlier ones.
    m_images->deleteLater();
    // Deleted later rather than at once, because the strip may hold the old lists until
    // collectionsChanged() makes it read the new ones.
    m_newImages->deleteLater();
    m_images = new platform::ListCollection(this);
    m_newImages = new platform::ListCollection(this);
    emit collectionsChanged();
    m_categories.clear();
    m_chosenVendor.clear();
    m_chosenCategory.clear();
    m_dateText.clear();
    m_shiftText.clear();
    m_vendorText.clear();
    m_documentNumberText.clear();
    m_categoryText.clear();
    m_totalCostText.clear();
    m_paymentText.clear();
    m_checkNumberText.clear();
    m_commentText.clear();
    m_chosenDate = QDateTime();
    m_checkNumberVisible = false;
    m_comments.clear();
    m_newComments.clear();
    emit commentsChanged();
    emit choicesChanged();
    setIsLoading(false);
}

void DocflowDocumentCard::showDocument()
{
    m_commentsShown = false;
    // The right to edit is read anew at each show. m_editRight, when set, takes the place of the
    // user management switch.
    m_editable = m_editRight ? m_editRight() : UMController::editSwitch(QStringLiteral("location.docsandfiles"));
    reset();
    // Both counters move before the downloads are aborted. abort() emits finished() straight away,
    // and the handler in fetchPage() must see an outdated generation there; otherwise it would
    // remove entries from m_fetches while this loop walks over it.
    ++m_show;
    ++m_load;
    for (const auto &r : std::as_const(m_fetches))
        if (r)
            r->abort();
    m_fetches.clear();
    m_pagesLeft = 0;
    m_loadToken = nullptr;
    m_document = m_data;
    emit documentVOChanged();
    if (!m_document) {
        setTitleText(text("new_invoice", "New Invoice"));
        emit formChanged();
        return;
    }
    const QString number = m_document->document_id();
    setTitleText(number.isEmpty() ? text("new_invoice", "New Invoice") : text("invoice_n", "Invoice #") + number);
    // An empty id marks a document the back office does not know yet. There is nothing to fetch,
    // so it counts as loaded at once and pressSave() will not hold it back.
    if (m_document->id().isEmpty()) {
        m_isNew = true;
        m_loaded = true;
        m_chosenDate = m_document->date_document();
        m_dateText = m_chosenDate.toString(QString::fromLatin1(DisplayDateFormat));
        m_paymentText = m_document->payment_type_name();
        // "2" is the id of "Check" in PaymentMethods, the one method with a number to enter.
        m_checkNumberVisible = m_document->payment_type() == QLatin1String("2");
        if (categoryVisible())
            loadCategories();
        emit formChanged();
    } else {
        m_isNew = false;
        emit formChanged();
        loadData();
    }
    if (m_services.vendors)
        m_services.vendors->loadVendors(true);
}

void DocflowDocumentCard::loadData()
{
    if (!m_document || m_document->id().isEmpty() || !m_services.legacy)
        return;
    // Set to false until a record has arrived, so that pressSave() refuses to send a half-filled
    // form over the stored document.
    m_loaded = false;
    setIsLoading(true);
    AsyncToken *token = m_services.legacy->getDocflowDocumentById(m_document->id());
    // Remembered so that a refresh during the same show replaces this request; the reply of the
    // earlier one then no longer matches.
    m_loadToken = token;
    if (!token)
        return; // offline: the service told the user; the busy bar stays until the next show
    const int show = m_show;
    QPointer<DocflowDocumentCard> self(this);
    auto answered = [self, show, token](const QString &body, bool ok) {
        // The token is only compared, never followed, so it does not matter whether it still
        // exists. A reply counts only for a living card, the same show and the latest request of
        // that show.
        if (!self || show != self->m_show || self->m_loadToken != token)
            return;
        QString err;
        const QCborValue reply = brenlo::Json::parse(body.toUtf8(), &err);
        const QCborValue data = err.isEmpty() ? reply.toMap().value(QStringLiteral("data")) : QCborValue();
        // A fault or a reply without a "data" object still goes through showRecord(), with
        // whatever it holds or an empty map, to clear the busy state. m_loaded stays false then,
        // and with it saving stays closed.
        self->m_loaded = ok && data.isMap();
        self->showRecord(data.isMap() ? data : QCborValue(QCborMap()));
        emit self->loadEnded();
    };
    token->addResponder([answered](const ResultEvent &e) { answered(e.text, true); },
        [answered](const FaultEvent &e) { answered(e.text, false); }, this);
}

void DocflowDocumentCard::showRecord(const QCborValue &record)
{
    // Only m_load moves here. Page downloads of the earlier record become outdated, while
    // callbacks that compare m_show stay valid because the card still shows the same document. As
    // in showDocument(), this has to come before the aborts.
    ++m_load;
    for (const auto &r : std::as_const(m_fetches))
        if (r)
            r->abort();
    m_fetches.clear();
    m_pagesLeft = 0;
    m_images->deleteLater();
    m_newImages->deleteLater();
    // Starting from empty lists also forgets added pictures and comments. After a save they are
    // part of the request already sent, and keeping them would send them a second time.
    m_images = new platform::ListCollection(this);
    m_newImages = new platform::ListCollection(this);
    m_newComments.clear();
    m_comments.clear();

    // The document object is updated in place, so whoever handed it to setCardData() sees the new
    // values too.
    DocflowDocumentVO::updateDocument(m_document, record.isMap() ? record : QCborValue(QCborMap()));
    setTitleText(text("invoice_n", "Invoice #") + m_document->document_id());
    m_chosenDate = m_document->date_document();
    m_dateText = m_chosenDate.toString(QString::fromLatin1(DisplayDateFormat));
    m_shiftText = m_document->shift_number();
    m_vendorText = m_document->vendor_name();
    m_documentNumberText = m_document->document_id();
    m_totalCostText = costText(m_document->total_cost());
    m_paymentText = m_document->payment_type_name();
    m_checkNumberText = m_document->check_number();
    m_checkNumberVisible = m_document->payment_type() == QLatin1String("2");
    // With no vendor chosen, saveBody() falls back to the vendor id of the record.
    m_chosenVendor.clear();
    m_chosenCategory.clear();
    m_categoryText.clear();
    if (categoryVisible())
        loadCategories();

    const QCborArray pages = m_document->images().toArray();
    // Set before the loop because fetchPage() counts a page down at once when it cannot request
    // it.
    m_pagesLeft = int(pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        // One indicator per page goes in before its download starts, so places in the strip match
        // places in the document. With three pages these are 0 to 2, and a picture the user adds
        // lands at 3 or later, whatever order the downloads finish in.
        m_images->addItem(LoadingIndicator);
        fetchPage(m_load, pages.at(i).toMap());
    }
    for (const QCborValue &c : m_document->messages().toArray())
        m_comments.append(c.toMap().toVariantMap());
    emit collectionsChanged();
    emit commentsChanged();
    emit documentVOChanged();
    emit formChanged();
    emit choicesChanged();
    setIsLoading(false);
    emit focusCleared();
}

void DocflowDocumentCard::fetchPage(int generation, const QCborMap &page)
{
    const QString path = page.value(QStringLiteral("relative_file_path")).toString();
    // A network manager given through the services comes before the shared one of the factory.
    QNetworkAccessManager *network = m_services.network ? m_services.network
        : platform::NetworkAccessFactory::instance()    ? platform::NetworkAccessFactory::instance()->shared()
                                                        : nullptr;
    // A page that cannot be requested is only counted off; pageLoaded() is not sent for it.
    if (!network || path.isEmpty() || !m_services.model) {
        --m_pagesLeft;
        return;
    }
    // In memory only: the pictures carry the user's token and are not written to disk.
    QNetworkRequest request(QUrl(pageUrl(m_services.model->accountUrl(), path)));
    request.setRawHeader("Authorization", pageAuthorization().toUtf8());
    QNetworkReply *reply = network->get(request);
    m_fetches.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation, page] {
        // The reply is released before the generation check, so outdated and aborted downloads are
        // freed as well.
        reply->deleteLater();
        if (generation != m_load)
            return;
        // Done only for the current generation; for an older one the list has been, or is just
        // being, cleared by whoever raised m_load.
        m_fetches.removeAll(reply);
        QImage image;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Both tests must pass: no transport error and a 2xx status. Otherwise the image stays
        // null and the strip is left as it is.
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
            image.loadFromData(reply->readAll());
        // Saved pages stand first in the strip, in the order of the document's pages; a page
        // deleted meanwhile is no longer there and its picture is dropped.
        int index = -1;
        if (m_document && !image.isNull()) {
            const QCborArray pages = m_document->images().toArray();
            for (qsizetype i = 0; i < pages.size() && index < 0; ++i)
                if (pages.at(i) == QCborValue(page))
                    index = int(i);
        }
        if (index >= 0 && index < m_images->length()) {
            const QVariant current = m_images->getItemAt(index);
            // Only a waiting indicator is replaced, so a picture already standing at that place is
            // never overwritten.
            if (current.typeId() == QMetaType::QString && current.toString() == LoadingIndicator) {
                auto *token = new brenlo::ImageDataToken(this);
                token->setSource(image);
                m_images->setItemAt(QVariant::fromValue<QObject *>(token), index);
            }
        }
        if (--m_pagesLeft <= 0)
            m_fetches.clear();
        emit pageLoaded();
    });
}

void DocflowDocumentCard::loadCategories()
{
    // The request takes no location, yet it is sent only while one is selected.
    if (!m_services.legacy || !m_document || !m_services.model || !m_services.model->selectedLocation())
        return;
    AsyncToken *token = m_services.legacy->getDocflowDocumentExpencesCategories();
    if (!token)
        return;
    const int show = m_show;
    QPointer<DocflowDocumentCard> self(this);
    token->addResponder(
        [self, show](const ResultEvent &e) {
            // The categories belong to the show that asked for them. A reply that comes after the
            // card moved on is ignored.
            if (!self || show != self->m_show || !self->m_document)
                return;
            QString err;
            const QCborValue reply = brenlo::Json::parse(e.text.toUtf8(), &err);
            // A body that cannot be parsed leaves the present choices standing, since the list is
            // cleared only after this check.
            if (!err.isEmpty())
                return;
            self->m_categories.clear();
            for (const QCborValue &c : reply.toMap().value(QStringLiteral("data")).toArray())
                if (c.isMap())
                    self->m_categories.append(c.toMap().toVariantMap());
            // The document stores just the category's id, so its name can be shown only once the
            // list is here. The match also becomes the chosen category, which is where saveBody()
            // looks first.
            const QString wanted = self->m_document->expenses_category_id();
            if (!wanted.isEmpty())
                for (const QVariant &c : std::as_const(self->m_categories))
                    if (c.toMap().value(QStringLiteral("id")).toString() == wanted) {
                        self->m_chosenCategory = c.toMap();
                        self->m_categoryText = self->m_chosenCategory.value(QStringLiteral("name")).toString();
                        break;
                    }
            emit self->choicesChanged();
            emit self->formChanged();
        },
        {}, this);
}

// Pickers ----------------------------------------------------------------------------------------

void DocflowDocumentCard::pressDate()
{
    // Only a new document's date can be picked; a saved one goes back with the date of its record.
    if (!m_isNew || !m_document)
        return;
    if (!m_services.dialogs) {
        emit datePopUpRequested(now());
        return;
    }
    platform::IDialogs::DateDialog texts;
    texts.title = QStringLiteral("Select Date");
    texts.accept = QStringLiteral("Accept");
    texts.cancel = QStringLiteral("Cancel");
    texts.today = QStringLiteral("Today");
    QPointer<DocflowDocumentCard> self(this);
    m_services.dialogs->pickDate(
        m_chosenDate.isValid() ? m_chosenDate : now(),
        [self](const QDateTime &date) {
            // A dismissed dialog changes nothing.
            if (self && date.isValid())
                self->setChosenDate(date);
        },
        texts);
}

void DocflowDocumentCard::setChosenDate(const QDateTime &date)
{
    if (!m_isNew)
        return;
    // An invalid date falls back to the present time, so the form of a new document keeps a usable
    // date.
    m_chosenDate = date.isValid() ? date : now();
    m_dateText = m_chosenDate.toString(QString::fromLatin1(DisplayDateFormat));
    emit formChanged();
}

void DocflowDocumentCard::pressPayment()
{
    if (!m_editable || !m_services.dialogs || !m_document)
        return;
    QStringList names;
    // The options keep the order of the table, because choosePayment() turns the answer back into
    // an index.
    for (const auto &m : PaymentMethods)
        names << QString::fromLatin1(m.typeName);
    QPointer<DocflowDocumentCard> self(this);
    m_services.dialogs->options(text("select_MOP", "Select Method of Payment"), names,
        [self](int index) {
            // The list answers 0-based, -1 when dismissed; the card counts its cancel as 0.
            if (self)
                self->choosePayment(index < 0 ? 0 : index + 1);
        },
        {text("cancel", "Cancel"), QString()});
}

void DocflowDocumentCard::choosePayment(int answer)
{
    // Answers count from 1, and 0 is the cancel. Picking the third option gives index 2, so answer
    // 3, which reads PaymentMethods[2]: "Check" with the id "2", and the check number field
    // appears.
    if (answer < 1 || answer > int(std::size(PaymentMethods)) || !m_document)
        return;
    const PaymentMethod &m = PaymentMethods[answer - 1];
    m_paymentText = QString::fromLatin1(m.typeName);
    // Unlike vendor and category, the payment goes into the document object at once, and
    // saveBody() reads it from there.
    m_document->setPayment_type(QString::fromLatin1(m.typeId));
    m_document->setPayment_type_name(m_paymentText);
    const bool check = QLatin1String(m.typeId) == QLatin1String("2");
    // A fresh choice of "Check" starts with an empty number.
    if (check)
        m_checkNumberText.clear();
    m_checkNumberVisible = check;
    emit formChanged();
}

bool DocflowDocumentCard::mayPickVendor() const
{
    // Vendors can be changed on saved documents too, given the right to edit.
    return m_editable && m_document;
}

void DocflowDocumentCard::chooseVendor(const QVariant &vendor)
{
    const QVariantMap v = vendor.toMap();
    // An empty pick, such as a closed picker, keeps the earlier vendor.
    if (v.isEmpty())
        return;
    m_chosenVendor = v;
    m_vendorText = v.value(QStringLiteral("name")).toString();
    emit formChanged();
}

void DocflowDocumentCard::chooseCategory(const QVariant &category)
{
    const QVariantMap c = category.toMap();
    if (c.isEmpty())
        return;
    m_chosenCategory = c;
    m_categoryText = c.value(QStringLiteral("name")).toString();
    emit formChanged();
}

// Comments and close -----------------------------------------------------------------------------

void DocflowDocumentCard::pressComments()
{
    m_commentsShown = !m_commentsShown;
    emit formChanged();
}

void DocflowDocumentCard::pressSendComment()
{
    if (m_commentText.isEmpty())
        return;
    // The comment is kept twice: m_comments shows it at once, m_newComments holds it for the next
    // save. Nothing is sent here, and saveBody() takes over only the message and its date; the
    // other two members serve the display.
    QCborMap c;
    c.insert(QStringLiteral("message_date"), now().toString(QString::fromLatin1(RequestDateFormat)));
    c.insert(QStringLiteral("message"), m_commentText);
    c.insert(QStringLiteral("was_read"), QStringLiteral("1"));
    c.insert(QStringLiteral("user_name"), QStringLiteral("You"));
    m_newComments.append(c);
    m_comments.append(c.toVariantMap());
    m_commentText.clear();
    emit commentsChanged();
    emit formChanged();
    emit focusCleared();
    // The scroll waits one frame so that the list can take in the new comment first; sent at once,
    // it could stop at the old end.
    QPointer<DocflowDocumentCard> self(this);
    platform::FrameTicker::instance().callAfterFrames(
        1,
        [self] {
            if (self)
                emit self->scrollCommentsToEnd();
        },
        this);
}

void DocflowDocumentCard::pressClose()
{
    // With the comments open the first press only hides them; the next one closes the card.
    if (m_commentsShown) {
        m_commentsShown = false;
        emit formChanged();
        return;
    }
    close(false);
}

// Save -------------------------------------------------------------------------------------------

QCborMap DocflowDocumentCard::saveBody(const QStringList &draftIds) const
{
    // Builds the whole document as the back office expects it under "data", from the form's texts,
    // the choices and the record. It changes nothing, so m_document must be set by the caller.
    const DocflowDocumentVO *d = m_document;
    const QString format = QString::fromLatin1(RequestDateFormat);
    const QString station = m_services.model && m_services.model->selectedLocation()
        ? m_services.model->selectedLocation()->id()
        : QString();
    QString category;
    // A chosen category goes first. Without one, an expenses document (type "3") sends "0", and
    // other types send the id from the record, or the text "null" when there is none.
    if (!m_chosenCategory.isEmpty())
        category = m_chosenCategory.value(QStringLiteral("id")).toString();
    else if (d->doc_type() == QLatin1String("3"))
        category = QStringLiteral("0");
    else
        category = orNull(d->expenses_category_id().isEmpty() ? QString() : d->expenses_category_id());
    const QString vendor = !m_chosenVendor.isEmpty() ? m_chosenVendor.value(QStringLiteral("id")).toString()
                                                     : orNull(d->vendor_id().isEmpty() ? QString() : d->vendor_id());

    QCborArray images;
    // Saved pages go back unchanged and before the new ones.
    for (const QCborValue &p : d->images().toArray())
        images.append(p);
    for (const QString &id : draftIds) {
        QCborMap page;
        page.insert(QStringLiteral("is_image"), QStringLiteral("1"));
        for (const char *k : {"document_id", "page_num", "relative_file_path", "svg", "imageParams"})
            page.insert(QLatin1String(k), QStringLiteral(""));
        // The picture itself is not in the body. Its page carries only this id, and
        // queuePictures() later uploads the picture under the same one.
        page.insert(QStringLiteral("draft_id"), id);
        images.append(page);
    }
    QCborArray messages;
    // Only comments written since the last record are sent, not the ones the back office already
    // has.
    for (const QCborMap &c : m_newComments) {
        QCborMap m;
        m.insert(QStringLiteral("id"), QStringLiteral(""));
        m.insert(QStringLiteral("document_id"), QStringLiteral(""));
        m.insert(QStringLiteral("message"), c.value(QStringLiteral("message")));
        m.insert(QStringLiteral("is_operator"), QStringLiteral("0"));
        m.insert(QStringLiteral("message_date"), c.value(QStringLiteral("message_date")));
        messages.append(m);
    }

    QCborMap data;
    // The empty id goes with the POST that pressSave() uses for a new document.
    data.insert(QStringLiteral("id"), m_isNew ? QStringLiteral("") : d->id());
    data.insert(QStringLiteral("is_operator"), false);
    data.insert(QStringLiteral("date_scan"),
        m_isNew || !d->date_scan().isValid() ? QStringLiteral("") : d->date_scan().toString(format));
    // The date picker works on new documents only, so a saved one takes its date from the record.
    const QDateTime date = m_isNew ? m_chosenDate : d->date_document();
    data.insert(QStringLiteral("date_document"), date.isValid() ? date.toString(format) : QStringLiteral(""));
    data.insert(QStringLiteral("document_id"), m_documentNumberText);
    data.insert(QStringLiteral("station_id"), station);
    data.insert(QStringLiteral("shift_number"), m_shiftText);
    data.insert(QStringLiteral("vendor_id"), vendor);
    data.insert(QStringLiteral("expenses_category_id"), category);
    data.insert(QStringLiteral("document_type"), typeWord(d->doc_type()));
    data.insert(QStringLiteral("payment_type"), orNull(d->payment_type().isEmpty() ? QString() : d->payment_type()));
    data.insert(QStringLiteral("total_cost"), m_totalCostText);
    data.insert(QStringLiteral("check_number"), m_checkNumberText);
    data.insert(QStringLiteral("images"), images);
    data.insert(QStringLiteral("messages"), messages);
    QCborMap body;
    body.insert(QStringLiteral("data"), data);
    return body;
}

void DocflowDocumentCard::pressSave()
{
    // A second press while a save is out is ignored, which would otherwise create a new document
    // twice.
    if (!m_document || m_saving)
        return;
    if (!m_isNew && !m_loaded) {
        toast(text("document_not_loaded", "The document is not loaded. Refresh before saving."), true);
        return;
    }
    // The check number, the category and the comments may stay empty. The strip's length counts
    // saved pages too, even those whose picture is still loading.
    if (m_shiftText.isEmpty() || m_vendorText.isEmpty() || m_documentNumberText.isEmpty() || m_totalCostText.isEmpty()
        || m_paymentText.isEmpty() || m_images->length() == 0) {
        toast(text("all_fields_required",
                  "All fields are required. Please, fill all fields and attach at least one image."),
            true);
        return;
    }
    if (!m_services.service || !m_serviceObject)
        return;
    setIsLoading(true);
    const QString word = typeWord(m_document->doc_type());
    if (m_isNew)
        GAAppTracker::eventInteraction(QStringLiteral("DOCS_AND_FILES"), QStringLiteral("DOC_CREATED"),
            GAContextBuilder::getEventLabelWithContext({{QStringLiteral("document_type"), word}}));

    auto save = std::make_shared<PendingSave>();
    AuthData *auth = m_services.auth ? m_services.auth->authData() : nullptr;
    // The user is noted now, so the pictures are queued for whoever pressed Save even if the
    // account changes before the reply.
    save->userId = auth ? auth->getUserId() : QString();
    for (int i = 0; i < m_newImages->length(); ++i) {
        const QImage picture = pictureOf(m_newImages->getItemAt(i));
        // An entry without a picture is skipped before either list grows, which keeps ids and
        // pictures in step.
        if (picture.isNull())
            continue;
        save->pictures.append(picture);
        save->draftIds.append(m_generate ? m_generate() : UUIDUtil::generate());
    }
    const QCborMap body = saveBody(save->draftIds);
    // Read back from the body, so that the query and the body name the same station.
    const QString station = body.value(QStringLiteral("data")).toMap().value(QStringLiteral("station_id")).toString();
    brenlo::IServiceRequest *request = m_services.service->createRequest();
    if (m_isNew) {
        QCborMap query;
        query.insert(QStringLiteral("station_id"), station);
        request->url(QString::fromLatin1(DocumentsPath))->method(QStringLiteral("POST"))->urlParams(query);
    } else {
        // The id is percent-encoded to stay a single path segment; a slash inside it would
        // otherwise address something else.
        request
            ->url(QString::fromLatin1(DocumentsPath) + u'/'
                + QString::fromLatin1(QUrl::toPercentEncoding(m_document->id())))
            ->method(QStringLiteral("PUT"));
    }
    m_saving = true;
    const int show = m_show;
    QPointer<DocflowDocumentCard> self(this);
    request->contentType(QStringLiteral("application/json"))
        ->data(body)
        ->label(QStringLiteral("docflow/documents"))
        ->onResult([self, save, show](const QCborValue &saved) {
            if (!self)
                return;
            self->m_saving = false;
            // The pictures go to the queue under this save's ids, whatever the card shows now.
            self->queuePictures(*save);
            // Another document is on the card by now: its form must not be overwritten with this
            // reply, so only the end of the save is reported.
            if (show != self->m_show) {
                emit self->saveEnded(true);
                return;
            }
            self->toast(self->text("document_saved_successfully", "The document was saved."), false);
            // From here on the document counts as saved, and the next press of Save sends a PUT
            // with the id that the record holds.
            self->m_isNew = false;
            self->m_loaded = true;
            self->showRecord(saved.isMap() ? saved : QCborValue(QCborMap()));
            emit self->saveEnded(true);
        })
        ->onError([self, show](const QCborValue &) {
            if (!self)
                return;
            self->m_saving = false;
            // A failure is told only on the show it belongs to, and the typed form stays for
            // another try. The pictures stay in m_newImages, since they are queued only after a
            // successful save.
            if (show == self->m_show) {
                self->setIsLoading(false);
                self->toast(self->text("save_error_occurred", "An error occurred while saving."), true);
            }
            emit self->saveEnded(false);
        })
        ->onComplete([self](brenlo::IServiceRequest *r) {
            // A cancelled save (sign-out) frees the button again.
            if (self && r && r->status() == QLatin1String("cancelled")) {
                self->m_saving = false;
                self->setIsLoading(false);
            }
        });
}

void DocflowDocumentCard::queuePictures(const PendingSave &save)
{
    // A save without new pictures starts no upload.
    if (save.pictures.isEmpty())
        return;
    for (int i = 0; i < save.pictures.size(); ++i)
        if (m_services.uploads)
            m_services.uploads->enqueue(save.userId, save.draftIds.at(i), save.pictures.at(i));
    setIsLoading(false);
    // Sent once, after the whole batch is in the queue.
    if (m_services.bus)
        m_services.bus->dispatch(ImageEvent(ImageEvent::START_UPLOAD));
}

// Pictures -------------------------------------------------------------------------------------

void DocflowDocumentCard::addPicture(bool fromCamera)
{
    if (!m_editable || !m_document || !m_services.pictures)
        return;
    brenlo::OperationToken *token
        = fromCamera ? m_services.pictures->getFromCamera() : m_services.pictures->getFromFolder();
    // The camera or folder may answer long after the press. A picture that arrives when another
    // document is shown is dropped, so it cannot end up in the wrong one.
    const int show = m_show;
    QPointer<DocflowDocumentCard> self(this);
    token->onResult([self, show](const QVariant &v) {
        // A result that holds no image turns into a null one, which appendPicture() ignores.
        if (self && show == self->m_show)
            self->appendPicture(v.value<QImage>());
    });
}

void DocflowDocumentCard::appendPicture(const QImage &picture)
{
    if (picture.isNull())
        return;
    auto *token = new brenlo::ImageDataToken(this);
    token->setSource(picture);
    const QVariant entry = QVariant::fromValue<QObject *>(token);
    // Both lists hold the same token: one entry is waiting for the upload, the other is shown
    // behind the saved pages.
    m_newImages->addItem(entry);
    m_images->addItem(entry);
}

void DocflowDocumentCard::showFullscreen(int index)
{
    if (index < 0 || index >= m_images->length() || !m_services.bus)
        return;
    const QVariant entry = m_images->getItemAt(index);
    // A text entry is the loading indicator, so there is no picture to enlarge yet.
    if (entry.typeId() == QMetaType::QString)
        return;
    m_services.bus->dispatch(ImageEvent(ImageEvent::SHOW_IMAGE_FULLSCREEN, true, entry));
}

} // namespace ledgerwick
