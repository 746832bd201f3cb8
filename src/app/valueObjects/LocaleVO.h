/*
 * Carries three texts that are fixed at construction; with no setters there is nothing to notify,
 * which is what lets the properties be declared CONSTANT.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** One offered language: its locale name, its picker entry and its own name. */
class LocaleVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of LocalizationsArray")
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString localizedLabel READ localizedLabel CONSTANT)
public:
    // QML cannot create this type, so instances come from C++ code, which should pass a parent or
    // manage the lifetime itself.
    LocaleVO(const QString &locale, const QString &label, const QString &localizedLabel, QObject *parent = nullptr)
        : QObject(parent), m_locale(locale), m_label(label), m_localizedLabel(localizedLabel)
    { }
    QString locale() const { return m_locale; }
    QString label() const { return m_label; }
    QString localizedLabel() const { return m_localizedLabel; }

private:
    QString m_locale, m_label, m_localizedLabel;
};

} // namespace ledgerwick
