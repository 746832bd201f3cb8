/*
 * Keeps the state of the price-book browser and announces its changes through change(). browse()
 * and provideSelection() save the current level before replacing it, and restorePreviousState()
 * goes back by running the same operations with the saved values. A selection ends in
 * setSelectionResult(), which settles the pending result and returns to idle through reset().
 */
#include "PricebookBrowseController.h"

#include "brenlo/model/async/impl/AsyncValue.h"
#include "platform/context/Context.h"

#include <QQmlEngine>

namespace ledgerwick {

PricebookBrowseController::PricebookBrowseController(QObject *parent) : QObject(parent)
{ }

PricebookBrowseController::~PricebookBrowseController() = default;

PricebookBrowseController *PricebookBrowseController::create(QQmlEngine *engine, QJSEngine *)
{
    return platform::Context::qmlSingleton<PricebookBrowseController>(engine);
}

bool PricebookBrowseController::isEmptyValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QVariantList:
        return value.toList().isEmpty();
    case QMetaType::QStringList:
        return value.toStringList().isEmpty();
    case QMetaType::QObjectStar:
        return value.value<QObject *>() == nullptr;
    // Numbers and booleans count as values, so 0 and false are not empty.
    default:
        return false;
    }
}

void PricebookBrowseController::savePreviousState()
{
    // There is a single slot, not a stack: after browsing to A, B and then C, only B can be
    // restored.
    m_previous = Level {m_data, m_context, m_status, m_selectionResult};
}

void PricebookBrowseController::browse(const QVariant &data)
{
    savePreviousState();
    m_status = BROWSING;
    m_data = data;
    m_context = QVariant();
    // A pending selection stays held; nothing settles it while browsing.
    emit change();
}

QSharedPointer<brenlo::AsyncValue> PricebookBrowseController::provideSelection(
    const QVariant &data, const QVariant &context)
{
    savePreviousState();
    m_status = PROVIDING_SELECTION;
    m_data = data;
    m_context = context;
    emit change();
    // Made only now: a listener of "change" may have reset the browser, and then the caller holds
    // a result that nothing settles.
    auto result = QSharedPointer<brenlo::AsyncValue>::create();
    m_selectionResult = result;
    return result;
}

void PricebookBrowseController::restorePreviousState()
{
    if (!m_previous)
        return;
    // Copied because the calls below save the current level into m_previous again. Restoring twice
    // in a row between two non-idle levels therefore swaps them.
    const Level previous = *m_previous;
    if (previous.status == PROVIDING_SELECTION) {
        const QSharedPointer<brenlo::AsyncValue> pending = m_selectionResult;
        provideSelection(previous.data, previous.context);
        // provideSelection() has just made a new result that no caller holds. The earlier one is
        // put back, so the next pick reaches whoever asked first; if a reset had dropped it, null
        // is put back.
        m_selectionResult = pending;
    } else if (previous.status == BROWSING) {
        browse(previous.data);
    } else {
        reset();
    }
}

void PricebookBrowseController::reset()
{
    m_data = QVariant();
    m_context = QVariant();
    // Drops the result without resolving or rejecting it. The saved level is left alone, so it can
    // still be restored afterwards.
    m_selectionResult.reset();
    m_status = IDLE;
    emit change();
}

void PricebookBrowseController::setSelectionResult(const QVariant &value)
{
    // A pick that arrives outside a selection is ignored, without a "change".
    if (m_status != PROVIDING_SELECTION)
        return;
    // Held until reset() below, so the handlers run while the status is still "providingSelection".
    const QSharedPointer<brenlo::AsyncValue> pending = m_selectionResult;
    // A disposed result is left untouched, but the browser still resets below.
    if (pending && !pending->isDisposed()) {
        if (!isEmptyValue(value))
            pending->applyResult(value);
        else
            pending->reject();
    }
    reset();
}

} // namespace ledgerwick
