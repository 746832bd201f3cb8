#pragma once

#include "AuthToken.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/**
 * The sign-in record of the last user. The file `veskmobile/auth-data` in the cache folder holds
 * everything but the password and the token, which live in the encrypted store (AUTH_CREDENTIALS).
 */
class AuthData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the sign-in controller's record")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(bool useEmail READ useEmail WRITE setUseEmail NOTIFY useEmailChanged)
    /** The current token, or null. */
    Q_PROPERTY(ledgerwick::AuthToken *token READ token NOTIFY tokenChanged)
    /** The account's back-office base URL (https), or null. */
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)
public:
    /** The record file, relative to the cache folder. */
    static constexpr auto FileName = "veskmobile/auth-data";
    /** The encrypted-store item with the password and the token. */
    static constexpr auto CredentialsKey = "AUTH_CREDENTIALS";

    explicit AuthData(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &v);
    QString password() const { return m_password; }
    void setPassword(const QString &v);
    QString login() const { return m_login; }
    void setLogin(const QString &v);
    QString account() const { return m_account; }
    void setAccount(const QString &v);
    bool useEmail() const { return m_useEmail; }
    void setUseEmail(bool v);
    AuthToken *token() const { return m_token; }
    /** Takes ownership; null clears the token. */
    void setToken(AuthToken *token);
    QString endpoint() const { return m_endpoint; }
    void setEndpoint(const QString &v);

    /** The name of this user in the per-user caches. */
    Q_INVOKABLE QString getUserId() const;

    /** The path of the record file. */
    static QString filePath();
    /** The record as the file and the credentials item hold it; a missing or damaged file gives a new record. */
    static AuthData *load(QObject *parent = nullptr);
    /** Replaces the file and the credentials item. */
    void save() const;

signals:
    void emailChanged();
    void passwordChanged();
    void loginChanged();
    void accountChanged();
    void useEmailChanged();
    void tokenChanged();
    void endpointChanged();

private:
    QString m_email, m_password, m_login, m_account, m_endpoint;
    bool m_useEmail = false;
    QPointer<AuthToken> m_token;
};

} // namespace ledgerwick
