#pragma once

#include "brenlo/tools/NumberFormatter.h"

namespace ledgerwick {

/**
 * A number formatter that also takes the back office's formatted figures, writes a unit after
 * the number (inside the closing bracket of a bracketed negative) and can print zero as nothing.
 */
class UnitRawNumberFormatter : public brenlo::NumberFormatter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Formatters come from F.")
    Q_PROPERTY(QString unitString READ unitString WRITE setUnitString NOTIFY settingsChanged)
    /** A value that formats as a bare zero prints as the empty text. */
    Q_PROPERTY(bool returnBlankZero READ returnBlankZero WRITE setReturnBlankZero NOTIFY settingsChanged)
public:
    using brenlo::NumberFormatter::NumberFormatter;

    QString unitString() const { return m_unitString; }
    void setUnitString(const QString &v);
    bool returnBlankZero() const { return m_returnBlankZero; }
    void setReturnBlankZero(bool v);

    QString format(const QVariant &value) override;

private:
    QString m_unitString;
    bool m_returnBlankZero = false;
};

} // namespace ledgerwick
