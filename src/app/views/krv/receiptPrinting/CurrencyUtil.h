#pragma once

#include <QString>
#include <QVariant>

namespace ledgerwick {

/** The money texts of receipt rows: US dollars in one fixed pattern, whatever the language. */
class CurrencyUtil
{
public:
    /**
     * A number or a money text as dollars: "n/a" stays; a text loses "$" and ",", and reads
     * negative when it holds both parentheses; empty, none, 0, NaN and unreadable texts are 0.
     * Without the symbol the first "$" goes and the ends are trimmed ("-1,234.50").
     */
    static QString format(const QVariant &value, bool showSymbol = true);
};

} // namespace ledgerwick
