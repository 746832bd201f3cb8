/*
 * Holds an id and a description for QML, each with a setter that stores first and signals only on
 * a real change.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A location record of the back office. */
class LocationVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
public:
    Q_INVOKABLE explicit LocationVO(QObject *parent = nullptr) : QObject(parent) {}

    QString id() const { return m_id; }
    QString description() const { return m_description; }
    void setId(const QString &v)
    {
        // QString comparison treats null and empty text as equal, so replacing one with the other
        // neither stores nor signals.
        if (v != m_id) {
            m_id = v;
            emit idChanged();
        }
    }
    void setDescription(const QString &v)
    {
        if (v != m_description) {
            m_description = v;
            emit descriptionChanged();
        }
    }

signals:
    void idChanged();
    void descriptionChanged();

private:
    QString m_id, m_description;
};

} // namespace ledgerwick
