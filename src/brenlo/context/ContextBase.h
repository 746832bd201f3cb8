#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenlo {

/** Base of the library's objects declared in layout markup; told once its document is built. */
class ContextBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class.")
public:
    explicit ContextBase(QObject *parent = nullptr);
    /** Called with the declaring document and the object's id; does nothing here. */
    virtual void initialized(QObject *document, const QString &id);
};

} // namespace brenlo
