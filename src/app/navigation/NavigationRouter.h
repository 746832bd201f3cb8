#pragma once

#include "app/model/Model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QKeyEvent;
class QQuickItem;

namespace platform {
class MessageBus;
}

namespace ledgerwick {

class CardNavigationEvent;
class IPermissionModel;
class IPricebookBrowser;
class ImageEvent;
class MainLayer;
class ScanBarcodeEvent;
class ViewNavigator;

/**
 * What the shell shows next: menu options to navigator pushes and card shows (gated by the user's
 * rights), card requests of the bus, closing the foreground card or popping the view (back key,
 * back button, right-edge swipe), the menu on a left-edge swipe, scanned codes to the card that
 * waits for one or to the price book, and pictures full-screen. It works only on the navigator and
 * main-layer models, so it runs the same with fixture cards and views.
 */
class NavigationRouter : public QObject
{
    Q_OBJECT
public:
    /** Edge width of the swipes, in authored pixels. */
    static constexpr double EdgeWidth = 60;
    /** The views the routing pushes, by registry name. */
    static inline const QString LOGIN_VIEW = QStringLiteral("LoginView");
    static inline const QString LOCATION_MENU_VIEW = QStringLiteral("LocationMenuView");
    static inline const QString DOCFLOW_LIST_VIEW = QStringLiteral("DocflowListView");
    static inline const QString POS_JOURNAL_VIEW = QStringLiteral("POSJournalView");
    static inline const QString RECEIVE_PURCHASES_VIEW = QStringLiteral("ReceivePurschasesView");

    /** The chrome the routing drives, kept by Main. */
    struct Chrome
    {
        std::function<bool()> menuButtonVisible;
        std::function<void()> openMenu;
        std::function<bool()> tablet;
        /** Item pixels per authored pixel. */
        std::function<double()> scale;
    };
    /** Reports a screen view and an event; the defaults are GAAppTracker's. */
    struct Analytics
    {
        std::function<void(const QString &screen)> screenview;
        std::function<void(const QString &category, const QString &action, const QVariant &label)> event;
    };

    NavigationRouter(
        ViewNavigator *navigator, MainLayer *layer, Model *model, platform::MessageBus *bus, QObject *parent = nullptr);
    ~NavigationRouter() override;

    /** The model and the bus, when they come after the router (the shell's context). */
    void attach(Model *model, platform::MessageBus *bus)
    {
        m_model = model;
        m_bus = bus;
    }
    void setChrome(Chrome chrome) { m_chrome = std::move(chrome); }
    void setAnalytics(Analytics analytics) { m_analytics = std::move(analytics); }
    /** The rights check; by default UMController::getAction. */
    void setRights(std::function<bool(const IPermissionModel &)> check) { m_allowed = std::move(check); }
    void setPricebookBrowser(IPricebookBrowser *browser) { m_browser = browser; }
    /** Subscribes the handlers of the bus: card requests, scan requests, pictures, location choices. */
    void subscribe();

    /** The drawer's and the bottom bar's options. */
    Q_INVOKABLE void menuDrawer_itemSelectedHandler(const QString &option);
    void navigationEventHandler(const CardNavigationEvent &event);
    /** The foreground card closes with its animation when swipeable; else the active view is popped. */
    Q_INVOKABLE void closeForegroundElement();
    /** The application's key presses: the back key is taken (true) and closes the foreground. */
    bool onAndroidBackButtonPress(QKeyEvent *event);
    Q_INVOKABLE void backButton_clickHandler();
    /** A horizontal swipe recognised at x (application coordinates) in an application `width` wide. */
    Q_INVOKABLE void swipeHandler(double x, double width);
    Q_INVOKABLE void onBarcodeScanned(const QString &code);
    void onSWBarcodeSandRequest(const ScanBarcodeEvent &event);
    void showImageFullscreen(const ImageEvent &event);
    void onLocationSelect();

    /** The document type of a document list's title ("invoice", "fuel", "expenses", "lottery"), "" when none. */
    static QString documentTypeOfTitle(const QString &title);
    /** The code as the cards get it: one leading "0" dropped from a code longer than 12 characters. */
    static QString normaliseBarcode(const QString &code);

private slots:
    void onPanelBarcode();

private:
    bool allowed(const IPermissionModel &permission) const;
    void screenview(const QString &screen) const;
    void openDocuments(const QString &titleKey, const QString &type);
    void showScanPanel();
    bool isActive(const QString &viewName) const;
    QQuickItem *card(const QString &member) const;

    ViewNavigator *m_navigator;
    MainLayer *m_layer;
    QPointer<Model> m_model;
    platform::MessageBus *m_bus;
    Chrome m_chrome;
    Analytics m_analytics;
    std::function<bool(const IPermissionModel &)> m_allowed;
    IPricebookBrowser *m_browser = nullptr;
    struct Permissions;
    std::unique_ptr<Permissions> m_rights;
};

} // namespace ledgerwick
