/*
 * Moves the state and the updating flag together; complete, fault and cancel clear the flag.
 */
#include "AsyncOperationStatus.h"

namespace brenlo {

void AsyncOperationStatus::setProcessing(bool updating)
{
    m_updating = updating;
    m_state = IN_PROGRESS;
}

void AsyncOperationStatus::setComplete()
{
    m_updating = false;
    m_state = COMPLETE;
}

void AsyncOperationStatus::setPending()
{
    // Read before the state changes: INIT gives false, a run after COMPLETE gives true.
    m_updating = m_state != INIT;
    m_state = PENDING;
}

void AsyncOperationStatus::setFault()
{
    m_updating = false;
    m_state = FAULT;
}

void AsyncOperationStatus::setCanceled()
{
    m_updating = false;
    m_state = CANCEL;
}

} // namespace brenlo
