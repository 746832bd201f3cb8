/*
 * Defines the value that carries a list item event to C++ and QML handlers: the kind of event, the
 * item, its index and its renderer. The constructor does not take the renderer, so it stays an
 * invalid variant until it is assigned.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace brenlo {

/** A touch list's item event ("itemSelect", "itemPress", "itemLongPress"); never cancelable. */
class ItemSelectEvent
{
    Q_GADGET
    QML_VALUE_TYPE(itemSelectEvent)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QVariant item MEMBER item)
    Q_PROPERTY(double itemIndex MEMBER itemIndex)
    Q_PROPERTY(QVariant itemRenderer MEMBER itemRenderer)
    Q_PROPERTY(bool bubbles MEMBER bubbles CONSTANT)
    Q_PROPERTY(bool cancelable MEMBER cancelable CONSTANT)
public:
    static constexpr auto ITEM_SELECT = "itemSelect";
    static constexpr auto ITEM_PRESS = "itemPress";
    static constexpr auto ITEM_LONG_PRESS = "itemLongPress";

    ItemSelectEvent() = default;
    ItemSelectEvent(
        QString type, QVariant item, double itemIndex = std::numeric_limits<double>::quiet_NaN(), bool bubbles = false)
        : type(std::move(type)), item(std::move(item)), itemIndex(itemIndex), bubbles(bubbles)
    { }

    QString type;
    QVariant item;
    // NaN means that no index was given, which is why the type is double. NaN never equals itself,
    // so test for it with std::isnan().
    double itemIndex = std::numeric_limits<double>::quiet_NaN();
    QVariant itemRenderer;
    bool bubbles = false;
    bool cancelable = false;
};

} // namespace brenlo

Q_DECLARE_METATYPE(brenlo::ItemSelectEvent)
