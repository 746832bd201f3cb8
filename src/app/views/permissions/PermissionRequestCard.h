#pragma once

#include "app/components/Card.h"
#include "app/controller/profile/UserProfileController.h"
#include "app/navigation/CardOperations.h"
#include "platform/context/Context.h"
#include "platform/settings/Settings.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class IShareSheet;
class UrlOpener;
} // namespace platform

namespace ledgerwick {

/**
 * The card shown when the user reaches something a denied right guards: the breadcrumbs of the
 * rights, and a prepared request for them that the send button hands to the device's share sheet.
 */
class PermissionRequestCard : public Card, public platform::IWireable, public IPermissionRequestCard
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QStringList requiredPermissionsNames READ requiredPermissionsNames NOTIFY requiredPermissionsNamesChanged)
    Q_PROPERTY(QString breadcrumbsText READ breadcrumbsText NOTIFY requiredPermissionsNamesChanged)
public:
    static inline const QString ROLES_HELP_PATH
        = QStringLiteral("/Content/Admin_Tools/Role_and_Permission_Management/roles_management_permissions.htm");

    explicit PermissionRequestCard(QQuickItem *parent = nullptr);

    /** The text the send button shares. */
    static QString requestText(const QString &name, const QString &lastName, const QString &email,
        const QStringList &breadcrumbs, const QString &helpBase);

    QStringList requiredPermissionsNames() const { return m_names; }
    QString breadcrumbsText() const { return m_names.join(QLatin1Char('\n')); }
    /** The breadcrumbs (an array of texts, or null for none) replace the earlier ones; the card shows. */
    Q_INVOKABLE void showRequestFor(const QVariant &breadcrumbs);
    void showRequest(const QStringList &breadcrumbs) override;
    Q_INVOKABLE void closePressed();
    /** Shares the request text; without a share sheet nothing happens. The card stays open. */
    Q_INVOKABLE void sendPressed();

    void setServices(UserProfileController *profile, platform::Settings *settings, platform::IShareSheet *share);
    void wired(platform::Context &context) override;

signals:
    void requiredPermissionsNamesChanged();

protected:
    void componentComplete() override;

private:
    QStringList m_names;
    QPointer<UserProfileController> m_profile;
    QPointer<platform::Settings> m_settings;
    platform::IShareSheet *m_share = nullptr;
};

/**
 * The one-time note on permission management at the top of the phone's location summary: dismiss
 * stores "dontShowPermissionsManagementNote" and then sends "close"; help opens the help page.
 */
class PermissionsManagementNoteCard : public Card, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FlagKey = "dontShowPermissionsManagementNote";
    static inline const QString HELP_PATH
        = QStringLiteral("/Content/Veskmobile/veskmobile_permissions/veskmobile_permissions.htm");

    explicit PermissionsManagementNoteCard(QQuickItem *parent = nullptr);

    /** Whether the note has been dismissed on this device. */
    static bool dismissedBefore();

    Q_INVOKABLE void dismissPressed();
    Q_INVOKABLE void helpPressed();

    void setServices(platform::Settings *settings, platform::UrlOpener *opener);
    void wired(platform::Context &context) override;

signals:
    /** The "close" event: the holder removes the card. */
    void closeRequested();

protected:
    void componentComplete() override;

private:
    QPointer<platform::Settings> m_settings;
    platform::UrlOpener *m_opener = nullptr;
};

} // namespace ledgerwick
