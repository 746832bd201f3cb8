/*
 * Declares the panel's interface to QML and to the code that supplies its services. Texts come in
 * through properties with one common change signal, while the phone number is read-only and taken
 * from the settings. The press methods are meant to be called from the panel's look. Counting
 * works from construction on, but opening an address needs setServices to have run with an opener.
 */
#pragma once

#include "app/controller/profile/UserProfileController.h"
#include "app/controller/promo/SalesLead.h"
#include "app/model/Model.h"
#include "platform/context/Context.h"
#include "platform/settings/Settings.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brenlo {
// Declared by name only, which is enough for the raw pointers held below. SalesLead needs its full
// header, because m_analytics is a member by value.
class IService;
}
namespace platform {
class UrlOpener;
}

namespace ledgerwick {

/**
 * The panel that stands in for a product the account lacks: banner, texts, and learn more, call
 * and chat, each counted in analytics and filing a sales lead. Each turn from hidden to visible
 * counts as "SHOWN_INSIDE_APP". The embedding screen sets the texts and `product` and shows it.
 */
class PromoGroup : public QQuickItem, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bannerImage READ bannerImage WRITE setBannerImage NOTIFY textsChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText WRITE setDescriptionText NOTIFY textsChanged)
    Q_PROPERTY(QString callToActionText READ callToActionText WRITE setCallToActionText NOTIFY textsChanged)
    Q_PROPERTY(QString learnMoreUrl READ learnMoreUrl WRITE setLearnMoreUrl NOTIFY textsChanged)
    Q_PROPERTY(QString notesText READ notesText WRITE setNotesText NOTIFY textsChanged)
    Q_PROPERTY(QString product READ product WRITE setProduct NOTIFY textsChanged)
    Q_PROPERTY(QString salesPhone READ salesPhone NOTIFY settingsChanged)
public:
    explicit PromoGroup(QQuickItem *parent = nullptr);

    QString bannerImage() const { return m_banner; }
    void setBannerImage(const QString &v);
    QString titleText() const { return m_title; }
    void setTitleText(const QString &v);
    QString descriptionText() const { return m_description; }
    void setDescriptionText(const QString &v);
    QString callToActionText() const { return m_callToAction; }
    void setCallToActionText(const QString &v);
    QString learnMoreUrl() const { return m_learnMore; }
    void setLearnMoreUrl(const QString &v);
    QString notesText() const { return m_notes; }
    void setNotesText(const QString &v);
    QString product() const { return m_product; }
    void setProduct(const QString &v);
    QString salesPhone() const;

    // Replaces all five at once, so a null argument clears the one held before.
    void setServices(brenlo::IService *service, Model *model, UserProfileController *profile,
        platform::Settings *settings, platform::UrlOpener *opener);
    // Replaces the default set in the constructor. Showings and presses counted afterwards go to
    // the new one.
    void setAnalytics(SalesLead::Analytics analytics) { m_analytics = std::move(analytics); }

    Q_INVOKABLE void learnMorePressed();
    Q_INVOKABLE void callPressed();
    Q_INVOKABLE void chatPressed();
    /** The sales-lead form with this panel's product. */
    Q_INVOKABLE void reportToMSD();

    // Calls setServices with what the context holds, replacing services set earlier by hand.
    void wired(platform::Context &context) override;

signals:
    void textsChanged();
    // Emitted by setServices only; an edit to the phone number inside the settings object does not
    // raise it here.
    void settingsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void openUrl(const QString &url, const QString &target);

    QString m_banner, m_title, m_description, m_callToAction, m_learnMore, m_notes, m_product;
    // A raw pointer, not cleared when its object dies, so the service must outlive the panel. The
    // same holds for m_opener.
    brenlo::IService *m_service = nullptr;
    // The guarded pointers turn null when their object is destroyed, which the checks on
    // m_settings rely on.
    QPointer<Model> m_model;
    QPointer<UserProfileController> m_profile;
    QPointer<platform::Settings> m_settings;
    platform::UrlOpener *m_opener = nullptr;
    SalesLead::Analytics m_analytics;
    // The visibility last seen; comparing with it makes only a change from hidden to visible
    // count.
    bool m_shown = false;
};

} // namespace ledgerwick
