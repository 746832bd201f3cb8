#pragma once

#include "app/components/Card.h"
#include "app/navigation/CardOperations.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "platform/context/Context.h"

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
class MessageBus;
} // namespace platform

namespace ledgerwick {

class CycleCountItem;
class CycleCountUpload;
class IItemPicker;
class IPricebookBrowser;
class InventoryController;
class LocationInventoryModel;
class Model;
class ServiceConfig;

/**
 * The selected location's count ticket: items come in by a scanned or searched code and from the
 * item card; each entry's count is typed or picked; entries are removed or opened; the ticket is
 * uploaded to the inventory service. The entries live in the location's model, so closing the
 * card changes nothing.
 */
class CycleCountCard : public Card, public IBarcodeCard, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    /** The selected location's ticket (null without a selected location). */
    Q_PROPERTY(ledgerwick::LocationInventoryModel *inventoryModel READ inventoryModel NOTIFY inventoryModelChanged)
    /** The entry the list shows as selected: the one added last, or null after a refused addition. */
    Q_PROPERTY(ledgerwick::CycleCountItem *selectedEntry READ selectedEntry NOTIFY selectedEntryChanged)
    /** The counts offered by the picker and the callout. */
    Q_PROPERTY(QStringList countChoices READ countChoices CONSTANT)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    /** A native option picker serves the count choice (else the look's callout). */
    Q_PROPERTY(bool nativeDialogs READ nativeDialogs NOTIFY servicesChanged)
public:
    static inline const QString OPEN_CARD = QStringLiteral("openCard");
    static inline const QString CHANGE_COUNT = QStringLiteral("changeCount");
    static inline const QString REMOVE_ITEM = QStringLiteral("removeItem");

    using Analytics = std::function<void(const QString &category, const QString &action, const QVariant &label)>;

    explicit CycleCountCard(QQuickItem *parent = nullptr);
    ~CycleCountCard() override;

    LocationInventoryModel *inventoryModel() const;
    CycleCountItem *selectedEntry() const { return m_selected; }
    static QStringList countChoices();
    bool uploading() const;
    bool nativeDialogs() const { return m_dialogs; }

    struct Services
    {
        Model *model = nullptr;
        brenlo::IService *service = nullptr;
        ServiceConfig *config = nullptr;
        InventoryController *inventory = nullptr;
        IItemPicker *picker = nullptr;
        IPricebookBrowser *browser = nullptr;
        platform::MessageBus *bus = nullptr;
        /** The native option picker; null: the look's callout. */
        platform::IDialogs *dialogs = nullptr;
    };
    /** Takes the managed objects by hand (tests); wiring does the same from the context. */
    void setServices(const Services &services);
    /** The upload's analytics event (GAAppTracker by default). */
    void setAnalytics(Analytics analytics) { m_analytics = std::move(analytics); }

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** A scanned or searched code: the price book's chosen item is added with count 1. */
    Q_INVOKABLE void handleBarcodeScanned(const QString &code) override;
    /** Adds an entry to the selected location's ticket; null (and no selection) when refused. */
    Q_INVOKABLE ledgerwick::CycleCountItem *addItem(QObject *item, const QVariant &count = 1);
    /** The search control: the field's text goes to the price book, empty included. */
    Q_INVOKABLE void search(const QString &text);
    /** Asks the shell for a camera scan. */
    Q_INVOKABLE void scan();
    /** A row's action ("openCard", "removeItem", "changeCount"); `renderer` is the row. */
    Q_INVOKABLE void rowAction(
        const QString &action, ledgerwick::CycleCountItem *entry, QQuickItem *renderer = nullptr);
    /** The row's count field changed to `text` (by the user): a whole count of 0 or more, restamped. */
    Q_INVOKABLE void countTyped(ledgerwick::CycleCountItem *entry, const QString &text);
    /** A count picked for `entry` (the time stays); an empty choice changes nothing. */
    Q_INVOKABLE void countChosen(ledgerwick::CycleCountItem *entry, const QString &choice);
    /** The entry-number check box of a row. */
    Q_INVOKABLE void entryNumberToggled(ledgerwick::CycleCountItem *entry, bool checked);
    /** Uploads the selected location's ticket; nothing while an upload runs. */
    Q_INVOKABLE void upload();

    /** The count a typed text stands for: a whole number of 0 or more, 0 for anything else. */
    static double typedCount(const QString &text);

signals:
    void inventoryModelChanged();
    void selectedEntryChanged();
    void uploadingChanged();
    void servicesChanged();
    /** Raised by the rows (bubbling). */
    void itemAction(brenlo::ItemActionEvent event);
    /** The look opens its count callout at `renderer` for `entry`. */
    void countCalloutRequested(ledgerwick::CycleCountItem *entry, QQuickItem *renderer);

protected:
    void componentComplete() override;

private:
    void followModel();
    void setSelected(CycleCountItem *entry);
    void watchUpload(CycleCountUpload *upload);

    Services m_services;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<QObject> m_pickerGuard;
    QPointer<QObject> m_inventoryGuard;
    QPointer<LocationInventoryModel> m_current;
    QPointer<CycleCountItem> m_selected;
    CycleCountUpload *m_upload = nullptr;
    // An upload of an earlier wiring, still under way; freed at its end.
    QPointer<CycleCountUpload> m_finishing;
    Analytics m_analytics;
    QMetaObject::Connection m_currentConnection;
};

} // namespace ledgerwick
