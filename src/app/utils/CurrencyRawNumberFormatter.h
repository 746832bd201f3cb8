#pragma once

#include "brenlo/tools/CurrencyFormatter.h"

namespace ledgerwick {

/** A currency formatter that also takes the back office's formatted figures ("$1,234.50", "(12)"). */
class CurrencyRawNumberFormatter : public brenlo::CurrencyFormatter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Formatters come from F.")
public:
    using brenlo::CurrencyFormatter::CurrencyFormatter;
    /** The amount read by getRawNumber; "" when that is no number. */
    QString format(const QVariant &value) override;
};

} // namespace ledgerwick
