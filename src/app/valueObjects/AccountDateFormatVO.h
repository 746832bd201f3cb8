#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The account's date format preference. */
class AccountDateFormatVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
public:
    Q_INVOKABLE explicit AccountDateFormatVO(QObject *parent = nullptr) : QObject(parent) {}

    QString name() const { return m_name; }
    QString format() const { return m_format; }
    void setName(const QString &v)
    {
        if (v != m_name) {
            m_name = v;
            emit nameChanged();
        }
    }
    void setFormat(const QString &v)
    {
        if (v != m_format) {
            m_format = v;
            emit formatChanged();
        }
    }

signals:
    void nameChanged();
    void formatChanged();

private:
    QString m_name, m_format;
};

} // namespace ledgerwick
