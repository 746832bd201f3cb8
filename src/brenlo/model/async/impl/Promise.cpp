#include "Promise.h"

namespace brenlo {

Promise::Promise(QObject *parent) : QObject(parent)
{ }

void Promise::add(QList<PromiseHandler> Lists::*list, const PromiseHandler &handler)
{
    if (isDisposed())
        throw PromiseDisposedError();
    ((*m_lists).*list).append(handler);
}

Promise &Promise::onReady(const PromiseHandler &handler)
{
    add(&Lists::ready, handler);
    return *this;
}

Promise &Promise::onReject(const PromiseHandler &handler)
{
    add(&Lists::reject, handler);
    return *this;
}

Promise &Promise::onComplete(const PromiseHandler &handler)
{
    add(&Lists::complete, handler);
    return *this;
}

Promise &Promise::removeHandler(const PromiseHandler &handler)
{
    if (m_lists) {
        m_lists->ready.removeAll(handler);
        m_lists->reject.removeAll(handler);
        m_lists->complete.removeAll(handler);
    }
    return *this;
}

Promise &Promise::setContext(const QVariant &context)
{
    m_context = context;
    return *this;
}

void Promise::ready()
{
    resolve(&Lists::ready);
}

void Promise::reject()
{
    resolve(&Lists::reject);
}

void Promise::resolve(QList<PromiseHandler> Lists::*first)
{
    if (isDisposed())
        throw PromiseDisposedError();
    // A handler that throws stops here: the rest and the complete handlers stay, undisposed.
    callOnce(first);
    if (isDisposed())
        return; // a handler resolved the promise again from inside
    callOnce(&Lists::complete);
    if (!isDisposed())
        dispose();
}

void Promise::callOnce(QList<PromiseHandler> Lists::*list)
{
    // Each handler leaves its list before it runs; one removed by an earlier handler is skipped.
    if (!m_lists)
        return;
    const QList<PromiseHandler> snapshot = (*m_lists).*list;
    for (const PromiseHandler &h : snapshot) {
        if (!m_lists)
            return; // a handler resolved the promise again from inside
        auto &current = (*m_lists).*list;
        const qsizetype i = current.indexOf(h);
        if (i < 0)
            continue;
        current.removeAt(i);
        h(*this);
    }
}

void Promise::dispose()
{
    m_lists.reset();
    m_context.clear();
}

} // namespace brenlo
