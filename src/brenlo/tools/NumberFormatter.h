#pragma once

#include "Formatter.h"
#include "IcuNumberFormat.h"

namespace brenlo {

/**
 * The locale-independent number formatter: fraction digits, trailing zeros, grouping and a
 * negative-number pattern code (0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -").
 */
class NumberFormatter : public Formatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fractionalDigits READ fractionalDigits WRITE setFractionalDigits NOTIFY settingsChanged)
    Q_PROPERTY(bool trailingZeros READ trailingZeros WRITE setTrailingZeros NOTIFY settingsChanged)
    Q_PROPERTY(bool useGrouping READ useGrouping WRITE setUseGrouping NOTIFY settingsChanged)
    Q_PROPERTY(int negativeNumberFormat READ negativeNumberFormat WRITE setNegativeNumberFormat NOTIFY settingsChanged)
public:
    explicit NumberFormatter(QObject *parent = nullptr);

    int fractionalDigits() const { return m_fractionalDigits; }
    void setFractionalDigits(int v);
    bool trailingZeros() const { return m_trailingZeros; }
    void setTrailingZeros(bool v);
    bool useGrouping() const { return m_useGrouping; }
    void setUseGrouping(bool v);
    int negativeNumberFormat() const { return m_negativeNumberFormat; }
    void setNegativeNumberFormat(int v);

    /** Numbers as they are, texts read as plain decimal numbers; anything else gives "". */
    QString format(const QVariant &value) override;
    /** The text of n with the current settings; "" for NaN and infinities. */
    QString formatNumber(double n);

signals:
    void settingsChanged();

private:
    template<class T>
    void change(T &field, T v);

    int m_fractionalDigits = 0;
    bool m_trailingZeros = false;
    bool m_useGrouping = true;
    int m_negativeNumberFormat = 1;
    bool m_dirty = true;
    IcuNumberFormat m_icu;
};

} // namespace brenlo
