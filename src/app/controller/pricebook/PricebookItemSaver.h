#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

namespace brenlo {
class IService;
class IServiceRequest;
} // namespace brenlo
namespace platform {
class IDialogs;
}

namespace ledgerwick {

class BitmapImageUploadController;
class BrenloPricebookItemVO;
class Model;

/**
 * Saves the item card's record and checks the codes typed into it. A save is the item-setup form,
 * the read-back of the item from the JSON API and, when the read-back holds other retail values
 * than the card, the retail update; the back office's copy then replaces the record. The UPC and
 * PLU checks ask the form's ajax page whether another item holds the code. A picture from the device
 * goes up beside the read-back and is linked to the item once both the upload and the item's GTIN
 * are known; the upload and its link go on after the card closed.
 *
 * `isLoading` stays on while any save step or check runs; a save sends nothing while one runs.
 * Every answer counts only for the opening it was asked in: `open` and `close` drop the rest.
 */
class PricebookItemSaver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ledgerwick::BrenloPricebookItemVO *item READ item NOTIFY itemChanged)
    Q_PROPERTY(bool isNewItem READ isNewItem NOTIFY stateChanged)
    Q_PROPERTY(bool noAnyChanges READ noAnyChanges NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString lastUpcInput READ lastUpcInput NOTIFY stateChanged)
public:
    static inline const QString SaveGroup = QStringLiteral("itemSaveRequest");
    static inline const QString PriceGroup = QStringLiteral("savePriceRequest");
    static inline const QString CheckGroup = QStringLiteral("checkInput");
    static inline const QString FormPath = QStringLiteral("/PriceBook/ItemSetup/AccountItemSetup.php");
    static inline const QString CheckPath = QStringLiteral("/PriceBook/ItemSetup/ajax.actions.php");
    static inline const QString ItemPath = QStringLiteral("/app.php/api/brenlo/items/");
    static inline const QString UploadPath
        = QStringLiteral("/app.php/api/brenlo/items/0/images?contentType=true&type=media_lib");
    static inline const QString LinkPath = QStringLiteral("/app.php/api/brenlo/images/%1/items/%2");

    /** A form field and its value; a null value is none. */
    using Pair = std::pair<QString, QString>;
    enum class Verdict { Free, Taken, Failed };

    explicit PricebookItemSaver(QObject *parent = nullptr);
    ~PricebookItemSaver() override;

    void setServices(brenlo::IService *service, Model *model, platform::IDialogs *dialogs);
    void setUploader(BitmapImageUploadController *uploader);

    /** The picture from the device that the next save uploads; a null one uploads nothing. */
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }

    BrenloPricebookItemVO *item() const { return m_item; }
    bool isNewItem() const { return m_isNewItem; }
    bool noAnyChanges() const { return m_noAnyChanges; }
    bool isLoading() const { return m_saving || m_checks > 0; }
    QString lastUpcInput() const { return m_lastUpcInput; }

    /** The opening steps: the record edited from now on, and whether it is a proposal. */
    void open(BrenloPricebookItemVO *item, bool isNewItem);
    /** The closing steps: the save and check groups cancelled, nothing busy, the last UPC forgotten. */
    void close();

    /** The save sequence; false when nothing was sent (a required field, a save still running). */
    bool save();
    /** The UPC field was left with this text. */
    void checkUpc(const QString &text);
    /** The PLU field was left with this text; returns what the field shows ("0" clears it). */
    QString checkPlu(const QString &text);

    /** A form body from pairs: empty keys, none values (but the retail limits) and PLU "0" left out. */
    static QCborMap createItemSaveRequestPayload(const QList<Pair> &pairs);
    /** The GTIN-14 naming the item's resource. */
    static QString resourceGtin(const BrenloPricebookItemVO &item);
    /** The retail update's body: price left out when none, the limits null when none. */
    static QCborMap retailBody(const BrenloPricebookItemVO &item);
    /** Whether two records hold the same four retail texts (two nones are equal). */
    static bool sameRetail(const BrenloPricebookItemVO &a, const BrenloPricebookItemVO &b);
    /** A check's reply: free only for status "ok" and an empty UPC; taken when it names an item. */
    static Verdict verdictOf(const QCborValue &reply);

signals:
    void itemChanged();
    void stateChanged();
    void isLoadingChanged();
    /** The barcode is to be drawn again from the record. */
    void barcodeRedraw();
    /** The device picture went up for the opening it was taken in: the card shows it from `url`. */
    void pictureUploaded(const QString &url);

private:
    struct Upload
    {
        int generation = 0;
        QString id;
        QString gtin;
        bool linked = false;
    };
    void uploadPicture(const QImage &picture);
    void link(const std::shared_ptr<Upload> &upload);
    void setSaving(bool on);
    void endCheck();
    void failSave(const QCborValue &error);
    /** A request for the item's own address at the location; its failure ends that opening's save. Null
        (and the save over) when the item or the service is gone. */
    brenlo::IServiceRequest *itemRequest(int generation);
    void readBack(int generation);
    void readBackArrived(const QCborValue &data);
    void saveRetail(int generation);
    void replaceItem(BrenloPricebookItemVO *reply, bool redraw);
    void rememberOwnCodes();
    void toast(const QString &text, bool red = false);
    QString locationId() const;

    brenlo::IService *m_service = nullptr;
    QPointer<QObject> m_serviceGuard;
    QPointer<Model> m_model;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<BitmapImageUploadController> m_uploader;
    QImage m_picture;
    // A new item's upload waiting for its GTIN from a read-back; it outlives saves the back office
    // did not take, so the first one that makes the item links it.
    std::shared_ptr<Upload> m_upload;
    QPointer<BrenloPricebookItemVO> m_item;
    bool m_isNewItem = false;
    bool m_noAnyChanges = true;
    bool m_saving = false;
    int m_checks = 0;
    QString m_lastUpcInput;
    // The codes the back office holds for an existing item: typing them back needs no check.
    QString m_ownUpc, m_ownFullCode, m_ownPlu;
    // What the last form sent of the fields a refusal leaves unchanged.
    QList<Pair> m_sent;
    // Bumped by every opening and closing, so answers asked before are dropped.
    int m_generation = 0;
};

} // namespace ledgerwick
