/*
 * Runs the sign-in screen's logic between the skin's parts, the sign-in record and the app's
 * services. Text typed in a field reaches the view's properties through onFieldChange(), and a
 * change of the record reaches the fields through followRecord() and the same setters. The setters
 * stop on equal text, which ends the round trip. Signing in shows the busy indicator and hands
 * over to the AuthController, whose status change brings a failure back here. Parts may be missing
 * or built late, so state is kept in the view and applied to a part when it arrives.
 */
#include "LoginView.h"

#include "app/navigation/CardRegistry.h"

#include "app/components/ListCallout.h"
#include "app/controller/VersioningController.h"
#include "app/controller/auth/AuthController.h"
#include "app/events/Messages.h"
#include "app/model/Model.h"
#include "app/utils/EncryptedLocalStorageHelper.h"
#include "app/utils/Localization.h"
#include "brenlo/tools/CoreTools.h"
#include "platform/dialogs/IDialogs.h"
#include "platform/settings/Settings.h"

#include <QColor>
#include <QQmlEngine>

namespace ledgerwick {

LW_REGISTER_VIEW(LoginView)

LoginView::LoginView(QQuickItem *parent)
    : brenlo::SkinnableComponent(parent), m_localizations(new LocalizationsArray(this))
{ }

// The connections are cut while the view is still whole, so no signal can call into it during the
// rest of the destruction.
LoginView::~LoginView()
{
    for (const auto &c : std::as_const(m_wiring))
        disconnect(c);
}

void LoginView::componentComplete()
{
    brenlo::SkinnableComponent::componentComplete();
    showLanguage();
    // Shown on its own (a screenshot page), the view wires itself.
    if (auto *ctx = platform::Context::of(qmlEngine(this)); ctx && !ctx->isWired(this))
        ctx->wire(this);
}

// May run more than once: the connections of the previous wiring are dropped before new ones are
// made, so no handler runs twice for one signal.
void LoginView::wired(platform::Context &context)
{
    m_auth = context.get<AuthController>();
    m_versions = context.get<VersioningController>();
    m_model = context.get<Model>();
    m_settings = context.get<platform::Settings>();
    m_dialogs = context.get<platform::IDialogs>();
    m_bus = &context.bus();
    for (const auto &c : std::as_const(m_wiring))
        disconnect(c);
    m_wiring.clear();
    if (m_versions)
        m_versions->handleVersion(partItem(QStringLiteral("appVersionLabel")));
    if (m_auth) {
        m_wiring.append(connect(m_auth, &AuthController::authStatusChange, this, &LoginView::onAuthStatusChange));
        AuthData *d = m_auth->authData();
        m_wiring.append(connect(d, &AuthData::emailChanged, this, &LoginView::followRecord));
        m_wiring.append(connect(d, &AuthData::passwordChanged, this, &LoginView::followRecord));
        // The record may already hold an e-mail and a password, for which no change signal will
        // come.
        followRecord();
    }
    if (m_model && m_model->formFactor())
        m_wiring.append(connect(m_model->formFactor(), &FormFactor::change, this, [this] { invalidateSkinState(); }));
    invalidateSkinState();
    // Only a stored boolean counts; a missing value or the string "true" leaves auto sign-in off.
    // The member is set directly because setAutosignin() would write the value straight back to
    // storage.
    const QVariant stored = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(AutosigninKey));
    m_autosignin = stored.metaType().id() == QMetaType::Bool && stored.toBool();
    if (auto *box = findPart(QStringLiteral("autosigninCheckBox")))
        box->setProperty("selected", m_autosignin);
    emit autosigninChanged();
}

void LoginView::unwired(platform::Context &)
{
    for (const auto &c : std::as_const(m_wiring))
        disconnect(c);
    m_wiring.clear();
}

// Copies the record into the view only, never the other way. Both signals lead here, and the
// setter whose text did not change returns at once.
void LoginView::followRecord()
{
    if (!m_auth)
        return;
    setEmailText(m_auth->authData()->email());
    setPasswordText(m_auth->authData()->password());
}

// Phone is the answer until a model with a form factor is known, which is why wired() invalidates
// the state after taking the model.
QString LoginView::getCurrentSkinState() const
{
    if (m_model && m_model->formFactor() && m_model->formFactor()->isTablet())
        return QString::fromLatin1(FormFactor::TABLET);
    return QString::fromLatin1(FormFactor::PHONE);
}

// The names that partAdded(), findPart() and loadPart() use in this class come from this list, so
// renaming a part means changing both places.
QList<brenlo::SkinnableComponent::SkinPart> LoginView::skinParts() const
{
    return {{QStringLiteral("emailInput"), false}, {QStringLiteral("passInput"), false},
        {QStringLiteral("signInButton"), false}, {QStringLiteral("autosigninCheckBox"), false},
        {QStringLiteral("demoAccountGroup"), false}, {QStringLiteral("languageGroup"), false},
        {QStringLiteral("globeIcon"), false}, {QStringLiteral("languagesLabel"), false},
        {QStringLiteral("languagesCallout"), false}, {QStringLiteral("policyLabel"), false},
        {QStringLiteral("privacyPolicyView"), false}, {QStringLiteral("appVersionLabel"), false},
        {QStringLiteral("logoBitmapImage"), false}};
}

// Brings a new part up to date with the state the view already has, since the properties can be
// set before the part exists.
void LoginView::partAdded(const QString &name, QObject *instance)
{
    if (name == QLatin1String("emailInput") || name == QLatin1String("passInput")) {
        // The text is written before the signal is connected, so this first write does not come
        // back as typing.
        instance->setProperty("text", name == QLatin1String("emailInput") ? m_emailText : m_passwordText);
        // A kit field says "change"; a plain text item "textChanged".
        if (instance->metaObject()->indexOfSignal("change()") >= 0)
            connect(instance, SIGNAL(change()), this, SLOT(onFieldChange()));
        else if (instance->metaObject()->indexOfSignal("textChanged()") >= 0)
            connect(instance, SIGNAL(textChanged()), this, SLOT(onFieldChange()));
    } else if (name == QLatin1String("signInButton")) {
        // The slot is named without arguments, so quiet keeps its default of false and a tap with
        // an empty field shows the toast.
        connect(instance, SIGNAL(clicked()), this, SLOT(signInButton_clickHandler()));
    } else if (name == QLatin1String("autosigninCheckBox")) {
        instance->setProperty("selected", m_autosignin);
    } else if (name == QLatin1String("privacyPolicyView")) {
        instance->setProperty("visible", m_privacyPolicyVisible);
        // The card closes itself (its back button); the next tap on the link opens it again.
        if (auto *card = qobject_cast<QQuickItem *>(instance)) {
            // An item also reports itself invisible when its parent is hidden. The test of the
            // view's own visibility tells a closed card from a hidden login screen, where the flag
            // must stay as it is.
            connect(card, &QQuickItem::visibleChanged, this, [this, card] {
                if (!card->isVisible() && isVisible())
                    setPrivacyPolicyVisible(false);
            });
        }
    }
}

// Serves both fields and tells them apart by the sender; a direct call has no sender and does
// nothing.
void LoginView::onFieldChange()
{
    QObject *field = sender();
    if (!field)
        return;
    const QString text = field->property("text").toString();
    if (field == findPart(QStringLiteral("emailInput")))
        setEmailText(text);
    else if (field == findPart(QStringLiteral("passInput")))
        setPasswordText(text);
}

// Cuts every connection from the part to this view, including the lambda on the policy card, which
// has the view as its context.
void LoginView::partRemoved(const QString &name, QObject *instance)
{
    disconnect(instance, nullptr, this, nullptr);
    Q_UNUSED(name)
}

void LoginView::skinAttached()
{
    // A card asked for before the look existed (set as the view is made) is built now.
    if (m_privacyPolicyVisible)
        loadPart(QStringLiteral("privacyPolicyView"));
}

// Writing only a different text keeps a field that just reported typing from being set again. A
// missing part is skipped and gets the text in partAdded().
void LoginView::pushText(const char *part, const QString &text)
{
    if (QObject *field = findPart(QString::fromLatin1(part)); field && field->property("text").toString() != text)
        field->setProperty("text", text);
}

// Null and empty strings compare equal in Qt, so their null state is compared too: going from
// QString() to "" counts as a change and is signalled.
void LoginView::setEmailText(const QString &text)
{
    if (text == m_emailText && text.isNull() == m_emailText.isNull())
        return;
    m_emailText = text;
    pushText("emailInput", text);
    emit emailTextChanged();
}

void LoginView::setPasswordText(const QString &text)
{
    if (text == m_passwordText && text.isNull() == m_passwordText.isNull())
        return;
    m_passwordText = text;
    pushText("passInput", text);
    emit passwordTextChanged();
}

void LoginView::setAutosignin(bool on)
{
    // Every change of the box is stored at once, also a repeat of the same state.
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(AutosigninKey), on);
    if (on == m_autosignin)
        return;
    m_autosignin = on;
    // The change may come from code and not from the box, so the box is brought in line here.
    if (auto *box = findPart(QStringLiteral("autosigninCheckBox")))
        box->setProperty("selected", on);
    emit autosigninChanged();
}

QString LoginView::appVersion() const
{
    return VersioningController::getAppVersion();
}

void LoginView::setPrivacyPolicyVisible(bool visible)
{
    if (visible == m_privacyPolicyVisible)
        return;
    // The flag has to change before the card does: hiding the card fires its visibleChanged
    // handler, which calls this setter again and must find the value already equal. When hiding,
    // findPart() avoids building a card only to hide it.
    m_privacyPolicyVisible = visible;
    // the card is built the first time it opens
    if (QObject *card
        = visible ? loadPart(QStringLiteral("privacyPolicyView")) : findPart(QStringLiteral("privacyPolicyView")))
        card->setProperty("visible", visible);
    emit privacyPolicyVisibleChanged();
}

void LoginView::showBusy(const char *statusKey)
{
    if (m_bus)
        m_bus->dispatch(ShowBusyIndicatorMessage(this, Localization::text(statusKey), true));
}

// The fields are tested before the busy message goes out, so an attempt with an empty field leaves
// no indicator to take down. A refusal is handled in onAuthStatusChange().
void LoginView::signInButton_clickHandler(bool quiet)
{
    // The empty test looks at the texts as typed; blanks pass and are trimmed away below.
    if (m_emailText.isEmpty() || m_passwordText.isEmpty()) {
        if (!quiet && m_dialogs)
            m_dialogs->toast(EMPTY_FIELDS_TEXT, platform::IDialogs::Duration::Long);
        return;
    }
    showBusy("signing_in");
    if (m_auth)
        m_auth->authorizeByEmail(brenlo::trim(m_emailText), brenlo::trim(m_passwordText));
}

// Takes its credentials from the settings, so neither the typed texts nor the empty-field test
// matter here.
void LoginView::demoAccountGroup_clickHandler()
{
    showBusy("loading");
    if (m_auth && m_settings)
        m_auth->authorizeByEmail(m_settings->text(QString::fromLatin1(platform::Settings::DemoEmail)),
            m_settings->text(QString::fromLatin1(platform::Settings::DemoPassword)));
}

// Acts on INVALID alone; for any other status this view leaves the busy indicator as it is.
void LoginView::onAuthStatusChange()
{
    if (!m_auth || m_auth->authStatus() != AuthStatus::INVALID)
        return;
    if (m_bus)
        m_bus->dispatch(HideBusyIndicatorMessage());
    if (m_dialogs)
        m_dialogs->toast(FAILURE_TEXT, platform::IDialogs::Duration::Long, QColor(0xFF, 0x00, 0x00));
}

void LoginView::languageGroup_clickHandler()
{
    auto *callout = qobject_cast<ListCallout *>(loadPart(QStringLiteral("languagesCallout")));
    if (!callout)
        return;
    callout->setDataProvider(m_localizations->localizationsList());
    // The index refers to rows of the data provider, so the provider has to be set first.
    if (m_selectedLanguageIndex >= 0)
        callout->list()->setSelectedIndex(m_selectedLanguageIndex);
    // A connection left from an earlier opening would make one choice run selectLocale() twice.
    // The handler also removes itself, so it serves a single closing.
    disconnect(m_calloutClosed);
    m_calloutClosed = connect(callout, &PopUpContainer::closed, this, [this](bool commit, const QVariant &data) {
        disconnect(m_calloutClosed);
        auto *row = qobject_cast<LocaleVO *>(data.value<QObject *>());
        if (commit && row)
            selectLocale(row->locale());
    });
    QQuickItem *label = partItem(QStringLiteral("languagesLabel"));
    callout->open(label ? label : this, false);
}

// An unknown locale is refused before anything is applied or stored. showLanguage() comes last
// because it reads the language just applied.
void LoginView::selectLocale(const QString &locale)
{
    if (!m_localizations->isLocaleExists(locale))
        return;
    Localization::apply(locale, qmlEngine(this));
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(Localization::LocaleKey), locale);
    showLanguage();
}

// Without a chosen language the system locale's name is used, such as "en_US". The match is exact,
// so a row "en" would not fit it, and when no row fits, the former index and label stay.
void LoginView::showLanguage()
{
    const QString current = Localization::current().isEmpty() ? QLocale().name() : Localization::current();
    const QList<LocaleVO *> &rows = m_localizations->localizations();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->locale() != current)
            continue;
        if (i != m_selectedLanguageIndex || m_languagesLabel != rows.at(i)->localizedLabel()) {
            m_selectedLanguageIndex = i;
            m_languagesLabel = rows.at(i)->localizedLabel();
            emit languageChanged();
        }
        return;
    }
}

void LoginView::appVersionLabel_clickHandler()
{
    if (m_versions)
        m_versions->showNewVersionInfo(partItem(QStringLiteral("appVersionLabel")));
}

} // namespace ledgerwick
