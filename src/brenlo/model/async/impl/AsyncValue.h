#pragma once

#include "Promise.h"
#include "brenlo/model/async/IAsyncValue.h"

namespace brenlo {

/** A promise that resolves with one value. */
class AsyncValue : public Promise, public IAsyncValue
{
    Q_OBJECT
public:
    explicit AsyncValue(QObject *parent = nullptr) : Promise(parent) { }

    QVariant value() const override { return m_value; }
    /** Stores the value, then resolves ready. */
    void applyResult(const QVariant &value = {});

private:
    QVariant m_value;
};

} // namespace brenlo
