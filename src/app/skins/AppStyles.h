#pragma once

namespace ledgerwick {

/** The app's style sheet: which skin the kit's components get when a screen gives none. */
class AppStyles
{
public:
    static void install();
};

} // namespace ledgerwick
