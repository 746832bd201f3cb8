#pragma once

#include <QVariant>
#include <QtPlugin>

namespace brenlo {

/** A list whose rows report actions and presses through it. */
class ITouchList
{
public:
    virtual ~ITouchList() = default;
    /** Raises a non-bubbling "itemAction" with `item` and `action`. */
    virtual void dispatchActionEvent(const QVariant &item, const QString &action) = 0;
    /** Raises "itemPress" with `item`. */
    virtual void dispatchItemPressEvent(const QVariant &item) = 0;
    /** Raises "itemLongPress" with `item`. */
    virtual void dispatchItemLongPressEvent(const QVariant &item) = 0;
};

} // namespace brenlo

#define BrenloITouchList_iid "brenlo.ITouchList"
Q_DECLARE_INTERFACE(brenlo::ITouchList, BrenloITouchList_iid)
