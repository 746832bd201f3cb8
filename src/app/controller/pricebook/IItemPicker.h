#pragma once

#include <QSharedPointer>
#include <QVariant>

namespace brenlo {
class AsyncValue;
}

namespace ledgerwick {

/**
 * How a screen asks the price book for one item: a search text (as a rule a scanned code) and an
 * opaque context. The pending result resolves with the picked `BrenloPricebookItemVO` (as a
 * `QObject *` value); a selection the user abandons never settles. Attach the handlers in the same
 * statement as the call.
 */
class IItemPicker
{
public:
    virtual ~IItemPicker() = default;
    virtual QSharedPointer<brenlo::AsyncValue> provideSelection(const QVariant &data, const QVariant &context = {}) = 0;
};

} // namespace ledgerwick
