#pragma once

#include "brenlo/model/async/IPromise.h"

#include <QList>
#include <QObject>

#include <optional>

namespace brenlo {

/**
 * The one-shot promise. Lives as long as its owner keeps it (a parent or a shared pointer); after
 * resolution it stays around disposed, refusing further handlers and resolutions.
 */
class Promise : public QObject, public virtual IPromise
{
    Q_OBJECT
public:
    explicit Promise(QObject *parent = nullptr);

    Promise &onReady(const PromiseHandler &handler) override;
    Promise &onReject(const PromiseHandler &handler) override;
    Promise &onComplete(const PromiseHandler &handler) override;
    Promise &removeHandler(const PromiseHandler &handler) override;
    Promise &setContext(const QVariant &context) override;
    QVariant context() const override { return m_context; }
    void reject() override;
    void ready() override;
    bool isDisposed() const override { return !m_lists.has_value(); }

private:
    struct Lists
    {
        QList<PromiseHandler> ready, reject, complete;
    };
    void add(QList<PromiseHandler> Lists::*list, const PromiseHandler &handler);
    void resolve(QList<PromiseHandler> Lists::*first);
    void callOnce(QList<PromiseHandler> Lists::*list);
    void dispose();

    std::optional<Lists> m_lists {Lists {}};
    QVariant m_context;
};

} // namespace brenlo
