#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "app/navigation/ShellServices.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "platform/context/Context.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class ListCollection;
class MessageBus;
class UrlOpener;
} // namespace platform

namespace ledgerwick {

class IItemPicker;
class Model;

/**
 * The shelf-tag basket and the sheet it prints on: items come in by a scanned or searched code and
 * from the item card; they fill the sheet's cells in basket order, or by hand; the back office
 * makes the sheet's PDF, which is stored and opened. The basket is one for the app, kept in
 * memory until sign-out.
 */
class PrintShelfTagsCard : public Card, public IBarcodeCard, public IShelfTagsCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** The basket, in the order of adding (the same item records as given). */
    Q_PROPERTY(platform::ListCollection *itemsToPrintProvider READ itemsToPrintProvider CONSTANT)
    /** The sheet's cells in reading order: a basket item or a blank record {name: ""}. */
    Q_PROPERTY(platform::ListCollection *labelsProvider READ labelsProvider CONSTANT)
    Q_PROPERTY(int colNum READ colNum NOTIFY layoutChanged)
    Q_PROPERTY(int rowNum READ rowNum NOTIFY layoutChanged)
    Q_PROPERTY(QString layoutType READ layoutType NOTIFY layoutChanged)
    Q_PROPERTY(QString shelfTagType READ shelfTagType NOTIFY shelfTagTypeChanged)
    Q_PROPERTY(QStringList layoutTypes READ layoutTypes CONSTANT)
    Q_PROPERTY(QStringList shelfTagTypes READ shelfTagTypes CONSTANT)
    Q_PROPERTY(bool uppercaseDescription READ uppercaseDescription WRITE setUppercaseDescription NOTIFY optionsChanged)
    Q_PROPERTY(bool useTaxes READ useTaxes WRITE setUseTaxes NOTIFY optionsChanged)
    /** The basket's selected item: a tap on a cell places it. */
    Q_PROPERTY(QObject *selectedItem READ selectedItem NOTIFY selectedItemChanged)
public:
    static inline const QString REMOVE_ITEM = QStringLiteral("removeItem");
    static constexpr auto PrintPath = "/pricechange/shelftags/index.php";
    /** Under the app's storage folder. */
    static constexpr auto PdfFile = "halvern/shelftags.pdf";

    using Analytics = std::function<void(const QString &category, const QString &action, const QVariant &label)>;
    using Fields = QList<QPair<QString, QString>>;

    explicit PrintShelfTagsCard(QQuickItem *parent = nullptr);
    ~PrintShelfTagsCard() override;

    platform::ListCollection *itemsToPrintProvider() const { return m_basket; }
    platform::ListCollection *labelsProvider() const { return m_labels; }
    int colNum() const { return m_colNum; }
    int rowNum() const { return m_rowNum; }
    QString layoutType() const { return m_layoutType; }
    QString shelfTagType() const { return m_shelfTagType; }
    static QStringList layoutTypes();
    static QStringList shelfTagTypes();
    bool uppercaseDescription() const { return m_uppercase; }
    void setUppercaseDescription(bool on);
    bool useTaxes() const { return m_useTaxes; }
    void setUseTaxes(bool on);
    QObject *selectedItem() const { return m_selected; }

    struct Services
    {
        Model *model = nullptr;
        brenlo::IService *service = nullptr;
        IItemPicker *picker = nullptr;
        platform::MessageBus *bus = nullptr;
        /** Long toasts; null shows none. */
        platform::IDialogs *dialogs = nullptr;
        /** Opens the stored sheet (the desktop has no share sheet). */
        platform::UrlOpener *opener = nullptr;
    };
    void setServices(const Services &services);
    void setAnalytics(Analytics analytics) { m_analytics = std::move(analytics); }

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    Q_INVOKABLE void handleBarcodeScanned(const QString &code) override;
    /** Adds a price-book item (anything else is ignored); one already there is only selected. */
    Q_INVOKABLE void addItem(QObject *item);
    Q_INVOKABLE void removeItem(QObject *item);
    /** A basket row was chosen. */
    Q_INVOKABLE void selectItem(QObject *item);
    /** Empties the basket and blanks the sheet (sign-out). */
    void clearItemsToPrint() override;
    /** A tap on cell `index`: places the selected item, or blanks a cell that holds it already. */
    Q_INVOKABLE void cellTapped(int index);
    Q_INVOKABLE void chooseLayout(const QString &label);
    Q_INVOKABLE void chooseShelfTagType(const QString &label);
    /** Asks the shell for a camera scan. */
    Q_INVOKABLE void scan();
    /** The print ("open") and share ("share") buttons. */
    Q_INVOKABLE void print();
    Q_INVOKABLE void share();
    /** The cells again from the basket, for the chosen layout. */
    Q_INVOKABLE void initLabelsProvider();

    /** The print form's fields in building order. */
    Fields formFields(const QString &station) const;
    /** Whether a print reply names the PDF (after its first character, any letter case). */
    static bool namesPdf(const QString &reply);
    /** Where the sheet is stored. */
    static QString pdfPath();

signals:
    void layoutChanged();
    void shelfTagTypeChanged();
    void optionsChanged();
    void selectedItemChanged();
    void servicesChanged();
    /** Raised by the basket rows (bubbling). */
    void itemAction(brenlo::ItemActionEvent event);
    /** A print chain ended: the file stored and opened, or not. */
    void printFinished(bool opened);

protected:
    void componentComplete() override;

private:
    void run(const QString &action);
    void download(const QString &path, const QString &action);
    void store(const QByteArray &bytes, const QString &action);
    void setSelected(QObject *item);
    void chainEnded();
    QString accountUrl() const;

    Services m_services;
    QPointer<QObject> m_pickerGuard;
    platform::ListCollection *m_basket;
    platform::ListCollection *m_labels;
    int m_colNum = 0;
    int m_rowNum = 0;
    QString m_layoutType;
    QString m_shelfTagType;
    bool m_uppercase = false;
    bool m_useTaxes = false;
    QPointer<QObject> m_selected;
    int m_chains = 0;
    Analytics m_analytics;
};

} // namespace ledgerwick
