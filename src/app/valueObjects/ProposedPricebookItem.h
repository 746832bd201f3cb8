#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** A search that found no item: the item property the text stands for ("upc" or "name") and the text. */
class ProposedPricebookItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Read and written under other names: QObject has property() and setProperty() of its own.
    Q_PROPERTY(QString property READ propertyName WRITE setPropertyName NOTIFY propertyChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    Q_INVOKABLE explicit ProposedPricebookItem(
        const QString &property = {}, const QString &value = {}, QObject *parent = nullptr)
        : QObject(parent), m_property(property), m_value(value)
    { }

    QString propertyName() const { return m_property; }
    QString value() const { return m_value; }
    void setPropertyName(const QString &v)
    {
        if (v == m_property && v.isNull() == m_property.isNull())
            return;
        m_property = v;
        emit propertyChanged();
    }
    void setValue(const QString &v)
    {
        if (v == m_value && v.isNull() == m_value.isNull())
            return;
        m_value = v;
        emit valueChanged();
    }

signals:
    void propertyChanged();
    void valueChanged();

private:
    QString m_property, m_value;
};

} // namespace ledgerwick
