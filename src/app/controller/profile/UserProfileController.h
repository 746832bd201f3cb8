#pragma once

#include "app/model/UserProfile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace brenlo {
class IService;
}
namespace platform {
class IDialogs;
class MessageBus;
} // namespace platform

namespace ledgerwick {

class AuthController;
class F;
class LocationsController;
class Model;
class TagsController;
class UMController;

/**
 * The account context: the signed-in user, the account's enabled products and preferences, and
 * the loads after each sign-in. On "ok" it loads the locations; when they have loaded, the
 * preferences, the tags and the rights at once; when all four have answered it sends
 * `SignInMessage`, once per sign-in. A later successful list load repeats the three loads without
 * a message. A failed list at sign-in closes the busy overlay, and a sign-in pressed again retries.
 */
class UserProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ledgerwick::UserProfile *currentUser READ currentUser CONSTANT)
    /** Ids of `AccountProducts` as the user context lists them; null before the first that has them. */
    Q_PROPERTY(QVariant enabledProducts READ enabledProducts WRITE setEnabledProducts NOTIFY enabledProductsChanged)
    /** The answers of the current sign-in by name: -1 none yet, 0 failed, 1 succeeded. */
    Q_PROPERTY(QVariantMap initSuccessVoc READ initSuccessVoc NOTIFY initSuccessVocChanged)
public:
    static constexpr auto PreferencesPath = "/app.php/api/account/preferences";

    // No default constructor: QML then takes the context's instance through create().
    explicit UserProfileController(QObject *parent);
    static UserProfileController *create(QQmlEngine *, QJSEngine *);

    /** Wiring by the composition root. */
    void setService(brenlo::IService *service) { m_service = service; }
    void setModel(Model *model) { m_model = model; }
    void setBus(platform::MessageBus *bus) { m_bus = bus; }
    void setDialogs(platform::IDialogs *dialogs) { m_dialogs = dialogs; }
    /** The formatter set the account's preferences go to (without one, F::getInstance()). */
    void setFormatters(F *formatters);
    void setControllers(UMController *rights, LocationsController *locations, TagsController *tags);
    /** Follows the sign-in status: each change to "ok" starts the loads. */
    void setAuthController(AuthController *auth);

    UserProfile *currentUser() const { return m_currentUser; }
    QVariant enabledProducts() const { return m_enabledProducts; }
    void setEnabledProducts(const QVariant &v);
    QVariantMap initSuccessVoc() const { return m_voc; }
    /** The user id of the current sign-in record (the per-user caches carry it); empty before one. */
    QString userId() const { return m_userId; }

    /** The sign-in reached "ok" for this e-mail and user id: the loads start afresh. */
    void signedIn(const QString &email, const QString &userId);

signals:
    void enabledProductsChanged();
    void initSuccessVocChanged();

private:
    void onLoaded(int code, const QString &name);
    void loadRest();
    void loadPreferences();
    void answer(const QString &name, int code);

    UserProfile *m_currentUser;
    QVariant m_enabledProducts;
    QVariantMap m_voc;
    QString m_userId;
    bool m_signInSent = true;
    brenlo::IService *m_service = nullptr;
    Model *m_model = nullptr;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QPointer<UMController> m_rights;
    QPointer<LocationsController> m_locations;
    QPointer<TagsController> m_tags;
    QPointer<AuthController> m_auth;
    QPointer<F> m_formatters;
};

} // namespace ledgerwick
