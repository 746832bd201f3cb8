#pragma once

#include "impl/AbstractAsyncOperation.h"

#include <QCborArray>
#include <QVariantList>

namespace platform {
class ListCollection;
}

namespace brenlo {

/**
 * Turns a raw array of JSON objects into records of one type, 100 per frame, so that long replies
 * never stall a frame. The records land in `items` (they are children of that list) in source
 * order; the progress value is the share converted so far, in percent. Cancelling stops the work
 * at once; the records made so far stay.
 */
class ExtractArrayAsyncOperation : public AbstractAsyncOperation
{
    Q_OBJECT
public:
    static constexpr int ItemsPerFrame = 100;

    explicit ExtractArrayAsyncOperation(QObject *parent = nullptr);
    ~ExtractArrayAsyncOperation() override;

    ExtractArrayAsyncOperation &source(const QCborArray &array);
    /** An array value; anything else counts as no source. */
    ExtractArrayAsyncOperation &source(const QCborValue &array);
    ExtractArrayAsyncOperation &source(const QVariantList &array);
    ExtractArrayAsyncOperation &targetType(const QMetaObject *type);
    template<class T> ExtractArrayAsyncOperation &targetType() { return targetType(&T::staticMetaObject); }

    platform::ListCollection *items() const { return m_items; }
    /** Source items converted so far in the current run. */
    int converted() const { return m_next; }
    int count() const { return m_count; }

    ExtractArrayAsyncOperation &execute() override;
    void cancel() override;

private:
    bool step(quint64 run);
    void unhook();

    QCborArray m_source;
    const QMetaObject *m_type = nullptr;
    int m_count = 0;
    int m_next = 0;
    platform::ListCollection *m_items;
    platform::FrameTicker::Handle m_step = 0;
    quint64 m_run = 0;
};

} // namespace brenlo
