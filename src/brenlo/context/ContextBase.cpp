/*
 * Supplies a default initialized() that ignores its arguments, for subclasses to override.
 */
#include "ContextBase.h"

namespace brenlo {

ContextBase::ContextBase(QObject *parent) : QObject(parent)
{ }

void ContextBase::initialized(QObject *document, const QString &id)
{
    Q_UNUSED(document)
    Q_UNUSED(id)
}

} // namespace brenlo
