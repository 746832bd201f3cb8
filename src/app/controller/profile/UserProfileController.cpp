/*
 * Loads what the app needs after a sign-in and announces the sign-in once it has all answered.
 * Locations go first; their success starts preferences, tags and rights together. The answers meet
 * in answer(), which notes them in m_voc as -1 for waiting, 1 for loaded and 0 for failed, and
 * dispatches SignInMessage when no -1 is left. The controllers have to be set before the
 * authentication status changes to OK, since that change is what starts the load.
 */
#include "UserProfileController.h"

#include "app/controller/UMController.h"
#include "app/controller/auth/AuthController.h"
#include "app/controller/locations/LocationsController.h"
#include "app/controller/locations/TagsController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/utils/F.h"
#include "app/utils/Palette.h"
#include "app/valueObjects/AccountPreferencesVO.h"
#include "brenlo/json/ObjectMapper.h"
#include "brenlo/services/IService.h"
#include "brenlo/services/IServiceRequest.h"
#include "platform/context/Context.h"
#include "platform/context/MessageBus.h"
#include "platform/dialogs/IDialogs.h"

#include <QQmlEngine>

namespace ledgerwick {

namespace {

const QString Locations = QStringLiteral("locationsController");
const QString Preferences = QStringLiteral("accountPreferences");
const QString Tags = QStringLiteral("tagsController");
const QString Rights = QStringLiteral("umController");

QString couldNotLoad()
{
    const char *key = "error_loading_data_try_again";
    const QString text = qtTrId(key);
    return text != QLatin1String(key) ? text : QStringLiteral("Error loading data. Please try again.");
}

} // namespace

UserProfileController::UserProfileController(QObject *parent) : QObject(parent), m_currentUser(new UserProfile(this))
{ }

UserProfileController *UserProfileController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<UserProfileController>(engine);
}

void UserProfileController::setControllers(UMController *rights, LocationsController *locations, TagsController *tags)
{
    m_rights = rights;
    m_locations = locations;
    m_tags = tags;
    // One handler serves all three controllers, so the name sent with the signal has to equal a
    // key of m_voc, or answer() ignores it.
    auto handler = [this](int code, const QString &name) { onLoaded(code, name); };
    if (rights)
        connect(rights, &UMController::loaded, this, handler);
    if (locations)
        connect(locations, &LocationsController::loaded, this, handler);
    if (tags)
        connect(tags, &TagsController::loaded, this, handler);
}

void UserProfileController::setFormatters(F *formatters)
{
    m_formatters = formatters;
}

void UserProfileController::setAuthController(AuthController *auth)
{
    // Without this a replaced controller could still start a sign-in through its old connection.
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (!auth)
        return;
    connect(auth, &AuthController::authStatusChange, this, [this] {
        if (m_auth && m_auth->authStatus() == AuthStatus::OK)
            signedIn(m_auth->authData()->email(), m_auth->authData()->getUserId());
    });
}

void UserProfileController::setEnabledProducts(const QVariant &v)
{
    // The null state is compared as well, because a null and a non-null QVariant can compare
    // equal.
    if (v == m_enabledProducts && v.isNull() == m_enabledProducts.isNull())
        return;
    m_enabledProducts = v;
    emit enabledProductsChanged();
}

void UserProfileController::signedIn(const QString &email, const QString &userId)
{
    m_currentUser->setEmail(email);
    m_userId = userId;
    // Has to be reset before load(), so that answers left from an earlier sign-in are not counted
    // for this one.
    m_voc = {{Locations, -1}, {Preferences, -1}, {Tags, -1}, {Rights, -1}};
    m_signInSent = false;
    emit initSuccessVocChanged();
    if (m_locations)
        m_locations->load();
}

void UserProfileController::onLoaded(int code, const QString &name)
{
    if (name != Locations) {
        answer(name, code);
        return;
    }
    // The other three still wait at this point of a sign-in, so this answer cannot complete it. A
    // later successful refresh of the locations also loads the rest again.
    if (code == 1) {
        answer(Locations, 1);
        loadRest();
        return;
    }
    if (m_signInSent)
        return; // a failed refresh: the locations card shows it
    // The list failed during sign-in: nothing more loads; the login screen is usable again and
    // a sign-in pressed again starts over. A server message is the locations card's to show.
    answer(Locations, 0);
    // With three entries still at -1 answer() has not sent SignInMessage, so the busy indicator is
    // taken down here.
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
    if (m_dialogs && m_locations && m_locations->lastErrorMessage().isEmpty())
        m_dialogs->toast(couldNotLoad(), platform::IDialogs::Duration::Long, palette::color(palette::red));
}

void UserProfileController::loadRest()
{
    // Queued in one pass; they go out together on the next frame.
    loadPreferences();
    if (m_tags)
        m_tags->load();
    if (m_rights)
        m_rights->load();
}

void UserProfileController::loadPreferences()
{
    if (!m_service)
        return;
    QPointer<UserProfileController> self(this);
    m_service->createRequest()
        ->url(QString::fromLatin1(PreferencesPath))
        ->label(QStringLiteral("preferences"))
        ->onResult([self](const QCborValue &data) {
            if (!self)
                return;
            // An answer that is no map leaves the former preferences in place, yet still counts as
            // loaded.
            if (data.isMap()) {
                auto *prefs = brenlo::ObjectMapper::map<AccountPreferencesVO>(data, false, self);
                if (self->m_model) {
                    AccountPreferencesVO *old = self->m_model->preferences();
                    self->m_model->setPreferences(prefs);
                    // Just records made by this controller are deleted, and only after the model
                    // points to the new one; deleteLater() lets code still running with the old
                    // one finish.
                    if (old && old->parent() == self)
                        old->deleteLater();
                }
                (self->m_formatters ? self->m_formatters.data() : F::getInstance())->applyAccountPreferences(prefs);
            }
            // Comes after the preferences are in place, as this answer may be the one that sends
            // SignInMessage.
            self->answer(Preferences, 1);
        })
        ->onError([self](const QCborValue &) {
            if (self)
                self->answer(Preferences, 0);
        });
}

void UserProfileController::answer(const QString &name, int code)
{
    if (!m_voc.contains(name))
        return;
    m_voc.insert(name, code);
    emit initSuccessVocChanged();
    // Refreshes after the sign-in update m_voc but do not announce it again.
    if (m_signInSent)
        return;
    // A failure counts as an answer: 1, 1, 0, -1 still waits, while 1, 1, 0, 1 goes on to sign in.
    for (const QVariant &v : std::as_const(m_voc))
        if (v.toInt() == -1)
            return;
    // Set before the dispatch, so an answer arriving from within a message handler cannot send it
    // twice.
    m_signInSent = true;
    if (m_bus)
        m_bus->dispatch(SignInMessage());
}

} // namespace ledgerwick
