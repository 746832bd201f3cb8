#pragma once

#include "Formatter.h"
#include "IcuNumberFormat.h"

namespace brenlo {

/**
 * The locale-independent currency formatter. Pattern codes, with ¤ the symbol and n the amount:
 * positive 0 "¤n", 1 "n¤", 2 "¤ n", 3 "n ¤"; negative 0 "(¤n)", 1 "-¤n", 2 "¤-n", 3 "¤n-",
 * 4 "(n¤)", 5 "-n¤", 6 "n-¤", 7 "n¤-", 8 "-n ¤", 9 "-¤ n", 10 "n ¤-", 11 "¤ n-", 12 "¤ -n",
 * 13 "n- ¤", 14 "(¤ n)", 15 "(n ¤)".
 */
class CurrencyFormatter : public Formatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencySymbol READ currencySymbol WRITE setCurrencySymbol NOTIFY settingsChanged)
    Q_PROPERTY(int positiveCurrencyFormat READ positiveCurrencyFormat WRITE setPositiveCurrencyFormat NOTIFY settingsChanged)
    Q_PROPERTY(int negativeCurrencyFormat READ negativeCurrencyFormat WRITE setNegativeCurrencyFormat NOTIFY settingsChanged)
    Q_PROPERTY(int fractionalDigits READ fractionalDigits WRITE setFractionalDigits NOTIFY settingsChanged)
    Q_PROPERTY(bool trailingZeros READ trailingZeros WRITE setTrailingZeros NOTIFY settingsChanged)
    Q_PROPERTY(bool useGrouping READ useGrouping WRITE setUseGrouping NOTIFY settingsChanged)
public:
    explicit CurrencyFormatter(QObject *parent = nullptr);

    QString currencySymbol() const { return m_currencySymbol; }
    void setCurrencySymbol(const QString &v);
    int positiveCurrencyFormat() const { return m_positiveCurrencyFormat; }
    void setPositiveCurrencyFormat(int v);
    int negativeCurrencyFormat() const { return m_negativeCurrencyFormat; }
    void setNegativeCurrencyFormat(int v);
    int fractionalDigits() const { return m_fractionalDigits; }
    void setFractionalDigits(int v);
    bool trailingZeros() const { return m_trailingZeros; }
    void setTrailingZeros(bool v);
    bool useGrouping() const { return m_useGrouping; }
    void setUseGrouping(bool v);

    /** Numbers as they are, texts read as plain decimal numbers; anything else gives "". */
    QString format(const QVariant &value) override;
    /** The amount n with the current settings; "" for NaN and infinities. */
    QString formatNumber(double n);

signals:
    void settingsChanged();

private:
    template<class T>
    void change(T &field, const T &v);

    QString m_currencySymbol = QStringLiteral("$");
    int m_positiveCurrencyFormat = 0;
    int m_negativeCurrencyFormat = 1;
    int m_fractionalDigits = 2;
    bool m_trailingZeros = true;
    bool m_useGrouping = true;
    bool m_dirty = true;
    IcuNumberFormat m_icu;
};

} // namespace brenlo
