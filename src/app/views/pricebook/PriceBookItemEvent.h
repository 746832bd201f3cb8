#pragma once

#include "platform/context/MessageBus.h"

#include <QString>
#include <QVariant>

namespace ledgerwick {

/** An item from the item card for the cycle count or the shelf-tag basket; the type is the selector. */
class PriceBookItemEvent final : public platform::Message
{
public:
    /** {item, count}: count null when the user gives it later (counted as 0). */
    static inline const QString ADD_TO_INVENTORY_COUNT = QStringLiteral("add_to_inventory_count");
    /** The item record. */
    static inline const QString ADD_TO_SHELF_TAGS = QStringLiteral("add_to_shelf_tags");

    explicit PriceBookItemEvent(QString type, QVariant data = {}) : type(std::move(type)), data(std::move(data)) { }
    QString selector() const override { return type; }

    QString type;
    QVariant data;
};

} // namespace ledgerwick
