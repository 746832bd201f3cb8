#pragma once

#include "FaultEvent.h"
#include "ResultEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace ledgerwick {

/**
 * The token of one call: it delivers that call's result or fault, once, to its responders and
 * then deletes itself later. An outcome that arrives before anyone listens waits for the first
 * responder, so a caller may attach one a frame after the call.
 */
class AsyncToken : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString operation READ operation CONSTANT)
public:
    using ResultHandler = std::function<void(const ResultEvent &)>;
    using FaultHandler = std::function<void(const FaultEvent &)>;

    explicit AsyncToken(const QString &operation, QObject *parent = nullptr);

    QString operation() const { return m_operation; }

    /** Adds a responder; either handler may be empty. With a context, it goes when the context goes. */
    void addResponder(ResultHandler onResult, FaultHandler onFault = {}, QObject *context = nullptr);

    /** Neither delivered nor cancelled yet. */
    bool isPending() const { return m_state == State::Waiting || m_state == State::Arrived; }
    bool isCancelled() const { return m_state == State::Cancelled; }

    // The service's side.
    void applyResult(const ResultEvent &event);
    void applyFault(const FaultEvent &event);
    /** Nothing will be delivered; the token deletes itself later. */
    void cancel();

signals:
    void result(const ledgerwick::ResultEvent &event);
    void fault(const ledgerwick::FaultEvent &event);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    enum class State { Waiting, Arrived, Delivered, Cancelled };
    struct Responder
    {
        ResultHandler onResult;
        FaultHandler onFault;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    bool hasListeners() const;
    void arrive();
    void deliver();

    QString m_operation;
    State m_state = State::Waiting;
    QList<Responder> m_responders;
    std::optional<ResultEvent> m_result;
    std::optional<FaultEvent> m_fault;
    bool m_deliveryQueued = false;
};

} // namespace ledgerwick
