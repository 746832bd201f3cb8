#pragma once

#include "app/components/ListCallout.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/controller/promo/SalesLead.h"
#include "app/model/Model.h"
#include "app/utils/DeviceUtil.h"
#include "platform/context/Context.h"
#include "platform/settings/Settings.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brenlo {
class IService;
}
namespace platform {
class UrlOpener;
}

namespace ledgerwick {

class IPermissionModel;

/**
 * The strip of large buttons at the foot of the app: the locations list, a scan, the documents
 * (a pick list of four kinds), the inventory count and shelf tags; a vertical swipe scans too.
 * A button whose right is denied shows disabled and sends nothing. Without the back-office
 * product the promotion strip shows, with a call and a chat link that each file a sales lead.
 */
class AppBottomBar : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double numShelfTags READ numShelfTags WRITE setNumShelfTags NOTIFY countsChanged)
    Q_PROPERTY(double numInvCount READ numInvCount WRITE setNumInvCount NOTIFY countsChanged)
    Q_PROPERTY(double numProcessingImages READ numProcessingImages WRITE setNumProcessingImages NOTIFY countsChanged)
    Q_PROPERTY(ledgerwick::ListCallout *docsAndFilesCallout READ docsAndFilesCallout WRITE setDocsAndFilesCallout NOTIFY
            docsAndFilesCalloutChanged)
    Q_PROPERTY(QStringList docsAndFilesCalloutArrayCollection READ docsAndFilesCalloutArrayCollection CONSTANT)
    Q_PROPERTY(bool scanAllowed READ scanAllowed NOTIFY rightsChanged)
    Q_PROPERTY(bool docsAllowed READ docsAllowed NOTIFY rightsChanged)
    Q_PROPERTY(bool cycleCountAllowed READ cycleCountAllowed NOTIFY rightsChanged)
    Q_PROPERTY(bool shelfTagsAllowed READ shelfTagsAllowed NOTIFY rightsChanged)
    Q_PROPERTY(bool promoVisible READ promoVisible NOTIFY promoVisibleChanged)
    Q_PROPERTY(QString salesPhone READ salesPhone NOTIFY settingsChanged)
public:
    explicit AppBottomBar(QQuickItem *parent = nullptr);
    ~AppBottomBar() override;

    double numShelfTags() const { return m_numShelfTags; }
    void setNumShelfTags(double v);
    double numInvCount() const { return m_numInvCount; }
    void setNumInvCount(double v);
    double numProcessingImages() const { return m_numProcessingImages; }
    void setNumProcessingImages(double v);
    ListCallout *docsAndFilesCallout() const { return m_callout; }
    void setDocsAndFilesCallout(ListCallout *callout);
    /** The texts of "merchandise_invoices", "fuel_invoices", "expense_invoices", "lottery_invoices". */
    QStringList docsAndFilesCalloutArrayCollection() const;
    bool scanAllowed() const;
    bool docsAllowed() const;
    bool cycleCountAllowed() const;
    bool shelfTagsAllowed() const;
    bool promoVisible() const;
    QString salesPhone() const;

    /** Wires by hand (tests): the request service, model, profile, settings and URL opener. */
    void setServices(brenlo::IService *service, Model *model, UserProfileController *profile,
        platform::Settings *settings, platform::UrlOpener *opener);
    void setRights(std::function<bool(const IPermissionModel &)> check);
    void setAnalytics(SalesLead::Analytics analytics) { m_analytics = std::move(analytics); }

    /** "locations", "scan", "docs", "cycle_count" or "shelf_tags". */
    Q_INVOKABLE void pressButton(const QString &button, QQuickItem *anchor = nullptr);
    /** A vertical swipe recognised at `y` of the bar. */
    Q_INVOKABLE void swipe(double y);
    /** The pick list closed: the option of the kind whose text equals `result`. */
    Q_INVOKABLE void calloutClosed(bool commit, const QVariant &result);
    Q_INVOKABLE void callPressed();
    Q_INVOKABLE void chatPressed();
    /** The sales-lead form with the back-office product. */
    Q_INVOKABLE void reportToMSD();

    void wired(platform::Context &context) override;

signals:
    void itemSelected(const QString &option);
    void countsChanged();
    void docsAndFilesCalloutChanged();
    void rightsChanged();
    void promoVisibleChanged();
    void settingsChanged();

protected:
    void componentComplete() override;

private:
    bool allowed(const IPermissionModel &permission) const;
    void openUrl(const QString &url, const QString &target);

    double m_numShelfTags = 0;
    double m_numInvCount = 0;
    double m_numProcessingImages = 0;
    QPointer<ListCallout> m_callout;
    brenlo::IService *m_service = nullptr;
    QPointer<Model> m_model;
    QPointer<UserProfileController> m_profile;
    QPointer<platform::Settings> m_settings;
    platform::UrlOpener *m_opener = nullptr;
    std::function<bool(const IPermissionModel &)> m_allowed;
    SalesLead::Analytics m_analytics;
    QPointer<DeviceUtil> m_device;
    QMetaObject::Connection m_productsConnection;
    struct Rights;
    Rights *m_rights;
};

/** A big button of the bar and of cards' action rows: glyph, second glyph, caption and badge. */
class BottomBarButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY changed)
    Q_PROPERTY(QString secondaryIcon READ secondaryIcon WRITE setSecondaryIcon NOTIFY changed)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText WRITE setBadgeText NOTIFY changed)
    Q_PROPERTY(bool badgeVisible READ badgeVisible NOTIFY changed)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY changed)
public:
    static constexpr double HEIGHT = 90;

    explicit BottomBarButton(QQuickItem *parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString &v);
    QString secondaryIcon() const { return m_secondaryIcon; }
    void setSecondaryIcon(const QString &v);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &v);
    QString badgeText() const { return m_badgeText; }
    void setBadgeText(const QString &v);
    /** An empty text or "0" shows no badge. */
    bool badgeVisible() const { return !m_badgeText.isEmpty() && m_badgeText != QLatin1String("0"); }
    bool disabled() const { return m_disabled; }
    void setDisabled(bool v);

    /** A press: "clicked", unless disabled. */
    Q_INVOKABLE void press();

signals:
    void changed();
    void clicked();

private:
    QString m_icon, m_secondaryIcon, m_labelText, m_badgeText;
    bool m_disabled = false;
};

} // namespace ledgerwick
