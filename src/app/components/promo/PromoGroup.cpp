/*
 * Holds the texts of a promotion panel and carries out its three actions. Each press handler
 * counts the press, tries to open an address and then files a sales lead, in that order, so a
 * missing link or phone number stops neither the count nor the lead. Services arrive through
 * setServices, called by wired or directly. Separately, itemChange watches visibility to count
 * showings.
 */
#include "PromoGroup.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/Model.h"
#include "app/utils/ga/GAEvents.h"
#include "brenlo/services/IService.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"

#include <QQmlEngine>
#include <QUrl>

namespace ledgerwick {

PromoGroup::PromoGroup(QQuickItem *parent) : QQuickItem(parent), m_analytics(SalesLead::defaultAnalytics())
{ }

void PromoGroup::componentComplete()
{
    QQuickItem::componentComplete();
    // The starting state is recorded without being counted, so a panel that is visible from the
    // start counts only once it has been hidden and shown again.
    m_shown = isVisible();
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void PromoGroup::wired(platform::Context &context)
{
    setServices(context.get<brenlo::IService>(), context.get<Model>(), context.get<UserProfileController>(),
        context.get<platform::Settings>(), context.get<platform::UrlOpener>());
}

void PromoGroup::setServices(brenlo::IService *service, Model *model, UserProfileController *profile,
    platform::Settings *settings, platform::UrlOpener *opener)
{
    m_service = service;
    m_model = model;
    m_profile = profile;
    m_settings = settings;
    m_opener = opener;
    // salesPhone reads from the settings, so its bindings must be evaluated again.
    emit settingsChanged();
}

void PromoGroup::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Changes during creation are skipped, since m_shown has no valid starting value until
    // componentComplete.
    if (change != ItemVisibleHasChanged || !isComponentComplete())
        return;
    // isVisible takes the parents into account, so hiding and showing a surrounding screen counts
    // as a new showing.
    const bool shown = isVisible();
    if (shown && !m_shown)
        SalesLead::count(m_analytics, ads::SHOWN_INSIDE_APP, m_product);
    m_shown = shown;
}

// Generates one setter for each text property; LW_PROMO_SETTER(Product, m_product) defines
// setProduct. They share textsChanged, so a change to one makes bindings to the others evaluate
// again as well.
#define LW_PROMO_SETTER(Name, member)                                                                                  \
    void PromoGroup::set##Name(const QString &v)                                                                       \
    {                                                                                                                  \
        if (member == v)                                                                                               \
            return;                                                                                                    \
        member = v;                                                                                                    \
        emit textsChanged();                                                                                           \
    }
LW_PROMO_SETTER(BannerImage, m_banner)
LW_PROMO_SETTER(TitleText, m_title)
LW_PROMO_SETTER(DescriptionText, m_description)
LW_PROMO_SETTER(CallToActionText, m_callToAction)
LW_PROMO_SETTER(LearnMoreUrl, m_learnMore)
LW_PROMO_SETTER(NotesText, m_notes)
LW_PROMO_SETTER(Product, m_product)
#undef LW_PROMO_SETTER

QString PromoGroup::salesPhone() const
{
    return m_settings ? m_settings->text(platform::Settings::SalesPhone) : QString();
}

void PromoGroup::openUrl(const QString &url, const QString &target)
{
    Q_UNUSED(target) // the system browser decides where a page opens
    if (!m_opener || url.isEmpty())
        return;
    // The press handlers file their lead after this call, and an exception passing through would
    // skip it.
    try {
        m_opener->open(QUrl(url));
    } catch (...) {
        // Nothing of a failure shows.
    }
}

void PromoGroup::learnMorePressed()
{
    SalesLead::count(m_analytics, ads::FOLLOWED_TO_EXTERNAL, m_product);
    openUrl(m_learnMore, QStringLiteral("_blank"));
    reportToMSD();
}

void PromoGroup::callPressed()
{
    SalesLead::count(m_analytics, ads::CALL_CLICK, m_product);
    // Without a phone number no dialer opens, but the press still counts and the lead is still
    // filed.
    if (const QString phone = salesPhone(); !phone.isEmpty())
        openUrl(QStringLiteral("tel:") + phone, {});
    reportToMSD();
}

void PromoGroup::chatPressed()
{
    SalesLead::count(m_analytics, ads::CHAT_CLICK, m_product);
    // Missing settings give an empty address, which openUrl ignores.
    openUrl(m_settings ? m_settings->text(platform::Settings::ChatLink) : QString(), QStringLiteral("_blank"));
    reportToMSD();
}

void PromoGroup::reportToMSD()
{
    SalesLead::report(m_service, m_settings ? m_settings->text(platform::Settings::SalesLeadWebhook) : QString(),
        m_model, m_profile, m_product);
}

} // namespace ledgerwick
