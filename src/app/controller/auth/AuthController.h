#pragma once

#include "AuthData.h"
#include "AuthStatus.h"
#include "brenlo/services/IAuthController.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;

namespace brenlo {
class IAuthorizable;
class IServiceRequest;
} // namespace brenlo
namespace platform {
class MessageBus;
class Settings;
} // namespace platform

namespace ledgerwick {

class Ledgerwickservice;
class Model;
class ServiceConfig;

/**
 * The one sign-in object. Signs in by e-mail and password in stages, one per authorize(): a token
 * from the identity server's password grant, then the account's own back-office URL from the main
 * host, then the hand-off of both to the request service, the model and the legacy service. A 401
 * (the request service's auth error or AuthErrorMessage) fetches a new token with the stored
 * credentials and keeps the status.
 */
class AuthController : public QObject, public brenlo::IAuthController
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ledgerwick::AuthData *authData READ authData CONSTANT)
    /** "unknown", "invalid" or "ok". */
    Q_PROPERTY(QString authStatus READ authStatus NOTIFY authStatusChange)
    /** The identity server's base URL. */
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)
public:
    static constexpr auto TokenPath = "/auth/realms/cid/protocol/openid-connect/token";
    static constexpr auto AccountUrlPath = "/app.php/api/account/url";
    static constexpr auto ClientId = "oidc";

    /** Loads the sign-in record; `settings` give the client secret and the numbered server. */
    AuthController(platform::Settings *settings, Model *model, ServiceConfig *config, QObject *parent = nullptr);
    ~AuthController() override;
    /** QML gets the context's instance. */
    static AuthController *create(QQmlEngine *, QJSEngine *);

    AuthData *authData() const { return m_authData; }
    QString authStatus() const { return m_authStatus; }
    QString endpoint() const { return m_endpoint; }
    void setEndpoint(const QString &endpoint);

    /** The request service; its auth errors reach onServiceAuthError() from now on. */
    void setService(brenlo::IAuthorizable *service);
    brenlo::IAuthorizable *service() const { return m_service; }
    /** The legacy service, whose calls are dropped when another user signs in. */
    void setLegacyService(Ledgerwickservice *legacy);
    /** AuthErrorMessage on this bus starts a re-authorization. */
    void setBus(platform::MessageBus *bus);
    /** The HTTP client of both sign-in requests. */
    void setNetwork(QNetworkAccessManager *network);

    /** Starts a sign-in with these credentials; `email` and `password` come trimmed from the login screen. */
    Q_INVOKABLE void authorizeByEmail(
        const QString &email, const QString &password, const QString &account = QString());
    /** Runs the next stage, or hands the token off when nothing is missing. */
    void authorize() override;
    /** A back-office call was answered with 401: fetch a new token with the stored credentials. */
    void onServiceAuthError();

    /** Turns an account URL into the https base URL; empty for no host or a scheme other than http(s). */
    static QString secureEndpoint(const QString &accountUrl);

signals:
    /** `authStatus` took a different value. */
    void authStatusChange();
    void endpointChanged();

private:
    void setStatus(const QString &status);
    void requestToken();
    void requestEndpoint();
    void handOff();
    brenlo::IServiceRequest *newRequest();

    QPointer<platform::Settings> m_settings;
    QPointer<Model> m_model;
    QPointer<ServiceConfig> m_config;
    AuthData *m_authData;
    QString m_authStatus;
    QString m_endpoint;
    brenlo::IAuthorizable *m_service = nullptr;
    QMetaObject::Connection m_authErrorConnection;
    QPointer<Ledgerwickservice> m_legacy;
    QPointer<platform::MessageBus> m_bus;
    int m_busSubscription = 0;
    QPointer<QNetworkAccessManager> m_network;
    /** The user of the last "ok"; another user's sign-in drops that user's requests. */
    QString m_signedInUser;
};

} // namespace ledgerwick
