#pragma once

#include "DecimalFormatter.h"

namespace brenlo {

/**
 * The locale-independent number formatter: the shared decimal settings and a negative-number
 * pattern code (0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -").
 */
class NumberFormatter : public DecimalFormatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int negativeNumberFormat READ negativeNumberFormat WRITE setNegativeNumberFormat NOTIFY settingsChanged)
public:
    explicit NumberFormatter(QObject *parent = nullptr);

    int negativeNumberFormat() const { return m_negativeNumberFormat; }
    void setNegativeNumberFormat(int v) { change(m_negativeNumberFormat, v); }

protected:
    IcuNumberFormat::Affixes positiveAffixes() const override { return {}; }
    IcuNumberFormat::Affixes negativeAffixes() const override;

private:
    int m_negativeNumberFormat = 1;
};

} // namespace brenlo
