#pragma once

#include "app/components/ItemList.h"
#include "platform/context/Context.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
class ImageDataToken;
class OperationToken;
} // namespace brenlo
namespace platform {
class IDialogs;
class ListCollection;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class BitmapDataManager;
class BitmapImageUploadController;
class BrenloPricebookItemVO;
class IBitmapSource;
class DepartmentsCategoriesController;
class IPermissionModel;
class Model;
class PricebookBrowseController;
class PricebookItemSaver;

/**
 * The price-book card's "itemCard" child: one item of the selected location to edit, or a
 * proposal to create, with its UPC-A symbol. Every field tests its own right when touched (a
 * missing one asks for it and leaves the record alone); Save runs the saver; the count and
 * shelf-tag buttons put the item on the cycle count and into the shelf-tag basket.
 */
class BrenloPricebookItemCard : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::BrenloPricebookItemVO *pricebookItem READ pricebookItem NOTIFY pricebookItemChanged)
    Q_PROPERTY(bool isNewItem READ isNewItem NOTIFY stateChanged)
    Q_PROPERTY(bool noAnyChanges READ noAnyChanges NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString lastUpcInput READ lastUpcInput NOTIFY stateChanged)
    /** The code the symbol draws, set when the barcode is drawn (not on every change of the record). */
    Q_PROPERTY(QString barcodeText READ barcodeText NOTIFY barcodeChanged)
    Q_PROPERTY(QString codeLabel READ codeLabel NOTIFY pricebookItemChanged)
    Q_PROPERTY(QString departmentText READ departmentText NOTIFY pickersChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY pickersChanged)
    Q_PROPERTY(platform::ListCollection *departments READ departments NOTIFY pickersChanged)
    Q_PROPERTY(platform::ListCollection *categories READ categories NOTIFY pickersChanged)
    /** The picture's address, shown through the picture cache while no device picture is held. */
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageChanged)
    /** The device picture's address for an Image (empty when none is held); a save uploads it. */
    Q_PROPERTY(QUrl devicePictureUrl READ devicePictureUrl NOTIFY imageChanged)
    Q_PROPERTY(QStringList countChoices READ countChoices CONSTANT)
    Q_PROPERTY(bool showNameInput MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showCrNameInput MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showUPCAInput MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showPLUInput MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showCurrentRetail MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showMinRetail MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showMaxRetail MEMBER m_showFields CONSTANT)
    Q_PROPERTY(bool showRecomendedRetail MEMBER m_showFields CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> topActionAreaContent READ topActionAreaContent NOTIFY areasChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> topNavigationAreaContent READ topNavigationAreaContent NOTIFY areasChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> bottomAreaContent READ bottomAreaContent NOTIFY areasChanged)
public:
    static inline const QString COUNT_LATER = QStringLiteral("Add and specify Count later");

    explicit BrenloPricebookItemCard(QQuickItem *parent = nullptr);
    ~BrenloPricebookItemCard() override;

    BrenloPricebookItemVO *pricebookItem() const;
    bool isNewItem() const;
    bool noAnyChanges() const;
    bool isLoading() const;
    QString lastUpcInput() const;
    QString barcodeText() const { return m_barcodeText; }
    QString codeLabel() const;
    QString departmentText() const;
    QString categoryText() const;
    platform::ListCollection *departments() const;
    platform::ListCollection *categories() const;
    QString imageUrl() const { return m_imageUrl; }
    QUrl devicePictureUrl() const;
    bool hasDevicePicture() const;
    QStringList countChoices() const;
    PricebookItemSaver *saver() const { return m_saver; }
    QQmlListProperty<QQuickItem> topActionAreaContent() { return m_topAction.property(this); }
    QQmlListProperty<QQuickItem> topNavigationAreaContent() { return m_topNavigation.property(this); }
    QQmlListProperty<QQuickItem> bottomAreaContent() { return m_bottom.property(this); }

    /** Takes the managed objects by hand (tests); wiring takes the context's. Null dialogs: in-app pickers, no toasts.
     */
    void setServices(brenlo::IService *service, Model *model, PricebookBrowseController *browser,
        platform::MessageBus *bus, platform::IDialogs *dialogs, DepartmentsCategoriesController *departments);

    /** Where pictures come from: the camera and gallery, and URLs; the uploader of a save. */
    void setPictureServices(IBitmapSource *source, BitmapDataManager *urls, BitmapImageUploadController *uploader);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** The opening steps: the browser's item, its picture and its barcode. */
    Q_INVOKABLE void init();
    /** The closing steps. */
    Q_INVOKABLE void destroy();

    /**
     * Whether the control may be used now: "name", "crname", "price", "min_retail", "max_retail",
     * "recommended_retail", "department", "category", "upc", "plu", "camera", "count", "shelfTags".
     * Without its right the permission is asked for (the count and shelf-tag buttons only stay dim)
     * and false returned.
     */
    Q_INVOKABLE bool mayUse(const QString &control);
    /** The same answer without asking; bindings read it beside `UMController.revision`. */
    Q_INVOKABLE bool hasRight(const QString &control) const;
    Q_INVOKABLE void nameCommitted(const QString &text);
    Q_INVOKABLE void crNameCommitted(const QString &text);
    /** A retail field ("price", "min_retail", "max_retail", "recommended_retail") was left. */
    Q_INVOKABLE void retailCommitted(const QString &field, const QString &text);
    Q_INVOKABLE void upcInput_focusOutHandler(const QString &text);
    /** Returns the text the PLU field shows afterwards. */
    Q_INVOKABLE QString pluLabel_focusOutHandler(const QString &text);
    /** A picker row: "{id}|{name}", "-" for a missing part. */
    Q_INVOKABLE static QString departmentCategoryListLabelFunction(const QVariant &row);
    Q_INVOKABLE void departmentChosen(const QVariant &row);
    Q_INVOKABLE void categoryChosen(const QVariant &row);
    Q_INVOKABLE void clearDepartment();
    Q_INVOKABLE void clearCategory();
    /** The count button: the dialogs' option list, else `countCalloutRequested`. */
    Q_INVOKABLE void inventoryCountButton_clickHandler();
    Q_INVOKABLE void countChosen(const QString &choice);
    Q_INVOKABLE void shelfTagsButton_clickHandler();
    Q_INVOKABLE void saveButton_clickHandler();
    Q_INVOKABLE void backButton_clickHandler();
    /** The camera and gallery buttons: a picture that comes back is held and shown. */
    Q_INVOKABLE void itemSourceControl_cameraHandler();
    Q_INVOKABLE void itemSourceControl_galleryHandler();
    /** A tap on the picture with what it shows. */
    Q_INVOKABLE void itemImage_clickHandler(const QVariant &picture);

    /** A figure typed into a retail field as the card keeps it: "1234.50", "-5.00"; NaN as empty. */
    static QString retailText(const QString &typed);
    /**
     * A stored retail figure as its field shows it: with two fraction digits, as the card writes it
     * ("1.5" shows "1.50"); none stays empty and a text that is no figure shows as it stands.
     */
    Q_INVOKABLE static QString shownRetail(const QString &stored);
    /** The warning of the retail check for the record, or empty. */
    static QString retailWarning(const BrenloPricebookItemVO &item);

signals:
    void pricebookItemChanged();
    void stateChanged();
    void isLoadingChanged();
    void barcodeChanged();
    void pickersChanged();
    void imageChanged();
    void areasChanged();
    /** No option dialog: the look opens its count list. */
    void countCalloutRequested();
    /** Asks the shell for an overlay card ("permission_request"). */
    void cardNavigation(const QString &type, const QVariant &data);

private:
    void showBarcode();
    void takePicture(brenlo::OperationToken *token);
    void setDevicePicture(const QImage &picture);
    void toast(const QString &text, bool longer = false);
    void requestPermission(const QObject *permission);
    IPermissionModel *rightOf(const QString &control) const;
    QString indexText(bool department) const;

    PricebookItemSaver *m_saver;
    ItemList m_topAction, m_topNavigation, m_bottom;
    QPointer<PricebookBrowseController> m_browser;
    QPointer<platform::MessageBus> m_bus;
    QPointer<DepartmentsCategoriesController> m_departments;
    platform::IDialogs *m_dialogs = nullptr;
    QMetaObject::Connection m_departmentsChange, m_categoriesChange;
    IBitmapSource *m_source = nullptr;
    QPointer<QObject> m_sourceGuard;
    QPointer<BitmapDataManager> m_urls;
    brenlo::ImageDataToken *m_pictureToken = nullptr;
    // Bumped by every opening and closing: a picture asked for earlier serves no later record.
    int m_opening = 0;
    QString m_barcodeText;
    QString m_imageUrl;
    bool m_showFields = true;
    // One permission object of each right the card tests.
    IPermissionModel *m_editItem, *m_currentRetail, *m_minRetail, *m_maxRetail, *m_recommendedRetail, *m_department,
        *m_category, *m_cycleCount, *m_shelfTags;
};

} // namespace ledgerwick
