#pragma once

#include "app/controller/VersioningController.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/model/Model.h"
#include "platform/context/Context.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cmath>
#include <functional>

namespace brenlo {
class NeighborsCacheManager;
class Timeline;
} // namespace brenlo

namespace ledgerwick {

class DrawerMenuModel;
class IPermissionModel;

/**
 * The menu that slides in from the left over the whole app: the signed-in user, the selected
 * location, the grouped options and the version. Both slides take 0.2 s on the frame ticker and
 * start from where the panel stands; a chosen option goes out 0.2 s after the choice, when the
 * panel has left. Its look (NavigationDrawer.qml) hands over the panel (`menuGroup`) and the veil
 * (`fog`), whose x and opacity only the drawer sets.
 */
class NavigationDrawer : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool menuVisible READ menuVisible WRITE setMenuVisible NOTIFY menuVisibleChange)
    Q_PROPERTY(QQuickItem *menuGroup READ menuGroup WRITE setMenuGroup NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *fog READ fog WRITE setFog NOTIFY partsChanged)
    Q_PROPERTY(ledgerwick::DrawerMenuModel *menuList READ menuList CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(double numShelfTags READ numShelfTags WRITE setNumShelfTags NOTIFY countsChanged)
    Q_PROPERTY(double numInvCount READ numInvCount WRITE setNumInvCount NOTIFY countsChanged)
    Q_PROPERTY(double numProcessingImages READ numProcessingImages WRITE setNumProcessingImages NOTIFY countsChanged)
    Q_PROPERTY(ledgerwick::UserProfileController *profile READ profile WRITE setProfile NOTIFY profileChanged)
    Q_PROPERTY(ledgerwick::Model *m READ model WRITE setModel NOTIFY locationChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY profileChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY profileChanged)
    Q_PROPERTY(QString currentLocationName READ currentLocationName NOTIFY locationChanged)
    Q_PROPERTY(QString currentLocationAccount READ currentLocationAccount NOTIFY locationChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(bool hasLossPreventionProduct READ hasLossPreventionProduct NOTIFY profileChanged)
    Q_PROPERTY(bool sliding READ sliding NOTIFY slidingChanged)
public:
    static constexpr double SHORT_DURATION = 0.2;

    explicit NavigationDrawer(QQuickItem *parent = nullptr);
    ~NavigationDrawer() override;

    /** The renderer look of an entry: the group title's for "group_title", else the option row's. */
    Q_INVOKABLE static QUrl rendererFor(const QVariantMap &entry);
    static QUrl MenuItemRenderer();
    static QUrl MenuGroupTitleRenderer();

    bool menuVisible() const { return m_menuVisible; }
    /** True slides in, false slides out, each time it is set. */
    void setMenuVisible(bool visible);
    QQuickItem *menuGroup() const { return m_panel; }
    void setMenuGroup(QQuickItem *panel);
    QQuickItem *fog() const { return m_fog; }
    void setFog(QQuickItem *fog);
    DrawerMenuModel *menuList() const { return m_menu; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    double numShelfTags() const { return m_numShelfTags; }
    void setNumShelfTags(double v);
    double numInvCount() const { return m_numInvCount; }
    void setNumInvCount(double v);
    double numProcessingImages() const { return m_numProcessingImages; }
    void setNumProcessingImages(double v);
    UserProfileController *profile() const { return m_profile; }
    void setProfile(UserProfileController *profile);
    Model *model() const { return m_model; }
    void setModel(Model *model);
    QString userName() const;
    QString userEmail() const;
    QString currentLocationName() const;
    QString currentLocationAccount() const;
    QString appVersion() const;
    bool hasLossPreventionProduct() const;
    bool sliding() const { return m_animation != nullptr; }

    /** The rights check of the rows; by default UMController::getAction. */
    void setRights(std::function<bool(const IPermissionModel &)> check);
    /** Builds the entries again (rights, counts, products). */
    void refreshEntries();

    /** A row chosen by the user: slide out, then its option. */
    Q_INVOKABLE void choose(int row);
    /** The location block: slide out, then "locations". */
    Q_INVOKABLE void locationPressed();
    /** The veil: slide out, nothing sent. */
    Q_INVOKABLE void fogPressed();
    /** The version label: the "What's New" callout at it; the drawer stays open. */
    Q_INVOKABLE void versionPressed(QQuickItem *anchor);

    void wired(platform::Context &context) override;

signals:
    void menuVisibleChange();
    /** The "itemSelected" event: the option id of the choice. */
    void itemSelected(const QString &option);
    void partsChanged();
    void selectedIndexChanged();
    void countsChanged();
    void profileChanged();
    void locationChanged();
    void slidingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void slideIn();
    void slideOut();
    void stopAnimation();
    void run(double toX, double toFog, bool in);
    void sendLater(const QString &option);
    bool allowed(const IPermissionModel &permission) const;

    bool m_menuVisible = false;
    QPointer<QQuickItem> m_panel;
    QPointer<QQuickItem> m_fog;
    DrawerMenuModel *m_menu;
    brenlo::NeighborsCacheManager *m_cache;
    brenlo::Timeline *m_animation = nullptr;
    int m_selectedIndex = -1;
    double m_numShelfTags = 0;
    double m_numInvCount = 0;
    double m_numProcessingImages = std::nan("");
    QPointer<UserProfileController> m_profile;
    QPointer<Model> m_model;
    QPointer<VersioningController> m_versions;
    std::function<bool(const IPermissionModel &)> m_allowed;
    QList<QMetaObject::Connection> m_profileConnections;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_locationConnection;
    struct Rights;
    Rights *m_rights;
};

} // namespace ledgerwick
