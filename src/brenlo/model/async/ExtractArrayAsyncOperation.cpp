/*
 * Converts a JSON array into records slice by slice, driven by the frame ticker. execute() resets
 * the counters and hooks step(), which maps the next slice of m_source into m_items and then
 * reports progress, faults or finishes. Set source and type before execute(), because the item
 * count is taken there once. m_step holds the ticker handle and is 0 when nothing is hooked.
 */
#include "ExtractArrayAsyncOperation.h"

#include "brenlo/json/Json.h"
#include "brenlo/json/ObjectMapper.h"
#include "platform/collections/ListCollection.h"

#include <exception>

namespace brenlo {

ExtractArrayAsyncOperation::ExtractArrayAsyncOperation(QObject *parent)
    : AbstractAsyncOperation(parent), m_items(new platform::ListCollection(this))
{ }

ExtractArrayAsyncOperation::~ExtractArrayAsyncOperation()
{
    unhook();
}

ExtractArrayAsyncOperation &ExtractArrayAsyncOperation::source(const QCborArray &array)
{
    m_source = array;
    return *this;
}

ExtractArrayAsyncOperation &ExtractArrayAsyncOperation::source(const QCborValue &array)
{
    m_source = array.isArray() ? array.toArray() : QCborArray();
    return *this;
}

ExtractArrayAsyncOperation &ExtractArrayAsyncOperation::source(const QVariantList &array)
{
    return source(Json::fromVariant(array));
}

ExtractArrayAsyncOperation &ExtractArrayAsyncOperation::targetType(const QMetaObject *type)
{
    m_type = type;
    return *this;
}

ExtractArrayAsyncOperation &ExtractArrayAsyncOperation::execute()
{
    if (status().isProcessing())
        return *this;
    m_next = 0;
    m_count = int(m_source.size());
    unhook();
    m_step = platform::FrameTicker::instance().everyFrame([this, run = ++m_run] { return step(run); }, this);
    status().setProcessing(false);
    AbstractAsyncOperation::execute();
    return *this;
}

void ExtractArrayAsyncOperation::cancel()
{
    // Unhooked before the base class calls the handlers, so a handler that executes again keeps
    // its new hook.
    unhook();
    AbstractAsyncOperation::cancel();
}

bool ExtractArrayAsyncOperation::step(quint64 run)
{
    const int end = std::min(m_next + ItemsPerFrame, m_count);
    QVariantList batch;
    batch.reserve(end - m_next);
    QVariant error;
    for (; m_next < end; ++m_next) {
        QObject *record = nullptr;
        try {
            record = ObjectMapper::map(m_source.at(m_next), m_type, false, m_items);
            if (!record)
                error = QStringLiteral("Cannot make a record of type %1")
                            .arg(QLatin1String(m_type ? m_type->className() : "(none)"));
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("Unknown error while converting item %1").arg(m_next);
        }
        // m_next stays on the failing item: if index 130 fails, converted() gives 130 and this
        // batch holds the 30 records from 100 to 129.
        if (error.isValid())
            break;
        batch.append(QVariant::fromValue(record));
    }
    // One refresh of the list per batch, also for the items before a failing one.
    m_items->addItems(batch);
    if (error.isValid()) {
        m_step = 0;
        fault(error);
        return false;
    }
    // With 250 items the steps report 40, 80 and 100; an empty source reports 100 and finishes in
    // its first step, without dividing by zero.
    progress(m_count > 0 ? double(m_next) / m_count * 100.0 : 100.0);
    // The run number is compared too, because a handler that cancels and executes again leaves
    // m_step set and the status processing, as if nothing had happened.
    if (run != m_run || m_step == 0 || !status().isProcessing())
        return false; // a progress handler cancelled, ended or restarted the run
    if (m_next >= m_count) {
        m_step = 0;
        done();
        return false;
    }
    return true;
}

void ExtractArrayAsyncOperation::unhook()
{
    if (m_step) {
        platform::FrameTicker::instance().cancel(m_step);
        m_step = 0;
    }
}

} // namespace brenlo
