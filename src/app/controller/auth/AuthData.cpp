/*
 * Holds the sign-in fields and splits them between a JSON file and one item of the encrypted
 * store. load() builds a fresh object and fills it through the setters, so a source that cannot be
 * read just leaves its part at the defaults. The setters change memory and signal only; nothing is
 * stored until save() writes both places. A null text and an empty one stay distinct from the
 * setter through the file to the next load().
 */
#include "AuthData.h"

#include "app/utils/EncryptedLocalStorageHelper.h"
#include "brenlo/json/Json.h"
#include "brenlo/model/storage/FS.h"

#include <QCborMap>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariantMap>

namespace ledgerwick {

namespace {

// JSON null keeps an unset text apart from an empty one; textOf() turns it back into a null
// QString.
QCborValue textOrNull(const QString &s)
{
    return s.isNull() ? QCborValue(QCborValue::Null) : QCborValue(s);
}

/** A file member as the record's text: texts as they are, null and anything else as the null text. */
QString textOf(const QCborValue &v)
{
    return v.isString() ? v.toString() : QString();
}

} // namespace

AuthData::AuthData(QObject *parent) : QObject(parent)
{ }

// QString's == treats null and "" as equal, so the extra isNull() test is what lets a change from
// null to "" through. Setting an equal value emits nothing.
#define LW_SETTER(Name, member, signal)                                                                                \
    void AuthData::Name(const QString &v)                                                                              \
    {                                                                                                                  \
        if (v == member && v.isNull() == member.isNull())                                                              \
            return;                                                                                                    \
        member = v;                                                                                                    \
        emit signal();                                                                                                 \
    }
LW_SETTER(setEmail, m_email, emailChanged)
LW_SETTER(setPassword, m_password, passwordChanged)
LW_SETTER(setLogin, m_login, loginChanged)
LW_SETTER(setAccount, m_account, accountChanged)
LW_SETTER(setEndpoint, m_endpoint, endpointChanged)
#undef LW_SETTER

void AuthData::setUseEmail(bool v)
{
    if (v == m_useEmail)
        return;
    m_useEmail = v;
    emit useEmailChanged();
}

void AuthData::setToken(AuthToken *token)
{
    // Without this return, passing the current token again would schedule it for deletion and then
    // keep it.
    if (token == m_token)
        return;
    // deleteLater() leaves the old token alive until the event loop runs again, so direct handlers
    // of tokenChanged can still touch it.
    if (m_token)
        m_token->deleteLater();
    m_token = token;
    if (token)
        token->setParent(this);
    emit tokenChanged();
}

QString AuthData::getUserId() const
{
    if (m_useEmail)
        return QStringLiteral("email-%1").arg(m_email);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the account is not
    // replaced by the login.
    return QStringLiteral("account-%1-%2").arg(m_account, m_login);
}

QString AuthData::filePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QString::fromLatin1(FileName));
}

AuthData *AuthData::load(QObject *parent)
{
    auto *d = new AuthData(parent);
    // The file and the credentials item are read independently: a file that is missing or holds no
    // map still lets the password and token load.
    if (const auto text = brenlo::FS::readString(filePath())) {
        const QCborValue v = brenlo::Json::parse(text->toUtf8());
        if (v.isMap()) {
            const QCborMap m = v.toMap();
            d->setEmail(textOf(m.value(QStringLiteral("email"))));
            d->setLogin(textOf(m.value(QStringLiteral("login"))));
            d->setAccount(textOf(m.value(QStringLiteral("account"))));
            d->setEndpoint(textOf(m.value(QStringLiteral("endpoint"))));
            // Only a JSON true counts; a missing member or the text "true" gives false.
            d->setUseEmail(m.value(QStringLiteral("useEmail")).isTrue());
        }
    }
    const QVariant creds = EncryptedLocalStorageHelper::getValue(QString::fromLatin1(CredentialsKey));
    if (creds.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap c = creds.toMap();
        const QVariant password = c.value(QStringLiteral("password"));
        if (password.metaType().id() == QMetaType::QString)
            d->setPassword(password.toString());
        // A value that is no map comes back as null, which changes nothing on this new record.
        d->setToken(AuthToken::fromMap(c.value(QStringLiteral("token"))));
    }
    return d;
}

void AuthData::save() const
{
    QCborMap m;
    m.insert(QStringLiteral("email"), textOrNull(m_email));
    m.insert(QStringLiteral("login"), textOrNull(m_login));
    m.insert(QStringLiteral("account"), textOrNull(m_account));
    m.insert(QStringLiteral("useEmail"), m_useEmail);
    m.insert(QStringLiteral("endpoint"), textOrNull(m_endpoint));
    const QString path = filePath();
    // The file name has a folder of its own inside the cache folder, which must exist before the
    // write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    brenlo::FS::writeString(path, QString::fromUtf8(brenlo::Json::stringify(QCborValue(m))));

    QVariantMap creds;
    // Both keys are written even when unset, so a cleared password or token replaces the stored
    // one.
    creds.insert(QStringLiteral("password"), m_password.isNull() ? QVariant::fromValue(nullptr) : QVariant(m_password));
    creds.insert(QStringLiteral("token"), m_token ? QVariant(m_token->toMap()) : QVariant::fromValue(nullptr));
    EncryptedLocalStorageHelper::setValue(QString::fromLatin1(CredentialsKey), creds);
}

} // namespace ledgerwick
