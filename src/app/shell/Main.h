#pragma once

#include "app/model/FormFactorFollower.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>

namespace ledgerwick {

class ApplicationContext;
class MainLayer;
class NavigationRouter;
class ScanBarcodeHardwareUtil;
class ViewNavigator;

/**
 * The application object: the root of everything shown. It owns the navigator and the main layer
 * (as models its look renders) and the routing over them; it follows the sign-in (login view at
 * start, after sign-out and when the status turns "invalid"; the location summary after
 * `SignInMessage`), switches between the phone and tablet layouts, and drives the two busy
 * indicators and the refresh button. Its look is Main.qml (its `layerHost` holds the navigator and
 * the cards; its `busyIndicator` is the full-screen overlay).
 */
class Main : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ledgerwick::ViewNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(ledgerwick::MainLayer *mainLayer READ mainLayer CONSTANT)
    Q_PROPERTY(ledgerwick::NavigationRouter *router READ router CONSTANT)
    Q_PROPERTY(QQuickItem *layerHost READ layerHost WRITE setLayerHost NOTIFY layerHostChanged)
    Q_PROPERTY(QQuickItem *busyIndicator READ busyIndicator WRITE setBusyIndicator NOTIFY busyIndicatorChanged)
    /** "phone" or "tablet", from the model's form factor. */
    Q_PROPERTY(QString layoutState READ layoutState NOTIFY layoutStateChanged)
    Q_PROPERTY(bool tablet READ tablet NOTIFY layoutStateChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY sidebarVisibleChanged)
    /** The action bar's thin busy bar. */
    Q_PROPERTY(bool actionBarBusy READ actionBarBusy NOTIFY busyChanged)
    Q_PROPERTY(bool busyOverlayOpen READ busyOverlayOpen NOTIFY busyChanged)
    Q_PROPERTY(bool refreshVisible READ refreshVisible NOTIFY busyChanged)
    /** The drawer is open; the menu button and the drawer follow it. */
    Q_PROPERTY(bool menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY chromeChanged)
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY chromeChanged)
    Q_PROPERTY(bool menuButtonVisible READ menuButtonVisible NOTIFY chromeChanged)
    Q_PROPERTY(QString viewName READ viewName NOTIFY chromeChanged)
    Q_PROPERTY(QString locationName READ locationName NOTIFY chromeChanged)
    Q_PROPERTY(bool viewNavigatorInTransition READ viewNavigatorInTransition NOTIFY viewNavigatorInTransitionChanged)
    /** Item pixels per authored pixel. */
    Q_PROPERTY(double scale READ layoutScale CONSTANT)
    /** The drawer and the bottom bar of the look: their options go to the routing. */
    Q_PROPERTY(QQuickItem *drawer READ drawer WRITE setDrawer NOTIFY chromeItemsChanged)
    Q_PROPERTY(QQuickItem *bottomBar READ bottomBar WRITE setBottomBar NOTIFY chromeItemsChanged)
    /** The start guide while it shows, else null. */
    Q_PROPERTY(QQuickItem *startGuideLayer READ startGuideLayer NOTIFY startGuideLayerChanged)
public:
    static constexpr int AutoSignInDelayMs = 1000;
    /** Runs `fn` once after `ms` of wall time; the default is a QTimer. */
    using Scheduler = std::function<void(int ms, QObject *context, std::function<void()> fn)>;

    explicit Main(QQuickItem *parent = nullptr);
    ~Main() override;

    /**
     * Before any child exists: the rating prompt's settings and the language (the stored one when it
     * is one of the offered locales, else "en_US").
     */
    static void preinitialize(QQmlEngine *engine, ApplicationContext *context);
    /** The layout the app starts in: LW_FORM_FACTOR when set (screenshots, demos), else the device's. */
    static QString startFormFactor();
    /** Where the auto sign-in's 1 s wait runs (tests). */
    static void setScheduler(Scheduler scheduler);
    /** An error that nothing caught: both busy indicators close and analytics hears of it. */
    static void reportUncaught(const QString &description);
    static QString describe(std::exception_ptr error);

    ViewNavigator *navigator() const { return m_navigator; }
    MainLayer *mainLayer() const { return m_layer; }
    NavigationRouter *router() const { return m_router; }
    QQuickItem *layerHost() const { return m_layerHost; }
    void setLayerHost(QQuickItem *host);
    QQuickItem *busyIndicator() const { return m_busy; }
    void setBusyIndicator(QQuickItem *busy);
    QString layoutState() const;
    bool tablet() const;
    bool sidebarVisible() const;
    bool actionBarBusy() const { return m_actionBarBusy; }
    bool busyOverlayOpen() const;
    bool refreshVisible() const { return m_refreshVisible; }
    bool menu() const { return m_menu; }
    void setMenu(bool open);
    bool signedIn() const;
    bool backButtonVisible() const;
    bool menuButtonVisible() const;
    QString viewName() const;
    QString locationName() const;
    bool viewNavigatorInTransition() const;
    double layoutScale() const;
    QQuickItem *startGuideLayer() const { return m_startGuide; }
    QQuickItem *drawer() const { return m_drawer; }
    /** The drawer's open state follows `menu` and `menu` follows it. */
    void setDrawer(QQuickItem *drawer);
    QQuickItem *bottomBar() const { return m_bottomBar; }
    void setBottomBar(QQuickItem *bar);

    /** The refresh button: every visible screen that handles it reloads. */
    Q_INVOKABLE void dispatchRefresh();
    Q_INVOKABLE void backButton_clickHandler();
    /** A horizontal swipe recognised at x of the application. */
    Q_INVOKABLE void swipe(double x);
    /** The drawer's and the bottom bar's options. */
    Q_INVOKABLE void menuDrawer_itemSelectedHandler(const QString &option);

    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

signals:
    void layerHostChanged();
    void busyIndicatorChanged();
    void layoutStateChanged();
    void sidebarVisibleChanged();
    void busyChanged();
    void menuChanged();
    void chromeChanged();
    void viewNavigatorInTransitionChanged();
    void startGuideLayerChanged();
    void chromeItemsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onBrowserChange();
    void onStartGuideClose();

private:
    void creationComplete();
    void applicationCompleteHandler();
    void addedToStageHandler();
    void onSignInSuccess();
    void onSignOut();
    void onAuthStatusChange();
    void navigateToLoginView();
    void onPricebookBrowserStatusChange();
    void openBusyIndicator(QQuickItem *owner, const QString &status, bool fog);
    void closeBusyIndicator();
    void setBusy(bool value);
    void viewChangeStart();
    void elementAdded(QQuickItem *view);
    void setActionBarBusy(bool on);
    void setRefreshVisible(bool on);
    void showStartGuide();

    ViewNavigator *m_navigator;
    MainLayer *m_layer;
    NavigationRouter *m_router;
    ScanBarcodeHardwareUtil *m_wedge;
    QPointer<QQuickItem> m_layerHost;
    QPointer<QQuickItem> m_busy;
    QPointer<QQuickItem> m_startGuide;
    QPointer<QQuickItem> m_drawer;
    QPointer<QQuickItem> m_bottomBar;
    ApplicationContext *m_context = nullptr;
    bool m_actionBarBusy = false;
    bool m_refreshVisible = true;
    bool m_menu = false;
    bool m_stageDone = false;
    QMetaObject::Connection m_authConnection;
    QMetaObject::Connection m_browserConnection;
    FormFactorFollower m_formFactor;
};

} // namespace ledgerwick
