#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace ledgerwick {

/** One changed field: its name, old and new value. */
struct PropertyChangeEvent
{
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

/** A list's item event; it bubbles and can be cancelled. */
class ListsEvent
{
public:
    static constexpr auto ITEM_TAP = "itemTap";
    static constexpr auto ITEM_DOUBLE_TAP = "itemDoubleTap";
    static constexpr auto ITEM_LONG_PRESS = "itemLongPress";
    static constexpr auto ITEM_LONG_TAP = "itemLongTap";
    static constexpr auto REMOVE_ITEM = "removeItem";
    static constexpr auto CREATE_ITEM = "createItem";
    static constexpr auto SAVE_ITEM = "saveItem";
    static constexpr auto TOGGLE_ITEM_ACTIVE = "toggleItemActive";

    /** Files each change under its property name in `propertiesChanged`. */
    ListsEvent(QString type, QVariant item, const QList<PropertyChangeEvent> &changes = {});

    QString type;
    QVariant item;
    /** Property name → {property, oldValue, newValue}. */
    QVariantMap propertiesChanged;
    const bool bubbles = true;
    const bool cancelable = true;

    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    bool m_defaultPrevented = false;
};

} // namespace ledgerwick
