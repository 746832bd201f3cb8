#pragma once

#include "app/components/IInfiniteListService.h"
#include "app/components/ItemList.h"
#include "brenlo/components/list/ItemActionEvent.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class AllowUserSetupPriceBookItem;
class BrenloPricebookItemVO;
class InfiniteListProvider;
class ItemSetupStationlevel;
class Model;
class PricebookBrowseController;
class SmartPricebookController;
struct SmartPricebookEvent;

/**
 * The price book's item search of the selected location, fifteen items a page, inside the
 * price-book card's "list" state. It follows the browser: browsing, a press opens the item card;
 * providing a selection, a press (or a search finding exactly one item) picks the item. A search
 * that finds nothing proposes a new item from its text; for an unknown 12-digit code it first
 * asks the outside UPC database for names and pictures. Without a selected location nothing is
 * asked and the list stays empty.
 */
class PricebookItemsList : public QQuickItem, public IInfiniteListService, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IInfiniteListService)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY searchStringChanged)
    Q_PROPERTY(QVariant searchContext READ searchContext NOTIFY stateChanged)
    Q_PROPERTY(bool allowAddNewItems READ allowAddNewItems NOTIFY stateChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY stateChanged)
    Q_PROPERTY(bool searchBegin READ searchBegin NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(int itemsPerPage READ itemsPerPage CONSTANT)
    Q_PROPERTY(ledgerwick::InfiniteListProvider *infiniteListProvider READ infiniteListProvider CONSTANT)
    /** The list of rows (a MobileList), set by the look. */
    Q_PROPERTY(QQuickItem *dataList READ dataList WRITE setDataList NOTIFY dataListChanged)
    /** What the card shows in its areas while the list shows. */
    Q_PROPERTY(QQmlListProperty<QQuickItem> topActionAreaContent READ topActionAreaContent NOTIFY areasChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> topNavigationAreaContent READ topNavigationAreaContent NOTIFY areasChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> bottomAreaContent READ bottomAreaContent NOTIFY areasChanged)
public:
    static inline const QString Group = QStringLiteral("pricebook_items");
    static inline const QString Path = QStringLiteral("/app.php/api/brenlo/items");
    static constexpr int PageSize = 15;

    explicit PricebookItemsList(QQuickItem *parent = nullptr);
    ~PricebookItemsList() override;

    QString searchString() const { return m_searchString; }
    void setSearchString(const QString &text);
    QVariant searchContext() const { return m_searchContext; }
    bool allowAddNewItems() const { return m_allowAddNewItems; }
    bool selectionMode() const { return m_selectionMode; }
    bool searchBegin() const { return m_searchBegin; }
    bool refreshing() const { return m_refreshing; }
    int itemsPerPage() const override { return PageSize; }
    void loadPage(int page) override;
    InfiniteListProvider *infiniteListProvider() const { return m_provider; }
    SmartPricebookController *smartPricebookController() const { return m_smart; }
    QQuickItem *dataList() const { return m_dataList; }
    void setDataList(QQuickItem *list);
    QQmlListProperty<QQuickItem> topActionAreaContent() { return m_topAction.property(this); }
    QQmlListProperty<QQuickItem> topNavigationAreaContent() { return m_topNavigation.property(this); }
    QQmlListProperty<QQuickItem> bottomAreaContent() { return m_bottom.property(this); }

    /** Takes the managed objects by hand (tests); wiring does the same from the context. */
    void setServices(Model *model, brenlo::IService *service, PricebookBrowseController *browser,
        platform::MessageBus *bus, const QString &lookupAddress);

    /** Where toasts go; none shows nothing. */
    void setDialogs(platform::IDialogs *dialogs) { m_dialogs = dialogs; }

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

    /** Starts the current search from page 1. */
    Q_INVOKABLE void loadData();
    /** Sends one page request. */
    Q_INVOKABLE void loadNextPage(const QString &searchString = QString(), int specificPage = 0);
    /** The search field lost its focus (or was cleared) with this text. */
    Q_INVOKABLE void searchCommitted(const QString &text);
    /** The scan mark: asks for a camera scan. */
    Q_INVOKABLE void startScan();
    /** The close button. */
    Q_INVOKABLE void closeButton_clickHandler();
    /** A press on the row at `index`. */
    Q_INVOKABLE void rowPressed(int index);
    /** A press on a row's view mark: its item card, in both modes. */
    Q_INVOKABLE void viewPressed(const QVariant &row);
    /** Removes every row and cancels what runs. */
    Q_INVOKABLE void clear();

    /** A page's items: strictly decoded, full code set, nameless ones dropped; a bad one ends the page. */
    static QVariantList itemsOf(const QCborValue &reply, QObject *parent);
    /** "upc" for a text of digits only, else "name". */
    static QString proposalProperty(const QString &text);
    Q_INVOKABLE static bool isProposal(const QVariant &row);
    Q_INVOKABLE static bool isLoadingRow(const QVariant &row);
    Q_INVOKABLE static bool isItem(const QVariant &row);
    /** The second line of a row: the full code, after "(Add New) " for a proposal. */
    Q_INVOKABLE static QString extraText(const QVariant &row);

signals:
    void searchStringChanged();
    void stateChanged();
    void dataListChanged();
    void areasChanged();
    /** A page (or a proposal) was taken into the list. */
    void change();
    /** Asks the shell for an overlay card ("permission_request"). */
    void cardNavigation(const QString &type, const QVariant &data);
    /** A row's own button, raised by the row (its view mark); heard while the list is wired. */
    void itemAction(brenlo::ItemActionEvent event);

private:
    void followBrowser();
    void pageArrived(const QCborValue &reply, bool first);
    void pageFailed(bool first);
    void proposeOrLookUp();
    void showPage(QVariantList items, bool withProposal);
    void onSmartResult(const SmartPricebookEvent &event);
    void requestPermission(QObject *permission);
    void setRefreshing(bool on);
    QString locationId() const;

    InfiniteListProvider *m_provider;
    SmartPricebookController *m_smart;
    AllowUserSetupPriceBookItem *m_setupRight;
    ItemSetupStationlevel *m_stationRight;
    ItemList m_topAction, m_topNavigation, m_bottom;
    QPointer<QQuickItem> m_dataList;
    QPointer<Model> m_model;
    brenlo::IService *m_service = nullptr;
    QPointer<QObject> m_serviceGuard;
    QPointer<PricebookBrowseController> m_browser;
    QPointer<platform::MessageBus> m_bus;
    QMetaObject::Connection m_browserChange;
    QMetaObject::Connection m_rowActions;
    platform::IDialogs *m_dialogs = nullptr;
    QString m_searchString;
    QVariant m_searchContext;
    bool m_allowAddNewItems = false;
    bool m_selectionMode = false;
    bool m_searchBegin = false;
    bool m_refreshing = false;
    bool m_hasMode = false;
    // Bumped by every page request, so a late answer of an abandoned one is dropped.
    int m_generation = 0;
};

} // namespace ledgerwick
