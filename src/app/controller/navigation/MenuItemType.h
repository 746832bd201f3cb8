#pragma once

#include <QString>

namespace ledgerwick {

/** The `value` of a drawer entry that is a group title rather than an option. */
struct MenuItemType
{
    static inline const QString GROUP_TITLE = QStringLiteral("group_title");
};

} // namespace ledgerwick
