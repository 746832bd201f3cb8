#pragma once

#include "app/model/LocalizationsArray.h"
#include "brenlo/components/core/SkinnableComponent.h"
#include "platform/context/Context.h"

#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class IDialogs;
class MessageBus;
class Settings;
} // namespace platform

namespace ledgerwick {

class AuthController;
class Model;
class VersioningController;

/**
 * The sign-in screen: e-mail, password, auto sign-in, the demo account, the language picker, the
 * privacy policy and the version label. The skin draws it in the states "phone" and "tablet" (the
 * form factor); this host holds the logic. It wires itself into the app's context when complete,
 * unless the shell has wired it already.
 */
class LoginView : public brenlo::SkinnableComponent, public platform::IWireable
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("defaultSkin", "qrc:/qt/qml/Ledgerwick/Ui/LoginViewSkin.qml")
    /** What the e-mail field holds; it follows the sign-in record. */
    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY emailTextChanged)
    Q_PROPERTY(QString passwordText READ passwordText WRITE setPasswordText NOTIFY passwordTextChanged)
    Q_PROPERTY(bool autosignin READ autosignin WRITE setAutosignin NOTIFY autosigninChanged)
    Q_PROPERTY(ledgerwick::LocalizationsArray *localizations READ localizations CONSTANT)
    /** The current language's own name. */
    Q_PROPERTY(QString languagesLabel READ languagesLabel NOTIFY languageChanged)
    /** The picker's row of the current language, -1 when none matches. */
    Q_PROPERTY(int selectedLanguageIndex READ selectedLanguageIndex NOTIFY languageChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(bool privacyPolicyVisible READ privacyPolicyVisible WRITE setPrivacyPolicyVisible NOTIFY
            privacyPolicyVisibleChanged)
    /** The analytics screen name. */
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
public:
    static constexpr auto AutosigninKey = "autosignin";
    static inline const QString EMPTY_FIELDS_TEXT = QStringLiteral("Provide Your Email and Password, please");
    static inline const QString FAILURE_TEXT = QStringLiteral("Could not login using given credentials.");

    explicit LoginView(QQuickItem *parent = nullptr);
    ~LoginView() override;

    QString emailText() const { return m_emailText; }
    void setEmailText(const QString &text);
    QString passwordText() const { return m_passwordText; }
    void setPasswordText(const QString &text);
    bool autosignin() const { return m_autosignin; }
    void setAutosignin(bool on);
    LocalizationsArray *localizations() const { return m_localizations; }
    QString languagesLabel() const { return m_languagesLabel; }
    int selectedLanguageIndex() const { return m_selectedLanguageIndex; }
    QString appVersion() const;
    bool privacyPolicyVisible() const { return m_privacyPolicyVisible; }
    void setPrivacyPolicyVisible(bool visible);
    QString statusText() const { return QStringLiteral("login"); }

    /** Signs in with the fields; a quiet call (the shell's auto sign-in) shows no toast. */
    Q_INVOKABLE void signInButton_clickHandler(bool quiet = false);
    Q_INVOKABLE void demoAccountGroup_clickHandler();
    /** Opens the language picker under the language's name. */
    Q_INVOKABLE void languageGroup_clickHandler();
    /** The picker closed on this locale: it becomes the language of the app and is stored. */
    Q_INVOKABLE void selectLocale(const QString &locale);
    Q_INVOKABLE void policyLabel_clickHandler() { setPrivacyPolicyVisible(true); }
    Q_INVOKABLE void appVersionLabel_clickHandler();

    // IWireable
    void wired(platform::Context &context) override;
    void unwired(platform::Context &context) override;

signals:
    void emailTextChanged();
    void passwordTextChanged();
    void autosigninChanged();
    void languageChanged();
    void privacyPolicyVisibleChanged();

protected:
    QList<SkinPart> skinParts() const override;
    void partAdded(const QString &name, QObject *instance) override;
    void partRemoved(const QString &name, QObject *instance) override;
    void skinAttached() override;
    QString getCurrentSkinState() const override;
    void componentComplete() override;

private slots:
    void onFieldChange();

private:
    void onAuthStatusChange();
    void followRecord();
    void showLanguage();
    void pushText(const char *part, const QString &text);
    void showBusy(const char *statusKey);
    QQuickItem *partItem(const QString &name) const { return qobject_cast<QQuickItem *>(findPart(name)); }

    QString m_emailText, m_passwordText;
    bool m_autosignin = false;
    LocalizationsArray *m_localizations;
    QString m_languagesLabel;
    int m_selectedLanguageIndex = -1;
    bool m_privacyPolicyVisible = false;

    QPointer<AuthController> m_auth;
    QPointer<VersioningController> m_versions;
    QPointer<Model> m_model;
    QPointer<platform::Settings> m_settings;
    platform::MessageBus *m_bus = nullptr;
    platform::IDialogs *m_dialogs = nullptr;
    QList<QMetaObject::Connection> m_wiring;
    QMetaObject::Connection m_calloutClosed;
};

} // namespace ledgerwick
