#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The identity server's token reply; only `access_token` is ever read, the rest is kept as sent. */
class AuthToken : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made from the identity server's reply")
    Q_PROPERTY(QString access_token MEMBER m_access_token NOTIFY changed)
    Q_PROPERTY(qint32 expires_in MEMBER m_expires_in NOTIFY changed)
    Q_PROPERTY(qint32 refresh_expires_in MEMBER m_refresh_expires_in NOTIFY changed)
    Q_PROPERTY(QString refresh_token MEMBER m_refresh_token NOTIFY changed)
    Q_PROPERTY(QString token_type MEMBER m_token_type NOTIFY changed)
    Q_PROPERTY(QString id_token MEMBER m_id_token NOTIFY changed)
    Q_PROPERTY(QString session_state MEMBER m_session_state NOTIFY changed)
public:
    Q_INVOKABLE explicit AuthToken(QObject *parent = nullptr) : QObject(parent) { }

    QString access_token() const { return m_access_token; }
    void setAccess_token(const QString &v)
    {
        m_access_token = v;
        emit changed();
    }
    /** A token counts until the back office answers 401; its expiry plays no part. */
    Q_INVOKABLE bool isValid() const { return !m_access_token.isEmpty(); }

    /** The seven fields, as the credentials item keeps them. */
    QVariantMap toMap() const;
    /** A token from a kept map; null for anything that is no map. */
    static AuthToken *fromMap(const QVariant &value, QObject *parent = nullptr);

signals:
    void changed();

private:
    QString m_access_token;
    qint32 m_expires_in = 0;
    qint32 m_refresh_expires_in = 0;
    QString m_refresh_token;
    QString m_token_type;
    QString m_id_token;
    QString m_session_state;
};

} // namespace ledgerwick
