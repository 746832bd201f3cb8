#pragma once

#include "AsyncToken.h"

#include <QObject>
#include <QPointer>

namespace ledgerwick {

/**
 * What a screen holds for its calls: it follows the token it was last given and passes that
 * call's result or fault on; results of earlier tokens never reach it. It keeps its latest
 * result (and so the records in it) until the next result arrives or it goes.
 */
class CallResponder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ledgerwick::AsyncToken *token READ token WRITE setToken NOTIFY tokenChanged)
public:
    explicit CallResponder(QObject *parent = nullptr);
    CallResponder(AsyncToken::ResultHandler onResult, AsyncToken::FaultHandler onFault, QObject *parent = nullptr);

    AsyncToken *token() const { return m_token; }
    /** Follows this call from now on; null stops following. */
    void setToken(AsyncToken *token);

    void setResultHandler(AsyncToken::ResultHandler handler) { m_onResult = std::move(handler); }
    void setFaultHandler(AsyncToken::FaultHandler handler) { m_onFault = std::move(handler); }

signals:
    void tokenChanged();
    void result(const ledgerwick::ResultEvent &event);
    void fault(const ledgerwick::FaultEvent &event);

private:
    void onResult(AsyncToken *from, const ResultEvent &event);
    void onFault(AsyncToken *from, const FaultEvent &event);

    QPointer<AsyncToken> m_token;
    AsyncToken::ResultHandler m_onResult;
    AsyncToken::FaultHandler m_onFault;
    ResultEvent m_last;
};

} // namespace ledgerwick
