/*
 * Files each change as a small map under its property name; when two changes name the same
 * property, the later one replaces the earlier.
 */
#include "ListsEvent.h"

namespace ledgerwick {

ListsEvent::ListsEvent(QString type, QVariant item, const QList<PropertyChangeEvent> &changes)
    : type(std::move(type)), item(std::move(item))
{
    for (const PropertyChangeEvent &c : changes) {
        propertiesChanged.insert(c.property,
            QVariantMap {{QStringLiteral("property"), c.property}, {QStringLiteral("oldValue"), c.oldValue},
                {QStringLiteral("newValue"), c.newValue}});
    }
}

} // namespace ledgerwick
