#pragma once

namespace brenlo {

/** Where a long operation stands. */
class IAsyncOperationStatus
{
public:
    virtual ~IAsyncOperationStatus() = default;

    virtual bool isInited() const = 0;
    virtual bool isPending() const = 0;
    virtual bool isProcessing() const = 0;
    /** Whether the current run repeats an earlier one. */
    virtual bool isUpdating() const = 0;
    virtual bool isComplete() const = 0;
    virtual bool isCanceled() const = 0;
    virtual bool isFault() const = 0;

    virtual void setProcessing(bool updating = false) = 0;
    virtual void setComplete() = 0;
    virtual void setPending() = 0;
    virtual void setFault() = 0;
    virtual void setCanceled() = 0;
};

} // namespace brenlo
