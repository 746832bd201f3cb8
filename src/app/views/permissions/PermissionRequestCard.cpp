/*
 * Backs two cards about rights: one lists the rights a user lacks and shares a request for them,
 * the other is a note with a help link that can be dismissed. Both get their services through
 * wired(), and componentComplete() asks the context for that if it has not happened yet. The send
 * and help handlers test for their services, since either card can stand without them.
 */
#include "PermissionRequestCard.h"

#include "app/controller/profile/UserProfileController.h"
#include "app/model/UserProfile.h"
#include "app/navigation/CardRegistry.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "platform/device/UrlOpener.h"
#include "platform/settings/Settings.h"

#include <QQmlEngine>
#include <QUrl>

LW_REGISTER_CARD(permissionRequestCard, PermissionRequestCard)

namespace ledgerwick {

PermissionRequestCard::PermissionRequestCard(QQuickItem *parent) : Card(parent)
{
    setEnableFog(true);
    setSwipeable(true);
}

void PermissionRequestCard::componentComplete()
{
    Card::componentComplete();
    // A card the context has wired already is left alone, so this path does not run wired() a
    // second time.
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void PermissionRequestCard::wired(platform::Context &context)
{
    setServices(
        context.get<UserProfileController>(), context.get<platform::Settings>(), context.get<platform::IShareSheet>());
}

void PermissionRequestCard::setServices(
    UserProfileController *profile, platform::Settings *settings, platform::IShareSheet *share)
{
    // The profile and settings pointers clear themselves when their objects die. The share sheet
    // is a plain pointer, so it must outlive the card or be replaced by another call here.
    m_profile = profile;
    m_settings = settings;
    m_share = share;
}

QString PermissionRequestCard::requestText(const QString &name, const QString &lastName, const QString &email,
    const QStringList &breadcrumbs, const QString &helpBase)
{
    // The three values are filled in by one arg() call, so a name that itself contains "%2" is
    // kept as it is and not filled in again.
    return QStringLiteral("Please enable following permissions for %1 %2 (%3)").arg(name, lastName, email)
        + QStringLiteral("\n\n") + breadcrumbs.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + QStringLiteral("Learn about permission management:\n") + helpBase + ROLES_HELP_PATH;
}

void PermissionRequestCard::showRequestFor(const QVariant &breadcrumbs)
{
    QStringList names;
    // Null or undefined leaves the list empty, and the card still shows.
    if (breadcrumbs.isValid() && !breadcrumbs.isNull())
        for (const QVariant &v : breadcrumbs.toList())
            names.append(v.toString());
    showRequest(names);
}

void PermissionRequestCard::showRequest(const QStringList &breadcrumbs)
{
    // The names are replaced and announced before the card becomes visible, so it does not open on
    // the previous request.
    m_names = breadcrumbs;
    emit requiredPermissionsNamesChanged();
    setVisible(true);
}

void PermissionRequestCard::closePressed()
{
    close(false);
}

void PermissionRequestCard::sendPressed()
{
    if (!m_share)
        return;
    // Without a current user the name and email places stay blank, and the text is shared all the
    // same.
    const UserProfile *u = m_profile ? m_profile->currentUser() : nullptr;
    const QString help = m_settings ? m_settings->text(platform::Settings::HelpPages) : QString();
    m_share->share(requestText(
        u ? u->name() : QString(), u ? u->last_name() : QString(), u ? u->email() : QString(), m_names, help));
}

// The note joins the phone's location summary, which shows it until it is dismissed.
LW_REGISTER_SUMMARY_GROUP(PermissionsManagementNoteCard)

PermissionsManagementNoteCard::PermissionsManagementNoteCard(QQuickItem *parent) : Card(parent)
{
    setEnableFog(false);
    setSwipeable(false);
    setHighEmphasisStyle(true);
}

void PermissionsManagementNoteCard::componentComplete()
{
    Card::componentComplete();
    if (platform::Context *context = platform::Context::of(qmlEngine(this)); context && !context->isWired(this))
        context->wire(this);
}

void PermissionsManagementNoteCard::wired(platform::Context &context)
{
    setServices(context.get<platform::Settings>(), context.get<platform::UrlOpener>());
}

void PermissionsManagementNoteCard::setServices(platform::Settings *settings, platform::UrlOpener *opener)
{
    // As with the share sheet above, the opener is a plain pointer and must outlive its use here.
    m_settings = settings;
    m_opener = opener;
}

bool PermissionsManagementNoteCard::dismissedBefore()
{
    return EncryptedLocalStorageHelper::getValue(QString::fromLatin1(FlagKey)).toBool();
}

void PermissionsManagementNoteCard::dismissPressed()
{
    // Stored first, so a summary built on "close" already finds it.
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(FlagKey), true);
    emit closeRequested();
}

void PermissionsManagementNoteCard::helpPressed()
{
    const QString base = m_settings ? m_settings->text(platform::Settings::HelpPages) : QString();
    // Without a base the path alone would make a URL with no scheme or host, so nothing is opened.
    if (!m_opener || base.isEmpty())
        return;
    m_opener->open(QUrl(base + HELP_PATH));
}

} // namespace ledgerwick
