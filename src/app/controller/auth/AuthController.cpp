/*
 * Signs a user in step by step: authorize() looks at the stored AuthData and starts whatever is
 * still missing, first a token, then the account endpoint, then the hand-off to the services. Each
 * successful reply saves its part and calls authorize() again. An authorization error from the
 * service or the message bus drops the token and enters the same path. The result is told through
 * the status, which becomes OK only after everything has been handed over.
 */
#include "AuthController.h"

#include "AccountUrlVO.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/model/ServiceConfig.h"
#include "app/services/ledgerwickservice/Ledgerwickservice.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/IAuthorizable.h"
#include "brenlo/services/impl/RequestAuthType.h"
#include "brenlo/services/impl/RequestContentType.h"
#include "brenlo/services/impl/RequestMethod.h"
#include "brenlo/services/impl/ServiceRequest.h"
#include "platform/context/Context.h"
#include "platform/context/MessageBus.h"
#include "platform/settings/Settings.h"

#include <QCborMap>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace ledgerwick {

Q_LOGGING_CATEGORY(lcAuth, "lw.auth")

namespace {

const QString Bearer = brenlo::RequestAuthType::BEARER;

} // namespace

AuthController::AuthController(platform::Settings *settings, Model *model, ServiceConfig *config, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_model(model),
      m_config(config),
      m_authData(AuthData::load(this)),
      m_authStatus(AuthStatus::UNKNOWN)
{
    // This is the server that TokenPath is appended to. The endpoint inside AuthData is another
    // thing: the account URL taken from the main host's reply.
    if (settings)
        m_endpoint = settings->text(QString::fromLatin1(platform::Settings::IdentityServer));
}

// Both callbacks capture `this`, so they are detached before the object goes away.
AuthController::~AuthController()
{
    if (m_authErrorConnection)
        disconnect(m_authErrorConnection);
    if (m_bus && m_busSubscription)
        m_bus->unsubscribe(m_busSubscription);
}

AuthController *AuthController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<AuthController>(engine);
}

void AuthController::setEndpoint(const QString &endpoint)
{
    if (endpoint == m_endpoint)
        return;
    m_endpoint = endpoint;
    emit endpointChanged();
}

void AuthController::setService(brenlo::IAuthorizable *service)
{
    // The old connection goes first, so an error of a replaced service can't restart the sign-in.
    // A null service just detaches.
    if (m_authErrorConnection)
        disconnect(m_authErrorConnection);
    m_authErrorConnection = {};
    m_service = service;
    if (service)
        m_authErrorConnection = service->onAuthError(this, [this] { onServiceAuthError(); });
}

void AuthController::setLegacyService(Ledgerwickservice *legacy)
{
    m_legacy = legacy;
}

void AuthController::setBus(platform::MessageBus *bus)
{
    // Must run before m_bus is replaced, because the subscription number belongs to the old bus; 0
    // stands for no subscription.
    if (m_bus && m_busSubscription)
        m_bus->unsubscribe(m_busSubscription);
    m_busSubscription = 0;
    m_bus = bus;
    if (bus)
        m_busSubscription
            = bus->subscribe<AuthErrorMessage>(this, [this](const AuthErrorMessage &) { onServiceAuthError(); });
}

void AuthController::setNetwork(QNetworkAccessManager *network)
{
    m_network = network;
}

void AuthController::setStatus(const QString &status)
{
    // A repeated status emits nothing. A token renewal that ends in OK again therefore stays
    // unnoticed by listeners such as DepartmentsCategoriesController.
    if (status == m_authStatus)
        return;
    m_authStatus = status;
    emit authStatusChange();
}

void AuthController::authorizeByEmail(const QString &email, const QString &password, const QString &account)
{
    AuthData *d = m_authData;
    d->setUseEmail(true);
    d->setEmail(email);
    d->setPassword(password);
    d->setAccount(account.isNull() ? QStringLiteral("") : account);
    // With endpoint and token both cleared, authorize() has to begin at the token request and
    // can't reuse the previous account's values.
    d->setEndpoint(QString());
    d->setToken(nullptr);
    d->save();
    // Leaving OK here makes the coming OK a real change, so listeners load again even when the
    // same user signs in.
    setStatus(AuthStatus::UNKNOWN);
    // Nothing the last user asked for may go out under another user's sign-in.
    if (!m_signedInUser.isEmpty() && m_signedInUser != d->getUserId()) {
        if (m_service)
            m_service->dropAll();
        if (m_legacy)
            m_legacy->cancelAll();
        m_signedInUser.clear();
    }
    authorize();
}

// Runs once per step: after authorizeByEmail() the first call asks for a token, the second, from
// the token's reply, for the endpoint, and the third hands off. A stored token and endpoint lead
// straight to the hand-off. Without a service, or without an email sign-in, it returns and leaves
// the status as it was.
void AuthController::authorize()
{
    if (!m_service) {
        qCCritical(lcAuth) << "Service is not injected!";
        return;
    }
    if (!m_authData->useEmail())
        return;
    AuthToken *token = m_authData->token();
    // A token that is no longer valid is treated like a missing one.
    if (!token || !token->isValid())
        requestToken();
    else if (m_authData->endpoint().isEmpty())
        requestEndpoint();
    else
        handOff();
}

brenlo::IServiceRequest *AuthController::newRequest()
{
    auto *r = new brenlo::ServiceRequest(this);
    if (m_network)
        r->setNetwork(m_network);
    // deleteLater() waits for the event loop, so a completion handler that is running can still
    // read the request's result.
    r->onComplete([](brenlo::IServiceRequest *done) { done->deleteLater(); });
    return r;
}

void AuthController::requestToken()
{
    m_service->setAuthorizing();
    // Copied so that the reply can be matched against the credentials stored by then.
    const QString email = m_authData->email();
    const QString password = m_authData->password();
    QCborMap form;
    form.insert(QStringLiteral("grant_type"), QStringLiteral("password"));
    form.insert(QStringLiteral("client_id"), QString::fromLatin1(ClientId));
    form.insert(QStringLiteral("client_secret"),
        m_settings ? m_settings->text(QString::fromLatin1(platform::Settings::ClientSecret)) : QString());
    form.insert(QStringLiteral("username"), email);
    form.insert(QStringLiteral("password"), password);

    QPointer<AuthController> self(this);
    newRequest()
        ->absoluteUrl(m_endpoint + QString::fromLatin1(TokenPath))
        ->method(brenlo::RequestMethod::POST)
        ->contentType(brenlo::RequestContentType::FORM_URLENCODED)
        ->data(QCborValue(form))
        ->onComplete([self, email, password](brenlo::IServiceRequest *r) {
            if (!self)
                return;
            AuthData *d = self->m_authData;
            // A later sign-in with other credentials decides; this answer is for a record that no longer exists.
            if (d->email() != email || d->password() != password || !d->useEmail())
                return;
            const QCborValue answer = r->result();
            // An answer that is no map gives no token and ends in INVALID.
            AuthToken *token = answer.isMap() ? brenlo::ObjectMapper::map<AuthToken>(answer, false) : nullptr;
            if (!token) {
                self->setStatus(AuthStatus::INVALID);
                return;
            }
            d->setToken(token);
            if (token->isValid()) {
                // Only a valid token is saved; authorize() then finds it and moves on to the
                // endpoint.
                d->save();
                self->authorize();
            } else {
                self->setStatus(AuthStatus::INVALID);
            }
        })
        ->send();
}

// Accepts only http and https URLs with a host and returns an empty text for anything else. The
// part before the first colon is replaced, so an http URL with port 8080 becomes https and still
// has port 8080.
QString AuthController::secureEndpoint(const QString &accountUrl)
{
    const QUrl url(accountUrl);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    // Only the scheme changes; the rest stays as the back office sent it.
    const qsizetype colon = accountUrl.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    return QStringLiteral("https") + accountUrl.mid(colon);
}

void AuthController::requestEndpoint()
{
    m_service->setAuthorizing();
    // Needs a token in AuthData; authorize() has checked that before coming here.
    const QString accessToken = m_authData->token()->access_token();
    const QString mainHost = m_config ? m_config->basic_service_url() : QString();

    QPointer<AuthController> self(this);
    // The cast holds because newRequest() makes nothing but ServiceRequest objects.
    auto *request = static_cast<brenlo::ServiceRequest *>(newRequest());
    request->absoluteUrl(mainHost + QString::fromLatin1(AccountUrlPath))
        ->method(brenlo::RequestMethod::GET)
        ->contentType(brenlo::RequestContentType::APPLICATION_JSON)
        ->auth(accessToken)
        ->authType(Bearer)
        ->onComplete([self, accessToken](brenlo::IServiceRequest *r) {
            if (!self)
                return;
            AuthData *d = self->m_authData;
            if (!d->token() || d->token()->access_token() != accessToken)
                return; // a newer sign-in or token took over
            const QCborValue answer = r->result();
            // Only one text is needed from the mapped object, and the unique_ptr frees it on each
            // way out.
            std::unique_ptr<AccountUrlVO> vo(
                answer.isMap() ? brenlo::ObjectMapper::map<AccountUrlVO>(answer, false) : nullptr);
            const QString accountUrl = vo ? vo->account_url() : QString();
            if (accountUrl.isEmpty()) {
                // The token stays saved, so a later authorize() starts again from this request
                // while that token is valid.
                self->setStatus(AuthStatus::INVALID);
                return;
            }
            if (self->m_config && self->m_settings) {
                using S = platform::Settings;
                const QString numberedHost = self->m_settings->text(QString::fromLatin1(S::NumberedAccountHost));
                // The empty test is needed because contains() is true for an empty text, which
                // would make every account a numbered one.
                const bool numbered = !numberedHost.isEmpty() && accountUrl.contains(numberedHost);
                self->m_config->setPim_api_url(
                    self->m_settings->text(QString::fromLatin1(numbered ? S::PimApiNumbered : S::PimApi)));
            }
            const QString endpoint = secureEndpoint(accountUrl);
            if (endpoint.isEmpty()) {
                self->setStatus(AuthStatus::INVALID);
                return;
            }
            d->setEndpoint(endpoint);
            d->save();
            self->authorize();
        });
    request->send();
}

// The order counts: service, model and store get their values before the status turns OK, since
// listeners of that change send requests at once.
void AuthController::handOff()
{
    const QString accessToken = m_authData->token()->access_token();
    m_service->setAuthType(Bearer);
    if (m_model)
        m_model->setAccountUrl(m_authData->endpoint());
    m_service->setAuthorizationToken(accessToken);
    // The legacy service reads these at its next call, which may come from a listener of "ok".
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AccessTokenKey), accessToken);
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Ledgerwickservice::AuthTypeKey), Bearer);
    // Remembered for authorizeByEmail(), which drops pending requests when the next user differs.
    m_signedInUser = m_authData->getUserId();
    setStatus(AuthStatus::OK);
}

// Drops only the token and keeps credentials and endpoint, so the renewal is one token request
// followed by the hand-off. The status isn't touched, so it stays OK unless the renewal fails.
void AuthController::onServiceAuthError()
{
    m_authData->setToken(nullptr);
    m_authData->save();
    authorize();
}

} // namespace ledgerwick
