/*
 * Holds an account's currency settings as properties that QML can bind to and C++ can listen to.
 * Each setter hands its field, the property's name and the matching signal to the shared assign(),
 * which stores a changed value and emits first the property's own signal, then the general
 * propertyChange. The object only keeps the values: it neither checks them nor formats amounts.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The account's currency: its sign, where the sign stands and how negatives show. */
class AccountCurrencyVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString full READ full WRITE setFull NOTIFY fullChanged)
    /** The short name ("USD"); `short` is a C++ keyword, so its accessors are named apart. */
    Q_PROPERTY(QString short READ shortName WRITE setShortName NOTIFY shortChanged)
    Q_PROPERTY(QString simple READ simple WRITE setSimple NOTIFY simpleChanged)
    Q_PROPERTY(QString sign READ sign WRITE setSign NOTIFY signChanged)
    Q_PROPERTY(QString ISOCode READ ISOCode WRITE setISOCode NOTIFY ISOCodeChanged)
    /** "prepend" puts the sign before the amount; anything else after it. */
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged)
    /** Negative amounts in brackets instead of with a minus. */
    Q_PROPERTY(bool brackets READ brackets WRITE setBrackets NOTIFY bracketsChanged)
public:
    // The texts start null and brackets starts false. The default parent lets QML create the
    // object without arguments.
    Q_INVOKABLE explicit AccountCurrencyVO(QObject *parent = nullptr) : QObject(parent) { }

    QString name() const { return m_name; }
    QString full() const { return m_full; }
    QString shortName() const { return m_short; }
    QString simple() const { return m_simple; }
    QString sign() const { return m_sign; }
    QString ISOCode() const { return m_ISOCode; }
    QString position() const { return m_position; }
    bool brackets() const { return m_brackets; }

    void setName(const QString &v) { assign(m_name, v, "name", &AccountCurrencyVO::nameChanged); }
    void setFull(const QString &v) { assign(m_full, v, "full", &AccountCurrencyVO::fullChanged); }
    // Reported to listeners as "short", the property's name, and not as "shortName".
    void setShortName(const QString &v) { assign(m_short, v, "short", &AccountCurrencyVO::shortChanged); }
    void setSimple(const QString &v) { assign(m_simple, v, "simple", &AccountCurrencyVO::simpleChanged); }
    void setSign(const QString &v) { assign(m_sign, v, "sign", &AccountCurrencyVO::signChanged); }
    void setISOCode(const QString &v) { assign(m_ISOCode, v, "ISOCode", &AccountCurrencyVO::ISOCodeChanged); }
    void setPosition(const QString &v) { assign(m_position, v, "position", &AccountCurrencyVO::positionChanged); }
    void setBrackets(bool v) { assign(m_brackets, v, "brackets", &AccountCurrencyVO::bracketsChanged); }

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void nameChanged();
    void fullChanged();
    void shortChanged();
    void simpleChanged();
    void signChanged();
    void ISOCodeChanged();
    void positionChanged();
    void bracketsChanged();

private:
    // T is deduced from the field and from the value, so both must have the same type: QString for
    // the texts, bool for the brackets.
    template<class T> void assign(T &field, const T &v, const char *name, void (AccountCurrencyVO::*changed)())
    {
        // An equal value stays silent, which keeps two-way bindings from looping. A null QString
        // equals an empty one, so setting "" on an unset text changes nothing.
        if (field == v)
            return;
        // Copied before the store so that propertyChange can still report it: a sign going from
        // "$" to "€" is announced as "sign", "$", "€".
        const T old = field;
        field = v;
        emit(this->*changed)();
        emit propertyChange(QString::fromLatin1(name), QVariant::fromValue(old), QVariant::fromValue(v));
    }

    QString m_name, m_full, m_short, m_simple, m_sign, m_ISOCode, m_position;
    bool m_brackets = false;
};

} // namespace ledgerwick
