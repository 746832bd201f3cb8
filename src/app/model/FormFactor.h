/*
 * Holds the device kind as one text and works out both yes/no answers from it on each read, so a
 * single change signal covers the text and the two flags.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** "phone" or "tablet"; every set announces a change, also to the same value. */
class FormFactor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shell")
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY change)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY change)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY change)
public:
    static constexpr auto PHONE = "phone";
    static constexpr auto TABLET = "tablet";

    explicit FormFactor(const QString &value = PHONE, QObject *parent = nullptr) : QObject(parent), m_value(value) { }

    QString value() const { return m_value; }
    void setValue(const QString &v)
    {
        m_value = v;
        emit change();
    }
    // Exact, case-sensitive match. setValue() takes any text, so with "desktop" both isPhone() and
    // isTablet() are false: neither may be used as the opposite of the other.
    bool isPhone() const { return m_value == QLatin1String(PHONE); }
    bool isTablet() const { return m_value == QLatin1String(TABLET); }
    Q_INVOKABLE QString toString() const { return m_value; }

signals:
    void change();

private:
    QString m_value;
};

} // namespace ledgerwick
