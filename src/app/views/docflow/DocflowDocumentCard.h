#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"

#include <QCborMap>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QVariantList>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace brenlo {
class IService;
class ImageDataToken;
} // namespace brenlo
namespace platform {
class IDialogs;
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class AsyncToken;
class AuthController;
class IBitmapSource;
class DocflowDocumentVO;
class ImageUploadController;
class Ledgerwickservice;
class Model;
class VendorsController;

/**
 * One document of the document flow: its header fields, its page strip and its comments. A new
 * document is POSTed, an existing one PUT, as one JSON body; the pictures added on the device go
 * to the upload queue after a successful save. The card is reused for every document: each show
 * starts from the record the list gave, and replies for an earlier show or load are dropped.
 */
class DocflowDocumentCard : public Card, public platform::IWireable, public IDataCard
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::DocflowDocumentVO *documentVO READ documentVO NOTIFY documentVOChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY formChanged)
    Q_PROPERTY(platform::ListCollection *imagesCollection READ imagesCollection NOTIFY collectionsChanged)
    Q_PROPERTY(platform::ListCollection *newImagesCollection READ newImagesCollection NOTIFY collectionsChanged)
    Q_PROPERTY(QVariantList comments READ comments NOTIFY commentsChanged)
    Q_PROPERTY(bool commentsShown READ commentsShown NOTIFY formChanged)
    Q_PROPERTY(bool categoryVisible READ categoryVisible NOTIFY formChanged)
    Q_PROPERTY(bool checkNumberVisible READ checkNumberVisible NOTIFY formChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY formChanged)
    Q_PROPERTY(QString shiftText READ shiftText WRITE setShiftText NOTIFY formChanged)
    Q_PROPERTY(QString vendorText READ vendorText NOTIFY formChanged)
    Q_PROPERTY(QString documentNumberText READ documentNumberText WRITE setDocumentNumberText NOTIFY formChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY formChanged)
    Q_PROPERTY(QString totalCostText READ totalCostText WRITE setTotalCostText NOTIFY formChanged)
    Q_PROPERTY(QString paymentText READ paymentText NOTIFY formChanged)
    Q_PROPERTY(QString checkNumberText READ checkNumberText WRITE setCheckNumberText NOTIFY formChanged)
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY formChanged)
    /** The vendors the picker lists (maps of id and name), and the categories. */
    Q_PROPERTY(QVariantList vendorChoices READ vendorChoices NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList categoryChoices READ categoryChoices NOTIFY choicesChanged)
public:
    static constexpr auto DocumentsPath = "/app.php/docflow/documents";
    static constexpr auto DisplayDateFormat = "MM/dd/yyyy";
    static constexpr auto RequestDateFormat = "yyyy-MM-dd HH:mm:ss";
    static inline const QString LoadingIndicator = QStringLiteral("loadingIndicator");

    explicit DocflowDocumentCard(QQuickItem *parent = nullptr);
    ~DocflowDocumentCard() override;

    struct Services
    {
        Model *model = nullptr;
        brenlo::IService *service = nullptr;
        Ledgerwickservice *legacy = nullptr;
        platform::MessageBus *bus = nullptr;
        platform::IDialogs *dialogs = nullptr;
        VendorsController *vendors = nullptr;
        AuthController *auth = nullptr;
        ImageUploadController *uploads = nullptr;
        QNetworkAccessManager *network = nullptr;
        IBitmapSource *pictures = nullptr;
    };
    void setServices(const Services &services);
    void wired(platform::Context &context) override;
    /** The user's edit right; by default the rights list's answer for "location.docsandfiles". */
    void setEditRight(std::function<bool()> right) { m_editRight = std::move(right); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setIdGenerator(std::function<QString()> generate) { m_generate = std::move(generate); }

    // IDataCard: the record to show, set before the card is made visible.
    void setCardData(const QVariant &data) override;

    DocflowDocumentVO *documentVO() const { return m_document; }
    bool isNew() const { return m_isNew; }
    bool editable() const { return m_editable; }
    platform::ListCollection *imagesCollection() const { return m_images; }
    platform::ListCollection *newImagesCollection() const { return m_newImages; }
    QVariantList comments() const { return m_comments; }
    bool commentsShown() const { return m_commentsShown; }
    bool categoryVisible() const;
    bool checkNumberVisible() const { return m_checkNumberVisible; }
    QString dateText() const { return m_dateText; }
    QString shiftText() const { return m_shiftText; }
    void setShiftText(const QString &t);
    QString vendorText() const { return m_vendorText; }
    QString documentNumberText() const { return m_documentNumberText; }
    void setDocumentNumberText(const QString &t);
    QString categoryText() const { return m_categoryText; }
    QString totalCostText() const { return m_totalCostText; }
    void setTotalCostText(const QString &t);
    QString paymentText() const { return m_paymentText; }
    QString checkNumberText() const { return m_checkNumberText; }
    void setCheckNumberText(const QString &t);
    QString commentText() const { return m_commentText; }
    void setCommentText(const QString &t);
    QVariantList vendorChoices() const;
    QVariantList categoryChoices() const { return m_categories; }

    /** The show step (also run when the card becomes visible). */
    Q_INVOKABLE void showDocument();
    /** Reloads an existing document from the back office. */
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void pressDate();
    /** The in-app date pop-up's OK (its cancel changes nothing). */
    Q_INVOKABLE void setChosenDate(const QDateTime &date);
    Q_INVOKABLE void pressPayment();
    /** The option list's answer: 0 is its cancel, 1 to 4 the methods in table order. */
    void choosePayment(int answer);
    /** Whether the vendor picker may open now. */
    Q_INVOKABLE bool mayPickVendor() const;
    Q_INVOKABLE void chooseVendor(const QVariant &vendor);
    Q_INVOKABLE bool mayPickCategory() const { return !m_categories.isEmpty(); }
    Q_INVOKABLE void chooseCategory(const QVariant &category);
    Q_INVOKABLE void pressComments();
    Q_INVOKABLE void pressSendComment();
    Q_INVOKABLE void pressClose();
    Q_INVOKABLE void pressSave();
    /** A picture from the camera (or the gallery), added behind the pages. */
    Q_INVOKABLE void addPicture(bool fromCamera);
    void appendPicture(const QImage &picture);
    /** A double tap on a strip entry: the picture full screen. */
    Q_INVOKABLE void showFullscreen(int index);

    /** The page's picture address: a path joins the account URL with one "/"; a URL is re-pointed there. */
    static QString pageUrl(const QString &accountUrl, const QString &relativePath);
    /** The Authorization header of page fetches for the sign-in record. */
    QString pageAuthorization() const;
    /** The save body of the document as it stands (new pictures get the ids in `draftIds`). */
    QCborMap saveBody(const QStringList &draftIds) const;
    static QString typeWord(const QString &docType);
    /** 12.5, not 12.50; empty for no cost. */
    static QString costText(double cost);

signals:
    void documentVOChanged();
    void formChanged();
    void collectionsChanged();
    void commentsChanged();
    void choicesChanged();
    /** The look opens its pop-ups: the in-app date picker, and the comment list scrolled to its end. */
    void datePopUpRequested(const QDateTime &preset);
    void scrollCommentsToEnd();
    void focusCleared();
    /** A save or a load was answered (tests and the look). */
    void saveEnded(bool ok);
    void loadEnded();
    void pageLoaded();

protected:
    void componentComplete() override;

private:
    struct PendingSave;
    void reset();
    void showRecord(const QCborValue &record);
    void fetchPage(int generation, const QCborMap &page);
    void loadCategories();
    void toast(const QString &text, bool red);
    QString text(const char *key, const char *fallback) const;
    void queuePictures(const PendingSave &save);
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    Services m_services;
    QPointer<QObject> m_serviceObject;
    std::function<bool()> m_editRight;
    std::function<QDateTime()> m_clock;
    std::function<QString()> m_generate;
    QPointer<DocflowDocumentVO> m_data;
    QPointer<DocflowDocumentVO> m_document;
    platform::ListCollection *m_images;
    platform::ListCollection *m_newImages;
    QVariantList m_comments; // shown comment records (maps)
    QList<QCborMap> m_newComments;
    QVariantList m_categories;
    QVariantMap m_chosenVendor;
    QVariantMap m_chosenCategory;
    bool m_isNew = false;
    bool m_editable = false;
    bool m_commentsShown = false;
    bool m_checkNumberVisible = false;
    bool m_saving = false;
    /** The latest load ended with a document object (new documents need none). */
    bool m_loaded = false;
    QString m_dateText, m_shiftText, m_vendorText, m_documentNumberText, m_categoryText, m_totalCostText, m_paymentText,
        m_checkNumberText, m_commentText;
    QDateTime m_chosenDate;
    int m_show = 0; // counts shows: replies of an earlier one are dropped
    int m_load = 0; // counts loads of page pictures and documents
    int m_pagesLeft = 0;
    QList<QPointer<QNetworkReply>> m_fetches;
    QPointer<AsyncToken> m_loadToken;
};

} // namespace ledgerwick
