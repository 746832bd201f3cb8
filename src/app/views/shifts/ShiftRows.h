#pragma once

#include "app/events/CardNavigationEvent.h"
#include "app/valueObjects/ShiftVO.h"
#include "platform/collections/ListCollection.h"
#include "platform/context/MessageBus.h"

#include <QString>
#include <QVariant>

/** What the summary card's rows and the full list's rows do alike. */
namespace ledgerwick::shiftrows {

/** The shift a row shows; null for a row that holds none. */
inline ShiftVO *at(platform::ListCollection *rows, int index)
{
    return qobject_cast<ShiftVO *>(rows->getItemAt(index).value<QObject *>());
}

/** Opens the shift's report card. */
inline void openReport(platform::MessageBus *bus, ShiftVO *shift)
{
    if (bus)
        bus->dispatch(
            CardNavigationEvent(CardNavigationEvent::NAVIGATE_SHIFT_REPORT, QVariant::fromValue<QObject *>(shift)));
}

inline QString start(QObject *item)
{
    auto *s = qobject_cast<ShiftVO *>(item);
    return s ? s->start() : QString();
}

inline QString end(QObject *item)
{
    auto *s = qobject_cast<ShiftVO *>(item);
    return s ? s->end() : QString();
}

} // namespace ledgerwick::shiftrows
