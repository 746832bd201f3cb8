#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace brenlo {

/**
 * A one-shot outcome, a result or a fault, that also reaches a handler attached after it arrived.
 * Each outcome has one handler slot; attaching replaces it. A handler may take the value or
 * nothing.
 */
class OperationToken : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(bool completedResult READ completedResult NOTIFY changed)
    Q_PROPERTY(bool completedFault READ completedFault NOTIFY changed)
public:
    using ValueHandler = std::function<void(const QVariant &)>;
    using PlainHandler = std::function<void()>;

    /** A non-null result completes the token with it; else a non-null fault does. */
    explicit OperationToken(const QVariant &result = {}, const QVariant &fault = {}, QObject *parent = nullptr);

    /** Ignored once a fault has arrived; otherwise stores the value and calls the result handler. */
    void setResult(const QVariant &value = {});
    /** Ignored once a result has arrived; otherwise stores the value and calls the fault handler. */
    void setFault(const QVariant &value = {});

    OperationToken &onResult(ValueHandler handler);
    OperationToken &onResult(PlainHandler handler);
    OperationToken &onFault(ValueHandler handler);
    OperationToken &onFault(PlainHandler handler);

    bool completed() const { return m_hasResult || m_hasFault; }
    bool completedResult() const { return m_hasResult; }
    bool completedFault() const { return m_hasFault; }
    QVariant result() const { return m_result; }
    QVariant fault() const { return m_fault; }

signals:
    void changed();

private:
    static ValueHandler ignoringValue(PlainHandler handler);

    QVariant m_result;
    QVariant m_fault;
    bool m_hasResult = false;
    bool m_hasFault = false;
    ValueHandler m_resultHandler;
    ValueHandler m_faultHandler;
};

} // namespace brenlo
