#pragma once

#include "ToggleButtonBase.h"

namespace brenlo {

/** A check box: each click turns it on or off. */
class CheckBox : public ToggleButtonBase
{
    Q_OBJECT
    QML_ELEMENT
public:
    using ToggleButtonBase::ToggleButtonBase;
};

} // namespace brenlo
