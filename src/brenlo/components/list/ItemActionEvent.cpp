/*
 * Delivers a row's event by walking up the visual parents, starting above the origin, and looking
 * up the signal by its signature at run time.
 */
#include "ItemActionEvent.h"

#include <QQuickItem>

namespace brenlo {

bool ItemActionEvent::dispatchFrom(QQuickItem *origin, const ItemActionEvent &event)
{
    bool heard = false;
    for (QQuickItem *item = origin ? origin->parentItem() : nullptr; item; item = item->parentItem()) {
        const QMetaObject *meta = item->metaObject();
        const int signal = meta->indexOfSignal("itemAction(brenlo::ItemActionEvent)");
        if (signal < 0)
            continue;
        // The direct connection runs the handlers before the walk goes on.
        meta->method(signal).invoke(item, Qt::DirectConnection, Q_ARG(brenlo::ItemActionEvent, event));
        heard = true;
        if (!event.bubbles)
            break;
    }
    return heard;
}

} // namespace brenlo
