#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace ledgerwick {

/**
 * How many cycle-count entries a location holds, for the locations list's mark. The count tickets
 * answer it (InventoryController); screens find it in the context under this interface.
 */
class ILocationCounts
{
public:
    virtual ~ILocationCounts() = default;
    virtual int countEntries(const QString &locationId) = 0;
    /**
     * Calls `changed` while `receiver` lives, with the location whose entries changed, or with an
     * empty id when any location's may have (the tickets were read again).
     */
    virtual QMetaObject::Connection onCountsChanged(
        QObject *receiver, std::function<void(const QString &locationId)> changed)
        = 0;
};

} // namespace ledgerwick
