/*
 * Resolves a promise by refilling one ListCollection, created once as the promise's child, so a
 * pointer taken from items() before the resolution still serves after it.
 */
#include "AsyncCollection.h"

#include "platform/collections/ListCollection.h"

namespace brenlo {

AsyncCollection::AsyncCollection(QObject *parent) : Promise(parent), m_items(new platform::ListCollection(this))
{ }

void AsyncCollection::applyResult(const QVariant &value)
{
    if (isDisposed())
        throw PromiseDisposedError();
    const int type = value.metaType().id();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        m_items->setSource(value.toList());
    } else if (value.metaType().flags() & QMetaType::PointerToQObject) {
        if (auto *list = qobject_cast<platform::ListCollection *>(value.value<QObject *>()))
            m_items->setSource(list->toArray());
    }
    // Last, because ready handlers run inside this call and read items().
    ready();
}

} // namespace brenlo
