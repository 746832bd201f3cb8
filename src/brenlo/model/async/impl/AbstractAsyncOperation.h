#pragma once

#include "AsyncOperationStatus.h"
#include "brenlo/model/async/IAsyncOperation.h"
#include "platform/ticker/FrameTicker.h"

#include <QList>
#include <QObject>

#include <memory>

namespace brenlo {

/**
 * Base of long operations: the status and the handler lists, and the endings done, fault and
 * cancel, each followed by the complete handlers. After an ending the lists are dropped (the
 * cancel handlers stay); a handler added later lands in a fresh list. Handlers that want the
 * operation gone use deleteLater(), since the ending goes on after they return.
 */
class AbstractAsyncOperation : public QObject, public IAsyncOperation
{
    Q_OBJECT
public:
    explicit AbstractAsyncOperation(QObject *parent = nullptr);
    ~AbstractAsyncOperation() override;

    AsyncOperationStatus &status() override { return m_status; }
    const AsyncOperationStatus &status() const override { return m_status; }

    AbstractAsyncOperation &onStart(const OperationHandler &handler, bool remove = false) override;
    AbstractAsyncOperation &onResult(const OperationHandler &handler, bool remove = false) override;
    AbstractAsyncOperation &onProgress(const OperationHandler &handler, bool remove = false) override;
    AbstractAsyncOperation &onFault(const FaultHandler &handler, bool remove = false) override;
    AbstractAsyncOperation &onComplete(const OperationHandler &handler, bool remove = false) override;
    AbstractAsyncOperation &onCancel(const CancelHandler &handler, bool remove = false) override;

    /** Calls the start handlers; subclasses start their work and then call this. */
    AbstractAsyncOperation &execute() override;
    void cancel() override;

    void done();
    void fault(const QVariant &error = {});
    /** Calls the progress handlers; they read the value from progressValue(). */
    void progress(const QVariant &value = {});
    QVariant progressValue() const { return m_progress; }

protected:
    /** done() on the next frame of the shared ticker, unless cancelled meanwhile. */
    void doneAsync();
    void dispose();

private:
    template<class H> using List = std::unique_ptr<QList<H>>;
    template<class H> static void edit(List<H> &list, const H &handler, bool remove);
    template<class H, class... A> static void call(const List<H> &list, A &&...args);
    void dropPendingDone();

    AsyncOperationStatus m_status;
    List<OperationHandler> m_start, m_result, m_progressHandlers, m_complete;
    List<FaultHandler> m_fault;
    List<CancelHandler> m_cancel;
    QVariant m_progress;
    platform::FrameTicker::Handle m_pendingDone = 0;
};

} // namespace brenlo
