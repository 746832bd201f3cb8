/*
 * Holds the fields of one JSON reply as Qt properties, so that an object mapper can fill them by
 * name.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The main host's account-URL reply; only `account_url` is read. */
class AccountUrlVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made from the main host's reply")
    Q_PROPERTY(QString auth_url MEMBER m_auth_url NOTIFY changed)
    Q_PROPERTY(QString vesk_url MEMBER m_vesk_url NOTIFY changed)
    Q_PROPERTY(QString account_url MEMBER m_account_url NOTIFY changed)
public:
    // Q_INVOKABLE makes the constructor callable through the meta-object.
    Q_INVOKABLE explicit AccountUrlVO(QObject *parent = nullptr) : QObject(parent) { }
    QString account_url() const { return m_account_url; }

signals:
    void changed();

private:
    // They start out empty, so a reply without `account_url` reads as empty text, which
    // AuthController treats as a failed sign-in.
    QString m_auth_url, m_vesk_url, m_account_url;
};

} // namespace ledgerwick
