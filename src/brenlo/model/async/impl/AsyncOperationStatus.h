#pragma once

#include "brenlo/model/async/IAsyncOperationStatus.h"

namespace brenlo {

/** The state of a long operation, with a flag telling a re-run from the first run. */
class AsyncOperationStatus : public IAsyncOperationStatus
{
public:
    enum State { INIT = 0, PENDING = 1, IN_PROGRESS = 2, COMPLETE = 3, FAULT = 4, CANCEL = 5 };

    int state() const { return m_state; }

    bool isInited() const override { return m_state == INIT; }
    bool isPending() const override { return m_state == PENDING; }
    bool isProcessing() const override { return m_state == IN_PROGRESS; }
    bool isUpdating() const override { return m_updating; }
    bool isComplete() const override { return m_state == COMPLETE; }
    bool isCanceled() const override { return m_state == CANCEL; }
    bool isFault() const override { return m_state == FAULT; }

    void setProcessing(bool updating = false) override;
    void setComplete() override;
    /** A run that follows an earlier one marks itself as an update. */
    void setPending() override;
    void setFault() override;
    void setCanceled() override;

private:
    int m_state = INIT;
    bool m_updating = false;
};

} // namespace brenlo
