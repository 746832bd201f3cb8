#pragma once

#include "Formatter.h"
#include "IcuNumberFormat.h"

namespace brenlo {

/**
 * The settings the number and currency formatters share (fraction digits, trailing zeros,
 * grouping) and their formatting pass: a change marks the ICU pattern stale, and the next
 * format builds it again from the subclass's affixes.
 */
class DecimalFormatter : public Formatter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class.")
    Q_PROPERTY(int fractionalDigits READ fractionalDigits WRITE setFractionalDigits NOTIFY settingsChanged)
    Q_PROPERTY(bool trailingZeros READ trailingZeros WRITE setTrailingZeros NOTIFY settingsChanged)
    Q_PROPERTY(bool useGrouping READ useGrouping WRITE setUseGrouping NOTIFY settingsChanged)
public:
    int fractionalDigits() const { return m_fractionalDigits; }
    void setFractionalDigits(int v) { change(m_fractionalDigits, v); }
    bool trailingZeros() const { return m_trailingZeros; }
    void setTrailingZeros(bool v) { change(m_trailingZeros, v); }
    bool useGrouping() const { return m_useGrouping; }
    void setUseGrouping(bool v) { change(m_useGrouping, v); }

    /** Numbers as they are, texts read as plain decimal numbers; anything else gives "". */
    QString format(const QVariant &value) override;
    /** The text of n with the current settings; "" for NaN and infinities. */
    QString formatNumber(double n);

signals:
    void settingsChanged();

protected:
    DecimalFormatter(int fractionalDigits, bool trailingZeros, QObject *parent);

    /** The affixes of positive and negative figures under the current settings. */
    virtual IcuNumberFormat::Affixes positiveAffixes() const = 0;
    virtual IcuNumberFormat::Affixes negativeAffixes() const = 0;

    template<class T> void change(T &field, const T &v)
    {
        if (field == v)
            return;
        field = v;
        m_dirty = true;
        emit settingsChanged();
    }

private:
    int m_fractionalDigits;
    bool m_trailingZeros;
    bool m_useGrouping = true;
    bool m_dirty = true;
    IcuNumberFormat m_icu;
};

} // namespace brenlo
