#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace ledgerwick {

/**
 * A printf-style formatter: flags # 0 - space +, a width, a precision and the conversions
 * d i o u x X f F c s and %%. A missing argument counts as undefined (0 for the integer
 * conversions). A directive that is cut off by the end of the format or holds anything but
 * digits in its width or precision is copied as it stands and takes no argument.
 */
class SprintfUtil
{
public:
    QString sprintf(const QString &format, const QVariantList &arguments = {}) const;

    template<class... A> QString format(const QString &fmt, const A &...arguments) const
    {
        return sprintf(fmt, QVariantList {QVariant::fromValue(arguments)...});
    }
};

} // namespace ledgerwick
