#pragma once

#include "DecimalFormatter.h"

namespace brenlo {

/**
 * The locale-independent currency formatter. Pattern codes, with ¤ the symbol and n the amount:
 * positive 0 "¤n", 1 "n¤", 2 "¤ n", 3 "n ¤"; negative 0 "(¤n)", 1 "-¤n", 2 "¤-n", 3 "¤n-",
 * 4 "(n¤)", 5 "-n¤", 6 "n-¤", 7 "n¤-", 8 "-n ¤", 9 "-¤ n", 10 "n ¤-", 11 "¤ n-", 12 "¤ -n",
 * 13 "n- ¤", 14 "(¤ n)", 15 "(n ¤)".
 */
class CurrencyFormatter : public DecimalFormatter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencySymbol READ currencySymbol WRITE setCurrencySymbol NOTIFY settingsChanged)
    Q_PROPERTY(
        int positiveCurrencyFormat READ positiveCurrencyFormat WRITE setPositiveCurrencyFormat NOTIFY settingsChanged)
    Q_PROPERTY(
        int negativeCurrencyFormat READ negativeCurrencyFormat WRITE setNegativeCurrencyFormat NOTIFY settingsChanged)
public:
    explicit CurrencyFormatter(QObject *parent = nullptr);

    QString currencySymbol() const { return m_currencySymbol; }
    void setCurrencySymbol(const QString &v);
    int positiveCurrencyFormat() const { return m_positiveCurrencyFormat; }
    void setPositiveCurrencyFormat(int v);
    int negativeCurrencyFormat() const { return m_negativeCurrencyFormat; }
    void setNegativeCurrencyFormat(int v);

protected:
    IcuNumberFormat::Affixes positiveAffixes() const override;
    IcuNumberFormat::Affixes negativeAffixes() const override;

private:
    QString m_currencySymbol = QStringLiteral("$");
    int m_positiveCurrencyFormat = 0;
    int m_negativeCurrencyFormat = 1;
};

} // namespace brenlo
