#pragma once

#include <QString>

#include <unicode/uversion.h>

#include <memory>

U_NAMESPACE_BEGIN
class DecimalFormat;
U_NAMESPACE_END

namespace brenlo {

/**
 * One ICU decimal format built from the literal texts before and after the magnitude of positive
 * and of negative values. The decimal point is always "." and the
 * grouping separator "," whatever the display language, so formatted figures read back the same.
 */
class IcuNumberFormat
{
public:
    IcuNumberFormat();
    ~IcuNumberFormat();
    IcuNumberFormat(const IcuNumberFormat &) = delete;
    IcuNumberFormat &operator=(const IcuNumberFormat &) = delete;

    struct Affixes
    {
        QString prefix, suffix;
        /** A layout such as "(n $)": the texts around its first "n", with "$" replaced by `symbol`. */
        static Affixes fromLayout(const QString &layout, const QString &symbol = QString());
    };

    void configure(
        const Affixes &positive, const Affixes &negative, int fractionDigits, bool trailingZeros, bool grouping);
    /** The text of n; the empty text for NaN and infinities. A value that rounds to zero has no sign. */
    QString format(double n) const;

private:
    std::unique_ptr<icu::DecimalFormat> m_format;
    QString m_zero, m_negativeZero;
};

} // namespace brenlo
