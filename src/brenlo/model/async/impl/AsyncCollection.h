#pragma once

#include "Promise.h"
#include "brenlo/model/async/IAsyncCollection.h"

namespace brenlo {

/** A promise that resolves with a list; `items` is one list object for the promise's whole life. */
class AsyncCollection : public Promise, public IAsyncCollection
{
    Q_OBJECT
public:
    explicit AsyncCollection(QObject *parent = nullptr);

    platform::ListCollection *items() const override { return m_items; }
    /**
     * A bindable list gives a copy of its elements, an array (QVariantList, QStringList) its own
     * elements; any other value leaves `items` as it is. Then resolves ready.
     */
    void applyResult(const QVariant &value = {});

private:
    platform::ListCollection *m_items;
};

} // namespace brenlo
