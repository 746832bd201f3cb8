/*
 * Keeps the value before resolving, so ready handlers can read it.
 */
#include "AsyncValue.h"

namespace brenlo {

void AsyncValue::applyResult(const QVariant &value)
{
    if (isDisposed())
        throw PromiseDisposedError();
    m_value = value;
    ready();
}

} // namespace brenlo
