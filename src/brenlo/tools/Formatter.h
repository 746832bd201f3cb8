#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/** Anything that turns a value into display text; charts and lists take one as their formatter. */
class Formatter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class.")
public:
    using QObject::QObject;
    Q_INVOKABLE virtual QString format(const QVariant &value) = 0;
};

} // namespace brenlo
