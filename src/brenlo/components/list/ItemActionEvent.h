#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace brenlo {

/** A row reports one of its own buttons: the row's item and the action's name (null for a single action). */
class ItemActionEvent
{
    Q_GADGET
    QML_VALUE_TYPE(itemActionEvent)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QVariant item MEMBER item)
    Q_PROPERTY(QVariant context MEMBER context)
    Q_PROPERTY(QVariant renderer MEMBER renderer)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(bool bubbles MEMBER bubbles CONSTANT)
    Q_PROPERTY(bool cancelable MEMBER cancelable CONSTANT)
public:
    static constexpr auto ITEM_ACTION = "itemAction";

    ItemActionEvent() = default;
    ItemActionEvent(QString type, QVariant item, QString action, bool bubbles = false)
        : type(std::move(type)), item(std::move(item)), action(std::move(action)), bubbles(bubbles)
    { }

    /**
     * Raises the event as `itemAction(event)` on `origin`'s nearest ancestor that declares it (the
     * list), and, when it bubbles, on every further ancestor that declares it. False when none heard it.
     */
    static bool dispatchFrom(QQuickItem *origin, const ItemActionEvent &event);

    QString type;
    QVariant item;
    QVariant context;
    QVariant renderer;
    QString action;
    bool bubbles = false;
    bool cancelable = true;
};

} // namespace brenlo

Q_DECLARE_METATYPE(brenlo::ItemActionEvent)
