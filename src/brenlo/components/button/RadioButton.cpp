/*
 * Clears the same-group buttons under the same parent item, then selects this one, so exclusivity
 * holds only among direct siblings.
 */
#include "RadioButton.h"

namespace brenlo {

void RadioButton::setGroupName(const QString &name)
{
    if (name == m_groupName)
        return;
    m_groupName = name;
    emit groupNameChanged();
}

void RadioButton::buttonReleased()
{
    // A click on the button already selected does nothing, so change() is not raised again.
    if (selected())
        return;
    if (QQuickItem *parent = parentItem()) {
        for (QQuickItem *sibling : parent->childItems()) {
            auto *other = qobject_cast<RadioButton *>(sibling);
            if (other && other != this && other->groupName() == m_groupName)
                other->setSelected(false);
        }
    }
    setSelected(true);
    emit change();
}

} // namespace brenlo
