#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The signed-in user: one object for the whole run, its fields overwritten at each sign-in and list load. */
class UserProfile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the account context holds the one profile")
    /** `screen_id` of the user context's first account; null when it lists none. */
    Q_PROPERTY(QString account_id READ account_id WRITE setAccount_id NOTIFY account_idChanged)
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString last_name READ last_name WRITE setLast_name NOTIFY last_nameChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool production READ production CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    /** Never filled: the password lives only in the encrypted store. */
    Q_PROPERTY(QString password READ password CONSTANT)
public:
    explicit UserProfile(QObject *parent = nullptr) : QObject(parent) { }

    QString account_id() const { return m_account_id; }
    void setAccount_id(const QString &v) { set(m_account_id, v, &UserProfile::account_idChanged); }
    int id() const { return 0; }
    QString last_name() const { return m_last_name; }
    void setLast_name(const QString &v) { set(m_last_name, v, &UserProfile::last_nameChanged); }
    QString name() const { return m_name; }
    void setName(const QString &v) { set(m_name, v, &UserProfile::nameChanged); }
    bool production() const { return false; }
    QString email() const { return m_email; }
    void setEmail(const QString &v) { set(m_email, v, &UserProfile::emailChanged); }
    QString password() const { return QString(); }

signals:
    void account_idChanged();
    void last_nameChanged();
    void nameChanged();
    void emailChanged();

private:
    void set(QString &field, const QString &v, void (UserProfile::*changed)())
    {
        // A null text differs from the empty one: an account without id is null.
        if (field == v && field.isNull() == v.isNull())
            return;
        field = v;
        emit(this->*changed)();
    }
    QString m_account_id, m_last_name, m_name, m_email;
};

} // namespace ledgerwick
